#include "imprimir_saltos.h"

#include "imprimir_documento.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace {

// How many lines of the text a caption keeps with it.
constexpr int Lineas_Con_Rotulo = 2;

Clase_Parrafo clase(const QTextBlock &bloque)
{
    return Clase_Parrafo(bloque.blockFormat().intProperty(Propiedad_Parrafo));
}

// The top and the bottom of one laid-out line, in document coordinates.
struct Tramo_Vertical {
    qreal arriba = 0;
    qreal abajo = 0;
};

Tramo_Vertical lineaDe(const QTextBlock &bloque, int i)
{
    const QTextLayout *const capa = bloque.layout();
    const QTextLine linea = capa->lineAt(i);
    const qreal y = capa->position().y() + linea.y();
    return {y, y + linea.height()};
}

// The last line of the group a caption heads: its headings and note, then the first lines of
// its text.
Tramo_Vertical finDelGrupo(const QTextBlock &rotulo)
{
    Tramo_Vertical fin = lineaDe(rotulo, rotulo.layout()->lineCount() - 1);
    int lineas = 0;
    for (QTextBlock b = rotulo.next(); b.isValid() && lineas < Lineas_Con_Rotulo; b = b.next()) {
        const Clase_Parrafo c = clase(b);
        if (c == Clase_Parrafo::Rotulo || c == Clase_Parrafo::Ninguna)
            break;
        const int n = b.layout()->lineCount();
        for (int i = 0; i < n && lineas < Lineas_Con_Rotulo; ++i) {
            fin = lineaDe(b, i);
            if (c == Clase_Parrafo::Texto)
                ++lineas;
        }
    }
    return fin;
}

// Starts a page with the block, at the top of it as a block that falls there.
void saltoAntes(QTextDocument &documento, const QTextBlock &bloque)
{
    QTextBlockFormat salto;
    salto.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    salto.setTopMargin(0);
    QTextCursor(bloque).mergeBlockFormat(salto);
    // Qt lays out again the changed block only, leaving the blocks after it on the pages they
    // were on: they are laid out anew too.
    documento.markContentsDirty(bloque.position(), documento.characterCount() - bloque.position());
}

} // namespace

int Pagina_Linea(qreal y, qreal alto)
{
    return int(std::floor((y + alto / 200) / alto));
}

namespace {

// The page height set on the document; 0 when it has none that pages can be made of.
qreal altoPagina(const QTextDocument &documento)
{
    const qreal alto = documento.pageSize().height();
    return alto > 0 && std::isfinite(alto) ? alto : 0;
}

// Keep-with-next for one caption: whether it was moved to the next page.
bool mantenerRotulo(QTextDocument &documento, const QTextBlock &bloque, qreal alto)
{
    if (clase(bloque) != Clase_Parrafo::Rotulo || bloque == documento.begin())
        return false;
    // Lays the document out down to the group's end (again, after a caption moved above).
    QTextBlock ultimo = bloque;
    for (QTextBlock b = bloque.next(); b.isValid() && clase(b) != Clase_Parrafo::Rotulo; b = b.next())
        ultimo = b;
    documento.documentLayout()->blockBoundingRect(ultimo);
    if (bloque.layout()->lineCount() == 0)
        return false;
    const Tramo_Vertical inicio = lineaDe(bloque, 0);
    const Tramo_Vertical fin = finDelGrupo(bloque);
    if (Pagina_Linea(inicio.arriba, alto) == Pagina_Linea(fin.arriba, alto) || fin.abajo - inicio.arriba > alto)
        return false;
    saltoAntes(documento, bloque);
    return true;
}

} // namespace

int Mantener_Con_Siguiente(QTextDocument &documento)
{
    const qreal alto = altoPagina(documento);
    if (alto == 0)
        return 0;
    int movidos = 0;
    for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next())
        movidos += mantenerRotulo(documento, bloque, alto);
    return movidos;
}

namespace {

// The caption whose first lines of text the paragraph's first line belongs to; none otherwise.
QTextBlock rotuloQueLoRetiene(const QTextBlock &parrafo)
{
    int lineas = 0;
    for (QTextBlock b = parrafo.previous(); b.isValid(); b = b.previous()) {
        const Clase_Parrafo c = clase(b);
        if (c == Clase_Parrafo::Rotulo)
            return lineas < Lineas_Con_Rotulo ? b : QTextBlock();
        if (c == Clase_Parrafo::Texto)
            lineas += b.layout()->lineCount();
        if (c == Clase_Parrafo::Ninguna || lineas >= Lineas_Con_Rotulo)
            return {};
    }
    return {};
}

// Widows and orphans for one paragraph: whether it changed. bloque moves on to the last block
// of the paragraph when it was cut in two.
bool evitarViudas(QTextDocument &documento, QTextBlock &bloque, qreal alto)
{
    if (clase(bloque) != Clase_Parrafo::Texto)
        return false;
    documento.documentLayout()->blockBoundingRect(bloque);
    const int n = bloque.layout()->lineCount();
    if (n < 2)
        return false;
    // The lines on the page the paragraph starts on.
    const int pagina = Pagina_Linea(lineaDe(bloque, 0).arriba, alto);
    int primeras = 1;
    while (primeras < n && Pagina_Linea(lineaDe(bloque, primeras).arriba, alto) == pagina)
        ++primeras;
    if (primeras == n || (primeras >= 2 && n - primeras >= 2))
        return false; // on one page, or two lines at least on each side of the break
    if (lineaDe(bloque, n - 1).abajo - lineaDe(bloque, 0).arriba > alto)
        return false; // taller than a page: left as it falls
    if (primeras >= 3) {
        // A widow of a long paragraph: its last two lines start the next page, the rest of it
        // staying (two lines at least) where it is. Cut where the line starts, as a line of its
        // own; the text and its marks are the same.
        QTextCursor cursor(&documento);
        cursor.setPosition(bloque.position() + bloque.layout()->lineAt(n - 2).textStart());
        QTextBlockFormat resto = bloque.blockFormat();
        resto.setTopMargin(0);
        cursor.insertBlock(resto, cursor.charFormat());
        QTextBlockFormat sinEspacio;
        sinEspacio.setBottomMargin(0);
        QTextCursor(bloque).mergeBlockFormat(sinEspacio);
        bloque = bloque.next();
        saltoAntes(documento, bloque);
    } else if (const QTextBlock rotulo = rotuloQueLoRetiene(bloque); rotulo.isValid() && rotulo != documento.begin()) {
        // Among the first lines its caption keeps: the caption goes with it.
        saltoAntes(documento, rotulo);
    } else {
        // An orphan, or the widow of a paragraph of three lines: the whole paragraph goes over.
        saltoAntes(documento, bloque);
    }
    return true;
}

} // namespace

int Cortar_Paginas(QTextDocument &documento)
{
    const qreal alto = altoPagina(documento);
    if (alto == 0)
        return 0;
    // One pass from the top: each move pushes down only what follows it, which is looked at after.
    int cambios = 0;
    for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next())
        cambios += mantenerRotulo(documento, bloque, alto) || evitarViudas(documento, bloque, alto);
    return cambios;
}
