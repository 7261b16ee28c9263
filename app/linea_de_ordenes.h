#pragma once

#include <QString>
#include <QStringList>

// The command line, read before the application object exists: no display is needed to
// answer --help or --version or to refuse a bad argument.
struct Ordenes {
    enum class Accion { Abrir, Ayuda, Version, Error, Buscar, Texto, Enmiendas };
    Accion accion = Accion::Abrir;
    int articulo = -1;     // 0 (the preamble) to 350 when one was asked for, -1 otherwise
    QString consulta;      // what --buscar looks for
    bool ordenTexto = false; // --orden texto: --buscar lists in text order, not best first
    QString plataforma;    // the value of Qt's own -platform option, empty when not given
    QString pantalla;      // the value of Qt's own -display option (an X11 display), empty when not given
    QString geometria;     // the value of Qt's -qwindowgeometry (or -geometry), empty when not given
    QString error;         // the one line to print when accion is Error
};

inline constexpr int ArticuloMaximo = 350;

// Reads the arguments after the program's name. Accepted: N or --articulo N (also
// --articulo=N), N from 0 to 350; --buscar CONSULTA and --texto N (also with "="), which
// print to standard output instead of opening the window and take no article besides, as
// --enmiendas does, which takes no value; --orden texto or --orden relevancia (also with "=")
// beside --buscar;
// --help or -h; --version; and Qt's own options, which are left for the application object.
Ordenes leerOrdenes(const QStringList &argumentos);

// The text --help prints and the line --version prints, each ending in a line feed.
QString textoAyuda();
QString textoVersion();
