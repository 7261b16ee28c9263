/*
 * Builds the count line in three forms from one count text: plain text for reading and for a
 * screen reader, rich text with links, and a form without the correction notice. The correction
 * part is added only when quiso has corrections.
 */
#include "linea_cuenta.h"

#include "rotulos_busqueda.h"

#include <QStringList>

Linea_Cuenta lineaCuenta(int coincidencias, int entradas, QStringView consulta, const Quiso_Decir &quiso)
{
    const QString cuenta = Texto_Cuenta(coincidencias, entradas, consulta);
    QString leida = cuenta;
    // Escaped before anything is appended, so the query's characters never turn into markup. Each
    // added piece is escaped separately below.
    QString enriquecida = cuenta.toHtmlEscaped();
    if (!quiso.correcciones.isEmpty()) {
        const QString correccion = Texto_Correccion(quiso.buscada);
        const QString escrita = consulta.trimmed().toString();
        leida += QStringLiteral(". %1. Buscar «%2» (Alt+0)").arg(correccion, escrita);
        enriquecida += QStringLiteral(". %1. Buscar «<a href=\"0\">%2</a>» (Alt+0)")
                           .arg(correccion.toHtmlEscaped(), escrita.toHtmlEscaped());
    }
    QStringList leidas;
    QStringList enlazadas;
    // For example, two suggestions get "(Alt+1)" and "(Alt+2)" and links named "1" and "2", so
    // each link's name matches its key.
    for (int i = 0; i < quiso.sugerencias.size(); ++i) {
        const QString tecla = QStringLiteral("(Alt+%1)").arg(i + 1);
        const QString &palabra = quiso.sugerencias[i].palabra;
        leidas << QStringLiteral("«%1» %2").arg(palabra, tecla);
        enlazadas << QStringLiteral("«<a href=\"%1\">%2</a>» %3").arg(i + 1).arg(palabra.toHtmlEscaped(), tecla);
    }
    // The third form starts from the bare count. It keeps the suggestions but drops the correction
    // and the Alt+0 offer.
    return {Texto_Quiso_Decir(leida, leidas), Texto_Quiso_Decir(enriquecida, enlazadas),
            Texto_Quiso_Decir(cuenta, leidas), quiso.sugerencias};
}
