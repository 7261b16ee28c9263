/*
 * Gives a button marked by hacerOpcionAccesible a radio-button interface for screen readers. The
 * function sets a dynamic property on the button and installs, once, a factory that Qt consults
 * when it builds interfaces. The factory builds OpcionAccesible only for objects carrying that
 * property, and that class answers name, state, label relation and press action from the button
 * itself.
 */
#include "opcion_accesible.h"

#include "interfaz_accesible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>

namespace {

const char *const PropiedadOpcion = "opcionAccesible";

class OpcionAccesible final : public QAccessibleWidget
{
public:
    explicit OpcionAccesible(QAbstractButton *boton)
        : QAccessibleWidget(boton, QAccessible::RadioButton)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // An accessible name set by the caller wins; without one, the button's visible text is the
        // name.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return boton()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Always checkable, so the reader can say checked or not checked, whatever the base class
        // reports.
        s.checkable = true;
        s.checked = boton()->isChecked();
        return s;
    }

    // The group's name, heard as the keyboard comes into it: the button's parent, when named.
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation que) const override
    {
        QList<QPair<QAccessibleInterface *, QAccessible::Relation>> r = QAccessibleWidget::relations(que);
        QWidget *const grupo = widget()->parentWidget();
        if ((que & QAccessible::Label) && grupo && !grupo->accessibleName().isEmpty()) {
            if (QAccessibleInterface *const iface = QAccessible::queryAccessibleInterface(grupo))
                r.append({iface, QAccessible::Label});
        }
        return r;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &accion) override
    {
        // A disabled button ignores the press action, as it ignores a click.
        if (accion == pressAction() && boton()->isEnabled())
            boton()->click();
    }

private:
    // The cast holds because the property is set only by hacerOpcionAccesible, which takes a
    // QAbstractButton.
    QAbstractButton *boton() const { return static_cast<QAbstractButton *>(widget()); }
};

QAccessibleInterface *fabrica(const QString &, QObject *objeto)
{
    if (objeto && objeto->property(PropiedadOpcion).toBool())
        return new OpcionAccesible(static_cast<QAbstractButton *>(objeto));
    // Null lets Qt try its other factories, and its default interface, for every unmarked object.
    return nullptr;
}

} // namespace

void hacerOpcionAccesible(QAbstractButton *boton)
{
    // The factory goes in once per process, on the first call, however many buttons are marked.
    static const bool instalada = [] {
        QAccessible::installFactory(fabrica);
        return true;
    }();
    Q_UNUSED(instalada);
    boton->setProperty(PropiedadOpcion, true);
    renovarInterfazAccesible(boton);
}
