/*
 * Holds the program's key table as static arrays of UTF-8 rows, one array per place where keys
 * work, gathered in Grupos, and renders that one table as Markdown and as roff. Tabla_Teclas hands
 * out the groups themselves; Teclas_Markdown and Teclas_Man walk them in the same order, convert
 * each string from UTF-8 and escape it for its target before wrapping it in table or paragraph
 * markup, so both outputs list the same groups and rows in the same order.
 */
#include "teclas.h"

#include <QStringList>

namespace {

// Several keys share one cell, separated by commas; the order of the rows here is the order the
// reader sees and the order written to both files.
constexpr Fila_Teclas Ventana_Principal[] = {
    {"Alt+Flecha izquierda, Alt+Flecha derecha",
     "atrás y adelante por las entradas mostradas en esta sesión, sin resaltado; también los botones atrás y "
     "adelante del ratón"},
    {"Alt+RePág, Alt+AvPág", "la entrada anterior, la siguiente, como los botones"},
    {"Alt+Inicio, Alt+Fin", "el Preámbulo, la última entrada"},
    {"Ctrl+G", "escribir el número de artículo en el selector (véase más abajo)"},
    {"Ctrl+Más (o Ctrl+=), Ctrl+Menos, Ctrl+0",
     "letra del texto más grande, más pequeña (de 6 a 32 puntos), de nuevo los 8 puntos del diseño; también Ctrl "
     "con la rueda del ratón; el tamaño se mantiene de una entrada a otra"},
    {"Ctrl+Mayús+C",
     "copia la selección que se ve en el texto, si no la entrada entera, con su cita (la obra, el artículo, sus "
     "encabezados y, en un artículo enmendado, la nota de la enmienda), como texto y como HTML"},
    {"Ctrl+F", "la ventana «Buscar en la Constitución», que busca en todo el texto"},
    {"F3, Mayús+F3",
     "la coincidencia siguiente, la anterior de la búsqueda en todo el texto, contada desde la entrada en "
     "pantalla; con el cuadro de búsqueda vacío, la entrada siguiente o la anterior de la palabra elegida en "
     "«Referencias»"},
    {"Ctrl+P, Ctrl+Mayús+P",
     "imprimir, vista previa de lo que tiene el teclado: la división del nodo elegido en el índice, la selección "
     "que se ve o la entrada en pantalla"},
    {"F1", "esta lista de teclas, en la ventana «Teclas»"},
    {"Tab, Mayús+Tab", "el control siguiente, el anterior"},
    {"Espacio o Intro", "pulsa el botón que tiene el teclado"},
};

constexpr Fila_Teclas Selector[] = {
    {"cifras", "llenan el número como en una calculadora"},
    {"Flecha arriba, Flecha abajo", "suben o bajan el número uno"},
    {"Intro", "va a ese artículo; el teclado vuelve adonde estaba"},
    {"Escape", "deja las cifras; el teclado vuelve adonde estaba"},
};

constexpr Fila_Teclas Paginas[] = {
    {"Ctrl+Tab", "la página siguiente: «Indice», «Referencias», «Estdísticas»"},
    {"Flecha izquierda, Flecha derecha", "en las pestañas, cambian de página sin sacar de ellas el teclado"},
    {"Intro o Espacio",
     "en un nodo del índice, lo que hace un clic: abre su división en su primera entrada (las flechas solo mueven "
     "la selección)"},
    {"Tecla de menú", "en el índice, el menú del nodo: «Imprimir la división…», «Vista previa de la división…»"},
    {"Ctrl+1, Ctrl+2, Ctrl+3",
     "en la lista de estadísticas, lo que hace un clic en el encabezado «Palabra», «Artículos», «Veces»"},
};

constexpr Fila_Teclas Texto[] = {
    {"Mayús con las flechas, Ctrl+C", "seleccionar, copiar la selección"},
    {"F2", "la ventana «Edit Rich Text» con una copia de solo lectura de la entrada; Escape la cierra"},
    {"Tecla de menú",
     "el menú del texto: «View», «Cut», «Copy», «Paste», «Find», «Imprimir…» y «Vista previa de impresión…»"},
};

constexpr Fila_Teclas Buscar[] = {
    {"Flecha abajo", "del cuadro de texto a la lista de resultados"},
    {"Intro",
     "muestra la entrada de la fila marcada con sus coincidencias (en el cuadro de texto, la marcada o la primera)"},
    {"Alt+0", "cuando la búsqueda corrigió una falta («Se muestran resultados de «nacionalidad». Buscar "
              "«nasionalidad» (Alt+0)»), busca exactamente lo escrito"},
    {"Alt+1, Alt+2, Alt+3", "la palabra propuesta por «¿Quiso decir…?» con ese número"},
    {"Ctrl+0, Ctrl+1, Ctrl+2",
     "los resultados por relevancia (las mejores respuestas primero, el orden de partida), en el orden del "
     "texto, de más a menos coincidencias"},
    {"F3, Mayús+F3, Ctrl+F, F1", "como en la ventana principal"},
    {"Ctrl+P, Ctrl+Mayús+P", "imprimir, vista previa de las entradas halladas"},
    {"Escape", "cierra la ventana, que guarda su texto y sus resultados"},
};

constexpr Fila_Teclas Vista_Previa[] = {
    {"Ctrl+Más (o Ctrl+=), Ctrl+Menos", "acerca o aleja la página, como los botones de la lupa"},
    {"Ctrl+AvPág, Ctrl+RePág", "la página siguiente, la anterior"},
    {"Ctrl+P", "el diálogo de impresión, que imprime lo que se ve"},
    {"Escape", "la cierra sin imprimir"},
};

constexpr Fila_Teclas Acerca[] = {
    {"Intro o Espacio", "en su botón, amplía el diálogo; ampliado, el botón es «Cerrar» y lo cierra"},
    {"Tab, luego Intro o Espacio",
     "ampliado, Tab va de «Cerrar» a la nota, al enlace de correo y al enlace web; Intro o Espacio sobre un enlace "
     "lo abre"},
};

constexpr Fila_Teclas Teclas[] = {
    {"Escape", "cierra esta ventana; el teclado vuelve adonde estaba"},
};

// The order of the groups is the order of the bold headings and subsections in every output; each
// span takes its length from its array, so adding a row needs no count changed.
constexpr Grupo_Teclas Grupos[] = {
    {"En la ventana principal, dondequiera que esté el teclado", Ventana_Principal},
    {"En el selector de artículo, tras Ctrl+G", Selector},
    {"En las páginas de la izquierda", Paginas},
    {"En el texto", Texto},
    {"En la ventana «Buscar en la Constitución»", Buscar},
    {"En la vista previa de impresión", Vista_Previa},
    {"En el diálogo «Acerca de ...»", Acerca},
    {"En la ventana «Teclas»", Teclas},
};

// The rows hold accented letters and guillemets, so each table string is read as UTF-8 here before
// any escaping.
QString utf8(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Roff takes a line starting with a dot or an apostrophe as a request, and a backslash as an escape.
QString roff(const QString &texto)
{
    QString r = texto;
    // Backslashes become \e first: were the hyphens escaped first, their new backslashes would be
    // escaped again, turning \- into \e-.
    r.replace(u'\\', QStringLiteral("\\e"));
    r.replace(u'-', QStringLiteral("\\-"));
    // \& prints nothing, so the dot or apostrophe no longer begins the line; this matters most for
    // the action, which stands on a line of its own.
    if (r.startsWith(u'.') || r.startsWith(u'\''))
        r.prepend(QStringLiteral("\\&"));
    return r;
}

// A cell of a Markdown table cannot hold a bare vertical bar.
QString markdown(const QString &texto)
{
    QString r = texto;
    // Works on the copy r, leaving the caller's string as it is; a bar inside an action then stays
    // within its cell.
    return r.replace(u'|', QStringLiteral("\\|"));
}

} // namespace

// The span views the static array Grupos, so it stays valid for the whole run.
std::span<const Grupo_Teclas> Tabla_Teclas()
{
    return Grupos;
}

QString Teclas_Markdown()
{
    QStringList lineas;
    for (const Grupo_Teclas &g : Grupos) {
        if (!lineas.isEmpty())
            lineas << QString();
        // Heading, blank line, header row, then the delimiter row, which a Markdown table needs
        // right after its header.
        lineas << QStringLiteral("**%1**").arg(utf8(g.donde)) << QString() << QStringLiteral("| teclas | acción |")
               << QStringLiteral("|---|---|");
        for (const Fila_Teclas &f : g.filas)
            lineas << QStringLiteral("| %1 | %2 |").arg(markdown(utf8(f.teclas)), markdown(utf8(f.accion)));
    }
    // The final line feed leaves the end marker on a line of its own; generar_teclas compares the
    // text between the markers with exactly this string.
    return lineas.join(u'\n') + u'\n';
}

QString Teclas_Man()
{
    QStringList lineas;
    for (const Grupo_Teclas &g : Grupos) {
        // Headings and keys are quoted so that their spaces keep them a single argument of .SS and
        // .B.
        lineas << QStringLiteral(".SS \"%1\"").arg(roff(utf8(g.donde)));
        for (const Fila_Teclas &f : g.filas)
            lineas << QStringLiteral(".TP") << QStringLiteral(".B \"%1\"").arg(roff(utf8(f.teclas)))
                   << roff(utf8(f.accion)) + u'.';
    }
    return lineas.join(u'\n') + u'\n';
}
