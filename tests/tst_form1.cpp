// The main window at start and when it shows an entry: caption, heading strips,
// text, stepping buttons, clamping and the word highlight.
#include "avisos_qt.h"
#include "comprobar.h"
#include "entradas.h"
#include "estado_lector.h"
#include "form1.h"
#include "richtextview.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

// Qt Test fixture over the main window. Each test gets a fresh Form1 from init, destroyed in
// cleanup, and reads two things: the window's widgets, found by object name, and the reader's
// state kept in UnitM01 (current entry, chosen word, highlight flag). Tests arm a highlight by
// setting Palabra_Elegida and Resaltar_Palabra before a move, since the display reads them when it
// shows an entry.
class TstForm1 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void start_showsPreamble();
    void activation_runsOnce();
    // QtTest runs mostrar_data first to build the table, then runs mostrar once for each row, and
    // the row's columns are fetched with QFETCH.
    void mostrar_data();
    void mostrar();
    void steppingButtons_walkAllEntriesAndBack();
    void highlight_marksEveryWholeWordAndNothingElse_data();
    void highlight_marksEveryWholeWordAndNothingElse();
    void highlight_appliesToOneDisplayOnly();
    void keyboardInText_caretAtStartOnEveryMove();
    void keyboardElsewhere_caretAtStartWhenTheTextIsReached();

private:
    // findChild searches the window's whole widget tree and yields nullptr when no child has that
    // name and type.
    QLabel *label(const char *nombre) const { return ventana->findChild<QLabel *>(QString::fromLatin1(nombre)); }
    QPushButton *boton(const char *nombre) const
    {
        return ventana->findChild<QPushButton *>(QString::fromLatin1(nombre));
    }
    // The entry's text view: every check on the shown text and on its highlight reads this
    // widget's document.
    RichTextView *memo() const { return ventana->findChild<RichTextView *>(QStringLiteral("ColorMemo1")); }
    // primeros covers the First and Previous buttons, ultimos the Next and Last ones. A failing
    // QCOMPARE here returns from this helper only, not from the test that called it.
    void verificarBotones(bool primeros, bool ultimos) const
    {
        QCOMPARE(boton("Boton_Menu_Primero_")->isEnabled(), primeros);
        QCOMPARE(boton("Boton_Menu_Anterior_")->isEnabled(), primeros);
        QCOMPARE(boton("Boton_Menu_Siguiente_")->isEnabled(), ultimos);
        QCOMPARE(boton("Boton_Menu_Ultimo_")->isEnabled(), ultimos);
    }
    // Ranges of the view's text that are bold on yellow, as (start, length) pairs,
    // and whether anything else carries a format.
    QList<QPair<int, int>> resaltados(bool *otroFormato) const;

    // Owned by the fixture so cleanup can destroy it; each test starts from a window built anew.
    std::unique_ptr<Form1> ventana;
};

// Waits only until the window is exposed; the tests that need keyboard focus make the window
// active themselves.
void TstForm1::init()
{
    ventana = std::make_unique<Form1>();
    ventana->show();
    QVERIFY(QTest::qWaitForWindowExposed(ventana.get()));
}

void TstForm1::cleanup()
{
    // Destroys the window so no state of its widgets carries into the next test.
    ventana.reset();
}

void TstForm1::start_showsPreamble()
{
    QCOMPARE(ventana->objectName(), QStringLiteral("Form1"));
    QCOMPARE(ventana->windowTitle(),
             QStringLiteral("CONSTITUCION DE LA REPUBLICA BOLIVARIANA DE VENEZUELA 15 DICIEMBRE DE 1999"));
    // The preamble is entry 1, and articles are one entry ahead throughout these tests: article 33
    // is entry 34.
    QCOMPARE(UnitM01::Articulo_Actual, 1);
    // StaticText1 holds the entry's caption, and StaticText5, 6 and 7 its title, chapter and
    // section. The preamble has no chapter or section, so those two are empty.
    QCOMPARE(label("StaticText1")->text(), QStringLiteral("Preámbulo"));
    QCOMPARE(label("StaticText5")->text(), QStringLiteral("PREÁMBULO "));
    QCOMPARE(label("StaticText6")->text(), QString());
    QCOMPARE(label("StaticText7")->text(), QString());
    // The view's plain text is the entry's text with one extra line feed at the end, the form
    // every text comparison here follows.
    QCOMPARE(memo()->toPlainText(), Texto_Entrada(1) + QLatin1Char('\n'));
    // At the first entry First and Previous are off and Next and Last are on.
    COMPROBAR(verificarBotones(false, true));
    QVERIFY(UnitM01::Indice_Visible);
    QCOMPARE(UnitM01::Ancho_Indice, 294);
    QCOMPARE(UnitM01::Max_Decenas, 9);
    QCOMPARE(UnitM01::Max_Unidades, 9);
    // No highlight is pending at start, and the index tab is the one shown.
    QVERIFY(!UnitM01::Resaltar_Palabra);
    const auto *pagina = ventana->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    QCOMPARE(pagina->currentWidget()->objectName(), QStringLiteral("Pagina_Indice"));
}

// Showing the window again must not repeat the start-up work: after a move to the last entry, a
// hide and show leave entry 371 and its caption in place.
void TstForm1::activation_runsOnce()
{
    QTest::mouseClick(boton("Boton_Menu_Ultimo_"), Qt::LeftButton);
    QCOMPARE(UnitM01::Articulo_Actual, 371);
    ventana->hide();
    ventana->show();
    QVERIFY(QTest::qWaitForWindowExposed(ventana.get()));
    QCOMPARE(UnitM01::Articulo_Actual, 371);
    QCOMPARE(label("StaticText1")->text(), QStringLiteral("Única."));
}

// Columns: the entry asked of Mover_A_Entrada, the entry it ends on, and the expected caption,
// title, chapter and section strips. Requests above the last entry clamp to 371 and negative ones
// to 1, so 400 gives 371 and -5 gives 1, while 0 is kept apart.
void TstForm1::mostrar_data()
{
    QTest::addColumn<int>("pedida");
    QTest::addColumn<int>("mostrada");
    QTest::addColumn<QString>("rotulo");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("capitulo");
    QTest::addColumn<QString>("seccion");
    QTest::newRow("article 33") << 34 << 34 << QStringLiteral("Artículo 33")
                                << QStringLiteral("III DE LOS DERECHOS HUMANOS Y GARANTÍAS, Y DE LOS DEBERES")
                                << QStringLiteral("II De la nacionalidad y de la ciudadanía")
                                << QStringLiteral("Primera: De la Nacionalidad ");
    QTest::newRow("final provision") << 371 << 371 << QStringLiteral("Única.") << QStringLiteral("DISPOSICIÓN FINAL ")
                                     << QString() << QString();
    QTest::newRow("fifth transitional") << 357 << 357 << QStringLiteral("Quinta.")
                                        << QStringLiteral("DISPOSICIONES TRANSITORIAS ") << QString() << QString();
    QTest::newRow("400 clamps to the last entry") << 400 << 371 << QStringLiteral("Única.")
                                                  << QStringLiteral("DISPOSICIÓN FINAL ") << QString() << QString();
    QTest::newRow("-5 clamps to the preamble") << -5 << 1 << QStringLiteral("Preámbulo") << QStringLiteral("PREÁMBULO ")
                                               << QString() << QString();
    // Entry 0 displays nothing: article 33, shown before, stays and the highlight stays pending.
    QTest::newRow("0 shows nothing") << 0 << 0 << QStringLiteral("Artículo 33")
                                     << QStringLiteral("III DE LOS DERECHOS HUMANOS Y GARANTÍAS, Y DE LOS DEBERES")
                                     << QStringLiteral("II De la nacionalidad y de la ciudadanía")
                                     << QStringLiteral("Primera: De la Nacionalidad ");
}

// Shows entry 34 first and then arms a highlight of Estado, so the 0 row has something on screen
// to keep and a pending highlight it must leave unconsumed.
void TstForm1::mostrar()
{
    QFETCH(int, pedida);
    QFETCH(int, mostrada);
    QFETCH(QString, rotulo);
    QFETCH(QString, titulo);
    QFETCH(QString, capitulo);
    QFETCH(QString, seccion);
    constexpr int antes = 34;
    ventana->Mover_A_Entrada(antes);
    UnitM01::Palabra_Elegida = QStringLiteral("Estado");
    UnitM01::Resaltar_Palabra = true;
    ventana->Mover_A_Entrada(pedida);
    QCOMPARE(UnitM01::Articulo_Actual, mostrada);
    QCOMPARE(label("StaticText1")->text(), rotulo);
    QCOMPARE(label("StaticText5")->text(), titulo);
    QCOMPARE(label("StaticText6")->text(), capitulo);
    QCOMPARE(label("StaticText7")->text(), seccion);
    // For the 0 row the view still holds entry 34, though Articulo_Actual has become 0.
    const int enPantalla = mostrada == 0 ? antes : mostrada;
    QCOMPARE(memo()->toPlainText(), Texto_Entrada(enPantalla) + QLatin1Char('\n'));
    // Every real display consumes the pending highlight; only the 0 row, which shows nothing,
    // leaves the flag set.
    QCOMPARE(UnitM01::Resaltar_Palabra, mostrada == 0);
    // Buttons follow the entry number: at 1 the first pair is off, at 371 the last pair is off,
    // and at 0 both pairs stay on because 0 is neither 1 nor 371.
    COMPROBAR(verificarBotones(mostrada != 1, mostrada != 371));
}

// Starting from the preamble, each Next click must advance exactly one entry up to
// Numero_Entradas; the later check against 371 agrees with it because that is the number of
// entries.
void TstForm1::steppingButtons_walkAllEntriesAndBack()
{
    for (int e = 2; e <= Numero_Entradas; ++e) {
        QTest::mouseClick(boton("Boton_Menu_Siguiente_"), Qt::LeftButton);
        QCOMPARE(UnitM01::Articulo_Actual, e);
    }
    QCOMPARE(label("StaticText1")->text(), QStringLiteral("Única."));
    COMPROBAR(verificarBotones(true, false));
    // Disabled buttons ignore clicks.
    QTest::mouseClick(boton("Boton_Menu_Siguiente_"), Qt::LeftButton);
    QCOMPARE(UnitM01::Articulo_Actual, 371);
    // Goes back down to 1 with Previous, one entry a click; then the Last and First buttons jump
    // straight to the ends.
    for (int e = Numero_Entradas - 1; e >= 1; --e) {
        QTest::mouseClick(boton("Boton_Menu_Anterior_"), Qt::LeftButton);
        QCOMPARE(UnitM01::Articulo_Actual, e);
    }
    COMPROBAR(verificarBotones(false, true));
    QTest::mouseClick(boton("Boton_Menu_Ultimo_"), Qt::LeftButton);
    QCOMPARE(UnitM01::Articulo_Actual, 371);
    QTest::mouseClick(boton("Boton_Menu_Primero_"), Qt::LeftButton);
    QCOMPARE(UnitM01::Articulo_Actual, 1);
    // The first entry's text is on screen again after the jumps.
    QCOMPARE(memo()->toPlainText(), Texto_Entrada(1) + QLatin1Char('\n'));
}

// Walks every block and fragment of the view's document. Bold fragments on a yellow brush become
// (position, length) ranges, and adjacent ones are merged, since one highlighted word may span
// several fragments. A fragment that is bold or has a background, but not both, sets otroFormato.
// Example: fragments (587, 3) and (590, 4) become (587, 7).
QList<QPair<int, int>> TstForm1::resaltados(bool *otroFormato) const
{
    QList<QPair<int, int>> r;
    *otroFormato = false;
    for (QTextBlock b = memo()->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat fmt = f.charFormat();
            const bool negrita = fmt.fontWeight() == QFont::Bold;
            // A format with no background reports style Qt::NoBrush, so the colour alone would not
            // tell whether a background was set.
            const bool amarillo = fmt.background().color() == QColor(255, 255, 0)
                                  && fmt.background().style() != Qt::NoBrush;
            if (negrita && amarillo) {
                // A fragment that starts where the last range ends continues it instead of
                // starting a new one.
                if (!r.isEmpty() && r.last().first + r.last().second == f.position())
                    r.last().second += f.length();
                else
                    r.append({f.position(), f.length()});
            } else if (negrita || fmt.background().style() != Qt::NoBrush) {
                *otroFormato = true;
            }
        }
    }
    return r;
}

// Each row gives an entry, the chosen word and the start of every mark in the view's plain text;
// each mark's length is the word's. The rows check whole words only (abiertos in entry 185 is no
// match for Abierto), that case and accented capitals compare alike (Órgano finds órgano), a mark
// at position 0, and two marks in one entry.
void TstForm1::highlight_marksEveryWholeWordAndNothingElse_data()
{
    QTest::addColumn<int>("entrada");
    QTest::addColumn<QString>("palabra");
    QTest::addColumn<QList<int>>("posiciones");
    QTest::newRow("abierto in article 272") << 273 << QStringLiteral("Abierto") << QList<int>{587};
    QTest::newRow("only abiertos in article 184") << 185 << QStringLiteral("Abierto") << QList<int>{};
    QTest::newRow("CONSTITUCIÓN ends the preamble") << 1 << QStringLiteral("CONSTITUCIÓN") << QList<int>{1425};
    QTest::newRow("accented capital finds órgano") << 95 << QStringLiteral("Órgano") << QList<int>{268};
    QTest::newRow("Única at the very start") << 352 << QStringLiteral("Única") << QList<int>{0};
    QTest::newRow("Constitución twice in the fifteenth transitional")
        << 367 << QStringLiteral("Constitución") << QList<int>{93, 195};
}

void TstForm1::highlight_marksEveryWholeWordAndNothingElse()
{
    QFETCH(int, entrada);
    QFETCH(QString, palabra);
    QFETCH(QList<int>, posiciones);
    UnitM01::Palabra_Elegida = palabra;
    UnitM01::Resaltar_Palabra = true;
    ventana->Mover_A_Entrada(entrada);
    // Showing the entry consumes the highlight request.
    QVERIFY(!UnitM01::Resaltar_Palabra);
    bool otroFormato = true;
    const QList<QPair<int, int>> marcas = resaltados(&otroFormato);
    // otroFormato starts true, so this check proves that resaltados actually cleared it.
    QVERIFY(!otroFormato);
    QCOMPARE(marcas.size(), posiciones.size());
    for (int i = 0; i < marcas.size(); ++i)
        QCOMPARE(marcas[i], qMakePair(posiciones[i], int(palabra.size())));
    // The caret sits, with nothing selected, at the start of the last mark; with no marks its
    // place is not checked.
    QVERIFY(!memo()->textCursor().hasSelection());
    if (!posiciones.isEmpty())
        QCOMPARE(memo()->textCursor().position(), posiciones.last());
    // Highlighting only formats the text; the text itself still matches the entry.
    QCOMPARE(memo()->toPlainText(), Texto_Entrada(entrada) + QLatin1Char('\n'));
}

// A highlight armed once marks entry 3 when it is shown. Going to entry 2 and back then shows
// entry 3 plain, since the first display used up the request.
void TstForm1::highlight_appliesToOneDisplayOnly()
{
    UnitM01::Palabra_Elegida = QStringLiteral("Estado");
    UnitM01::Resaltar_Palabra = true;
    ventana->Mover_A_Entrada(3);
    bool otroFormato = true;
    QVERIFY(!resaltados(&otroFormato).isEmpty());
    QTest::mouseClick(boton("Boton_Menu_Anterior_"), Qt::LeftButton);
    QTest::mouseClick(boton("Boton_Menu_Siguiente_"), Qt::LeftButton);
    QCOMPARE(UnitM01::Articulo_Actual, 3);
    QVERIFY(resaltados(&otroFormato).isEmpty());
    QVERIFY(!otroFormato);
}

// The window must be active so key clicks reach the focused text view. Each row sends one
// navigation key to the text view itself and expects the entry reached, the focus kept, no
// selection, the caret at 0 and the view scrolled to the top. The rows trace 2, 371, 1, 2, 1, and
// then Alt+Left returns to 2, the entry shown before.
void TstForm1::keyboardInText_caretAtStartOnEveryMove()
{
    ventana->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
    memo()->setFocus(Qt::TabFocusReason);
    QVERIFY(memo()->hasFocus());
    // Each way of moving, with the keyboard in the text; the third highlights a word (which
    // otherwise leaves the caret at its last occurrence), the others show a plain entry
    // (which otherwise leaves the caret at the end).
    const struct {
        const char *que;
        QKeyCombination tecla;
        bool resaltar;
        int entrada;
    } casos[] = {
        {"Alt+PageDown", Qt::ALT | Qt::Key_PageDown, false, 2},
        {"Alt+End", Qt::ALT | Qt::Key_End, false, 371},
        {"Alt+Home, a word highlighted", Qt::ALT | Qt::Key_Home, true, 1},
        {"Alt+PageDown again", Qt::ALT | Qt::Key_PageDown, false, 2},
        {"Alt+PageUp", Qt::ALT | Qt::Key_PageUp, false, 1},
        {"Alt+Left (back)", Qt::ALT | Qt::Key_Left, false, 2},
    };
    for (const auto &c : casos) {
        // The flags are set anew for each row because every display clears the highlight request.
        UnitM01::Palabra_Elegida = QStringLiteral("derechos");
        UnitM01::Resaltar_Palabra = c.resaltar;
        QTest::keyClick(memo(), c.tecla.key(), c.tecla.keyboardModifiers());
        QVERIFY2(UnitM01::Articulo_Actual == c.entrada, c.que);
        QVERIFY2(memo()->hasFocus(), c.que);
        QVERIFY2(!memo()->textCursor().hasSelection(), c.que);
        QVERIFY2(memo()->textCursor().position() == 0, c.que);
        QVERIFY2(memo()->verticalScrollBar()->value() == 0, c.que);
    }
    // Down reads the second line: the caret goes down from the first.
    QTest::keyClick(memo(), Qt::Key_Down);
    QVERIFY(memo()->textCursor().position() > 0);
}

// The go button keeps the focus through each row, and Shift+Tab from it must land in the text with
// the caret at its start. The rows trace 83, 84, back to 83, the last entry with a highlight, and
// 83 again when Space presses the button.
void TstForm1::keyboardElsewhere_caretAtStartWhenTheTextIsReached()
{
    ventana->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
    QPushButton *const ir = boton("Boton_Cunsultar_Articulo");
    // Each way of moving with the keyboard on the go button; then Shift+Tab, which from that
    // button goes round to the text. The highlighted one leaves the caret at its last mark
    // while the reader is elsewhere, the plain ones would leave it at the end of the text.
    const struct {
        const char *que;
        QList<QKeyCombination> teclas;
        bool resaltar;
        int entrada;
    } casos[] = {
        {"Ctrl+G 82 Enter", {Qt::CTRL | Qt::Key_G, QKeyCombination(Qt::Key_8), QKeyCombination(Qt::Key_2),
                             QKeyCombination(Qt::Key_Return)}, false, 83},
        {"Alt+PageDown", {Qt::ALT | Qt::Key_PageDown}, false, 84},
        {"Alt+Left (back)", {Qt::ALT | Qt::Key_Left}, false, 83},
        {"Alt+End, a word highlighted", {Qt::ALT | Qt::Key_End}, true, 371},
        {"Space on the go button (article 82 again)", {QKeyCombination(Qt::Key_Space)}, false, 83},
    };
    for (const auto &c : casos) {
        // The focus goes back to the button for each row, as the previous row ended in the text
        // view.
        ir->setFocus(Qt::TabFocusReason);
        UnitM01::Palabra_Elegida = QStringLiteral("Constitución");
        UnitM01::Resaltar_Palabra = c.resaltar;
        for (const QKeyCombination t : c.teclas)
            QTest::keyClick(QApplication::focusWidget(), t.key(), t.keyboardModifiers());
        QVERIFY2(UnitM01::Articulo_Actual == c.entrada, c.que);
        // Moving with the keyboard leaves the focus on the button it started from.
        QVERIFY2(ir->hasFocus(), c.que);
        QTest::keyClick(ir, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY2(memo()->hasFocus(), c.que);
        QVERIFY2(!memo()->textCursor().hasSelection(), c.que);
        QVERIFY2(memo()->textCursor().position() == 0, c.que);
        QVERIFY2(memo()->verticalScrollBar()->value() == 0, c.que);
        // Down reads the second line.
        QTest::keyClick(memo(), Qt::Key_Down);
        QVERIFY2(memo()->textCursor().position() > 0, c.que);
    }
}

PRUEBA_MAIN(TstForm1)
#include "tst_form1.moc"
