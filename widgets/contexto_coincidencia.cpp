#include "contexto_coincidencia.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QtMath>

int desplazamientoConContexto(int actual, int alto, int maximo, int arriba, int abajo, int antes)
{
    int v = actual;
    if (arriba < v) {
        // The hit above the view: up to it, a line of what comes before above it.
        v = arriba - antes;
    } else if (abajo > v + alto) {
        // What follows the hit below the view: down just enough, the hit staying in sight.
        v = qMin(abajo - alto, arriba);
    }
    return qBound(0, v, qMax(0, maximo));
}

namespace {

struct Linea {
    QTextBlock bloque;
    int numero = -1;
};

// The line holding the position.
Linea lineaEn(const QTextDocument *documento, int posicion)
{
    const QTextBlock bloque = documento->findBlock(posicion);
    if (!bloque.isValid() || !bloque.layout())
        return {};
    const QTextLine linea = bloque.layout()->lineForTextPosition(posicion - bloque.position());
    return {bloque, linea.isValid() ? linea.lineNumber() : -1};
}

// The top and bottom of a line in the document.
QRectF rectangulo(const QTextDocument *documento, const Linea &l)
{
    const QRectF bloque = documento->documentLayout()->blockBoundingRect(l.bloque);
    const QTextLine linea = l.bloque.layout()->lineAt(l.numero);
    return {0, bloque.top() + linea.y(), 1, linea.height()};
}

// The line after l, over paragraph breaks; l itself at the text's end.
Linea siguiente(const Linea &l)
{
    if (l.numero + 1 < l.bloque.layout()->lineCount())
        return {l.bloque, l.numero + 1};
    for (QTextBlock b = l.bloque.next(); b.isValid(); b = b.next()) {
        if (b.layout() && b.layout()->lineCount() > 0)
            return {b, 0};
    }
    return l;
}

} // namespace

void mostrarConContexto(QTextEdit *vista, int inicio, int largo)
{
    const QTextDocument *const documento = vista->document();
    const Linea primera = lineaEn(documento, inicio);
    Linea despues = lineaEn(documento, inicio + qMax(0, largo - 1));
    if (primera.numero < 0 || despues.numero < 0)
        return;
    despues = siguiente(siguiente(despues));
    const QRectF arriba = rectangulo(documento, primera);
    const QRectF abajo = rectangulo(documento, despues);
    QScrollBar *const barra = vista->verticalScrollBar();
    barra->setValue(desplazamientoConContexto(barra->value(), vista->viewport()->height(), barra->maximum(),
                                              int(arriba.top()), qCeil(abajo.bottom()), int(arriba.height())));
}
