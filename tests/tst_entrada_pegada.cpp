// Text the reader pastes, or types in another form (accents typed apart, full-width letters,
// soft hyphens, zero-width and no-break spaces), finds what the plainly typed text finds: in
// the search window, the concordance's word box, the statistics list's type-to-search and the
// article selector. Each form goes in by real key events and, where a text box takes it, by the
// clipboard (Ctrl+V).
#include "arranque_completo.h"
#include "avisos_qt.h"
#include "form1.h"
#include "teclear.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// How a text reaches its box.
enum class Via { Teclas, Portapapeles };

void poner(QLineEdit *caja, const QString &texto, Via via)
{
    caja->setFocus();
    QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(caja, Qt::Key_Delete);
    if (via == Via::Teclas) {
        teclear(caja, texto);
    } else {
        QApplication::clipboard()->setText(texto);
        QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
    }
}

// The forms of each query: as pasted from elsewhere, and as typed plainly.
void formas()
{
    QTest::addColumn<QString>("otra");
    QTest::addColumn<QString>("llana");
    QTest::newRow("accent typed apart") << u"constitucio\u0301n"_s << u"constitución"_s;
    QTest::newRow("tilde typed apart") << u"nin\u0303os"_s << u"niños"_s;
    QTest::newRow("soft hyphen") << u"consti\u00ADtución"_s << u"constitución"_s;
    QTest::newRow("zero-width space") << u"vivien\u200Bda"_s << u"vivienda"_s;
    QTest::newRow("zero-width joiners") << u"vi\u200Cvi\u200Den\u2060da"_s << u"vivienda"_s;
    QTest::newRow("byte order mark") << u"\uFEFFvivienda"_s << u"vivienda"_s;
    QTest::newRow("full-width letters") << u"ｃｏｎｓｔｉｔｕｃｉóｎ"_s << u"constitución"_s;
    QTest::newRow("no-break space in a phrase") << u"\"derechos\u00A0humanos\""_s << u"\"derechos humanos\""_s;
    QTest::newRow("em space between words") << u"derecho\u2003vivienda"_s << u"derecho vivienda"_s;
}

} // namespace

Q_DECLARE_METATYPE(Via)

class TstEntradaPegada : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void searchWindow_otherForms_findWhatThePlainFormFinds_data() { formas(); }
    void searchWindow_otherForms_findWhatThePlainFormFinds();
    void concordanceBox_otherForms_listThePlainFormsWords_data() { formas(); }
    void concordanceBox_otherForms_listThePlainFormsWords();
    void statistics_fullWidthKeys_findThePlainWord();
    void selector_fullWidthDigits_goToTheArticle();

private:
    std::unique_ptr<Form1> ventana;
};

void TstEntradaPegada::init()
{
    ventana = std::make_unique<Form1>();
    ventana->show();
    ventana->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
    QVERIFY(esperarArranque(ventana.get()));
}

void TstEntradaPegada::cleanup()
{
    ventana.reset();
}

void TstEntradaPegada::searchWindow_otherForms_findWhatThePlainFormFinds()
{
    QFETCH(QString, otra);
    QFETCH(QString, llana);
    QTest::keyClick(ventana.get(), Qt::Key_F, Qt::ControlModifier);
    QWidget *buscador = nullptr;
    QTRY_VERIFY((buscador = ventana->findChild<QWidget *>(u"VentanaBuscar"_s)) && buscador->isActiveWindow());
    auto *const caja = buscador->findChild<QLineEdit *>(u"Texto_Buscar"_s);
    auto *const cuenta = buscador->findChild<QLabel *>(u"Cuenta_Buscar"_s);
    const QAbstractItemModel *const filas = buscador->findChild<QTableView *>(u"Lista_Resultados"_s)->model();
    // What the window shows: the count line and every row's entry and hits.
    const auto leido = [&] {
        QStringList r{cuenta->text()};
        for (int i = 0; i < filas->rowCount(); ++i)
            r << filas->index(i, 0).data().toString() + u" "_s + filas->index(i, 1).data().toString();
        return r;
    };
    poner(caja, llana, Via::Teclas);
    const QStringList esperado = leido();
    QVERIFY2(esperado.size() > 1, qPrintable(esperado.join(u'\n')));
    for (const Via via : {Via::Teclas, Via::Portapapeles}) {
        poner(caja, otra, via);
        QCOMPARE(leido(), esperado);
    }
}

void TstEntradaPegada::concordanceBox_otherForms_listThePlainFormsWords()
{
    QFETCH(QString, otra);
    QFETCH(QString, llana);
    ventana->findChild<QTabWidget *>(u"PageControl1"_s)->setCurrentIndex(1);
    auto *const caja = ventana->findChild<QLineEdit *>(u"Edit1"_s);
    auto *const palabras = ventana->findChild<QListWidget *>(u"ListBox1"_s);
    const auto leido = [palabras] {
        QStringList r;
        for (int i = 0; i < palabras->count(); ++i)
            r << palabras->item(i)->text();
        return r;
    };
    // The box filters by the beginning of a word: the plain form's words, none for words apart.
    poner(caja, llana, Via::Teclas);
    const QStringList esperado = leido();
    if (!llana.contains(u' '))
        QVERIFY2(!esperado.isEmpty(), qPrintable(llana));
    for (const Via via : {Via::Teclas, Via::Portapapeles}) {
        poner(caja, otra, via);
        QCOMPARE(leido(), esperado);
        QCOMPARE(palabras->isVisible(), true);
    }
}

void TstEntradaPegada::statistics_fullWidthKeys_findThePlainWord()
{
    ventana->findChild<QTabWidget *>(u"PageControl1"_s)->setCurrentIndex(2);
    auto *const lista = ventana->findChild<QTableView *>(u"ListView1"_s);
    QTRY_VERIFY(lista->isVisible());
    lista->setFocus();
    QTest::keyClick(lista, Qt::Key_Home);
    QCOMPARE(lista->currentIndex().row(), 0);
    teclear(lista, u"ｖｉｖｉｅｎｄａ"_s);
    QCOMPARE(lista->currentIndex().siblingAtColumn(0).data().toString(), u"Vivienda"_s);
}

void TstEntradaPegada::selector_fullWidthDigits_goToTheArticle()
{
    QTest::keyClick(ventana.get(), Qt::Key_G, Qt::ControlModifier);
    teclear(QApplication::focusWidget(), u"１５７"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(ventana->findChild<QLabel *>(u"StaticText1"_s)->text(), u"Artículo 157"_s);
}

PRUEBA_MAIN(TstEntradaPegada)
#include "tst_entrada_pegada.moc"
