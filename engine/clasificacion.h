#pragma once

#include <utility>
#include <vector>

// The order of the whole-text search's results, best first: the entries holding more of the
// query's informative words (coverage), then the higher BM25 score, then the entries where the
// query's words stand closer together, then text order.

// BM25's constants: how soon more hits of a word stop adding (k1) and how much a long entry is
// discounted (b).
inline constexpr double Bm25_K1 = 1.2;
inline constexpr double Bm25_B = 0.75;
// A hit on another form of a word counts as this much of a hit on the word as typed: «firmas»
// answers `firmas` better than «firme», its stem's other meaning.
inline constexpr double Peso_Otra_Forma = 1.0 / 3.0;

// One term's share of an entry's BM25 score: veces its (weighted) hits in the entry, largo the
// entry's length in words, largoMedio the mean length over all texts, conTermino the number of
// texts holding the term out of textos.
double puntosBm25(double veces, int largo, double largoMedio, int conTermino, int textos);

// The narrowest stretch of text holding a hit of every term that has one: the distance from the
// first to the last hit's start. The hits as (position, term) in increasing position, terms
// numbered from 0 below terminos. 0 when fewer than two terms have hits.
int tramoMinimo(const std::vector<std::pair<int, int>> &hits, int terminos);

// What the order of an entry among the results is decided by.
struct Medida_Resultado {
    int entrada = 0;
    int cobertura = 0;   // informative words it holds
    double puntos = 0;   // BM25
    int cercania = 0;    // tramoMinimo of its hits
};

// Whether a comes before b.
bool antesQue(const Medida_Resultado &a, const Medida_Resultado &b);
