/*
 * Writes search results and entries as terminal text. Buscar_Para_Terminal searches quisoDecir's
 * corrected query, orders the results and writes one block for each, narrowing its context line
 * with contextoQueCabe until contextoMarcado's bracketed line fits. Entry text is wrapped by
 * Ajustar_Lineas instead.
 */
#include "salida_terminal.h"

#include "busqueda_global.h"
#include "cita.h"
#include "cuenta_terminal.h"
#include "enmiendas.h"
#include "entradas.h"
#include "rotulos_busqueda.h"

#include <QStringList>

namespace {

// The context line of a result with every hit that falls wholly inside it between [ and ],
// about ancho characters of text around the first hit.
QString contextoMarcado(const QString &texto, const QList<Tramo> &tramos, int ancho)
{
    // c.inicio is the first hit's place in c.texto, so one offset maps every hit. A first hit at
    // text position 500 that is shown at 40 gives -460, and a hit at 520 then lands at 60.
    const Contexto_Coincidencia c = contextoDe(texto, tramos.first(), ancho);
    const int desplazamiento = c.inicio - tramos.first().inicio; // text position to line position
    QString linea;
    int hecho = 0;
    for (const Tramo &t : tramos) {
        const int desde = t.inicio + desplazamiento;
        const int hasta = desde + t.largo;
        // Hits that start before the line, overlap one already marked, or are cut by the line's
        // end stay unmarked.
        if (desde < hecho || hasta > c.texto.size())
            continue;
        linea += QStringView(c.texto).mid(hecho, desde - hecho);
        linea += QLatin1Char('[') + c.texto.mid(desde, t.largo) + QLatin1Char(']');
        hecho = hasta;
    }
    return linea + c.texto.mid(hecho);
}

// The widest context line, indented, that fits in ancho columns (one character a column).
QString contextoQueCabe(const QString &texto, const QList<Tramo> &tramos, int ancho)
{
    const QString sangria = QStringLiteral("  ");
    QString linea;
    // Brackets add two columns per hit and the indent two more, so the text width shrinks one at a
    // time until the line fits.
    for (int texto_ = ancho; texto_ > 0; --texto_) {
        linea = sangria + contextoMarcado(texto, tramos, texto_);
        if (linea.size() <= ancho)
            return linea;
    }
    // If even width one overflows, the narrowest try is returned, wider than ancho.
    return linea;
}

} // namespace

Salida_Busqueda Buscar_Para_Terminal(QStringView consulta, bool ordenTexto, int ancho)
{
    const Quiso_Decir quiso = quisoDecir(consulta);
    const Busqueda_Global busqueda = Buscar_Ordenado(quiso.buscada);
    const QList<Resultado_Busqueda> resultados =
        enOrden(busqueda.resultados, ordenTexto ? Orden_Resultados::Texto : Orden_Resultados::Relevancia);
    QStringList bloques;
    int coincidencias = 0;
    for (const Resultado_Busqueda &r : resultados) {
        const int n = int(r.tramos.size());
        coincidencias += n;
        QString bloque = QStringLiteral("%1: %2 %3\n")
                             .arg(Nombre_Resultado(r.entrada))
                             .arg(n)
                             .arg(n == 1 ? QStringLiteral("coincidencia") : QStringLiteral("coincidencias"));
        // A result without hits has no first hit to centre a context on.
        if (n > 0)
            bloque += contextoQueCabe(Texto_Buscable(r.entrada), r.tramos, ancho) + QLatin1Char('\n');
        if (const QString falta = Texto_Falta(r.faltan); !falta.isEmpty())
            bloque += QStringLiteral("  ") + falta + QLatin1Char('\n');
        bloques << bloque;
    }
    const QStringList comunes = resultados.isEmpty() ? QStringList() : busqueda.comunes;
    bloques << Cuenta_Para_Terminal(coincidencias, int(resultados.size()), consulta, quiso, comunes) + QLatin1Char('\n');
    // Each block already ends in a newline, so joining with another leaves a blank line between
    // blocks.
    return {bloques.join(QLatin1Char('\n')), !resultados.isEmpty()};
}

QString Entrada_Para_Terminal(int articulo, int ancho)
{
    // Entries count from 1 with the Preámbulo first, so article N is entry N + 1.
    const int entrada = articulo + 1;
    QString salida = Cita_Completa(entrada) + QLatin1Char('\n');
    for (const QString &encabezado : Encabezados_Cita(entrada))
        salida += Ajustar_Lineas(encabezado, ancho) + QLatin1Char('\n');
    if (const QString nota = Nota_Enmienda(entrada); !nota.isEmpty())
        salida += QLatin1Char('\n') + Ajustar_Lineas(nota, ancho) + QLatin1Char('\n');
    return salida + QLatin1Char('\n') + Ajustar_Lineas(Texto_Entrada(entrada), ancho) + QLatin1Char('\n');
}

QString Ajustar_Lineas(QStringView texto, int ancho)
{
    if (ancho <= 0)
        return texto.toString();
    QStringList parrafos;
    for (const QStringView parrafo : texto.split(QLatin1Char('\n'))) {
        QString lineas;
        int largoLinea = 0;
        // SkipEmptyParts folds runs of spaces into one. With ancho 10, "uno dos tres" gives "uno
        // dos" (7 columns), then 7 + 1 + 4 > 10 breaks the line before "tres".
        for (const QStringView palabra : parrafo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (largoLinea > 0 && largoLinea + 1 + palabra.size() > ancho) {
                lineas += QLatin1Char('\n');
                largoLinea = 0;
            } else if (largoLinea > 0) {
                lineas += QLatin1Char(' ');
                ++largoLinea;
            }
            lineas += palabra;
            largoLinea += int(palabra.size());
        }
        parrafos << lineas;
    }
    return parrafos.join(QLatin1Char('\n'));
}
