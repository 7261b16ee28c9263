// Where the search window opens, on the screens readers have: 1600×1000, 1366×768 and those at
// scale factors 1.5 and 2 (911×512 and 683×384 logical pixels), 1920×1080 at scale 2 (960×540),
// with the main window centred at its designed size or filling a small screen.
#include "avisos_qt.h"
#include "colocacion_buscar.h"

#include <QTest>

class TstColocacionBuscar : public QObject
{
    Q_OBJECT

private slots:
    void colocar_data();
    void colocar();
};

void TstColocacionBuscar::colocar_data()
{
    QTest::addColumn<QRect>("libre");
    QTest::addColumn<QRect>("principal");
    QTest::addColumn<QRect>("cabecera");
    QTest::addColumn<QRect>("texto");
    QTest::addColumn<QRect>("esperado");
    // The search window's designed size is 560×420, its smallest 240×200 (passed below). The
    // main window's frames are a window manager's: a 21-pixel title bar and 1-pixel sides; its
    // top (selector, buttons, bands) is 114 high, its index pane with the splitter 303 wide.
    QTest::newRow("2560x1440: right of the main window")
        << QRect(0, 0, 2560, 1440) << QRect(948, 480, 664, 480) << QRect(948, 500, 664, 114)
        << QRect(1251, 614, 361, 346) << QRect(1612, 480, 560, 420);
    QTest::newRow("main window at the right edge: to its left")
        << QRect(0, 0, 1600, 1000) << QRect(1000, 100, 600, 480) << QRect(1000, 120, 600, 114)
        << QRect(1300, 234, 300, 346) << QRect(440, 100, 560, 420);
    QTest::newRow("1600x1000: right of it, narrowed to the room")
        << QRect(0, 0, 1600, 1000) << QRect(468, 260, 664, 480) << QRect(468, 280, 664, 114)
        << QRect(771, 394, 361, 346) << QRect(1132, 260, 468, 420);
    QTest::newRow("1366x768: over the index pane, below the bands")
        << QRect(0, 0, 1366, 768) << QRect(350, 131, 666, 506) << QRect(351, 152, 664, 114)
        << QRect(654, 266, 361, 366) << QRect(94, 266, 560, 420);
    QTest::newRow("1366x768 maximized under a top panel: narrowed over the index pane")
        << QRect(0, 27, 1366, 741) << QRect(0, 27, 1366, 741) << QRect(0, 48, 1366, 114)
        << QRect(303, 162, 1063, 606) << QRect(0, 162, 303, 420);
    QTest::newRow("scale 1.5: narrowed over the index pane, as high as the room below the bands")
        << QRect(0, 0, 911, 512) << QRect(122, 3, 666, 506) << QRect(123, 24, 664, 114)
        << QRect(426, 138, 361, 366) << QRect(0, 138, 426, 374);
    QTest::newRow("scale 1.5 maximized: the index pane below the bands")
        << QRect(0, 0, 911, 512) << QRect(0, 0, 911, 512) << QRect(0, 21, 911, 114)
        << QRect(303, 135, 608, 377) << QRect(0, 135, 303, 377);
    QTest::newRow("1920x1080 at scale 2: narrowed over the index pane and the room left of it")
        << QRect(0, 0, 960, 540) << QRect(147, 17, 666, 506) << QRect(148, 38, 664, 114)
        << QRect(451, 152, 361, 366) << QRect(0, 152, 451, 388);
    QTest::newRow("1366x768 at scale 2, maximized: the index pane, down to the screen's bottom")
        << QRect(0, 0, 683, 384) << QRect(0, 0, 683, 384) << QRect(0, 21, 683, 114)
        << QRect(303, 135, 380, 249) << QRect(0, 135, 303, 249);
    QTest::newRow("index hidden, text across the screen: below the text")
        << QRect(0, 0, 1000, 1000) << QRect(0, 0, 1000, 500) << QRect(0, 20, 1000, 114)
        << QRect(0, 134, 1000, 366) << QRect(0, 500, 560, 420);
    QTest::newRow("index hidden, text across the screen: above the main window, as high as the room")
        << QRect(0, 0, 1000, 1000) << QRect(0, 700, 1000, 300) << QRect(0, 720, 1000, 114)
        << QRect(0, 834, 1000, 166) << QRect(0, 280, 560, 420);
    // Above or below with less room than the designed height and at least the smallest: as high
    // as the room, against the main window's edge.
    QTest::newRow("300 px below the text: 300 high, under it")
        << QRect(0, 0, 1000, 1000) << QRect(0, 0, 1000, 700) << QRect(0, 20, 1000, 114)
        << QRect(0, 134, 1000, 566) << QRect(0, 700, 560, 300);
    QTest::newRow("419 px below the text, under a top panel")
        << QRect(0, 27, 1000, 973) << QRect(0, 27, 1000, 554) << QRect(0, 48, 1000, 114)
        << QRect(0, 162, 1000, 419) << QRect(0, 581, 560, 419);
    QTest::newRow("exactly the smallest height below the text")
        << QRect(0, 0, 1000, 1000) << QRect(0, 0, 1000, 800) << QRect(0, 20, 1000, 114)
        << QRect(0, 134, 1000, 666) << QRect(0, 800, 560, 200);
    QTest::newRow("300 px above the main window: 300 high, over it")
        << QRect(0, 0, 1000, 1000) << QRect(0, 300, 1000, 700) << QRect(0, 320, 1000, 114)
        << QRect(0, 434, 1000, 566) << QRect(0, 0, 560, 300);
    QTest::newRow("250 px above the main window under a top panel, 50 below: over it")
        << QRect(0, 30, 1000, 970) << QRect(0, 280, 1000, 670) << QRect(0, 300, 1000, 114)
        << QRect(0, 414, 1000, 536) << QRect(0, 30, 560, 250);
    QTest::newRow("exactly the smallest height above the main window")
        << QRect(0, 0, 1000, 1000) << QRect(0, 200, 1000, 800) << QRect(0, 220, 1000, 114)
        << QRect(0, 334, 1000, 666) << QRect(0, 0, 560, 200);
    QTest::newRow("as much room above as below: below")
        << QRect(0, 0, 1000, 1000) << QRect(0, 250, 1000, 500) << QRect(0, 270, 1000, 114)
        << QRect(0, 384, 1000, 366) << QRect(0, 750, 560, 250);
    QTest::newRow("on a second screen, 260 px below the text")
        << QRect(1920, 100, 1024, 768) << QRect(1920, 100, 1024, 508) << QRect(1920, 120, 1024, 114)
        << QRect(1920, 234, 1024, 374) << QRect(1920, 608, 560, 260);
    QTest::newRow("a screen narrower than the designed width, 240 px below: as wide as the screen")
        << QRect(0, 0, 500, 700) << QRect(0, 0, 500, 460) << QRect(0, 20, 500, 114) << QRect(0, 134, 500, 326)
        << QRect(0, 460, 500, 240);
    QTest::newRow("no room anywhere: the smallest window at the left edge, below the bands")
        << QRect(0, 0, 683, 384) << QRect(0, 0, 683, 384) << QRect(0, 21, 683, 114) << QRect(0, 135, 683, 249)
        << QRect(0, 135, 240, 200);
    QTest::newRow("main window low on the screen: moved up onto it")
        << QRect(0, 0, 2560, 1000) << QRect(948, 700, 664, 280) << QRect(948, 720, 664, 114)
        << QRect(1251, 834, 361, 146) << QRect(1612, 580, 560, 420);
    QTest::newRow("second screen to the right: within it, below the bands")
        << QRect(1920, 0, 1366, 768) << QRect(2270, 131, 666, 506) << QRect(2271, 152, 664, 114)
        << QRect(2574, 266, 361, 366) << QRect(2014, 266, 560, 420);
}

void TstColocacionBuscar::colocar()
{
    QFETCH(QRect, libre);
    QFETCH(QRect, principal);
    QFETCH(QRect, cabecera);
    QFETCH(QRect, texto);
    QFETCH(QRect, esperado);
    const QRect donde = colocarVentanaBuscar(libre, principal, cabecera, texto, QSize(560, 420), QSize(240, 200));
    QCOMPARE(donde, esperado);
    // Wholly on the screen's available area, and a window at all.
    QVERIFY(!donde.isEmpty());
    QVERIFY(libre.contains(donde));
    // It never covers the selector, the buttons and the bands, nor the text column but where no
    // room is left at all.
    QVERIFY(!donde.intersects(cabecera));
    if (!QByteArray(QTest::currentDataTag()).startsWith("no room anywhere"))
        QVERIFY(!donde.intersects(texto));
}

PRUEBA_APPLESS_MAIN(TstColocacionBuscar)
#include "tst_colocacion_buscar.moc"
