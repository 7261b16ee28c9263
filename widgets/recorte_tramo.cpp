/*
 * Cuts a one-line text to a pixel width around a stretch of it, keeping the stretch whole and
 * spending the rest of the width on context from both sides. recortarAlrededor builds a candidate
 * cut for t characters of context and measures it through the two width callbacks. It then
 * binary-searches the largest t that fits. recortarTrasPrefijo takes a fixed prefix's width off
 * the budget, cuts what follows, and shifts the result's start past the prefix.
 */
#include "recorte_tramo.h"

#include <algorithm>

namespace {

const QString Puntos = QStringLiteral("…");

} // namespace

Recorte_Tramo recortarAlrededor(QStringView texto, int inicio, int largo, int anchoDisponible,
                                const std::function<int(QStringView)> &ancho,
                                const std::function<int(QStringView)> &anchoTramo)
{
    const qsizetype n = texto.size();
    const qsizetype ini = std::clamp<qsizetype>(inicio, 0, n);
    const qsizetype fin = std::clamp<qsizetype>(ini + std::max(largo, 0), ini, n);
    const QStringView antes = texto.first(ini);
    const QStringView tramo = texto.sliced(ini, fin - ini);
    const QStringView despues = texto.sliced(fin);

    // t characters of context kept: half on each side, the rest on the side that has more.
    const auto partir = [&](qsizetype t) {
        // Left context is half of t, or more when the right side runs short, capped at what lies
        // before. Example: 10 before, 2 after, t = 8 gives max(4, 6) = 6 left and 2 right. Because
        // t never exceeds total, the right share never exceeds what lies after.
        qsizetype izquierda = std::min(antes.size(), std::max(t / 2, t - despues.size()));
        return std::pair{izquierda, t - izquierda};
    };
    const auto armar = [&](qsizetype t) {
        const auto [izq, der] = partir(t);
        Recorte_Tramo r;
        const bool cortaAntes = izq < antes.size();
        const bool cortaDespues = der < despues.size();
        if (cortaAntes)
            r.texto += Puntos;
        r.texto += antes.last(izq);
        r.texto += tramo;
        r.texto += despues.first(der);
        if (cortaDespues)
            r.texto += Puntos;
        // The start counts the leading ellipsis, when there is one, plus the kept left context.
        r.inicio = int((cortaAntes ? Puntos.size() : 0) + izq);
        r.largo = int(tramo.size());
        return r;
    };
    const auto cabe = [&](qsizetype t) {
        const Recorte_Tramo r = armar(t);
        const QStringView v(r.texto);
        // The three parts are measured apart so that only the stretch is measured in its own face.
        return ancho(v.first(r.inicio)) + anchoTramo(v.sliced(r.inicio, r.largo))
                   + ancho(v.sliced(r.inicio + r.largo))
               <= anchoDisponible;
    };

    const qsizetype total = antes.size() + despues.size();
    // When the whole text fits, there is no ellipsis.
    if (cabe(total))
        return armar(total);
    // The most context that fits: the widths grow with t.
    qsizetype bajo = 0;
    qsizetype alto = total;
    while (bajo < alto) {
        // Rounding the middle up makes each step shrink the range. With alto = bajo + 1, a
        // downward middle would retest bajo forever.
        const qsizetype medio = (bajo + alto + 1) / 2;
        if (cabe(medio))
            bajo = medio;
        else
            alto = medio - 1;
    }
    // The search also ends at 0 when only t = 0 fits; this check tells that apart from nothing
    // fitting. In the latter case the stretch is returned alone, starting at 0, with no ellipsis.
    if (bajo == 0 && !cabe(0))
        return {tramo.toString(), 0, int(tramo.size())};
    return armar(bajo);
}

Recorte_Tramo recortarTrasPrefijo(QStringView texto, int prefijo, int inicio, int largo, int anchoDisponible,
                                  const std::function<int(QStringView)> &ancho,
                                  const std::function<int(QStringView)> &anchoTramo)
{
    // A prefix that is empty, longer than the text, or reaching past the stretch's start falls
    // back to a plain cut.
    if (prefijo <= 0 || prefijo > inicio || prefijo > texto.size())
        return recortarAlrededor(texto, inicio, largo, anchoDisponible, ancho, anchoTramo);
    const QStringView antes = texto.first(prefijo);
    Recorte_Tramo r = recortarAlrededor(texto.sliced(prefijo), inicio - prefijo, largo,
                                        std::max(0, anchoDisponible - ancho(antes)), ancho, anchoTramo);
    r.texto.prepend(antes);
    // The kept prefix precedes the cut text, so the stretch's start moves right by its length.
    r.inicio += prefijo;
    return r;
}
