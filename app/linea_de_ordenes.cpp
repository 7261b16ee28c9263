/*
 * Reads the program's arguments into one Ordenes without needing Qt's application object.
 * leerOrdenes walks the list once, left to right. Each option either fills a field of the result
 * or returns at once an Ordenes of kind Error naming the argument at fault, so nothing after a bad
 * argument is read. Qt's own options are recognised from two name tables so that their values are
 * not taken for article numbers. --help and --version are applied only after the loop, over
 * whatever action was read.
 */
#include "linea_de_ordenes.h"

#include "texto_visible.h"

#include <optional>

namespace {

// Qt's own options (QGuiApplication and QApplication read them from the same command line),
// with one dash or two; the first group takes a value.
const char *const OpcionesQtConValor[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                          "qwindowgeometry", "qwindowtitle", "qwindowicon", "display",
                                          "geometry", "title", "name", "icon", "style", "stylesheet",
                                          "session", "qmljsdebugger"};
// Flags with no value: they are recognised only so that they are not taken for article numbers,
// and are then skipped.
const char *const OpcionesQtSinValor[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// A linear search of a fixed table; N is deduced from the array, so each table must be passed
// whole.
template <std::size_t N>
bool esUna(const QString &nombre, const char *const (&lista)[N])
{
    for (const char *opcion : lista)
        if (nombre == QLatin1String(opcion))
            return true;
    return false;
}

// The name of a Qt option without its dashes, or the empty text when it is not one.
QString opcionQt(const QString &argumento)
{
    // A lone "-" is no option; "--" gives an empty name, which no table holds.
    if (!argumento.startsWith(QLatin1Char('-')) || argumento.size() < 2)
        return {};
    QString nombre = argumento.mid(argumento.startsWith(QLatin1String("--")) ? 2 : 1);
    // The part after "=" is dropped, so "--style=fusion" is recognised as style.
    nombre = nombre.section(QLatin1Char('='), 0, 0);
    return esUna(nombre, OpcionesQtConValor) || esUna(nombre, OpcionesQtSinValor) ? nombre : QString();
}

// 0..350 written in decimal digits only (leading zeros allowed, as the selector shows them);
// -1 for anything else.
int numeroDeArticulo(const QString &texto)
{
    // Six digits at most keeps n within int (999999 at the very most) before the range check.
    if (texto.isEmpty() || texto.size() > 6)
        return -1;
    int n = 0;
    for (const QChar c : texto) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        // "007" gives 0, then 0, then 7; "351" reaches 351 and is refused below.
        n = n * 10 + (c.unicode() - '0');
    }
    return n <= ArticuloMaximo ? n : -1;
}

Ordenes error(const QString &argumento)
{
    Ordenes o;
    o.accion = Ordenes::Accion::Error;
    // One message serves every kind of bad argument: it lists everything accepted rather than
    // saying what went wrong.
    o.error = QStringLiteral("constitucion: argumento no válido «%1»: se acepta un número de artículo de 0 "
                             "a 350 (0 es el Preámbulo), --articulo N, --buscar CONSULTA [--orden texto], "
                             "--texto N, --enmiendas, --help o --version.")
                  .arg(argumentoVisible(argumento));
    return o;
}

// --orden's value: true for text order, false for best first, nothing for anything else.
std::optional<bool> ordenDelTexto(const QString &valor)
{
    if (valor == QLatin1String("texto"))
        return true;
    if (valor == QLatin1String("relevancia"))
        return false;
    return std::nullopt;
}

} // namespace

Ordenes leerOrdenes(const QStringList &argumentos)
{
    Ordenes o;
    bool ayuda = false;
    bool version = false;
    QString orden; // --orden as written, kept for its error
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString &a = argumentos.at(i);
        // Matches both "--orden VALOR" and "--orden=VALOR"; the "=" form carries its value and
        // takes no further argument.
        if (a.section(QLatin1Char('='), 0, 0) == QLatin1String("--orden")) {
            const bool junto = a.contains(QLatin1Char('='));
            // A missing value or a second --orden is an error, even when both ask for the same
            // order.
            if ((!junto && i + 1 >= argumentos.size()) || !orden.isEmpty())
                return error(a);
            const QString valor = junto ? a.mid(a.indexOf(QLatin1Char('=')) + 1) : argumentos.at(++i);
            // Kept as written, with its value, so a later error quotes "--orden texto" rather than
            // "--orden".
            orden = junto ? a : a + QLatin1Char(' ') + valor;
            const std::optional<bool> texto = ordenDelTexto(valor);
            if (!texto)
                return error(orden);
            o.ordenTexto = *texto;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            ayuda = true;
        } else if (a == QLatin1String("--version")) {
            version = true;
        } else if (a == QLatin1String("--enmiendas")) {
            // --enmiendas allows no other action or article, in whichever order they come: "5
            // --enmiendas" and "--buscar x --enmiendas" are both refused.
            if (o.accion != Ordenes::Accion::Abrir || o.articulo >= 0)
                return error(a);
            o.accion = Ordenes::Accion::Enmiendas;
        } else if (const QString opcion = a.section(QLatin1Char('='), 0, 0);
                   opcion == QLatin1String("--articulo") || opcion == QLatin1String("--texto")
                   || opcion == QLatin1String("--buscar")) {
            const bool junto = a.contains(QLatin1Char('='));
            if (!junto && i + 1 >= argumentos.size())
                return error(a);
            // With no "=", the next argument is the value whatever it looks like, so "--buscar
            // --help" searches for "--help".
            const QString valor = junto ? a.mid(a.indexOf(QLatin1Char('=')) + 1) : argumentos.at(++i);
            const QString escrito = junto ? a : a + QLatin1Char(' ') + valor;
            if (opcion == QLatin1String("--buscar")) {
                // A search allows no article or other action, whether given before it or after it.
                if (o.accion != Ordenes::Accion::Abrir || o.articulo >= 0)
                    return error(escrito);
                o.accion = Ordenes::Accion::Buscar;
                o.consulta = valor;
                continue;
            }
            const int n = numeroDeArticulo(valor);
            // One article only, and none beside --buscar, --texto or --enmiendas: "--articulo 5
            // --texto 6" fails at the second option.
            if (n < 0 || o.articulo >= 0 || o.accion != Ordenes::Accion::Abrir)
                return error(escrito);
            o.articulo = n;
            // --articulo leaves the action as Abrir; only --texto changes it.
            if (opcion == QLatin1String("--texto"))
                o.accion = Ordenes::Accion::Texto;
        } else if (const QString qt = opcionQt(a); !qt.isEmpty()) {
            // Valueless Qt flags, and valued ones written with "=", are left whole for Qt, and
            // nothing of them is recorded here.
            if (!esUna(qt, OpcionesQtConValor) || a.contains(QLatin1Char('=')))
                continue;
            if (i + 1 >= argumentos.size())
                return error(a);
            // The next argument is Qt's value and is consumed here, so "-style 5" never reads 5 as
            // an article.
            const QString &valor = argumentos.at(++i);
            if (qt == QLatin1String("platform"))
                o.plataforma = valor;
            else if (qt == QLatin1String("display"))
                o.pantalla = valor;
            else if (qt == QLatin1String("qwindowgeometry") || qt == QLatin1String("geometry"))
                o.geometria = valor;
        } else {
            // Any other argument must be a bare article number; "-12" or "abc" ends in an error.
            const int n = numeroDeArticulo(a);
            if (n < 0 || o.articulo >= 0 || o.accion != Ordenes::Accion::Abrir)
                return error(a);
            o.articulo = n;
        }
    }
    // An order orders the results of --buscar and nothing else.
    if (!orden.isEmpty() && o.accion != Ordenes::Accion::Buscar && !ayuda && !version)
        return error(orden);
    // --help beats --version, and either replaces the action read, but only when no argument was
    // refused during the loop.
    if (ayuda)
        o.accion = Ordenes::Accion::Ayuda;
    else if (version)
        o.accion = Ordenes::Accion::Version;
    return o;
}

QString textoAyuda()
{
    return QStringLiteral(
        "Uso: constitucion [N | --articulo N] [opciones de Qt]\n"
        "     constitucion --buscar CONSULTA [--orden texto]\n"
        "     constitucion --texto N\n"
        "     constitucion --enmiendas\n"
        "Lector de la Constitución de la República Bolivariana de Venezuela (1999).\n"
        "\n"
        "  N, --articulo N   abre el artículo N, de 0 a 350 (0 es el Preámbulo),\n"
        "                    como si se eligiera con el selector\n"
        "  --buscar CONSULTA escribe en la salida estándar las entradas que responden\n"
        "                    a la consulta, con sus coincidencias entre [ y ], y la\n"
        "                    cuenta al final, primero las entradas que mejor\n"
        "                    responden; termina con 0 si encontró algo, 1 si no\n"
        "  --orden texto     con --buscar, las entradas en el orden del texto\n"
        "  --texto N         escribe el artículo N (0 es el Preámbulo) con su cita,\n"
        "                    sus encabezados y, si fue enmendado, la nota\n"
        "  --enmiendas       escribe los cinco artículos que modificó la Enmienda\n"
        "                    N.º 1 de 2009, con sus encabezados, y su nota\n"
        "  -h, --help        muestra esta ayuda y termina\n"
        "  --version         muestra la versión y termina\n"
        "\n"
        "Ejemplos:\n"
        "  constitucion --buscar 'derecho vivienda'\n"
        "  constitucion --buscar '\"derechos humanos\" -tratados'\n"
        "  constitucion --buscar 'quien elige al presidente' --orden texto\n"
        "  constitucion --texto 82\n"
        "\n"
        "También acepta las opciones propias de Qt, como -platform, -display o -style.\n"
        "La ventana necesita una pantalla gráfica (X11 o Wayland); --buscar, --texto y\n"
        "--enmiendas no.\n"
        "\n"
        "Estado de salida: 0 si encontró algo (o todo se escribió, o se cerró la ventana);\n"
        "1 si --buscar no encontró nada (o no hay pantalla para la ventana); 2 si la línea\n"
        "de órdenes no es válida o no se pudo escribir la salida. Una tubería cerrada antes\n"
        "de tiempo termina el programa en silencio (SIGPIPE), como a grep.\n");
}

QString textoVersion()
{
    // CONSTITUCION_VERSION is joined to the literal at compile time, so it must expand to a string
    // literal.
    return QStringLiteral("constitucion " CONSTITUCION_VERSION "\n");
}
