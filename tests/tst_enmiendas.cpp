// Finding the five articles Enmienda N.º 1 of 2009 modified: the words of their note in the
// whole-text search (the search window, F3 and --buscar), marked in the note like any hit;
// and constitucion --enmiendas.
#include "arranque_completo.h"
#include "avisos_qt.h"
#include "estado_lector.h"
#include "form1.h"
#include "linea_de_ordenes.h"
#include "teclear.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString Nota = u"Artículo modificado por la Enmienda N.º 1 (Gaceta Oficial N.º 5.908 Extraordinario, 19 de "
                     u"febrero de 2009). Se muestra el texto de 1999. La enmienda suprimió, en este artículo y en "
                     u"los otros cuatro que modificó, los límites a la reelección de gobernadores, legisladores "
                     u"estadales, alcaldes, diputados a la Asamblea Nacional y Presidente de la República; la "
                     u"redacción enmendada se lee en esa Gaceta Oficial."_s;

const QStringList Cinco{u"Artículo 160 (enmendado)"_s, u"Artículo 162 (enmendado)"_s, u"Artículo 174 (enmendado)"_s,
                        u"Artículo 192 (enmendado)"_s, u"Artículo 230 (enmendado)"_s};

// The real program with no display; its standard output and exit code.
std::pair<QString, int> ejecutar(const QStringList &argumentos)
{
    QProcess programa;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        entorno.remove(QLatin1String(variable));
    programa.setProcessEnvironment(entorno);
    programa.start(QStringLiteral(CONSTITUCION_EXE), argumentos);
    if (!programa.waitForFinished(30000) || programa.exitStatus() != QProcess::NormalExit)
        return {u"(did not finish)"_s, -1};
    return {QString::fromUtf8(programa.readAllStandardOutput()), programa.exitCode()};
}

} // namespace

class TstEnmiendas : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_enmiendasTakesNoValueAndNoArticle_data();
    void commandLine_enmiendasTakesNoValueAndNoArticle();
    void program_listsTheFiveWithTheNote();
    void search_noteWordsFindTheAmendedArticles_data();
    void search_noteWordsFindTheAmendedArticles();
    void search_hitsInTheNoteAreMarkedThere();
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
    const auto [salida, codigo] = ejecutar({u"--enmiendas"_s});
    QCOMPARE(codigo, 0);
    const QStringList lineas = salida.split(u'\n');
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

// The answers, judged by reading the texts and the note: "2009" and "5.908" are only in the
// note; "Gaceta Oficial" is also in articles 215 and 349 and the final provision; "enmienda"
// (and "enmiendas") in articles 187, 340, 341 and 346; "enmendados" in article 341. The rows
// are compared as sets: the order of the list is the ranking's.
void TstEnmiendas::search_noteWordsFindTheAmendedArticles_data()
{
    QTest::addColumn<QString>("consulta");
    QTest::addColumn<QStringList>("entradas");
    QTest::newRow("2009") << u"2009"_s << Cinco;
    QTest::newRow("5.908") << u"5.908"_s << Cinco;
    QTest::newRow("\"Gaceta Oficial\"")
        << u"\"Gaceta Oficial\""_s
        << QStringList{Cinco[0], Cinco[1], Cinco[2], Cinco[3], u"Artículo 215"_s, Cinco[4], u"Artículo 349"_s,
                       u"Disposición Final Única"_s};
    QTest::newRow("enmienda") << u"enmienda"_s
                              << QStringList{Cinco[0], Cinco[1], Cinco[2], u"Artículo 187"_s, Cinco[3], Cinco[4],
                                             u"Artículo 340"_s, u"Artículo 341"_s, u"Artículo 346"_s};
    QTest::newRow("enmendado") << u"enmendado"_s << Cinco + QStringList{u"Artículo 341"_s};
}

void TstEnmiendas::search_noteWordsFindTheAmendedArticles()
{
    QFETCH(QString, consulta);
    QFETCH(QStringList, entradas);
    // The search window: its rows, in the order of the text, and its count.
    Form1 ventana;
    ventana.show();
    ventana.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&ventana));
    QVERIFY(esperarArranque(&ventana));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    QLineEdit *caja = nullptr;
    QVERIFY(QTest::qWaitFor([&] {
        caja = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        return caja && caja->objectName() == u"Texto_Buscar"_s;
    }));
    teclear(caja, consulta);
    const QAbstractItemModel *const filas = ventana.findChild<QTableView *>(u"Lista_Resultados"_s)->model();
    QStringList halladas;
    for (int f = 0; f < filas->rowCount(); ++f)
        halladas << filas->index(f, 0).data().toString();
    halladas.sort();
    entradas.sort();
    QCOMPARE(halladas, entradas);
    const QString cuenta = ventana.findChild<QLabel *>(u"Cuenta_Buscar"_s)->text();
    QVERIFY2(cuenta.contains(u" en %1 entradas"_s.arg(entradas.size())), qPrintable(cuenta));
    if (consulta == u"2009"_s)
        QCOMPARE(cuenta, u"5 coincidencias en 5 entradas"_s);

    // --buscar: the same entries, each block headed by its name; the hit in the note between [ ].
    const auto [salida, codigo] = ejecutar({u"--buscar"_s, consulta});
    QCOMPARE(codigo, 0);
    QStringList bloques;
    for (const QString &linea : salida.split(u'\n'))
        if (const auto m = QRegularExpression(u"^(\\S.*): \\d+ coincidencias?$"_s).match(linea); m.hasMatch())
            bloques << m.captured(1);
    bloques.sort();
    QCOMPARE(bloques, entradas);
    if (consulta == u"2009"_s)
        QVERIFY2(salida.contains(u"19 de febrero de [2009]"_s), qPrintable(salida));
}

// Choosing a row whose hit is in the note shows the entry with the note's hit marked (bold on
// yellow, the current one on dark orange) and the text unmarked; F3 goes on to the next entry.
void TstEnmiendas::search_hitsInTheNoteAreMarkedThere()
{
    Form1 ventana;
    ventana.show();
    ventana.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&ventana));
    QVERIFY(esperarArranque(&ventana));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(QTest::qWaitFor([] {
        return QApplication::focusWidget() && QApplication::focusWidget()->objectName() == u"Texto_Buscar"_s;
    }));
    teclear(QApplication::focusWidget(), u"2009"_s);
    // The five hold the year once each; in the text's order (Ctrl+1) the first row is Artículo 160.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(UnitM01::Articulo_Actual, 161);
    auto *const aviso = ventana.findChild<QLabel *>(u"Aviso_Enmienda"_s);
    QVERIFY(aviso && aviso->isVisible());
    QCOMPARE(aviso->textFormat(), Qt::RichText);
    QVERIFY2(aviso->text().contains(u"19 de febrero de <span style=\"background-color:#ff8c00\">2009</span>"_s),
             qPrintable(aviso->text()));
    // What a screen reader reads of it is still the note's words.
    QVERIFY(QAccessible::queryAccessibleInterface(aviso)->text(QAccessible::Name).contains(u"de febrero de 2009)"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QTRY_COMPARE(UnitM01::Articulo_Actual, 163);
    QVERIFY(aviso->text().contains(u"<span style=\"background-color:#ff8c00\">2009</span>"_s));
    // An entry shown without the search marks nothing in its note.
    ventana.elegirArticulo(230);
    QCOMPARE(aviso->textFormat(), Qt::PlainText);
    QCOMPARE(aviso->text(), Nota);
}

PRUEBA_MAIN(TstEnmiendas)
#include "tst_enmiendas.moc"
