/*
 * Paints view items that carry a QPoint(start, length) under RolTramo: the style draws background,
 * selection and focus with the text blanked, then the text returned by recortarTrasPrefijo is
 * drawn as three single-line runs, the middle one bold. Items without that role fall back to the
 * base delegate.
 */
#include "delegadoresaltado.h"

#include "recorte_tramo.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>


DelegadoResaltado::DelegadoResaltado(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void DelegadoResaltado::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QVariant tramo = index.data(RolTramo);
    // Missing role data gives an invalid QVariant, which cannot convert, so plain painting
    // follows.
    if (!tramo.canConvert<QPoint>()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opcion = option;
    initStyleOption(&opcion, index);
    const QString texto = opcion.text;
    // Blanked so that drawControl paints no text under the runs.
    opcion.text.clear();
    const QWidget *const vista = opcion.widget;
    QStyle *const estilo = vista ? vista->style() : QApplication::style();
    // Background, selection and focus as any item; then the text in three runs.
    estilo->drawControl(QStyle::CE_ItemViewItem, &opcion, painter, vista);

    QRect caja = estilo->subElementRect(QStyle::SE_ItemViewItemText, &opcion, vista).adjusted(2, 0, -2, 0);
    QFont negrita = opcion.font;
    negrita.setBold(true);
    const QFontMetrics medidaTexto(opcion.font);
    const QFontMetrics medidaNegrita(negrita);
    // Cut around the stretch, so that a narrow column still shows it.
    // What the text starts with that must be read whole ("Falta: …") stays uncut.
    const QString prefijo = index.data(RolPrefijo).toString();
    // A prefix the text does not start with counts as none, and an empty one also yields 0.
    const int largoPrefijo = texto.startsWith(prefijo) ? int(prefijo.size()) : 0;
    const QPoint p = tramo.toPoint();
    const Recorte_Tramo recorte = recortarTrasPrefijo(
        texto, largoPrefijo, p.x(), p.y(), caja.width(), [&](QStringView s) { return medidaTexto.horizontalAdvance(s.toString()); },
        [&](QStringView s) { return medidaNegrita.horizontalAdvance(s.toString()); });
    const QStringView visible(recorte.texto);
    const bool elegido = opcion.state & QStyle::State_Selected;
    const QPalette::ColorGroup grupo = opcion.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    painter->save();
    // Runs that reach past the box are clipped.
    painter->setClipRect(caja);
    painter->setPen(opcion.palette.color(grupo, elegido ? QPalette::HighlightedText : QPalette::Text));
    const struct {
        QStringView trozo;
        const QFont &fuente;
    } trozos[] = {
        {visible.first(recorte.inicio), opcion.font},
        {visible.sliced(recorte.inicio, recorte.largo), negrita},
        {visible.sliced(recorte.inicio + recorte.largo), opcion.font},
    };
    for (const auto &t : trozos) {
        // An empty run is skipped, such as the first one when the stretch starts at 0.
        if (t.trozo.isEmpty())
            continue;
        painter->setFont(t.fuente);
        const QString s = t.trozo.toString();
        painter->drawText(caja, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, s);
        // Each run starts where the last one ended, measured in its own font: a 14-pixel normal
        // run puts the bold one 14 pixels to the right.
        caja.setLeft(caja.left() + QFontMetrics(t.fuente).horizontalAdvance(s));
    }
    painter->restore();
}
