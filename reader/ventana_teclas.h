#pragma once

#include <QDialog>
#include <QPointer>

class QTreeWidget;

// The keys window: every key the program answers, grouped by where it works, read from the
// key table (teclas.h) that the README and the manual page are written from. It is not modal,
// so a key can be tried with it open; Escape closes it and the keyboard goes back where it was.
class VentanaTeclas final : public QDialog
{
    Q_OBJECT

public:
    explicit VentanaTeclas(QWidget *parent);
    Q_DISABLE_COPY_MOVE(VentanaTeclas)

    // In front, over the window it belongs to, with the keyboard on its first line of keys.
    void mostrar();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QTreeWidget *const Lista_Teclas;
    QPointer<QWidget> Foco_Antes;
};
