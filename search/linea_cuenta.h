#pragma once

#include "quiso_decir.h"

#include <QList>
#include <QString>
#include <QStringView>

// The search window's count line. When the query searched is the one typed put right, it says
// so and offers the query typed, with Alt+0 and as a link named "0", which search it as typed.
// Where it offers the nearest words of the text ("¿Quiso decir…?"), each offered word is
// followed by the key that takes it, Alt+1 for the first, and is a link named by its number.
struct Linea_Cuenta {
    QString texto;         // as it reads, and as a screen reader is told it
    QString enriquecido;   // the same as rich text, with its links
    QString sinCorreccion; // as it reads without saying what was put right
    QList<Sugerencia_Consulta> sugerencias;
};

// consulta is the text typed; quiso what quisoDecir made of it, the results those of its
// query buscada.
Linea_Cuenta lineaCuenta(int coincidencias, int entradas, QStringView consulta, const Quiso_Decir &quiso);
