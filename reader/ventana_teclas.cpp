#include "ventana_teclas.h"

#include "apariencia.h"
#include "teclas.h"

#include <QApplication>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Lines as high as their text wrapped to the width of its column: a tree's rows are otherwise
// one line high and cut their text with "…".
class DelegadoAjustado final : public QStyledItemDelegate
{
public:
    explicit DelegadoAjustado(QTreeWidget *lista)
        : QStyledItemDelegate(lista)
        , lista_(lista)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &opcion, const QModelIndex &indice) const override
    {
        QStyleOptionViewItem o = opcion;
        initStyleOption(&o, indice);
        const QTreeWidgetItem *const item = lista_->itemFromIndex(indice);
        const bool abarca = item && item->isFirstColumnSpanned();
        const int ancho = (abarca ? lista_->viewport()->width() : lista_->columnWidth(indice.column())) - 8;
        const QRect caja = o.fontMetrics.boundingRect(QRect(0, 0, qMax(ancho, 40), 100000),
                                                      Qt::TextWordWrap, o.text);
        return {ancho, caja.height() + 6};
    }

private:
    QTreeWidget *const lista_;
};

} // namespace

VentanaTeclas::VentanaTeclas(QWidget *parent)
    : QDialog(parent)
    , Lista_Teclas(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("VentanaTeclas"));
    setWindowTitle(QStringLiteral("Teclas"));
    setFont(Apariencia::fuente(10));
    Lista_Teclas->setObjectName(QStringLiteral("Lista_Teclas"));
    Lista_Teclas->setAccessibleName(QStringLiteral("Teclas del programa"));
    Lista_Teclas->setColumnCount(2);
    Lista_Teclas->setHeaderLabels({QStringLiteral("Teclas"), QStringLiteral("Acción")});
    Lista_Teclas->setRootIsDecorated(false);
    Lista_Teclas->setItemsExpandable(false);
    Lista_Teclas->setWordWrap(true);
    Lista_Teclas->setUniformRowHeights(false);
    Lista_Teclas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Lista_Teclas->setSelectionBehavior(QAbstractItemView::SelectRows);
    Lista_Teclas->setTextElideMode(Qt::ElideNone);
    Lista_Teclas->setIndentation(0);
    Lista_Teclas->setItemDelegate(new DelegadoAjustado(Lista_Teclas));
    Lista_Teclas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Lista_Teclas->header()->setStretchLastSection(true);
    Lista_Teclas->header()->setSectionsMovable(false);
    QFont negrita = font();
    negrita.setBold(true);
    for (const Grupo_Teclas &grupo : Tabla_Teclas()) {
        auto *const donde = new QTreeWidgetItem(Lista_Teclas, {QString::fromUtf8(grupo.donde)});
        donde->setFont(0, negrita);
        donde->setFirstColumnSpanned(true);
        for (const Fila_Teclas &fila : grupo.filas)
            new QTreeWidgetItem(donde, {QString::fromUtf8(fila.teclas), QString::fromUtf8(fila.accion)});
    }
    Lista_Teclas->expandAll();
    // The lines wrap to the width of their column, which the window's width sets.
    connect(Lista_Teclas->header(), &QHeaderView::sectionResized, Lista_Teclas, &QTreeView::doItemsLayout);
    auto *const capa = new QVBoxLayout(this);
    capa->setContentsMargins(6, 6, 6, 6);
    capa->addWidget(Lista_Teclas);
    resize(760, 540);
    // The keyboard goes back to the control that had it when the window was opened.
    connect(this, &QDialog::finished, this, [this] {
        if (Foco_Antes) {
            Foco_Antes->window()->activateWindow();
            Foco_Antes->setFocus(Qt::OtherFocusReason);
        }
    });
}

void VentanaTeclas::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    Lista_Teclas->setColumnWidth(0, qMax(160, Lista_Teclas->viewport()->width() * 2 / 7));
}

void VentanaTeclas::mostrar()
{
    if (!isVisible()) {
        Foco_Antes = QApplication::focusWidget();
        if (QWidget *const duena = parentWidget()) {
            const QRect marco = duena->frameGeometry();
            move(marco.center() - rect().center());
        }
        Lista_Teclas->setCurrentItem(nullptr);
        Lista_Teclas->scrollToTop();
    }
    show();
    raise();
    activateWindow();
    Lista_Teclas->setFocus(Qt::OtherFocusReason);
    // The first line is made current once the window has the keyboard: a screen reader, which
    // speaks the window and the list as they get it, then reads that line as the one reached.
    QTimer::singleShot(300, this, [this] {
        if (!Lista_Teclas->currentItem())
            Lista_Teclas->setCurrentItem(Lista_Teclas->topLevelItem(0)->child(0));
    });
}
