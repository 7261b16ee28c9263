// The file name the print dialog proposes for printing to PDF: first the rule on its own, then
// under Wayland as the reader meets it there. The test starts its own Xvfb with weston on it
// (its X11 backend) and shows the main window on Qt's wayland platform, HOME a fresh folder
// with a Documents folder in it; Ctrl+P must propose the entry's name with ".pdf" in Documents,
// as under X11, not the folder alone. Skipped, with why, where Xvfb, weston or Qt's wayland
// platform is missing.
#include "archivo_propuesto.h"
#include "arranque_completo.h"
#include "avisos_qt.h"
#include "form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QString faltante; // why the Wayland case is skipped
QString casa;     // HOME during the test

// Xvfb and weston on it, started before the application object so that it connects to weston.
struct Compositor
{
    QProcess xvfb;
    QProcess weston;
    QTemporaryDir temporal;

    QString arrancar()
    {
        for (const char *programa : {"Xvfb", "weston"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(programa)).isEmpty())
                return QString::fromLatin1(programa) + u" is missing"_s;
        }
        const QString plataforma = QLibraryInfo::path(QLibraryInfo::PluginsPath) + u"/platforms/libqwayland-generic.so"_s;
        if (!QFile::exists(plataforma))
            return u"Qt's wayland platform (qt6-wayland) is missing"_s;
        xvfb.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1366x768x24"_s, u"-nolisten"_s, u"tcp"_s});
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
        QDir(temporal.path()).mkdir(u"run"_s);
        QFile::setPermissions(temporal.filePath(u"run"_s), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QDir(temporal.path()).mkpath(u"casa/Documents"_s);
        casa = temporal.filePath(u"casa"_s);
        qputenv("DISPLAY", u":%1"_s.arg(numero).toLatin1());
        qputenv("XDG_RUNTIME_DIR", temporal.filePath(u"run"_s).toLocal8Bit());
        qputenv("HOME", casa.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", temporal.filePath(u"casa/.config"_s).toLocal8Bit());
        weston.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        weston.start(u"weston"_s, {u"--backend=x11-backend.so"_s, u"--socket=wayland-prueba"_s, u"--width=1366"_s,
                                   u"--height=768"_s, u"--idle-time=0"_s});
        if (!weston.waitForStarted())
            return u"weston did not start"_s;
        reloj.restart();
        while (!QFile::exists(temporal.filePath(u"run/wayland-prueba"_s)) && reloj.elapsed() < 20000)
            QThread::msleep(100);
        if (!QFile::exists(temporal.filePath(u"run/wayland-prueba"_s)))
            return u"weston did not open its socket"_s;
        qputenv("WAYLAND_DISPLAY", "wayland-prueba");
        qputenv("QT_QPA_PLATFORM", "wayland");
        return {};
    }

    ~Compositor()
    {
        for (QProcess *p : {&weston, &xvfb}) {
            p->terminate();
            if (!p->waitForFinished(5000))
                p->kill();
            p->waitForFinished();
        }
    }
};

} // namespace

class TstArchivoWayland : public QObject
{
    Q_OBJECT

private slots:
    void propuesto_data();
    void propuesto();
    void ctrlP_underWayland_proposesTheEntrysPdfInDocuments();
};

void TstArchivoWayland::propuesto_data()
{
    QTest::addColumn<QString>("documento");
    QTest::addColumn<QString>("archivo");
    QTest::newRow("an entry")
        << u"Constitución de la República Bolivariana de Venezuela (1999), Artículo 157"_s
        << u"/casa/Documentos/Constitución de la República Bolivariana de Venezuela (1999), Artículo 157.pdf"_s;
    QTest::newRow("what follows the last full stop, as Qt under X11")
        << u"Constitución (1999), 3 entradas con «ley.orgánica»"_s << u"/casa/Documentos/Constitución (1999), 3 entradas con «ley.pdf"_s;
    QTest::newRow("a full stop before a space is kept")
        << u"Constitución (1999), 3 entradas con «art. 5»"_s
        << u"/casa/Documentos/Constitución (1999), 3 entradas con «art. 5».pdf"_s;
    QTest::newRow("a slash is no folder") << u"Título I/II"_s << u"/casa/Documentos/Título I-II.pdf"_s;
    QTest::newRow("no name") << u""_s << u"/casa/Documentos/impresion.pdf"_s;
}

void TstArchivoWayland::propuesto()
{
    QFETCH(QString, documento);
    QFETCH(QString, archivo);
    QCOMPARE(Archivo_Pdf_Propuesto(u"/casa/Documentos"_s, documento), archivo);
}

void TstArchivoWayland::ctrlP_underWayland_proposesTheEntrysPdfInDocuments()
{
    if (!faltante.isEmpty())
        QSKIP(qPrintable(u"print to file under Wayland not tried: %1"_s.arg(faltante)));
    QCOMPARE(QGuiApplication::platformName(), u"wayland"_s);
    Form1 ventana;
    ventana.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ventana));
    // The compositor gives a new window the keyboard.
    QVERIFY(QTest::qWaitFor([&ventana] { return QApplication::activeWindow() == &ventana; }));
    QVERIFY(esperarArranque(&ventana));
    QString propuesto;
    QTimer vigia;
    vigia.setInterval(20);
    vigia.callOnTimeout([&] {
        auto *const d = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        // Read once the dialog has filled its fields.
        QTest::qWait(200);
        if (const auto *const archivo = d->findChild<QLineEdit *>(u"filename"_s))
            propuesto = archivo->text();
        d->reject();
    });
    vigia.start();
    QTest::keyClick(&ventana, Qt::Key_P, Qt::ControlModifier);
    vigia.stop();
    QCOMPARE(propuesto, casa + u"/Documents/Constitución de la República Bolivariana de Venezuela (1999), Preámbulo.pdf"_s);
}

int main(int argc, char *argv[])
{
    auto compositor = std::make_unique<Compositor>();
    faltante = compositor->arrancar();
    if (!faltante.isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    aplicacion.setAttribute(Qt::AA_Use96Dpi, true);
    TstArchivoWayland prueba;
    QTEST_SET_MAIN_SOURCE_PATH
    const int resultado = avisos_qt::ejecutar(&prueba, argc, argv);
    return resultado;
}

#include "tst_archivo_wayland.moc"
