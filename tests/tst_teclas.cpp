// What tells the reader about the keys: the keys window on F1, checked against the keys the
// windows really have; Ctrl+F and F1 (and the amended articles) in the tooltips of the index
// and the text; and generar_teclas, which keeps the README and the manual page to the table.
#include "arranque_completo.h"
#include "avisos_qt.h"
#include "comprobar.h"
#include "form1.h"
#include "richtextview.h"
#include "teclear.h"

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString Pista = u"Ctrl+F busca en todo el texto; F1 muestra todas las teclas"_s;

// A key as the reader is told it: Qt's portable names put into the words of the keyboard.
QString nombreDeTecla(const QKeySequence &tecla)
{
    static const QHash<QString, QString> palabras{
        {u"Shift"_s, u"Mayús"_s},   {u"Left"_s, u"Flecha izquierda"_s}, {u"Right"_s, u"Flecha derecha"_s},
        {u"PgUp"_s, u"RePág"_s},    {u"PgDown"_s, u"AvPág"_s},          {u"Home"_s, u"Inicio"_s},
        {u"End"_s, u"Fin"_s},       {u"+"_s, u"Más"_s},                 {u"-"_s, u"Menos"_s},
    };
    const QString portable = tecla.toString(QKeySequence::PortableText);
    // "Ctrl++" is Ctrl with plus: the last part is the key, whatever it is.
    const qsizetype corte = portable.lastIndexOf(u'+', portable.size() - 2);
    QStringList partes = corte < 0 ? QStringList() : portable.left(corte).split(u'+');
    partes << portable.mid(corte + 1);
    for (QString &p : partes)
        p = palabras.value(p, p);
    return partes.join(u'+');
}

} // namespace

class TstTeclas : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keysWindow_f1OpensItOnItsFirstLine();
    void keysWindow_hasALineForEveryShortcut();
    void keysWindow_escapeGivesTheKeyboardBack_data();
    void keysWindow_escapeGivesTheKeyboardBack();
    void keysWindow_linesWrapInsteadOfBeingCut();
    void tooltips_indexNodesNameTheKeysAndTheAmendedArticles();
    void tooltips_textNamesTheKeysButNotToScreenReaders();
    void generarTeclas_findsAndMendsADriftedCopy();

private:
    QWidget *foco() const { return QApplication::focusWidget(); }
    void tecla(QKeyCombination t) const { QTest::keyClick(foco(), t.key(), t.keyboardModifiers()); }
    QDialog *teclas() const { return ventana->findChild<QDialog *>(u"VentanaTeclas"_s); }
    QTreeWidget *lista() const { return ventana->findChild<QTreeWidget *>(u"Lista_Teclas"_s); }
    // F1 where the keyboard is; true once the keys window is active.
    bool abrirTeclas() const;

    std::unique_ptr<Form1> ventana;
};

void TstTeclas::init()
{
    ventana = std::make_unique<Form1>();
    ventana->show();
    ventana->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
    QVERIFY(esperarArranque(ventana.get()));
}

void TstTeclas::cleanup()
{
    ventana.reset();
}

bool TstTeclas::abrirTeclas() const
{
    tecla(QKeyCombination(Qt::Key_F1));
    return QTest::qWaitFor([this] { return teclas() && QApplication::activeWindow() == teclas(); });
}

void TstTeclas::keysWindow_f1OpensItOnItsFirstLine()
{
    QVERIFY(!teclas()); // nothing of it before it is asked for
    QVERIFY(abrirTeclas());
    QCOMPARE(teclas()->windowTitle(), u"Teclas"_s);
    QVERIFY(!teclas()->isModal());
    QCOMPARE(foco(), lista());
    QTRY_VERIFY(lista()->currentItem());
    QTreeWidgetItem *const primera = lista()->currentItem();
    QVERIFY(primera && primera->parent());
    QCOMPARE(primera->parent()->text(0), u"En la ventana principal, dondequiera que esté el teclado"_s);
    QCOMPARE(primera->text(0), u"Alt+Flecha izquierda, Alt+Flecha derecha"_s);
    QCOMPARE(primera->text(1), u"atrás y adelante por las entradas mostradas en esta sesión, sin resaltado; también "
                                u"los botones atrás y adelante del ratón"_s);
    // What a screen reader is given: the window's title, the list's name and the line's cells.
    QAccessibleInterface *const acceso = QAccessible::queryAccessibleInterface(teclas());
    QCOMPARE(acceso->text(QAccessible::Name), u"Teclas"_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(lista())->text(QAccessible::Name), u"Teclas del programa"_s);
    // Down goes to the next line, as in any list.
    tecla(QKeyCombination(Qt::Key_Down));
    QCOMPARE(lista()->currentItem()->text(0), u"Alt+RePág, Alt+AvPág"_s);
    // F1 again, with the window open, keeps one window.
    ventana->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
    QVERIFY(abrirTeclas());
    QCOMPARE(ventana->findChildren<QDialog *>(u"VentanaTeclas"_s).size(), 1);
}

// Every key an action or a shortcut of the main window or the search window answers has a
// line: a key added to the program without one fails here.
void TstTeclas::keysWindow_hasALineForEveryShortcut()
{
    tecla(Qt::CTRL | Qt::Key_F); // the search window and its own shortcuts
    QVERIFY(QTest::qWaitFor([this] { return foco() && foco()->objectName() == u"Texto_Buscar"_s; }));
    QVERIFY(abrirTeclas());
    QStringList lineas;
    for (int g = 0; g < lista()->topLevelItemCount(); ++g)
        for (int f = 0; f < lista()->topLevelItem(g)->childCount(); ++f)
            lineas << lista()->topLevelItem(g)->child(f)->text(0);
    QVERIFY(lineas.size() > 20);

    QList<QKeySequence> teclasDelPrograma;
    for (const QAction *a : ventana->findChildren<QAction *>())
        teclasDelPrograma << a->shortcuts();
    for (const QShortcut *s : ventana->findChildren<QShortcut *>())
        teclasDelPrograma << s->key();
    QVERIFY(teclasDelPrograma.size() >= 20);
    QStringList sinLinea;
    for (const QKeySequence &k : std::as_const(teclasDelPrograma)) {
        const QString nombre = nombreDeTecla(k);
        const QRegularExpression entera(u"(^|[ (,])"_s + QRegularExpression::escape(nombre) + u"($|[ ),])"_s);
        if (!lineas.join(u'\n').contains(QRegularExpression(entera.pattern(), QRegularExpression::MultilineOption)))
            sinLinea << nombre;
    }
    QVERIFY2(sinLinea.isEmpty(), qPrintable(u"keys without a line: "_s + sinLinea.join(u" | "_s)));
    // The names the check above works with, for the keys of every kind the windows have.
    QCOMPARE(nombreDeTecla(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)), u"Ctrl+Mayús+C"_s);
    QCOMPARE(nombreDeTecla(QKeySequence(Qt::CTRL | Qt::Key_Plus)), u"Ctrl+Más"_s);
    QCOMPARE(nombreDeTecla(QKeySequence(Qt::ALT | Qt::Key_PageUp)), u"Alt+RePág"_s);
    QCOMPARE(nombreDeTecla(QKeySequence(Qt::Key_F1)), u"F1"_s);
}

void TstTeclas::keysWindow_escapeGivesTheKeyboardBack_data()
{
    QTest::addColumn<QString>("desde");
    QTest::newRow("the text") << u"ColorMemo1"_s;
    QTest::newRow("the index") << u"TreeView1"_s;
    QTest::newRow("the search box") << u"Texto_Buscar"_s;
}

void TstTeclas::keysWindow_escapeGivesTheKeyboardBack()
{
    QFETCH(QString, desde);
    if (desde == u"Texto_Buscar"_s) {
        tecla(Qt::CTRL | Qt::Key_F);
        QVERIFY(QTest::qWaitFor([this] { return foco() && foco()->objectName() == u"Texto_Buscar"_s; }));
        teclear(foco(), u"vivienda"_s);
    } else {
        ventana->findChild<QWidget *>(desde)->setFocus(Qt::TabFocusReason);
    }
    QWidget *const antes = foco();
    QCOMPARE(antes->objectName(), desde);
    QVERIFY(abrirTeclas());
    QVERIFY(teclas()->isVisible());
    tecla(QKeyCombination(Qt::Key_Escape));
    QVERIFY(!teclas()->isVisible());
    QTRY_COMPARE(foco(), antes);
    if (desde == u"Texto_Buscar"_s)
        QCOMPARE(static_cast<QLineEdit *>(antes)->text(), u"vivienda"_s);
}

void TstTeclas::keysWindow_linesWrapInsteadOfBeingCut()
{
    QVERIFY(abrirTeclas());
    QTreeWidgetItem *const larga = lista()->topLevelItem(0)->child(5); // Ctrl+Mayús+C, a long line
    QCOMPARE(larga->text(0), u"Ctrl+Mayús+C"_s);
    const int alta = lista()->visualItemRect(larga).height();
    const int corta = lista()->visualItemRect(lista()->topLevelItem(0)->child(2)).height(); // Alt+Inicio, Alt+Fin
    QVERIFY2(alta >= 2 * corta - 4, qPrintable(u"%1 and %2 pixels"_s.arg(alta).arg(corta)));
    QVERIFY(lista()->visualItemRect(larga).right() <= lista()->viewport()->width());
}

void TstTeclas::tooltips_indexNodesNameTheKeysAndTheAmendedArticles()
{
    // The nodes holding an amended article, by their heading and their parent's.
    const QHash<QString, QString> marcas{
        {u"TÍTULO IV DEL PODER PÚBLICO"_s, u"Artículos enmendados en 2009: 160, 162 y 174"_s},
        {u"Capítulo III Del Poder Público Estadal"_s, u"Artículos enmendados en 2009: 160 y 162"_s},
        {u"Capítulo IV Del Poder Público Municipal"_s, u"Artículo enmendado en 2009: 174"_s},
        {u"TÍTULO V DE LA ORGANIZACIÓN DEL PODER PÚBLICO NACIONAL"_s, u"Artículos enmendados en 2009: 192 y 230"_s},
        {u"Capítulo I Del Poder Legislativo Nacional"_s, u"Artículo enmendado en 2009: 192"_s},
        {u"Capítulo I Del Poder Legislativo Nacional/Sección Primera: Disposiciones Generales"_s,
         u"Artículo enmendado en 2009: 192"_s},
        {u"Capítulo II Del Poder Ejecutivo Nacional"_s, u"Artículo enmendado en 2009: 230"_s},
        {u"Sección Primera: Del Presidente o Presidenta de la República"_s, u"Artículo enmendado en 2009: 230"_s},
    };
    auto *const arbol = ventana->findChild<QTreeWidget *>(u"TreeView1"_s);
    int vistos = 0;
    int marcados = 0;
    for (QTreeWidgetItemIterator it(arbol); *it; ++it) {
        QTreeWidgetItem *const item = *it;
        const QString nombre = item->text(0).trimmed();
        const QString clave = item->parent() && marcas.contains(item->parent()->text(0).trimmed() + u'/' + nombre)
                                  ? item->parent()->text(0).trimmed() + u'/' + nombre
                                  : nombre;
        // A section named as another chapter's is not that chapter's.
        const bool ajena = clave == nombre && nombre == u"Sección Primera: Disposiciones Generales"_s;
        const QString marca = ajena ? QString() : marcas.value(clave);
        arbol->scrollToItem(item);
        const QRect fila = arbol->visualItemRect(item);
        QHelpEvent ayuda(QEvent::ToolTip, fila.center(), arbol->viewport()->mapToGlobal(fila.center()));
        QApplication::sendEvent(arbol->viewport(), &ayuda);
        QVERIFY(QToolTip::isVisible());
        const QString esperado = item->text(0) + u'\n' + (marca.isEmpty() ? QString() : marca + u'\n') + Pista;
        QCOMPARE(QToolTip::text(), esperado);
        QToolTip::hideText();
        ++vistos;
        marcados += !marca.isEmpty();
    }
    QCOMPARE(vistos, 77);
    QCOMPARE(marcados, 8);
}

void TstTeclas::tooltips_textNamesTheKeysButNotToScreenReaders()
{
    auto *const memo = ventana->findChild<RichTextView *>(u"ColorMemo1"_s);
    const QPoint centro = memo->viewport()->rect().center();
    QHelpEvent ayuda(QEvent::ToolTip, centro, memo->viewport()->mapToGlobal(centro));
    QApplication::sendEvent(memo->viewport(), &ayuda);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), Pista);
    QToolTip::hideText();
    // Said on every move otherwise: the text's description stays empty.
    QVERIFY(QAccessible::queryAccessibleInterface(memo)->text(QAccessible::Description).isEmpty());
}

void TstTeclas::generarTeclas_findsAndMendsADriftedCopy()
{
    QTemporaryDir carpeta;
    QVERIFY(carpeta.isValid());
    const auto ejecutar = [](const QStringList &argumentos, QString *error = nullptr) {
        QProcess p;
        p.start(QStringLiteral(GENERAR_TECLAS), argumentos);
        if (!p.waitForFinished(30000))
            return -1;
        if (error)
            *error = QString::fromUtf8(p.readAllStandardError());
        return p.exitCode();
    };
    for (const QString &original : {QStringLiteral(FUENTES "/README.md"), QStringLiteral(FUENTES "/packaging/constitucion.1")}) {
        QFile fuente(original);
        QVERIFY(fuente.open(QIODevice::ReadOnly));
        const QByteArray bueno = fuente.readAll();
        QVERIFY(bueno.contains("Ctrl+Mayús+C"));
        const QString copia = carpeta.filePath(QFileInfo(original).fileName());
        QFile escrita(copia);
        QVERIFY(escrita.open(QIODevice::WriteOnly));
        // A line of the key section changed by hand.
        const qsizetype seccion = bueno.indexOf("teclas: generadas desde content/teclas.cpp");
        QVERIFY(seccion > 0);
        const qsizetype linea = bueno.indexOf("Ctrl+Mayús+C", seccion);
        QVERIFY(linea > seccion);
        escrita.write(QByteArray(bueno).replace(linea, 12, "Ctrl+Mayús+X"));
        escrita.close();
        QString error;
        QCOMPARE(ejecutar({u"--comprobar"_s, copia}, &error), 1);
        QVERIFY2(error.contains(u"generar_teclas --escribir"_s), qPrintable(error));
        QCOMPARE(ejecutar({u"--escribir"_s, copia}), 0);
        QCOMPARE(ejecutar({u"--comprobar"_s, copia}), 0);
        QVERIFY(escrita.open(QIODevice::ReadOnly));
        QCOMPARE(escrita.readAll(), bueno);
        escrita.close();
    }
    // A file without the marker lines, and no file at all, are errors; so are wrong arguments.
    const QString sinMarcas = carpeta.filePath(u"otro.md"_s);
    QFile f(sinMarcas);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("# nada\n");
    f.close();
    QCOMPARE(ejecutar({u"--escribir"_s, sinMarcas}), 1);
    QCOMPARE(ejecutar({u"--comprobar"_s, carpeta.filePath(u"no-existe.md"_s)}), 1);
    QCOMPARE(ejecutar({u"--otra"_s, sinMarcas}), 2);
}

PRUEBA_MAIN(TstTeclas)
#include "tst_teclas.moc"
