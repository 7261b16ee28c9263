/*
 * Builds the texts shown around search results. A result's name gets a mark when Entrada_Enmendada
 * says the entry was amended. The count line is worded by checking, in turn, an empty query, why
 * analizarConsulta finds nothing to search, and zero matches. Texto_Quiso_Decir appends the
 * offered words to any count line.
 */
#include "rotulos_busqueda.h"

#include "busqueda_global.h"
#include "cita.h"
#include "contar.h"
#include "enmiendas.h"

#include <QStringList>

QString Nombre_Resultado(int entrada)
{
    const QString nombre = Cita_Entrada(entrada);
    return Entrada_Enmendada(entrada) ? nombre + QStringLiteral(" (enmendado)") : nombre;
}

QString Texto_Quiso_Decir(const QString &cuenta, const QStringList &ofrecidas)
{
    if (ofrecidas.isEmpty())
        return cuenta;
    QStringList palabras = ofrecidas;
    const QString ultima = palabras.takeLast();
    // With «a», «b», «c»: «c» is taken off, the rest joined as "«a», «b»", and " o «c»" added; a
    // single word stands alone.
    const QString lista = palabras.isEmpty() ? ultima : palabras.join(QStringLiteral(", ")) + QStringLiteral(" o ") + ultima;
    return QStringLiteral("%1. ¿Quiso decir %2?").arg(cuenta, lista);
}

QString Texto_Cuenta(int coincidencias, int entradas, QStringView consulta)
{
    if (consulta.isEmpty())
        return QStringLiteral("Escriba las palabras que busca");
    switch (analizarConsulta(consulta).motivo) {
    case Motivo_Sin_Consulta::Ninguno:
        break;
    case Motivo_Sin_Consulta::Vacia:
    case Motivo_Sin_Consulta::Solo_Signos:
        return QStringLiteral("Sin coincidencias: escriba letras o números");
    case Motivo_Sin_Consulta::Solo_Exclusiones:
        return QStringLiteral("Sin coincidencias: escriba también lo que busca, no solo lo que excluye");
    }
    if (coincidencias == 0)
        return QStringLiteral("Sin coincidencias");
    return contar(coincidencias, "coincidencia", "coincidencias") + QStringLiteral(" en ")
           + contar(entradas, "entrada", "entradas");
}
