// Hostile queries answer as their plain core does: exclusions of phrases no entry holds
// exclude nothing, a phrase left out leaves out exactly the entries holding it, and a word or
// phrase repeated counts once. (What they cost is measured in bench_buscar.)
#include "avisos_qt.h"
#include "busqueda_global.h"
#include "entradas.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The results in entry order, whatever order the search gives them in.
QList<Resultado_Busqueda> porEntrada(QList<Resultado_Busqueda> r)
{
    std::sort(r.begin(), r.end(), [](const Resultado_Busqueda &a, const Resultado_Busqueda &b) {
        return a.entrada < b.entrada;
    });
    return r;
}

QList<int> entradas(const QList<Resultado_Busqueda> &r)
{
    QList<int> e;
    for (const Resultado_Busqueda &x : r)
        e << x.entrada;
    std::sort(e.begin(), e.end());
    return e;
}

// "-"e aa" -"e ab" ...": n exclusions of two-word phrases, "e" and a word of two letters.
QString exclusionesDeNada(int n)
{
    QString q;
    int hechas = 0;
    for (char a = 'a'; a <= 'z' && hechas < n; ++a)
        for (char b = 'a'; b <= 'z' && hechas < n; ++b) {
            q += QStringLiteral(" -\"e %1%2\"").arg(QLatin1Char(a)).arg(QLatin1Char(b));
            ++hechas;
        }
    return q;
}

} // namespace

class TstConsultaHostil : public QObject
{
    Q_OBJECT

private slots:
    void exclusionsOfNothing_excludeNothing();
    void excludedPhrase_leavesOutExactlyTheEntriesHoldingIt();
    void repeatedTerms_countOnce_data();
    void repeatedTerms_countOnce();
};

void TstConsultaHostil::exclusionsOfNothing_excludeNothing()
{
    // Read in the text, accents and capitals aside: "e" before a word of two letters from "aa"
    // to "te" (the 499 phrases below) stands nowhere.
    const QRegularExpression frase(u"(^|\\W)e ([a-s][a-z]|t[a-e])(\\W|$)"_s);
    for (int e = 1; e <= Numero_Entradas; ++e) {
        QString llano = Texto_Entrada(e).normalized(QString::NormalizationForm_D).toLower();
        llano.remove(QRegularExpression(u"\\p{Mn}"_s));
        QVERIFY2(!llano.contains(frase), qPrintable(QString::number(e)));
    }
    const QList<Resultado_Busqueda> llana = porEntrada(Buscar_En_Textos(u"derecho"_s));
    QVERIFY(llana.size() > 100);
    // 499 of them: 3,999 characters with "derecho".
    const QString hostil = u"derecho"_s + exclusionesDeNada(499);
    QCOMPARE(hostil.size(), 3999);
    QVERIFY(hostil.endsWith(u" -\"e te\""_s));
    QCOMPARE(porEntrada(Buscar_En_Textos(hostil)), llana);
}

void TstConsultaHostil::excludedPhrase_leavesOutExactlyTheEntriesHoldingIt()
{
    // Read in the text: the entries that hold "derechos humanos", in any capitals.
    QList<int> conFrase;
    for (int e = 1; e <= Numero_Entradas; ++e)
        if (Texto_Entrada(e).contains(u"derechos humanos"_s, Qt::CaseInsensitive))
            conFrase << e;
    QVERIFY(!conFrase.isEmpty());
    QList<int> esperadas;
    for (const int e : entradas(Buscar_En_Textos(u"derecho"_s)))
        if (!conFrase.contains(e))
            esperadas << e;
    QCOMPARE(entradas(Buscar_En_Textos(u"derecho -\"derechos humanos\""_s)), esperadas);
    // Among exclusions of nothing, the same.
    QCOMPARE(entradas(Buscar_En_Textos(u"derecho"_s + exclusionesDeNada(200) + u" -\"derechos humanos\""_s
                                       + exclusionesDeNada(200))),
             esperadas);
}

void TstConsultaHostil::repeatedTerms_countOnce_data()
{
    QTest::addColumn<QString>("repetida");
    QTest::addColumn<QString>("una");
    QTest::newRow("a word") << u"vivienda vivienda vivienda"_s << u"vivienda"_s;
    QTest::newRow("a word, capitals and accents apart") << u"Vivienda VIVIENDA vivienda"_s << u"vivienda"_s;
    QTest::newRow("a phrase") << u"\"derechos humanos\" \"derechos humanos\""_s << u"\"derechos humanos\""_s;
    QTest::newRow("an exclusion") << u"derecho -tratados -tratados -tratados"_s << u"derecho -tratados"_s;
    QTest::newRow("a pasted page of one word") << u"ley "_s.repeated(1000) << u"ley"_s;
}

void TstConsultaHostil::repeatedTerms_countOnce()
{
    QFETCH(QString, repetida);
    QFETCH(QString, una);
    const QList<Resultado_Busqueda> esperado = Buscar_En_Textos(una);
    QVERIFY(!esperado.isEmpty());
    QCOMPARE(Buscar_En_Textos(repetida), esperado);
}

PRUEBA_MAIN(TstConsultaHostil)
#include "tst_consulta_hostil.moc"
