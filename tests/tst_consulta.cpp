// How a query of the whole-text search is read: its words, phrases and exclusions, which word
// may still be growing, and why a query asks for nothing.
#include "avisos_qt.h"
#include "consulta.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Registers the enum with Qt's meta-type system, which QTest::addColumn and QFETCH need in order
// to carry Motivo_Sin_Consulta as a data column.
Q_DECLARE_METATYPE(Motivo_Sin_Consulta)

namespace {

// A term written as a reader would: a minus when left out, quotes around a phrase, "…" after
// the word that may be a word's beginning.
QStringList escritos(const QList<Termino_Consulta> &terminos)
{
    // Builds one string per term, in term order, so the comparison also checks the order in which
    // the terms were read.
    QStringList r;
    for (const Termino_Consulta &t : terminos) {
        // Words are joined with one space, so the written form of an open quote like "derechos
        // hum" shows the words {derechos, hum} as "derechos hum…". The "…" goes inside the quotes
        // of a phrase.
        const QString cuerpo = t.palabras.join(u' ') + (t.principio ? u"…"_s : QString());
        // The minus goes outside the quotes. An excluded phrase of {derechos, humanos} is written
        // as -"derechos humanos".
        r << (t.excluido ? u"-"_s : QString()) + (t.frase ? u'"' + cuerpo + u'"' : cuerpo);
    }
    return r;
}

} // namespace

// Data-driven check of analizarConsulta: each row gives a query, the written form of the terms
// expected from it, and the reason it asks for nothing.
class TstConsulta : public QObject
{
    Q_OBJECT

private slots:
    void analizar_readsTerms_data();
    void analizar_readsTerms();
    void analizar_placesTermsInTheQuery();
};

// Motivo_Sin_Consulta values used here: Vacia for nothing but white space, Solo_Signos when no
// word survives, Solo_Exclusiones when every term left is excluded, and Ninguno otherwise.
void TstConsulta::analizar_readsTerms_data()
{
    QTest::addColumn<QString>("consulta");
    QTest::addColumn<QStringList>("terminos");
    QTest::addColumn<Motivo_Sin_Consulta>("motivo");
    using M = Motivo_Sin_Consulta;
    QTest::newRow("empty") << QString() << QStringList() << M::Vacia;
    QTest::newRow("white space") << u"  \t \n"_s << QStringList() << M::Vacia;
    QTest::newRow("punctuation only") << u"¿?, . «»"_s << QStringList() << M::Solo_Signos;
    QTest::newRow("empty quote") << u"\"\""_s << QStringList() << M::Solo_Signos;
    QTest::newRow("lone quote") << u"\""_s << QStringList() << M::Solo_Signos;
    QTest::newRow("only a minus") << u"-"_s << QStringList() << M::Solo_Signos;
    QTest::newRow("minus before an empty quote") << u"-\"\" -"_s << QStringList() << M::Solo_Signos;
    QTest::newRow("quote of punctuation") << u"\"...\""_s << QStringList() << M::Solo_Signos;
    // Exclusions alone still yield their terms, yet the query is reported as asking for nothing.
    QTest::newRow("only exclusions") << u"-tratados -\"derechos humanos\""_s
                                     << QStringList{u"-tratados"_s, u"-\"derechos humanos\""_s} << M::Solo_Exclusiones;
    // Two minuses read as one exclusion of the word.
    QTest::newRow("doubled minus") << u"--ley"_s << QStringList{u"-ley"_s} << M::Solo_Exclusiones;
    // Only the last term, when it is neither excluded nor a closed phrase, is marked as a
    // beginning. A trailing space, as the next row shows, does not close it.
    QTest::newRow("words, the last a beginning") << u"derecho vivienda"_s
                                                 << QStringList{u"derecho"_s, u"vivienda…"_s} << M::Ninguno;
    QTest::newRow("trailing space keeps the beginning") << u"derecho vivienda "_s
                                                        << QStringList{u"derecho"_s, u"vivienda…"_s} << M::Ninguno;
    QTest::newRow("punctuation separates words") << u"derecho,vivienda."_s
                                                 << QStringList{u"derecho"_s, u"vivienda…"_s} << M::Ninguno;
    QTest::newRow("a minus inside a word separates") << u"socio-económico"_s
                                                     << QStringList{u"socio"_s, u"económico…"_s} << M::Ninguno;
    // A number with its groups apart is one number, its groups together as in a phrase.
    QTest::newRow("thousands apart: one number") << u"5.908"_s << QStringList{u"\"5.908\""_s} << M::Ninguno;
    QTest::newRow("decimals apart, then a word") << u"3,5 años"_s << QStringList{u"\"3,5\""_s, u"años…"_s}
                                                 << M::Ninguno;
    // A trailing period after digits is read as the end of a sentence, so "1999" stays a plain
    // word and is not joined into a phrase.
    QTest::newRow("a number ending a sentence") << u"1999."_s << QStringList{u"1999…"_s} << M::Ninguno;
    // Letters after the digits break the number apart at the dot into two words.
    QTest::newRow("digits then letters: words") << u"5.908a"_s << QStringList{u"5"_s, u"908a…"_s} << M::Ninguno;
    QTest::newRow("phrase then a word") << u"\"derechos humanos\" tratados"_s
                                        << QStringList{u"\"derechos humanos\""_s, u"tratados…"_s} << M::Ninguno;
    QTest::newRow("closed phrase last: whole") << u"tratados \"derechos humanos\""_s
                                               << QStringList{u"tratados"_s, u"\"derechos humanos\""_s} << M::Ninguno;
    // An unclosed quote runs to the end of the query and counts as a phrase whose last word may
    // still grow.
    QTest::newRow("quote left open: to the end, a beginning")
        << u"tratados \"derechos  hum"_s << QStringList{u"tratados"_s, u"\"derechos hum…\""_s} << M::Ninguno;
    QTest::newRow("left-out word last: whole") << u"vivienda -derecho"_s
                                               << QStringList{u"vivienda"_s, u"-derecho"_s} << M::Ninguno;
    // Excluded terms are never beginnings, even when their quote is left open.
    QTest::newRow("left-out open quote: whole") << u"vivienda -\"derecho a"_s
                                                << QStringList{u"vivienda"_s, u"-\"derecho a\""_s} << M::Ninguno;
    QTest::newRow("typographic quotes") << u"“derechos humanos” tratados"_s
                                        << QStringList{u"\"derechos humanos\""_s, u"tratados…"_s} << M::Ninguno;
    QTest::newRow("a phrase keeps its punctuation") << u"\"a, b\""_s << QStringList{u"\"a, b\""_s} << M::Ninguno;
    QTest::newRow("quotes inside a run of characters")
        << u"derecho\"a la\"vivienda"_s << QStringList{u"derecho"_s, u"\"a la\""_s, u"vivienda…"_s} << M::Ninguno;
    // An empty pair of quotes yields no term and is dropped, so it does not stop "huelga" from
    // being the growing last word.
    QTest::newRow("empty quote left aside") << u"\"\" huelga"_s << QStringList{u"huelga…"_s} << M::Ninguno;
    QTest::newRow("letters outside Latin-1 are letters") << u"ħumanos"_s << QStringList{u"ħumanos…"_s}
                                                         << M::Ninguno;
}

void TstConsulta::analizar_readsTerms()
{
    QFETCH(QString, consulta);
    QFETCH(QStringList, terminos);
    QFETCH(Motivo_Sin_Consulta, motivo);
    const Consulta c = analizarConsulta(consulta);
    QCOMPARE(escritos(c.terminos), terminos);
    QCOMPARE(c.motivo, motivo);
}

// Where each term stands, for the query to be changed in place ("¿Quiso decir…?").
void TstConsulta::analizar_placesTermsInTheQuery()
{
    // Spans refer to the query string. The phrase starts inside its quotes at index 10 with length
    // 14, and "casa" starts after its minus at index 27 with length 4.
    const QString consulta = u"derecho, \"vivienda digna\" -casa"_s;
    const Consulta c = analizarConsulta(consulta);
    QCOMPARE(c.terminos.size(), 3);
    QCOMPARE(consulta.mid(c.terminos[0].inicio, c.terminos[0].largo), u"derecho"_s);
    QCOMPARE(consulta.mid(c.terminos[1].inicio, c.terminos[1].largo), u"vivienda digna"_s);
    QCOMPARE(consulta.mid(c.terminos[2].inicio, c.terminos[2].largo), u"casa"_s);
}

PRUEBA_APPLESS_MAIN(TstConsulta)
#include "tst_consulta.moc"
