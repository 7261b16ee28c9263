// The search window under a real window manager: the test starts its own Xvfb at the screen
// size COLOCACION_PANTALLA gives (QT_SCALE_FACTOR as the reader sets it) with openbox on it,
// and shows the main window on the xcb platform. Ctrl+F right after the first frame, with a
// core kept busy, then maximize, restore and a move: each time the search window's frame, as
// the window manager drew it, must lie on the screen and cover none of the text column, the
// selector, the buttons and the Título/Capítulo/Sección bands. Skipped, with why, where Xvfb or
// openbox is missing.
#include "avisos_qt.h"
#include "form1.h"
#include "ventana_buscar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What the X server and the window manager need; empty when all is there.
QString faltaParaX()
{
    QStringList faltan;
    for (const char *programa : {"Xvfb", "openbox", "xprop"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(programa)).isEmpty())
            faltan << QString::fromLatin1(programa);
    }
    return faltan.join(u", "_s);
}

// The X server and openbox on it, started before the application object so that it connects to them.
struct ServidorX
{
    QProcess xvfb;
    QProcess openbox;
    QString pantalla;
    QTemporaryDir temporal;

    QString arrancar(const QString &tamano)
    {
        xvfb.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, tamano + u"x24"_s, u"-nolisten"_s, u"tcp"_s});
        if (!xvfb.waitForStarted())
            return u"Xvfb did not start"_s;
        QByteArray salida;
        QElapsedTimer reloj;
        reloj.start();
        while (!salida.contains('\n') && reloj.elapsed() < 20000) {
            xvfb.waitForReadyRead(500);
            salida += xvfb.readAllStandardOutput();
        }
        bool ok = false;
        const int numero = salida.trimmed().toInt(&ok);
        if (!ok)
            return u"Xvfb did not tell its display"_s;
        pantalla = u":%1"_s.arg(numero);
        qputenv("DISPLAY", pantalla.toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("XDG_RUNTIME_DIR", temporal.path().toLocal8Bit());
        openbox.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        openbox.start(u"openbox"_s, {u"--sm-disable"_s});
        if (!openbox.waitForStarted())
            return u"openbox did not start"_s;
        // Ready once it has named itself on the root window.
        reloj.restart();
        while (reloj.elapsed() < 20000) {
            QProcess xprop;
            xprop.start(u"xprop"_s, {u"-root"_s, u"_NET_SUPPORTING_WM_CHECK"_s});
            xprop.waitForFinished();
            if (xprop.readAllStandardOutput().contains("window id"))
                return {};
            QThread::msleep(100);
        }
        return u"openbox did not take the screen"_s;
    }

    ~ServidorX()
    {
        for (QProcess *p : {&openbox, &xvfb}) {
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
            p->waitForFinished();
        }
    }
};

QString faltante; // why the test is skipped
QString tamanoPantalla;

} // namespace

class TstColocacionOpenbox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void ctrlFRightAfterStart_busyCore();
    void followsMaximizeRestoreAndMove();
    void startedMaximized_ctrlFAtOnce();

private:
    // The search window's frame as the window manager drew it, in logical pixels.
    QRect marcoBuscar() const;
    // Why the search window stands where it must not; empty when it is clear of all.
    QString estorbo() const;
    void abrirAlArrancar();

    std::unique_ptr<Form1> ventana;
};

void TstColocacionOpenbox::initTestCase()
{
    if (!faltante.isEmpty())
        QSKIP(qPrintable(faltante));
    qInfo("screen %s at scale %s", qPrintable(tamanoPantalla), qgetenv("QT_SCALE_FACTOR").constData());
}

void TstColocacionOpenbox::cleanup()
{
    ventana.reset();
}

QRect TstColocacionOpenbox::marcoBuscar() const
{
    const auto *const b = ventana->findChild<VentanaBuscar *>(u"VentanaBuscar"_s);
    QProcess xprop;
    xprop.start(u"xprop"_s, {u"-id"_s, QString::number(b->winId()), u"_NET_FRAME_EXTENTS"_s});
    xprop.waitForFinished();
    const QRegularExpressionMatch m = QRegularExpression(u"= (\\d+), (\\d+), (\\d+), (\\d+)"_s)
                                          .match(QString::fromLatin1(xprop.readAllStandardOutput()));
    if (!m.hasMatch())
        return {};
    const qreal escala = b->devicePixelRatioF();
    const auto lado = [&](int i) { return qRound(m.captured(i).toInt() / escala); };
    return b->geometry().marginsAdded(QMargins(lado(1), lado(3), lado(2), lado(4)));
}

QString TstColocacionOpenbox::estorbo() const
{
    const auto *const b = ventana->findChild<VentanaBuscar *>(u"VentanaBuscar"_s);
    if (!b || !b->isVisible())
        return u"no search window"_s;
    const QRect marco = marcoBuscar();
    if (marco.isEmpty())
        return u"no frame around the search window"_s;
    const auto texto = [](const QRect &r) { return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); };
    const QRect libre = b->screen()->availableGeometry();
    if (!libre.contains(marco))
        return u"search window %1 off the screen %2"_s.arg(texto(marco), texto(libre));
    for (const char *nombre : {"Panel1", "Panel4", "Grupo_Botones_Menu", "Panel_Titulos"}) {
        const auto *const w = ventana->findChild<QWidget *>(QLatin1String(nombre));
        const QRect r(w->mapToGlobal(QPoint()), w->size());
        if (marco.intersects(r))
            return u"search window %1 over %2 %3"_s.arg(texto(marco), QLatin1String(nombre), texto(r));
    }
    return {};
}

void TstColocacionOpenbox::abrirAlArrancar()
{
    ventana = std::make_unique<Form1>();
    ventana->show();
    // The keys come once the window manager has given it the keyboard; Ctrl+F at once, before
    // the window manager may have told the main window's frame.
    QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
    QTest::keyClick(ventana.get(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(ventana->findChild<VentanaBuscar *>(u"VentanaBuscar"_s));
}

void TstColocacionOpenbox::ctrlFRightAfterStart_busyCore()
{
    // A core kept busy while the program starts, as on a machine doing something else.
    QProcess ocupado;
    ocupado.setStandardOutputFile(QProcess::nullDevice());
    ocupado.start(u"yes"_s, {});
    QVERIFY(ocupado.waitForStarted());
    const auto parar = qScopeGuard([&ocupado] {
        ocupado.kill();
        ocupado.waitForFinished();
    });
    for (int vez = 1; vez <= 4; ++vez) {
        abrirAlArrancar();
        // Settled once the window manager has framed both windows.
        QTRY_VERIFY2_WITH_TIMEOUT(estorbo().isEmpty(), qPrintable(u"start %1: %2"_s.arg(vez).arg(estorbo())), 10000);
        QTest::qWait(300);
        QVERIFY2(estorbo().isEmpty(), qPrintable(u"start %1, a moment later: %2"_s.arg(vez).arg(estorbo())));
        ventana.reset();
    }
}

void TstColocacionOpenbox::followsMaximizeRestoreAndMove()
{
    abrirAlArrancar();
    QTRY_VERIFY2_WITH_TIMEOUT(estorbo().isEmpty(), qPrintable(estorbo()), 10000);
    ventana->showMaximized();
    QTRY_VERIFY_WITH_TIMEOUT(ventana->isMaximized(), 10000);
    QTRY_VERIFY2_WITH_TIMEOUT(estorbo().isEmpty(), qPrintable(u"maximized: "_s + estorbo()), 10000);
    ventana->showNormal();
    QTRY_VERIFY_WITH_TIMEOUT(!ventana->isMaximized(), 10000);
    QTRY_VERIFY2_WITH_TIMEOUT(estorbo().isEmpty(), qPrintable(u"restored: "_s + estorbo()), 10000);
    const QRect libre = ventana->screen()->availableGeometry();
    const QPoint antes = ventana->pos();
    for (const QPoint lugar : {libre.topLeft(), QPoint(libre.right() - ventana->frameGeometry().width(), libre.top() + 20)}) {
        ventana->move(lugar);
        QTRY_VERIFY_WITH_TIMEOUT(ventana->pos() != antes, 10000);
        QTRY_VERIFY2_WITH_TIMEOUT(estorbo().isEmpty(),
                                  qPrintable(u"moved to %1,%2: "_s.arg(lugar.x()).arg(lugar.y()) + estorbo()), 10000);
    }
    // Once the reader has made it smaller, it stays where and as the reader left it.
    auto *const b = ventana->findChild<VentanaBuscar *>(u"VentanaBuscar"_s);
    const QSize dejada = b->size() - QSize(30, 30);
    b->resize(dejada);
    QTRY_COMPARE_WITH_TIMEOUT(b->size(), dejada, 10000);
    const QPoint donde = b->pos();
    ventana->move(libre.topLeft() + QPoint(10, 10));
    QTRY_VERIFY_WITH_TIMEOUT(ventana->pos() == libre.topLeft() + QPoint(10, 10), 10000);
    QTest::qWait(300);
    QCOMPARE(b->size(), dejada);
    QCOMPARE(b->pos(), donde);
}

void TstColocacionOpenbox::startedMaximized_ctrlFAtOnce()
{
    // Ctrl+F while the window manager is still growing the main window to the whole screen.
    ventana = std::make_unique<Form1>();
    ventana->showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
    QTest::keyClick(ventana.get(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(ventana->findChild<VentanaBuscar *>(u"VentanaBuscar"_s));
    QTRY_VERIFY_WITH_TIMEOUT(ventana->frameGeometry().width() >= ventana->screen()->availableGeometry().width() - 2, 10000);
    QTRY_VERIFY2_WITH_TIMEOUT(estorbo().isEmpty(), qPrintable(estorbo()), 10000);
    QTest::qWait(300);
    QVERIFY2(estorbo().isEmpty(), qPrintable(u"a moment later: "_s + estorbo()));
}

int main(int argc, char *argv[])
{
    tamanoPantalla = qEnvironmentVariable("COLOCACION_PANTALLA", u"1366x768"_s);
    faltante = faltaParaX();
    std::unique_ptr<ServidorX> servidor;
    if (faltante.isEmpty()) {
        servidor = std::make_unique<ServidorX>();
        faltante = servidor->arrancar(tamanoPantalla);
    }
    if (!faltante.isEmpty()) {
        faltante = u"placement under a window manager not tried: %1 (scripts/common.sh installs them)"_s.arg(faltante);
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication aplicacion(argc, argv);
    aplicacion.setAttribute(Qt::AA_Use96Dpi, true);
    TstColocacionOpenbox prueba;
    QTEST_SET_MAIN_SOURCE_PATH
    return avisos_qt::ejecutar(&prueba, argc, argv);
}

#include "tst_colocacion_openbox.moc"
