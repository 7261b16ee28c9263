/*
 * Builds the sentence a screen reader hears for one hit: its place among the entry's hits, counted
 * from 1, and the line of searchable text around it that contextoDe finds. The first form names
 * the entry. The second is meant to follow the entry's name, so it drops the name and the caption
 * the text opens with.
 */
#include "anuncio_coincidencia.h"

#include "cita.h"
#include "entradas.h"

QString anuncioCoincidencia(int entrada, const QList<Tramo> &tramos, int tramo)
{
    // An index outside the list gives an empty string, so nothing is said.
    if (tramo < 0 || tramo >= tramos.size())
        return {};
    const QString nombre = Cita_Entrada(entrada);
    // "el Artículo 29", "el Preámbulo", "la Disposición Final Única".
    const QString articulo = nombre.startsWith(u"Disposición") ? QStringLiteral("la") : QStringLiteral("el");
    // For example, tramo 1 of three hits gives "coincidencia 2 de 3".
    return QStringLiteral("coincidencia %1 de %2 en %3 %4: %5")
        .arg(tramo + 1)
        .arg(tramos.size())
        .arg(articulo, nombre, contextoDe(Texto_Buscable(entrada), tramos[tramo]).texto);
}

QString anuncioCoincidenciaTrasEntrada(int entrada, const QList<Tramo> &tramos, int tramo)
{
    if (tramo < 0 || tramo >= tramos.size())
        return {};
    QString linea = contextoDe(Texto_Buscable(entrada), tramos[tramo]).texto;
    // The entry's text opens with its caption ("Artículo 82. Toda persona …"), just said.
    const QString rotulo = Cita_Entrada(entrada) + QStringLiteral(". ");
    // The caption is removed only when the line opens with it exactly, followed by ". ". Otherwise
    // the line is kept whole.
    if (linea.startsWith(rotulo))
        linea.remove(0, rotulo.size());
    return QStringLiteral("coincidencia %1 de %2: %3").arg(tramo + 1).arg(tramos.size()).arg(linea);
}
