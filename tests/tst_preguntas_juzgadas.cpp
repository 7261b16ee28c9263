// Questions typed as people type them, each with the entries that answer it as judged by
// reading the text (preguntas_juzgadas.tsv, one line a question: the query, the answering
// entries separated by "; ", and a comment). A question is answered when one of its entries
// stands in the first five rows of the search, as the search window makes it: a word misspelt
// the Spanish way put right first; the set as a whole must answer most of them.
#include "busqueda_global.h"
#include "cita.h"
#include "quiso_decir.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int FilasMiradas = 5;

struct Pregunta_Juzgada {
    QString consulta;
    QStringList respuestas;
};

QList<Pregunta_Juzgada> preguntas()
{
    QFile archivo(QStringLiteral(PREGUNTAS_JUZGADAS));
    if (!archivo.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<Pregunta_Juzgada> r;
    for (const QString &linea : QString::fromUtf8(archivo.readAll()).split(u'\n')) {
        const QStringList campos = linea.split(u'\t');
        if (campos.size() < 2 || linea.startsWith(u'#') || campos[0].trimmed().isEmpty())
            continue;
        r.append({campos[0].trimmed(), campos[1].split(u';', Qt::SkipEmptyParts)});
        for (QString &e : r.back().respuestas)
            e = e.trimmed();
    }
    return r;
}

} // namespace

class TstPreguntasJuzgadas : public QObject
{
    Q_OBJECT

private slots:
    void respuestaEntreLasPrimeras();
};

void TstPreguntasJuzgadas::respuestaEntreLasPrimeras()
{
    const QList<Pregunta_Juzgada> todas = preguntas();
    QVERIFY2(todas.size() >= 20, "the judged questions could not be read");
    int respondidas = 0;
    for (const Pregunta_Juzgada &p : todas) {
        const QList<Resultado_Busqueda> r = Buscar_En_Textos(quisoDecir(p.consulta).buscada);
        QStringList primeras;
        for (qsizetype i = 0; i < std::min<qsizetype>(FilasMiradas, r.size()); ++i)
            primeras << Cita_Entrada(r[i].entrada);
        const bool respondida = std::any_of(p.respuestas.begin(), p.respuestas.end(),
                                            [&](const QString &e) { return primeras.contains(e); });
        respondidas += respondida ? 1 : 0;
        if (!respondida)
            qInfo().noquote() << u"sin respuesta: «%1» (%2) → %3"_s.arg(p.consulta, p.respuestas.join(u"; "_s),
                                                                          primeras.join(u", "_s));
    }
    qInfo().noquote() << u"%1/%2 con una respuesta en las %3 primeras filas"_s.arg(respondidas).arg(todas.size()).arg(FilasMiradas);
    // At least 85 %.
    QVERIFY(respondidas * 100 >= 85 * todas.size());
}

QTEST_GUILESS_MAIN(TstPreguntasJuzgadas)
#include "tst_preguntas_juzgadas.moc"
