#pragma once

#include "quiso_decir.h"

#include <QString>
#include <QStringView>

// The count line of --buscar: the count, what was searched in place of a query put right
// ("Se muestran resultados de «nacionalidad» en lugar de «nasionalidad»"), and the words
// offered for a word the text lacks, as the search window words them but with no keys.
// consulta is the query typed, quiso what quisoDecir made of it, the results those of its
// query buscada.
QString Cuenta_Para_Terminal(int coincidencias, int entradas, QStringView consulta, const Quiso_Decir &quiso);
