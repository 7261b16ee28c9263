#include "arranque.h"

#include "aplicacion.h"
#include "argumentos.h"
#include "escritura.h"
#include "form1.h"
#include "geometria_pedida.h"
#include "largo_consulta.h"
#include "pantalla.h"
#include "salida_enmiendas.h"
#include "salida_terminal.h"
#include "sesion_dbus.h"

#include <QScreen>

#include <thread>

#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// The terminal's width when standard output is one, 0 (no wrapping) for a pipe or a file.
int anchoTerminal()
{
    if (!isatty(STDOUT_FILENO))
        return 0;
    winsize tamano{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &tamano) == 0 && tamano.ws_col > 0)
        return tamano.ws_col;
    return 80;
}

// How wide --buscar's context lines may be: the terminal's width, 80 columns at most into a
// pipe or a file.
int anchoContexto()
{
    const int ancho = anchoTerminal();
    return ancho > 0 ? ancho : 80;
}

// -qwindowgeometry over the window's own placing, which its first showing has just done.
void ponerGeometriaPedida(QWidget &ventana, const QString &geometria)
{
    if (geometria.isEmpty() || !ventana.screen())
        return;
    if (const std::optional<QRect> r = geometriaPedida(geometria, ventana.geometry(), ventana.screen()->availableGeometry()))
        ventana.setGeometry(*r);
}

// --buscar: the results written, a query too long cut and said so after the count line;
// 0 found, 1 nothing found, 2 output that could not be written.
int buscarParaTerminal(const QString &consulta, bool ordenTexto)
{
    const Consulta_Acotada acotada = acotarConsulta(consulta);
    const Salida_Busqueda salida = Buscar_Para_Terminal(acotada.texto, ordenTexto, anchoContexto());
    const QString recorte = avisoRecorte(acotada);
    if (const int fallo = escribirSalida(recorte.isEmpty() ? salida.texto : salida.texto + recorte + QLatin1Char('\n')))
        return fallo;
    return salida.encontrado ? 0 : 1;
}

} // namespace

std::optional<int> antesDeLaAplicacion(int argc, char **argv, Ordenes &ordenes)
{
    ordenes = ordenesDelPrograma(argc, argv);
    switch (ordenes.accion) {
    case Ordenes::Accion::Ayuda:
        return escribirSalida(textoAyuda());
    case Ordenes::Accion::Version:
        return escribirSalida(textoVersion());
    case Ordenes::Accion::Error:
        escribirError(ordenes.error);
        return 2;
    case Ordenes::Accion::Buscar:
        return buscarParaTerminal(ordenes.consulta, ordenes.ordenTexto);
    case Ordenes::Accion::Texto:
        return escribirSalida(Entrada_Para_Terminal(ordenes.articulo, anchoTerminal()));
    case Ordenes::Accion::Enmiendas:
        return escribirSalida(Enmiendas_Para_Terminal(anchoTerminal()));
    case Ordenes::Accion::Abrir:
        break;
    }
    // Qt aborts when its platform plugin cannot start. The environment tells at once when no
    // plugin Qt would try can find a display; any other failure (a display that does not
    // answer, a plugin not installed) is caught by GuardaPantalla while the application connects.
    if (const QString falta = faltaDePantalla(entornoPantalla(ordenes.plataforma, ordenes.pantalla));
        !falta.isEmpty()) {
        escribirError(falta);
        return 1;
    }
    return std::nullopt;
}

int ejecutar(int argc, char **argv, void (*antesDeMostrar)(Form1 &))
{
    protegerDescriptores();
    // --help, --version, a bad argument and a missing display end here, without a display.
    Ordenes ordenes;
    if (const std::optional<int> fin = antesDeLaAplicacion(argc, argv, ordenes))
        return *fin;
    std::thread fuentes(precargarFuentes); // on another core while the display is reached
    sinArranqueDeDBus();
    std::optional<GuardaPantalla> guarda(std::in_place, entornoPantalla(ordenes.plataforma, ordenes.pantalla));
    Aplicacion aplicacion(argc, argv);
    guarda.reset();
    fuentes.join();
    Form1 form1;
    if (antesDeMostrar)
        antesDeMostrar(form1);
    form1.show();
    ponerGeometriaPedida(form1, ordenes.geometria);
    if (ordenes.articulo >= 0)
        form1.elegirArticulo(ordenes.articulo); // after the activation, as the reader would
    return aplicacion.exec();
}
