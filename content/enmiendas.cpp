/*
 * Answers questions about the five amended articles from one table of entry numbers: whether an
 * entry is amended, its note, its articles within an entry range with a mark listing them, and
 * where the note begins after the entry's text.
 */
#include "enmiendas.h"

#include "entradas.h"

#include <algorithm>
#include <array>

#include <QStringList>

namespace {

// Entries, not article numbers: article N is entry N + 1.
constexpr std::array Entradas_Enmendadas{161, 163, 175, 193, 231};

} // namespace

bool Entrada_Enmendada(int entrada)
{
    return std::ranges::find(Entradas_Enmendadas, entrada) != Entradas_Enmendadas.end();
}

QString Nota_Enmienda(int entrada)
{
    if (!Entrada_Enmendada(entrada))
        return {};
    // What the amendment changed is said, not its wording: the program carries only the 1999 text.
    return QStringLiteral("Artículo modificado por la Enmienda N.º 1 (Gaceta Oficial N.º 5.908 Extraordinario, "
                          "19 de febrero de 2009). Se muestra el texto de 1999. La enmienda suprimió, en este "
                          "artículo y en los otros cuatro que modificó, los límites a la reelección de gobernadores, "
                          "legisladores estadales, alcaldes, diputados a la Asamblea Nacional y Presidente de la "
                          "República; la redacción enmendada se lee en esa Gaceta Oficial.");
}

QList<int> Articulos_Enmendados(int desde, int hasta)
{
    QList<int> articulos;
    // The table is in ascending order, so the articles come out in order; entry 161 is article
    // 160.
    for (const int entrada : Entradas_Enmendadas)
        if (entrada >= desde && entrada <= hasta)
            articulos.append(entrada - 1);
    return articulos;
}

QString Marca_Enmendados(int desde, int hasta)
{
    const QList<int> articulos = Articulos_Enmendados(desde, hasta);
    if (articulos.isEmpty())
        return {};
    QStringList numeros;
    for (const int n : articulos)
        numeros << QString::number(n);
    const QString ultimo = numeros.takeLast();
    // Marca_Enmendados(160, 200) takes entries 161, 163, 175 and 193 and lists "160, 162, 174 y
    // 192"; a single article stands alone.
    const QString lista = numeros.isEmpty() ? ultimo : numeros.join(QStringLiteral(", ")) + QStringLiteral(" y ") + ultimo;
    return (articulos.size() == 1 ? QStringLiteral("Artículo enmendado en 2009: ")
                                  : QStringLiteral("Artículos enmendados en 2009: "))
           + lista;
}

int Inicio_Nota(int entrada)
{
    // An amended entry whose text is 300 characters long starts its note at 301.
    return Entrada_Enmendada(entrada) ? int(Texto_Entrada(entrada).size()) + 1 : -1;
}
