#pragma once

#include <QAccessible>

class QObject;

// While one lives, the moves of a text view's caret are not reported to screen readers (all
// else is). A history move (Alt+Left, Alt+Right) puts the caret of the new entry at its start;
// reported, the screen reader would take the move for the Left or Right arrow's and speak the
// character there, a stray «A» of «Artículo» after the entry's own announcement.
class CaretCallado
{
public:
    explicit CaretCallado(QObject *vista);
    ~CaretCallado();
    Q_DISABLE_COPY_MOVE(CaretCallado)

private:
    bool propio_ = false; // it silenced the view (an inner one, made while silent, did not)
};
