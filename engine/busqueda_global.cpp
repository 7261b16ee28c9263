#include "busqueda_global.h"

#include "clasificacion.h"
#include "frase.h"
#include "indice_palabras.h"
#include "plegado.h"

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

bool esEspacio(QChar c)
{
    return c.isSpace();
}

using Conjunto = Indice_Palabras::Conjunto;

// Overlapping hits made one, their union; the list sorted first.
void unirSolapes(QList<Tramo> &tramos)
{
    std::sort(tramos.begin(), tramos.end(), [](const Tramo &a, const Tramo &b) { return a.inicio < b.inicio; });
    qsizetype n = 0;
    for (const Tramo &t : tramos) {
        if (n > 0 && t.inicio < tramos[n - 1].inicio + tramos[n - 1].largo) {
            Tramo &ultimo = tramos[n - 1];
            ultimo.largo = std::max(ultimo.inicio + ultimo.largo, t.inicio + t.largo) - ultimo.inicio;
        } else {
            tramos[n++] = t;
        }
    }
    tramos.resize(n);
}

// An unquoted word of a query, as typed and folded.
struct Palabra_Plegada {
    QString escrita;
    std::string plegada;
    bool principio = false;
};

// A query's words and phrases folded, each once. Words and phrases holding characters no text
// can hold are dropped; when asked for, they leave the query with no answer (posible false).
struct Consulta_Plegada {
    bool posible = true;
    std::vector<Palabra_Plegada> palabras;
    std::vector<Palabra_Plegada> palabrasExcluidas;
    std::vector<Frase_Plegada> frases;
    std::vector<Frase_Plegada> frasesExcluidas;
};

Consulta_Plegada plegarTerminos(const Indice_Palabras &indice, const Consulta &consulta)
{
    Consulta_Plegada r;
    // A pasted page repeats words: each is looked for once. A word's stems may depend on the
    // accents typed, so words are told apart as typed.
    std::set<std::tuple<std::vector<std::string>, QString, bool, bool, bool>> vistos;
    for (const Termino_Consulta &t : consulta.terminos) {
        Frase_Plegada f{{}, t.principio};
        for (const QString &palabra : t.palabras) {
            std::string plegada;
            if (!plegarConsulta(palabra, plegada)) {
                r.posible = r.posible && t.excluido;
                f.palabras.clear();
                break;
            }
            f.palabras.push_back(std::move(plegada));
        }
        const QString escrita = t.frase ? QString() : t.palabras.front().toLower();
        if (f.palabras.empty() || !vistos.emplace(f.palabras, escrita, t.frase, t.excluido, t.principio).second)
            continue;
        if (t.frase) {
            if (largoMinimo(f) > indice.mayor())
                r.posible = r.posible && t.excluido;
            else
                (t.excluido ? r.frasesExcluidas : r.frases).push_back(std::move(f));
        } else {
            (t.excluido ? r.palabrasExcluidas : r.palabras)
                .push_back({t.palabras.front(), std::move(f.palabras.front()), t.principio});
        }
    }
    return r;
}

// The texts holding every run of letters and digits of the phrase as a word of its own, or,
// for a run ending the phrase when its last word may be a beginning, as a word's beginning.
Conjunto textosConPalabrasDe(const Indice_Palabras &indice, const Frase_Plegada &frase)
{
    const Tablas_Plegado &t = tablasPlegado();
    Conjunto r(indice.textos(), true);
    for (std::size_t k = 0; k < frase.palabras.size(); ++k) {
        const std::string_view palabra = frase.palabras[k];
        for (std::size_t i = 0; i < palabra.size();) {
            if (!t.esLetra(palabra[i])) {
                ++i;
                continue;
            }
            const std::size_t desde = i;
            while (i < palabra.size() && t.esLetra(palabra[i]))
                ++i;
            const bool principio = frase.principio && k + 1 == frase.palabras.size() && i == palabra.size();
            r.cortar(indice.textosConForma(palabra.substr(desde, i - desde), principio));
            if (r.vacio()) // a word no text holds: the phrase is nowhere
                return r;
        }
    }
    return r;
}

// What one text's words and phrase hits give its order: the hits of each term (the
// informative words, then the phrases) weighted, and where they stand.
struct Cuenta_Texto {
    std::vector<double> veces;
    std::vector<double> otrasFormas; // of the words: the hits on forms other than the one typed
    std::vector<std::pair<int, int>> posiciones;
};

// The results of the query over the texts of the index, numbered from primera, best first.
Busqueda_Global buscarEnIndice(const Indice_Palabras &indice, QStringView texto, int primera)
{
    const Consulta consulta = analizarConsulta(texto);
    if (consulta.motivo != Motivo_Sin_Consulta::Ninguno)
        return {};
    const Consulta_Plegada c = plegarTerminos(indice, consulta);
    if (!c.posible)
        return {};
    const int n = indice.textos();

    // The words first: which texts hold them is known without reading the texts. A word in
    // more than half of them (the last one also as a beginning) is common. Where the texts hold
    // the word as typed, that decides it, not its stem: «nacionalidad» is rare though its stem,
    // shared with «nacional», stands in more than half of the texts.
    std::vector<Indice_Palabras::Busqueda_Palabra> buscadas;
    std::vector<Indice_Palabras::Conjunto> conPalabra;
    std::vector<bool> comun;
    std::vector<int> conEscrita; // the texts holding the word as typed
    for (const Palabra_Plegada &p : c.palabras) {
        buscadas.push_back(indice.buscarPalabra(p.escrita, p.plegada, p.principio));
        conPalabra.push_back(indice.textosCon(buscadas.back()));
        // The word being typed counts as the words it begins only while it is no word itself.
        Indice_Palabras::Conjunto comoSeEscribio = indice.textosConForma(p.plegada, false);
        if (comoSeEscribio.vacio() && p.principio)
            comoSeEscribio = indice.textosConForma(p.plegada, true);
        conEscrita.push_back(comoSeEscribio.cuantos());
        comun.push_back(2 * (comoSeEscribio.vacio() ? conPalabra.back().cuantos() : conEscrita.back()) > n);
    }
    // The terms that select and rank: the informative words or, when there are none, every word
    // (each then needed, as a pasted page of words stops at the first word no text holds).
    const bool soloComunes = std::all_of(comun.begin(), comun.end(), [](bool x) { return x; });
    std::vector<int> terminos;
    Busqueda_Global r;
    for (std::size_t i = 0; i < c.palabras.size(); ++i) {
        if (soloComunes || !comun[i])
            terminos.push_back(int(i));
        else if (!r.comunes.contains(c.palabras[i].escrita))
            r.comunes.append(c.palabras[i].escrita);
    }
    Conjunto candidatos(n, soloComunes);
    for (const int i : terminos) {
        if (soloComunes) {
            candidatos.cortar(conPalabra[std::size_t(i)]);
            if (candidatos.vacio())
                return r;
        } else {
            candidatos.unir(conPalabra[std::size_t(i)]);
        }
    }
    for (const Palabra_Plegada &p : c.palabrasExcluidas)
        candidatos.restar(indice.textosCon(indice.buscarPalabra(p.escrita, p.plegada, false)));

    // Then the phrases. Each run of letters of a phrase stands in the text as a word of its
    // own (the last one may be a word's beginning): the texts without them all are not read.
    for (const Frase_Plegada &f : c.frases)
        candidatos.cortar(textosConPalabrasDe(indice, f));
    if (candidatos.vacio()) {
        r.comunes.clear();
        return r;
    }
    const std::size_t palabrasTermino = terminos.size();
    // A phrase left out is read only in the candidates holding all its words: one left out that
    // no candidate could hold (a pasted list of them, most of them nowhere) costs one look-up.
    std::vector<std::pair<const Frase_Plegada *, Conjunto>> excluidas;
    for (const Frase_Plegada &f : c.frasesExcluidas) {
        Conjunto donde = textosConPalabrasDe(indice, f);
        donde.cortar(candidatos);
        if (!donde.vacio())
            excluidas.emplace_back(&f, std::move(donde));
    }
    std::vector<QList<Tramo>> tramosDeFrases(c.frases.empty() ? 0 : std::size_t(n));
    std::vector<std::vector<int>> vecesFrase(c.frases.empty() ? 0 : std::size_t(n));
    std::vector<int> conFrase(c.frases.size(), 0);
    for (int t = 0; t < n; ++t) {
        if (!candidatos.contiene(t))
            continue;
        for (std::size_t k = 0; k < c.frases.size(); ++k) {
            QList<Tramo> &tramos = tramosDeFrases[std::size_t(t)];
            const qsizetype antes = tramos.size();
            buscarFrase(indice.plegado(t), c.frases[k], tramos);
            if (tramos.size() == antes) {
                candidatos.quitar(t);
                break;
            }
            vecesFrase[std::size_t(t)].push_back(int(tramos.size() - antes));
        }
        for (const auto &[f, donde] : excluidas) {
            if (!candidatos.contiene(t) || !donde.contiene(t))
                continue;
            QList<Tramo> primero;
            buscarFrase(indice.plegado(t), *f, primero, true);
            if (!primero.isEmpty())
                candidatos.quitar(t);
        }
        if (candidatos.contiene(t)) {
            for (std::size_t k = 0; k < c.frases.size(); ++k)
                ++conFrase[k];
        }
    }

    // Which term each stem of the texts belongs to (a stem may serve several words typed), and
    // the range of forms of a last word that may be a beginning.
    std::vector<int> listaDeTronco(std::size_t(indice.numeroTroncos()), -1);
    std::vector<std::vector<int>> listas;
    int desde = 0;
    int hasta = 0;
    int terminoPrincipio = -1;
    // The singulars and plurals a stem leaves out, by form.
    std::vector<int> terminoDeForma;
    std::vector<int> formaEscrita(palabrasTermino, -1);
    for (std::size_t k = 0; k < palabrasTermino; ++k) {
        const Indice_Palabras::Busqueda_Palabra &b = buscadas[std::size_t(terminos[k])];
        for (const int tronco : b.troncos) {
            int &lista = listaDeTronco[std::size_t(tronco)];
            if (lista < 0) {
                lista = int(listas.size());
                listas.emplace_back();
            }
            listas[std::size_t(lista)].push_back(int(k));
        }
        for (const int f : b.formas) {
            if (terminoDeForma.empty())
                terminoDeForma.assign(std::size_t(indice.formas()), -1);
            terminoDeForma[std::size_t(f)] = int(k);
        }
        if (b.hasta > b.desde) {
            desde = b.desde;
            hasta = b.hasta;
            terminoPrincipio = int(k);
        }
        formaEscrita[k] = indice.formaDe(c.palabras[std::size_t(terminos[k])].plegada);
    }

    const std::size_t numeroTerminos = palabrasTermino + c.frases.size();
    std::vector<int> conTermino;
    for (std::size_t k = 0; k < numeroTerminos; ++k)
        conTermino.push_back(k < palabrasTermino ? conPalabra[std::size_t(terminos[k])].cuantos()
                                                 : conFrase[k - palabrasTermino]);
    const double largoMedio = n > 0 ? double(indice.totalPalabras()) / n : 0;
    // How close the words stand matters only between two words or more.
    const bool cercania = palabrasTermino > 1;
    std::vector<Medida_Resultado> medidas;
    QList<Resultado_Busqueda> resultados;
    Cuenta_Texto cuenta;
    for (int t = 0; t < n; ++t) {
        if (!candidatos.contiene(t))
            continue;
        cuenta.veces.assign(numeroTerminos, 0);
        cuenta.otrasFormas.assign(palabrasTermino, 0);
        cuenta.posiciones.clear();
        QList<Tramo> tramos;
        for (const Indice_Palabras::Palabra *p = indice.primeraPalabra(t); p != indice.finPalabras(t); ++p) {
            const int lista = listaDeTronco[std::size_t(p->tronco)];
            const bool deTronco = lista >= 0;
            const bool dePrincipio = p->forma >= desde && p->forma < hasta;
            const int deNumero = terminoDeForma.empty() ? -1 : terminoDeForma[std::size_t(p->forma)];
            if (!deTronco && !dePrincipio && deNumero < 0)
                continue;
            tramos.append(Tramo{p->inicio, p->largo});
            const auto contar = [&](int k) {
                // The word being typed, when it is no word of the texts yet: every word it begins
                // is the word as typed («petroleo» in «Petróleos»).
                if (p->forma == formaEscrita[std::size_t(k)]
                    || (dePrincipio && k == terminoPrincipio && formaEscrita[std::size_t(k)] < 0))
                    cuenta.veces[std::size_t(k)] += 1;
                else
                    cuenta.otrasFormas[std::size_t(k)] += 1;
                if (cercania)
                    cuenta.posiciones.emplace_back(p->inicio, k);
            };
            if (deTronco) {
                for (const int k : listas[std::size_t(lista)])
                    contar(k);
            }
            if (deNumero >= 0)
                contar(deNumero);
            if (dePrincipio && deNumero != terminoPrincipio && !(deTronco && std::find(listas[std::size_t(lista)].begin(), listas[std::size_t(lista)].end(),
                                                       terminoPrincipio) != listas[std::size_t(lista)].end()))
                contar(terminoPrincipio);
        }
        if (!tramosDeFrases.empty()) {
            QList<Tramo> &deFrases = tramosDeFrases[std::size_t(t)];
            for (std::size_t k = 0; k < c.frases.size(); ++k)
                cuenta.veces[palabrasTermino + k] = vecesFrase[std::size_t(t)][k];
            if (tramos.isEmpty())
                tramos = std::move(deFrases);
            else
                tramos.append(deFrases);
            // One phrase alone gives its hits in order, never overlapping.
            if (c.frases.size() > 1 || palabrasTermino > 0)
                unirSolapes(tramos);
        }

        Medida_Resultado m{t + primera, 0, 0, 0};
        const int largo = int(indice.finPalabras(t) - indice.primeraPalabra(t));
        Resultado_Busqueda fila{t + primera, std::move(tramos), {}};
        for (std::size_t k = 0; k < numeroTerminos; ++k) {
            if (k >= palabrasTermino) {
                m.puntos += puntosBm25(cuenta.veces[k], largo, largoMedio, conTermino[k], n);
                continue;
            }
            // The word as typed weighs by how rare it is itself, its other forms by how rare
            // their stem is, and less: «nacionalidad» is worth more than «Nacional» beside it.
            const int conEsa = conEscrita[std::size_t(terminos[k])];
            m.puntos += puntosBm25(cuenta.veces[k], largo, largoMedio, conEsa > 0 ? conEsa : conTermino[k], n)
                        + Peso_Otra_Forma * puntosBm25(cuenta.otrasFormas[k], largo, largoMedio, conTermino[k], n);
            if (cuenta.veces[k] > 0 || cuenta.otrasFormas[k] > 0)
                ++m.cobertura;
            else
                fila.faltan.append(c.palabras[std::size_t(terminos[k])].escrita);
        }
        if (cercania) {
            std::sort(cuenta.posiciones.begin(), cuenta.posiciones.end());
            m.cercania = tramoMinimo(cuenta.posiciones, int(palabrasTermino));
        }
        medidas.push_back(m);
        resultados.append(std::move(fila));
    }

    // Best first.
    std::vector<int> orden(medidas.size());
    for (std::size_t i = 0; i < orden.size(); ++i)
        orden[i] = int(i);
    std::sort(orden.begin(), orden.end(),
              [&](int a, int b) { return antesQue(medidas[std::size_t(a)], medidas[std::size_t(b)]); });
    r.resultados.reserve(resultados.size());
    for (const int i : orden)
        r.resultados.append(std::move(resultados[i]));
    return r;
}

} // namespace

Busqueda_Global Buscar_Ordenado(QStringView consulta)
{
    return buscarEnIndice(indiceDeLasEntradas(), consulta, 1);
}

QList<Resultado_Busqueda> Buscar_En_Textos(QStringView consulta)
{
    return Buscar_Ordenado(consulta).resultados;
}

Busqueda_Global buscarEnTextos(const QList<QString> &textos, QStringView consulta)
{
    return buscarEnIndice(Indice_Palabras(textos), consulta, 1);
}

QList<Tramo> buscarEn(QStringView texto, QStringView consulta)
{
    // One text holds every word it holds in more than half of the texts: every word is needed.
    const QList<Resultado_Busqueda> r = buscarEnIndice(Indice_Palabras({texto.toString()}), consulta, 0).resultados;
    return r.isEmpty() ? QList<Tramo>() : r.front().tramos;
}

QList<Resultado_Busqueda> enOrden(QList<Resultado_Busqueda> porRelevancia, Orden_Resultados orden)
{
    const auto porEntrada = [](const Resultado_Busqueda &a, const Resultado_Busqueda &b) { return a.entrada < b.entrada; };
    switch (orden) {
    case Orden_Resultados::Relevancia:
        break;
    case Orden_Resultados::Texto:
        std::sort(porRelevancia.begin(), porRelevancia.end(), porEntrada);
        break;
    case Orden_Resultados::Veces:
        std::sort(porRelevancia.begin(), porRelevancia.end(), porEntrada);
        std::stable_sort(porRelevancia.begin(), porRelevancia.end(),
                         [](const Resultado_Busqueda &a, const Resultado_Busqueda &b) {
                             return a.tramos.size() > b.tramos.size();
                         });
        break;
    }
    return porRelevancia;
}

Contexto_Coincidencia contextoDe(QStringView texto, Tramo tramo, int ancho)
{
    const qsizetype n = texto.size();
    const qsizetype ini = std::clamp<qsizetype>(tramo.inicio, 0, n);
    const qsizetype fin = std::clamp<qsizetype>(ini + std::max(tramo.largo, 0), ini, n);
    const qsizetype margen = std::max<qsizetype>(0, (ancho - (fin - ini)) / 2);
    qsizetype desde = std::max<qsizetype>(0, ini - margen);
    qsizetype hasta = std::min(n, fin + margen);
    // Cut at spaces: the view starts at a word's start and ends at a word's end.
    while (desde > 0 && desde < ini && !esEspacio(texto[desde - 1]))
        ++desde;
    while (hasta < n && hasta > fin && !esEspacio(texto[hasta]))
        --hasta;

    const QString antes = desde > 0 ? QStringLiteral("… ") : QString();
    Contexto_Coincidencia c;
    c.texto = antes + texto.mid(desde, hasta - desde).toString() + (hasta < n ? QStringLiteral(" …") : QString());
    c.texto.replace(QLatin1Char('\n'), QLatin1Char(' '));
    c.inicio = int(antes.size() + ini - desde);
    c.largo = int(fin - ini);
    return c;
}

Posicion_Coincidencia pasoCoincidencia(const QList<Resultado_Busqueda> &resultados, Posicion_Coincidencia actual,
                                       bool adelante)
{
    const int filas = int(resultados.size());
    const auto tramosDe = [&](int f) { return int(resultados[f].tramos.size()); };
    const bool valida = actual.fila >= 0 && actual.fila < filas && actual.tramo >= 0 && actual.tramo < tramosDe(actual.fila);
    int fila = actual.fila;
    if (valida) {
        const int siguiente = actual.tramo + (adelante ? 1 : -1);
        if (siguiente >= 0 && siguiente < tramosDe(fila))
            return {fila, siguiente};
    } else {
        // Just before the first row, or just after the last one.
        fila = adelante ? -1 : filas;
    }
    for (int paso = 0; paso < filas; ++paso) {
        fila = ((adelante ? fila + 1 : fila - 1) % filas + filas) % filas;
        if (tramosDe(fila) > 0)
            return {fila, adelante ? 0 : tramosDe(fila) - 1};
    }
    return {};
}

Posicion_Coincidencia pasoDesdeEntrada(const QList<Resultado_Busqueda> &resultados, Posicion_Coincidencia actual,
                                       int entradaEnPantalla, bool adelante)
{
    const int filas = int(resultados.size());
    if (actual.fila >= 0 && actual.fila < filas && resultados[actual.fila].entrada == entradaEnPantalla)
        return pasoCoincidencia(resultados, actual, adelante);
    const bool enOrdenDelTexto = std::is_sorted(resultados.begin(), resultados.end(),
                                                [](const Resultado_Busqueda &a, const Resultado_Busqueda &b) {
                                                    return a.entrada < b.entrada;
                                                });
    if (!enOrdenDelTexto) {
        // Walked as listed: the entry on screen's row when it has one, else from an end.
        for (int f = 0; f < filas; ++f) {
            if (resultados[f].entrada == entradaEnPantalla && !resultados[f].tramos.isEmpty())
                return {f, adelante ? 0 : int(resultados[f].tramos.size()) - 1};
        }
        return pasoCoincidencia(resultados, {}, adelante);
    }
    // The rows are in entry order: the first row at or after the entry on screen (the last one
    // at or before it), else round to the other end.
    int elegida = -1;
    for (int f = 0; f < filas; ++f) {
        if (resultados[f].tramos.isEmpty())
            continue;
        const int entrada = resultados[f].entrada;
        if (adelante && entrada >= entradaEnPantalla) {
            elegida = f;
            break;
        }
        if (!adelante && entrada <= entradaEnPantalla)
            elegida = f;
    }
    if (elegida < 0)
        return pasoCoincidencia(resultados, {}, adelante);
    return {elegida, adelante ? 0 : int(resultados[elegida].tramos.size()) - 1};
}

Pasaje_Coincidencia pasajeDe(QStringView texto, const QList<Tramo> &tramos, int tramo)
{
    if (tramo < 0 || tramo >= tramos.size())
        return {};
    const Tramo &elegido = tramos[tramo];
    const qsizetype largo = texto.size();
    if (elegido.inicio < 0 || elegido.largo <= 0 || elegido.inicio + elegido.largo > largo)
        return {};
    // From the line feed before the hit (or the text's start) to the one after it (or its end).
    const qsizetype desde = elegido.inicio == 0 ? 0 : texto.lastIndexOf(u'\n', elegido.inicio - 1) + 1;
    qsizetype hasta = texto.indexOf(u'\n', elegido.inicio + elegido.largo);
    if (hasta < 0)
        hasta = largo;
    Pasaje_Coincidencia p;
    p.texto = texto.sliced(desde, hasta - desde).toString();
    for (int i = 0; i < tramos.size(); ++i) {
        const Tramo &t = tramos[i];
        if (t.inicio < desde || t.inicio + t.largo > hasta)
            continue;
        if (i == tramo)
            p.actual = int(p.tramos.size());
        p.tramos.append({int(t.inicio - desde), t.largo});
    }
    return p;
}
