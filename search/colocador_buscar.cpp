#include "colocador_buscar.h"

#include "colocacion_buscar.h"
#include "marco_ventana.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#ifdef CON_XCB
#include <xcb/xproto.h>
#endif

namespace {

// A move of the search window farther than this from where it was put is the reader's (the
// window system rounds a place at a fractional scale by a pixel or so).
constexpr int Holgura = 4;

QRect enPantalla(const QWidget *w)
{
    return {w->mapToGlobal(QPoint(0, 0)), w->size()};
}

} // namespace

ColocadorBuscar::ColocadorBuscar(QWidget *ventana_, const QWidget *texto_, QList<const QWidget *> cabecera_)
    : QObject(ventana_)
    , ventana(ventana_)
    , texto(texto_)
    , cabecera(std::move(cabecera_))
    , principal(texto_->window())
    , tamanoDisenado(ventana_->size())
{
    setObjectName(QStringLiteral("Colocador_Buscar"));
    revision.setSingleShot(true);
    revision.setInterval(0);
    connect(&revision, &QTimer::timeout, this, &ColocadorBuscar::revisar);
    ventana->installEventFilter(this);
    principal->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
    seguirPantalla();
}

ColocadorBuscar::~ColocadorBuscar()
{
    if (QCoreApplication *const aplicacion = QCoreApplication::instance())
        aplicacion->removeNativeEventFilter(this);
}

ColocadorBuscar::Medidas ColocadorBuscar::medir() const
{
    // Measured as laid out: a Ctrl+F right after the first frame may come before a pending layout.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    Medidas m;
    if (const QScreen *const pantalla = principal->screen())
        m.libre = pantalla->availableGeometry();
    m.marcoPrincipal = margenesMarco(principal);
    m.marcoPropio = margenesMarco(ventana);
    m.principal = principal->geometry().marginsAdded(m.marcoPrincipal);
    for (const QWidget *const w : cabecera)
        m.cabecera |= enPantalla(w);
    m.texto = enPantalla(texto);
    return m;
}

void ColocadorBuscar::colocar()
{
    usadas = medir();
    if (usadas.libre.isEmpty())
        return;
    // Its own frame once it has one; before, the main window's, which the same window manager draws.
    const QMargins marco = usadas.marcoPropio.isNull() ? usadas.marcoPrincipal : usadas.marcoPropio;
    const QSize anchoMarco(marco.left() + marco.right(), marco.top() + marco.bottom());
    const QRect donde = colocarVentanaBuscar(usadas.libre, usadas.principal, usadas.cabecera, usadas.texto,
                                             tamanoDisenado + anchoMarco, ventana->minimumSize() + anchoMarco);
    // Placed by its inside, which the window manager keeps when it frames a window. (Noted
    // before: the window system may report the move at once.)
    recordar(donde.marginsRemoved(marco));
    ventana->setGeometry(donde.marginsRemoved(marco));
    recordar(ventana->geometry());
}

void ColocadorBuscar::recordar(const QRect &lugar)
{
    colocadas.append(lugar);
    if (colocadas.size() > 4)
        colocadas.removeFirst();
}

bool ColocadorBuscar::puestaPorMi(QPoint lugar) const
{
    return std::any_of(colocadas.cbegin(), colocadas.cend(),
                       [lugar](const QRect &r) { return (lugar - r.topLeft()).manhattanLength() <= Holgura; });
}

bool ColocadorBuscar::hechaPorMi(QSize tamano) const
{
    return std::any_of(colocadas.cbegin(), colocadas.cend(), [tamano](const QRect &r) {
        return qAbs(tamano.width() - r.width()) + qAbs(tamano.height() - r.height()) <= Holgura;
    });
}

void ColocadorBuscar::revisar()
{
    if (siguiendo && ventana->isVisible() && medir() != usadas)
        colocar();
}

void ColocadorBuscar::seguirPantalla()
{
    // The main window's screen, its size, its free area and its scale.
    QWindow *const ventanaPrincipal = principal->windowHandle();
    QScreen *const pantalla = principal->screen();
    if (pantalla == pantallaSeguida)
        return;
    for (QMetaObject::Connection &c : conexionPantalla)
        disconnect(c);
    pantallaSeguida = pantalla;
    if (!pantalla)
        return;
    conexionPantalla[0] = connect(pantalla, &QScreen::availableGeometryChanged, &revision, qOverload<>(&QTimer::start));
    conexionPantalla[1] = connect(pantalla, &QScreen::logicalDotsPerInchChanged, &revision, qOverload<>(&QTimer::start));
    if (ventanaPrincipal)
        conexionPantalla[2] = connect(ventanaPrincipal, &QWindow::screenChanged, this, [this] {
            seguirPantalla();
            revision.start();
        });
}

bool ColocadorBuscar::eventFilter(QObject *objeto, QEvent *evento)
{
    switch (evento->type()) {
    case QEvent::Show:
        // Placed before it is mapped, each time it comes back while it follows.
        if (objeto == ventana && siguiendo)
            colocar();
        break;
    case QEvent::Move:
        // A window system reports moves late, one placement's after the next one's: a move to
        // none of the last places it was put at is the reader's.
        if (objeto == ventana && ventana->isVisible() && !puestaPorMi(ventana->geometry().topLeft())) {
            siguiendo = false;
        } else if (objeto == principal) {
            revision.start();
        }
        break;
    case QEvent::Resize:
        // Its size likewise: one it was not given is the reader's.
        if (objeto == ventana && ventana->isVisible() && !hechaPorMi(ventana->size()))
            siguiendo = false;
        [[fallthrough]];
    case QEvent::WindowStateChange:
    case QEvent::ScreenChangeInternal:
    case QEvent::WindowActivate:
        if (objeto == principal || evento->type() == QEvent::WindowActivate) {
            seguirPantalla();
            revision.start();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(objeto, evento);
}

bool ColocadorBuscar::nativeEventFilter(const QByteArray &tipo, void *mensaje, qintptr *)
{
#ifdef CON_XCB
    // The window manager tells a window's frame by a property of that window
    // (_NET_FRAME_EXTENTS), which Qt reads without telling the widget: looked at once Qt has.
    if (tipo != QByteArrayLiteral("xcb_generic_event_t"))
        return false;
    const auto *const evento = static_cast<const xcb_generic_event_t *>(mensaje);
    if ((evento->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *const propiedad = static_cast<const xcb_property_notify_event_t *>(mensaje);
    for (const QWidget *const w : {static_cast<const QWidget *>(principal), static_cast<const QWidget *>(ventana)}) {
        if (w->internalWinId() && propiedad->window == w->internalWinId())
            revision.start();
    }
#else
    Q_UNUSED(tipo)
    Q_UNUSED(mensaje)
#endif
    return false;
}
