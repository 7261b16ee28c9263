/*
 * A QTreeWidget whose nodes open only when the owner, asked through the expanding signal, allows
 * it. A closed node the owner refuses is locked with Qt::ItemNeverHasChildren, so the view offers
 * no way to open it. open() asks, unlocks and expands, and records each allowed opening in
 * sanctioned; the expand entry points overridden here go through it. After every layout,
 * updateGeometries runs enforceAnswers, so openings made around open() are put to the owner and
 * closed if refused, before painting. Mouse, keyboard and branch drawing are reworked so that
 * locked nodes still show a closed mark and toggle on a press.
 */
#include "vetotreewidget.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QToolTip>
#include <QTreeWidgetItemIterator>

VetoTreeWidget::VetoTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
    // The view never opens or closes nodes on its own clicks; the mouse handlers below call toggle
    // instead.
    QTreeView::setItemsExpandable(false);
    // After a node closes, its lock is worked out again by asking the owner.
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex &index) { relockClosed(itemFromIndex(index)); });
}

QTreeWidgetItem *VetoTreeWidget::itemAtDepthFirst(int k) const
{
    // k counts items in depth-first order, closed branches included; k = 0 is the first top-level
    // item.
    if (k < 0)
        return nullptr;
    for (QTreeWidgetItemIterator it(const_cast<VetoTreeWidget *>(this)); *it; ++it)
        if (k-- == 0)
            return *it;
    return nullptr;
}

int VetoTreeWidget::depthFirstPosition(const QTreeWidgetItem *item) const
{
    if (!item)
        return -1;
    int k = 0;
    for (QTreeWidgetItemIterator it(const_cast<VetoTreeWidget *>(this)); *it; ++it, ++k)
        if (*it == item)
            return k;
    return -1;
}

int VetoTreeWidget::level(const QTreeWidgetItem *item)
{
    int n = 0;
    // Top-level items are at level 0.
    for (const QTreeWidgetItem *p = item ? item->parent() : nullptr; p; p = p->parent())
        ++n;
    return n;
}

bool VetoTreeWidget::allowed(const QTreeWidgetItem *item)
{
    bool allow = true;
    // Listeners may clear allow; with no listener, every node is allowed.
    emit expanding(item, allow);
    return allow;
}

void VetoTreeWidget::lock(QTreeWidgetItem *item, bool locked)
{
    const Qt::ItemFlags flags = item->flags();
    const Qt::ItemFlags wanted = locked ? flags | Qt::ItemNeverHasChildren : flags & ~Qt::ItemNeverHasChildren;
    // Flags are set only when they change, so an unchanged lock raises no item change.
    if (wanted != flags)
        item->setFlags(wanted);
}

// An open node is never locked (the view would hide its children); a closed one holds the answer.
void VetoTreeWidget::relockClosed(QTreeWidgetItem *item)
{
    if (!item || item->childCount() == 0)
        return;
    const QModelIndex index = indexFromItem(item);
    if (isExpanded(index)) {
        lock(item, false);
        return;
    }
    // The node is closed, so its next opening must be asked for again.
    sanctioned.remove(index);
    const bool locked = !allowed(item);
    lock(item, locked);
    // Unlocking shows an opening Qt stored without asking (a QTreeView pointer): it is dropped.
    if (!locked && isExpanded(index))
        dropOpening(item);
}

// Closes an opening Qt made without asking. Under a lock collapse() does not see it, so the
// view is laid out again unlocked first.
void VetoTreeWidget::dropOpening(QTreeWidgetItem *item)
{
    const bool locked = item->flags() & Qt::ItemNeverHasChildren;
    lock(item, false);
    // The view is laid out again without the lock, so the collapse sees the node as open.
    doItemsLayout();
    QTreeView::collapse(indexFromItem(item));
    lock(item, locked);
}

// Every node checked against what it should be: a closed node holds the answer, an open one
// was allowed. An opening that did not pass through this class (expandToDepth or
// expandRecursively through a QTreeView pointer, which do not look at the model's flags) is
// put to the owner here, before anything is painted, and closed if refused.
void VetoTreeWidget::enforceAnswers()
{
    // Locks, collapses and layouts started here run updateGeometries again; the flag stops that
    // re-entry.
    if (relocking)
        return;
    relocking = true;
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        QTreeWidgetItem *item = *it;
        if (item->childCount() == 0)
            continue;
        const QPersistentModelIndex index(indexFromItem(item));
        if (!isExpanded(index)) {
            // A closed unlocked node is asked again. A closed locked node whose first child has a
            // valid rectangle was laid out open, and is closed.
            if (!(item->flags() & Qt::ItemNeverHasChildren))
                relockClosed(item);
            else if (visualRect(indexFromItem(item->child(0))).isValid()) // laid out open under a lock
                dropOpening(item);
        } else if (!sanctioned.contains(index)) {
            if (allowed(item))
                sanctioned.insert(index);
            else
                dropOpening(item);
        }
    }
    relocking = false;
}

void VetoTreeWidget::refreshExpansionLocks()
{
    // The flag holds off enforceAnswers while the locks change.
    relocking = true;
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        relockClosed(*it);
    relocking = false;
}

bool VetoTreeWidget::open(QTreeWidgetItem *item)
{
    if (!item || item->childCount() == 0)
        return false;
    const QPersistentModelIndex index(indexFromItem(item));
    // An allowed node that is still open returns true without asking again.
    if (sanctioned.contains(index) && isExpanded(index))
        return true;
    if (!allowed(item)) {
        // A refusal also locks the node, so the view cannot open it in another way.
        lock(item, true);
        return false;
    }
    lock(item, false);
    QTreeWidget::expandItem(item);
    // Returns false when the node is still closed after the expansion.
    if (!isExpanded(index))
        return false;
    sanctioned.insert(index);
    return true;
}

void VetoTreeWidget::toggle(QTreeWidgetItem *item)
{
    if (item->isExpanded())
        collapseItem(item);
    else
        open(item);
}

void VetoTreeWidget::expandItem(const QTreeWidgetItem *item)
{
    // The index round trip yields the item without its const.
    open(itemFromIndex(indexFromItem(item)));
}

void VetoTreeWidget::expand(const QModelIndex &index)
{
    open(itemFromIndex(index));
}

void VetoTreeWidget::setExpanded(const QModelIndex &index, bool expand)
{
    if (expand)
        open(itemFromIndex(index));
    else
        collapse(index);
}

void VetoTreeWidget::expandAll()
{
    // Depth-first order reaches a parent before its children, so children are asked after their
    // parent.
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        open(*it);
}

void VetoTreeWidget::expandRecursively(const QModelIndex &index, int depth)
{
    QTreeWidgetItem *top = itemFromIndex(index);
    // -1 means no limit; any lower depth does nothing.
    if (!top || depth < -1)
        return;
    open(top);
    const int topLevel = level(top);
    for (QTreeWidgetItemIterator it(top); *it; ++it) {
        const QTreeWidgetItem *item = *it;
        // The iterator runs on past the subtree into later items; the first item not deeper than
        // top ends it.
        if (item != top && level(item) <= topLevel) // past the subtree
            break;
        // Example: with depth 2, top and its children are opened but its grandchildren are not;
        // with depth 1, only top is.
        if (item != top && (depth == -1 || level(item) - topLevel < depth))
            open(*it);
    }
}

void VetoTreeWidget::expandToDepth(int depth)
{
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        // Nodes at or above the depth are opened, and deeper open ones closed. Example: depth 0
        // opens only the top-level nodes.
        if (level(*it) <= depth)
            open(*it);
        else if ((*it)->isExpanded())
            collapseItem(*it);
    }
}

void VetoTreeWidget::collapseAll()
{
    QTreeWidget::collapseAll();
    // After the base collapses everything, each node is asked again to set its lock.
    refreshExpansionLocks();
}

void VetoTreeWidget::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    QList<QTreeWidgetItem *> closed;
    // Closed ancestors are gathered outermost first, so each is opened after its parent.
    for (QTreeWidgetItem *p = itemFromIndex(index) ? itemFromIndex(index)->parent() : nullptr; p; p = p->parent())
        if (!p->isExpanded())
            closed.prepend(p);
    for (QTreeWidgetItem *p : closed)
        if (!open(p))
            break;
    QTreeWidget::scrollTo(index, hint);
}

void VetoTreeWidget::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QTreeWidget::rowsInserted(parent, start, end);
    // A parent that had no children was skipped by relockClosed, so its lock is worked out now
    // that it has some.
    relockClosed(itemFromIndex(parent));
}

// Every change of what the view shows ends here, whatever started it.
void VetoTreeWidget::updateGeometries()
{
    QTreeWidget::updateGeometries();
    enforceAnswers();
}

QTreeWidgetItem *VetoTreeWidget::markAt(const QPoint &pos) const
{
    const QModelIndex index = indexAt(pos);
    QTreeWidgetItem *item = itemFromIndex(index);
    // No mark on a leaf, or on a top-level node when the root is not decorated.
    if (!item || item->childCount() == 0 || (!rootIsDecorated() && !item->parent()))
        return nullptr;
    const QRect fila = visualRect(index);
    // The mark is the indentation-wide strip just before the row, or just after it in
    // right-to-left layouts.
    const QRect marca(isRightToLeft() ? fila.right() + 1 : fila.left() - indentation(), fila.top(), indentation(),
                      fila.height());
    return marca.contains(pos) ? item : nullptr;
}

void VetoTreeWidget::mousePressEvent(QMouseEvent *event)
{
    // Every press is accepted, so none reaches the parent widget.
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // Pairs this press with its release in mouseReleaseEvent.
    pressedInside = true;
    const QPoint pos = event->position().toPoint();
    // A press on the mark toggles the node without selecting; a press on empty space does nothing.
    if (QTreeWidgetItem *item = markAt(pos))
        toggle(item);
    else if (indexAt(pos).isValid())
        QTreeWidget::mousePressEvent(event);
}

// The second press of a double click opens or closes the node under it, on its mark as on its
// row; the selection was made by the first press and stays.
void VetoTreeWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    pressedInside = true;
    const QPoint pos = event->position().toPoint();
    if (QTreeWidgetItem *item = itemAt(pos); item && item->childCount() > 0)
        toggle(item);
}

void VetoTreeWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // A release without a matching press in this view is swallowed.
    if (event->button() != Qt::LeftButton || !pressedInside) {
        event->accept();
        return;
    }
    pressedInside = false;
    QTreeWidget::mouseReleaseEvent(event);
    // treeClicked is emitted only when the release falls inside the viewport.
    if (viewport()->rect().contains(event->position().toPoint()))
        emit treeClicked();
}

void VetoTreeWidget::keyPressEvent(QKeyEvent *event)
{
    QTreeWidgetItem *current = currentItem();
    const bool pulsar = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    // The keypad modifier is ignored, so keypad Enter counts as Return.
    if (pulsar && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        if (current) {
            setCurrentItem(current); // selected, as a press on the row selects it
            emit treeClicked();
        }
        return;
    }
    // Right and left swap in right-to-left layouts.
    const bool forward = isRightToLeft() ? event->key() == Qt::Key_Left : event->key() == Qt::Key_Right;
    const bool back = isRightToLeft() ? event->key() == Qt::Key_Right : event->key() == Qt::Key_Left;
    if (!current || !(forward || back || event->key() == Qt::Key_Plus || event->key() == Qt::Key_Minus
                      || event->key() == Qt::Key_Asterisk)) {
        QTreeWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->key() == Qt::Key_Plus) {
        open(current);
        emit ramaConTeclado(current, true);
    } else if (event->key() == Qt::Key_Minus) {
        collapseItem(current);
        emit ramaConTeclado(current, false);
    } else if (event->key() == Qt::Key_Asterisk) {
        // Asterisk opens the whole subtree, asking about each node on the way.
        expandRecursively(indexFromItem(current));
    } else if (forward && current->childCount() > 0 && !current->isExpanded()) {
        open(current);
        emit ramaConTeclado(current, true);
    } else if (forward && current->childCount() > 0) {
        setCurrentItem(current->child(0));
    } else if (back && current->isExpanded()) {
        collapseItem(current);
        emit ramaConTeclado(current, false);
    } else if (back && current->parent()) {
        setCurrentItem(current->parent());
    }
}

bool VetoTreeWidget::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *const ayuda = static_cast<QHelpEvent *>(event);
        // The item's text stands in when it has no tooltip.
        if (const QTreeWidgetItem *item = itemAt(ayuda->pos()))
            QToolTip::showText(ayuda->globalPos(), item->toolTip(0).isEmpty() ? item->text(0) : item->toolTip(0),
                               viewport(), visualItemRect(item));
        else
            QToolTip::hideText();
        // The event is handled even over empty space, where the tooltip is hidden.
        return true;
    }
    return QTreeWidget::viewportEvent(event);
}

void VetoTreeWidget::drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    // Selected rows also get the highlight under their branch area, in the active colour only
    // while focused.
    const bool selected = selectionModel() && selectionModel()->isSelected(index);
    if (selected)
        painter->fillRect(rect, palette().brush(hasFocus() ? QPalette::Active : QPalette::Inactive, QPalette::Highlight));
    QTreeWidget::drawBranches(painter, rect, index);

    // Qt draws no mark on a locked node: draw the closed mark it would have.
    const QTreeWidgetItem *item = itemFromIndex(index);
    if (!item || item->childCount() == 0 || !(item->flags() & Qt::ItemNeverHasChildren)
        || (!rootIsDecorated() && !item->parent()))
        return;
    QStyleOption opcion;
    opcion.initFrom(this);
    // The mark sits in the last indentation-wide strip of the branch area, or the first one in
    // right-to-left layouts.
    opcion.rect = QRect(isRightToLeft() ? rect.left() : rect.right() + 1 - indentation(), rect.top(), indentation(),
                        rect.height());
    opcion.state = QStyle::State_Item | QStyle::State_Children;
    if (selected)
        opcion.state |= QStyle::State_Selected;
    // With a sibling below, the style draws the line running on down.
    if (index.row() + 1 < model()->rowCount(index.parent()))
        opcion.state |= QStyle::State_Sibling;
    style()->drawPrimitive(QStyle::PE_IndicatorBranch, &opcion, painter, this);
}

void VetoTreeWidget::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // With focus, or with no accessibility client active, the tree view's full step runs.
    if (hasFocus() || !QAccessible::isActive()) {
        QTreeWidget::currentChanged(current, previous);
        return;
    }
    // The tree view's own step adds only the focus event to the item view's: skip it.
    QAbstractItemView::currentChanged(current, previous);
}
