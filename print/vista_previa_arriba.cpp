/*
 * Keeps the print preview's pages scrolled to the top left corner until the reader moves them.
 * abrirArriba finds the preview's graphics view and attaches an Arriba to it, as a child and an
 * event filter. Each resize or show of the view restarts a timer that sets both scroll bars to
 * their minimum. A key, wheel or mouse press, a scroll bar action or any action of the dialog
 * calls soltar, which stops this for good.
 */
#include "vista_previa_arriba.h"

#include <QAction>
#include <QEvent>
#include <QGraphicsView>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScrollBar>
#include <QTimer>

namespace {

class Arriba final : public QObject
{
public:
    explicit Arriba(QGraphicsView *vista)
        : QObject(vista)
        , vista(vista)
    {
        vista->installEventFilter(this);
        vista->viewport()->installEventFilter(this);
        for (QScrollBar *const barra : {vista->verticalScrollBar(), vista->horizontalScrollBar()})
            connect(barra, &QAbstractSlider::actionTriggered, this, &Arriba::soltar);
        // A burst of resizes restarts the one timer, so the view is moved once, after the last of
        // them.
        subir.setSingleShot(true);
        subir.setInterval(0);
        connect(&subir, &QTimer::timeout, this, [this] {
            this->vista->verticalScrollBar()->setValue(this->vista->verticalScrollBar()->minimum());
            this->vista->horizontalScrollBar()->setValue(this->vista->horizontalScrollBar()->minimum());
        });
    }

    // The reader has taken the view: it stays where the reader puts it.
    void soltar()
    {
        subir.stop();
        vista->removeEventFilter(this);
        vista->viewport()->removeEventFilter(this);
        // deleteLater, because soltar runs from inside this object's own filter and signal
        // handlers.
        deleteLater();
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        switch (evento->type()) {
        case QEvent::Resize:
        case QEvent::Show:
            // After Qt has fitted the page to the new size.
            subir.start();
            break;
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::MouseButtonPress:
            soltar();
            break;
        default:
            break;
        }
        // The events are only watched: each goes on to the view unchanged.
        return QObject::eventFilter(objeto, evento);
    }

private:
    QGraphicsView *const vista;
    QTimer subir;
};

} // namespace

void abrirArriba(QPrintPreviewDialog &dialogo)
{
    auto *const paginas = dialogo.findChild<QPrintPreviewWidget *>();
    auto *const vista = paginas ? paginas->findChild<QGraphicsView *>() : nullptr;
    if (!vista)
        return;
    // soltar deletes the Arriba, so the actions' lambdas check the guarded pointer before using
    // it.
    const QPointer<Arriba> arriba = new Arriba(vista);
    // A zoom or a page turned from the tool bar or its keys.
    for (QAction *const accion : dialogo.findChildren<QAction *>()) {
        QObject::connect(accion, &QAction::triggered, arriba, [arriba] {
            if (arriba)
                arriba->soltar();
        });
    }
}
