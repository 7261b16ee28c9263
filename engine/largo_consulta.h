#pragma once

#include <QString>

// A query longer than anyone types is cut, and the reader told how much of it was used: a
// pasted page must not cost a search in proportion to its length. The cut falls at the last
// space outside quotes before the limit, so that no word is cut in two and no phrase is left
// open.
inline constexpr qsizetype LargoMaximoConsulta = 5000;

struct Consulta_Acotada {
    QString texto;       // what is searched: the query, or its beginning
    qsizetype largo = 0; // the characters the reader gave
    bool recortada() const { return texto.size() < largo; }
};

Consulta_Acotada acotarConsulta(const QString &consulta);

// The sentence that tells the cut ("Consulta recortada: se usaron 4.998 de 32.000
// caracteres."); empty when nothing was cut.
QString avisoRecorte(const Consulta_Acotada &consulta);

// A count line with that sentence after it ("Sin coincidencias. Consulta recortada: …"); the
// line as it is when nothing was cut.
QString conAvisoRecorte(const QString &linea, const Consulta_Acotada &consulta);
