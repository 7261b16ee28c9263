#pragma once

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QMargins>
#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTimer>

class QScreen;
class QWidget;

// Keeps the search window off what a reader needs while searching (colocarVentanaBuscar): the
// main window's text column and its top (the selector, the buttons and the bands). It places
// the window when it is shown, and again whenever the main window moves, changes size or state,
// gets its frame from the window manager (on X11 the frame comes later, and on a busy machine
// after the first Ctrl+F), or changes screen or scale. Once the reader has moved the search
// window, or changed its size, it stays where and as the reader left it.
class ColocadorBuscar final : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // ventana is the search window, its parent; texto the text column; cabecera the widgets of
    // the main window's top.
    ColocadorBuscar(QWidget *ventana, const QWidget *texto, QList<const QWidget *> cabecera);
    ~ColocadorBuscar() override;
    Q_DISABLE_COPY_MOVE(ColocadorBuscar)

    bool nativeEventFilter(const QByteArray &tipo, void *mensaje, qintptr *resultado) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // What the placement depends on, in screen coordinates.
    struct Medidas {
        QRect libre, principal, cabecera, texto;
        QMargins marcoPrincipal, marcoPropio;
        bool operator==(const Medidas &) const = default;
    };
    Medidas medir() const;
    void colocar();
    // Placed again if anything it depends on has changed, unless the reader has moved it.
    void revisar();
    void seguirPantalla();

    QWidget *const ventana;
    const QWidget *const texto;
    const QList<const QWidget *> cabecera;
    QWidget *const principal;
    QSize tamanoDisenado;
    Medidas usadas;
    // The last places it was put at, by its inside, and whether a place or a size is one of them.
    QList<QRect> colocadas;
    void recordar(const QRect &lugar);
    bool puestaPorMi(QPoint lugar) const;
    bool hechaPorMi(QSize tamano) const;
    bool siguiendo = true;
    QTimer revision;
    QMetaObject::Connection conexionPantalla[3];
    QScreen *pantallaSeguida = nullptr;
};
