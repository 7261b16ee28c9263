// "¿Quiso decir…?" against the real texts: for a word the entries do not hold, the nearest
// words they do, weighed the way a Spanish reader misspells (checked by reading the texts:
// counts, spellings and stems), one per family of forms; the word put right at once when it
// clearly is one of them, offered otherwise; numbers never.
#include "avisos_qt.h"
#include "plegado.h"
#include "quiso_decir.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TstQuisoDecir : public QObject
{
    Q_OBJECT

private slots:
    void distancia_spanishConfusionsAreLight_data();
    void distancia_spanishConfusionsAreLight();
    void quisoDecir_putRightOrOffered_data();
    void quisoDecir_putRightOrOffered();
    void sugerencias_replaceTheWordInTheQuery_data();
    void sugerencias_replaceTheWordInTheQuery();
    void respetadas_searchedAsTypedAndOffered();
};

void TstQuisoDecir::distancia_spanishConfusionsAreLight_data()
{
    QTest::addColumn<QString>("escrita");
    QTest::addColumn<QString>("otra");
    QTest::addColumn<int>("ligeras");
    QTest::addColumn<int>("plenas");
    QTest::newRow("s for c before i") << u"nasionalidad"_s << u"nacionalidad"_s << 1 << 0;
    QTest::newRow("z for c before e") << u"vezes"_s << u"veces"_s << 1 << 0;
    QTest::newRow("s for z") << u"paiz"_s << u"país"_s << 1 << 0;
    QTest::newRow("c before a is no s") << u"sasa"_s << u"casa"_s << 0 << 1;
    QTest::newRow("b for v") << u"bivienda"_s << u"vivienda"_s << 1 << 0;
    QTest::newRow("y for ll") << u"cayar"_s << u"callar"_s << 1 << 0;
    QTest::newRow("ll for y") << u"lei"_s << u"ley"_s << 0 << 1;
    QTest::newRow("ll for y, the other way") << u"lellenda"_s << u"leyenda"_s << 1 << 0;
    QTest::newRow("h left out") << u"ijos"_s << u"hijos"_s << 1 << 0;
    QTest::newRow("h added") << u"hemigrar"_s << u"emigrar"_s << 1 << 0;
    QTest::newRow("j for g before e") << u"jeneral"_s << u"general"_s << 1 << 0;
    QTest::newRow("g for j before e") << u"gefe"_s << u"jefe"_s << 1 << 0;
    QTest::newRow("j for g before a is no confusion") << u"jato"_s << u"gato"_s << 0 << 1;
    QTest::newRow("n for ñ") << u"ninos"_s << u"niños"_s << 1 << 0;
    QTest::newRow("accent left out: nothing") << u"comision"_s << u"comisión"_s << 0 << 0;
    QTest::newRow("double letter made single") << u"acion"_s << u"acción"_s << 1 << 0;
    QTest::newRow("letter doubled") << u"comission"_s << u"comisión"_s << 1 << 0;
    QTest::newRow("a letter dropped is a full edit") << u"vivenda"_s << u"vivienda"_s << 0 << 1;
    QTest::newRow("two letters swapped is a full edit") << u"derceho"_s << u"derecho"_s << 0 << 1;
    // A silent h put in the wrong place: left out there, added here.
    QTest::newRow("h moved") << u"derehco"_s << u"derecho"_s << 2 << 0;
    QTest::newRow("several at once") << u"bibienda"_s << u"vivienda"_s << 2 << 0;
    QTest::newRow("light and full") << u"nasionalida"_s << u"nacionalidad"_s << 1 << 1;
}

void TstQuisoDecir::distancia_spanishConfusionsAreLight()
{
    QFETCH(QString, escrita);
    QFETCH(QString, otra);
    QFETCH(int, ligeras);
    QFETCH(int, plenas);
    const Distancia_Espanola d = distanciaEspanola(plegarTexto(escrita), plegarTexto(otra), 6);
    QCOMPARE(d, (Distancia_Espanola{ligeras, plenas}));
    // Past the weight asked for, nothing is measured.
    QVERIFY(distanciaEspanola(plegarTexto(escrita), plegarTexto(otra), ligeras + 3 * plenas - 1).peso()
            >= ligeras + 3 * plenas);
}

void TstQuisoDecir::quisoDecir_putRightOrOffered_data()
{
    QTest::addColumn<QString>("consulta");
    QTest::addColumn<QString>("buscada");     // the query searched
    QTest::addColumn<QStringList>("escritas"); // the words put right, as typed
    QTest::addColumn<QString>("palabra");     // the word offered for
    QTest::addColumn<QStringList>("ofrecidas");
    // Spanish confusions with one clear answer: searched put right at once.
    QTest::newRow("seseo") << u"nasionalidad"_s << u"nacionalidad"_s << QStringList{u"nasionalidad"_s} << QString()
                           << QStringList();
    QTest::newRow("b for v") << u"bivienda"_s << u"vivienda"_s << QStringList{u"bivienda"_s} << QString()
                             << QStringList();
    QTest::newRow("n for ñ") << u"ninos"_s << u"niños"_s << QStringList{u"ninos"_s} << QString() << QStringList();
    QTest::newRow("s for x before a consonant") << u"estranjeros"_s << u"extranjeros"_s
                                                << QStringList{u"estranjeros"_s} << QString() << QStringList();
    // The word being typed is put right to the beginning of a word: "niño" begins "Niño" (once)
    // and "niños" (5 times), spelt as the more frequent; "sino" is a full edit away.
    QTest::newRow("n for ñ, a short word") << u"nino"_s << u"niño"_s << QStringList{u"nino"_s} << QString()
                                           << QStringList();
    QTest::newRow("the beginning of a word") << u"bivie"_s << u"vivie"_s << QStringList{u"bivie"_s} << QString()
                                             << QStringList();
    // "Nacional", "Nación": a beginning typed in small letters is searched in small letters.
    QTest::newRow("the beginning of a word, as typed") << u"nasi"_s << u"naci"_s << QStringList{u"nasi"_s}
                                                       << QString() << QStringList();
    QTest::newRow("the beginning of a word, in capitals as the text") << u"NASI"_s << u"Naci"_s
                                                                      << QStringList{u"NASI"_s} << QString()
                                                                      << QStringList();
    QTest::newRow("the beginning of a word, not a whole one a full edit away")
        << u"nasionali"_s << u"nacionali"_s << QStringList{u"nasionali"_s} << QString() << QStringList();
    // A word followed by another is whole: put right to a whole word, "vivir" (b for v and a
    // letter changed), not to the beginning of "vivienda".
    QTest::newRow("a whole word is whole") << u"bivie derecho"_s << u"vivir derecho"_s << QStringList{u"bivie"_s}
                                           << QString() << QStringList();
    QTest::newRow("h left out") << u"ijos"_s << u"hijos"_s << QStringList{u"ijos"_s} << QString() << QStringList();
    QTest::newRow("among words that match") << u"derecho a la bivienda"_s << u"derecho a la vivienda"_s
                                            << QStringList{u"bivienda"_s} << QString() << QStringList();
    QTest::newRow("two words put right") << u"nasionalidad  benezolana "_s << u"nacionalidad  venezolana "_s
                                         << QStringList{u"nasionalidad"_s, u"benezolana"_s} << QString()
                                         << QStringList();
    QTest::newRow("light and one full edit") << u"nasionalida venezolana"_s << u"nacionalidad venezolana"_s
                                             << QStringList{u"nasionalida"_s} << QString() << QStringList();
    // No Spanish confusion, only a letter dropped: offered, not searched. "vivienda" and
    // "viviendas" are one family.
    QTest::newRow("a letter dropped: offered") << u"vivenda"_s << u"vivenda"_s << QStringList() << u"vivenda"_s
                                               << QStringList{u"vivienda"_s};
    QTest::newRow("a letter dropped, before another word: offered")
        << u"vivenda derecho"_s << u"vivenda derecho"_s << QStringList() << u"vivenda"_s
        << QStringList{u"vivienda"_s};
    // A word the text lacks turned into a common one by a letter added or changed: offered only.
    QTest::newRow("a word the text lacks: offered") << u"arte derecho"_s << u"arte derecho"_s << QStringList()
                                                    << u"arte"_s << QStringList{u"ante"_s, u"parte"_s};
    // "derecho" a swap away; "deseo" an r left out, s for c and an h left out (5); "decreto" two
    // full edits (6).
    QTest::newRow("two letters swapped: offered") << u"derceho"_s << u"derceho"_s << QStringList() << u"derceho"_s
                                                  << QStringList{u"derecho"_s, u"deseo"_s, u"decreto"_s};
    // "trabajadores" (a letter away), "trabajadoras" and "trabajador" (two) are one stem: one
    // offer, the nearest.
    QTest::newRow("one offer per family") << u"trabajadoes"_s << u"trabajadoes"_s << QStringList()
                                          << u"trabajadoes"_s << QStringList{u"trabajadores"_s};
    // Three stems: three offers, the nearest first, then the most frequent ("reelección", five
    // times in the amendment note the search reads too, before "preselección", twice in the text).
    QTest::newRow("three families") << u"eseleccion"_s << u"eseleccion"_s << QStringList() << u"eseleccion"_s
                                    << QStringList{u"selección"_s, u"elección"_s, u"reelección"_s};
    // Two families equally near, "Consejo" (65 times) and "Concejo" (3): neither is clearly meant.
    QTest::newRow("two as near: offered") << u"conzejo"_s << u"conzejo"_s << QStringList() << u"conzejo"_s
                                          << QStringList{u"Consejo"_s, u"Concejo"_s};
    QTest::newRow("two as near, before another word: offered")
        << u"conzejo municipal"_s << u"conzejo municipal"_s << QStringList() << u"conzejo"_s
        << QStringList{u"Consejo"_s, u"Concejo"_s};
    QTest::newRow("put right, then offered") << u"bivienda vivenda"_s << u"vivienda vivenda"_s
                                             << QStringList{u"bivienda"_s} << u"vivenda"_s
                                             << QStringList{u"vivienda"_s};
    // A double letter made single, twice, would give "z" (a list's letter): too short a word.
    QTest::newRow("nor to a single letter") << u"zzz"_s << u"zzz"_s << QStringList() << QString() << QStringList();
    QTest::newRow("nor to a single letter, before another word")
        << u"zzz derecho"_s << u"zzz derecho"_s << QStringList() << QString() << QStringList();
    // Numbers are never put right nor offered.
    QTest::newRow("a year") << u"2009"_s << u"2009"_s << QStringList() << QString() << QStringList();
    QTest::newRow("a number with its point") << u"5.908"_s << u"5.908"_s << QStringList() << QString()
                                             << QStringList();
    QTest::newRow("letters and digits") << u"articulo2"_s << u"articulo2"_s << QStringList() << QString()
                                        << QStringList();
    QTest::newRow("nothing near") << u"xqzwv"_s << u"xqzwv"_s << QStringList() << QString() << QStringList();
    QTest::newRow("every word matches") << u"derecho vivienda"_s << u"derecho vivienda"_s << QStringList()
                                        << QString() << QStringList();
    QTest::newRow("a word's beginning matches") << u"derecho viv"_s << u"derecho viv"_s << QStringList()
                                                << QString() << QStringList();
    QTest::newRow("left-out words are not put right") << u"vivienda -bivienda"_s << u"vivienda -bivienda"_s
                                                      << QStringList() << QString() << QStringList();
    QTest::newRow("phrases are not put right") << u"\"bivienda\""_s << u"\"bivienda\""_s << QStringList()
                                               << QString() << QStringList();
    QTest::newRow("no query") << u"-"_s << u"-"_s << QStringList() << QString() << QStringList();
}

void TstQuisoDecir::quisoDecir_putRightOrOffered()
{
    QFETCH(QString, consulta);
    QFETCH(QString, buscada);
    QFETCH(QStringList, escritas);
    QFETCH(QString, palabra);
    QFETCH(QStringList, ofrecidas);
    const Quiso_Decir q = quisoDecir(consulta);
    QCOMPARE(q.buscada, buscada);
    QStringList corregidas;
    for (const Correccion_Palabra &c : q.correcciones)
        corregidas << c.escrita;
    QCOMPARE(corregidas, escritas);
    QCOMPARE(q.palabra, palabra);
    QStringList obtenidas;
    for (const Sugerencia_Consulta &s : q.sugerencias)
        obtenidas << s.palabra;
    QCOMPARE(obtenidas, ofrecidas);
}

void TstQuisoDecir::sugerencias_replaceTheWordInTheQuery_data()
{
    QTest::addColumn<QString>("consulta");
    QTest::addColumn<QString>("corregida"); // with the first suggestion
    QTest::newRow("one word") << u"vivenda"_s << u"vivienda"_s;
    QTest::newRow("first of two") << u"dercho vivienda"_s << u"derecho vivienda"_s;
    QTest::newRow("everything else kept") << u"  \"a la\"  vivenda, -casa "_s << u"  \"a la\"  vivienda, -casa "_s;
}

void TstQuisoDecir::sugerencias_replaceTheWordInTheQuery()
{
    QFETCH(QString, consulta);
    QFETCH(QString, corregida);
    const Quiso_Decir q = quisoDecir(consulta);
    QVERIFY(!q.sugerencias.isEmpty());
    QCOMPARE(q.sugerencias.front().consulta, corregida);
}

// A word the reader wants as typed is searched so, in any capitals, and offered its correction.
void TstQuisoDecir::respetadas_searchedAsTypedAndOffered()
{
    const Quiso_Decir q = quisoDecir(u"NASIONALIDAD bivienda"_s, {u"nasionalidad"_s});
    QCOMPARE(q.buscada, u"NASIONALIDAD vivienda"_s);
    QCOMPARE(q.correcciones, (QList<Correccion_Palabra>{{u"bivienda"_s, u"vivienda"_s}}));
    QCOMPARE(q.palabra, u"NASIONALIDAD"_s);
    QCOMPARE(q.sugerencias, (QList<Sugerencia_Consulta>{{u"nacionalidad"_s, u"nacionalidad bivienda"_s}}));
    // The word being typed too.
    const Quiso_Decir ultima = quisoDecir(u"bivienda"_s, {u"bivienda"_s});
    QCOMPARE(ultima.buscada, u"bivienda"_s);
    QVERIFY(ultima.correcciones.isEmpty());
    QCOMPARE(ultima.sugerencias, (QList<Sugerencia_Consulta>{{u"vivienda"_s, u"vivienda"_s}}));
}

PRUEBA_APPLESS_MAIN(TstQuisoDecir)
#include "tst_quiso_decir.moc"
