#pragma once

#include <QRect>
#include <QString>

#include <optional>

// Qt's -qwindowgeometry (and X11's -geometry) as X11 writes a geometry: "WxH", "+X+Y",
// "WxH+X+Y", a minus sign counting from the right or bottom edge of the screen. Qt applies it
// to the first window shown, but the main window then takes its designed size and centres
// itself; the program puts it back where the reader asked, after that.

// The window's place and size from the geometry asked for, its place and size until then
// (what the geometry does not say is kept) and the screen's available area; nothing when the
// text is not a geometry.
std::optional<QRect> geometriaPedida(const QString &geometria, const QRect &actual, const QRect &pantalla);
