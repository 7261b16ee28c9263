#pragma once

#include <QLabel>

class QTimer;

// A brief note that something worked (or did not): drawn over its window near the control the
// reader is at, gone by itself after a few seconds. It is not a window, takes no focus and
// lets every click through, so the reader goes on where they were. Screen readers are told
// by its owner, once; it says nothing itself.
class Confirmacion final : public QLabel
{
    Q_OBJECT

public:
    // The note of the window w belongs to, made there on its first use.
    static Confirmacion *de(const QWidget *w);
    Q_DISABLE_COPY_MOVE(Confirmacion)

    // Shows texto centred under the top of cerca's lower edge, inside the window: 3 seconds,
    // a failure (on a light red ground) 8, being longer to read.
    void mostrar(const QString &texto, const QWidget *cerca, bool fallo = false);

private:
    explicit Confirmacion(QWidget *ventana);
    QTimer *const ocultar_;
};
