/*
 * A read-only QTextEdit for a reader: text goes in as plain paragraphs, selections and formats are
 * set by position, and the current search hit is painted as an extra selection. Selection and bold
 * calls open a batch edit block in lote_. It closes on HighlightSelection, ClearText, MarcarTramos
 * or PonerCaret, or at the next turn of the event loop, so a run of calls is laid out once. Every
 * caret move goes through ponerCursor, which either scrolls or pins the scroll bars. With link
 * detection on, addresses get anchor formats after each document change. A press and release on
 * the same link emits OnURLOpen before the desktop opens it.
 */
#include "richtextview.h"

#include "descripcion_accion.h"
#include "dialogobuscar.h"
#include "enlaces_texto.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

RichTextView::RichTextView(QWidget *parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    // Selection only, with no link-following flags; links are handled by the mouse handlers below.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Lines wrap at the widget's width, so no line ever needs a horizontal bar.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setAcceptRichText(false);
    setAcceptDrops(false);
    // No undo history, so batches and marks are not recorded.
    setUndoRedoEnabled(false);
    ocultarSeleccionSinFoco();
}

void RichTextView::ClearText()
{
    // A pending batch ends before the document is cleared; its deferred close then finds nothing
    // to do.
    cerrarLote();
    // The next search starts at the beginning of the new text.
    inicioBusqueda_ = 0;
    setExtraSelections({});
    clear();
    // The text inserted later starts with no bold or background left over.
    setCurrentCharFormat(QTextCharFormat());
    document()->setModified(false);
}

void RichTextView::SetLinesText(const QString &texto)
{
    // Blocks this widget's own signals, textChanged among them, for the whole replacement.
    const QSignalBlocker sinAvisos(this);
    const bool visible = isVisible();
    if (visible)
        setUpdatesEnabled(false);
    // Keep the scroll bar's room while the text goes in: a long text is then laid
    // out once, not again when the bar appears after it.
    const Qt::ScrollBarPolicy politica = verticalScrollBarPolicy();
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ClearText();
    QString todo;
    todo.reserve(texto.size() + 1);
    for (const QString &linea : dividirLineas(texto)) {
        todo += linea;
        // Every line, the last included, ends in a paragraph separator, which insertText turns
        // into a block break.
        todo += QChar::ParagraphSeparator;
    }
    QTextCursor cursor(document());
    // One insertion with an empty format, so the whole text is laid out in a single change.
    cursor.insertText(todo, QTextCharFormat());
    // The cursor stands after the inserted text; the caret goes there without scrolling.
    ponerCursor(cursor, false);
    setVerticalScrollBarPolicy(politica);
    if (detectarEnlaces_)
        marcarEnlaces();
    if (visible) {
        setUpdatesEnabled(true);
        // Updates were off, so the viewport is repainted once here.
        viewport()->update();
    }
}

QString RichTextView::textoDocumento() const
{
    // Raw text keeps one U+2029 per paragraph break, so an offset into it is a cursor position in
    // the document.
    return document()->toRawText();
}

int RichTextView::FindInRange(const QString &texto, int inicio, int longitud, OpcionesBusqueda opciones) const
{
    // The search runs over the raw text, so the positions it returns can be used as cursor
    // positions.
    return buscarEnTexto(textoDocumento(), texto, inicio, longitud, opciones);
}

void RichTextView::SetSelectionStart(int posicion)
{
    // The following length, bold and highlight calls of the same occurrence join this batch.
    abrirLote();
    QTextCursor cursor = textCursor();
    // characterCount includes the final paragraph separator, which no cursor may pass. Example:
    // "ab" gives a count of 3, so valid positions are 0 to 2.
    cursor.setPosition(qBound(0, posicion, document()->characterCount() - 1));
    ponerCursor(cursor, false);
}

void RichTextView::SetSelectionLength(int cantidad)
{
    QTextCursor cursor = textCursor();
    const int inicio = cursor.selectionStart();
    // A negative cantidad makes the selection run backwards from its start, stopping at 0.
    const int fin = qBound(0, inicio + cantidad, document()->characterCount() - 1);
    // Each move of a cursor measures its line; move the anchor only when needed.
    if (cursor.anchor() != inicio)
        cursor.setPosition(inicio);
    // A length of zero collapses the selection instead of keeping an empty anchor.
    cursor.setPosition(fin, fin == inicio ? QTextCursor::MoveAnchor : QTextCursor::KeepAnchor);
    ponerCursor(cursor, true);
}

void RichTextView::SetSelectionBold(bool activar)
{
    abrirLote();
    QTextCharFormat formato;
    formato.setFontWeight(activar ? QFont::Bold : QFont::Normal);
    // Merging touches only the weight and keeps the background and any other property.
    textCursor().mergeCharFormat(formato);
}

void RichTextView::HighlightSelection(const QColor &color)
{
    QTextCharFormat formato;
    formato.setBackground(color);
    textCursor().mergeCharFormat(formato);
    // The batch closes after the background is set, so this occurrence is laid out once;
    // collapsing to the start then scrolls it into view.
    cerrarLote();
    SetSelectionLength(0);
}

void RichTextView::MarcarTramos(const QList<QPair<int, int>> &tramos, const QColor &fondo)
{
    cerrarLote();
    // The last valid position; a stretch reaching past it is skipped whole, not clipped.
    const int ultima = document()->characterCount() - 1;
    QTextCharFormat formato;
    formato.setFontWeight(QFont::Bold);
    formato.setBackground(fondo);
    // The text widget reports every change of the document to the accessibility layer; a
    // change of format alone is none of a screen reader's business.
    const QSignalBlocker sinAvisos(document());
    QTextCursor cursor(document());
    // One edit block for all stretches, so the document is laid out once.
    cursor.beginEditBlock();
    for (const auto &[inicio, largo] : tramos) {
        // Negative starts, empty stretches and stretches running past the end are skipped.
        if (inicio < 0 || largo <= 0 || inicio + largo > ultima)
            continue;
        cursor.setPosition(inicio);
        cursor.setPosition(inicio + largo, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(formato);
    }
    cursor.endEditBlock();
}

void RichTextView::PonerCaret(int posicion)
{
    // An open batch closes before the caret moves.
    cerrarLote();
    QTextCursor cursor = textCursor();
    const int p = qBound(0, posicion, document()->characterCount() - 1);
    // The cursor is reset only when it changes something; otherwise the caret is just brought into
    // view.
    if (cursor.hasSelection() || cursor.position() != p) {
        cursor.setPosition(p);
        ponerCursor(cursor, true);
    } else {
        ensureCursorVisible();
    }
}

void RichTextView::abrirLote()
{
    // Only one batch at a time; calls made while it is open join it.
    if (!lote_.isNull())
        return;
    lote_ = QTextCursor(document());
    lote_.beginEditBlock();
    // The zero-delay timer closes the batch once control is back in the event loop, if nothing
    // closed it before.
    QTimer::singleShot(0, this, &RichTextView::cerrarLote);
}

void RichTextView::cerrarLote()
{
    if (lote_.isNull())
        return;
    // lote_ is emptied before the block ends, so the timer or a later call finds no batch open.
    QTextCursor lote = std::exchange(lote_, QTextCursor());
    lote.endEditBlock();
}

void RichTextView::ponerCursor(const QTextCursor &cursor, bool desplazar)
{
    if (desplazar) {
        // setTextCursor brings the caret into view.
        setTextCursor(cursor);
        return;
    }
    // Hold the scroll bars where they are while the widget tries to follow the
    // caret, so that the viewport never moves.
    QScrollBar *const vertical = verticalScrollBar();
    QScrollBar *const horizontal = horizontalScrollBar();
    const int v = vertical->value();
    const int h = horizontal->value();
    // While blocked, the bars' changes reach nothing. Restoring their values then leaves the
    // viewport where it was.
    const QSignalBlocker quietaV(vertical);
    const QSignalBlocker quietaH(horizontal);
    setTextCursor(cursor);
    vertical->setValue(v);
    horizontal->setValue(h);
}

void RichTextView::ocultarSeleccionSinFoco()
{
    // The inactive colours are the ones used while the view lacks the focus: no
    // selection background, and selected text keeps its own colour.
    QPalette p = palette();
    // Returning when there is nothing to change matters: setPalette raises a PaletteChange, and
    // changeEvent calls back here.
    if (p.brush(QPalette::Inactive, QPalette::Highlight).style() == Qt::NoBrush
        && p.brush(QPalette::Inactive, QPalette::HighlightedText).style() == Qt::NoBrush)
        return;
    p.setBrush(QPalette::Inactive, QPalette::Highlight, Qt::NoBrush);
    p.setBrush(QPalette::Inactive, QPalette::HighlightedText, Qt::NoBrush);
    setPalette(p);
}

void RichTextView::MarcarActual(int inicio, int largo)
{
    QList<ExtraSelection> marcas;
    const int ultima = document()->characterCount() - 1;
    // The mark must start before the last position; its end is clamped to that position.
    if (largo > 0 && inicio >= 0 && inicio < ultima) {
        ExtraSelection marca;
        marca.cursor = QTextCursor(document());
        marca.cursor.setPosition(inicio);
        marca.cursor.setPosition(qMin(inicio + largo, ultima), QTextCursor::KeepAnchor);
        marca.format.setBackground(ColorActual);
        marcas.append(marca);
    }
    // The list is replaced, so there is at most one current mark, and an empty list clears it.
    setExtraSelections(marcas);
}

bool RichTextView::seleccionVisible() const
{
    return hasFocus() && textCursor().hasSelection();
}

void RichTextView::paintEvent(QPaintEvent *event)
{
    // The text widget draws a selection over its formats even with the inactive colours,
    // wiping the background of formatted text (a highlight) under it. Without the focus
    // the selection is not drawn at all: the document is painted without it.
    if (hasFocus() || !textCursor().hasSelection()) {
        QTextEdit::paintEvent(event);
        return;
    }
    // The current-hit mark is the one selection drawn here.
    QPainter pintor(viewport());
    // The bars' values turn viewport coordinates into document coordinates for the clip and the
    // layout.
    const QPoint desplazamiento(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRect zona = event->rect().translated(desplazamiento);
    pintor.translate(-desplazamiento);
    pintor.setClipRect(zona);
    QAbstractTextDocumentLayout::PaintContext contexto;
    contexto.clip = zona;
    contexto.palette = palette();
    // Only the extra selections are passed on, so the cursor's selection is left undrawn.
    for (const ExtraSelection &marca : extraSelections())
        contexto.selections.append({marca.cursor, marca.format});
    document()->documentLayout()->draw(&pintor, contexto);
}

void RichTextView::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    // A new palette may bring back the inactive highlight, so it is removed again.
    if (event->type() == QEvent::PaletteChange)
        ocultarSeleccionSinFoco();
}

void RichTextView::inputMethodEvent(QInputMethodEvent *event)
{
    // The text widget still commits composed text while it allows selection by
    // mouse; a read-only view takes none.
    event->ignore();
}

void RichTextView::keyPressEvent(QKeyEvent *event)
{
    // Only F2 with no modifier opens the window; any other key goes to the base class.
    if (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier) {
        abrirVentanaVer();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void RichTextView::wheelEvent(QWheelEvent *event)
{
    // Ctrl+wheel is taken over only while a slot listens to ampliacionPedida; otherwise the base
    // class handles it.
    if (!(event->modifiers() & Qt::ControlModifier)
        || !isSignalConnected(QMetaMethod::fromSignal(&RichTextView::ampliacionPedida))) {
        QTextEdit::wheelEvent(event);
        return;
    }
    event->accept();
    // Small deltas accumulate until they reach a notch. Example: 40 + 40 + 50 = 130 gives one step
    // and leaves 10. -130 gives -1 and leaves -10, since division truncates toward zero.
    ruedaAcumulada_ += event->angleDelta().y();
    const int pasos = ruedaAcumulada_ / QWheelEvent::DefaultDeltasPerStep;
    if (pasos == 0)
        return;
    ruedaAcumulada_ -= pasos * QWheelEvent::DefaultDeltasPerStep;
    emit ampliacionPedida(pasos);
}

// Context menu, "&View" window and find dialog

QMenu *RichTextView::crearMenuContextual(QWidget *padre)
{
    // The menu is owned by padre; contextMenuEvent also deletes it when it closes.
    auto *const menu = new QMenu(padre);
    menu->setObjectName(QStringLiteral("MenuContextual"));
    QAction *const ver = menu->addAction(tr("&View"));
    ver->setObjectName(QStringLiteral("MenuContextual_Ver"));
    menu->addSeparator();
    QAction *const cortar = menu->addAction(tr("Cu&t"));
    cortar->setObjectName(QStringLiteral("MenuContextual_Cortar"));
    // Cut and paste are shown but always disabled.
    cortar->setEnabled(false);
    QAction *const copiar = menu->addAction(tr("&Copy"));
    copiar->setObjectName(QStringLiteral("MenuContextual_Copiar"));
    // Copy's state is fixed when the menu is built, from the selection at that moment.
    copiar->setEnabled(textCursor().hasSelection());
    QAction *const pegar = menu->addAction(tr("&Paste"));
    pegar->setObjectName(QStringLiteral("MenuContextual_Pegar"));
    pegar->setEnabled(false);
    menu->addSeparator();
    QAction *const buscar = menu->addAction(tr("Fin&d"));
    buscar->setObjectName(QStringLiteral("MenuContextual_Buscar"));
    // The captions stay as designed, in English; a screen reader adds what they do in Spanish.
    describirAccion(ver, QStringLiteral("Ver: una copia de solo lectura del texto, en una ventana (F2)"));
    describirAccion(cortar, QStringLiteral("Cortar: no disponible, el texto es de solo lectura"));
    describirAccion(copiar, QStringLiteral("Copiar la selección"));
    describirAccion(pegar, QStringLiteral("Pegar: no disponible, el texto es de solo lectura"));
    describirAccion(buscar, QStringLiteral("Buscar en el texto, hacia adelante"));

    // Each given action as an entry of this menu's own, which goes with the menu: the action
    // itself outlives every menu, and so would what a screen reader was handed for it, pointing
    // to a menu gone.
    bool separadas = false;
    // The list holds QPointers, so an action deleted since it was added reads as null and is
    // skipped.
    for (QAction *const accion : std::as_const(accionesMenu_)) {
        if (!accion)
            continue;
        // A single separator goes before the first given action only.
        if (!separadas)
            menu->addSeparator();
        separadas = true;
        QAction *const entrada = menu->addAction(accion->icon(), accion->text());
        entrada->setShortcut(accion->shortcut());
        entrada->setShortcutContext(Qt::WidgetShortcut); // shown; the action's own shortcut acts
        entrada->setEnabled(accion->isEnabled());
        // The entry forwards to the given action, whose own handlers do the work.
        connect(entrada, &QAction::triggered, accion, &QAction::trigger);
    }

    connect(ver, &QAction::triggered, this, &RichTextView::abrirVentanaVer);
    connect(copiar, &QAction::triggered, this, &QTextEdit::copy);
    connect(buscar, &QAction::triggered, this, &RichTextView::abrirBuscar);
    return menu;
}

void RichTextView::agregarAlMenu(const QList<QAction *> &acciones)
{
    // Actions are appended, so one given twice appears twice in the menu.
    for (QAction *const accion : acciones)
        accionesMenu_.append(accion);
}

void RichTextView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *const menu = crearMenuContextual(this);
    // Deleted once closed; popup returns without waiting.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void RichTextView::abrirVentanaVer()
{
    // A stack dialog: exec blocks until it closes, and the dialog is freed on return.
    QDialog ventana(this);
    ventana.setObjectName(QStringLiteral("VerTexto"));
    ventana.setWindowTitle(tr("Edit Rich Text"));
    ventana.setAccessibleDescription(QStringLiteral("Copia de solo lectura del texto; Escape la cierra"));
    auto *const texto = new QTextEdit(&ventana);
    texto->setObjectName(QStringLiteral("VerTexto_Texto"));
    // The clone is owned by the inner editor and carries the formats; the view's own document is
    // untouched.
    texto->setDocument(document()->clone(texto));
    texto->setReadOnly(true);
    texto->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    texto->setFont(font());
    texto->setPalette(palette());
    auto *const botones = new QDialogButtonBox(QDialogButtonBox::Close, &ventana);
    botones->setObjectName(QStringLiteral("VerTexto_Botones"));
    auto *const columna = new QVBoxLayout(&ventana);
    columna->addWidget(texto, 1);
    columna->addWidget(botones);
    // Close has the reject role; Escape also rejects the dialog.
    connect(botones, &QDialogButtonBox::rejected, &ventana, &QDialog::reject);
    ventana.resize(560, 400);
    ventana.exec();
}

void RichTextView::abrirBuscar()
{
    // Created once and kept; the QPointer reads null if the dialog is destroyed, and then a new
    // one is made.
    if (!BuscarTexto) {
        BuscarTexto = new DialogoBuscar(this);
        connect(BuscarTexto, &DialogoBuscar::buscarSiguiente, this, &RichTextView::BuscarTextoBuscarSiguiente);
    }
    // Each opening restarts the search from the top.
    inicioBusqueda_ = 0;
    BuscarTexto->show();
    BuscarTexto->raise();
    BuscarTexto->activateWindow();
}

void RichTextView::BuscarTextoBuscarSiguiente()
{
    const QString texto = BuscarTexto->texto();
    const int largoDocumento = int(textoDocumento().size());
    // Searches from where the last match ended to the end of the text.
    const int p = FindInRange(texto, inicioBusqueda_, largoDocumento - inicioBusqueda_, BuscarTexto->opciones());
    if (p < 0) {
        QMessageBox mensaje(QMessageBox::Information, tr("Information"), tr("No more matches found"), QMessageBox::Ok,
                            BuscarTexto);
        mensaje.setObjectName(QStringLiteral("BuscarTexto_SinCoincidencias"));
        mensaje.exec();
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.setPosition(p);
    cursor.setPosition(p + int(texto.size()), QTextCursor::KeepAnchor);
    ponerCursor(cursor, true);
    // The next search starts after this match. Example: "abc" found at 10 sets the start to 13, so
    // overlapping matches are not found.
    inicioBusqueda_ = p + int(texto.size());
}

// Links

void RichTextView::setAutoURLDetect(bool activar)
{
    // Returning on no change keeps the connection from being made twice.
    if (activar == detectarEnlaces_)
        return;
    detectarEnlaces_ = activar;
    // Tracking delivers moves with no button held, so the pointer shape can follow links.
    viewport()->setMouseTracking(activar);
    if (activar) {
        connect(document(), &QTextDocument::contentsChange, this, &RichTextView::programarMarcado);
        marcarEnlaces();
    } else {
        disconnect(document(), &QTextDocument::contentsChange, this, &RichTextView::programarMarcado);
        // Restores the text pointer in case the hand was showing.
        viewport()->setCursor(Qt::IBeamCursor);
    }
}

void RichTextView::programarMarcado()
{
    // Formats cannot change while the document reports a change; mark the links
    // once the change is over.
    if (marcadoPendiente_)
        return;
    marcadoPendiente_ = true;
    QTimer::singleShot(0, this, [this] {
        marcadoPendiente_ = false;
        // Detection may have been turned off before the pass runs.
        if (detectarEnlaces_)
            marcarEnlaces();
    });
}

void RichTextView::marcarEnlaces()
{
    // Marking links must not count as a change of the text, so the modified flag is put back
    // afterwards.
    const bool modificado = document()->isModified();
    QTextCharFormat formato;
    formato.setAnchor(true);
    formato.setFontUnderline(true);
    formato.setForeground(palette().link());
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        for (const EnlaceTexto &e : buscarEnlaces(b.text())) {
            const int inicio = b.position() + e.inicio;
            const int fin = inicio + e.largo;
            bool marcado = true;
            // An address is taken as marked only when every fragment overlapping it is an anchor
            // to the same address. Skipping it avoids a merge, whose change report would schedule
            // yet another pass.
            for (auto it = b.begin(); marcado && !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                if (f.position() < fin && f.position() + f.length() > inicio)
                    marcado = f.charFormat().isAnchor() && f.charFormat().anchorHref() == e.direccion;
            }
            if (marcado)
                continue;
            QTextCursor c(document());
            c.setPosition(inicio);
            c.setPosition(fin, QTextCursor::KeepAnchor);
            formato.setAnchorHref(e.direccion);
            c.mergeCharFormat(formato);
        }
    }
    document()->setModified(modificado);
}

std::optional<RichTextView::Enlace> RichTextView::enlaceEn(const QPoint &punto) const
{
    // An empty href means the point is on no link.
    const QString direccion = anchorAt(punto);
    if (direccion.isEmpty())
        return std::nullopt;
    // Adding the bars' values turns a viewport point into a document point.
    const QPointF enDocumento = QPointF(punto) + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // With an exact hit, a point off every character gives -1.
    const int q = document()->documentLayout()->hitTest(enDocumento, Qt::ExactHit);
    if (q < 0)
        return std::nullopt;
    // The run of characters linked to that address around the pointer; a link may
    // span several fragments when part of it carries another format.
    const QTextBlock b = document()->findBlock(q);
    Enlace tramo{-1, -1, direccion};
    // Adjacent fragments linked to the address form one run; when a run ends, it is returned if q
    // lies in it. Example: link [0,5), bold link [5,8), plain [8,12), q = 6 gives {0, 8}.
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        const bool delEnlace = f.charFormat().isAnchor() && f.charFormat().anchorHref() == direccion;
        if (delEnlace && tramo.fin == f.position()) {
            tramo.fin += f.length();
            continue;
        }
        if (tramo.inicio <= q && q <= tramo.fin)
            return tramo;
        tramo.inicio = delEnlace ? f.position() : -1;
        tramo.fin = delEnlace ? f.position() + f.length() : -1;
    }
    // Covers a run that reaches the end of the block.
    if (tramo.inicio >= 0 && tramo.inicio <= q && q <= tramo.fin)
        return tramo;
    return std::nullopt;
}

void RichTextView::mousePressEvent(QMouseEvent *event)
{
    // Cleared on every press; only a left press records a link.
    enlacePulsado_.reset();
    if (event->button() == Qt::LeftButton)
        enlacePulsado_ = enlaceEn(event->position().toPoint());
    // The base class still handles the press, so selection by mouse works over links.
    QTextEdit::mousePressEvent(event);
}

void RichTextView::mouseReleaseEvent(QMouseEvent *event)
{
    QTextEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !enlacePulsado_)
        return;
    const Enlace pulsado = *std::exchange(enlacePulsado_, std::nullopt);
    const std::optional<Enlace> soltado = enlaceEn(event->position().toPoint());
    // The link opens only when release and press fall on the same run; dragging off it cancels the
    // opening.
    if (soltado && soltado->inicio == pulsado.inicio && soltado->fin == pulsado.fin)
        abrirEnlace(pulsado);
}

void RichTextView::mouseMoveEvent(QMouseEvent *event)
{
    QTextEdit::mouseMoveEvent(event);
    if (detectarEnlaces_)
        viewport()->setCursor(enlaceEn(event->position().toPoint()) ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

void RichTextView::abrirEnlace(const Enlace &enlace)
{
    // The linked text, not the address, goes to the listeners.
    const QString texto = textoDocumento().mid(enlace.inicio, enlace.fin - enlace.inicio);
    bool permitir = true;
    // A listener may clear permitir to stop the opening.
    emit OnURLOpen(texto, permitir);
    if (!permitir)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The desktop reports nothing useful here; what it does with the link is its own.
    QDesktopServices::openUrl(QUrl(enlace.direccion, QUrl::TolerantMode));
    QGuiApplication::restoreOverrideCursor();
}
