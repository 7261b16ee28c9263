// What `cmake --install` and the Debian package put on a system: the program, the
// menu entry, the AppStream metadata, the icons and the manual page, each valid for the
// tools that read them, and a package lintian passes whose program starts.
#include "avisos_qt.h"
#include "comprobar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QString Id = QStringLiteral("ve.constitucion1999.Lector");

// Result of one command run by ejecutar: codigo is the exit code, or -1 when the command failed to
// start, ran past its time limit or did not exit normally, so callers that require 0 catch all
// three cases.
struct Salida {
    int codigo = -1;
    QString texto; // stdout and stderr together
};

// Starts the command and waits up to milisegundos, two minutes by default. On failure to start or
// on timeout it returns -1 with Qt's error text in place of the output. On timeout, QProcess's
// destructor kills the still-running command when proceso leaves scope.
Salida ejecutar(const QString &programa, const QStringList &argumentos, int milisegundos = 120000)
{
    QProcess proceso;
    // Merged channels put stdout and stderr into one stream in the order the tool wrote them, so a
    // failed check prints the whole diagnostic at once.
    proceso.setProcessChannelMode(QProcess::MergedChannels);
    proceso.start(programa, argumentos);
    if (!proceso.waitForStarted() || !proceso.waitForFinished(milisegundos))
        return {-1, programa + QStringLiteral(" did not run: ") + proceso.errorString()};
    // A crash gives -1 even though exitCode() may hold a value; the output is still returned so
    // the failure message shows what the tool printed before dying.
    return {proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -1,
            QString::fromLocal8Bit(proceso.readAll())};
}

// Unlike Salida, keeps the two streams apart: the rendered page is searched for content, while
// standard error must be empty.
struct Pagina {
    int codigo = -1;
    QString texto;  // the page as man prints it
    QString avisos; // what man and groff say on standard error
};

// `man --warnings -l` on a page file, in a UTF-8 locale (the page is Spanish).
Pagina leerManual(const QString &ruta)
{
    QProcess man;
    // LANG=C.UTF-8 makes man emit the Spanish accents as UTF-8, which fromUtf8 below expects.
    // LC_ALL is removed because it would override LANG.
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    entorno.remove(QStringLiteral("LC_ALL"));
    // Fixing the width at 80 columns keeps the wrapping stable, which the exit-status regex and
    // the simplified() search in the manual test rely on.
    entorno.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    man.setProcessEnvironment(entorno);
    // With -l, man reads the argument as a local file path instead of looking up a page name, and
    // it handles the .gz file itself. --warnings sends groff's warnings to standard error.
    man.start(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-l"), ruta});
    if (!man.waitForStarted() || !man.waitForFinished(60000))
        return {-1, {}, QStringLiteral("man did not run: ") + man.errorString()};
    return {man.exitStatus() == QProcess::NormalExit ? man.exitCode() : -1,
            QString::fromUtf8(man.readAllStandardOutput()), QString::fromUtf8(man.readAllStandardError())};
}

// Compressed as `gzip -9n` does: no file name and no time in the header, best compression.
void compruebaGzip9n(const QString &ruta)
{
    // A QVERIFY or QCOMPARE that fails here returns only from this helper, not from the test that
    // called it. The first 10 bytes are the fixed gzip header: ID1 ID2, method, flags, four MTIME
    // bytes, XFL and OS.
    QFile f(ruta);
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(ruta));
    const QByteArray cabecera = f.read(10);
    // A file shorter than 10 bytes fails here, before any byte below is indexed.
    QCOMPARE(cabecera.size(), 10);
    // The two gzip magic bytes; anything else is not gzip at all.
    QCOMPARE(quint8(cabecera[0]), quint8(0x1f));
    QCOMPARE(quint8(cabecera[1]), quint8(0x8b));
    // The compression method byte at index 2 and the OS byte at index 9 are not checked.
    QCOMPARE(quint8(cabecera[3]) & 0x08, 0); // FNAME
    QCOMPARE(cabecera.mid(4, 4), QByteArray(4, '\0')); // MTIME
    QCOMPARE(quint8(cabecera[8]), quint8(2)); // XFL: maximum compression
}

// The value of a key in the [Desktop Entry] group.
QString claveDeEscritorio(const QString &ruta, const QString &clave)
{
    // Returns an empty string when the file cannot be opened or the key is absent, since
    // captured(1) of a failed match is empty. Empty is never an expected value, so the QCOMPAREs
    // fail in those cases.
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Takes the first line in the whole file that starts with the escaped key followed directly by
    // '='. So "Exec" does not match a "TryExec=" line, and "Name" does not match "Name[es]=". The
    // capture runs to the end of that line, because '.' stops at newlines.
    const QRegularExpression linea(QStringLiteral("^%1=(.*)$").arg(QRegularExpression::escape(clave)),
                                   QRegularExpression::MultilineOption);
    return linea.match(QString::fromUtf8(f.readAll())).captured(1);
}

} // namespace

// initTestCase installs once into the temporary prefix, and every test except the package one
// reads from that tree. The package test builds and unpacks its own .deb elsewhere.
class TstInstalacion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void installedTree_holdsEachFileInItsPlace_data();
    void installedTree_holdsEachFileInItsPlace();
    void iconSizes_matchTheirFolders_data();
    void iconSizes_matchTheirFolders();
    void scalableIcon_isSvg();
    void desktopEntry_validatesAndNamesTheProgramAndIcon();
    void metainfo_validatesAndLaunchesTheDesktopEntry();
    void manualPage_isCompressedAndRendersWithoutWarnings();
    void debianPackage_holdsTheTreeDependsOnQtAndStarts();

private:
    // The prefix directory and everything installed in it are deleted when the test object is
    // destroyed.
    QTemporaryDir prefijo;
    QString enPrefijo(const QString &relativa) const { return prefijo.filePath(relativa); }
};

void TstInstalacion::initTestCase()
{
    QVERIFY(prefijo.isValid());
    // CMAKE_COMMAND and BUILD_DIR are string-literal macros supplied at compile time. If
    // installing fails, initTestCase fails, QTest skips the remaining tests, and CMake's output is
    // printed.
    const Salida s = ejecutar(QStringLiteral(CMAKE_COMMAND),
                              {QStringLiteral("--install"), QStringLiteral(BUILD_DIR), QStringLiteral("--prefix"),
                               prefijo.path()});
    QVERIFY2(s.codigo == 0, qPrintable(s.texto));
}

void TstInstalacion::installedTree_holdsEachFileInItsPlace_data()
{
    QTest::addColumn<QString>("ruta");
    // Compared exactly in the test: only the program must be executable, and every other entry,
    // the .so included, must not be.
    QTest::addColumn<bool>("ejecutable");
    QTest::newRow("program") << QStringLiteral("bin/constitucion") << true;
    // Beside bin/, where the program looks for it on its first print.
    QTest::newRow("print module") << QStringLiteral("lib/constitucion/modulos/constitucion_imprimir.so") << false;
    QTest::newRow("desktop entry") << QStringLiteral("share/applications/%1.desktop").arg(Id) << false;
    QTest::newRow("appstream metainfo") << QStringLiteral("share/metainfo/%1.metainfo.xml").arg(Id) << false;
    QTest::newRow("scalable icon") << QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(Id) << false;
    QTest::newRow("manual page") << QStringLiteral("share/man/man1/constitucion.1.gz") << false;
    QTest::newRow("copyright") << QStringLiteral("share/doc/constitucion/copyright") << false;
    QTest::newRow("changelog") << QStringLiteral("share/doc/constitucion/changelog.gz") << false;
}

void TstInstalacion::installedTree_holdsEachFileInItsPlace()
{
    QFETCH(QString, ruta);
    QFETCH(bool, ejecutable);
    // isFile() is false both for a missing path and for a directory of that name. The size check
    // rejects an installed but empty file.
    const QFileInfo info(enPrefijo(ruta));
    QVERIFY2(info.isFile(), qPrintable(ruta));
    QVERIFY(info.size() > 0);
    QCOMPARE(info.isExecutable(), ejecutable);
}

void TstInstalacion::iconSizes_matchTheirFolders_data()
{
    QTest::addColumn<int>("lado");
    // Row names such as "48x48" are the same as the hicolor folder names being checked.
    for (const int lado : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", lado, lado) << lado;
}

void TstInstalacion::iconSizes_matchTheirFolders()
{
    QFETCH(int, lado);
    // Both %1 take lado and %2 takes Id. For lado 48 this gives
    // share/icons/hicolor/48x48/apps/<Id>.png inside the prefix.
    const QString ruta = enPrefijo(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(lado).arg(Id));
    QImageReader lector(ruta);
    // Format and size come from the PNG header before decoding. A missing file gives an empty
    // format, so this line also fails when the icon is absent.
    QCOMPARE(lector.format(), QByteArray("png"));
    QCOMPARE(lector.size(), QSize(lado, lado));
    const QImage imagen = lector.read();
    QVERIFY(!imagen.isNull());
    // Drawn, not blank: opaque in the middle, clear in the rounded corner.
    QCOMPARE(qAlpha(imagen.pixel(lado / 2, lado / 2)), 255);
    QCOMPARE(qAlpha(imagen.pixel(0, 0)), 0);
}

void TstInstalacion::scalableIcon_isSvg()
{
    QFile f(enPrefijo(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(Id)));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    // The first element of the document must be the svg root; a non-XML file fails here or at
    // hasError below.
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QStringLiteral("svg"));
    int rectangulos = 0;
    while (!xml.atEnd()) {
        // Counts rect elements at any depth, in order, until the end of the document or the first
        // parse error.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QStringLiteral("rect"))
            ++rectangulos;
    }
    // Checked after the loop because atEnd() also becomes true on a parse error; without this, a
    // truncated SVG could still pass on its rect count.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(rectangulos > 3);
}

void TstInstalacion::desktopEntry_validatesAndNamesTheProgramAndIcon()
{
    const QString ruta = enPrefijo(QStringLiteral("share/applications/%1.desktop").arg(Id));
    const Salida s = ejecutar(QStringLiteral("desktop-file-validate"), {ruta});
    QVERIFY2(s.codigo == 0, qPrintable(s.texto));
    // Zero exit alone is not enough: desktop-file-validate can exit 0 while printing hints, and
    // any printed line fails here.
    QVERIFY2(s.texto.trimmed().isEmpty(), qPrintable(s.texto)); // not even a hint
    // Exec must be the bare program name, with no path and no field codes, because the whole value
    // is compared.
    QCOMPARE(claveDeEscritorio(ruta, QStringLiteral("Exec")), QStringLiteral("constitucion"));
    QCOMPARE(claveDeEscritorio(ruta, QStringLiteral("Icon")), Id);
    QCOMPARE(claveDeEscritorio(ruta, QStringLiteral("Type")), QStringLiteral("Application"));
}

void TstInstalacion::metainfo_validatesAndLaunchesTheDesktopEntry()
{
    const QString ruta = enPrefijo(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(Id));
    // --no-net keeps the validator from checking URLs over the network. --no-color keeps terminal
    // escape codes out of the text printed on failure.
    const Salida s = ejecutar(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                                               QStringLiteral("--no-color"), ruta});
    QVERIFY2(s.codigo == 0, qPrintable(s.texto));
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    QString id, lanzable, binario, licenciaDatos, licenciaProyecto;
    // Every start element is visited in document order. When several elements share a name, the
    // last one read is kept, and readElementText moves the reader to that element's end.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QStringLiteral("id"))
            id = xml.readElementText();
        else if (xml.name() == QStringLiteral("launchable"))
            lanzable = xml.readElementText();
        else if (xml.name() == QStringLiteral("binary"))
            binario = xml.readElementText();
        else if (xml.name() == QStringLiteral("metadata_license"))
            licenciaDatos = xml.readElementText();
        else if (xml.name() == QStringLiteral("project_license"))
            licenciaProyecto = xml.readElementText();
    }
    QCOMPARE(id, Id);
    // The launchable must be the desktop entry's file name, which the installed-tree test places
    // under share/applications.
    QCOMPARE(lanzable, Id + QStringLiteral(".desktop"));
    QCOMPARE(binario, QStringLiteral("constitucion"));
    // The licences of the package's copyright file: the code's, and the Constitution's text.
    QCOMPARE(licenciaDatos, QStringLiteral("CC0-1.0"));
    QCOMPARE(licenciaProyecto, QStringLiteral("GPL-3.0-or-later AND LicenseRef-public-domain"));
}

void TstInstalacion::manualPage_isCompressedAndRendersWithoutWarnings()
{
    const QString ruta = enPrefijo(QStringLiteral("share/man/man1/constitucion.1.gz"));
    // The compression check runs first; man would read an ordinary gzip file just as well.
    COMPROBAR(compruebaGzip9n(ruta));
    const Pagina pagina = leerManual(ruta);
    // On failure, man's reason is on standard error, so that text is printed rather than the page.
    QVERIFY2(pagina.codigo == 0, qPrintable(pagina.avisos));
    QVERIFY2(pagina.avisos.isEmpty(), qPrintable(pagina.avisos));
    // Its whatis line, every option of --help, the keys and each exit status.
    const QStringList esperado = {
        QStringLiteral("constitucion - lector de la Constitución de la República Bolivariana de Venezuela"),
        QStringLiteral("SINOPSIS"), QStringLiteral("--articulo N"), QStringLiteral("-h, --help"),
        QStringLiteral("--version"), QStringLiteral("--orden texto"), QStringLiteral("-platform"), QStringLiteral("TECLADO"),
        QStringLiteral("Alt+RePág, Alt+AvPág"), QStringLiteral("Ctrl+Mayús+C"), QStringLiteral("F3, Mayús+F3"),
        QStringLiteral("ESTADO DE SALIDA"), QStringLiteral("ARCHIVOS")};
    // simplified() turns every run of whitespace, newlines included, into one space, so "ESTADO
    // DE\n   SALIDA" is found as "ESTADO DE SALIDA".
    const QString seguido = pagina.texto.simplified(); // lines joined as they wrap at 80 columns
    for (const QString &texto : esperado)
        QVERIFY2(seguido.contains(texto), qPrintable(texto + QStringLiteral(" not in\n") + pagina.texto));
    // Runs on the unjoined text: the heading, then indented lines starting 0, 1 and 2, in that
    // order. DotMatchesEverythingOption lets each .* run across the description lines between
    // them.
    const QRegularExpression estado(QStringLiteral("ESTADO DE SALIDA\\n\\s+0\\s.*\\n\\s+1\\s.*\\n\\s+2\\s"),
                                    QRegularExpression::DotMatchesEverythingOption);
    QVERIFY2(estado.match(pagina.texto).hasMatch(), qPrintable(pagina.texto));
    COMPROBAR(compruebaGzip9n(enPrefijo(QStringLiteral("share/doc/constitucion/changelog.gz"))));
}

void TstInstalacion::debianPackage_holdsTheTreeDependsOnQtAndStarts()
{
    // The .deb and its unpacked tree live here and are removed when the test ends.
    QTemporaryDir salida;
    QVERIFY(salida.isValid());
    // Runs CPack with the build's own configuration, only the DEB generator, and this directory as
    // its output.
    const Salida cpack = ejecutar(QStringLiteral(CPACK_COMMAND),
                                  {QStringLiteral("--config"), QStringLiteral(BUILD_DIR "/CPackConfig.cmake"),
                                   QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), salida.path()});
    QVERIFY2(cpack.codigo == 0, qPrintable(cpack.texto));
    const QStringList paquetes = QDir(salida.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
    // Exactly one package, so first() below is the one just built.
    QCOMPARE(paquetes.size(), 1);
    const QString deb = salida.filePath(paquetes.first());

    // dpkg-deb -f prints only the value of the named control field.
    const Salida depende = ejecutar(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Depends")});
    QCOMPARE(depende.codigo, 0);
    for (const char *paquete : {"libqt6widgets6", "libqt6gui6", "libqt6core6", "qt6-qpa-plugins", "fonts-liberation2",
                                "qt6-translations-l10n"})
        QVERIFY2(depende.texto.contains(QLatin1String(paquete)), qPrintable(depende.texto));

    // Qt takes its Wayland plugin in a Wayland session; the package asks for it without needing it.
    const Salida recomienda =
        ejecutar(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Recommends")});
    QCOMPARE(recomienda.codigo, 0);
    QVERIFY2(recomienda.texto.contains(QLatin1String("qt6-wayland")), qPrintable(recomienda.texto));

    // Every dependency resolves on this system (a simulated install changes nothing).
    const Salida simulada = ejecutar(QStringLiteral("apt-get"), {QStringLiteral("install"), QStringLiteral("-s"),
                                                                 QStringLiteral("-q"), deb});
    QVERIFY2(simulada.codigo == 0, qPrintable(simulada.texto));
    QVERIFY2(simulada.texto.contains(QStringLiteral("Inst constitucion")), qPrintable(simulada.texto));

    const QString raiz = salida.filePath(QStringLiteral("raiz"));
    // -x unpacks only the data tree, so the paths below start at usr/ under raiz.
    QCOMPARE(ejecutar(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, raiz}).codigo, 0);
    for (const QString &ruta : {QStringLiteral("usr/bin/constitucion"),
                                QStringLiteral("usr/lib/constitucion/modulos/constitucion_imprimir.so"),
                                QStringLiteral("usr/share/applications/%1.desktop").arg(Id),
                                QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(Id),
                                QStringLiteral("usr/share/icons/hicolor/scalable/apps/%1.svg").arg(Id),
                                QStringLiteral("usr/share/icons/hicolor/48x48/apps/%1.png").arg(Id)})
        QVERIFY2(QFileInfo(raiz + QLatin1Char('/') + ruta).isFile(), qPrintable(ruta));

    // Debian's own checker, as a packager runs it: no error and no warning.
    const Salida lintian = ejecutar(QStringLiteral("lintian"), {QStringLiteral("--fail-on"),
                                                                QStringLiteral("error,warning"), deb});
    QVERIFY2(lintian.codigo == 0, qPrintable(lintian.texto));
    const QRegularExpression errorOAviso(QStringLiteral("^[EW]: "), QRegularExpression::MultilineOption);
    QVERIFY2(!errorOAviso.match(lintian.texto).hasMatch(), qPrintable(lintian.texto));

    // The copyright file keeps the code's licence apart from the Constitution's official text.
    QFile copyright(raiz + QStringLiteral("/usr/share/doc/constitucion/copyright"));
    QVERIFY(copyright.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString derechos = QString::fromUtf8(copyright.readAll());
    for (const char *linea : {"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/",
                              "License: GPL-3.0-or-later", "License: public-domain", "Gaceta Oficial",
                              "N.º 5.453 Extraordinario, 24 de marzo de 2000"})
        QVERIFY2(derechos.contains(QString::fromUtf8(linea)), linea);

    // The changelog and the manual page name the package's version (lintian compares neither).
    const Salida version = ejecutar(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Version")});
    QCOMPARE(version.codigo, 0);
    const Salida cambios = ejecutar(QStringLiteral("gzip"), {QStringLiteral("-dc"),
                                    raiz + QStringLiteral("/usr/share/doc/constitucion/changelog.gz")});
    // The Version field is trimmed of dpkg-deb's trailing newline. For a version V, the
    // decompressed changelog must begin "constitucion (V) ".
    QVERIFY2(cambios.texto.startsWith(QStringLiteral("constitucion (%1) ").arg(version.texto.trimmed())),
             qPrintable(version.texto + cambios.texto));
    const Salida manual = ejecutar(QStringLiteral("gzip"), {QStringLiteral("-dc"),
                                   raiz + QStringLiteral("/usr/share/man/man1/constitucion.1.gz")});
    // Searches the page's source, not its rendering, for the quoted string "constitucion V".
    QVERIFY2(manual.texto.contains(QStringLiteral("\"constitucion %1\"").arg(version.texto.trimmed())),
             qPrintable(version.texto));

    const Salida mantenedor =
        ejecutar(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Maintainer")});
    // The whole Maintainer field must match exactly, after trimming.
    QCOMPARE(mantenedor.texto.trimmed(), QStringLiteral("Constitución 1999 <lector@example.org>"));

    // The packaged program starts and keeps running its event loop until it is stopped.
    QProcess programa;
    programa.setProcessChannelMode(QProcess::MergedChannels);
    // Starts the unpacked binary, not the one in the install prefix, so the packaged file itself
    // is exercised.
    programa.start(raiz + QStringLiteral("/usr/bin/constitucion"), {});
    QVERIFY(programa.waitForStarted());
    // waitForFinished returning false means the program was still running after two seconds. If it
    // exited earlier, its output is printed.
    QVERIFY2(!programa.waitForFinished(2000), qPrintable(QString::fromLocal8Bit(programa.readAll())));
    // kill() is followed by waitForFinished so the process has ended before QProcess is destroyed.
    programa.kill();
    programa.waitForFinished();
}

PRUEBA_GUILESS_MAIN(TstInstalacion)
#include "tst_instalacion.moc"
