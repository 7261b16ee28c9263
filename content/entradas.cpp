/*
 * Turns an entry number into its text, its short caption and what the whole-text search reads of
 * it.
 */
#include "entradas.h"

#include "enmiendas.h"

const std::array<QStringView, 20> Nombres_Disposicion = {
    u"",
    u"Única.", u"Primera.", u"Segunda.", u"Tercera.", u"Cuarta.", u"Quinta.", u"Sexta.",
    u"Séptima.", u"Octava.", u"Novena.", u"Décima.", u"Decimoprimera.", u"Decimosegunda.",
    u"Decimotercera.", u"Decimocuarta.", u"Decimoquinta.", u"Decimosexta.", u"Decimoséptima.",
    u"Decimoctava.",
};

QString Texto_Entrada(int entrada)
{
    if (entrada < 1 || entrada > Numero_Entradas)
        return {};
    return Textos[entrada].Texto;
}

QString Rotulo_Articulo(int entrada)
{
    QString rotulo;
    // Entry N+1 is article N, so 12 gives "Artículo 11"; 352 and 371 both take "Única.", 353..370
    // take rows 2..19 ("Primera." to "Decimoctava."), and any other number stays empty.
    if (entrada == 1)
        rotulo = QStringLiteral("Preámbulo");
    else if (entrada >= 2 && entrada <= 351)
        rotulo = QStringLiteral("Artículo %1").arg(entrada - 1);
    else if (entrada == 352 || entrada == 371)
        rotulo = Nombres_Disposicion[1].toString();
    else if (entrada >= 353 && entrada <= 370)
        rotulo = Nombres_Disposicion[entrada - 351].toString();
    return rotulo.left(20);
}

QString Texto_Buscable(int entrada)
{
    const QString nota = Nota_Enmienda(entrada);
    return nota.isEmpty() ? Texto_Entrada(entrada) : Texto_Entrada(entrada) + u'\n' + nota;
}
