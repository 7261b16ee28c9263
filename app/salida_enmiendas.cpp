/*
 * Builds the --enmiendas listing: a line per amended entry, a blank line and the note, all wrapped
 * by Ajustar_Lineas.
 */
#include "salida_enmiendas.h"

#include "cita.h"
#include "enmiendas.h"
#include "entradas.h"
#include "salida_terminal.h"

#include <QStringList>

QString Enmiendas_Para_Terminal(int ancho)
{
    QStringList lineas;
    QString nota;
    for (int entrada = 1; entrada <= Numero_Entradas; ++entrada) {
        if (!Entrada_Enmendada(entrada))
            continue;
        lineas << (QStringList{Cita_Entrada(entrada)} + Encabezados_Cita(entrada)).join(QStringLiteral(" — "));
        // Each amended entry has the same note, so the last one kept is printed once.
        nota = Nota_Enmienda(entrada);
    }
    lineas << QString() << nota;
    return Ajustar_Lineas(lineas.join(u'\n'), ancho) + u'\n';
}
