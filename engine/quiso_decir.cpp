#include "quiso_decir.h"

#include "consulta.h"
#include "formas_palabra.h"
#include "indice_palabras.h"
#include "plegado.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr qsizetype Sugerencias_Maximas = 3;
// A word is put right only from and to a word of at least three letters ("zzz" is not "z"); a
// word of one letter is never offered.
constexpr std::size_t Letras_Minimas = 3;
constexpr char Enie = '\xF1'; // "ñ", which folding keeps

// A distance as one number that orders as nearness does: the weight, then the full edits.
constexpr int Escala = 256;
constexpr int Ligera = Escala;
constexpr int Plena = 3 * Escala + 1;

Distancia_Espanola deClave(int clave)
{
    const int plenas = clave % Escala;
    return {clave / Escala - 3 * plenas, plenas};
}

// Two full edits turn a word of up to four letters into too many others ("ley" into "de",
// "la", "y"): short words get one.
int pesoMaximo(std::string_view palabra)
{
    return palabra.size() <= 4 ? 3 : 6;
}

// Whether the letter at i is followed by e or i, where c sounds as s and g as j.
bool anteEoI(std::string_view w, std::size_t i)
{
    return i + 1 < w.size() && (w[i + 1] == 'e' || w[i + 1] == 'i');
}

// The sound of w[i] as far as Spanish spelling confuses it: two different letters with one
// sound are a confusion (s, z and c before e or i; x before a consonant and s; b and v; j and g
// before e or i; n and ñ).
char sonido(std::string_view w, std::size_t i)
{
    switch (w[i]) {
    case 'v':
        return 'b';
    case Enie:
        return 'n';
    case 'z':
        return 's';
    case 'c':
        return anteEoI(w, i) ? 's' : 'c';
    case 'x': // «extranjero» said, and so often written, «estranjero»
        return i + 1 < w.size() && std::string_view("aeiou").find(w[i + 1]) == std::string_view::npos ? 's' : 'x';
    case 'j':
        return 'g';
    case 'g':
        return anteEoI(w, i) ? 'g' : '\x01';
    default:
        return w[i];
    }
}

// Whether adding or leaving out w[i] is a confusion: an h, or one letter of a double one.
bool sobraOFalta(std::string_view w, std::size_t i)
{
    return w[i] == 'h' || (i > 0 && w[i - 1] == w[i]) || (i + 1 < w.size() && w[i + 1] == w[i]);
}

// Per letter of a word: its sound, and what adding or leaving it out weighs.
void pesarLetras(std::string_view w, std::size_t n, std::vector<char> &sonidos, std::vector<int> &sobra)
{
    sonidos.resize(n);
    sobra.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        sonidos[i] = sonido(w, i);
        sobra[i] = sobraOFalta(w, i) ? Ligera : Plena;
    }
}

// The distance from one word to others, as a clave, when its weight is at most maximo, else
// (maximo + 1) * Escala: an optimal string alignment with the weights of Distancia_Espanola.
// With largo, the distance to the nearest beginning of the other word of at least
// Letras_Minimas letters (the other word has that many), largo its letters (the longest of those
// as near). The table's three rows are kept from one word to the next.
class Distancia_Edicion
{
public:
    Distancia_Edicion(std::string_view palabra, int maximo)
        : a(palabra), fuera((maximo + 1) * Escala), maximo(maximo)
    {
        pesarLetras(a, a.size(), sonidosA, sobraA);
    }

    int con(std::string_view b, std::size_t *largo = nullptr)
    {
        const std::size_t na = a.size();
        // Every letter added or taken away weighs at least 1: no beginning longer than this is
        // near.
        const std::size_t nb = largo ? std::min(b.size(), na + std::size_t(maximo)) : b.size();
        if ((na > nb ? na - nb : largo ? 0 : nb - na) > std::size_t(maximo))
            return fuera;
        pesarLetras(b, nb, sonidosB, sobraB);
        // The letters the longer word has over the other are each added or left out: lightly
        // only as many as it has h and double letters.
        if (!largo && na != nb) {
            const std::vector<int> &sobra = na > nb ? sobraA : sobraB;
            const int de_mas = int(na > nb ? na - nb : nb - na);
            const int ligeras = int(std::count(sobra.begin(), sobra.end(), Ligera));
            if (std::min(de_mas, ligeras) + 3 * std::max(0, de_mas - ligeras) > maximo)
                return fuera;
        }
        for (std::vector<int> *v : {&dosAtras, &atras, &fila})
            v->resize(nb + 1);
        atras[0] = 0;
        for (std::size_t j = 1; j <= nb; ++j)
            atras[j] = atras[j - 1] + sobraB[j - 1];
        int menorAtras = 0;
        for (std::size_t i = 1; i <= na; ++i) {
            const char ai = a[i - 1];
            const char sonidoA = sonidosA[i - 1];
            const int quitar = sobraA[i - 1];
            fila[0] = atras[0] + quitar;
            int menor = fila[0];
            for (std::size_t j = 1; j <= nb; ++j) {
                const char bj = b[j - 1];
                int d = std::min(atras[j] + quitar, fila[j - 1] + sobraB[j - 1]);
                const int cambio = ai == bj ? 0 : sonidoA == sonidosB[j - 1] ? Ligera : Plena;
                d = std::min(d, atras[j - 1] + cambio);
                if (i > 1 && j > 1 && ai != bj && ai == b[j - 2] && a[i - 2] == bj)
                    d = std::min(d, dosAtras[j - 2] + Plena);
                // y written for ll, or ll for y.
                if (ai == 'y' && j > 1 && bj == 'l' && b[j - 2] == 'l')
                    d = std::min(d, atras[j - 2] + Ligera);
                if (bj == 'y' && i > 1 && ai == 'l' && a[i - 2] == 'l')
                    d = std::min(d, dosAtras[j - 1] + Ligera);
                fila[j] = d;
                menor = std::min(menor, d);
            }
            // A cell takes from this row, the row above or the one above it: once two rows
            // running are past the limit, every later one is.
            if (menor >= fuera && menorAtras >= fuera)
                return fuera;
            menorAtras = menor;
            std::swap(dosAtras, atras);
            std::swap(atras, fila);
        }
        if (!largo)
            return std::min(atras[nb], fuera);
        std::size_t mejor = nb;
        for (std::size_t j = nb; j-- > Letras_Minimas;)
            if (atras[j] < atras[mejor])
                mejor = j;
        *largo = mejor;
        return std::min(atras[mejor], fuera);
    }

private:
    std::string_view a;
    int fuera;
    int maximo;
    std::vector<int> dosAtras, atras, fila; // two rows back, one back, this one
    std::vector<char> sonidosA, sonidosB;
    std::vector<int> sobraA, sobraB;
};

struct Cercana {
    int forma = 0;
    int clave = 0;
};

// The letter standing for those Spanish spelling confuses with it (s for c and z, b for v, g for
// j, l for y, n for ñ); 0 for h, which may be missing or extra.
char claseDe(char c)
{
    switch (c) {
    case 'h':
        return 0;
    case 'c':
    case 'z':
        return 's';
    case 'v':
        return 'b';
    case 'x':
        return 's';
    case 'j':
        return 'g';
    case 'y':
        return 'l';
    case Enie:
        return 'n';
    default:
        return c;
    }
}

// Which letters a word holds, one bit a class (two classes may share a bit), h none: a light
// edit changes no bit and a full one at most two, so words whose bits differ in more than twice
// the full edits allowed are not near.
std::uint32_t letrasDe(std::string_view palabra)
{
    std::uint32_t r = 0;
    for (const char c : palabra)
        if (const char clase = claseDe(c))
            r |= std::uint32_t(1) << (static_cast<unsigned char>(clase) % 32);
    return r;
}

// The class of a word's first letter that is not an h; 0 for none.
char primeraClase(std::string_view palabra)
{
    for (const char c : palabra)
        if (const char clase = claseDe(c))
            return clase;
    return 0;
}

bool conCifra(std::string_view palabra)
{
    return std::any_of(palabra.begin(), palabra.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool conCifra(QStringView palabra)
{
    return std::any_of(palabra.begin(), palabra.end(), [](QChar c) { return c.isDigit(); });
}

// The letters of each word of the entries, weighed on the first suggestion.
const std::vector<std::uint32_t> &letrasDeLasFormas()
{
    static const std::vector<std::uint32_t> letras = [] {
        const Indice_Palabras &indice = indiceDeLasEntradas();
        std::vector<std::uint32_t> r;
        for (int f = 0; f < indice.formas(); ++f)
            r.push_back(letrasDe(indice.forma(f)));
        return r;
    }();
    return letras;
}

// The words of the entries near the folded word, one per family, nearest first, then the most
// frequent; at most Sugerencias_Maximas.
QList<Cercana> cercanas(std::string_view plegada)
{
    const Indice_Palabras &indice = indiceDeLasEntradas();
    const std::vector<std::uint32_t> &letras = letrasDeLasFormas();
    const int maximo = pesoMaximo(plegada);
    const int bitsMaximos = 2 * (maximo / 3);
    const std::uint32_t suyas = letrasDe(plegada);
    Distancia_Edicion distancia(plegada, maximo);
    std::vector<Cercana> todas;
    for (int f = 0; f < indice.formas(); ++f) {
        if (std::popcount(suyas ^ letras[std::size_t(f)]) > bitsMaximos)
            continue;
        const int d = distancia.con(indice.forma(f));
        if (d / Escala <= maximo && indice.forma(f).size() > 1 && !conCifra(indice.forma(f)))
            todas.push_back({f, d});
    }
    // The vocabulary is in byte order, so equal distances and counts keep that order.
    std::stable_sort(todas.begin(), todas.end(), [&](const Cercana &a, const Cercana &b) {
        if (a.clave != b.clave)
            return a.clave < b.clave;
        return indice.veces(a.forma) > indice.veces(b.forma);
    });
    QList<Cercana> r;
    std::vector<std::string> troncos;
    for (const Cercana &c : todas) {
        std::string tronco = troncoPlegado(indice.escrita(c.forma));
        if (std::find(troncos.begin(), troncos.end(), tronco) != troncos.end())
            continue;
        troncos.push_back(std::move(tronco));
        r.append(c);
        if (r.size() == Sugerencias_Maximas)
            break;
    }
    return r;
}

// The beginning of a word of the entries that the folded word, which may itself be a beginning,
// clearly is: one or two Spanish confusions away and no other beginning as near (a full edit
// weighs more than two light ones, so only light ones need be looked for, and they keep the
// first letter's class). The form and how many of its letters; forma -1 when there is none.
struct Principio_Cercano {
    int forma = -1;
    int largo = 0;
};

Principio_Cercano principioCercano(std::string_view plegada)
{
    constexpr int Maximo = 2;
    if (plegada.size() < Letras_Minimas)
        return {};
    const Indice_Palabras &indice = indiceDeLasEntradas();
    const std::uint32_t suyas = letrasDe(plegada);
    const char inicial = primeraClase(plegada);
    const std::vector<std::uint32_t> &letras = letrasDeLasFormas();
    Distancia_Edicion distancia(plegada, Maximo);
    Principio_Cercano r;
    std::string_view mejor; // the beginning found, folded
    int claveMejor = (Maximo + 1) * Escala;
    int pesoOtro = Maximo + 1; // the nearest of the other beginnings
    for (int f = 0; f < indice.formas(); ++f) {
        const std::string &forma = indice.forma(f);
        if (forma.size() < Letras_Minimas || (suyas & ~letras[std::size_t(f)]) != 0 || primeraClase(forma) != inicial
            || conCifra(forma))
            continue;
        std::size_t largo = 0;
        const int clave = distancia.con(forma, &largo);
        if (clave / Escala > Maximo)
            continue;
        const std::string_view principio = std::string_view(forma).substr(0, largo);
        if (principio == mejor) {
            if (indice.veces(f) > indice.veces(r.forma))
                r = {f, int(largo)};
            continue;
        }
        if (clave < claveMejor) {
            if (!mejor.empty())
                pesoOtro = std::min(pesoOtro, claveMejor / Escala);
            mejor = principio;
            claveMejor = clave;
            r = {f, int(largo)};
        } else {
            pesoOtro = std::min(pesoOtro, clave / Escala);
        }
    }
    const Distancia_Espanola d = deClave(claveMejor);
    if (r.forma < 0 || d.ligeras == 0 || d.plenas > 0 || pesoOtro <= d.peso())
        return {};
    return r;
}

// Whether the nearest family is clearly the word meant: see quisoDecir.
bool clara(const QList<Cercana> &cerca, std::string_view plegada)
{
    if (cerca.isEmpty() || plegada.size() < Letras_Minimas
        || indiceDeLasEntradas().forma(cerca.front().forma).size() < Letras_Minimas)
        return false;
    const Distancia_Espanola d = deClave(cerca.front().clave);
    const int plenasPermitidas = plegada.size() <= 4 ? 0 : 1;
    if (d.ligeras == 0 || d.plenas > plenasPermitidas)
        return false;
    return cerca.size() == 1 || deClave(cerca[1].clave).peso() > d.peso();
}

bool respetada(const std::string &plegada, const QStringList &respetadas)
{
    return std::any_of(respetadas.begin(), respetadas.end(),
                       [&](const QString &r) { return plegarTexto(r) == plegada; });
}

QString reemplazar(QStringView texto, const Termino_Consulta &t, const QString &palabra)
{
    QString r = texto.left(t.inicio).toString();
    return r.append(palabra).append(texto.sliced(t.inicio + t.largo));
}

} // namespace

Distancia_Espanola distanciaEspanola(std::string_view escrita, std::string_view otra, int maximo)
{
    return deClave(Distancia_Edicion(escrita, maximo).con(otra));
}

Quiso_Decir quisoDecir(QStringView texto, const QStringList &respetadas)
{
    Quiso_Decir r;
    const Consulta consulta = analizarConsulta(texto);
    if (consulta.motivo != Motivo_Sin_Consulta::Ninguno) {
        r.buscada = texto.toString();
        return r;
    }
    const Indice_Palabras &indice = indiceDeLasEntradas();
    QList<const Termino_Consulta *> corregidos;
    for (const Termino_Consulta &t : consulta.terminos) {
        if (t.frase || t.excluido)
            continue;
        const QString &palabra = t.palabras.front();
        if (conCifra(palabra))
            continue;
        std::string plegada;
        // A word with a character the entries never hold matches nothing but still gets
        // suggestions: that character counts as a mistyped one.
        if (plegarConsulta(palabra, plegada) && !indice.buscarPalabra(palabra, plegada, t.principio).nada())
            continue;
        plegada = plegarTexto(palabra);
        const bool corregible = !respetada(plegada, respetadas);
        // The word being typed is put right to the beginning of a word, so that the results
        // follow each keystroke as they do for a word spelt right.
        if (t.principio && corregible) {
            if (const Principio_Cercano p = principioCercano(plegada); p.forma >= 0) {
                // The beginning of "Nacional" typed in small letters reads "naci".
                QString principio = indice.escrita(p.forma).left(p.largo);
                if (palabra == palabra.toLower())
                    principio = principio.toLower();
                r.correcciones.append({palabra, principio});
                corregidos.append(&t);
                continue;
            }
        }
        const QList<Cercana> cerca = cercanas(plegada);
        if (cerca.isEmpty())
            continue;
        if (!t.principio && corregible && clara(cerca, plegada)) {
            r.correcciones.append({palabra, indice.escrita(cerca.front().forma)});
            corregidos.append(&t);
            continue;
        }
        if (!r.sugerencias.isEmpty())
            continue;
        r.palabra = palabra;
        for (const Cercana &c : cerca)
            r.sugerencias.append({indice.escrita(c.forma), reemplazar(texto, t, indice.escrita(c.forma))});
    }
    // From the last word back, so that the places of the earlier ones hold.
    r.buscada = texto.toString();
    for (qsizetype i = corregidos.size() - 1; i >= 0; --i)
        r.buscada = reemplazar(r.buscada, *corregidos[i], r.correcciones[i].palabra);
    return r;
}

QString Texto_Correccion(QStringView buscada)
{
    return QStringLiteral("Se muestran resultados de «%1»").arg(buscada.trimmed().toString());
}
