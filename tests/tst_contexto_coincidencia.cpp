// F3 shows each hit with what follows it: the hit's line and the two lines after it inside the
// text view, never the hit alone on the view's last line; first the scroll rule on its own, then
// F3 through the fourteen «régimen» of article 156, longer than the view.
#include "arranque_completo.h"
#include "avisos_qt.h"
#include "contexto_coincidencia.h"
#include "estado_lector.h"
#include "form1.h"
#include "richtextview.h"
#include "teclear.h"
#include "ventana_buscar.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextCursor>

#include <memory>

using namespace Qt::StringLiterals;

class TstContextoCoincidencia : public QObject
{
    Q_OBJECT

private slots:
    void desplazamiento_data();
    void desplazamiento();
    void f3_overALongEntry_showsTwoLinesAfterEachHit();
};

void TstContextoCoincidencia::desplazamiento_data()
{
    // Lines 20 pixels high, a view 200 high: ten lines.
    QTest::addColumn<int>("actual");
    // Arguments are the current scroll value, the maximum scroll value, and the top and bottom in
    // pixels of the hit's line plus the two lines after it.
    QTest::addColumn<int>("maximo");
    QTest::addColumn<int>("arriba");
    QTest::addColumn<int>("abajo");
    QTest::addColumn<int>("esperado");
    QTest::newRow("hit and its two lines in sight: the view stays") << 100 << 1000 << 160 << 220 << 100;
    // The view shows 100 to 300, and the span ends at 340, so the scroll moves to 340 − 200 = 140.
    QTest::newRow("hit on the view's last line: down two lines") << 100 << 1000 << 280 << 340 << 140;
    QTest::newRow("hit one line below the view: down to its second line after") << 100 << 1000 << 300 << 360 << 160;
    QTest::newRow("hit far below: its line and two after at the bottom") << 0 << 1000 << 700 << 760 << 560;
    // The span starts above the view top of 500, so the top goes one 20-pixel line before the hit:
    // 300 − 20 = 280.
    QTest::newRow("hit above the view: a line before it at the top") << 500 << 1000 << 300 << 360 << 280;
    // 0 − 20 would be negative, so the value is clamped to 0.
    QTest::newRow("hit in the first line, above the view: the top") << 500 << 1000 << 0 << 60 << 0;
    // 800 − 200 = 600, no more than the maximum of 600.
    QTest::newRow("near the text's end: no farther than the last position") << 0 << 600 << 760 << 800 << 600;
    // The span is 260 pixels high, more than the 200-pixel view, so the hit's top wins.
    QTest::newRow("a view too low for it all: the hit at the top") << 0 << 1000 << 500 << 760 << 500;
}

void TstContextoCoincidencia::desplazamiento()
{
    QFETCH(int, actual);
    QFETCH(int, maximo);
    QFETCH(int, arriba);
    QFETCH(int, abajo);
    QFETCH(int, esperado);
    // Passes 200 as the view height and 20 as the line height, matching the comment on the data.
    QCOMPARE(desplazamientoConContexto(actual, 200, maximo, arriba, abajo, 20), esperado);
}

void TstContextoCoincidencia::f3_overALongEntry_showsTwoLinesAfterEachHit()
{
    Form1 ventana;
    ventana.show();
    ventana.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&ventana));
    QVERIFY(esperarArranque(&ventana));
    auto *const memo = ventana.findChild<RichTextView *>(u"ColorMemo1"_s);
    QTest::keyClick(&ventana, Qt::Key_F, Qt::ControlModifier);
    auto *const buscar = ventana.findChild<VentanaBuscar *>(u"VentanaBuscar"_s);
    QVERIFY(buscar);
    auto *const texto = buscar->findChild<QLineEdit *>(u"Texto_Buscar"_s);
    QTRY_VERIFY(texto->hasFocus());
    teclear(texto, u"régimen"_s);
    // Down the list to article 156, and Enter.
    QTest::keyClick(texto, Qt::Key_Down);
    auto *const lista = buscar->findChild<QTableView *>(u"Lista_Resultados"_s);
    QTRY_VERIFY(lista->hasFocus());
    for (int i = 0; i < 200 && lista->currentIndex().siblingAtColumn(0).data().toString() != u"Artículo 156"_s; ++i)
        QTest::keyClick(lista, Qt::Key_Down);
    QCOMPARE(lista->currentIndex().siblingAtColumn(0).data().toString(), u"Artículo 156"_s);
    QTest::keyClick(lista, Qt::Key_Return);
    // After Enter on article 156, Articulo_Actual is expected to be 157.
    QCOMPARE(UnitM01::Articulo_Actual, 157);
    // Requires an entry taller than the viewport, so that scrolling is actually exercised.
    QVERIFY2(memo->verticalScrollBar()->maximum() > memo->viewport()->height(), "the entry fits the view");

    // Each hit, by F3 from the text view: its line and the two after it (or the entry's end) in sight.
    memo->setFocus();
    int vistos = 0;
    int ultimo = -1;
    // The hit chosen by Enter counts as the first, so step 0 sends no F3. Thirteen presses then
    // reach all fourteen hits.
    for (int paso = 0; paso < 14; ++paso) {
        if (paso > 0)
            QTest::keyClick(memo, Qt::Key_F3);
        QCOMPARE(UnitM01::Articulo_Actual, 157);
        const int inicio = memo->textCursor().position();
        QVERIFY2(inicio > ultimo, "F3 went back");
        ultimo = inicio;
        QTextCursor despues(memo->document());
        // Moves two lines down from the hit's end. When fewer than two remain, movePosition fails
        // and the cursor goes to the entry's end instead.
        despues.setPosition(inicio + int(u"régimen"_s.size()));
        if (!despues.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, 2))
            despues.movePosition(QTextCursor::End);
        const int alto = memo->viewport()->height();
        QTextCursor enHit(memo->document());
        enHit.setPosition(inicio);
        const QRect hit = memo->cursorRect(enHit);
        const QRect fin = memo->cursorRect(despues);
        // cursorRect gives viewport coordinates, so the span is in sight when its top is at 0 or
        // below and its bottom no lower than the viewport height.
        QVERIFY2(hit.top() >= 0 && fin.bottom() <= alto,
                 qPrintable(u"hit %1 at y %2, two lines after it end at %3, the view is %4 high"_s.arg(paso + 1)
                                .arg(hit.top()).arg(fin.bottom()).arg(alto)));
        ++vistos;
    }
    QCOMPARE(vistos, 14);
}

PRUEBA_MAIN(TstContextoCoincidencia)
#include "tst_contexto_coincidencia.moc"
