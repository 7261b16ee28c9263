// The whole-text search: the search alone (phrases, words, their mix), what its first call
// makes, the suggestions for a word the entries lack, a keystroke in the search window until
// its count and list are filled (and painted), and a result shown with its hits highlighted.
#include "bench_comun.h"
#include "busqueda_global.h"
#include "entradas.h"
#include "form1.h"
#include "indice_palabras.h"
#include "quiso_decir.h"
#include "ventana_buscar.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>

#include <sys/resource.h>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

VentanaBuscar &ventanaBuscar()
{
    Form1 &v = ventanaMostrada();
    v.Atajo_Buscar_Triggered();
    QApplication::processEvents();
    return *v.findChild<VentanaBuscar *>(QStringLiteral("VentanaBuscar"));
}

void BM_BuscarEnTextos(benchmark::State &state, const QString &consulta)
{
    Buscar_En_Textos(u"a"); // the folded texts, their words and stems are made on the first search
    qsizetype entradas = 0;
    for (auto _ : state)
        entradas = Buscar_En_Textos(consulta).size();
    state.counters["entradas"] = double(entradas);
}
BENCHMARK_CAPTURE(BM_BuscarEnTextos, a, QStringLiteral("a"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuscarEnTextos, de, QStringLiteral("de"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuscarEnTextos, frase_derechos_humanos, QStringLiteral("\"derechos humanos\""))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuscarEnTextos, constitucion, QStringLiteral("constitucion"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuscarEnTextos, derecho_vivienda, QStringLiteral("derecho vivienda"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuscarEnTextos, frase_y_palabra, QStringLiteral("\"derechos humanos\" tratados"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuscarEnTextos, elecciones, QStringLiteral("elecciones"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuscarEnTextos, cinco_palabras, QStringLiteral("toda persona derecho vivienda adecuada"))
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuscarEnTextos, frase_menos_palabra, QStringLiteral("\"derechos humanos\" -tratados"))
    ->Unit(benchmark::kMicrosecond);

// What the first search adds once: the 371 entries folded, their words found and stemmed.
void BM_IndiceDeLasEntradas(benchmark::State &state)
{
    QList<QString> textos;
    for (int e = 1; e <= Numero_Entradas; ++e)
        textos.append(Texto_Entrada(e));
    Indice_Palabras({u"a"_s}); // the stemmer is made once
    for (auto _ : state)
        benchmark::DoNotOptimize(Indice_Palabras(textos).formas());
}
BENCHMARK(BM_IndiceDeLasEntradas)->Unit(benchmark::kMillisecond);

// "¿Quiso decir…?" for the words of a query: every word of the entries weighed against a word
// they do not hold.
void BM_QuisoDecir(benchmark::State &state, const QString &consulta)
{
    Buscar_En_Textos(u"a");
    qsizetype sugerencias = 0;
    for (auto _ : state)
        sugerencias = quisoDecir(consulta).sugerencias.size();
    state.counters["sugerencias"] = double(sugerencias);
}
BENCHMARK_CAPTURE(BM_QuisoDecir, vivenda, QStringLiteral("vivenda"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_QuisoDecir, derecho_vivenda, QStringLiteral("derecho vivenda"))->Unit(benchmark::kMicrosecond);
// A misspelling put right at once: as the last word, to the beginning of a word; before another,
// to a whole word.
BENCHMARK_CAPTURE(BM_QuisoDecir, nasionalidad, QStringLiteral("nasionalidad"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_QuisoDecir, nasionalidad_venezolana, QStringLiteral("nasionalidad venezolana"))
    ->Unit(benchmark::kMicrosecond);
// Every word matches: what each keystroke adds when nothing is misspelt.
BENCHMARK_CAPTURE(BM_QuisoDecir, derecho_vivienda, QStringLiteral("derecho vivienda"))->Unit(benchmark::kMicrosecond);

// The text box changed until the count and the list are filled; with pintar, also until the
// event loop has laid out and painted the window. The text alternates with and without a
// trailing space, which makes the same query, so every iteration runs the whole path.
void BM_TeclaBuscar(benchmark::State &state, const QString &consulta, bool pintar)
{
    VentanaBuscar &b = ventanaBuscar();
    auto *const texto = b.findChild<QLineEdit *>(QStringLiteral("Texto_Buscar"));
    const QString conEspacio = consulta + QLatin1Char(' ');
    bool alternar = false;
    for (auto _ : state) {
        texto->setText((alternar = !alternar) ? consulta : conEspacio);
        if (pintar)
            QApplication::processEvents();
    }
    state.counters["entradas"] = double(b.resultados().size());
}
BENCHMARK_CAPTURE(BM_TeclaBuscar, a, QStringLiteral("a"), false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TeclaBuscar, de, QStringLiteral("de"), false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TeclaBuscar, frase_derechos_humanos, QStringLiteral("\"derechos humanos\""), false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TeclaBuscar, derecho_vivienda, QStringLiteral("derecho vivienda"), false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TeclaBuscar, constitucion, QStringLiteral("constitucion"), false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TeclaBuscar, nasionalidad_corregida, QStringLiteral("nasionalidad"), false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TeclaBuscar, a_pintada, QStringLiteral("a"), true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TeclaBuscar, frase_derechos_humanos_pintada, QStringLiteral("\"derechos humanos\""), true)
    ->Unit(benchmark::kMicrosecond);

// Choosing the row of entry 157 (the longest): the entry shown with every hit highlighted,
// the first one selected.
void BM_MostrarResultado157(benchmark::State &state, const QString &consulta)
{
    VentanaBuscar &b = ventanaBuscar();
    b.findChild<QLineEdit *>(QStringLiteral("Texto_Buscar"))->setText(consulta);
    int fila = 0;
    while (fila < b.resultados().size() && b.resultados()[fila].entrada != 157)
        ++fila;
    if (fila == b.resultados().size()) {
        state.SkipWithError("no hit in entry 157");
        return;
    }
    Form1 &v = ventanaMostrada();
    for (auto _ : state)
        v.Ventana_BuscarResultadoElegido(fila);
    state.counters["coincidencias"] = double(b.resultados()[fila].tramos.size());
}
BENCHMARK_CAPTURE(BM_MostrarResultado157, poder_publico, QStringLiteral("\"poder público\""))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MostrarResultado157, los, QStringLiteral("los"))->Unit(benchmark::kMillisecond);

// A hostile query beside the plain one it holds: "derecho" (in 111 entries, each of which the
// exclusions must leave) and then exclusions of two-word phrases no entry holds (-"e aa"
// -"e ab" ...), to 4,000 characters. It should cost what it finds, not what it says: at most
// 1.5 times the plain query, alone and as a whole --buscar process.
QString conExclusiones4000()
{
    QString q = QStringLiteral("derecho");
    for (char a = 'a'; a <= 'z'; ++a)
        for (char b = 'a'; b <= 'z'; ++b)
            if (q.size() + 9 <= 4000)
                q += QStringLiteral(" -\"e %1%2\"").arg(QLatin1Char(a)).arg(QLatin1Char(b));
    return q;
}
BENCHMARK_CAPTURE(BM_BuscarEnTextos, derecho, QStringLiteral("derecho"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BuscarEnTextos, derecho_y_exclusiones_4000, conExclusiones4000())->Unit(benchmark::kMicrosecond);

// The program run with --buscar, output discarded: the processor time of the whole process
// (user and system, from the kernel's account of ended children) per run.
void BM_ProcesoBuscar(benchmark::State &state, const QString &consulta)
{
    for (auto _ : state) {
        rusage antes{};
        getrusage(RUSAGE_CHILDREN, &antes);
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        p.start(QStringLiteral(CONSTITUCION_EXE), {QStringLiteral("--buscar"), consulta});
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            state.SkipWithError("the program did not find anything");
            return;
        }
        rusage despues{};
        getrusage(RUSAGE_CHILDREN, &despues);
        const auto segundos = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
        state.SetIterationTime(segundos(despues.ru_utime) + segundos(despues.ru_stime) - segundos(antes.ru_utime)
                               - segundos(antes.ru_stime));
    }
}
BENCHMARK_CAPTURE(BM_ProcesoBuscar, derecho_vivienda, QStringLiteral("derecho vivienda"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProcesoBuscar, derecho, QStringLiteral("derecho"))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProcesoBuscar, derecho_y_exclusiones_4000, conExclusiones4000())
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
