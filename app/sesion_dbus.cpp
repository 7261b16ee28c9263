/*
 * Decides whether a session bus exists from the address variable or a socket at
 * $XDG_RUNTIME_DIR/bus, and otherwise sets the address to "disabled:".
 */
#include "sesion_dbus.h"

#include <QByteArray>
#include <QtGlobal>

#include <sys/stat.h>

bool haySesionDBus(const char *direccion, const char *directorioRuntime)
{
    if (direccion && *direccion)
        return true;
    if (!directorioRuntime || !*directorioRuntime)
        return false;
    struct stat datos{};
    const QByteArray socket = QByteArray(directorioRuntime) + "/bus";
    // A file that exists but is not a socket does not count.
    return ::stat(socket.constData(), &datos) == 0 && S_ISSOCK(datos.st_mode);
}

void sinArranqueDeDBus()
{
    if (!haySesionDBus(qgetenv("DBUS_SESSION_BUS_ADDRESS").constData(), qgetenv("XDG_RUNTIME_DIR").constData()))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}
