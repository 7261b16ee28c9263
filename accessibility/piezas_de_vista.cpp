#include "piezas_de_vista.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class PiezaDeVista final : public QAccessibleWidget
{
public:
    PiezaDeVista(QWidget *pieza, QAccessible::Role papel)
        : QAccessibleWidget(pieza, papel)
    {
    }

    // Above the view, and above a view that is itself a part (a header, a part of a table).
    QAccessibleInterface *parent() const override;
};

// The view a widget is one of the parts of, if it is.
const QAbstractItemView *vistaDe(const QWidget *w)
{
    const auto *const vista = qobject_cast<const QAbstractItemView *>(w->parentWidget());
    if (!vista)
        return nullptr;
    const bool pieza = w == vista->viewport() || w->objectName().startsWith(QLatin1String("qt_scrollarea_"))
                       || w->inherits("QTableCornerButton") || w->inherits("QHeaderView");
    return pieza ? vista : nullptr;
}

QAccessibleInterface *PiezaDeVista::parent() const
{
    QWidget *encima = widget()->parentWidget();
    while (encima && (qobject_cast<QAbstractItemView *>(encima) || vistaDe(encima)))
        encima = encima->parentWidget();
    return encima ? QAccessible::queryAccessibleInterface(encima) : nullptr;
}

QAccessibleInterface *fabrica(const QString &, QObject *objeto)
{
    if (!objeto || !objeto->isWidgetType())
        return nullptr;
    auto *const w = static_cast<QWidget *>(objeto);
    if (!vistaDe(w))
        return nullptr;
    return new PiezaDeVista(w, w->inherits("QAbstractButton") ? QAccessible::Button : QAccessible::Client);
}

} // namespace

void instalarPiezasDeVista()
{
    static const bool instalada = [] {
        QAccessible::installFactory(fabrica);
        return true;
    }();
    Q_UNUSED(instalada);
}
