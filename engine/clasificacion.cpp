/*
 * Ranks search results: puntosBm25 scores one term in one entry, tramoMinimo measures how close an
 * entry's hits of different terms lie, and antesQue orders entries by coverage, score, closeness
 * and entry number, in that order.
 */
#include "clasificacion.h"

#include <cmath>

double puntosBm25(double veces, int largo, double largoMedio, int conTermino, int textos)
{
    if (veces <= 0)
        return 0;
    // The inverse document frequency kept above 0, so that a word in most texts still adds a little.
    const double idf = std::log(1.0 + (textos - conTermino + 0.5) / (conTermino + 0.5));
    // When there is no mean length, every entry counts as being of average length.
    const double norma = largoMedio > 0 ? largo / largoMedio : 1.0;
    // Example: one hit in an entry of average length gives idf × 1 × 2.2 / (1 + 1.2) = idf, and
    // each further hit adds less than the one before.
    return idf * veces * (Bm25_K1 + 1) / (veces + Bm25_K1 * (1 - Bm25_B + Bm25_B * norma));
}

int tramoMinimo(const std::vector<std::pair<int, int>> &hits, int terminos)
{
    if (terminos < 2 || hits.size() < 2)
        return 0;
    std::vector<int> enVentana(std::size_t(terminos > 0 ? terminos : 0), 0);
    std::vector<char> presente(enVentana.size(), 0);
    int distintos = 0;
    // Only terms that have hits must appear in the window, so a term missing from the entry does
    // not prevent a result.
    for (const auto &[posicion, termino] : hits) {
        if (!presente[std::size_t(termino)]) {
            presente[std::size_t(termino)] = 1;
            ++distintos;
        }
    }
    if (distintos < 2)
        return 0;
    // A window sliding over the hits: widened until it holds every term, then narrowed.
    int mejor = -1;
    int dentro = 0;
    std::size_t desde = 0;
    for (std::size_t hasta = 0; hasta < hits.size(); ++hasta) {
        if (enVentana[std::size_t(hits[hasta].second)]++ == 0)
            ++dentro;
        while (dentro == distintos) {
            // Example: hits (3,0), (10,1), (12,0) give the windows 10 − 3 = 7 and then 12 − 10 =
            // 2, so the result is 2.
            const int largo = hits[hasta].first - hits[desde].first;
            if (mejor < 0 || largo < mejor)
                mejor = largo;
            if (--enVentana[std::size_t(hits[desde].second)] == 0)
                --dentro;
            ++desde;
        }
    }
    return mejor;
}

bool antesQue(const Medida_Resultado &a, const Medida_Resultado &b)
{
    if (a.cobertura != b.cobertura)
        return a.cobertura > b.cobertura;
    if (a.puntos != b.puntos)
        return a.puntos > b.puntos;
    if (a.cercania != b.cercania)
        return a.cercania < b.cercania;
    // The entry number settles any remaining tie.
    return a.entrada < b.entrada;
}
