// The brief notes that say an action worked: after Ctrl+Shift+C and after a PDF is written,
// or why it was not. Through the real window, the real print dialog and real key events: the
// note is seen near the reader, takes no focus, goes by itself and is told once to a screen
// reader. And the check of a written PDF on its own, file by file.
#include "arranque_completo.h"
#include "avisos_qt.h"
#include "comprobar.h"
#include "estado_lector.h"
#include "form1.h"
#include "pdf_guardado.h"
#include "richtextview.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Enter on the print dialog, from outside the watcher's tick: what the dialog asks then (a
// message box of its own) is another modal loop, which the watcher, not running, could not serve.
void aceptar(QDialog *d)
{
    QTimer::singleShot(0, d, [d] { QTest::keyClick(d, Qt::Key_Return); });
}

// Every announcement made while a test runs: the names of the notifications shown.
QStringList anuncios;

void registrar(QAccessibleEvent *evento)
{
    if (evento->type() != QAccessible::ObjectShow)
        return;
    QAccessibleInterface *const i = evento->accessibleInterface();
    if (i && i->role() == QAccessible::Notification)
        anuncios << i->text(QAccessible::Name);
}

} // namespace

class TstConfirmacion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void pdfCheck_saysWhyAFileIsNoPdf_data();
    void pdfCheck_saysWhyAFileIsNoPdf();
    void copy_confirmedNearTheTextWithoutTheFocus_data();
    void copy_confirmedNearTheTextWithoutTheFocus();
    void pdf_confirmedWithItsPath();
    void pdf_aFailedWriteSaysWhy();
    void pdf_aFolderThatCannotBeWrittenIsRefusedByTheDialog();

private:
    QWidget *foco() const { return QApplication::focusWidget(); }
    void tecla(QKeyCombination t) const { QTest::keyClick(foco(), t.key(), t.keyboardModifiers()); }
    QLabel *nota() const { return ventana->findChild<QLabel *>(u"Confirmacion"_s); }
    // Ctrl+P where the keyboard is; the print dialog is given the file and accepted with Enter,
    // and what Qt asks then (overwrite?) answered by responder.
    bool imprimirA(const QString &archivo, const std::function<void(QMessageBox *)> &responder = {});

    std::unique_ptr<Form1> ventana;
    std::unique_ptr<QTemporaryDir> carpeta;
    QTimer vigia;
    std::function<void(QWidget *)> alAparecer;
};

void TstConfirmacion::initTestCase()
{
    QAccessible::setActive(true);
    QAccessible::installUpdateHandler(registrar);
    QTRY_VERIFY(QAccessible::isActive());
    vigia.setInterval(10);
    connect(&vigia, &QTimer::timeout, this, [this] {
        QWidget *const modal = QApplication::activeModalWidget();
        if (alAparecer && modal && modal->isVisible())
            alAparecer(modal);
    });
    vigia.start();
}

void TstConfirmacion::cleanupTestCase()
{
    QAccessible::installUpdateHandler(nullptr);
}

void TstConfirmacion::init()
{
    carpeta = std::make_unique<QTemporaryDir>();
    QVERIFY(carpeta->isValid());
    ventana = std::make_unique<Form1>();
    ventana->show();
    ventana->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
    QVERIFY(esperarArranque(ventana.get()));
    ventana->elegirArticulo(119);
    QTest::qWait(50);
    anuncios.clear();
}

void TstConfirmacion::cleanup()
{
    alAparecer = nullptr;
    ventana.reset();
    carpeta.reset();
}

bool TstConfirmacion::imprimirA(const QString &archivo, const std::function<void(QMessageBox *)> &responder)
{
    bool dialogo = false;
    alAparecer = [&](QWidget *modal) {
        if (auto *const caja = qobject_cast<QMessageBox *>(modal)) {
            if (responder)
                responder(caja);
            return;
        }
        auto *const d = qobject_cast<QPrintDialog *>(modal);
        if (!d || dialogo)
            return;
        dialogo = true;
        d->findChild<QLineEdit *>(u"filename"_s)->setText(archivo);
        aceptar(d);
    };
    tecla(Qt::CTRL | Qt::Key_P);
    alAparecer = nullptr;
    return dialogo;
}

void TstConfirmacion::pdfCheck_saysWhyAFileIsNoPdf_data()
{
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("a PDF written now") << u"pdf"_s << QString();
    QTest::newRow("no file in a folder that exists") << u"ninguno"_s << u"el archivo no se creó"_s;
    QTest::newRow("a folder that does not exist") << u"sin carpeta"_s << u"la carpeta no existe"_s;
    QTest::newRow("a file taken for a folder") << u"archivo como carpeta"_s << u"la carpeta no existe"_s;
    QTest::newRow("a folder given as the file") << u"carpeta"_s << u"es una carpeta"_s;
    QTest::newRow("an empty file") << u"vacio"_s << u"el archivo quedó vacío"_s;
    QTest::newRow("a file that is no PDF") << u"texto"_s << u"el archivo no es un PDF"_s;
    QTest::newRow("an old PDF left in place") << u"viejo"_s << u"el archivo anterior no se pudo reemplazar"_s;
    QTest::newRow("a device with no room") << u"lleno"_s << u"no queda espacio en el disco"_s;
}

void TstConfirmacion::pdfCheck_saysWhyAFileIsNoPdf()
{
    QFETCH(QString, caso);
    QFETCH(QString, motivo);
    const QDateTime desde = QDateTime::currentDateTime();
    const auto escribir = [](const QString &ruta, const QByteArray &datos) {
        QFile f(ruta);
        return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
    };
    QString ruta = carpeta->filePath(u"salida.pdf"_s);
    if (caso == u"pdf"_s) {
        QVERIFY(escribir(ruta, "%PDF-1.4\n%%EOF\n"));
    } else if (caso == u"sin carpeta"_s) {
        ruta = carpeta->filePath(u"no/existe/salida.pdf"_s);
    } else if (caso == u"archivo como carpeta"_s) {
        QVERIFY(escribir(carpeta->filePath(u"nota.txt"_s), "x"));
        ruta = carpeta->filePath(u"nota.txt/salida.pdf"_s);
    } else if (caso == u"carpeta"_s) {
        ruta = carpeta->path();
    } else if (caso == u"vacio"_s) {
        QVERIFY(escribir(ruta, {}));
    } else if (caso == u"texto"_s) {
        QVERIFY(escribir(ruta, "hola\n"));
    } else if (caso == u"viejo"_s) {
        QVERIFY(escribir(ruta, "%PDF-1.4\n%%EOF\n"));
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(desde.addSecs(-3600), QFileDevice::FileModificationTime));
    } else if (caso == u"lleno"_s) {
        ruta = u"/dev/full"_s;
    }
    QCOMPARE(Motivo_Pdf_No_Guardado(ruta, desde), motivo);
}

void TstConfirmacion::copy_confirmedNearTheTextWithoutTheFocus_data()
{
    QTest::addColumn<QString>("desde");   // where the keyboard is
    QTest::addColumn<int>("seleccion");    // characters selected in the text first, 0 for none
    QTest::addColumn<QString>("texto");
    QTest::newRow("from a button, the whole entry")
        << u"Boton_Menu_Siguiente_"_s << 0 << u"Copiado con la cita: Artículo 119"_s;
    QTest::newRow("from the index") << u"TreeView1"_s << 0 << u"Copiado con la cita: Artículo 119"_s;
    QTest::newRow("a selection in the text") << u"ColorMemo1"_s << 12
                                             << u"Copiado con la cita: Artículo 119, la selección"_s;
}

void TstConfirmacion::copy_confirmedNearTheTextWithoutTheFocus()
{
    QFETCH(QString, desde);
    QFETCH(int, seleccion);
    QFETCH(QString, texto);
    QWidget *const antes = ventana->findChild<QWidget *>(desde);
    antes->setFocus(Qt::TabFocusReason);
    QCOMPARE(foco(), antes);
    if (seleccion > 0) {
        tecla(Qt::CTRL | Qt::Key_Home);
        for (int i = 0; i < seleccion; ++i)
            tecla(Qt::SHIFT | Qt::Key_Right);
    }
    QVERIFY(!nota() || !nota()->isVisible());
    tecla(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
    QVERIFY(nota());
    QVERIFY(nota()->isVisible());
    QCOMPARE(nota()->text(), texto);
    // Over the lower part of the text, whole, in one line.
    auto *const memo = ventana->findChild<RichTextView *>(u"ColorMemo1"_s);
    const QRect zonaTexto(memo->mapTo(ventana.get(), QPoint(0, 0)), memo->size());
    QVERIFY2(zonaTexto.contains(nota()->geometry()), "not over the text");
    QVERIFY(nota()->geometry().center().y() > zonaTexto.center().y());
    QCOMPARE(nota()->height(), nota()->heightForWidth(nota()->width()));
    QVERIFY(nota()->fontMetrics().horizontalAdvance(texto) <= nota()->contentsRect().width());
    // The reader is where they were.
    QCOMPARE(foco(), antes);
    QCOMPARE(QApplication::activeWindow(), ventana.get());
    QVERIFY(nota()->focusPolicy() == Qt::NoFocus && nota()->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Told once; gone by itself, the keyboard still there.
    QCOMPARE(anuncios, QStringList{texto});
    QTRY_VERIFY_WITH_TIMEOUT(!nota()->isVisible(), 5000);
    QCOMPARE(anuncios, QStringList{texto});
    QCOMPARE(foco(), antes);
}

void TstConfirmacion::pdf_confirmedWithItsPath()
{
    ventana->findChild<QWidget *>(u"Boton_Menu_Siguiente_"_s)->setFocus(Qt::TabFocusReason);
    QWidget *const antes = foco();
    const QString pdf = carpeta->filePath(u"Artículo 119.pdf"_s);
    QVERIFY(imprimirA(pdf));
    QTRY_COMPARE(foco(), antes);
    QVERIFY(QFile::exists(pdf));
    const QString texto = u"PDF guardado: "_s + QDir::toNativeSeparators(pdf);
    QVERIFY(nota() && nota()->isVisible());
    QCOMPARE(nota()->text(), texto);
    QCOMPARE(anuncios.count(texto), 1);
    // Near the button the keyboard is on, inside the window.
    QVERIFY(ventana->rect().contains(nota()->geometry()));
    QVERIFY(qAbs(nota()->geometry().top() - antes->mapTo(ventana.get(), QPoint(0, antes->height())).y()) <= 8);
    QTRY_VERIFY_WITH_TIMEOUT(!nota()->isVisible(), 5000);
    QCOMPARE(foco(), antes);
    QCOMPARE(anuncios.count(texto), 1);
}

void TstConfirmacion::pdf_aFailedWriteSaysWhy()
{
    // /dev/full takes the file but none of its bytes, as a full disk does.
    ventana->findChild<QWidget *>(u"ColorMemo1"_s)->setFocus(Qt::TabFocusReason);
    bool preguntado = false;
    // The print engine's own complaint: it cannot go back in a device to write the PDF's index.
    QTest::ignoreMessage(QtWarningMsg, "QIODevice::seek (QFile, \"/dev/full\"): Cannot call seek on a sequential device");
    QVERIFY(imprimirA(u"/dev/full"_s, [&preguntado](QMessageBox *caja) {
        // "Already exists: overwrite?"
        preguntado = true;
        caja->button(QMessageBox::Yes)->click();
    }));
    QVERIFY(preguntado);
    const QString texto = u"No se guardó el PDF /dev/full: no queda espacio en el disco"_s;
    QTRY_VERIFY(nota() && nota()->isVisible());
    QCOMPARE(nota()->text(), texto);
    QCOMPARE(anuncios.count(texto), 1);
    QVERIFY(anuncios.filter(u"PDF guardado"_s).isEmpty());
    // A failure stays longer than a confirmation, then goes too.
    QTest::qWait(4000);
    QVERIFY(nota()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!nota()->isVisible(), 6000);
}

// The print dialog checks the file before it prints: a folder that does not exist (or that the
// user may not write, which root always may) is refused there, with the file named, and
// nothing is printed or confirmed.
void TstConfirmacion::pdf_aFolderThatCannotBeWrittenIsRefusedByTheDialog()
{
    const QString pdf = carpeta->filePath(u"no-existe/Artículo 119.pdf"_s);
    QString aviso;
    bool cerrado = false;
    alAparecer = [&](QWidget *modal) {
        if (auto *const caja = qobject_cast<QMessageBox *>(modal)) {
            aviso = caja->text();
            caja->accept();
        } else if (auto *const d = qobject_cast<QPrintDialog *>(modal)) {
            if (aviso.isEmpty()) {
                auto *const nombre = d->findChild<QLineEdit *>(u"filename"_s);
                if (nombre->text() != pdf) {
                    nombre->setText(pdf);
                    aceptar(d);
                }
            } else if (!cerrado) {
                cerrado = true;
                d->reject();
            }
        }
    };
    tecla(Qt::CTRL | Qt::Key_P);
    alAparecer = nullptr;
    QVERIFY2(aviso.contains(pdf), qPrintable(aviso));
    QVERIFY(cerrado);
    QVERIFY(!QFile::exists(pdf));
    QVERIFY(!nota() || !nota()->isVisible());
    QVERIFY(anuncios.filter(u"PDF"_s).isEmpty());
}

PRUEBA_MAIN(TstConfirmacion)
#include "tst_confirmacion.moc"
