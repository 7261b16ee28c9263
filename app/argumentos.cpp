/*
 * Turns the raw argv into Ordenes. Each argument after the program name is checked as UTF-8 and
 * decoded, the list is read by leerOrdenes, and a --buscar query is normalised and refused when
 * nothing is left of it.
 */
#include "argumentos.h"

#include "entrada_normalizada.h"
#include "texto_visible.h"

#include <QStringList>

namespace {

Ordenes errorDe(const QString &linea)
{
    Ordenes o;
    o.accion = Ordenes::Accion::Error;
    o.error = linea;
    return o;
}

} // namespace

Ordenes ordenesDelPrograma(int argc, const char *const *argv)
{
    QStringList argumentos;
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView bytes(argv[i]);
        QString texto;
        // The first argument that is not UTF-8 ends the reading, so leerOrdenes never sees a
        // partial list.
        if (!esUtf8(bytes, &texto))
            return errorDe(QStringLiteral("constitucion: el argumento «%1» no es texto UTF-8 válido; escríbalo en "
                                          "UTF-8 (¿la terminal usa otra codificación, como Latin-1?).")
                               .arg(bytesVisibles(bytes)));
        argumentos << texto;
    }
    Ordenes ordenes = leerOrdenes(argumentos);
    if (ordenes.accion == Ordenes::Accion::Buscar) {
        ordenes.consulta = normalizarEntrada(ordenes.consulta);
        // The query is checked after normalising and trimmed, so a query of spaces alone is an
        // error, which arranque ends with exit code 2.
        if (ordenes.consulta.trimmed().isEmpty())
            return errorDe(QStringLiteral("constitucion: la consulta de --buscar está vacía: escriba las palabras o "
                                          "la frase que busca."));
    }
    return ordenes;
}
