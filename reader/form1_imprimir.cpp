// Printing: what Ctrl+P and Ctrl+Shift+P print from where the keyboard is, the index tree's
// menu, and the print and preview dialogs, made only when asked for.
#include "form1.h"

#include "dialogo_imprimir.h"
#include "estado_lector.h"
#include "imprimir_paginas.h"
#include "imprimir_trabajo.h"
#include "pdf_guardado.h"
#include "richtextview.h"
#include "ventana_buscar.h"
#include "vetotreewidget.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>

using namespace UnitM01;

// Printing runs through one function, imprimir, which is reached from three places: the Ctrl+P and
// Ctrl+Shift+P actions, the search window's print request and the index tree's context menu. Each
// caller first builds a Trabajo_Impresion. imprimir loads the dialog function at run time and
// passes it a callback that paints the job on whatever device the dialog supplies, then reports a
// saved or failed PDF. setupImprimir must run after setupAtajos, because it finds the two actions
// that setupAtajos made by their object names.
void Form1::setupImprimir()
{
    auto *const imprimir = findChild<QAction *>(QStringLiteral("Atajo_Imprimir"), Qt::FindDirectChildrenOnly);
    auto *const vista = findChild<QAction *>(QStringLiteral("Atajo_Vista_Previa"), Qt::FindDirectChildrenOnly);
    imprimir->setText(QStringLiteral("Imprimir…"));
    vista->setText(QStringLiteral("Vista previa de impresión…"));
    ColorMemo1->agregarAlMenu({imprimir, vista});
}

void Form1::Atajo_Imprimir_Triggered()
{
    imprimir(trabajoSegunFoco(), false);
}

void Form1::Atajo_Vista_Previa_Triggered()
{
    imprimir(trabajoSegunFoco(), true);
}

void Form1::Ventana_BuscarImprimirPedido()
{
    imprimir(trabajoResultados(), false);
}

Trabajo_Impresion Form1::trabajoResultados() const
{
    if (!Ventana_Buscar)
        return {};
    return Trabajo_Resultados(Ventana_Buscar->resultados(), Ventana_Buscar->consulta());
}

Trabajo_Impresion Form1::trabajoSegunFoco() const
{
    const QWidget *const foco = QApplication::focusWidget();
    // The order of these checks decides what gets printed: the search results when the focus is
    // anywhere in the search window, then the chosen index node, then a visible selection, and
    // otherwise the whole current entry.
    if (Ventana_Buscar && foco && foco->window() == Ventana_Buscar)
        return trabajoResultados();
    if (foco == TreeView1) {
        const QTreeWidgetItem *const nodo = nodoElegido();
        // A node's depth-first position plus one is its division record, because Llenar_Indice
        // makes exactly one node per record. For example, the third node in depth-first order
        // (position 2) is record 3. With no node chosen, the empty job makes imprimir do nothing.
        return nodo ? Trabajo_Division(TreeView1->depthFirstPosition(nodo) + 1) : Trabajo_Impresion{};
    }
    if (ColorMemo1->seleccionVisible()) {
        const QTextCursor seleccion = ColorMemo1->textCursor();
        // The job takes a start and a length. For example, a selection from 120 to 150 gives start
        // 120 and length 30.
        return Trabajo_Seleccion(Articulo_Actual, seleccion.selectionStart(),
                                 seleccion.selectionEnd() - seleccion.selectionStart(), Resaltado_En_Pantalla);
    }
    return Trabajo_Entrada(Articulo_Actual, Resaltado_En_Pantalla);
}

void Form1::TreeView1ContextMenu(QContextMenuEvent *evento)
{
    // The node under the mouse; from the keyboard, the one the reader last chose.
    const bool raton = evento->reason() == QContextMenuEvent::Mouse;
    QTreeWidgetItem *const nodo =
        raton ? TreeView1->itemAt(TreeView1->viewport()->mapFromGlobal(evento->globalPos())) : nodoElegido();
    if (!nodo)
        return;
    const int registro = TreeView1->depthFirstPosition(nodo) + 1;
    // A new menu is made on each request. WA_DeleteOnClose frees it once it closes.
    auto *const menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("Menu_Indice"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *const imprimirDivision = menu->addAction(QStringLiteral("Imprimir la división…"));
    imprimirDivision->setObjectName(QStringLiteral("Menu_Indice_Imprimir"));
    QAction *const vistaDivision = menu->addAction(QStringLiteral("Vista previa de la división…"));
    vistaDivision->setObjectName(QStringLiteral("Menu_Indice_Vista_Previa"));
    connect(imprimirDivision, &QAction::triggered, this, [this, registro] { imprimir(Trabajo_Division(registro), false); });
    connect(vistaDivision, &QAction::triggered, this, [this, registro] { imprimir(Trabajo_Division(registro), true); });
    // From the keyboard, the menu opens at the node's bottom-left corner, mapped from the
    // viewport's coordinates to the screen's.
    const QPoint donde = raton ? evento->globalPos()
                               : TreeView1->viewport()->mapToGlobal(TreeView1->visualItemRect(nodo).bottomLeft());
    menu->popup(donde);
}

void Form1::imprimir(const Trabajo_Impresion &trabajo, bool vistaPrevia)
{
    // This covers an empty job, such as no search window or no chosen node, so no dialog opens.
    if (trabajo.vacio())
        return;
    // Over the window the request came from.
    QWidget *const padre = Ventana_Buscar && Ventana_Buscar->isActiveWindow() ? static_cast<QWidget *>(Ventana_Buscar)
                                                                               : this;
    // The keyboard goes back where it was, whatever the window system activates after the dialog.
    const QPointer<QWidget> foco = QApplication::focusWidget();
    // The guard runs on every return below, including a missing module and no PDF. Because foco is
    // a QPointer, it is null if the widget was destroyed while the dialog was open, and then
    // nothing is refocused.
    const auto devolverFoco = qScopeGuard([&foco] {
        if (!foco)
            return;
        foco->window()->activateWindow();
        foco->setFocus(Qt::OtherFocusReason);
    });
    QString error;
    const Dialogo_Imprimir dialogo = Cargar_Dialogo_Imprimir(&error);
    if (!dialogo) {
        QMessageBox::warning(padre, QStringLiteral("Imprimir"),
                             QStringLiteral("No se puede imprimir: falta el módulo de impresión (%1).").arg(error));
        return;
    }
    const QDateTime desde = QDateTime::currentDateTime();
    QString pdf;
    dialogo(
        padre, trabajo.cita, vistaPrevia,
        [&trabajo](QPagedPaintDevice &destino) { Imprimir_Trabajo(trabajo, destino); }, &pdf);
    // An empty path means no PDF was written, so nothing is said.
    if (pdf.isEmpty())
        return;
    // Said near the control the keyboard goes back to, once it is back there.
    const QWidget *const cerca = foco ? static_cast<QWidget *>(foco) : padre;
    if (const QString motivo = Motivo_Pdf_No_Guardado(pdf, desde); !motivo.isEmpty())
        confirmar(QStringLiteral("No se guardó el PDF %1: %2").arg(QDir::toNativeSeparators(pdf), motivo), cerca, true);
    else
        confirmar(QStringLiteral("PDF guardado: %1").arg(QDir::toNativeSeparators(pdf)), cerca);
}
