#include "caret_callado.h"

namespace {

QObject *callado = nullptr;
QAccessible::UpdateHandler siguiente = nullptr;

void filtrar(QAccessibleEvent *evento)
{
    if (evento->type() == QAccessible::TextCaretMoved && evento->object() == callado)
        return;
    // Everything else goes on as it would have: to the handler there was, or, with none, to
    // the platform's bridge, which updateAccessibility reaches only while no handler is set.
    QAccessible::installUpdateHandler(siguiente);
    QAccessible::updateAccessibility(evento);
    QAccessible::installUpdateHandler(filtrar);
}

} // namespace

CaretCallado::CaretCallado(QObject *vista)
{
    if (callado)
        return;
    propio_ = true;
    callado = vista;
    siguiente = QAccessible::installUpdateHandler(filtrar);
}

CaretCallado::~CaretCallado()
{
    if (!propio_)
        return;
    QAccessible::installUpdateHandler(siguiente);
    callado = nullptr;
    siguiente = nullptr;
}
