// Finding the five articles Enmienda N.º 1 of 2009 modified: constitucion --enmiendas, and
// (tst_enmiendas_busqueda) the note's words in the whole-text search.
#include "avisos_qt.h"
#include "linea_de_ordenes.h"

#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString Nota = u"Artículo modificado por la Enmienda N.º 1 (Gaceta Oficial N.º 5.908 Extraordinario, 19 de "
                     u"febrero de 2009). Se muestra el texto de 1999. La enmienda suprimió, en este artículo y en "
                     u"los otros cuatro que modificó, los límites a la reelección de gobernadores, legisladores "
                     u"estadales, alcaldes, diputados a la Asamblea Nacional y Presidente de la República; la "
                     u"redacción enmendada se lee en esa Gaceta Oficial."_s;

} // namespace

class TstEnmiendas : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_enmiendasTakesNoValueAndNoArticle_data();
    void commandLine_enmiendasTakesNoValueAndNoArticle();
    void program_listsTheFiveWithTheNote();
};

void TstEnmiendas::commandLine_enmiendasTakesNoValueAndNoArticle_data()
{
    QTest::addColumn<QStringList>("argumentos");
    QTest::addColumn<bool>("aceptado");
    QTest::newRow("alone") << QStringList{u"--enmiendas"_s} << true;
    QTest::newRow("with Qt's options") << QStringList{u"--enmiendas"_s, u"-platform"_s, u"offscreen"_s} << true;
    QTest::newRow("an article after it") << QStringList{u"--enmiendas"_s, u"5"_s} << false;
    QTest::newRow("an article before it") << QStringList{u"5"_s, u"--enmiendas"_s} << false;
    QTest::newRow("with --texto") << QStringList{u"--texto"_s, u"230"_s, u"--enmiendas"_s} << false;
    QTest::newRow("with --buscar") << QStringList{u"--enmiendas"_s, u"--buscar"_s, u"x"_s} << false;
    QTest::newRow("twice") << QStringList{u"--enmiendas"_s, u"--enmiendas"_s} << false;
    QTest::newRow("with a value") << QStringList{u"--enmiendas=5"_s} << false;
}

void TstEnmiendas::commandLine_enmiendasTakesNoValueAndNoArticle()
{
    QFETCH(QStringList, argumentos);
    QFETCH(bool, aceptado);
    const Ordenes o = leerOrdenes(argumentos);
    QCOMPARE(o.accion, aceptado ? Ordenes::Accion::Enmiendas : Ordenes::Accion::Error);
    if (!aceptado)
        QVERIFY2(o.error.contains(u"--enmiendas, --help o --version"_s), qPrintable(o.error));
    QVERIFY(textoAyuda().contains(u"  --enmiendas       escribe los cinco artículos"_s));
}

// The real program, with no display: five lines, a blank one, the note; exit 0.
void TstEnmiendas::program_listsTheFiveWithTheNote()
{
    QProcess programa;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        entorno.remove(QLatin1String(variable));
    programa.setProcessEnvironment(entorno);
    programa.start(QStringLiteral(CONSTITUCION_EXE), {u"--enmiendas"_s});
    QVERIFY(programa.waitForFinished(30000));
    QCOMPARE(programa.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programa.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(programa.readAllStandardError()), QString());
    const QStringList lineas = QString::fromUtf8(programa.readAllStandardOutput()).split(u'\n');
    const QStringList esperadas{
        u"Artículo 160 — TÍTULO IV DEL PODER PÚBLICO — Capítulo III Del Poder Público Estadal"_s,
        u"Artículo 162 — TÍTULO IV DEL PODER PÚBLICO — Capítulo III Del Poder Público Estadal"_s,
        u"Artículo 174 — TÍTULO IV DEL PODER PÚBLICO — Capítulo IV Del Poder Público Municipal"_s,
        u"Artículo 192 — TÍTULO V DE LA ORGANIZACIÓN DEL PODER PÚBLICO NACIONAL — Capítulo I Del Poder Legislativo "
        u"Nacional — Sección Primera: Disposiciones Generales"_s,
        u"Artículo 230 — TÍTULO V DE LA ORGANIZACIÓN DEL PODER PÚBLICO NACIONAL — Capítulo II Del Poder Ejecutivo "
        u"Nacional — Sección Primera: Del Presidente o Presidenta de la República"_s,
        QString(),
        Nota,
        QString(), // the output ends with a line feed
    };
    QCOMPARE(lineas, esperadas);
}

PRUEBA_GUILESS_MAIN(TstEnmiendas)
#include "tst_enmiendas.moc"
