/*
 * Keeps one passing note per top-level window: de reuses the window's direct child named
 * Confirmacion or makes it, and mostrar recolours, sizes, places and shows it, then starts a
 * single-shot timer whose timeout hides it.
 */
#include "confirmacion.h"

#include "apariencia.h"

#include <QFontMetrics>
#include <QTimer>

Confirmacion::Confirmacion(QWidget *ventana)
    : QLabel(ventana)
    , ocultar_(new QTimer(this))
{
    // This name is what de searches for, so each window reuses its one note.
    setObjectName(QStringLiteral("Confirmacion"));
    // Clicks pass through to the controls underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    setMargin(6);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFont(Apariencia::fuente(9, true));
    setAutoFillBackground(true);
    hide();
    ocultar_->setSingleShot(true);
    connect(ocultar_, &QTimer::timeout, this, &QWidget::hide);
}

Confirmacion *Confirmacion::de(const QWidget *w)
{
    QWidget *const ventana = w->window();
    if (auto *const hecha = ventana->findChild<Confirmacion *>(QStringLiteral("Confirmacion"), Qt::FindDirectChildrenOnly))
        return hecha;
    return new Confirmacion(ventana);
}

void Confirmacion::mostrar(const QString &texto, const QWidget *cerca, bool fallo)
{
    Apariencia::colorear(this, fallo ? QColor(255, 220, 220) : QColor(255, 255, 204), Qt::black);
    setText(texto);
    QWidget *const ventana = parentWidget();
    // cerca is used only when it lies in this note's window; when it is null or elsewhere, the
    // whole window is the area.
    const QRect zona = cerca && cerca->window() == ventana
                           ? QRect(cerca->mapTo(ventana, QPoint(0, 0)), cerca->size())
                           : ventana->rect();
    const int ancho = ventana->width() - 16;
    // One line when it fits in the window; a long path wraps.
    const int natural = fontMetrics().horizontalAdvance(texto) + 2 * (margin() + frameWidth()) + 4;
    // For example, a 400-pixel window caps the width at 384, so a longer text wraps and the height
    // grows to fit.
    setFixedWidth(qMin(ancho, natural));
    setFixedHeight(heightForWidth(width()));
    // Over the lower part of the control, or just under it when it is small; inside the window.
    QPoint donde(zona.center().x() - width() / 2,
                 zona.height() >= 3 * height() ? zona.bottom() - height() - 12 : zona.bottom() + 4);
    donde.setX(qBound(4, donde.x(), ventana->width() - width() - 4));
    donde.setY(qBound(4, donde.y(), ventana->height() - height() - 4));
    move(donde);
    raise();
    show();
    // Calling mostrar again before the note hides restarts the countdown.
    ocultar_->start(fallo ? 8000 : 3000);
}
