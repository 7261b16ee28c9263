#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <string_view>

// "¿Quiso decir…?": for a word of a query that the entries do not hold, the words of the
// entries it was probably meant to be, weighed the way a Spanish reader misspells.

struct Sugerencia_Consulta {
    QString palabra;  // a word of the entries, spelt as they spell it most often
    QString consulta; // the query with the word typed replaced by it
    friend bool operator==(const Sugerencia_Consulta &, const Sugerencia_Consulta &) = default;
};

// A word typed that was searched as another: clearly the same word misspelt.
struct Correccion_Palabra {
    QString escrita; // as typed
    QString palabra; // the word of the entries searched instead
    friend bool operator==(const Correccion_Palabra &, const Correccion_Palabra &) = default;
};

struct Quiso_Decir {
    // The query to search: the one typed, with each of correcciones put in place of its word.
    QString buscada;
    QList<Correccion_Palabra> correcciones; // in the order typed; empty when nothing was put right
    QString palabra;                        // the word offered for; empty when nothing is offered
    QList<Sugerencia_Consulta> sugerencias; // at most 3, the nearest first
};

// How near a word of the entries is to a word typed, both folded (plegado.h): an edit is a
// letter changed, added or taken away, or two neighbouring letters swapped. The confusions of
// Spanish spelling are light edits: s, c and z for one another (c before e or i), x before a
// consonant for s, b for v, y for ll, an h added or left out, g for j before e or i, n for ñ, a
// letter doubled or a double letter made single (a missing accent costs nothing: folding drops
// accents). Every other edit is a full one, which weighs as much as three light ones. Nearer
// means a smaller weight, then fewer full edits.
struct Distancia_Espanola {
    int ligeras = 0;
    int plenas = 0;
    int peso() const { return ligeras + 3 * plenas; }
    friend bool operator==(const Distancia_Espanola &, const Distancia_Espanola &) = default;
};

// The distance from the folded word escrita to the folded word otra; nothing past a weight of
// maximo (then peso() is greater than maximo).
Distancia_Espanola distanciaEspanola(std::string_view escrita, std::string_view otra, int maximo);

// Each unquoted word asked for that matches no word of the entries (as a word, as a form of one
// or, for the word that may be a beginning, as the beginning of one) and holds no digit looks
// for the words of the entries near it: a weight of at most 6 (3 for a word of up to four
// letters), one per word family (the forms of one stem, formas_palabra.h), the nearest first,
// then the most frequent in the entries; words with a digit or of one letter are never among
// them.
//
// A word of three letters or more is put right at once when it is clearly a word of the entries
// misspelt, to a word of three letters or more. The word that may be a beginning is put right to
// the beginning of a word that one or two Spanish confusions turn it into, when no other
// beginning is as near (so that the results follow each keystroke; spelt as typed when typed in
// small letters). Any other word is put right to its nearest word when, apart from Spanish
// confusions (at least one), that takes at most one full edit (none for a word of up to four
// letters) and no other family comes as near. Words in respetadas (as typed, compared folded)
// are never put right: the reader asked for them as typed.
//
// The first word left that has near words is offered them, at most three. Nothing for no
// query, or when every word matches or none is near; buscada is then the query as typed.
Quiso_Decir quisoDecir(QStringView consulta, const QStringList &respetadas = {});

// What the count line says when the query searched is not the one typed: "Se muestran
// resultados de «nacionalidad»", white space around the query trimmed.
QString Texto_Correccion(QStringView buscada);
