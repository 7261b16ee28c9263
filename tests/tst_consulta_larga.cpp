// A query as long as a pasted page in the search window: cut at its limit, which the count
// line tells, and keys typed into it while earlier ones are still being answered are never
// searched one by one behind each other: only the text they leave is searched. Counted in
// searches and in turns of the event loop, never timed.
#include "arranque_completo.h"
#include "avisos_qt.h"
#include "form1.h"
#include "ventana_buscar.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// "derecho" and then exclusions of two-word phrases no entry holds, to 32,000 characters.
QString consultaHostil()
{
    QString q = u"derecho"_s;
    for (char a = 'a'; q.size() < 32000; a = a == 'z' ? 'a' : char(a + 1))
        for (char b = 'a'; b <= 'z' && q.size() < 32000; ++b)
            q += QStringLiteral(" -\"e %1%2\"").arg(QLatin1Char(a)).arg(QLatin1Char(b));
    return q.left(32000);
}

} // namespace

class TstConsultaLarga : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pastedPage_isCutAndTheCountLineSaysHowMuchWasUsed();
    void keysWaitingBehindASearch_onlyTheLastTextIsSearched_data();
    void keysWaitingBehindASearch_onlyTheLastTextIsSearched();

private:
    VentanaBuscar *abrir();
    QLineEdit *caja() const { return buscador->findChild<QLineEdit *>(u"Texto_Buscar"_s); }
    QString cuenta() const { return buscador->findChild<QLabel *>(u"Cuenta_Buscar"_s)->text(); }
    void pegar(const QString &texto) const
    {
        QApplication::clipboard()->setText(texto);
        QTest::keyClick(caja(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(caja(), Qt::Key_V, Qt::ControlModifier);
    }

    std::unique_ptr<Form1> ventana;
    VentanaBuscar *buscador = nullptr;
};

void TstConsultaLarga::init()
{
    ventana = std::make_unique<Form1>();
    ventana->show();
    ventana->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
    QVERIFY(esperarArranque(ventana.get()));
    QTest::keyClick(ventana.get(), Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY((buscador = ventana->findChild<VentanaBuscar *>(u"VentanaBuscar"_s)) && buscador->isActiveWindow());
}

void TstConsultaLarga::cleanup()
{
    buscador = nullptr;
    ventana.reset();
}

void TstConsultaLarga::pastedPage_isCutAndTheCountLineSaysHowMuchWasUsed()
{
    pegar(consultaHostil());
    QCOMPARE(caja()->text().size(), 32000);
    // 4,999 characters: "derecho" and 624 exclusions of eight, up to the last space outside
    // quotes before 5,000.
    const QString aviso = u". Consulta recortada: se usaron 4999 de 32.000 caracteres."_s;
    QVERIFY2(cuenta().endsWith(aviso), qPrintable(cuenta()));
    const QString enteras = cuenta();
    // What is cut away changes nothing: the same count line as the words used alone.
    pegar(consultaHostil().left(4999));
    QCOMPARE(cuenta() + aviso, enteras);
    QVERIFY(cuenta().contains(u"coincidencias en"_s));
}

void TstConsultaLarga::keysWaitingBehindASearch_onlyTheLastTextIsSearched_data()
{
    QTest::addColumn<QString>("consulta");
    QTest::newRow("plain") << u"derecho"_s;
    QTest::newRow("32,000 characters") << consultaHostil();
}

void TstConsultaLarga::keysWaitingBehindASearch_onlyTheLastTextIsSearched()
{
    QFETCH(QString, consulta);
    pegar(consulta);
    QTest::keyClick(caja(), Qt::Key_Home);
    // Nine keys that arrived together while the window was busy: the same time on each, as
    // the window system stamps keys pressed within one millisecond. "vivienda " before the query.
    QSignalSpy busquedas(buscador, &VentanaBuscar::resultadosCambiados);
    QString buscado; // the text box's text at the last search
    connect(buscador, &VentanaBuscar::resultadosCambiados, this, [&] { buscado = caja()->text(); });
    const QString tecleado = u"vivienda "_s;
    for (const QChar c : tecleado) {
        const Qt::Key tecla = c == u' ' ? Qt::Key_Space : Qt::Key(c.toUpper().unicode());
        for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
            auto *const evento = new QKeyEvent(tipo, tecla, Qt::NoModifier, QString(c));
            evento->setTimestamp(1000);
            QCoreApplication::postEvent(caja(), evento);
        }
    }
    // Turns of the event loop until the window shows the results of the whole text typed.
    const QString final = tecleado + consulta;
    int vueltas = 0;
    while (vueltas < 20 && buscado != final) {
        QCoreApplication::processEvents();
        ++vueltas;
    }
    QCOMPARE(caja()->text(), final);
    // The first key is searched when it comes; the eight behind it, once, for the text they leave.
    QCOMPARE(busquedas.count(), 2);
    QCOMPARE(vueltas, 2);
    // What it shows is what that text shows when set at once.
    const QString mostrada = cuenta();
    QVERIFY(mostrada.contains(u"coincidencias en"_s));
    caja()->clear();
    caja()->setText(final);
    QCOMPARE(cuenta(), mostrada);
}

PRUEBA_MAIN(TstConsultaLarga)
#include "tst_consulta_larga.moc"
