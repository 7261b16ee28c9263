/*
 * Finds a folded phrase in a folded text: each occurrence of the first word that starts a word is
 * checked word by word, and each full match becomes a Tramo of offsets into the folded text.
 */
#include "frase.h"

#include "plegado.h"

namespace {

// The end of the phrase when it stands at q, or npos.
std::size_t finDeFrase(const Tablas_Plegado &t, std::string_view texto, std::size_t q, const Frase_Plegada &frase)
{
    const std::vector<std::string> &palabras = frase.palabras;
    std::size_t i = q;
    for (std::size_t k = 0; k < palabras.size(); ++k) {
        if (k > 0) {
            const std::size_t antes = i;
            // At least one separator must stand between two words, so "dela" never matches the
            // phrase "de la".
            while (i < texto.size() && t.separa(texto[i]))
                ++i;
            if (i == antes)
                return std::string_view::npos;
        }
        if (texto.substr(i, palabras[k].size()) != palabras[k])
            return std::string_view::npos;
        i += palabras[k].size();
        // Each word must end where no letter follows, except the last word of a principio phrase,
        // which may run on into a longer word.
        const bool entera = k + 1 < palabras.size() || !frase.principio;
        if (entera && i < texto.size() && t.esLetra(texto[i]))
            return std::string_view::npos;
    }
    return i;
}

} // namespace

std::size_t largoMinimo(const Frase_Plegada &frase)
{
    // Example: {"de", "la"} needs 2 + 2 + 1 = 5 positions.
    std::size_t n = frase.palabras.empty() ? 0 : frase.palabras.size() - 1;
    for (const std::string &p : frase.palabras)
        n += p.size();
    return n;
}

void buscarFrase(std::string_view texto, const Frase_Plegada &frase, QList<Tramo> &tramos, bool basta)
{
    if (frase.palabras.empty() || largoMinimo(frase) > texto.size())
        return;
    const Tablas_Plegado &t = tablasPlegado();
    const std::string &primera = frase.palabras.front();
    std::size_t desde = 0;
    for (;;) {
        const std::size_t q = texto.find(primera, desde);
        if (q == std::string_view::npos)
            return;
        // A hit must start a word: the "la" inside "ella" follows a letter and is rejected.
        const bool alComienzo = q == 0 || !t.esLetra(texto[q - 1]);
        const std::size_t fin = alComienzo ? finDeFrase(t, texto, q, frase) : std::string_view::npos;
        if (fin == std::string_view::npos) {
            desde = q + 1;
            continue;
        }
        tramos.append(Tramo{int(q), int(fin - q)});
        if (basta)
            return;
        // Searching again from the end of the hit keeps hits apart.
        desde = fin;
    }
}
