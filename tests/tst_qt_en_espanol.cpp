// Qt's own dialogs as the reader meets them when printing: the print dialog (its options and
// its printer properties), the page set-up dialog, the preview and the file dialog its "..."
// opens, with the program's translations installed as at start. Every text they show (labels,
// buttons, group and tab titles, list items, tooltips, the file list's columns and types) is
// read and none may be English. Run in the Spanish locale and in the C locale (CMakeLists.txt).
#include "avisos_qt.h"
#include "traduccion_qt.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// What Qt shows in these dialogs when its Spanish catalogue lacks the words, as seen with
// Debian 12's qtbase_es, and other words of Qt's English that would say the same.
const QStringList Ingles = {
    u"Double Sided Printing"_s,
    u"Long side binding"_s,
    u"Short side binding"_s,
    u"Off"_s,
    u"Pages"_s,
    u"Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
    "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9."_s,
    u"Advanced"_s,
    u"There are conflicts in some options. Please fix them."_s,
    u"Folder"_s,
    u"Drive"_s,
};
// English words none of these dialogs says in Spanish.
const QStringList PalabrasInglesas = {
    u"Print"_s, u"Printing"_s, u"Printer"_s, u"Page"_s, u"Pages"_s, u"Options"_s, u"Advanced"_s, u"Cancel"_s,
    u"Save"_s, u"File"_s, u"Files"_s, u"Folder"_s, u"Drive"_s, u"Name"_s, u"Size"_s, u"Type"_s, u"Date"_s,
    u"Modified"_s, u"side"_s, u"binding"_s, u"Double"_s, u"Sided"_s, u"Off"_s, u"On"_s, u"Copies"_s,
    u"Collate"_s, u"Reverse"_s, u"Grayscale"_s, u"Portrait"_s, u"Landscape"_s, u"Margins"_s, u"Paper"_s,
    u"Orientation"_s, u"Specify"_s, u"There"_s, u"Please"_s, u"Look"_s, u"Back"_s, u"Forward"_s,
    u"Parent"_s, u"Directory"_s, u"Create"_s, u"New"_s, u"List"_s, u"View"_s, u"Detail"_s, u"Show"_s,
    u"Hidden"_s, u"Rename"_s, u"Delete"_s, u"Close"_s, u"Preview"_s, u"Zoom"_s, u"First"_s, u"Last"_s,
    u"Next"_s, u"Previous"_s, u"Fit"_s, u"Setup"_s, u"Layout"_s, u"Output"_s, u"Location"_s,
    u"Selection"_s, u"Current"_s, u"Even"_s, u"Odd"_s, u"All"_s, u"the"_s, u"and"_s, u"of"_s, u"to"_s,
    u"from"_s, u"Source"_s, u"Job"_s, u"Banner"_s, u"Pages per sheet"_s, u"Unit"_s, u"Custom"_s,
};

// Every text a dialog and what it holds show, and say to a screen reader.
QStringList textos(const QWidget *dialogo)
{
    QStringList t{dialogo->windowTitle()};
    for (const QWidget *w : dialogo->findChildren<QWidget *>()) {
        if (const auto *l = qobject_cast<const QLabel *>(w))
            t << l->text();
        if (const auto *b = qobject_cast<const QAbstractButton *>(w))
            t << b->text();
        if (const auto *g = qobject_cast<const QGroupBox *>(w))
            t << g->title();
        if (const auto *c = qobject_cast<const QComboBox *>(w)) {
            for (int i = 0; i < c->count(); ++i)
                t << c->itemText(i);
        }
        if (const auto *p = qobject_cast<const QTabWidget *>(w)) {
            for (int i = 0; i < p->count(); ++i)
                t << p->tabText(i);
        }
        if (const auto *e = qobject_cast<const QLineEdit *>(w))
            t << e->placeholderText();
        if (const auto *v = qobject_cast<const QAbstractItemView *>(w); v && v->model()) {
            const QAbstractItemModel *m = v->model();
            for (int c = 0; c < m->columnCount(v->rootIndex()); ++c)
                t << m->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < qMin(m->rowCount(v->rootIndex()), 50); ++r) {
                for (int c = 0; c < m->columnCount(v->rootIndex()); ++c)
                    t << m->index(r, c, v->rootIndex()).data().toString();
            }
        }
        t << w->toolTip() << w->accessibleName() << w->accessibleDescription();
    }
    for (const QAction *a : dialogo->findChildren<QAction *>())
        t << a->text() << a->toolTip();
    t.removeAll(QString());
    return t;
}

// The texts that are English, each with why.
QStringList inglesEn(const QStringList &vistos)
{
    QStringList malos;
    static const QRegularExpression palabra(u"[A-Za-z]+"_s);
    for (const QString &visto : vistos) {
        const QString limpio = QString(visto).remove(u'&').remove(QRegularExpression(u"[:.]+$"_s)).trimmed();
        if (Ingles.contains(limpio)) {
            malos << u"«%1»"_s.arg(visto);
            continue;
        }
        for (auto m = palabra.globalMatch(limpio); m.hasNext();) {
            const QString p = m.next().captured();
            if (PalabrasInglesas.contains(p)) {
                malos << u"«%1» (%2)"_s.arg(visto, p);
                break;
            }
        }
    }
    malos.removeDuplicates();
    return malos;
}

} // namespace

class TstQtEnEspanol : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void printDialog_withOptionsAndProperties();
    void pageSetupDialog();
    void previewDialog();
    void fileDialog_listingAFolderAndAFile();
};

void TstQtEnEspanol::initTestCase()
{
    qInfo("locale %s", qPrintable(QLocale::system().name()));
    QVERIFY2(instalarTraduccionQt(), "Qt's Spanish catalogue (qt6-translations-l10n) is missing");
}

void TstQtEnEspanol::printDialog_withOptionsAndProperties()
{
    QPrinter impresora(QPrinter::HighResolution);
    QPrintDialog dialogo(&impresora);
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
    QStringList vistos = textos(&dialogo);
    QVERIFY(vistos.contains(u"Imprimir"_s));
    // Its printer's properties, a dialog of their own, read from inside their modal loop.
    auto *const propiedades = dialogo.findChild<QAbstractButton *>(u"properties"_s);
    QVERIFY(propiedades);
    QStringList enPropiedades;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget() && QApplication::activeModalWidget() != &dialogo);
        enPropiedades = textos(QApplication::activeModalWidget());
        static_cast<QDialog *>(QApplication::activeModalWidget())->reject();
    });
    if (propiedades->isEnabled()) {
        propiedades->click();
        QVERIFY(enPropiedades.size() > 20);
    }
    vistos << enPropiedades;
    const QStringList malos = inglesEn(vistos);
    QVERIFY2(malos.isEmpty(), qPrintable(malos.join(u"\n"_s)));
    QVERIFY(vistos.contains(u"Encuadernación por el lado largo"_s));
}

void TstQtEnEspanol::pageSetupDialog()
{
    QTest::ignoreMessage(QtWarningMsg, "QPageSetupDialog: Cannot be used on non-native printers");
    QPrinter impresora(QPrinter::HighResolution);
    QPageSetupDialog dialogo(&impresora);
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
    const QStringList vistos = textos(&dialogo);
    QVERIFY(vistos.contains(u"Orientación"_s));
    const QStringList malos = inglesEn(vistos);
    QVERIFY2(malos.isEmpty(), qPrintable(malos.join(u"\n"_s)));
}

void TstQtEnEspanol::previewDialog()
{
    QPrinter impresora(QPrinter::HighResolution);
    QPrintPreviewDialog dialogo(&impresora);
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
    const QStringList vistos = textos(&dialogo);
    QVERIFY(vistos.contains(u"Ajustar ancho"_s));
    const QStringList malos = inglesEn(vistos);
    QVERIFY2(malos.isEmpty(), qPrintable(malos.join(u"\n"_s)));
}

void TstQtEnEspanol::fileDialog_listingAFolderAndAFile()
{
    QTemporaryDir carpeta;
    QVERIFY(carpeta.isValid());
    QVERIFY(QDir(carpeta.path()).mkdir(u"anexos"_s));
    QFile pdf(carpeta.filePath(u"Artículo 157.pdf"_s));
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    pdf.close();
    // As the print dialog's "..." asks for the file to print to.
    QFileDialog dialogo(nullptr, QPrintDialog::tr("Print To File ..."), carpeta.path(), u"PDF (*.pdf)"_s);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setViewMode(QFileDialog::Detail);
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
    QStringList vistos;
    // The list fills as the folder is read.
    QTRY_VERIFY((vistos = textos(&dialogo)).contains(u"anexos"_s));
    const QStringList malos = inglesEn(vistos);
    QVERIFY2(malos.isEmpty(), qPrintable(malos.join(u"\n"_s)));
    QVERIFY(vistos.contains(u"Carpeta"_s));
    QVERIFY(vistos.contains(u"Artículo 157.pdf"_s));
}

PRUEBA_MAIN(TstQtEnEspanol)
#include "tst_qt_en_espanol.moc"
