// Bad input as a new user meets it, through the real program: output that cannot be written
// (a full disk, a closed standard output, a pipe closed early), arguments that are not UTF-8
// or that hold terminal escapes, an empty query, options that cannot go together, Qt's
// -display, pasted forms of a query, and the processes a run leaves behind.
#include "argumentos.h"
#include "avisos_qt.h"
#include "entrada_normalizada.h"
#include "geometria_pedida.h"
#include "pantalla.h"
#include "texto_visible.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Where the program's standard output goes.
enum class Salida { Tuberia, Cerrada, TuberiaCerrada };

struct Corrida {
    QString salida;
    QString errores; // standard error, the shell's "estado N" line last
};

const QStringList VariablesDePantalla{u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s,
                                      u"XDG_SESSION_TYPE"_s};

// Runs a shell line in which "$P" is the program, then has the shell write "estado N" (the
// program's exit status as the shell sees it: 128 + the signal for one killed by a signal) on
// standard error. A shell line can give bytes that are not UTF-8 (printf '\361') and
// redirections (>/dev/full, >&-); a pipe whose reader has already gone is set up here.
Corrida correr(const QString &linea, Salida salida = Salida::Tuberia, const QStringList &poner = {})
{
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    for (const QString &nombre : VariablesDePantalla)
        entorno.remove(nombre);
    entorno.insert(u"P"_s, QStringLiteral(CONSTITUCION_EXE));
    for (const QString &par : poner)
        entorno.insert(par.section(QLatin1Char('='), 0, 0), par.section(QLatin1Char('='), 1));
    QProcess p;
    p.setProcessEnvironment(entorno);
    if (salida == Salida::Cerrada) {
        p.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
    } else if (salida == Salida::TuberiaCerrada) {
        p.setChildProcessModifier([] {
            int extremos[2];
            if (::pipe(extremos) != 0)
                _exit(127);
            ::close(extremos[0]); // its reader is gone before anything is written
            ::dup2(extremos[1], STDOUT_FILENO);
            ::close(extremos[1]);
        });
    }
    p.start(u"/bin/sh"_s, {u"-c"_s, linea + u"\necho \"estado $?\" >&2"_s});
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {{}, u"(no terminó)"_s};
    }
    return {QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

const QString SeAcepta = u"se acepta un número de artículo de 0 a 350 (0 es el Preámbulo), --articulo N, "
                         u"--buscar CONSULTA [--orden texto], --texto N, --enmiendas, --help o --version."_s;

// The ids of the processes whose environment holds this marker: the run's own, whatever
// started them, for they inherit it.
QStringList procesosMarcados(const QByteArray &marca)
{
    QStringList ids;
    const QStringList todos = QDir(u"/proc"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &id : todos) {
        bool numero = false;
        id.toInt(&numero);
        if (!numero)
            continue;
        QFile entorno(u"/proc/"_s + id + u"/environ"_s);
        if (entorno.open(QIODevice::ReadOnly) && entorno.readAll().split('\0').contains(marca)) {
            QFile orden(u"/proc/"_s + id + u"/cmdline"_s);
            orden.open(QIODevice::ReadOnly);
            ids << id + u" "_s + QString::fromLocal8Bit(orden.readAll().replace('\0', ' '));
        }
    }
    return ids;
}

} // namespace

Q_DECLARE_METATYPE(Salida)

class TstEntradaMala : public QObject
{
    Q_OBJECT

private slots:
    void program_badInputOrOutput_oneLineAndItsStatus_data();
    void program_badInputOrOutput_oneLineAndItsStatus();
    void buscar_longQuery_saysHowMuchWasUsed();
    void buscar_pastedForms_findWhatTheTypedFormFinds_data();
    void buscar_pastedForms_findWhatTheTypedFormFinds();
    void normalizarEntrada_givesTheTypedForm_data();
    void normalizarEntrada_givesTheTypedForm();
    void argumentoVisible_escapesWhatWouldReachTheTerminal_data();
    void argumentoVisible_escapesWhatWouldReachTheTerminal();
    void display_optionStandsForDISPLAY();
    void geometriaPedida_readsX11Geometries_data();
    void geometriaPedida_readsX11Geometries();
    void run_leavesNoProcessBehind();
};

void TstEntradaMala::program_badInputOrOutput_oneLineAndItsStatus_data()
{
    QTest::addColumn<QString>("linea");
    QTest::addColumn<Salida>("salida");
    QTest::addColumn<QString>("errores"); // all of standard error, the status last
    QTest::addColumn<QString>("comienzo"); // the start of standard output, when it is read
    const auto fila = [](const char *nombre, const QString &linea, Salida salida, const QString &errores,
                         const QString &comienzo = {}) {
        QTest::newRow(nombre) << linea << salida << errores << comienzo;
    };
    const QString sinEspacio = u"constitucion: no se pudo escribir la salida: No queda espacio en el dispositivo\n"_s;
    const QString cerrada = u"constitucion: no se pudo escribir la salida: la salida estándar está cerrada\n"_s;
    // (1) Output that does not reach its file: one line, 2. A pipe closed early: SIGPIPE, silent.
    fila("--texto into a full disk", u"\"$P\" --texto 1 >/dev/full"_s, Salida::Tuberia, sinEspacio + u"estado 2\n"_s);
    fila("--buscar into a full disk", u"\"$P\" --buscar derecho >/dev/full"_s, Salida::Tuberia,
         sinEspacio + u"estado 2\n"_s);
    fila("--help into a full disk", u"\"$P\" --help >/dev/full"_s, Salida::Tuberia, sinEspacio + u"estado 2\n"_s);
    fila("--version into a full disk", u"\"$P\" --version >/dev/full"_s, Salida::Tuberia,
         sinEspacio + u"estado 2\n"_s);
    fila("--buscar, output closed", u"\"$P\" --buscar derecho"_s, Salida::Cerrada, cerrada + u"estado 2\n"_s);
    fila("--help, output closed", u"\"$P\" --help"_s, Salida::Cerrada, cerrada + u"estado 2\n"_s);
    fila("--texto, output closed by the shell", u"\"$P\" --texto 82 >&-"_s, Salida::Tuberia,
         cerrada + u"estado 2\n"_s);
    fila("--buscar into a pipe closed early", u"\"$P\" --buscar derecho"_s, Salida::TuberiaCerrada,
         u"estado 141\n"_s);
    fila("--texto into a pipe closed early, SIGPIPE ignored", u"trap '' PIPE\n\"$P\" --texto 82"_s,
         Salida::TuberiaCerrada, u"estado 141\n"_s);
    fila("--texto into a pipe read to its first line", u"\"$P\" --texto 1 | head -n 1"_s, Salida::Tuberia,
         u"estado 0\n"_s, u"Constitución de la República Bolivariana de Venezuela (1999), Artículo 1\n"_s);
    // (5) Arguments that are not UTF-8, and terminal escapes, shown escaped.
    fila("Latin-1 query", u"\"$P\" --buscar \"$(printf 'ni\\361os')\""_s, Salida::Tuberia,
         u"constitucion: el argumento «ni\\xf1os» no es texto UTF-8 válido; escríbalo en UTF-8 (¿la terminal usa "
         u"otra codificación, como Latin-1?).\nestado 2\n"_s);
    fila("Latin-1 article option", u"\"$P\" \"$(printf -- '--art\\355culo')\" 5"_s, Salida::Tuberia,
         u"constitucion: el argumento «--art\\xedculo» no es texto UTF-8 válido; escríbalo en UTF-8 (¿la terminal "
         u"usa otra codificación, como Latin-1?).\nestado 2\n"_s);
    fila("a window title escape", u"\"$P\" \"$(printf '\\033]0;X\\007')\""_s, Salida::Tuberia,
         u"constitucion: argumento no válido «\\e]0;X\\x07»: "_s + SeAcepta + u"\nestado 2\n"_s);
    fila("a colour escape", u"\"$P\" --articulo \"$(printf '\\033[31m7')\""_s, Salida::Tuberia,
         u"constitucion: argumento no válido «--articulo \\e[31m7»: "_s + SeAcepta + u"\nestado 2\n"_s);
    fila("a C1 escape", u"\"$P\" \"$(printf '\\302\\233'2J)\" x"_s, Salida::Tuberia,
         u"constitucion: argumento no válido «\\u009b2J»: "_s + SeAcepta + u"\nestado 2\n"_s);
    // (6) An empty query is a bad command line.
    const QString vacia = u"constitucion: la consulta de --buscar está vacía: escriba las palabras o la frase que "
                          u"busca.\nestado 2\n"_s;
    fila("empty query", u"\"$P\" --buscar ''"_s, Salida::Tuberia, vacia);
    fila("empty query after =", u"\"$P\" --buscar="_s, Salida::Tuberia, vacia);
    fila("a query of spaces", u"\"$P\" --buscar '   '"_s, Salida::Tuberia, vacia);
    fila("a query of a zero-width space and a tab", u"\"$P\" --buscar \"$(printf '\\342\\200\\213\\t')\""_s,
         Salida::Tuberia, vacia);
    // An entry to show and a query to search cannot go together, in either order.
    fila("article, then --buscar", u"\"$P\" 12 --buscar voto"_s, Salida::Tuberia,
         u"constitucion: argumento no válido «--buscar voto»: "_s + SeAcepta + u"\nestado 2\n"_s);
    fila("--buscar, then article", u"\"$P\" --buscar voto 12"_s, Salida::Tuberia,
         u"constitucion: argumento no válido «12»: "_s + SeAcepta + u"\nestado 2\n"_s);
    fila("--articulo, then --buscar", u"\"$P\" --articulo=12 --buscar=voto"_s, Salida::Tuberia,
         u"constitucion: argumento no válido «--buscar=voto»: "_s + SeAcepta + u"\nestado 2\n"_s);
    fila("--buscar, then --articulo", u"\"$P\" --buscar voto --articulo 12"_s, Salida::Tuberia,
         u"constitucion: argumento no válido «--articulo 12»: "_s + SeAcepta + u"\nestado 2\n"_s);
    fila("--buscar, then --texto", u"\"$P\" --buscar voto --texto 12"_s, Salida::Tuberia,
         u"constitucion: argumento no válido «--texto 12»: "_s + SeAcepta + u"\nestado 2\n"_s);
    // (4) Qt's -display: the display asked for, named when it cannot be opened.
    fila("-display with no such display", u"\"$P\" -display :97"_s, Salida::Tuberia,
         u"constitucion: no se pudo abrir la pantalla X11 «:97» (-display).\nestado 1\n"_s);
    fila("--display and an article", u"\"$P\" 157 --display :97"_s, Salida::Tuberia,
         u"constitucion: no se pudo abrir la pantalla X11 «:97» (-display).\nestado 1\n"_s);
}

void TstEntradaMala::program_badInputOrOutput_oneLineAndItsStatus()
{
    QFETCH(QString, linea);
    QFETCH(Salida, salida);
    QFETCH(QString, errores);
    QFETCH(QString, comienzo);
    const Corrida c = correr(linea, salida);
    QCOMPARE(c.errores, errores);
    if (salida == Salida::Tuberia)
        QVERIFY2(c.salida.startsWith(comienzo) && (comienzo.isEmpty() ? c.salida.isEmpty() : true),
                 qPrintable(c.salida.left(300)));
}

void TstEntradaMala::buscar_longQuery_saysHowMuchWasUsed()
{
    // "derecho" and 4,000 times " -vivienda": 40,007 characters, cut at a space before 5,000.
    const Corrida c = correr(u"\"$P\" --buscar \"derecho$(yes ' -vivienda' | head -n 4000 | tr -d '\\n')\""_s);
    QCOMPARE(c.errores, u"estado 0\n"_s);
    QVERIFY2(c.salida.endsWith(u" entradas\nConsulta recortada: se usaron 4997 de 40.007 caracteres.\n"_s),
             qPrintable(c.salida.right(200)));
    // The same query without the cut words: the same results.
    const Corrida corta = correr(u"\"$P\" --buscar \"derecho$(yes ' -vivienda' | head -n 499 | tr -d '\\n')\""_s);
    QCOMPARE(c.salida, corta.salida + u"Consulta recortada: se usaron 4997 de 40.007 caracteres.\n"_s);
}

void TstEntradaMala::buscar_pastedForms_findWhatTheTypedFormFinds_data()
{
    QTest::addColumn<QString>("pegada"); // printf's bytes
    QTest::addColumn<QString>("escrita");
    QTest::newRow("accent apart") << u"constitucio\\314\\201n"_s << u"constitución"_s;
    QTest::newRow("soft hyphen") << u"consti\\302\\255tución"_s << u"constitución"_s;
    QTest::newRow("zero-width space") << u"vivien\\342\\200\\213da"_s << u"vivienda"_s;
    QTest::newRow("byte order mark") << u"\\357\\273\\277vivienda"_s << u"vivienda"_s;
    QTest::newRow("full-width letters") << u"\\357\\275\\226\\357\\275\\211\\357\\275\\226ienda"_s << u"vivienda"_s;
    QTest::newRow("no-break space in a phrase") << u"\"derechos\\302\\240humanos\""_s << u"\"derechos humanos\""_s;
    QTest::newRow("line feed between words") << u"derecho\\nvivienda"_s << u"derecho vivienda"_s;
}

void TstEntradaMala::buscar_pastedForms_findWhatTheTypedFormFinds()
{
    QFETCH(QString, pegada);
    QFETCH(QString, escrita);
    const Corrida pegado = correr(u"\"$P\" --buscar \"$(printf '%1')\""_s.arg(pegada));
    const Corrida escrito = correr(u"\"$P\" --buscar '%1'"_s.arg(escrita));
    QCOMPARE(escrito.errores, u"estado 0\n"_s);
    QVERIFY(escrito.salida.contains(u"coincidencia"_s));
    QCOMPARE(pegado.errores, escrito.errores);
    QCOMPARE(pegado.salida, escrito.salida);
}

void TstEntradaMala::normalizarEntrada_givesTheTypedForm_data()
{
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("normal");
    QTest::newRow("plain") << u"derecho a la vivienda"_s << u"derecho a la vivienda"_s;
    QTest::newRow("accent apart") << u"constitucio\u0301n"_s << u"constitución"_s;
    QTest::newRow("tilde apart") << u"nin\u0303os"_s << u"niños"_s;
    QTest::newRow("capital accent apart") << u"O\u0301rgano"_s << u"Órgano"_s;
    QTest::newRow("soft hyphen") << u"consti\u00ADtu\u00ADción"_s << u"constitución"_s;
    QTest::newRow("zero-width space, joiners") << u"a\u200Bb\u200Cc\u200Dd\u2060e"_s << u"abcde"_s;
    QTest::newRow("byte order mark") << u"\uFEFFley"_s << u"ley"_s;
    QTest::newRow("direction marks") << u"\u200Eley\u200F\u202E"_s << u"ley"_s;
    QTest::newRow("full-width") << u"ｃｏｎｓｔｉｔｕｃｉóｎ １９９９"_s << u"constitución 1999"_s;
    QTest::newRow("ligature") << u"ﬁnes"_s << u"fines"_s;
    QTest::newRow("spaces") << u"a\u00A0b\u2003c\u202Fd\u3000e\tf\ng\r\nh\u2028i"_s << u"a b c d e f g  h i"_s;
    // Written so in the text: kept as typed.
    QTest::newRow("ordinals of the text") << u"N.º 1.ª"_s << u"N.º 1.ª"_s;
    QTest::newRow("Windows-1252 punctuation") << u"«“…”»"_s << u"«“…”»"_s;
    QTest::newRow("outside the basic plane") << u"\U0001D41Aley"_s << u"aley"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TstEntradaMala::normalizarEntrada_givesTheTypedForm()
{
    QFETCH(QString, entrada);
    QFETCH(QString, normal);
    QCOMPARE(normalizarEntrada(entrada), normal);
}

void TstEntradaMala::argumentoVisible_escapesWhatWouldReachTheTerminal_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("visible");
    QTest::newRow("plain") << QByteArray("derecho") << u"derecho"_s;
    QTest::newRow("accents kept") << QByteArray("ni\xc3\xb1os") << u"niños"_s;
    QTest::newRow("escape and bell") << QByteArray("\x1b]0;X\x07") << u"\\e]0;X\\x07"_s;
    QTest::newRow("tab, line feed, return, delete") << QByteArray("a\tb\nc\rd\x7f") << u"a\\tb\\nc\\rd\\x7f"_s;
    QTest::newRow("C1 control") << QByteArray("\xc2\x9b" "31m") << u"\\u009b31m"_s;
    QTest::newRow("direction override") << QByteArray("a\xe2\x80\xae" "b") << u"a\\u202eb"_s;
    QTest::newRow("Latin-1 byte") << QByteArray("ni\xf1os") << u"ni\\xf1os"_s;
    QTest::newRow("cut sequence, then a good one") << QByteArray("\xe2\x80" "\xc3\xa9") << u"\\xe2\\x80é"_s;
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << u"\\xc0\\xaf"_s;
}

void TstEntradaMala::argumentoVisible_escapesWhatWouldReachTheTerminal()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, visible);
    QCOMPARE(bytesVisibles(bytes), visible);
    QString texto;
    if (esUtf8(bytes, &texto))
        QCOMPARE(argumentoVisible(texto), visible);
}

void TstEntradaMala::display_optionStandsForDISPLAY()
{
    // -display takes DISPLAY's place: no DISPLAY is then missing, and the display named is it.
    const EntornoPantalla sinDisplay{{}, {}, {}, {}, {}, ":97"};
    QCOMPARE(faltaDePantalla(sinDisplay), QString());
    const EntornoPantalla conAmbos{{}, {}, {}, ":0", {}, ":97"};
    QCOMPARE(pantallaNoDisponible(conAmbos, u"qt.qpa.xcb: could not connect to display :97"_s),
             u"constitucion: no se pudo abrir la pantalla X11 «:97» (-display)."_s);
    const char *const argv[] = {"constitucion", "-display", ":97", "--articulo", "5"};
    const Ordenes o = ordenesDelPrograma(5, argv);
    QCOMPARE(o.accion, Ordenes::Accion::Abrir);
    QCOMPARE(o.pantalla, u":97"_s);
    QCOMPARE(o.articulo, 5);
}

void TstEntradaMala::geometriaPedida_readsX11Geometries_data()
{
    // The window at (68, 160), 660 by 476, on a screen of 1024 by 768.
    QTest::addColumn<QString>("geometria");
    QTest::addColumn<QRect>("lugar"); // null for no geometry
    QTest::newRow("size and place") << u"900x700+30+40"_s << QRect(30, 40, 900, 700);
    QTest::newRow("size only: the place kept") << u"800x600"_s << QRect(68, 160, 800, 600);
    QTest::newRow("place only: the size kept") << u"+0+0"_s << QRect(0, 0, 660, 476);
    QTest::newRow("from the bottom right corner") << u"-10-20"_s << QRect(1024 - 660 - 10, 768 - 476 - 20, 660, 476);
    QTest::newRow("capital X") << u"300X200+1+2"_s << QRect(1, 2, 300, 200);
    QTest::newRow("not a geometry") << u"grande"_s << QRect();
    QTest::newRow("half a place") << u"800x600+5"_s << QRect();
}

void TstEntradaMala::geometriaPedida_readsX11Geometries()
{
    QFETCH(QString, geometria);
    QFETCH(QRect, lugar);
    const std::optional<QRect> r = geometriaPedida(geometria, QRect(68, 160, 660, 476), QRect(0, 0, 1024, 768));
    QCOMPARE(r.has_value(), !lugar.isNull());
    if (r)
        QCOMPARE(*r, lugar);
}

void TstEntradaMala::run_leavesNoProcessBehind()
{
    // Every process of a run carries this marker in its environment, daemons it starts too.
    const QByteArray marca = "CONSTITUCION_CORRIDA=" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    const QString corrida = QString::fromLatin1(marca);
    QTemporaryDir runtime; // no session bus listens there
    QVERIFY(runtime.isValid());
    const QStringList sinBus{corrida, u"XDG_RUNTIME_DIR="_s + runtime.path()};
    // --buscar, where no session bus is named.
    const Corrida buscar =
        correr(u"unset DBUS_SESSION_BUS_ADDRESS\n\"$P\" --buscar derecho >/dev/null"_s, Salida::Tuberia, sinBus);
    QCOMPARE(buscar.errores, u"estado 0\n"_s);
    QCOMPARE(procesosMarcados(marca), QStringList());

    // The window on an X server of its own (where D-Bus's autolaunch would start a daemon),
    // ended after its first frame.
    if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty() || QStandardPaths::findExecutable(u"xdotool"_s).isEmpty())
        QFAIL("Xvfb or xdotool is missing (scripts/test installs them)");
    QProcess xvfb;
    xvfb.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-nolisten"_s, u"tcp"_s});
    QVERIFY(xvfb.waitForStarted());
    QByteArray numero;
    QElapsedTimer reloj;
    reloj.start();
    while (!numero.contains('\n') && reloj.elapsed() < 20000) {
        xvfb.waitForReadyRead(500);
        numero += xvfb.readAllStandardOutput();
    }
    const QString pantalla = u":"_s + QString::fromLatin1(numero.trimmed());
    // (Under AddressSanitizer, libxkbcommon-x11's strndup past an atom name's length is the
    // system's, not ours: its string checks are off for the window, as in tst_pantalla.)
    const Corrida ventana = correr(u"unset DBUS_SESSION_BUS_ADDRESS\n"
                                   u"ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:strict_string_checks=0\" "
                                   u"DISPLAY=%1 \"$P\" -platform xcb 2>/dev/null &\n"
                                   u"DISPLAY=%1 xdotool search --sync --onlyvisible --name '^CONSTITUCION DE LA' >/dev/null\n"
                                   u"kill $!; wait $! 2>/dev/null"_s.arg(pantalla),
                                   Salida::Tuberia, sinBus);
    const QStringList quedan = procesosMarcados(marca);
    xvfb.terminate();
    xvfb.waitForFinished();
    QCOMPARE(ventana.errores, u"estado 143\n"_s); // ended by the kill, and only by it
    QCOMPARE(quedan, QStringList());
}

PRUEBA_MAIN(TstEntradaMala)
#include "tst_entrada_mala.moc"
