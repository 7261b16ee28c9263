#pragma once

#include <QMargins>

class QWidget;

// The frame the window manager draws around a top-level window (title bar and borders), in
// the window's logical pixels. On X11 as the window manager states it on the window
// (_NET_FRAME_EXTENTS), read afresh: Qt keeps the frame it measured first, which on a busy
// machine may be taken before the frame is there, and then stays wrong. Elsewhere Qt's. None
// while the window has no frame yet.
QMargins margenesMarco(const QWidget *ventana);
