#pragma once

// Where there is no session bus (a console, ssh, a container), D-Bus's autolaunch would start
// dbus-launch and a dbus-daemon the first time Qt asks for the session bus, and both would
// outlive the program. Called before the application object: when no session bus is named
// (DBUS_SESSION_BUS_ADDRESS) and none listens at its usual place ($XDG_RUNTIME_DIR/bus), the
// session bus is declared disabled, so nothing is started. Accessibility still works wherever
// a session bus exists, or the accessibility bus is advertised on the X display.
void sinArranqueDeDBus();

// Whether a session bus may be reached without starting one, from the variables' values.
bool haySesionDBus(const char *direccion, const char *directorioRuntime);
