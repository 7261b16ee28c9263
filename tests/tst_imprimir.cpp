// Printing: what a print holds (entries, a selection, a division, search results), its pages
// written to PDF and read back with pdftotext, pdfinfo and pdftoppm, and the real window's
// keys, menus and dialogs.
#include "arranque_completo.h"
#include "avisos_qt.h"
#include "busqueda_global.h"
#include "cita.h"
#include "comprobar.h"
#include "divisiones.h"
#include "entradas.h"
#include "estado_lector.h"
#include "form1.h"
#include "imprimir_documento.h"
#include "imprimir_paginas.h"
#include "imprimir_saltos.h"
#include "imprimir_trabajo.h"
#include "richtextview.h"
#include "teclear.h"
#include "ventana_buscar.h"

#include <QAction>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBlock>
#include <QTextLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QSet>
#include <QMap>
#include <QTimer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// Registering these types lets QtTest use them as data columns and as QFETCH targets.
Q_DECLARE_METATYPE(Trabajo_Impresion)
Q_DECLARE_METATYPE(QList<QList<Tramo>>)

namespace {

// The work's name, which begins every citation, every PDF title and each page's running head.
const QString Obra = u"Constitución de la República Bolivariana de Venezuela (1999)"_s;
const QString CitaCapituloII =
    Obra + u", TÍTULO IV DEL PODER PÚBLICO — Capítulo II De la Competencia del Poder Público Nacional"_s;
// Entries 157 to 159 are articles 156 to 158, the captions this chapter prints.
constexpr int RegistroCapituloII = 28; // node 27 of the tree, entries 157..159

// Runs a tool and waits up to 60 seconds. A tool that fails to start, times out or exits with an
// error yields an empty string, so the readers below return empty text, zero pages or a null image
// instead of stopping.
QString ejecutar(const QString &programa, const QStringList &argumentos)
{
    QProcess proceso;
    proceso.start(programa, argumentos);
    if (!proceso.waitForFinished(60000) || proceso.exitCode() != 0)
        return {};
    return QString::fromUtf8(proceso.readAllStandardOutput());
}

// The text of one page (0: every page) as pdftotext reads it.
QString textoPdf(const QString &archivo, int pagina = 0)
{
    QStringList args;
    // With a page given, -f and -l both set to it limit pdftotext to that page; the trailing "-"
    // sends the text to standard output.
    if (pagina > 0)
        args << u"-f"_s << QString::number(pagina) << u"-l"_s << QString::number(pagina);
    return ejecutar(u"pdftotext"_s, args << archivo << u"-"_s);
}

// Finds pdfinfo's line "Field: value" and returns the trimmed value, so "Pages:   3" gives "3";
// the result is empty when the field is absent.
QString campoPdf(const QString &archivo, const QString &campo)
{
    for (const QString &linea : ejecutar(u"pdfinfo"_s, {archivo}).split(u'\n')) {
        if (linea.startsWith(campo + u':'))
            return linea.mid(campo.size() + 1).trimmed();
    }
    return {};
}

int paginasPdf(const QString &archivo)
{
    // Zero when pdfinfo gives nothing, as an empty string converts to 0.
    return campoPdf(archivo, u"Pages"_s).toInt();
}

// One page rendered at 40 dots per inch.
QImage imagenPdf(const QString &archivo, int pagina, const QString &carpeta)
{
    // With -singlefile, pdftoppm writes base.png with no page number added, so the file name is
    // known in advance.
    const QString base = carpeta + u"/pagina"_s;
    ejecutar(u"pdftoppm"_s, {u"-r"_s, u"40"_s, u"-f"_s, QString::number(pagina), u"-l"_s, QString::number(pagina),
                             u"-singlefile"_s, u"-png"_s, archivo, base});
    QImage imagen(base + u".png"_s);
    // The image is deleted once loaded, so the temporary folder holds only what the tests print;
    // two tests list that folder.
    QFile::remove(base + u".png"_s);
    return imagen;
}

// Counts pixels close to pure yellow: red and green above 240 and blue below 40. Black text, white
// paper and grey rules all fail the red or the blue test.
int amarillos(const QImage &imagen)
{
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) {
            const QColor c = imagen.pixelColor(x, y);
            n += c.red() > 240 && c.green() > 240 && c.blue() < 40;
        }
    return n;
}

// The captions printed, in order: the lines that are a whole entry name.
QStringList rotulos(const QString &texto)
{
    // A line is a caption only when, trimmed, it is the whole entry name, so a text's opening line
    // such as "Artículo 157. La Asamblea" does not count.
    static const QRegularExpression rotulo(
        u"^(Preámbulo|Artículo \\d+|Disposición (Derogatoria|Transitoria|Final) [A-Za-zéáíóú]+)$"_s);
    QStringList r;
    for (const QString &linea : texto.split(u'\n')) {
        if (rotulo.match(linea.trimmed()).hasMatch())
            r << linea.trimmed();
    }
    return r;
}

// A PDF writer as the print dialog leaves the printer: the title set, margins of 2 cm.
std::unique_ptr<QPdfWriter> escritorPdf(const QString &archivo, const QString &titulo)
{
    auto escritor = std::make_unique<QPdfWriter>(archivo);
    // The title becomes the PDF's Title field, which tests read back with pdfinfo. Margins of 20
    // mm are 56.7 points, the figure the layout checks use.
    escritor->setTitle(titulo);
    escritor->setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    return escritor;
}

QString plano(const QString &texto)
{
    // simplified() trims the text and turns each run of whitespace, line feeds included, into one
    // space, so text wrapped at different places compares equal.
    return texto.simplified();
}

// The stretches each piece's text is printed bold on yellow in the document the printer is
// given, in positions of the entry's whole text, read character by character; {-1, -1} for a
// character bold or on a background but not both, {-2, -2} for a piece whose text is missing,
// {-3, n} when n characters in all are on a background, some outside the pieces' text.
QList<QList<Tramo>> marcasImpresas(const Trabajo_Impresion &trabajo)
{
    // Pieces are looked for in order, each from where the previous one ended, so two pieces with
    // the same text map to their own places in the document.
    const std::unique_ptr<QTextDocument> documento = Documento_Impresion(trabajo);
    const QString todo = documento->toPlainText();
    QList<QList<Tramo>> r;
    qsizetype desde = 0;
    for (const Pieza_Impresion &p : trabajo.piezas) {
        const QString cuerpo = Texto_Entrada(p.entrada).mid(p.inicio, p.largo);
        const qsizetype base = todo.indexOf(cuerpo, desde);
        if (base < 0)
            return {{{-2, -2}}};
        desde = base + cuerpo.size();
        QList<Tramo> marcas;
        for (int i = 0; i < cuerpo.size(); ++i) {
            // Line feeds are block separators in the document and carry no character format to
            // check.
            if (cuerpo[i] == u'\n')
                continue;
            QTextCursor c(documento.get());
            c.setPosition(int(base) + i + 1); // the format of the character before the cursor
            const QTextCharFormat f = c.charFormat();
            const bool negrita = f.fontWeight() == QFont::Bold;
            const bool fondo = f.background().style() != Qt::NoBrush;
            // A character that is bold without a background, on a background without bold, or on a
            // colour other than yellow fails the whole check.
            if (negrita != fondo || (fondo && f.background().color() != QColor(255, 255, 0)))
                return {{{-1, -1}}};
            if (!negrita)
                continue;
            // Positions are turned back into the entry's own, so a selection starting at 20
            // reports a cut hit as starting at 20, not 0.
            const int enEntrada = p.inicio + i;
            // A character right after the last stretch lengthens it: characters 17 to 24, all
            // marked, give one stretch {17, 8}.
            if (!marcas.isEmpty() && marcas.last().inicio + marcas.last().largo == enEntrada)
                ++marcas.last().largo;
            else
                marcas.append({enEntrada, 1});
        }
        r.append(marcas);
    }
    // Nothing else of the document on yellow: no caption, heading or note.
    qsizetype enAmarillo = 0, esperados = 0;
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next())
        for (auto f = b.begin(); !f.atEnd(); ++f)
            enAmarillo += f.fragment().charFormat().background().style() != Qt::NoBrush ? f.fragment().length() : 0;
    for (const QList<Tramo> &marcas : std::as_const(r))
        for (const Tramo &t : marcas)
            esperados += t.largo;
    if (enAmarillo != esperados)
        return {{{-3, int(enAmarillo)}}};
    return r;
}

// The words of one page as pdftotext places them, in points from the page's top left.
struct PalabraPdf {
    QString texto;
    // The word's box from xMin, yMin to xMax, yMax, in points, with y growing downward.
    QRectF caja;
};

QList<PalabraPdf> palabrasPdf(const QString &archivo, int pagina)
{
    // Matches each word element that pdftotext writes with -bbox; the four coordinates come in the
    // order xMin, yMin, xMax, yMax.
    static const QRegularExpression palabra(
        u"<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"_s);
    QList<PalabraPdf> r;
    const QString html = ejecutar(u"pdftotext"_s, {u"-f"_s, QString::number(pagina), u"-l"_s, QString::number(pagina),
                                                  u"-bbox"_s, archivo, u"-"_s});
    for (auto m = palabra.globalMatch(html); m.hasNext();) {
        const auto p = m.next();
        const QPointF a(p.captured(1).toDouble(), p.captured(2).toDouble());
        const QPointF b(p.captured(3).toDouble(), p.captured(4).toDouble());
        // Only &amp; is turned back into &; other entities stay as written.
        r.append({p.captured(5).replace(u"&amp;"_s, u"&"_s), QRectF(a, b)});
    }
    return r;
}

// One page rendered at 72 dots per inch: a pixel a point.
QImage imagenPdf72(const QString &archivo, int pagina, const QString &carpeta)
{
    // At 72 dots per inch a pixel is a point, so pdftotext's boxes index this image directly; an
    // A4 page comes out 595 by 842.
    const QString base = carpeta + u"/pagina72"_s;
    ejecutar(u"pdftoppm"_s, {u"-r"_s, u"72"_s, u"-f"_s, QString::number(pagina), u"-l"_s, QString::number(pagina),
                             u"-singlefile"_s, u"-png"_s, archivo, base});
    QImage imagen(base + u".png"_s);
    QFile::remove(base + u".png"_s);
    return imagen;
}

// The words of a page printed on yellow: a third of their box or more is yellow.
QStringList palabrasAmarillas(const QString &archivo, int pagina, const QString &carpeta)
{
    const QImage imagen = imagenPdf72(archivo, pagina, carpeta);
    QStringList r;
    for (const PalabraPdf &p : palabrasPdf(archivo, pagina)) {
        // The box is rounded out to whole pixels and clipped to the page, so a word at the edge
        // does not read outside the image.
        const QRect caja = p.caja.toAlignedRect().intersected(imagen.rect());
        int amarillo = 0;
        for (int y = caja.top(); y <= caja.bottom(); ++y)
            for (int x = caja.left(); x <= caja.right(); ++x) {
                const QColor c = imagen.pixelColor(x, y);
                // Looser thresholds than amarillos uses, as a word's letters cover part of its
                // yellow.
                amarillo += c.red() > 200 && c.green() > 200 && c.blue() < 80;
            }
        // A word counts when a third of its pixels or more are yellow: a 30 by 10 box needs 100.
        // An empty box never counts.
        if (caja.width() * caja.height() > 0 && amarillo * 3 >= caja.width() * caja.height())
            r << p.texto;
    }
    return r;
}

bool esEncabezado(const QString &linea)
{
    // Heading lines start with a title, chapter or section heading, or with a provisions heading.
    static const QRegularExpression encabezado(u"^(TÍTULO [IVX]+ |Capítulo [IVX]+ |Sección [A-Za-zé]+:|DISPOSICI)"_s);
    return encabezado.match(linea).hasMatch();
}

// The division record whose heading starts so.
int registroDe(const QString &encabezado)
{
    // Record numbers run from 1 to Numero_Divisiones. The result is 0 when no heading starts so,
    // the same number that Trabajo_Division turns into an empty job.
    for (int r = 1; r <= Numero_Divisiones; ++r) {
        if (Divisiones[r].Titulo.startsWith(encabezado))
            return r;
    }
    return 0;
}

// The lines of a page between its running head (the citation, wrapped) and its foot.
QStringList cuerpoDePagina(const QString &texto, const QString &cita)
{
    // Blank lines are dropped and the rest trimmed before the head is matched.
    QStringList lineas;
    for (const QString &l : texto.split(u'\n')) {
        if (!l.trimmed().isEmpty())
            lineas << l.trimmed();
    }
    QString cabeza;
    // Lines are taken from the top while, joined and flattened, they are still the start of the
    // citation, so a head wrapped over several lines is removed as a whole; the first join's
    // leading space vanishes in plano.
    while (!lineas.isEmpty() && plano(cita).startsWith(plano(cabeza + u' ' + lineas.first()))) {
        cabeza += u' ' + lineas.takeFirst();
        // Stops once the whole citation is matched, so a first body line that happens to continue
        // it is kept.
        if (plano(cabeza) == plano(cita))
            break;
    }
    // The foot is the last line, "página p de n".
    if (!lineas.isEmpty() && lineas.last().startsWith(u"página "_s))
        lineas.removeLast();
    return lineas;
}

// Whether a caption and its headings are split from the first two lines of their text on the
// document's pages, as laid out now: the caption's first line and the group's last on
// different pages.
int gruposPartidos(QTextDocument &documento)
{
    // A line's page comes from its block's position plus the line's offset, measured against the
    // page height.
    const qreal alto = documento.pageSize().height();
    const auto pagina = [alto](const QTextBlock &b, int linea) {
        const QTextLayout *const capa = b.layout();
        return Pagina_Linea(capa->position().y() + capa->lineAt(linea).y(), alto);
    };
    // Lays out the whole document, so every block has its lines and positions before they are
    // read.
    documento.documentLayout()->documentSize(); // the whole layout
    int partidos = 0;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        // Only caption paragraphs start a group; each block's format keeps its class under
        // Propiedad_Parrafo.
        if (b.blockFormat().intProperty(Propiedad_Parrafo) != int(Clase_Parrafo::Rotulo))
            continue;
        int lineas = 0;
        int ultima = pagina(b, 0);
        // Walks the blocks after the caption, headings included, until two lines of text are
        // counted or the next caption starts.
        for (QTextBlock t = b.next(); t.isValid() && lineas < 2; t = t.next()) {
            const auto clase = Clase_Parrafo(t.blockFormat().intProperty(Propiedad_Parrafo));
            if (clase == Clase_Parrafo::Rotulo)
                break;
            for (int i = 0; i < t.layout()->lineCount() && lineas < 2; ++i) {
                ultima = pagina(t, i);
                // Heading lines move the group's last page, but only text lines count toward the
                // two.
                lineas += clase == Clase_Parrafo::Texto;
            }
        }
        // A group counts as split when its last line falls on another page than the caption's
        // first.
        partidos += ultima != pagina(b, 0);
    }
    return partidos;
}

} // namespace

// Fixture for printing: each test gets a fresh temporary folder, and a window only when it opens
// one. A timer polling every 10 ms finds the print or preview dialog a key opened and runs the
// test's pending action on it from inside the dialog's modal loop, setting servido. So the dialog
// is handled while the call that opened it is still waiting.
class TstImprimir : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    // What a print holds
    void trabajos_data();
    void trabajos();
    // Pages written to PDF
    void pdf_headingsTextAndTitle_data();
    void pdf_headingsTextAndTitle();
    void pdf_pagesNumberedNofM();
    void pdf_highlightPrintsOnYellow();
    void pdf_emptyJobWritesNothing();
    void documento_marksExactlyTheHits_data();
    void documento_marksExactlyTheHits();
    void pdf_yellowWordsAreTheHits();
    void pdf_pageRangePrintsThosePagesOnly();
    void pdf_headRuleTextAndFootInTheirPlaces();
    void pages_captionStaysWithItsFirstLines();
    void pdf_noPageEndsWithACaptionOrHeading_data();
    void pdf_noPageEndsWithACaptionOrHeading();
    void pdf_wholeText_noWidowsNorOrphans();
    // The window
    void ctrlP_printsEntryOrTheSelectionSeen_data();
    void ctrlP_printsEntryOrTheSelectionSeen();
    void ctrlP_inTheTree_printsTheDivision();
    void ctrlP_afterClickingATitle_printsTheTitle_data();
    void ctrlP_afterClickingATitle_printsTheTitle();
    void treeMenu_printsTheNodeDivision();
    void searchWindow_printsEveryResult_data();
    void searchWindow_printsEveryResult();
    void searchWindow_printsTheHitsOfEveryWord();
    void escape_leavesEverythingAsItWas_data();
    void escape_leavesEverythingAsItWas();
    void preview_showsThePagesPrinted();
    void preview_zoomKeysAndScreenSize();
    void preview_opensAtTheTopOfTheFirstPageWholeWidth();
    void textViewMenu_offersPrintingAfterItsSevenEntries();
    void ctrlP_selectionMidEntry_printsItWithItsPartOfTheHits_data();
    void ctrlP_selectionMidEntry_printsItWithItsPartOfTheHits();
    void ctrlP_afterLeavingASearchResult_printsNoOldHits();
    void treeMenu_byMouseOnAnotherNode_printsThatNode();
    void printDialog_marginsOfTwoCentimetres();
    void printDialog_pageRangeFromTheDialog();

private:
    // Finds a child of the window by object name, as a QWidget unless another type is asked for.
    template <typename W = QWidget>
    W *hijo(const QString &nombre) const
    {
        return ventana->findChild<W *>(nombre);
    }
    RichTextView *memo() const { return hijo<RichTextView>(u"ColorMemo1"_s); }
    QTreeWidget *arbol() const { return hijo<QTreeWidget>(u"TreeView1"_s); }
    // Keys go to the widget with the focus, wherever it is, as a reader's keys would.
    QWidget *foco() const { return QApplication::focusWidget(); }
    void tecla(QKeyCombination t) const { QTest::keyClick(foco(), t.key(), t.keyboardModifiers()); }
    // Every file a test writes goes in that test's own temporary folder.
    QString archivo(const QString &nombre) const { return carpeta->filePath(nombre); }
    bool abrirVentana();
    static void escape(QDialog *dialogo);
    // Runs accion on the next print or preview dialog from inside its modal loop.
    void alAbrirse(std::function<void(QDialog *)> accion);
    // Presses the key where the focus is; the print dialog it opens is given the file as its
    // output and accepted with Enter. False when no dialog opened.
    bool imprimirCon(QKeyCombination t, const QString &pdf);
    void aceptarCon(QDialog *dialogo, const QString &pdf);
    void seleccionarDesdeElInicio(int caracteres) const;
    void enfocarNodo(const QString &encabezado) const;
    VentanaBuscar *buscar(const QString &consulta) const;

    // Built by abrirVentana, not by init, since the tests of what a print holds need no window.
    std::unique_ptr<Form1> ventana;
    std::unique_ptr<QTemporaryDir> carpeta;
    // Polls for modal print dialogs; it keeps running for the whole test case.
    QTimer vigia;
    // The action for the next dialog; empty when no dialog is expected.
    std::function<void(QDialog *)> pendiente;
    // Set when the pending action ran, which tells a test the dialog did open.
    bool servido = false;
};

void TstImprimir::initTestCase()
{
    qRegisterMetaType<Trabajo_Impresion>();
    vigia.setInterval(10);
    // Each tick returns at once unless an action is waiting and the active modal widget is a
    // visible print or preview dialog.
    connect(&vigia, &QTimer::timeout, this, [this] {
        auto *const d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!pendiente || !d || !d->isVisible()
            || (!qobject_cast<QPrintDialog *>(d) && !qobject_cast<QPrintPreviewDialog *>(d)))
            return;
        servido = true;
        // The action is taken out before it runs, so one action serves one dialog and a later tick
        // cannot call it again.
        std::exchange(pendiente, nullptr)(d);
    });
    vigia.start();
}

void TstImprimir::init()
{
    // A new folder for each test, so every file listing and every read starts empty.
    carpeta = std::make_unique<QTemporaryDir>();
    QVERIFY(carpeta->isValid());
    // Clears any action and flag left by the previous test.
    pendiente = nullptr;
    servido = false;
}

bool TstImprimir::abrirVentana()
{
    ventana = std::make_unique<Form1>();
    ventana->show();
    ventana->activateWindow();
    // Returns a flag instead of failing here, so the calling test's QVERIFY stops that test.
    return QTest::qWaitForWindowActive(ventana.get()) && esperarArranque(ventana.get());
}

void TstImprimir::escape(QDialog *dialogo)
{
    // Escape goes to the dialog's focused widget when there is one, otherwise to the dialog
    // itself, so the key is delivered inside the dialog and not to the main window.
    QWidget *const f = QApplication::focusWidget();
    QTest::keyClick(f && f->window() == dialogo ? f : dialogo, Qt::Key_Escape);
}

void TstImprimir::cleanup()
{
    // The pending action is cleared first: actions capture test locals by reference, and the timer
    // must not run one after its test has ended.
    pendiente = nullptr;
    ventana.reset();
    // Removing the folder deletes every file the test wrote.
    carpeta.reset();
}

void TstImprimir::alAbrirse(std::function<void(QDialog *)> accion)
{
    // servido is reset so the caller's check reflects only this dialog.
    servido = false;
    pendiente = std::move(accion);
}

void TstImprimir::aceptarCon(QDialog *dialogo, const QString &pdf)
{
    // Finds the dialog's file name box by its object name, writes the PDF path into it and accepts
    // with Return; the check fails when the dialog has no such box.
    auto *const nombre = dialogo->findChild<QLineEdit *>(u"filename"_s);
    QVERIFY(nombre);
    nombre->setText(pdf);
    QTest::keyClick(dialogo, Qt::Key_Return);
}

bool TstImprimir::imprimirCon(QKeyCombination t, const QString &pdf)
{
    // A print dialog is accepted with the file. A preview, not expected here, is rejected so the
    // key press can return.
    alAbrirse([this, pdf](QDialog *d) {
        if (qobject_cast<QPrintDialog *>(d))
            COMPROBAR(aceptarCon(d, pdf));
        else
            d->reject();
    });
    tecla(t);
    // Drops the action if no dialog came, so it cannot answer a dialog opened by a later step.
    pendiente = nullptr;
    // The keyboard comes back once the window system has activated the window again.
    return servido && QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; });
}

void TstImprimir::seleccionarDesdeElInicio(int caracteres) const
{
    // Ctrl+Home puts the caret at the start, and each Shift+Right takes one more character: 5
    // presses on article 157 select "Artíc".
    memo()->setFocus(Qt::TabFocusReason);
    tecla(Qt::CTRL | Qt::Key_Home);
    for (int i = 0; i < caracteres; ++i)
        tecla(Qt::SHIFT | Qt::Key_Right);
}

void TstImprimir::enfocarNodo(const QString &encabezado) const
{
    // Exactly one node must carry the heading, searched through the whole tree.
    const QList<QTreeWidgetItem *> nodos = arbol()->findItems(encabezado, Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY2(nodos.size() == 1, qPrintable(encabezado));
    // Scrolling first makes the item's rectangle a visible one to click.
    arbol()->scrollToItem(nodos.first());
    QTest::mouseClick(arbol()->viewport(), Qt::LeftButton, {}, arbol()->visualItemRect(nodos.first()).center());
    QCOMPARE(foco(), arbol());
    // The click opens the division, and the tree selects the deepest node of the entry shown;
    // Left goes up to the node clicked.
    for (int i = 0; i < 2 && arbol()->currentItem() != nodos.first(); ++i)
        tecla(QKeyCombination(Qt::Key_Left));
    QCOMPARE(arbol()->currentItem(), nodos.first());
}

// Returns null when no search window exists or it never becomes the active window; otherwise the
// query is typed into its focused box.
VentanaBuscar *TstImprimir::buscar(const QString &consulta) const
{
    tecla(Qt::CTRL | Qt::Key_F);
    auto *const b = ventana->findChild<VentanaBuscar *>(u"VentanaBuscar"_s);
    if (!b || !QTest::qWaitFor([b] { return QApplication::activeWindow() == b; }))
        return nullptr;
    teclear(foco(), consulta);
    return b;
}

// What a print holds

void TstImprimir::trabajos_data()
{
    // Columns: the job, its expected citation and its expected pieces. A piece is an entry, a
    // start, a length and the marks it carries.
    QTest::addColumn<Trabajo_Impresion>("trabajo");
    QTest::addColumn<QString>("cita");
    QTest::addColumn<QList<Pieza_Impresion>>("piezas");
    const QList<Tramo> hits{{3, 4}};
    // A whole entry is one piece from 0 over the entry's length, carrying the marks given.
    QTest::newRow("article 157 whole, with its highlight")
        << Trabajo_Entrada(158, hits) << Obra + u", Artículo 157"_s
        << QList<Pieza_Impresion>{{158, 0, int(Texto_Entrada(158).size()), hits}};
    QTest::newRow("the last provision") << Trabajo_Entrada(371) << Obra + u", Disposición Final Única"_s
                                        << QList<Pieza_Impresion>{{371, 0, int(Texto_Entrada(371).size()), {}}};
    // Entries run from 1 to 371, so 0 and 372 give no pieces and no citation.
    QTest::newRow("no entry 0") << Trabajo_Entrada(0) << QString() << QList<Pieza_Impresion>{};
    QTest::newRow("no entry 372") << Trabajo_Entrada(372) << QString() << QList<Pieza_Impresion>{};
    QTest::newRow("a selection") << Trabajo_Seleccion(158, 14, 20) << Obra + u", Artículo 157"_s
                                 << QList<Pieza_Impresion>{{158, 14, 20, {}}};
    // A start of -5 with 10 characters keeps the 5 that fall inside: piece {158, 0, 5}.
    QTest::newRow("a selection from before the start is cut to it")
        << Trabajo_Seleccion(158, -5, 10) << Obra + u", Artículo 157"_s << QList<Pieza_Impresion>{{158, 0, 5, {}}};
    // From 10 with the largest length, the piece ends with the entry: its length is the entry's
    // size less 10.
    QTest::newRow("a selection past the end is cut to it")
        << Trabajo_Seleccion(2, 10, std::numeric_limits<int>::max()) << Obra + u", Artículo 1"_s
        << QList<Pieza_Impresion>{{2, 10, int(Texto_Entrada(2).size()) - 10, {}}};
    // Zero characters, or a start past the text, give an empty job.
    QTest::newRow("an empty selection") << Trabajo_Seleccion(158, 14, 0) << QString() << QList<Pieza_Impresion>{};
    QTest::newRow("a selection after the text") << Trabajo_Seleccion(158, 100000, 5) << QString()
                                                << QList<Pieza_Impresion>{};
    QTest::newRow("chapter II of title IV")
        << Trabajo_Division(RegistroCapituloII) << CitaCapituloII
        << QList<Pieza_Impresion>{{157, 0, int(Texto_Entrada(157).size()), {}},
                                  {158, 0, int(Texto_Entrada(158).size()), {}},
                                  {159, 0, int(Texto_Entrada(159).size()), {}}};
    // A section's citation joins its title, chapter and section with dashes; record 9 holds
    // entries 33 to 39.
    QTest::newRow("a section names its title and chapter")
        << Trabajo_Division(9)
        << Obra + u", TÍTULO III DE LOS DERECHOS HUMANOS Y GARANTÍAS, Y DE LOS DEBERES — Capítulo II De la "
                  "nacionalidad y de la ciudadanía — Sección Primera: De la Nacionalidad"_s
        << [] {
               QList<Pieza_Impresion> p;
               for (int e = 33; e <= 39; ++e)
                   p.append({e, 0, int(Texto_Entrada(e).size()), {}});
               return p;
           }();
    QTest::newRow("the preamble's division") << Trabajo_Division(1) << Obra + u", PREÁMBULO"_s
                                             << QList<Pieza_Impresion>{{1, 0, int(Texto_Entrada(1).size()), {}}};
    QTest::newRow("no division 0") << Trabajo_Division(0) << QString() << QList<Pieza_Impresion>{};
    QTest::newRow("no division 78") << Trabajo_Division(78) << QString() << QList<Pieza_Impresion>{};
    // The row for entry 0 is dropped, the query is trimmed and its spaces collapsed, and the count
    // in the citation is of the rows kept: 2, not 3.
    QTest::newRow("search results, a bad row left out")
        << Trabajo_Resultados({{21, {{5, 3}}, {}}, {0, {{1, 1}}, {}}, {300, {{0, 2}, {9, 2}}, {}}}, u"  poder   público "_s)
        << Obra + u", 2 entradas con «poder público»"_s
        << QList<Pieza_Impresion>{{21, 0, int(Texto_Entrada(21).size()), {{5, 3}}},
                                  {300, 0, int(Texto_Entrada(300).size()), {{0, 2}, {9, 2}}}};
    // One result takes the singular "entrada".
    QTest::newRow("one result") << Trabajo_Resultados({{2, {{0, 8}}, {}}}, u"artículo"_s)
                                << Obra + u", 1 entrada con «artículo»"_s
                                << QList<Pieza_Impresion>{{2, 0, int(Texto_Entrada(2).size()), {{0, 8}}}};
    QTest::newRow("no results") << Trabajo_Resultados({}, u"zz"_s) << QString() << QList<Pieza_Impresion>{};
}

void TstImprimir::trabajos()
{
    QFETCH(Trabajo_Impresion, trabajo);
    QFETCH(QString, cita);
    QFETCH(QList<Pieza_Impresion>, piezas);
    QCOMPARE(trabajo.cita, cita);
    QCOMPARE(trabajo.piezas, piezas);
    // vacio() agrees with an empty piece list in every row.
    QCOMPARE(trabajo.vacio(), piezas.isEmpty());
}

// Pages written to PDF

void TstImprimir::pdf_headingsTextAndTitle_data()
{
    QTest::addColumn<Trabajo_Impresion>("trabajo");
    QTest::addColumn<QStringList>("lineas"); // in this order, on lines of their own
    QTest::addColumn<QStringList>("fragmentos"); // somewhere in the text
    QTest::addColumn<QStringList>("ausentes");
    QTest::newRow("article 157")
        << Trabajo_Entrada(158)
        << QStringList{u"Artículo 157"_s, u"TÍTULO IV DEL PODER PÚBLICO"_s,
                       u"Capítulo II De la Competencia del Poder Público Nacional"_s}
        << QStringList{u"Artículo 157. La Asamblea Nacional, por mayoría de sus integrantes, podrá atribuir a los "
                       "Municipios o a los Estados determinadas materias de la competencia nacional"_s}
        << QStringList{u"Artículo 156"_s, u"Artículo 158"_s, u"Enmienda"_s};
    QTest::newRow("an amended article carries its note")
        << Trabajo_Entrada(161)
        << QStringList{u"Artículo 160"_s, u"TÍTULO IV DEL PODER PÚBLICO"_s,
                       u"Capítulo III Del Poder Público Estadal"_s}
        << QStringList{u"Artículo modificado por la Enmienda N.º 1 (Gaceta Oficial N.º 5.908 Extraordinario, 19 de "
                       "febrero de 2009). Se muestra el texto de 1999. La enmienda suprimió, "
                       "en este artículo y en los otros cuatro que modificó, los límites a la reelección de "
                       "gobernadores, legisladores estadales, alcaldes, diputados a la Asamblea Nacional y "
                       "Presidente de la República; la redacción enmendada se lee en esa Gaceta Oficial."_s,
                       u"Artículo 160. El gobierno y administración de cada Estado"_s}
        << QStringList{};
    // A selection from 14 over 25 characters prints "La Asamblea Nacional, por" on a line of its
    // own after the caption and headings. It prints neither the entry's opening "Artículo 157."
    // nor what follows the selection.
    QTest::newRow("a selection prints only what is selected")
        << Trabajo_Seleccion(158, 14, 25)
        << QStringList{u"Artículo 157"_s, u"TÍTULO IV DEL PODER PÚBLICO"_s,
                       u"Capítulo II De la Competencia del Poder Público Nacional"_s, u"La Asamblea Nacional, por"_s}
        << QStringList{} << QStringList{u"Artículo 157."_s, u"mayoría"_s};
    QTest::newRow("a transitional provision by its full name")
        << Trabajo_Entrada(359) << QStringList{u"Disposición Transitoria Séptima"_s, u"DISPOSICIONES TRANSITORIAS"_s}
        << QStringList{} << QStringList{};
    QTest::newRow("headings only where they change")
        << Trabajo_Division(22) // chapter I of title IV: its five sections
        << QStringList{u"Artículo 136"_s, u"TÍTULO IV DEL PODER PÚBLICO"_s,
                       u"Capítulo I De las Disposiciones Fundamentales"_s, u"Sección Primera: Disposiciones Generales"_s,
                       u"Artículo 137"_s, u"Artículo 141"_s, u"Sección Segunda: De la administración pública"_s,
                       u"Artículo 155"_s}
        << QStringList{} << QStringList{};
}

void TstImprimir::pdf_headingsTextAndTitle()
{
    QFETCH(Trabajo_Impresion, trabajo);
    QFETCH(QStringList, lineas);
    QFETCH(QStringList, fragmentos);
    QFETCH(QStringList, ausentes);
    const QString pdf = archivo(u"trabajo.pdf"_s);
    int paginas = 0;
    // The writer is a temporary, gone by the end of this statement and before pdfinfo and
    // pdftotext read the file; the returned count must match the file's pages.
    paginas = Imprimir_Trabajo(trabajo, *escritorPdf(pdf, trabajo.cita));
    QVERIFY(paginas >= 1);
    QCOMPARE(paginasPdf(pdf), paginas);
    QCOMPARE(campoPdf(pdf, u"Title"_s), trabajo.cita);
    const QString texto = textoPdf(pdf);
    QStringList todas;
    // Lines are trimmed so whole-line matches ignore leading and trailing spaces.
    for (const QString &l : texto.split(u'\n'))
        todas << l.trimmed();
    qsizetype desde = 0;
    for (const QString &l : lineas) {
        // Each expected line is searched from after the previous match, which checks order as well
        // as presence.
        const qsizetype i = todas.indexOf(l, desde);
        QVERIFY2(i >= 0, qPrintable(l + u" not found in order in:\n"_s + texto));
        desde = i + 1;
    }
    for (const QString &f : fragmentos)
        QVERIFY2(plano(texto).contains(f), qPrintable(f));
    // Every copy of the citation, one per page, is cut out first, so the running head cannot make
    // an absent text look present.
    const QString cuerpo = plano(texto).remove(plano(trabajo.cita));
    for (const QString &a : ausentes)
        QVERIFY2(!cuerpo.contains(a), qPrintable(a));
    // Headings appear once: where they change.
    for (const QString &l : lineas)
        QCOMPARE(todas.count(l), 1);
    // Every page carries the citation and its number.
    for (int p = 1; p <= paginas; ++p)
        QVERIFY(plano(textoPdf(pdf, p)).startsWith(plano(trabajo.cita)));
}

void TstImprimir::pdf_pagesNumberedNofM()
{
    // Title III runs to more than ten pages, so each page number and the foot's total are checked
    // over many pages.
    const Trabajo_Impresion trabajo = Trabajo_Division(6); // title III: entries 20 to 136
    const QString pdf = archivo(u"titulo3.pdf"_s);
    int paginas = 0;
    paginas = Imprimir_Trabajo(trabajo, *escritorPdf(pdf, trabajo.cita));
    QVERIFY2(paginas > 10, qPrintable(QString::number(paginas)));
    QCOMPARE(paginasPdf(pdf), paginas);
    QStringList todos;
    for (int p = 1; p <= paginas; ++p) {
        const QString texto = textoPdf(pdf, p);
        // SkipEmptyParts keeps lines of spaces and pdftotext's closing form feed, so those are
        // stripped from the end before the foot is read.
        QStringList lineas = texto.split(u'\n', Qt::SkipEmptyParts);
        while (!lineas.isEmpty() && lineas.last().trimmed().isEmpty())
            lineas.removeLast();
        QVERIFY(!lineas.isEmpty());
        QCOMPARE(lineas.last().trimmed(), u"página %1 de %2"_s.arg(p).arg(paginas));
        QVERIFY2(plano(texto).startsWith(plano(trabajo.cita)), qPrintable(texto.left(300)));
        todos << rotulos(texto);
    }
    // Every entry once, in order, articles 19 to 135.
    QStringList esperados;
    for (int a = 19; a <= 135; ++a)
        esperados << u"Artículo %1"_s.arg(a);
    // The captions over all pages must be articles 19 to 135 exactly, each once and in order:
    // nothing is lost or repeated at a page break.
    QCOMPARE(todos, esperados);
}

void TstImprimir::pdf_highlightPrintsOnYellow()
{
    // Indexed by the bool: [0] without the hit, [1] with it.
    int resaltados[2] = {};
    for (const bool conResaltado : {false, true}) {
        const QString pdf = archivo(u"resaltado.pdf"_s);
        // The hit covers the first eight characters of entry 2.
        const Trabajo_Impresion trabajo = Trabajo_Entrada(2, conResaltado ? QList<Tramo>{{0, 8}} : QList<Tramo>{});
        QCOMPARE(Imprimir_Trabajo(trabajo, *escritorPdf(pdf, trabajo.cita)), 1);
        resaltados[conResaltado] = amarillos(imagenPdf(pdf, 1, carpeta->path()));
    }
    // Without a hit the page must have no yellow at all; with one, it must have more than 20
    // yellow pixels at 40 dots per inch.
    QCOMPARE(resaltados[0], 0);
    QVERIFY(resaltados[1] > 20);
}

void TstImprimir::pdf_emptyJobWritesNothing()
{
    const QString pdf = archivo(u"vacio.pdf"_s);
    {
        // Both jobs are empty, so nothing is painted with the writer; the inner scope destroys it
        // before the file is checked.
        const auto escritor = escritorPdf(pdf, {});
        QCOMPARE(Imprimir_Trabajo(Trabajo_Entrada(0), *escritor), 0);
        QCOMPARE(Imprimir_Trabajo(Trabajo_Seleccion(158, 5, 0), *escritor), 0);
    }
    // Either no file or an empty one.
    QVERIFY(!QFileInfo(pdf).exists() || QFileInfo(pdf).size() == 0);
    // The foot's wording puts the page first and the total second.
    QCOMPARE(Pie_Pagina(3, 7), u"página 3 de 7"_s);
}

// The marks, character by character

void TstImprimir::documento_marksExactlyTheHits_data()
{
    // Article 157 is entry 158: "Asamblea" 17..24, "mayoría" 40..46, "Municipios" 89..98, 205
    // characters. Article 8 is entry 9: "bandera" 15..21, "patria." 172..178, its line feed 179,
    // "La ley" 180..185, "usos." 232..236, 237 characters.
    QTest::addColumn<Trabajo_Impresion>("trabajo");
    QTest::addColumn<QList<QList<Tramo>>>("marcas");
    // One piece, with no marks.
    QTest::newRow("no hits") << Trabajo_Entrada(158) << QList<QList<Tramo>>{{}};
    QTest::newRow("two hits") << Trabajo_Entrada(158, {{17, 8}, {89, 10}}) << QList<QList<Tramo>>{{{17, 8}, {89, 10}}};
    QTest::newRow("a hit of one character") << Trabajo_Entrada(158, {{100, 1}}) << QList<QList<Tramo>>{{{100, 1}}};
    QTest::newRow("one character at each end")
        << Trabajo_Entrada(158, {{0, 1}, {204, 1}}) << QList<QList<Tramo>>{{{0, 1}, {204, 1}}};
    QTest::newRow("hits at the start and at the end of the entry")
        << Trabajo_Entrada(9, {{0, 11}, {232, 5}}) << QList<QList<Tramo>>{{{0, 11}, {232, 5}}};
    QTest::newRow("hits on both sides of a line break")
        << Trabajo_Entrada(9, {{172, 7}, {180, 6}}) << QList<QList<Tramo>>{{{172, 7}, {180, 6}}};
    // Entry 9 has 237 characters, so a hit from 232 keeps 237 − 232 = 5 of its 50.
    QTest::newRow("a hit past the end is cut to it")
        << Trabajo_Entrada(9, {{232, 50}}) << QList<QList<Tramo>>{{{232, 5}}};
    // The selection covers 26 to 88: the hit at 17 lies before it and the one at 89 starts just
    // after, so only 40 to 46 stays.
    QTest::newRow("a selection that starts after a hit and ends on one")
        << Trabajo_Seleccion(158, 26, 63, {{17, 8}, {40, 7}, {89, 10}}) << QList<QList<Tramo>>{{{40, 7}}};
    // The selection covers 20 to 43: "Asamblea" (17..24) keeps 20..24, five characters, and
    // "mayoría" (40..46) keeps 40..43, four.
    QTest::newRow("a selection that starts and ends inside hits")
        << Trabajo_Seleccion(158, 20, 24, {{17, 8}, {40, 7}}) << QList<QList<Tramo>>{{{20, 5}, {40, 4}}};
    // 160 to 189 holds the hits on both sides of the line feed at 179 and neither of the others.
    QTest::newRow("a selection across the line break")
        << Trabajo_Seleccion(9, 160, 30, {{15, 7}, {172, 7}, {180, 6}, {232, 5}})
        << QList<QList<Tramo>>{{{172, 7}, {180, 6}}};
    // 181 to 236 starts one character into "La ley", which keeps 181..185.
    QTest::newRow("a selection after the line break")
        << Trabajo_Seleccion(9, 181, 56, {{172, 7}, {180, 6}, {232, 5}})
        << QList<QList<Tramo>>{{{181, 5}, {232, 5}}};
    QTest::newRow("search results: each entry its own hits")
        << Trabajo_Resultados({{9, {{15, 7}}, {}}, {158, {{17, 8}, {204, 1}}, {}}}, u"x"_s)
        << QList<QList<Tramo>>{{{15, 7}}, {{17, 8}, {204, 1}}};
    // A division carries no hits: three pieces, none marked.
    QTest::newRow("a division: no hits") << Trabajo_Division(RegistroCapituloII)
                                          << QList<QList<Tramo>>{{}, {}, {}};
}

void TstImprimir::documento_marksExactlyTheHits()
{
    QFETCH(Trabajo_Impresion, trabajo);
    QFETCH(QList<QList<Tramo>>, marcas);
    // The special results {-1, -1}, {-2, -2} and {-3, n} never equal an expected list, so any
    // stray format, missing piece or extra background fails here.
    QCOMPARE(marcasImpresas(trabajo), marcas);
}

void TstImprimir::pdf_yellowWordsAreTheHits()
{
    // On the page as printed: the words on yellow are the hits' words, or the part of a hit the
    // selection (20..96) keeps.
    const QString pdf = archivo(u"palabras.pdf"_s);
    // A selection from 20 over 77 characters, ending at 96.
    const Trabajo_Impresion trabajo = Trabajo_Seleccion(158, 20, 77, {{17, 8}, {40, 7}, {89, 10}});
    QCOMPARE(Imprimir_Trabajo(trabajo, *escritorPdf(pdf, trabajo.cita)), 1);
    // "Asamblea", cut at 20, prints as "mblea", the start of the printed text; "Municipios",
    // 89..98, cut after 96, prints as "Municipi".
    QCOMPARE(palabrasAmarillas(pdf, 1, carpeta->path()).join(u' '), u"mblea mayoría Municipi"_s);
    const Trabajo_Impresion entera = Trabajo_Entrada(9, {{172, 7}, {180, 6}});
    QCOMPARE(Imprimir_Trabajo(entera, *escritorPdf(pdf, entera.cita)), 1);
    // The marks on either side of the line feed colour "patria." and, in the next paragraph, both
    // words of "La ley".
    QCOMPARE(palabrasAmarillas(pdf, 1, carpeta->path()), (QStringList{u"patria."_s, u"La"_s, u"ley"_s}));
}

// Pages, margins and page ranges

void TstImprimir::pdf_pageRangePrintsThosePagesOnly()
{
    const Trabajo_Impresion trabajo = Trabajo_Division(6); // title III: many pages
    const QString todo = archivo(u"todo.pdf"_s);
    // The whole of title III, printed as the reference.
    const int paginas = Imprimir_Trabajo(trabajo, *escritorPdf(todo, trabajo.cita));
    QVERIFY(paginas > 5);
    const QString parte = archivo(u"parte.pdf"_s);
    {
        const auto escritor = escritorPdf(parte, trabajo.cita);
        QPageRanges rangos;
        rangos.addRange(2, 3);
        // Only pages 2 and 3 are asked of the writer; Imprimir_Trabajo still returns the whole
        // job's page count.
        escritor->setPageRanges(rangos);
        QCOMPARE(Imprimir_Trabajo(trabajo, *escritor), paginas);
    }
    // Two pages, each with the same text as its page in the whole print and numbered against the
    // whole job's total.
    QCOMPARE(paginasPdf(parte), 2);
    QCOMPARE(textoPdf(parte, 1), textoPdf(todo, 2));
    QCOMPARE(textoPdf(parte, 2), textoPdf(todo, 3));
    QVERIFY(plano(textoPdf(parte, 1)).endsWith(u"página 2 de %1"_s.arg(paginas)));
    QVERIFY(plano(textoPdf(parte, 2)).endsWith(u"página 3 de %1"_s.arg(paginas)));
}

void TstImprimir::pdf_headRuleTextAndFootInTheirPlaces()
{
    // Article 157 on A4 with margins of 20 mm (56.7 points): from the top, the citation, its
    // rule, the text, and the foot at the bottom, all within the margins.
    const QString pdf = archivo(u"pagina.pdf"_s);
    const Trabajo_Impresion trabajo = Trabajo_Entrada(158);
    QCOMPARE(Imprimir_Trabajo(trabajo, *escritorPdf(pdf, trabajo.cita)), 1);
    const QImage imagen = imagenPdf72(pdf, 1, carpeta->path());
    // 595 by 842 points is A4, at one pixel a point.
    QCOMPARE(imagen.size(), QSize(595, 842));
    const QList<PalabraPdf> palabras = palabrasPdf(pdf, 1);
    QVERIFY(palabras.size() > 40);
    // The rule: the one row dark across the whole width between the margins (57 to 538).
    QList<int> rayas;
    for (int y = 0; y < imagen.height(); ++y) {
        int oscuros = 0;
        // A row is part of the rule when more than 470 of the 481 pixels between the side margins
        // are dark.
        for (int x = 57; x < 538; ++x)
            oscuros += qGray(imagen.pixel(x, y)) < 160;
        if (oscuros > 470)
            rayas << y;
    }
    // One row, or two adjacent rows, must qualify: a rule one or two pixels thick, and nothing
    // else that dark across the page.
    QVERIFY2(!rayas.isEmpty() && rayas.last() - rayas.first() <= 1, qPrintable(QString::number(rayas.size())));
    const qreal raya = rayas.first();
    // The first box of that word from that height down.
    const auto caja = [&palabras](const QString &texto, qreal desde = 0) {
        // Returns the first box of that word at or below the height given, or an invalid rectangle
        // when there is none.
        for (const PalabraPdf &p : palabras)
            if (p.texto == texto && p.caja.top() >= desde)
                return p.caja;
        return QRectF();
    };
    // The first "Constitución" found is the citation's, the first word on the page.
    const QRectF obra = caja(u"Constitución"_s); // the citation's first word
    const QRectF pagina = caja(u"página"_s);
    QVERIFY(obra.isValid() && pagina.isValid());
    // The head at the top margin, above the rule; every other word between the rule and the foot.
    QVERIFY2(qAbs(obra.left() - 56.7) < 1.5 && obra.top() >= 56.7 - 1 && obra.top() < 56.7 + 6,
             qPrintable(u"%1 %2"_s.arg(obra.left()).arg(obra.top())));
    QVERIFY(obra.bottom() < raya);
    QVERIFY2(pagina.bottom() <= 842 - 56.7 + 1 && pagina.bottom() > 842 - 56.7 - 8,
             qPrintable(QString::number(pagina.bottom())));
    // Start values lie outside the page, so the first body word sets both.
    qreal primera = 842, ultima = 0;
    for (const PalabraPdf &p : palabras) {
        QVERIFY2(p.caja.left() >= 56.7 - 1 && p.caja.right() <= 595 - 56.7 + 1, qPrintable(p.texto));
        // Words below the rule and above the foot are the body; the rest must belong to the head
        // or the foot.
        if (p.caja.top() > raya && p.caja.bottom() < pagina.top()) {
            primera = qMin(primera, p.caja.top());
            ultima = qMax(ultima, p.caja.bottom());
        } else {
            // The citation's words above the rule, the foot's three words below the text.
            QVERIFY2(p.caja.bottom() < raya || p.caja.top() >= pagina.top() - 1, qPrintable(p.texto));
        }
    }
    // The text keeps more than 2 points from both the rule and the foot.
    QVERIFY(primera > raya + 2);
    QVERIFY(ultima < pagina.top() - 2);
    // The first text line is the caption; the last ends the article.
    QCOMPARE(caja(u"157"_s, raya).top(), primera);
    QVERIFY(caja(u"descentralización."_s).bottom() <= ultima);
}

void TstImprimir::pages_captionStaysWithItsFirstLines()
{
    // A page height, found from the layout, at which some caption is split from the first two
    // lines of its text; then the captions moved put every one back with them.
    const Trabajo_Impresion trabajo = Trabajo_Division(registroDe(u"TÍTULO III "_s));
    // The document is built once and laid out again at each trial height.
    const std::unique_ptr<QTextDocument> documento = Documento_Impresion(trabajo);
    qreal alto = 0;
    // Page width 480, and heights from 300 up in steps of 7, until one splits a caption from its
    // first lines; if none in that range does, the test fails.
    for (qreal h = 300; h < 700 && alto == 0; h += 7) {
        documento->setPageSize(QSizeF(480, h));
        if (gruposPartidos(*documento) > 0)
            alto = h;
    }
    QVERIFY(alto > 0);
    const int bloques = documento->blockCount();
    const int paginas = documento->pageCount();
    // Mantener_Con_Siguiente returns how many captions it moved.
    const int movidos = Mantener_Con_Siguiente(*documento);
    QVERIFY(movidos > 0);
    QCOMPARE(gruposPartidos(*documento), 0);
    // The block count is unchanged: captions move without blocks being added or removed.
    QCOMPARE(documento->blockCount(), bloques);
    // Each moved caption adds at most one page.
    QVERIFY(documento->pageCount() >= paginas && documento->pageCount() <= paginas + movidos);
    // Laid out again as it is, nothing more moves.
    QCOMPARE(Mantener_Con_Siguiente(*documento), 0);
}

void TstImprimir::pdf_noPageEndsWithACaptionOrHeading_data()
{
    QTest::addColumn<Trabajo_Impresion>("trabajo");
    // Each of these, on A4, had a caption (and headings) at the foot of a page, its text on the next.
    QTest::newRow("title IV") << Trabajo_Division(registroDe(u"TÍTULO IV "_s));
    QTest::newRow("title V") << Trabajo_Division(registroDe(u"TÍTULO V "_s));
    // The search results for the quoted phrase make up the job.
    QTest::newRow("the results of «derechos humanos»")
        << Trabajo_Resultados(Buscar_En_Textos(u"\"derechos humanos\""), u"\"derechos humanos\"");
}

void TstImprimir::pdf_noPageEndsWithACaptionOrHeading()
{
    QFETCH(Trabajo_Impresion, trabajo);
    const QString pdf = archivo(u"saltos.pdf"_s);
    auto escritor = escritorPdf(pdf, trabajo.cita);
    // A4 is set explicitly, the page size on which these jobs are checked.
    escritor->setPageSize(QPageSize(QPageSize::A4));
    const int paginas = Imprimir_Trabajo(trabajo, *escritor);
    // The writer is destroyed before the file is read.
    escritor.reset();
    QVERIFY(paginas > 3);
    QStringList todos;
    for (int p = 1; p <= paginas; ++p) {
        const QString texto = textoPdf(pdf, p);
        const QStringList cuerpo = cuerpoDePagina(texto, trabajo.cita);
        // At least the two lines checked below (the last page may hold no more).
        QVERIFY2(cuerpo.size() >= 2, qPrintable(texto));
        // The last two lines of a page are text: a caption or heading there would leave less
        // than two lines of its text with it.
        for (const QString &l : cuerpo.mid(cuerpo.size() - 2))
            QVERIFY2(rotulos(l).isEmpty() && !esEncabezado(l),
                     qPrintable(u"page %1 of %2 ends with «%3»: "_s.arg(p).arg(paginas).arg(l)
                                + cuerpo.mid(cuerpo.size() - 6).join(u" / "_s)));
        todos << rotulos(texto);
    }
    // Nothing lost or repeated on the way.
    QCOMPARE(todos.size(), trabajo.piezas.size());
    QCOMPARE(QSet<QString>(todos.begin(), todos.end()).size(), todos.size());
}

void TstImprimir::pdf_wholeText_noWidowsNorOrphans()
{
    // All 371 entries, whole, on A4, read back with pdftotext's layout.
    Trabajo_Impresion trabajo{Obra, {}};
    // Each paragraph of every entry, flattened, so the test can tell which paragraph a page break
    // falls in.
    QStringList parrafos;
    for (int e = 1; e <= Numero_Entradas; ++e) {
        const QString texto = Texto_Entrada(e);
        trabajo.piezas.append({e, 0, int(texto.size()), {}});
        for (const QString &p : texto.split(u'\n'))
            parrafos << plano(p);
    }
    const QString pdf = archivo(u"todo.pdf"_s);
    auto escritor = escritorPdf(pdf, trabajo.cita);
    escritor->setPageSize(QPageSize(QPageSize::A4));
    const int paginas = Imprimir_Trabajo(trabajo, *escritor);
    escritor.reset();
    QVERIFY(paginas > 50);
    // With -layout, pdftotext separates pages with form feeds, so part p of the split is page p +
    // 1.
    const QStringList hojas = ejecutar(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s}).split(u'\f');
    QVERIFY(hojas.size() >= paginas);
    QList<QStringList> cuerpos;
    for (int p = 0; p < paginas; ++p) {
        QStringList cuerpo;
        for (const QString &l : cuerpoDePagina(hojas[p], trabajo.cita))
            cuerpo << plano(l);
        // More than two body lines, so a page's first and last lines are not the same line.
        QVERIFY2(cuerpo.size() > 2, qPrintable(hojas[p]));
        cuerpos << cuerpo;
    }
    // At each page break inside a paragraph, two lines of it at least on each side.
    int partidos = 0;
    QStringList faltas;
    for (int p = 0; p + 1 < paginas; ++p) {
        const QString ultima = cuerpos[p].last();
        const QString primera = cuerpos[p + 1].first();
        // A break inside a paragraph is found through a paragraph that holds the page's last line
        // and the next page's first line joined with a space; the first such paragraph decides.
        // The variable is named union_ because union is a keyword.
        const QString union_ = ultima + u' ' + primera;
        for (const QString &parrafo : std::as_const(parrafos)) {
            if (!parrafo.contains(union_))
                continue;
            ++partidos;
            // A paragraph that starts with the page's last line left only its first line on that
            // page; one that ends with the next page's first line carried only its last line over.
            if (parrafo.startsWith(ultima))
                faltas << u"page %1 ends with the first line alone: «%2»"_s.arg(p + 1).arg(ultima);
            if (parrafo.endsWith(primera))
                faltas << u"page %1 starts with the last line alone: «%2»"_s.arg(p + 2).arg(primera);
            break;
        }
        // The headings' rule: no page ends with a caption or a heading.
        for (const QString &l : cuerpos[p].mid(cuerpos[p].size() - 2)) {
            if (!rotulos(l).isEmpty() || esEncabezado(l))
                faltas << u"page %1 ends with «%2»"_s.arg(p + 1).arg(l);
        }
    }
    QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(u'\n')));
    // Paragraphs do break across pages (the check above looked at some).
    QVERIFY2(partidos > 10, qPrintable(QString::number(partidos)));
}

// The window

void TstImprimir::ctrlP_printsEntryOrTheSelectionSeen_data()
{
    QTest::addColumn<int>("seleccion"); // characters from the start, with Shift+Right
    QTest::addColumn<QString>("foco");
    QTest::addColumn<QString>("esperado");  // printed, after the headings
    QTest::addColumn<QString>("ausente");
    QTest::newRow("no selection: the entry") << 0 << u"ColorMemo1"_s << u"podrá atribuir a los Municipios"_s << QString();
    QTest::newRow("a selection seen: only it") << 21 << u"ColorMemo1"_s << u"Artículo 157. La Asam"_s
                                               << u"Asamblea"_s;
    // The third row keeps the selection but puts the focus on the Next button, where the selection
    // is not what the reader sees, so the whole entry prints.
    QTest::newRow("a selection not seen: the entry")
        << 21 << u"Boton_Menu_Siguiente_"_s << u"podrá atribuir a los Municipios"_s << QString();
}

// Opens article 157, selects from the start when the row asks, puts the focus where the row says
// and prints with Ctrl+P through the real dialog.
void TstImprimir::ctrlP_printsEntryOrTheSelectionSeen()
{
    QFETCH(int, seleccion);
    QFETCH(QString, foco);
    QFETCH(QString, esperado);
    QFETCH(QString, ausente);
    QVERIFY(abrirVentana());
    // elegirArticulo(157) shows entry 158: articles are one entry ahead.
    ventana->elegirArticulo(157);
    QCOMPARE(UnitM01::Articulo_Actual, 158);
    if (seleccion > 0)
        seleccionarDesdeElInicio(seleccion);
    // The focus is placed after the selection is made, as a reader would move it, since what
    // Ctrl+P prints depends on where the focus is.
    hijo(foco)->setFocus(Qt::TabFocusReason);
    const QString pdf = archivo(u"impreso.pdf"_s);
    QVERIFY(imprimirCon(Qt::CTRL | Qt::Key_P, pdf));
    QCOMPARE(campoPdf(pdf, u"Title"_s), Obra + u", Artículo 157"_s);
    const QString texto = plano(textoPdf(pdf));
    // After the citation come the caption and the article's title and chapter, then the text.
    QVERIFY(texto.startsWith(Obra + u", Artículo 157 Artículo 157 TÍTULO IV DEL PODER PÚBLICO Capítulo II De la "
                                    "Competencia del Poder Público Nacional"_s));
    QVERIFY2(texto.contains(esperado), qPrintable(texto));
    if (!ausente.isEmpty())
        QVERIFY(!texto.contains(ausente));
    // The file picked is the one thing written; the window is as it was.
    QCOMPARE(QDir(carpeta->path()).entryList(QDir::Files), QStringList{u"impreso.pdf"_s});
    QCOMPARE(UnitM01::Articulo_Actual, 158);
    // The focus returns only once the window system activates the window again, so the test waits
    // for it before comparing names.
    QTRY_VERIFY(this->foco());
    QCOMPARE(this->foco()->objectName(), foco);
}

void TstImprimir::ctrlP_inTheTree_printsTheDivision()
{
    QVERIFY(abrirVentana());
    // The chapter's node gets the focus; Ctrl+P in the tree prints its division, articles 156 to
    // 158, and not their neighbours.
    COMPROBAR(enfocarNodo(u"Capítulo II De la Competencia del Poder Público Nacional"_s));
    const QString pdf = archivo(u"capitulo.pdf"_s);
    QVERIFY(imprimirCon(Qt::CTRL | Qt::Key_P, pdf));
    QCOMPARE(campoPdf(pdf, u"Title"_s), CitaCapituloII);
    const QString texto = textoPdf(pdf);
    QCOMPARE(rotulos(texto), (QStringList{u"Artículo 156"_s, u"Artículo 157"_s, u"Artículo 158"_s}));
    QVERIFY(!texto.contains(u"Artículo 155."_s));
    QVERIFY(!texto.contains(u"Artículo 159."_s));
    // The focus comes back to the tree once the dialog is gone.
    QTRY_COMPARE(foco(), arbol());
}

void TstImprimir::ctrlP_afterClickingATitle_printsTheTitle_data()
{
    // vistaPrevia chooses Ctrl+Shift+P; division is the part of the dialog's title after the
    // work's name.
    QTest::addColumn<bool>("vistaPrevia");
    QTest::addColumn<int>("abajo"); // Down presses after the click
    QTest::addColumn<QString>("division");
    QTest::newRow("Ctrl+P") << false << 0 << u"TÍTULO IV DEL PODER PÚBLICO"_s;
    QTest::newRow("Ctrl+Shift+P") << true << 0 << u"TÍTULO IV DEL PODER PÚBLICO"_s;
    // The node the display selected, then one below it reached with the keys.
    QTest::newRow("a node reached with the keys after the click")
        << false << 1 << u"TÍTULO IV DEL PODER PÚBLICO — Capítulo I De las Disposiciones Fundamentales — Sección "
                         "Segunda: De la administración pública"_s;
}

void TstImprimir::ctrlP_afterClickingATitle_printsTheTitle()
{
    QFETCH(bool, vistaPrevia);
    QFETCH(int, abajo);
    QFETCH(QString, division);
    QVERIFY(abrirVentana());
    const QList<QTreeWidgetItem *> nodos = arbol()->findItems(u"TÍTULO IV "_s, Qt::MatchStartsWith | Qt::MatchRecursive);
    QCOMPARE(nodos.size(), 1);
    arbol()->scrollToItem(nodos.first());
    QTest::mouseClick(arbol()->viewport(), Qt::LeftButton, {}, arbol()->visualItemRect(nodos.first()).center());
    QCOMPARE(foco(), arbol());
    QCOMPARE(UnitM01::Articulo_Actual, 137); // the title's first entry, article 136
    // The display moved the selection to the entry's deepest division.
    QCOMPARE(arbol()->currentItem()->text(0).trimmed(), u"Sección Primera: Disposiciones Generales"_s);
    // One Down moves from Sección Primera to the node below it, Sección Segunda, whose first
    // article is 141.
    for (int i = 0; i < abajo; ++i)
        tecla(QKeyCombination(Qt::Key_Down));

    const QString pdf = archivo(u"titulo.pdf"_s);
    QString titulo;
    int vistas = 0;
    // The action captures locals by reference; it runs while the key press below is still waiting,
    // so those locals are alive.
    alAbrirse([&](QDialog *d) {
        titulo = d->windowTitle();
        // A preview waits for its pages, records their count and is closed with Escape; a print
        // dialog is accepted with the file.
        if (auto *const paginas = d->findChild<QPrintPreviewWidget *>()) {
            if (QTest::qWaitFor([paginas] { return paginas->pageCount() > 0; }))
                vistas = paginas->pageCount();
            escape(d);
        } else {
            aceptarCon(d, pdf);
        }
    });
    tecla(vistaPrevia ? Qt::CTRL | Qt::SHIFT | Qt::Key_P : Qt::CTRL | Qt::Key_P);
    QVERIFY(servido);
    // The dialog's title names the job: "Imprimir: " or "Vista previa: ", then the citation.
    QCOMPARE(titulo, (vistaPrevia ? u"Vista previa: "_s : u"Imprimir: "_s) + Obra + u", "_s + division);
    if (vistaPrevia) {
        // As many pages as the title printed.
        const QString titulo4 = archivo(u"titulo4.pdf"_s);
        const Trabajo_Impresion trabajo = Trabajo_Division(registroDe(u"TÍTULO IV "_s));
        // The preview shows as many pages as the same division printed straight to PDF.
        QCOMPARE(vistas, Imprimir_Trabajo(trabajo, *escritorPdf(titulo4, trabajo.cita)));
    } else if (abajo == 0) {
        QStringList esperados;
        // Title IV's captions are articles 136 to 185, in order.
        for (int a = 136; a <= 185; ++a)
            esperados << u"Artículo %1"_s.arg(a);
        QCOMPARE(rotulos(textoPdf(pdf)), esperados);
    } else {
        QCOMPARE(rotulos(textoPdf(pdf)).first(), u"Artículo 141"_s);
    }
    QTRY_COMPARE(foco(), arbol());
}

void TstImprimir::treeMenu_printsTheNodeDivision()
{
    QVERIFY(abrirVentana());
    COMPROBAR(enfocarNodo(u"Capítulo II De la Competencia del Poder Público Nacional"_s));
    // The menu key opens the node's menu; Enter on its first entry, then the print dialog.
    QTest::keyClick(arbol(), Qt::Key_Menu);
    QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    // When the Menu key opened no popup, a keyboard context-menu event is sent to the tree
    // directly.
    if (!menu) {
        QContextMenuEvent evento(QContextMenuEvent::Keyboard, QPoint(), arbol()->mapToGlobal(QPoint()));
        QApplication::sendEvent(arbol(), &evento);
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), u"Menu_Indice"_s);
    QStringList textos;
    for (const QAction *a : menu->actions())
        textos << a->text();
    // Exactly two actions, with printing first.
    QCOMPARE(textos, (QStringList{u"Imprimir la división…"_s, u"Vista previa de la división…"_s}));
    const QString pdf = archivo(u"menu.pdf"_s);
    alAbrirse([this, pdf](QDialog *d) { aceptarCon(d, pdf); });
    // Down makes the first action active and Return triggers it.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    // The dialog may open after the key press returns, so the test waits for the action to have
    // run.
    QVERIFY(QTest::qWaitFor([this] { return servido; }));
    QCOMPARE(campoPdf(pdf, u"Title"_s), CitaCapituloII);
    QCOMPARE(rotulos(textoPdf(pdf)), (QStringList{u"Artículo 156"_s, u"Artículo 157"_s, u"Artículo 158"_s}));
}

void TstImprimir::searchWindow_printsEveryResult_data()
{
    QTest::addColumn<int>("como"); // 0 Ctrl+P, 1 its button from the keyboard, 2 clicked
    QTest::newRow("Ctrl+P in the search window") << 0;
    QTest::newRow("its button, Tab and Space") << 1;
    QTest::newRow("its button, clicked") << 2;
}

void TstImprimir::searchWindow_printsEveryResult()
{
    QFETCH(int, como);
    QVERIFY(abrirVentana());
    VentanaBuscar *const b = buscar(u"\"derechos humanos\""_s);
    QVERIFY(b);
    // The count line confirms the search ran before anything is printed.
    QCOMPARE(b->findChild<QLabel *>(u"Cuenta_Buscar"_s)->text(), u"38 coincidencias en 24 entradas"_s);
    // Printed as listed: in the entries' order after Ctrl+1.
    QTest::keyClick(b->findChild<QLineEdit *>(u"Texto_Buscar"_s), Qt::Key_1, Qt::ControlModifier);
    const QString pdf = archivo(u"busqueda.pdf"_s);
    if (como == 1) {
        // Tab from the query box reaches the print button, and Space presses it.
        tecla(QKeyCombination(Qt::Key_Tab));
        QCOMPARE(foco()->objectName(), u"Boton_Imprimir_Resultados"_s);
        QVERIFY(imprimirCon(QKeyCombination(Qt::Key_Space), pdf));
    } else if (como == 2) {
        auto *const boton = b->findChild<QPushButton *>(u"Boton_Imprimir_Resultados"_s);
        QVERIFY(boton && boton->isVisible());
        alAbrirse([this, pdf](QDialog *d) { aceptarCon(d, pdf); });
        QTest::mouseClick(boton, Qt::LeftButton);
        // The click runs the dialog inside mouseClick, so servido is already set when it returns.
        QVERIFY(servido);
    } else {
        QVERIFY(imprimirCon(Qt::CTRL | Qt::Key_P, pdf));
    }
    // The title carries the count of entries and the query as typed, quotes included.
    QCOMPARE(campoPdf(pdf, u"Title"_s), Obra + u", 24 entradas con «\"derechos humanos\"»"_s);
    const QString texto = textoPdf(pdf);
    const QStringList impresos = rotulos(texto);
    QVERIFY2(impresos.size() == 24, qPrintable(impresos.join(u", "_s)));
    QCOMPARE(impresos.first(), u"Preámbulo"_s);
    QCOMPARE(impresos.at(1), u"Artículo 2"_s);
    QCOMPARE(impresos.last(), u"Artículo 350"_s);
    // Every hit bold on yellow, and nothing else: the preamble's one hit, then article 2's.
    QCOMPARE(palabrasAmarillas(pdf, 1, carpeta->path()).mid(0, 4),
             (QStringList{u"derechos"_s, u"humanos,"_s, u"derechos"_s, u"humanos,"_s}));
    // Each page's yellow words must alternate derechos, humanos, starting with derechos; the
    // prefix match with case ignored lets "humanos," and a capital letter pass.
    for (int p = 1; p <= paginasPdf(pdf); ++p) {
        const QStringList amarillas = palabrasAmarillas(pdf, p, carpeta->path());
        for (int i = 0; i < amarillas.size(); ++i) {
            const QString esperada = i % 2 == 0 ? u"derechos"_s : u"humanos"_s;
            QVERIFY2(amarillas[i].startsWith(esperada, Qt::CaseInsensitive), qPrintable(amarillas.join(u' ')));
        }
    }
    // The search window, not the main one, is active again after printing.
    QTRY_COMPARE(QApplication::activeWindow(), b);
}

// A word and a quoted word print with every hit of the word and of its forms and every hit of
// the quoted word bold on yellow, entry after entry as the list shows them, and nothing else.
void TstImprimir::searchWindow_printsTheHitsOfEveryWord()
{
    QVERIFY(abrirVentana());
    // A bare word and a quoted word in one query.
    VentanaBuscar *const b = buscar(u"vivienda \"derecho\""_s);
    QVERIFY(b);
    const QString pdf = archivo(u"palabras_sueltas.pdf"_s);
    QVERIFY(imprimirCon(Qt::CTRL | Qt::Key_P, pdf));
    // As read in the text: the three entries holding «derecho» and a form of «vivienda».
    const QMap<QString, QStringList> marcas{
        {u"Artículo 82"_s, {u"derecho"_s, u"vivienda"_s, u"derecho"_s, u"viviendas."_s}},
        {u"Artículo 86"_s, {u"derecho"_s, u"vivienda,"_s, u"derecho,"_s}},
        {u"Artículo 156"_s, {u"vivienda,"_s, u"derecho"_s}},
    };
    QStringList listadas;
    QStringList esperadas;
    // The listing order comes from the window's own results, so the expected yellow words are
    // joined in the order the entries are listed.
    for (const Resultado_Busqueda &r : b->resultados()) {
        listadas << Cita_Entrada(r.entrada);
        esperadas += marcas.value(listadas.back());
    }
    // The listed entries must be the table's three, in any order.
    QCOMPARE(QSet<QString>(listadas.begin(), listadas.end()), QSet<QString>(marcas.keyBegin(), marcas.keyEnd()));
    // The print follows the listing's order.
    QCOMPARE(rotulos(textoPdf(pdf)), listadas);
    QStringList amarillas;
    for (int p = 1; p <= paginasPdf(pdf); ++p)
        amarillas += palabrasAmarillas(pdf, p, carpeta->path());
    // Across all pages, the yellow words are exactly the table's, entry after entry.
    QCOMPARE(amarillas, esperadas);
}

void TstImprimir::escape_leavesEverythingAsItWas_data()
{
    QTest::addColumn<int>("tecla"); // QKeyCombination::toCombined()
    QTest::newRow("the print dialog") << (Qt::CTRL | Qt::Key_P).toCombined();
    QTest::newRow("the preview") << (Qt::CTRL | Qt::SHIFT | Qt::Key_P).toCombined();
}

// Opens the print dialog or the preview with a selection in place and closes it with Escape;
// nothing of the window, focus, selection or text may change, and no file may appear.
void TstImprimir::escape_leavesEverythingAsItWas()
{
    QFETCH(int, tecla);
    QVERIFY(abrirVentana());
    ventana->elegirArticulo(157);
    seleccionarDesdeElInicio(5);
    // Kept to show that the dialog left the document untouched.
    const QString texto = memo()->textoDocumento();
    alAbrirse([](QDialog *d) { escape(d); });
    this->tecla(QKeyCombination::fromCombined(tecla));
    QVERIFY(servido);
    // No modal dialog is left open.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(UnitM01::Articulo_Actual, 158);
    QTRY_COMPARE(foco(), memo());
    // The five-character selection made before survives.
    QCOMPARE(memo()->textCursor().selectedText(), u"Artíc"_s);
    QCOMPARE(memo()->textoDocumento(), texto);
    // Nothing was written: Escape prints nothing.
    QCOMPARE(QDir(carpeta->path()).entryList(QDir::Files), QStringList{});
}

void TstImprimir::preview_showsThePagesPrinted()
{
    QVERIFY(abrirVentana());
    // The whole chapter I of title IV, printed, then previewed.
    COMPROBAR(enfocarNodo(u"Capítulo I De las Disposiciones Fundamentales"_s));
    const QString pdf = archivo(u"capitulo1.pdf"_s);
    QVERIFY(imprimirCon(Qt::CTRL | Qt::Key_P, pdf));
    // The chapter printed straight to PDF gives the page count the preview must show.
    const int impresas = paginasPdf(pdf);
    QVERIFY(impresas > 1);
    int vistas = 0;
    QString titulo;
    QStringList teclas; // the preview's tool buttons reached from the keyboard
    alAbrirse([&](QDialog *d) {
        titulo = d->windowTitle();
        // Collects the shortcut of every action in the preview dialog, sorted so the order of
        // creation does not matter.
        for (const QAction *a : d->findChildren<QAction *>()) {
            if (!a->shortcut().isEmpty())
                teclas << a->shortcut().toString();
        }
        teclas.sort();
        auto *const paginas = d->findChild<QPrintPreviewWidget *>();
        if (paginas && QTest::qWaitFor([paginas] { return paginas->pageCount() > 0; }))
            vistas = paginas->pageCount();
        escape(d);
    });
    tecla(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
    QVERIFY(servido);
    QCOMPARE(vistas, impresas);
    // The keys offered are zoom in and out, print, and page up and down.
    QCOMPARE(teclas, (QStringList{u"Ctrl++"_s, u"Ctrl+-"_s, u"Ctrl+P"_s, u"Ctrl+PgDown"_s, u"Ctrl+PgUp"_s}));
    QCOMPARE(titulo, u"Vista previa: "_s + Obra + u", TÍTULO IV DEL PODER PÚBLICO — Capítulo I De las Disposiciones "
                                                  "Fundamentales"_s);
    QTRY_COMPARE(foco(), arbol());
}

void TstImprimir::preview_zoomKeysAndScreenSize()
{
    QVERIFY(abrirVentana());
    ventana->elegirArticulo(157);
    // Starts as CustomZoom, so the check shows that the preview set its own mode.
    QPrintPreviewWidget::ZoomMode ajuste = QPrintPreviewWidget::CustomZoom;
    QList<qreal> zoom; // on opening, then after each key
    QRect marco;
    QRect pantalla;
    alAbrirse([&](QDialog *d) {
        auto *const paginas = d->findChild<QPrintPreviewWidget *>();
        COMPROBAR(QVERIFY(paginas));
        COMPROBAR(QVERIFY(QTest::qWaitFor([paginas] { return paginas->pageCount() > 0; })));
        // As the window manager does with a dialog it maps.
        d->activateWindow();
        COMPROBAR(QVERIFY(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; })));
        ajuste = paginas->zoomMode();
        zoom << paginas->zoomFactor();
        // Ctrl+Plus and Ctrl+= zoom in, Ctrl+Minus twice zooms out, and Ctrl with the keypad's
        // plus zooms in again: six factors in all, counting the opening one.
        for (const QKeyCombination t : {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal, Qt::CTRL | Qt::Key_Minus,
                                        Qt::CTRL | Qt::Key_Minus, QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)}) {
            QWidget *const f = QApplication::focusWidget();
            // Keys go to the dialog's focused widget, or to the dialog itself.
            QTest::keyClick(f && f->window() == d ? f : d, t.key(), t.keyboardModifiers());
            zoom << paginas->zoomFactor();
        }
        // The frame and the screen's available area are read before the dialog closes.
        marco = d->frameGeometry();
        pantalla = d->screen()->availableGeometry();
        escape(d);
    });
    tecla(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
    QVERIFY(servido);
    QCOMPARE(ajuste, QPrintPreviewWidget::FitToWidth);
    QCOMPARE(zoom.size(), 6);
    QVERIFY2(zoom[1] > zoom[0] && zoom[2] > zoom[1], qPrintable(QDebug::toString(zoom)));
    QVERIFY2(zoom[3] < zoom[2] && zoom[4] < zoom[3], qPrintable(QDebug::toString(zoom)));
    // Two steps in and two out end on the opening factor, compared with a fuzzy match.
    QVERIFY(qFuzzyCompare(zoom[4], zoom[0]));
    QVERIFY(zoom[5] > zoom[4]);
    // The whole of the screen's available area, and no more.
    QVERIFY2(pantalla.contains(marco), qPrintable(QDebug::toString(marco) + QDebug::toString(pantalla)));
    // At least nine tenths of the available width and height: a frame 1800 wide on a 1920 screen
    // passes, as 18000 ≥ 17280.
    QVERIFY2(marco.width() * 10 >= pantalla.width() * 9 && marco.height() * 10 >= pantalla.height() * 9,
             qPrintable(QDebug::toString(marco) + QDebug::toString(pantalla)));
}

void TstImprimir::preview_opensAtTheTopOfTheFirstPageWholeWidth()
{
    QVERIFY(abrirVentana());
    ventana->elegirArticulo(157);
    QRectF pagina;     // the first page, in the view's viewport, once the window has settled
    QSize vistaVisible; // the viewport
    int valor = -1;
    int minimo = -1;
    alAbrirse([&](QDialog *d) {
        auto *const paginas = d->findChild<QPrintPreviewWidget *>();
        COMPROBAR(QVERIFY(paginas));
        COMPROBAR(QVERIFY(QTest::qWaitFor([paginas] { return paginas->pageCount() > 0; })));
        // As the window manager does with a dialog it maps and maximises.
        d->activateWindow();
        COMPROBAR(QVERIFY(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; })));
        // A short wait lets any scrolling or zooming done as the window settles finish before the
        // view is read.
        QTest::qWait(200);
        auto *const vista = paginas->findChild<QGraphicsView *>();
        COMPROBAR(QVERIFY(vista));
        valor = vista->verticalScrollBar()->value();
        minimo = vista->verticalScrollBar()->minimum();
        // The pages are the scene's items of the page's shape; the first is the highest.
        const QGraphicsItem *primera = nullptr;
        // Pages are top-level scene items, and the one whose top is highest is the first page.
        for (const QGraphicsItem *item : vista->scene()->items()) {
            if (item->parentItem() == nullptr && (!primera || item->sceneBoundingRect().top() < primera->sceneBoundingRect().top()))
                primera = item;
        }
        COMPROBAR(QVERIFY(primera));
        // Mapped into the viewport's pixels so it compares with the viewport's size.
        pagina = vista->mapFromScene(primera->sceneBoundingRect()).boundingRect();
        vistaVisible = vista->viewport()->size();
        escape(d);
    });
    tecla(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
    QVERIFY(servido);
    // The scroll bar sits at its minimum: the view shows the top of the document.
    QCOMPARE(valor, minimo);
    // The page's top and its whole width in sight.
    QVERIFY2(pagina.top() >= 0 && pagina.top() < vistaVisible.height() / 4,
             qPrintable(QDebug::toString(pagina) + QDebug::toString(vistaVisible)));
    // (Qt fits the page with a pixel of its shadow either side.)
    QVERIFY2(pagina.left() >= -2 && pagina.right() <= vistaVisible.width() + 2,
             qPrintable(QDebug::toString(pagina) + QDebug::toString(vistaVisible)));
}

void TstImprimir::textViewMenu_offersPrintingAfterItsSevenEntries()
{
    QVERIFY(abrirVentana());
    ventana->elegirArticulo(157);
    memo()->setFocus(Qt::TabFocusReason);
    // The context menu is asked for at the viewport's centre, as a right click there would.
    const QPoint donde = memo()->viewport()->rect().center();
    QContextMenuEvent evento(QContextMenuEvent::Mouse, donde, memo()->viewport()->mapToGlobal(donde));
    QApplication::sendEvent(memo()->viewport(), &evento);
    auto *const menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList textos;
    for (const QAction *a : menu->actions())
        textos << (a->isSeparator() ? u"-"_s : a->text());
    // The view's standard entries come first, then a separator and the two print entries last.
    QCOMPARE(textos, (QStringList{u"&View"_s, u"-"_s, u"Cu&t"_s, u"&Copy"_s, u"&Paste"_s, u"-"_s, u"Fin&d"_s, u"-"_s,
                                  u"Imprimir…"_s, u"Vista previa de impresión…"_s}));
    // Up twice from the end reaches "Imprimir…"; Enter prints the selection-free entry.
    const QString pdf = archivo(u"menu_texto.pdf"_s);
    alAbrirse([this, pdf](QDialog *d) { aceptarCon(d, pdf); });
    QTest::keyClick(menu, Qt::Key_Up);
    QTest::keyClick(menu, Qt::Key_Up);
    QCOMPARE(menu->activeAction()->text(), u"Imprimir…"_s);
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([this] { return servido; }));
    // With no selection the whole entry prints, article 157.
    QCOMPARE(campoPdf(pdf, u"Title"_s), Obra + u", Artículo 157"_s);
}

void TstImprimir::ctrlP_selectionMidEntry_printsItWithItsPartOfTheHits_data()
{
    // Article 8 found by "bandera" (15..21), then a selection made with the keys: Right from
    // the start, then Shift+Right.
    QTest::addColumn<int>("desde");
    QTest::addColumn<int>("caracteres");
    QTest::addColumn<QString>("impreso"); // the printed text between the headings and the foot
    QTest::addColumn<QStringList>("amarillas");
    // From 18 over 22 characters: "bandera" (15..21) keeps 18..21, "dera".
    QTest::newRow("cutting the hit") << 18 << 22 << u"dera nacional con los"_s << QStringList{u"dera"_s};
    // From 44 over 146 characters, that is 44 to 189: past the hit, over the line feed at 179 and
    // ending mid-word, so nothing is yellow.
    QTest::newRow("after the hit, across the line break, ending mid-word")
        << 44 << 146
        << u"res amarillo, azul y rojo; el himno nacional Gloria al bravo pueblo y el escudo de armas de la "
           "República son los símbolos de la patria. La ley reg"_s
        << QStringList{};
}

void TstImprimir::ctrlP_selectionMidEntry_printsItWithItsPartOfTheHits()
{
    QFETCH(int, desde);
    QFETCH(int, caracteres);
    QFETCH(QString, impreso);
    QFETCH(QStringList, amarillas);
    QVERIFY(abrirVentana());
    QVERIFY(buscar(u"bandera"_s));
    QTest::keyClick(foco(), Qt::Key_Return); // the first result: article 8
    QCOMPARE(UnitM01::Articulo_Actual, 9);
    // The main window is made active again, as the search window is active after the result
    // opened.
    ventana->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), ventana.get());
    memo()->setFocus(Qt::TabFocusReason);
    tecla(Qt::CTRL | Qt::Key_Home);
    // Right presses move the caret to the selection's start without selecting.
    for (int i = 0; i < desde; ++i)
        tecla(QKeyCombination(Qt::Key_Right));
    for (int i = 0; i < caracteres; ++i)
        tecla(Qt::SHIFT | Qt::Key_Right);
    const QString pdf = archivo(u"seleccion.pdf"_s);
    QVERIFY(imprimirCon(Qt::CTRL | Qt::Key_P, pdf));
    // The flattened print is exactly the citation, the caption, the title heading, the selected
    // text and the foot.
    QCOMPARE(plano(textoPdf(pdf)), Obra + u", Artículo 8 Artículo 8 TÍTULO I PRINCIPIOS FUNDAMENTALES "_s + impreso
                                       + u" página 1 de 1"_s);
    QCOMPARE(palabrasAmarillas(pdf, 1, carpeta->path()), amarillas);
}

// Hits shown by a search belong only to the display that came from it: the next entry and the way
// back both print without yellow.
void TstImprimir::ctrlP_afterLeavingASearchResult_printsNoOldHits()
{
    QVERIFY(abrirVentana());
    QVERIFY(buscar(u"bandera"_s));
    QTest::keyClick(foco(), Qt::Key_Return); // article 8, "bandera" marked
    ventana->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), ventana.get());
    memo()->setFocus(Qt::TabFocusReason);
    tecla(Qt::CTRL | Qt::Key_Home); // no selection: the whole entry
    const QString conMarca = archivo(u"resultado.pdf"_s);
    QVERIFY(imprimirCon(Qt::CTRL | Qt::Key_P, conMarca));
    // The first print carries the result's mark.
    QCOMPARE(palabrasAmarillas(conMarca, 1, carpeta->path()), QStringList{u"bandera"_s});
    // The next entry, then back: neither shows nor prints the old hits.
    tecla(Qt::ALT | Qt::Key_PageDown);
    QCOMPARE(UnitM01::Articulo_Actual, 10);
    const QString siguiente = archivo(u"siguiente.pdf"_s);
    // The next entry prints with no yellow at all.
    QVERIFY(imprimirCon(Qt::CTRL | Qt::Key_P, siguiente));
    QCOMPARE(campoPdf(siguiente, u"Title"_s), Obra + u", Artículo 9"_s);
    QCOMPARE(amarillos(imagenPdf(siguiente, 1, carpeta->path())), 0);
    tecla(Qt::ALT | Qt::Key_Left);
    QCOMPARE(UnitM01::Articulo_Actual, 9);
    const QString vuelta = archivo(u"vuelta.pdf"_s);
    QVERIFY(imprimirCon(Qt::CTRL | Qt::Key_P, vuelta));
    QCOMPARE(campoPdf(vuelta, u"Title"_s), Obra + u", Artículo 8"_s);
    // Back on article 8 the mark is gone too.
    QCOMPARE(amarillos(imagenPdf(vuelta, 1, carpeta->path())), 0);
}

void TstImprimir::treeMenu_byMouseOnAnotherNode_printsThatNode()
{
    QVERIFY(abrirVentana());
    COMPROBAR(enfocarNodo(u"Capítulo II De la Competencia del Poder Público Nacional"_s));
    const QList<QTreeWidgetItem *> otros =
        arbol()->findItems(u"TÍTULO II DEL ESPACIO GEOGRÁFICO Y LA DIVISIÓN POLÍTICA"_s, Qt::MatchExactly);
    QCOMPARE(otros.size(), 1);
    QTreeWidgetItem *const otro = otros.first();
    arbol()->scrollToItem(otro);
    // The node to be clicked is not the current one, so the print shows that the menu acts on the
    // node clicked.
    QVERIFY(arbol()->currentItem() != otro);
    // A right click through the window, as the window system delivers it.
    const QPoint enNodo = arbol()->visualItemRect(otro).center();
    QWindow *const ventanaNativa = ventana->windowHandle();
    // The click goes through the native window, in window coordinates, so the point is mapped from
    // the viewport to the top-level widget.
    const QPoint enVentana = arbol()->viewport()->mapTo(ventana.get(), enNodo);
    QTest::mouseClick(ventanaNativa, Qt::RightButton, {}, enVentana);
    QMenu *menu = nullptr;
    // The popup appears after the event is handled, so the test waits for it.
    QVERIFY(QTest::qWaitFor([&menu] { return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())); }));
    QCOMPARE(menu->objectName(), u"Menu_Indice"_s);
    const QString pdf = archivo(u"raton.pdf"_s);
    alAbrirse([this, pdf](QDialog *d) { aceptarCon(d, pdf); });
    QAction *const imprimir = menu->actions().value(0);
    QCOMPARE(imprimir->text(), u"Imprimir la división…"_s);
    // Clicked at the action's centre, as a reader would.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(imprimir).center());
    QVERIFY(QTest::qWaitFor([this] { return servido; }));
    QCOMPARE(campoPdf(pdf, u"Title"_s), Obra + u", TÍTULO II DEL ESPACIO GEOGRÁFICO Y LA DIVISIÓN POLÍTICA"_s);
    const QStringList impresos = rotulos(textoPdf(pdf));
    // Title II begins at article 10, and chapter II's article 157 is nowhere in it.
    QVERIFY2(!impresos.isEmpty() && impresos.first() == u"Artículo 10"_s, qPrintable(impresos.join(u", "_s)));
    QVERIFY(!impresos.contains(u"Artículo 157"_s));
}

void TstImprimir::printDialog_marginsOfTwoCentimetres()
{
    // Printed through the real print dialog: the text keeps 20 mm (56.7 points) from every edge
    // of the A4 page, and the head starts at the top margin.
    QVERIFY(abrirVentana());
    ventana->elegirArticulo(157);
    const QString pdf = archivo(u"margenes.pdf"_s);
    // Printed through the real dialog, so the margins are the ones the dialog leaves.
    QVERIFY(imprimirCon(Qt::CTRL | Qt::Key_P, pdf));
    const QString tamano = campoPdf(pdf, u"Page size"_s);
    // pdfinfo's page size starts with the width in points, 595 for A4.
    QVERIFY2(tamano.startsWith(u"595"_s) && tamano.contains(u"A4"_s), qPrintable(tamano));
    const QList<PalabraPdf> palabras = palabrasPdf(pdf, 1);
    QVERIFY(palabras.size() > 40);
    // Start values lie beyond any page, so the first word sets each.
    qreal izquierda = 1000, arriba = 1000, derecha = 0, abajo = 0;
    for (const PalabraPdf &p : palabras) {
        izquierda = qMin(izquierda, p.caja.left());
        arriba = qMin(arriba, p.caja.top());
        derecha = qMax(derecha, p.caja.right());
        abajo = qMax(abajo, p.caja.bottom());
    }
    // 20 mm in points: 20 / 25.4 × 72 ≈ 56.69.
    const qreal margen = 20 / 25.4 * 72;
    QVERIFY2(qAbs(izquierda - margen) < 1.5, qPrintable(QString::number(izquierda)));
    QVERIFY2(arriba >= margen - 1 && arriba < margen + 6, qPrintable(QString::number(arriba)));
    // The right edge may fall up to 40 points short of the margin, since lines end where their
    // last word ends.
    QVERIFY2(derecha <= 595 - margen + 1 && derecha > 595 - margen - 40, qPrintable(QString::number(derecha)));
    // The foot's bottom sits within 8 points above the bottom margin.
    QVERIFY2(abajo <= 842 - margen + 1 && abajo > 842 - margen - 8, qPrintable(QString::number(abajo)));
}

void TstImprimir::printDialog_pageRangeFromTheDialog()
{
    // The print dialog's "Pages from 2 to 3" over title III: exactly those two pages.
    QVERIFY(abrirVentana());
    COMPROBAR(enfocarNodo(u"TÍTULO III DE LOS DERECHOS HUMANOS Y GARANTÍAS, Y DE LOS DEBERES"_s));
    const QString todo = archivo(u"titulo.pdf"_s);
    QVERIFY(imprimirCon(Qt::CTRL | Qt::Key_P, todo));
    // The whole title's page count, kept for comparison.
    const int paginas = paginasPdf(todo);
    QVERIFY(paginas > 5);
    const QString parte = archivo(u"paginas.pdf"_s);
    alAbrirse([this, parte](QDialog *d) {
        // The dialog's page-range option and its from and to boxes are found by their object
        // names; the check fails when any of them is missing.
        auto *const rango = d->findChild<QRadioButton *>(u"printRange"_s);
        auto *const desde = d->findChild<QSpinBox *>(u"from"_s);
        auto *const hasta = d->findChild<QSpinBox *>(u"to"_s);
        QVERIFY(rango && desde && hasta);
        rango->setChecked(true);
        desde->setValue(2);
        hasta->setValue(3);
        COMPROBAR(aceptarCon(d, parte));
    });
    tecla(Qt::CTRL | Qt::Key_P);
    QVERIFY(servido);
    QCOMPARE(paginasPdf(parte), 2);
    // Pages 2 and 3 of the whole print hold the same text as the two pages of this one.
    QCOMPARE(textoPdf(parte, 1), textoPdf(todo, 2));
    QCOMPARE(textoPdf(parte, 2), textoPdf(todo, 3));
}

PRUEBA_MAIN(TstImprimir)
#include "tst_imprimir.moc"
