// The command line and the start without a display: the arguments read before the
// application exists, the platform Qt would choose, the lines printed, and the real program
// answering --help and --version, refusing bad arguments and missing displays with its own
// line and exit code, and opening at the article asked for.
#include "avisos_qt.h"
#include "form1.h"
#include "linea_de_ordenes.h"
#include "pantalla.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QSet>
#include <QDir>
#include <QTest>

#include <memory>

// Tests the command line and the start without a display in two layers: pure functions
// (leerOrdenes, plataformasElegidas, faltaDePantalla, pantallaNoDisponible) fed table rows
// directly, and the built program run as a child process through ejecutar, with every variable in
// SinPantalla removed so each run begins as if from a text console. Each data-driven slot has a
// _data twin whose addColumn order must match the order of its QFETCH calls and of the values
// streamed into every newRow. The process tests compare an exit code, a piece of standard output
// and exactly one line on standard error. Q_DECLARE_METATYPE lets Ordenes::Accion serve as a QTest
// column type.
Q_DECLARE_METATYPE(Ordenes::Accion)

namespace {

// What one child run yields: codigo stays -1 when the program could not start or ended abnormally,
// is -2 when it was still running at the deadline and was killed, and is otherwise its exit code.
struct Resultado {
    int codigo = -1;
    // Both outputs are decoded with the local 8-bit encoding, so the Spanish text compares
    // correctly only under a UTF-8 locale.
    QString salida;
    QString errores;
};

// Runs the real program with these arguments; `quitar` are removed from the environment and
// `poner` ("NAME=value") added. Waits at most `milisegundos`; a program still running then is
// stopped and reported with code -2.
Resultado ejecutar(const QStringList &argumentos, const QStringList &quitar, const QStringList &poner,
                   int milisegundos = 60000)
{
    // Starts from the test's own environment so that everything else, PATH included, still reaches
    // the child; only the listed names change.
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    for (const QString &nombre : quitar)
        entorno.remove(nombre);
    // section splits at the first '=' only: "XDG_RUNTIME_DIR=/tmp" gives name XDG_RUNTIME_DIR and
    // value /tmp, and "A=b=c" gives A and "b=c". Insertions come after the removals, so a name in
    // both lists ends up set.
    for (const QString &par : poner)
        entorno.insert(par.section(QLatin1Char('='), 0, 0), par.section(QLatin1Char('='), 1));
    QProcess p;
    p.setProcessEnvironment(entorno);
    // QStringLiteral wraps CONSTITUCION_EXE, so the macro must expand to a string literal holding
    // the program's path.
    p.start(QStringLiteral(CONSTITUCION_EXE), argumentos);
    // A program that never starts returns the default Resultado: codigo -1 and both outputs empty.
    if (!p.waitForStarted())
        return {};
    Resultado r;
    // A crash reports -1 instead of whatever exitCode holds, so it can never pass for an expected
    // 0, 1 or 2.
    if (p.waitForFinished(milisegundos)) {
        r.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    } else {
        r.codigo = -2;
        // kill and then wait, so the process is reaped and whatever it wrote before the kill can
        // still be read below.
        p.kill();
        p.waitForFinished();
    }
    // Nothing is read while the child runs; all of its output sits in QProcess's buffers until
    // this point.
    r.salida = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.errores = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

// The variables through which Qt and the program choose and reach a display; removing all four
// gives the start the tests call "no display", where the program answers with "falta DISPLAY
// (X11)".
const QStringList SinPantalla{QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
                              QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("XDG_SESSION_TYPE")};

} // namespace

// QtTest runs these private slots in declaration order, each *_data slot just before its test,
// once per row.
class TstLineaDeOrdenes : public QObject
{
    Q_OBJECT

private slots:
    void leerOrdenes_acceptsArticlesHelpVersionAndQtOptions_data();
    void leerOrdenes_acceptsArticlesHelpVersionAndQtOptions();
    void faltaDePantalla_followsQtsChoiceOfPlatform_data();
    void faltaDePantalla_followsQtsChoiceOfPlatform();
    void pantallaNoDisponible_namesTheMissingPluginsPackage_data();
    void pantallaNoDisponible_namesTheMissingPluginsPackage();
    void elegirArticulo_opensThereAfterTheActivation_data();
    void elegirArticulo_opensThereAfterTheActivation();
    void program_answersWithoutADisplay_data();
    void program_answersWithoutADisplay();
    void program_withAGoodArticle_opensAndRuns();
    void buscar_bestFirstOrInTextOrder();
    void buscar_contextFitsTheTerminal();
};

// Each row gives the arguments, without the program name, and the expected action, article,
// -platform value and search query.
void TstLineaDeOrdenes::leerOrdenes_acceptsArticlesHelpVersionAndQtOptions_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<Ordenes::Accion>("accion");
    QTest::addColumn<int>("articulo");
    QTest::addColumn<QString>("plataforma");
    QTest::addColumn<QString>("consulta");
    using A = Ordenes::Accion;
    // fila leaves plataforma and consulta empty when a row omits them, which is what most rows
    // expect.
    const auto fila = [](const char *nombre, const QStringList &args, A accion, int articulo,
                         const QString &plataforma = {}, const QString &consulta = {}) {
        QTest::newRow(nombre) << args << accion << articulo << plataforma << consulta;
    };
    // No arguments means Abrir with article -1: open with no article chosen.
    fila("nothing", {}, A::Abrir, -1);
    fila("preamble", {"0"}, A::Abrir, 0);
    fila("article 157", {"157"}, A::Abrir, 157);
    // Leading zeros are accepted, so "007" reads as 7, the way the three digit labels show it.
    fila("as the selector shows it", {"007"}, A::Abrir, 7);
    fila("last article", {"350"}, A::Abrir, 350);
    fila("--articulo N", {"--articulo", "157"}, A::Abrir, 157);
    fila("--articulo=N", {"--articulo=12"}, A::Abrir, 12);
    // Qt's own options are consumed together with their values and do not count as articles; only
    // -platform's value is kept, so 33 is the lone article here.
    fila("Qt options pass", {"-platform", "offscreen", "-reverse", "--style", "fusion", "33"}, A::Abrir, 33,
         QStringLiteral("offscreen"));
    fila("--help", {"--help"}, A::Ayuda, -1);
    fila("-h", {"-h"}, A::Ayuda, -1);
    // --help takes over the action, but the article seen before it is still recorded: Ayuda with
    // articulo 12.
    fila("--help wins over an article", {"12", "--help"}, A::Ayuda, 12);
    fila("--version", {"--version"}, A::Version, -1);
    fila("out of range", {"351"}, A::Error, -1);
    // A number too large for an int is refused rather than wrapped into range.
    fila("far out of range", {"99999999999"}, A::Error, -1);
    // "-5" is refused as a negative article and is not mistaken for an option to skip.
    fila("negative", {"-5"}, A::Error, -1);
    fila("not a number", {"abc"}, A::Error, -1);
    fila("number and letters", {"12a"}, A::Error, -1);
    fila("empty", {""}, A::Error, -1);
    fila("--articulo without value", {"--articulo"}, A::Error, -1);
    fila("--articulo out of range", {"--articulo", "400"}, A::Error, -1);
    fila("--articulo= empty", {"--articulo="}, A::Error, -1);
    fila("two articles", {"1", "2"}, A::Error, -1);
    fila("unknown option", {"--nada"}, A::Error, -1);
    // A bad argument anywhere turns the whole line into Error, even with --help present, while a
    // good article does not.
    fila("bad argument wins over --help", {"--help", "abc"}, A::Error, -1);
    // -platform with nothing after it is an Error, not an option with an empty value.
    fila("Qt option without its value", {"-platform"}, A::Error, -1);
    fila("--buscar CONSULTA", {"--buscar", "derecho vivienda"}, A::Buscar, -1, {}, QStringLiteral("derecho vivienda"));
    // Only the first '=' separates the option from its value, so the query keeps "a=b" whole.
    fila("--buscar=CONSULTA keeps its own =", {"--buscar=a=b"}, A::Buscar, -1, {}, QStringLiteral("a=b"));
    fila("--buscar with quotes and a minus", {"--buscar", "\"derechos humanos\" -tratados"}, A::Buscar, -1, {},
         QStringLiteral("\"derechos humanos\" -tratados"));
    // An empty query is accepted as Buscar with an empty consulta, whereas an empty article is an
    // Error.
    fila("--buscar of an empty text", {"--buscar", ""}, A::Buscar, -1, {}, QString());
    fila("--buscar with Qt options", {"-platform", "xcb", "--buscar", "voto"}, A::Buscar, -1,
         QStringLiteral("xcb"), QStringLiteral("voto"));
    // --help wins over --buscar, yet the query read before it is still recorded.
    fila("--help wins over --buscar", {"--buscar", "voto", "--help"}, A::Ayuda, -1, {}, QStringLiteral("voto"));
    fila("--texto N", {"--texto", "230"}, A::Texto, 230);
    fila("--texto=0", {"--texto=0"}, A::Texto, 0);
    fila("--buscar without its query", {"--buscar"}, A::Error, -1);
    fila("--texto without its number", {"--texto"}, A::Error, -1);
    fila("--texto out of range", {"--texto", "351"}, A::Error, -1);
    // "1=2" is not a number once the first '=' is taken as the separator.
    fila("--texto=1=2", {"--texto=1=2"}, A::Error, -1);
    // Article, --buscar and --texto exclude one another, and each may appear only once; these four
    // rows cover every combination.
    fila("--buscar and an article", {"--buscar", "voto", "12"}, A::Error, -1);
    fila("an article and --texto", {"12", "--texto", "13"}, A::Error, -1);
    fila("--texto and --buscar", {"--texto", "12", "--buscar", "voto"}, A::Error, -1);
    fila("two --buscar", {"--buscar", "voto", "--buscar", "ley"}, A::Error, -1);
}

void TstLineaDeOrdenes::leerOrdenes_acceptsArticlesHelpVersionAndQtOptions()
{
    QFETCH(QStringList, argumentos);
    QFETCH(Ordenes::Accion, accion);
    QFETCH(int, articulo);
    QFETCH(QString, plataforma);
    QFETCH(QString, consulta);
    // leerOrdenes needs no QApplication, which is why it can decide --help, --version and errors
    // before any display is sought.
    const Ordenes o = leerOrdenes(argumentos);
    QCOMPARE(o.accion, accion);
    // For Error rows only the message is checked: a single line naming the range "0 a 350" and the
    // "--articulo N" form; the other fields are not compared.
    if (accion == Ordenes::Accion::Error) {
        // One line saying what is accepted.
        QVERIFY(!o.error.contains(QLatin1Char('\n')));
        QVERIFY2(o.error.contains(QLatin1String("0 a 350")) && o.error.contains(QLatin1String("--articulo N")),
                 qPrintable(o.error));
        return;
    }
    QCOMPARE(o.articulo, articulo);
    QCOMPARE(o.plataforma, plataforma);
    QCOMPARE(o.consulta, consulta);
}

// Columns: QT_QPA_PLATFORM, the -platform value, XDG_SESSION_TYPE, DISPLAY, WAYLAND_DISPLAY, the
// candidate platforms in the order Qt would try them, and a piece of the expected complaint.
void TstLineaDeOrdenes::faltaDePantalla_followsQtsChoiceOfPlatform_data()
{
    QTest::addColumn<QByteArray>("qpa");
    QTest::addColumn<QByteArray>("opcion");
    QTest::addColumn<QByteArray>("sesion");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QStringList>("plataformas");
    QTest::addColumn<QString>("falta"); // a part of the line; empty when a display may be there
    const QStringList xcb{QStringLiteral("xcb")};
    const QStringList waylandXcb{QStringLiteral("wayland"), QStringLiteral("xcb")};
    // With nothing set, xcb is the only candidate, so the missing DISPLAY is what gets reported.
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << QByteArray() << QByteArray()
                                 << xcb << QStringLiteral("falta DISPLAY (X11);");
    QTest::newRow("X11 display") << QByteArray() << QByteArray() << QByteArray("x11") << QByteArray(":0")
                                 << QByteArray() << xcb << QString();
    QTest::newRow("tty session") << QByteArray() << QByteArray() << QByteArray("tty") << QByteArray()
                                 << QByteArray() << xcb << QStringLiteral("DISPLAY");
    // A Wayland session tries wayland first and xcb second, so either display variable is enough,
    // as the next row shows with DISPLAY alone.
    QTest::newRow("Wayland session") << QByteArray() << QByteArray() << QByteArray("wayland") << QByteArray()
                                     << QByteArray("wayland-0") << waylandXcb << QString();
    QTest::newRow("Wayland session, X11 only") << QByteArray() << QByteArray() << QByteArray("wayland")
                                               << QByteArray(":0") << QByteArray() << waylandXcb << QString();
    // When neither variable is set in a Wayland session, both are named in one line.
    QTest::newRow("Wayland session, neither")
        << QByteArray() << QByteArray() << QByteArray("wayland") << QByteArray() << QByteArray() << waylandXcb
        << QStringLiteral("falta WAYLAND_DISPLAY (Wayland) y DISPLAY (X11);");
    // QT_QPA_PLATFORM overrides the session type: a working X11 setup does not help when wayland
    // is asked for and WAYLAND_DISPLAY is missing.
    QTest::newRow("QT_QPA_PLATFORM wins") << QByteArray("wayland") << QByteArray() << QByteArray("x11")
                                          << QByteArray(":0") << QByteArray() << QStringList{QStringLiteral("wayland")}
                                          << QStringLiteral("WAYLAND_DISPLAY");
    // offscreen needs no display variable, so its line is empty.
    QTest::newRow("offscreen needs nothing") << QByteArray("offscreen") << QByteArray() << QByteArray()
                                             << QByteArray() << QByteArray()
                                             << QStringList{QStringLiteral("offscreen")} << QString();
    // The value splits on ';' and each entry loses its ':' arguments, giving xcb and vnc; the line
    // is empty although DISPLAY is unset, because vnc is also a candidate.
    QTest::newRow("plugin arguments dropped") << QByteArray("xcb:foo=1;vnc:size=800x600") << QByteArray()
                                              << QByteArray() << QByteArray() << QByteArray()
                                              << QStringList{QStringLiteral("xcb"), QStringLiteral("vnc")}
                                              << QString();
    // -platform overrides QT_QPA_PLATFORM, so xcb is chosen and the missing DISPLAY is reported.
    QTest::newRow("-platform wins") << QByteArray("offscreen") << QByteArray("xcb") << QByteArray() << QByteArray()
                                    << QByteArray() << xcb << QStringLiteral("DISPLAY");
    // ";" names no platform at all: the list is empty and the line blames QT_QPA_PLATFORM itself.
    QTest::newRow("nothing named") << QByteArray(";") << QByteArray() << QByteArray() << QByteArray()
                                   << QByteArray() << QStringList() << QStringLiteral("QT_QPA_PLATFORM");
}

void TstLineaDeOrdenes::faltaDePantalla_followsQtsChoiceOfPlatform()
{
    QFETCH(QByteArray, qpa);
    QFETCH(QByteArray, opcion);
    QFETCH(QByteArray, sesion);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(QStringList, plataformas);
    QFETCH(QString, falta);
    // The struct is filled in column order, with its sixth member left empty.
    const EntornoPantalla e{qpa, opcion, sesion, display, wayland, {}};
    QCOMPARE(plataformasElegidas(e), plataformas);
    const QString linea = faltaDePantalla(e);
    // An empty expectation means the line must be exactly empty; otherwise it must begin with the
    // program's prefix, contain the piece and stay on one line.
    if (falta.isEmpty()) {
        QCOMPARE(linea, QString());
    } else {
        QVERIFY2(linea.startsWith(QLatin1String("constitucion: no hay pantalla")), qPrintable(linea));
        QVERIFY2(linea.contains(falta), qPrintable(linea));
        QVERIFY(!linea.contains(QLatin1Char('\n')));
    }
}

// Each row pairs Qt's failure text, as it arrives on standard error, with the one line the program
// prints instead; the environment decides which display is named.
void TstLineaDeOrdenes::pantallaNoDisponible_namesTheMissingPluginsPackage_data()
{
    QTest::addColumn<QByteArray>("qpa");
    QTest::addColumn<QByteArray>("sesion");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<QString>("mensaje");
    QTest::addColumn<QString>("linea");
    const QString fallo = QStringLiteral("This application failed to start because no Qt platform plugin could be "
                                         "initialized. Reinstalling the application may fix this problem.");
    const QString disponibles = QStringLiteral("\n\nAvailable platform plugins are: minimal, linuxfb, offscreen, "
                                               "xcb, eglfs, vnc, vkkhrdisplay, minimalegl.\n");
    // noEncontrado builds Qt's "could not find" text with its "qt.qpa.plugin: " category prefix,
    // followed by the generic failure sentence.
    const auto noEncontrado = [&fallo](const char *plugin) {
        return QStringLiteral("qt.qpa.plugin: Could not find the Qt platform plugin \"%1\" in \"\"\n")
                   .arg(QLatin1String(plugin))
               + fallo;
    };
    // falta builds the expected line naming the plugin and the package that would provide it.
    const auto falta = [](const char *plugin, const char *paquete) {
        return QStringLiteral("constitucion: falta el complemento de pantalla de Qt «%1» (en Debian, el paquete %2).")
            .arg(QLatin1String(plugin), QLatin1String(paquete));
    };
    // Every platform plugin family Debian 12 ships, missing: the package that ships it
    // (dpkg -S on the plugins' files).
    QTest::newRow("wayland not installed")
        << QByteArray("wayland") << QByteArray() << QByteArray() << QByteArray("wayland-0") << noEncontrado("wayland")
        << falta("wayland", "qt6-wayland");
    QTest::newRow("wayland-egl not installed")
        << QByteArray("wayland-egl") << QByteArray() << QByteArray() << QByteArray("wayland-0")
        << noEncontrado("wayland-egl") << falta("wayland-egl", "qt6-wayland");
    // Here the text has no category prefix and xcb is reached through DISPLAY alone, so both forms
    // of the message must be recognised.
    QTest::newRow("xcb not installed")
        << QByteArray() << QByteArray() << QByteArray(":0") << QByteArray()
        << QStringLiteral("Could not find the Qt platform plugin \"xcb\" in \"\"\n") + fallo
        << falta("xcb", "libqt6gui6");
    QTest::newRow("eglfs not installed") << QByteArray("eglfs") << QByteArray() << QByteArray() << QByteArray()
                                         << noEncontrado("eglfs") << falta("eglfs", "libqt6opengl6");
    QTest::newRow("linuxfb not installed") << QByteArray("linuxfb") << QByteArray() << QByteArray() << QByteArray()
                                           << noEncontrado("linuxfb") << falta("linuxfb", "libqt6gui6");
    // The ':size=800x600' part is dropped, so the line names vnc alone.
    QTest::newRow("vnc not installed") << QByteArray("vnc:size=800x600") << QByteArray() << QByteArray()
                                       << QByteArray() << noEncontrado("vnc") << falta("vnc", "qt6-qpa-plugins");
    QTest::newRow("offscreen not installed") << QByteArray("offscreen") << QByteArray() << QByteArray()
                                             << QByteArray() << noEncontrado("offscreen")
                                             << falta("offscreen", "libqt6gui6");
    QTest::newRow("minimal not installed") << QByteArray("minimal") << QByteArray() << QByteArray() << QByteArray()
                                           << noEncontrado("minimal") << falta("minimal", "libqt6gui6");
    // The same families installed but failing to start: the display each one tried.
    QTest::newRow("wayland-egl without its compositor")
        << QByteArray("wayland-egl") << QByteArray() << QByteArray() << QByteArray("wayland-1")
        << QStringLiteral("Failed to create wl_display (No such file or directory)\n") + fallo
        << QStringLiteral("constitucion: no se pudo abrir la pantalla Wayland «wayland-1» (WAYLAND_DISPLAY).");
    // With WAYLAND_DISPLAY unset, the line names wayland-0 as the display that was tried.
    QTest::newRow("wayland-egl, no WAYLAND_DISPLAY: Qt's default")
        << QByteArray("wayland-egl") << QByteArray() << QByteArray() << QByteArray()
        << QStringLiteral("Failed to create wl_display (No such file or directory)\n") + fallo
        << QStringLiteral("constitucion: no se pudo abrir la pantalla Wayland «wayland-0» (WAYLAND_DISPLAY).");
    QTest::newRow("eglfs without a GPU") << QByteArray("eglfs") << QByteArray() << QByteArray() << QByteArray()
                                         << QStringLiteral("EGL Error : Could not create the egl surface\n") + fallo
                                         << QStringLiteral("constitucion: no se pudo abrir la pantalla «eglfs».");
    // The framebuffer argument is dropped from the name; the line says only linuxfb.
    QTest::newRow("linuxfb without a framebuffer")
        << QByteArray("linuxfb:fb=/dev/fb9") << QByteArray() << QByteArray() << QByteArray()
        << QStringLiteral("qt.qpa.fb: Failed to open framebuffer /dev/fb9 (No such file or directory)\n") + fallo
        << QStringLiteral("constitucion: no se pudo abrir la pantalla «linuxfb».");
    const auto noSeAbrio = [](const char *plataforma) {
        return QStringLiteral("constitucion: no se pudo abrir la pantalla «%1».").arg(QLatin1String(plataforma));
    };
    // Given only the generic failure sentence, with no specific cause before it, the line names
    // just the platform that failed.
    QTest::newRow("vnc that cannot listen")
        << QByteArray("vnc") << QByteArray() << QByteArray() << QByteArray() << fallo << noSeAbrio("vnc");
    QTest::newRow("offscreen that fails")
        << QByteArray("offscreen") << QByteArray() << QByteArray() << QByteArray() << fallo << noSeAbrio("offscreen");
    QTest::newRow("minimal that fails")
        << QByteArray("minimal") << QByteArray() << QByteArray() << QByteArray() << fallo << noSeAbrio("minimal");
    // When Qt lists the available plugins, that list is repeated in the line; the next row,
    // without a list, says that none is installed.
    QTest::newRow("a name no plugin has: the installed ones")
        << QByteArray("nonsense") << QByteArray() << QByteArray(":0") << QByteArray()
        << QStringLiteral("Could not find the Qt platform plugin \"nonsense\" in \"\"\n") + fallo + disponibles
        << QStringLiteral("constitucion: no hay ninguna plataforma de Qt llamada «nonsense»; las instaladas son: "
                          "minimal, linuxfb, offscreen, xcb, eglfs, vnc, vkkhrdisplay, minimalegl.");
    QTest::newRow("a name no plugin has, none installed")
        << QByteArray("nonsense") << QByteArray() << QByteArray() << QByteArray()
        << QStringLiteral("Could not find the Qt platform plugin \"nonsense\" in \"\"\n") + fallo
        << QStringLiteral("constitucion: no hay ninguna plataforma de Qt llamada «nonsense», ni otra instalada.");
    QTest::newRow("X display that does not answer")
        << QByteArray() << QByteArray("x11") << QByteArray(":99") << QByteArray()
        << QStringLiteral("qt.qpa.xcb: could not connect to display :99\n") + fallo + disponibles
        << QStringLiteral("constitucion: no se pudo abrir la pantalla X11 «:99» (DISPLAY).");
    // A Wayland session with only DISPLAY=:9 tried both displays, and the line names wayland-0 and
    // :9 together.
    QTest::newRow("Wayland session, neither answers")
        << QByteArray() << QByteArray("wayland") << QByteArray(":9") << QByteArray()
        << QStringLiteral("qt.qpa.xcb: could not connect to display :9\n") + fallo
        << QStringLiteral("constitucion: no se pudo abrir la pantalla Wayland «wayland-0» (WAYLAND_DISPLAY) ni la "
                          "pantalla X11 «:9» (DISPLAY).");
    QTest::newRow("named compositor")
        << QByteArray("wayland") << QByteArray() << QByteArray() << QByteArray("wayland-7")
        << QStringLiteral("Failed to create wl_display (No such file or directory)\n") + fallo
        << QStringLiteral("constitucion: no se pudo abrir la pantalla Wayland «wayland-7» (WAYLAND_DISPLAY).");
}

void TstLineaDeOrdenes::pantallaNoDisponible_namesTheMissingPluginsPackage()
{
    QFETCH(QByteArray, qpa);
    QFETCH(QByteArray, sesion);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(QString, mensaje);
    QFETCH(QString, linea);
    // The -platform member is left empty, so only QT_QPA_PLATFORM and the session pick the
    // platform here.
    QCOMPARE(pantallaNoDisponible(EntornoPantalla{qpa, {}, sesion, display, wayland, {}}, mensaje), linea);
}

// Each row gives the article asked for, the heading label expected, and the three digit labels
// read together.
void TstLineaDeOrdenes::elegirArticulo_opensThereAfterTheActivation_data()
{
    QTest::addColumn<int>("articulo");
    QTest::addColumn<QString>("rotulo");
    QTest::addColumn<QString>("digitos");
    QTest::newRow("preamble") << 0 << QStringLiteral("Preámbulo") << QStringLiteral("000");
    QTest::newRow("article 7") << 7 << QStringLiteral("Artículo 7") << QStringLiteral("007");
    QTest::newRow("article 157") << 157 << QStringLiteral("Artículo 157") << QStringLiteral("157");
    QTest::newRow("article 350") << 350 << QStringLiteral("Artículo 350") << QStringLiteral("350");
    // Out of range does nothing: the activation's preamble stays, digits as designed.
    QTest::newRow("351") << 351 << QStringLiteral("Preámbulo") << QStringLiteral("000");
    QTest::newRow("-1") << -1 << QStringLiteral("Preámbulo") << QStringLiteral("000");
}

void TstLineaDeOrdenes::elegirArticulo_opensThereAfterTheActivation()
{
    QFETCH(int, articulo);
    QFETCH(QString, rotulo);
    QFETCH(QString, digitos);
    // A new window for each row, destroyed when the row ends, so no choice carries over to the
    // next row.
    const auto ventana = std::make_unique<Form1>();
    // elegirArticulo is called only after show, so the row checks that the choice holds against
    // what the activation set; out-of-range rows expect the activation's preamble to remain.
    ventana->show(); // the activation runs here, as in main()
    ventana->elegirArticulo(articulo);
    QCOMPARE(ventana->findChild<QLabel *>(QStringLiteral("StaticText1"))->text(), rotulo);
    QString leidos;
    // The three digit labels read in order make the selector's number: article 7 gives "0", "0",
    // "7", that is "007".
    for (const char *nombre : {"StaticText12", "StaticText13", "StaticText14"})
        leidos += ventana->findChild<QLabel *>(QString::fromLatin1(nombre))->text();
    QCOMPARE(leidos, digitos);
}

// Each row runs the program with SinPantalla removed and the poner variables added, then checks
// its exit code and output.
void TstLineaDeOrdenes::program_answersWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<QStringList>("poner");
    QTest::addColumn<int>("codigo");
    QTest::addColumn<QString>("salida");  // part of standard output, empty for none
    QTest::addColumn<QString>("error");   // part of the one line on standard error, empty for none
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << QStringList() << 0
                            << QStringLiteral("--articulo N") << QString();
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << QStringList() << 0
                               << QStringLiteral("constitucion 1.") << QString();
    // Refused arguments end with code 2 and print nothing on standard output.
    QTest::newRow("out of range") << QStringList{QStringLiteral("351")} << QStringList() << 2 << QString()
                                  << QStringLiteral("argumento no válido «351»");
    // The message quotes the offending argument together with its option, as the user typed them.
    QTest::newRow("not a number") << QStringList{QStringLiteral("--articulo"), QStringLiteral("x")} << QStringList()
                                  << 2 << QString() << QStringLiteral("argumento no válido «--articulo x»");
    // --buscar and --texto print without any display: the blocks, the count line last, grep's codes.
    QTest::newRow("--buscar words anywhere")
        << QStringList{QStringLiteral("--buscar"), QStringLiteral("derecho vivienda")} << QStringList() << 0
        << QStringLiteral("Artículo 82: 4 coincidencias\n"
                          "  Artículo 82. Toda persona tiene [derecho] a una [vivienda] adecuada, segura, …\n")
        << QString();
    // The quoted phrase arrives in a single argument with its quotes, and the count line comes
    // last after a blank line.
    QTest::newRow("--buscar, the count line last")
        << QStringList{QStringLiteral("--buscar=\"pena de muerte\"")} << QStringList() << 0
        << QStringLiteral("\n\n1 coincidencia en 1 entrada\n") << QString();
    QTest::newRow("--buscar, an amended article named so")
        << QStringList{QStringLiteral("--buscar"), QStringLiteral("\"reelegido o reelegida\"")} << QStringList() << 0
        << QStringLiteral("Artículo 230 (enmendado): 1 coincidencia\n") << QString();
    // Finding nothing exits with 1 and a successful search with 0, following grep's convention.
    QTest::newRow("--buscar finds nothing: 1")
        << QStringList{QStringLiteral("--buscar"), QStringLiteral("xqzw")} << QStringList() << 1
        << QStringLiteral("Sin coincidencias\n") << QString();
    QTest::newRow("--buscar, ¿Quiso decir…?")
        << QStringList{QStringLiteral("--buscar"), QStringLiteral("vivenda")} << QStringList() << 1
        << QStringLiteral("Sin coincidencias. ¿Quiso decir «vivienda»") << QString();
    // A corrected misspelling counts as found, so the code is 0 and the count line names both
    // words.
    QTest::newRow("--buscar, a misspelling put right")
        << QStringList{QStringLiteral("--buscar"), QStringLiteral("bivienda")} << QStringList() << 0
        << QStringLiteral("\n\n6 coincidencias en 5 entradas. Se muestran resultados de «vivienda» en lugar de "
                          "«bivienda»\n")
        << QString();
    QTest::newRow("--buscar, a number offers nothing")
        << QStringList{QStringLiteral("--buscar"), QStringLiteral("2011")} << QStringList() << 1
        << QStringLiteral("Sin coincidencias\n") << QString();
    // A query made only of exclusions finds nothing and asks for something to look for.
    QTest::newRow("--buscar, only a minus")
        << QStringList{QStringLiteral("--buscar"), QStringLiteral("-tratados")} << QStringList() << 1
        << QStringLiteral("Sin coincidencias: escriba también lo que busca") << QString();
    QTest::newRow("--buscar without its query")
        << QStringList{QStringLiteral("--buscar")} << QStringList() << 2 << QString()
        << QStringLiteral("argumento no válido «--buscar»");
    QTest::newRow("--texto of an amended article")
        << QStringList{QStringLiteral("--texto"), QStringLiteral("230")} << QStringList() << 0
        << QStringLiteral("Constitución de la República Bolivariana de Venezuela (1999), Artículo 230\n"
                          "TÍTULO V DE LA ORGANIZACIÓN DEL PODER PÚBLICO NACIONAL\n"
                          "Capítulo II Del Poder Ejecutivo Nacional\n"
                          "Sección Primera: Del Presidente o Presidenta de la República\n\n"
                          "Artículo modificado por la Enmienda N.º 1 (Gaceta Oficial N.º 5.908 Extraordinario, "
                          "19 de febrero de 2009). Se muestra el texto de 1999. "
                          "La enmienda suprimió, en este artículo y en los otros cuatro que modificó, "
                          "los límites a la reelección de gobernadores, legisladores estadales, alcaldes, "
                          "diputados a la Asamblea Nacional y Presidente de la República; "
                          "la redacción enmendada se lee en esa Gaceta Oficial.\n\n"
                          "Artículo 230. El período presidencial es de seis años. El Presidente o Presidenta de la "
                          "República puede ser reelegido o reelegida, de inmediato y por una sola vez, para un "
                          "nuevo período.\n")
        << QString();
    QTest::newRow("--texto 0, the preamble")
        << QStringList{QStringLiteral("--texto=0")} << QStringList() << 0
        << QStringLiteral("Constitución de la República Bolivariana de Venezuela (1999), Preámbulo\nPREÁMBULO\n\n"
                          "El pueblo de Venezuela, en ejercicio")
        << QString();
    QTest::newRow("--texto out of range")
        << QStringList{QStringLiteral("--texto"), QStringLiteral("351")} << QStringList() << 2 << QString()
        << QStringLiteral("argumento no válido «--texto 351»");
    // Without arguments and without a display, the program exits with 1 and one line naming
    // DISPLAY.
    QTest::newRow("no display") << QStringList() << QStringList() << 1 << QString()
                                << QStringLiteral("falta DISPLAY (X11)");
    // A valid article changes nothing: the display check still fails with the same line.
    QTest::newRow("no display, good article") << QStringList{QStringLiteral("157")} << QStringList() << 1
                                              << QString() << QStringLiteral("falta DISPLAY (X11)");
    // Setting the session type after the strip switches the complaint to the two-variable Wayland
    // form.
    QTest::newRow("Wayland session, no display")
        << QStringList() << QStringList{QStringLiteral("XDG_SESSION_TYPE=wayland")} << 1 << QString()
        << QStringLiteral("falta WAYLAND_DISPLAY (Wayland) y DISPLAY (X11)");
    // Past the environment check: Qt itself fails, and the program still ends with its line.
    QTest::newRow("display that does not answer")
        << QStringList() << QStringList{QStringLiteral("DISPLAY=:987")} << 1 << QString()
        << QStringLiteral("no se pudo abrir la pantalla X11 «:987» (DISPLAY).");
    QTest::newRow("a platform name no plugin has")
        << QStringList() << QStringList{QStringLiteral("QT_QPA_PLATFORM=nonsense")} << 1 << QString()
        << QStringLiteral("no hay ninguna plataforma de Qt llamada «nonsense»; las instaladas son: ");
    // Only the prefix is checked, since the wording depends on how far the Wayland attempt gets.
    QTest::newRow("wayland without a compositor")
        << QStringList()
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=wayland"), QStringLiteral("WAYLAND_DISPLAY=no-hay-tal"),
                       // Set, as in any session: Wayland's own library complains on its own otherwise.
                       QStringLiteral("XDG_RUNTIME_DIR=") + QDir::tempPath()}
        << 1 << QString() << QStringLiteral("constitucion: ");
}

void TstLineaDeOrdenes::program_answersWithoutADisplay()
{
    QFETCH(QStringList, argumentos);
    QFETCH(QStringList, poner);
    QFETCH(int, codigo);
    QFETCH(QString, salida);
    QFETCH(QString, error);
    // SinPantalla is always removed first, so each row states every display variable it relies on.
    const Resultado r = ejecutar(argumentos, SinPantalla, poner);
    // On a wrong code the message shows the code and both outputs, so a failing row explains
    // itself.
    QVERIFY2(r.codigo == codigo, qPrintable(QStringLiteral("%1: %2%3").arg(r.codigo).arg(r.salida, r.errores)));
    // An empty expectation means no standard output at all, not just a missing piece.
    if (salida.isEmpty())
        QCOMPARE(r.salida, QString());
    else
        QVERIFY2(r.salida.contains(salida), qPrintable(r.salida));
    // A single trailing newline proves that none of Qt's own messages got through next to the
    // program's line.
    if (error.isEmpty()) {
        QCOMPARE(r.errores, QString());
    } else {
        // Exactly one line, in Spanish, the program's own.
        QVERIFY2(r.errores.startsWith(QLatin1String("constitucion: ")) && r.errores.contains(error)
                     && r.errores.count(QLatin1Char('\n')) == 1 && r.errores.endsWith(QLatin1Char('\n')),
                 qPrintable(r.errores));
    }
}

namespace {

// The first line of each block: the entry's name before ": ".
QStringList nombresDeBloques(const QString &salida)
{
    // Context lines are indented; an unindented line containing " coincidencia" is taken as a
    // header, and section keeps the text before the first ": ". The closing count line also
    // matches and, having no ": ", comes back whole; it is last in both runs.
    QStringList r;
    for (const QString &linea : salida.split(QLatin1Char('\n'))) {
        if (!linea.startsWith(QLatin1Char(' ')) && linea.contains(QStringLiteral(" coincidencia")))
            r << linea.section(QStringLiteral(": "), 0, 0);
    }
    return r;
}

// An entry's place in the text from its name: the preamble, the articles, then the provisions.
int lugar(const QString &nombre)
{
    // Ranks an entry by its name: "Artículo 230 (enmendado)" gives 230 from its second word, the
    // preamble gives 0, and anything else gives 1000, equal among themselves, so their relative
    // order is not checked.
    if (nombre == QStringLiteral("Preámbulo"))
        return 0;
    if (nombre.startsWith(QStringLiteral("Artículo ")))
        return nombre.section(QLatin1Char(' '), 1, 1).toInt();
    return 1000;
}

} // namespace

// The answer first; --orden texto lists the same entries in the order of the text.
void TstLineaDeOrdenes::buscar_bestFirstOrInTextOrder()
{
    // With no --orden the blocks come by relevance, best first.
    const Resultado mejor = ejecutar({QStringLiteral("--buscar"), QStringLiteral("pena de muerte")}, SinPantalla, {});
    QCOMPARE(mejor.codigo, 0);
    const QStringList porRelevancia = nombresDeBloques(mejor.salida);
    // Article 43 alone holds both words, as read: "Ninguna ley podrá establecer la pena de muerte".
    QCOMPARE(porRelevancia.value(0), QStringLiteral("Artículo 43"));
    // A block that misses a query word says which one; the ignored common word is reported at the
    // very end.
    QVERIFY(mejor.salida.contains(QStringLiteral("  Falta: muerte\n")));
    QVERIFY(mejor.salida.endsWith(QStringLiteral(". Palabras muy comunes sin tener en cuenta: de\n")));
    const Resultado texto = ejecutar({QStringLiteral("--buscar"), QStringLiteral("pena de muerte"),
                                      QStringLiteral("--orden"), QStringLiteral("texto")},
                                     SinPantalla, {});
    QCOMPARE(texto.codigo, 0);
    const QStringList enOrden = nombresDeBloques(texto.salida);
    // Both orders must list the same entries, more than three of them, in a different sequence,
    // with each neighbour in text order no later than the next by lugar.
    QCOMPARE(QSet<QString>(enOrden.begin(), enOrden.end()), QSet<QString>(porRelevancia.begin(), porRelevancia.end()));
    QVERIFY(enOrden.size() > 3);
    QVERIFY(enOrden != porRelevancia);
    for (qsizetype i = 1; i < enOrden.size(); ++i)
        QVERIFY2(lugar(enOrden[i - 1]) <= lugar(enOrden[i]), qPrintable(enOrden.join(QStringLiteral(", "))));
    // An order for nothing to order, or one it does not know, is refused.
    QCOMPARE(ejecutar({QStringLiteral("--orden"), QStringLiteral("texto")}, SinPantalla, {}).codigo, 2);
    QCOMPARE(ejecutar({QStringLiteral("--buscar"), QStringLiteral("ley"), QStringLiteral("--orden=alfabetico")},
                      SinPantalla, {})
                 .codigo,
             2);
}

// Into a pipe the context lines keep to 80 columns; on a terminal of 60 columns (under a pty)
// to 60, filling them; a hit at the very start of a line is marked like any other.
void TstLineaDeOrdenes::buscar_contextFitsTheTerminal()
{
    // Longest indented context line, counted in QChars, so accented letters count as one column
    // each.
    const auto masLarga = [](const QString &salida) {
        int r = 0;
        for (const QString &linea : salida.split(QLatin1Char('\n')))
            if (linea.startsWith(QStringLiteral("  ")))
                r = std::max(r, int(linea.size()));
        return r;
    };
    const Resultado tubo = ejecutar({QStringLiteral("--buscar"), QStringLiteral("derechos humanos")}, SinPantalla, {});
    QCOMPARE(tubo.codigo, 0);
    // Into a pipe the context fills close to 80 columns: no wider, and no more than four short.
    QVERIFY2(masLarga(tubo.salida) <= 80 && masLarga(tubo.salida) >= 76, qPrintable(QString::number(masLarga(tubo.salida))));

    QProcess script;
    // script -qc runs the command under a pseudo-terminal so the program sees a terminal, stty
    // sets it to 60 columns, and the typescript goes to /dev/null; the environment is inherited
    // unchanged.
    script.start(QStringLiteral("script"),
                 {QStringLiteral("-qc"),
                  QStringLiteral("stty cols 60; '%1' --buscar 'derechos humanos'").arg(QStringLiteral(CONSTITUCION_EXE)),
                  QStringLiteral("/dev/null")});
    if (!script.waitForStarted())
        QSKIP("script (util-linux) is not installed");
    QVERIFY(script.waitForFinished(60000));
    // The pseudo-terminal turns each newline into "\r\n"; removing '\r' lets the line checks work
    // as they do on a pipe.
    const QString pantalla = QString::fromLocal8Bit(script.readAllStandardOutput()).remove(QLatin1Char('\r'));
    QVERIFY2(pantalla.contains(QStringLiteral(" coincidencias en ")), qPrintable(pantalla));
    QVERIFY2(masLarga(pantalla) <= 60 && masLarga(pantalla) >= 56, qPrintable(QString::number(masLarga(pantalla))));

    // Every entry begins with its own name: «Artículo» is hit at the start of its text.
    const Resultado inicio = ejecutar({QStringLiteral("--buscar"), QStringLiteral("\"Artículo 82\""),
                                       QStringLiteral("--orden"), QStringLiteral("texto")},
                                      SinPantalla, {});
    // The phrase is bracketed even when it opens the entry's text, directly after the indentation.
    QVERIFY2(inicio.salida.startsWith(QStringLiteral("Artículo 82: 1 coincidencia\n  [Artículo 82]. Toda persona")),
             qPrintable(inicio.salida));
}

// With offscreen the program needs no display, opens its window and keeps running; after 2000 ms
// ejecutar kills it, so -2 means it was still running, and no "constitucion:" line may have
// appeared.
void TstLineaDeOrdenes::program_withAGoodArticle_opensAndRuns()
{
    // Accepted: the program opens its window and keeps running its event loop until stopped.
    const Resultado r = ejecutar({QStringLiteral("--articulo"), QStringLiteral("157")}, SinPantalla,
                                 {QStringLiteral("QT_QPA_PLATFORM=offscreen")}, 2000);
    QVERIFY2(r.codigo == -2, qPrintable(QStringLiteral("%1: %2").arg(r.codigo).arg(r.errores)));
    QVERIFY2(!r.errores.contains(QLatin1String("constitucion:")), qPrintable(r.errores));
}

PRUEBA_MAIN(TstLineaDeOrdenes)
#include "tst_linea_de_ordenes.moc"
