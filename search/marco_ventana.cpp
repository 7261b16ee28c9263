#include "marco_ventana.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <optional>

#if defined(CON_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

namespace {

// The frame as the window manager states it; nothing when this is not X11.
std::optional<QMargins> marcoX11(const QWidget *ventana)
{
    // Only on the xcb platform: the offscreen one answers as X11 too, without a connection.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    auto *const x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !ventana->internalWinId())
        return std::nullopt;
    xcb_connection_t *const conexion = x11->connection();
    // Named once a window manager has used it, and the same for the rest of the run.
    static xcb_atom_t extensiones = XCB_ATOM_NONE;
    if (extensiones == XCB_ATOM_NONE) {
        static constexpr char nombre[] = "_NET_FRAME_EXTENTS";
        xcb_intern_atom_reply_t *const atomo = xcb_intern_atom_reply(
            conexion, xcb_intern_atom(conexion, 1, sizeof nombre - 1, nombre), nullptr);
        if (!atomo)
            return QMargins();
        extensiones = atomo->atom;
        std::free(atomo);
        if (extensiones == XCB_ATOM_NONE)
            return QMargins();
    }
    xcb_get_property_reply_t *const valor = xcb_get_property_reply(
        conexion,
        xcb_get_property(conexion, 0, xcb_window_t(ventana->internalWinId()), extensiones, XCB_ATOM_CARDINAL, 0, 4),
        nullptr);
    if (!valor)
        return QMargins();
    QMargins marco;
    if (valor->format == 32 && xcb_get_property_value_length(valor) >= 16) {
        // Left, right, top, bottom, in the screen's pixels.
        const auto *const v = static_cast<const uint32_t *>(xcb_get_property_value(valor));
        const qreal escala = ventana->devicePixelRatioF();
        marco = QMargins(qRound(v[0] / escala), qRound(v[2] / escala), qRound(v[1] / escala), qRound(v[3] / escala));
    }
    std::free(valor);
    return marco;
}

} // namespace
#endif

QMargins margenesMarco(const QWidget *ventana)
{
#if defined(CON_XCB) && QT_CONFIG(xcb)
    if (const std::optional<QMargins> marco = marcoX11(ventana))
        return *marco;
#endif
    const QRect fuera = ventana->frameGeometry();
    const QRect dentro = ventana->geometry();
    if (!fuera.contains(dentro))
        return {};
    return {dentro.left() - fuera.left(), dentro.top() - fuera.top(), fuera.right() - dentro.right(),
            fuera.bottom() - dentro.bottom()};
}
