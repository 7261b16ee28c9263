#include "ventana_buscar.h"

#include "apariencia.h"
#include "aviso_lector.h"
#include "cita.h"
#include "columnas_resultados.h"
#include "crear.h"
#include "delegadoresaltado.h"
#include "entrada_normalizada.h"
#include "entradas.h"
#include "fila_actual.h"
#include "largo_consulta.h"
#include "linea_cuenta.h"
#include "modelo_resultados.h"
#include "richtextview.h"
#include "rotulos_busqueda.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

VentanaBuscar::VentanaBuscar(QWidget *parent)
    : QDialog(parent)
    , Texto_Buscar(crear<QLineEdit>(this, "Texto_Buscar"))
    , Cuenta_Buscar(crear<QLabel>(this, "Cuenta_Buscar"))
    , Boton_Imprimir_Resultados(crear<QPushButton>(this, "Boton_Imprimir_Resultados"))
    , Lista_Resultados(crear<QTableView>(this, "Lista_Resultados"))
    , Modelo_Resultados(new ModeloResultados(this))
    , Rotulo_Vista(crear<QLabel>(this, "Rotulo_Vista"))
    , Vista_Previa(crear<RichTextView>(this, "Vista_Previa"))
{
    setObjectName(QStringLiteral("VentanaBuscar"));
    setWindowTitle(QStringLiteral("Buscar en la Constitución"));
    setModal(false);
    setFont(Apariencia::fuente());
    Apariencia::colorear(this, Apariencia::caraBoton(), Qt::black);
    Texto_Buscar->setPlaceholderText(QStringLiteral("Palabras o frase"));
    Texto_Buscar->setAccessibleName(QStringLiteral("Texto a buscar"));
    Cuenta_Buscar->setFont(Apariencia::fuente(8, true));
    Cuenta_Buscar->setTextFormat(Qt::RichText);
    Cuenta_Buscar->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    Cuenta_Buscar->setWordWrap(true);
    Lista_Resultados->setAccessibleName(QStringLiteral("Resultados de la búsqueda"));
    Boton_Imprimir_Resultados->setText(QStringLiteral("Imprimir…"));
    Boton_Imprimir_Resultados->setAccessibleName(QStringLiteral("Imprimir los resultados"));
    Boton_Imprimir_Resultados->setToolTip(QStringLiteral("Imprimir las entradas halladas (Ctrl+P)"));
    Boton_Imprimir_Resultados->setAutoDefault(false);
    Boton_Imprimir_Resultados->setEnabled(false);

    Lista_Resultados->setModel(Modelo_Resultados);
    Lista_Resultados->setItemDelegateForColumn(ModeloResultados::ColumnaContexto, new DelegadoResaltado(Lista_Resultados));
    Lista_Resultados->setSelectionBehavior(QAbstractItemView::SelectRows);
    Lista_Resultados->setSelectionMode(QAbstractItemView::SingleSelection);
    Lista_Resultados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Lista_Resultados->setTabKeyNavigation(false);
    Lista_Resultados->setWordWrap(false);
    Lista_Resultados->setCursor(Qt::PointingHandCursor);
    Lista_Resultados->verticalHeader()->hide();
    Lista_Resultados->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Lista_Resultados->verticalHeader()->setDefaultSectionSize(Lista_Resultados->fontMetrics().height() + 4);
    Lista_Resultados->horizontalHeader()->setHighlightSections(false);
    // The window orders (Lista_ResultadosColumnClick); the view keeps no order of its own.
    Lista_Resultados->setSortingEnabled(false);
    Lista_Resultados->horizontalHeader()->setSectionsClickable(true);
    Lista_Resultados->horizontalHeader()->setSortIndicatorShown(true);
    Lista_Resultados->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    new ColumnasResultados(Lista_Resultados);
    Apariencia::colorear(Lista_Resultados, Apariencia::CieloAzul, Qt::black);

    Rotulo_Vista->setFont(Apariencia::fuente(8, true));
    Vista_Previa->setAccessibleName(QStringLiteral("La coincidencia en su párrafo"));
    Vista_Previa->setFont(Apariencia::fuente(8));
    Apariencia::colorear(Vista_Previa, Apariencia::CieloAzul, Apariencia::Granate);
    Vista_Previa->setFixedHeight(Vista_Previa->fontMetrics().lineSpacing() * 5 + 2 * Vista_Previa->frameWidth() + 8);
    Vista_Previa->ClearText();

    auto *const columna = new QVBoxLayout(this);
    columna->setContentsMargins(5, 5, 5, 5);
    columna->setSpacing(4);
    columna->addWidget(Texto_Buscar);
    auto *const fila = new QHBoxLayout;
    fila->addWidget(Cuenta_Buscar, 1);
    fila->addWidget(Boton_Imprimir_Resultados);
    columna->addLayout(fila);
    columna->addWidget(Lista_Resultados, 1);
    columna->addWidget(Rotulo_Vista);
    columna->addWidget(Vista_Previa);
    resize(560, 420);
    setMinimumSize(240, 200);
    Cuenta_Leida = Texto_Cuenta(0, 0, {});
    Cuenta_Buscar->setText(Cuenta_Leida);
    // Always taken, so that Alt and a digit never types the digit into the text box.
    for (int i = 0; i < 3; ++i) {
        auto *const atajo = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + i)), this);
        atajo->setObjectName(QStringLiteral("Atajo_Sugerencia_%1").arg(i + 1));
        connect(atajo, &QShortcut::activated, this, [this, i] { tomarSugerencia(i); });
    }
    auto *const comoSeEscribio = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_0), this);
    comoSeEscribio->setObjectName(QStringLiteral("Atajo_Como_Se_Escribio"));
    connect(comoSeEscribio, &QShortcut::activated, this, &VentanaBuscar::buscarComoSeEscribio);

    connect(Texto_Buscar, &QLineEdit::textChanged, this, &VentanaBuscar::Texto_BuscarChange);
    connect(Lista_Resultados, &QAbstractItemView::clicked, this, &VentanaBuscar::Lista_ResultadosClick);
    for (const int columna : {int(ModeloResultados::ColumnaEntrada), int(ModeloResultados::ColumnaCoincidencias)}) {
        auto *const atajo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + columna)), this);
        atajo->setObjectName(QStringLiteral("Atajo_Orden_%1").arg(columna + 1));
        connect(atajo, &QShortcut::activated, this, [this, columna] { Lista_ResultadosColumnClick(columna); });
    }
    // The main window's Ctrl+0 (the text's size) belongs to that window only.
    auto *const relevancia = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this);
    relevancia->setObjectName(QStringLiteral("Atajo_Orden_0"));
    connect(relevancia, &QShortcut::activated, this, [this] { ordenar(Orden_Resultados::Relevancia); });
    connect(Lista_Resultados->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &VentanaBuscar::Lista_ResultadosColumnClick);
    connect(Cuenta_Buscar, &QLabel::linkActivated, this, &VentanaBuscar::Cuenta_BuscarLinkActivated);
    connect(Boton_Imprimir_Resultados, &QPushButton::clicked, this, &VentanaBuscar::imprimirPedido);
    Texto_Buscar->installEventFilter(this);
    Lista_Resultados->installEventFilter(this);
    anunciarFilaAlEntrar(Lista_Resultados);
}

const QList<Resultado_Busqueda> &VentanaBuscar::resultados() const
{
    return Modelo_Resultados->resultados();
}


void VentanaBuscar::Texto_BuscarChange()
{
    if (Busqueda_Pendiente)
        return; // the search already asked for reads the text as it will be then
    // A key pressed before the previous search had ended waited behind it, and so may others:
    // they are all taken first, and only the text they leave is searched.
    const ulong tecla = Tecla_Texto_Buscar;
    Tecla_Texto_Buscar = 0;
    if (tecla != 0 && Tecla_Buscada != 0 && tecla >= Tecla_Buscada && tecla - Tecla_Buscada <= Duracion_Busqueda) {
        Busqueda_Pendiente = true;
        QTimer::singleShot(0, this, &VentanaBuscar::buscarPendiente);
        return;
    }
    QElapsedTimer reloj;
    reloj.start();
    buscarTexto();
    Tecla_Buscada = tecla;
    Duracion_Busqueda = ulong(reloj.elapsed());
}

void VentanaBuscar::buscarPendiente()
{
    if (!Busqueda_Pendiente)
        return;
    Busqueda_Pendiente = false;
    Tecla_Buscada = 0; // the next key searches at once
    buscarTexto();
}

void VentanaBuscar::buscarTexto()
{
    // Pasted text finds what typed text finds (entrada_normalizada.h); a pasted page is cut.
    const Consulta_Acotada acotada = acotarConsulta(normalizarEntrada(Texto_Buscar->text()));
    const QString &consulta = acotada.texto;
    if (consulta.isEmpty())
        Palabras_Respetadas.clear();
    const Quiso_Decir quiso = quisoDecir(consulta, Palabras_Respetadas);
    Consulta_Buscada = quiso.buscada;
    Correcciones = quiso.correcciones;
    Busqueda_Global busqueda = Buscar_Ordenado(Consulta_Buscada);
    Por_Relevancia = std::move(busqueda.resultados);
    Modelo_Resultados->setResultados(enOrden(Por_Relevancia, Orden));
    const Linea_Cuenta linea = lineaCuenta(Modelo_Resultados->totalCoincidencias(), Modelo_Resultados->rowCount(),
                                           consulta, quiso, busqueda.comunes);
    Cuenta_Leida = conAvisoRecorte(linea.texto, acotada);
    Cuenta_Sin_Correccion = conAvisoRecorte(linea.sinCorreccion, acotada);
    // The rich line ends as the plain one does: the sentence goes after it, escaped.
    Cuenta_Buscar->setText(linea.enriquecido + Cuenta_Leida.mid(linea.texto.size()).toHtmlEscaped());
    Sugerencias = linea.sugerencias;
    Boton_Imprimir_Resultados->setEnabled(Modelo_Resultados->rowCount() > 0);
    Rotulo_Vista->clear();
    Vista_Previa->ClearText();
    Coincidencia_Pendiente.reset();
    anunciarCuenta();
    emit resultadosCambiados();
}

void VentanaBuscar::Lista_ResultadosClick()
{
    const QModelIndex actual = Lista_Resultados->currentIndex();
    if (actual.isValid())
        emit resultadoElegido(actual.row());
}

QModelIndex VentanaBuscar::filaDe(int resultado) const
{
    return Modelo_Resultados->index(resultado, 0);
}

void VentanaBuscar::Lista_ResultadosColumnClick(int columna)
{
    if (columna == ModeloResultados::ColumnaEntrada)
        ordenar(Orden_Resultados::Texto);
    else if (columna == ModeloResultados::ColumnaCoincidencias)
        ordenar(Orden_Resultados::Veces);
    else
        mostrarOrden(); // the header has moved its arrow to the column clicked: back where the order is
}

void VentanaBuscar::mostrarOrden()
{
    const int columna = Orden == Orden_Resultados::Texto  ? int(ModeloResultados::ColumnaEntrada)
                        : Orden == Orden_Resultados::Veces ? int(ModeloResultados::ColumnaCoincidencias)
                                                           : -1;
    Lista_Resultados->horizontalHeader()->setSortIndicator(
        columna, Orden == Orden_Resultados::Veces ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void VentanaBuscar::ordenar(Orden_Resultados orden)
{
    if (orden != Orden)
        reordenar(orden);
    mostrarOrden();
    switch (orden) {
    case Orden_Resultados::Relevancia:
        avisar(QStringLiteral("Ordenado por relevancia, las mejores respuestas primero"));
        break;
    case Orden_Resultados::Texto:
        avisar(QStringLiteral("Ordenado por Entrada, en el orden del texto"));
        break;
    case Orden_Resultados::Veces:
        avisar(QStringLiteral("Ordenado por Veces, de mayor a menor"));
        break;
    }
}

void VentanaBuscar::reordenar(Orden_Resultados orden)
{
    Orden = orden;
    // The row the reader stands on stays current, wherever it moves to.
    const QModelIndex actual = Lista_Resultados->currentIndex();
    const int entrada = actual.isValid() ? resultados()[actual.row()].entrada : 0;
    const int columnaActual = actual.isValid() ? actual.column() : 0;
    Modelo_Resultados->setResultados(enOrden(Por_Relevancia, Orden));
    for (int fila = 0; entrada > 0 && fila < resultados().size(); ++fila) {
        if (resultados()[fila].entrada != entrada)
            continue;
        const QModelIndex i = Modelo_Resultados->index(fila, columnaActual);
        {
            // Quietly: the order is what is said.
            const QSignalBlocker sinAvisos(Lista_Resultados->selectionModel());
            Lista_Resultados->selectionModel()->setCurrentIndex(
                i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        Lista_Resultados->scrollTo(i);
        Lista_Resultados->viewport()->update();
        break;
    }
    emit ordenCambiado();
}

void VentanaBuscar::Cuenta_BuscarLinkActivated(const QString &enlace)
{
    if (enlace == u"0")
        buscarComoSeEscribio();
    else
        tomarSugerencia(enlace.toInt() - 1);
}

void VentanaBuscar::tomarSugerencia(int numero)
{
    if (numero < 0 || numero >= Sugerencias.size())
        return;
    const QString consulta = Sugerencias[numero].consulta;
    Tecla_Texto_Buscar = 0; // no key typed it: searched at once
    Texto_Buscar->setText(consulta);
    buscarPendiente();
    Texto_Buscar->setFocus(Qt::OtherFocusReason);
    // Said at once, with what is searched now: the text box changed without a key typed into it.
    if (Pausa_Tecleo)
        Pausa_Tecleo->stop();
    avisar(QStringLiteral("Se busca «%1». %2").arg(consulta, Cuenta_Leida));
}

void VentanaBuscar::buscarComoSeEscribio()
{
    if (Correcciones.isEmpty())
        return;
    for (const Correccion_Palabra &c : std::as_const(Correcciones))
        Palabras_Respetadas << c.escrita;
    Busqueda_Pendiente = false;
    buscarTexto();
    Texto_Buscar->setFocus(Qt::OtherFocusReason);
    if (Pausa_Tecleo)
        Pausa_Tecleo->stop();
    avisar(QStringLiteral("Se busca «%1». %2").arg(Texto_Buscar->text().trimmed(), Cuenta_Leida));
}

void VentanaBuscar::marcarFila(int fila)
{
    const QModelIndex i = filaDe(fila);
    if (!i.isValid())
        return;
    // Quietly: the view would report its new current row as focused, and a screen reader
    // would follow it here, away from the main window (and into this one while it is
    // hidden); the hit is announced by the main window.
    {
        const QSignalBlocker sinAvisos(Lista_Resultados->selectionModel());
        Lista_Resultados->selectionModel()->setCurrentIndex(
            i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    Lista_Resultados->scrollTo(i);
    Lista_Resultados->viewport()->update();
}

bool VentanaBuscar::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objeto, evento);
    const auto *const tecla = static_cast<QKeyEvent *>(evento);
    const bool intro = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    if (objeto == Texto_Buscar) {
        // Down and Enter act on the results of the text as it is.
        if (intro || tecla->key() == Qt::Key_Down)
            buscarPendiente();
        Tecla_Texto_Buscar = tecla->timestamp();
    }
    const bool sinModificador = !(tecla->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (objeto == Texto_Buscar && tecla->key() == Qt::Key_Down && sinModificador
        && Modelo_Resultados->rowCount() > 0) {
        // The row first, so that the list takes the keyboard on it (and it is heard).
        if (!Lista_Resultados->currentIndex().isValid())
            Lista_Resultados->setCurrentIndex(Modelo_Resultados->index(0, 0));
        Lista_Resultados->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (objeto == Lista_Resultados && intro) {
        Lista_ResultadosClick();
        return true;
    }
    // Enter in the text box opens the row marked in the list, the first one when none is.
    if (objeto == Texto_Buscar && intro && sinModificador && Modelo_Resultados->rowCount() > 0) {
        if (!Lista_Resultados->currentIndex().isValid())
            Lista_Resultados->setCurrentIndex(Modelo_Resultados->index(0, 0));
        Lista_ResultadosClick();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void VentanaBuscar::anunciarCuenta()
{
    if (!QAccessible::isActive())
        return;
    if (!Pausa_Tecleo) {
        Pausa_Tecleo = new QTimer(this);
        Pausa_Tecleo->setSingleShot(true);
        Pausa_Tecleo->setInterval(700);
        connect(Pausa_Tecleo, &QTimer::timeout, this, [this] {
            avisar(Correcciones == Correcciones_Dichas ? Cuenta_Sin_Correccion : Cuenta_Leida);
            Correcciones_Dichas = Correcciones;
        });
    }
    Pausa_Tecleo->start();
}

void VentanaBuscar::avisar(const QString &mensaje)
{
    if (!QAccessible::isActive())
        return;
    // Told from the main window: a screen reader speaks a notification with the names of the
    // windows and panes around it, and this window would add its own count line, the same
    // words again.
    if (!Aviso_Cuenta)
        Aviso_Cuenta = new AvisoLector(parentWidget() ? parentWidget()->window() : this);
    Aviso_Cuenta->anunciar(mensaje);
}

bool VentanaBuscar::consultaVacia() const
{
    return Texto_Buscar->text().isEmpty();
}

QString VentanaBuscar::consulta() const
{
    return Consulta_Buscada;
}

void VentanaBuscar::mostrarCoincidencia(int entrada, const QList<Tramo> &tramos, int tramo)
{
    // A hidden window tells a screen reader nothing: the passage waits for the window.
    if (!isVisible()) {
        Coincidencia_Pendiente = {entrada, tramos, tramo};
        return;
    }
    Coincidencia_Pendiente.reset();
    const Pasaje_Coincidencia pasaje = pasajeDe(Texto_Buscable(entrada), tramos, tramo);
    Rotulo_Vista->setText(Cita_Entrada(entrada));
    Vista_Previa->ClearText();
    Vista_Previa->SetLinesText(pasaje.texto);
    QList<QPair<int, int>> marcas;
    for (const Tramo &t : pasaje.tramos)
        marcas.append({t.inicio, t.largo});
    Vista_Previa->MarcarTramos(marcas, Apariencia::Amarillo);
    if (pasaje.actual < 0)
        return;
    const Tramo &actual = pasaje.tramos[pasaje.actual];
    Vista_Previa->MarcarActual(actual.inicio, actual.largo);
    // The hit's end, then its start, into sight.
    Vista_Previa->PonerCaret(actual.inicio + actual.largo);
    Vista_Previa->PonerCaret(actual.inicio);
    alinearVistaPrevia(actual.inicio);
}

void VentanaBuscar::alinearVistaPrevia(int posicion)
{
    // Bringing the hit into sight scrolls as little as it can, which may leave part of a line at
    // the top: the view starts instead with that line, or the next one, whole, whichever keeps
    // the hit's line in sight.
    QScrollBar *const barra = Vista_Previa->verticalScrollBar();
    const int valor = barra->value();
    if (valor == 0)
        return;
    const QTextDocument *const documento = Vista_Previa->document();
    const auto lineaEn = [documento](int pos) {
        const QTextBlock bloque = documento->findBlock(pos);
        const QTextLine linea = bloque.layout()->lineForTextPosition(pos - bloque.position());
        const qreal arriba = documento->documentLayout()->blockBoundingRect(bloque).top() + linea.y();
        return QRectF(0, arriba, 1, linea.height());
    };
    const QRectF arribaCortada = lineaEn(Vista_Previa->cursorForPosition(QPoint(0, 0)).position());
    const QRectF linea = lineaEn(posicion);
    const int margen = int(documento->documentMargin());
    const int alto = Vista_Previa->viewport()->height();
    const auto muestra = [&](int v) { return linea.top() >= v && linea.bottom() <= v + alto; };
    const int cortada = int(arribaCortada.top());
    const int siguiente = int(arribaCortada.bottom());
    for (int v : {cortada, siguiente}) {
        // The first line keeps the margin above it.
        if (v <= margen)
            v = 0;
        if (muestra(v)) {
            barra->setValue(v);
            return;
        }
    }
}

void VentanaBuscar::mostrar()
{
    show();
    raise();
    activateWindow();
    if (Coincidencia_Pendiente)
        mostrarCoincidencia(Coincidencia_Pendiente->entrada, Coincidencia_Pendiente->tramos,
                            Coincidencia_Pendiente->tramo);
    Texto_Buscar->setFocus(Qt::ShortcutFocusReason);
    Texto_Buscar->selectAll();
}
