// The whole-text search without a window: quoted phrases against the real texts, checked
// against an independent scan (a regular expression over a copy folded by Unicode
// decomposition); the query language against the real texts, as the entries and hit counts
// the text itself gives; the folding and word rules on small texts, the context line and the
// F3 stepping.
#include "avisos_qt.h"
#include "busqueda_global.h"
#include "casos_letras.h"
#include "cita.h"
#include "entradas.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(QList<Tramo>)

namespace {

// Small letters without accents, "ñ" kept: decompose, drop the accents, put the tildes of ñ back.
QString plegarPorDescomposicion(const QString &s)
{
    // NFD would split ñ into n plus a combining tilde, and the loop below would drop the tilde.
    // Swapping ñ and Ñ for the non-letter \x01 first keeps them through the decomposition and the
    // lowering.
    QString conMarca = s;
    conMarca.replace(u'ñ', u'\x01').replace(u'Ñ', u'\x01');
    QString r;
    // A precomposed accented letter decomposes into its base letter plus marks, and the marks are
    // dropped here. So a precomposed input keeps its length, and match offsets in the folded copy
    // still point into the original text.
    for (const QChar c : conMarca.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            r += c;
    }
    // Lowering comes before the marker goes back, so Ñ and ñ both end as ñ and never as n.
    return r.toLower().replace(u'\x01', u'ñ');
}

// The expected hits of every entry for a phrase: a regular expression built from its words;
// the last one whole, or a word's beginning; over what the reader can search of each entry,
// its text and, on an amended article, its note.
QList<Resultado_Busqueda> recorridoIndependiente(const QString &consulta, bool ultimaEntera)
{
    // Splitting on whitespace runs and skipping empties turns "  derechos    humanos  y " into the
    // three words derechos, humanos and y.
    const QStringList palabras = plegarPorDescomposicion(consulta).split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    // A query with no letter or digit at all, such as ". , ;", is expected to find nothing,
    // whatever words the split left.
    if (palabras.isEmpty() || !consulta.contains(QRegularExpression(u"[\\p{L}\\p{N}]"_s)))
        return {};
    // Escaping lets punctuation typed in a phrase, such as "Nacional: 1.", match literally.
    QStringList partes;
    for (const QString &p : palabras)
        partes << QRegularExpression::escape(p);
    // Used after every word but the last, a word must end where no letter or digit follows it.
    const QString entera = u"(?![\\p{L}\\p{N}])"_s;
    // The lookbehind makes the first word start at a word start. The words are joined by a
    // whole-word end plus one or more spaces, newlines or no-break spaces. For "derechos hum" left
    // open the pattern matches "derechos hum" at {0, 12} in "derechos humanos": the hit covers
    // only the typed prefix.
    const QString patron = u"(?<![\\p{L}\\p{N}])"_s + partes.join(entera + u"[ \\n\\x{A0}]+"_s)
                           + (ultimaEntera ? entera : QString());
    const QRegularExpression re(patron, QRegularExpression::UseUnicodePropertiesOption);
    QList<Resultado_Busqueda> r;
    // Entries are numbered from 1 through Numero_Entradas inclusive.
    for (int e = 1; e <= Numero_Entradas; ++e) {
        Resultado_Busqueda fila{e, {}};
        // globalMatch resumes after each match, so the hits never overlap and come in text order.
        auto it = re.globalMatch(plegarPorDescomposicion(Texto_Buscable(e)));
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            fila.tramos.append(Tramo{int(m.capturedStart()), int(m.capturedLength())});
        }
        // Only entries with at least one hit get a row, so the rows come out in entry order.
        if (!fila.tramos.isEmpty())
            r.append(fila);
    }
    return r;
}

// The rows holding every informative word of the query, in text order.
QList<Resultado_Busqueda> completas(const QList<Resultado_Busqueda> &r)
{
    // Rows whose faltan list is empty hold every informative word of the query.
    QList<Resultado_Busqueda> c;
    for (const Resultado_Busqueda &f : r) {
        if (f.faltan.isEmpty())
            c.append(f);
    }
    return enOrden(c, Orden_Resultados::Texto);
}

// Summing the hits over all rows lets a test compare totals before the full lists, so a mismatch
// shows which part differs.
int totalTramos(const QList<Resultado_Busqueda> &r)
{
    int n = 0;
    for (const Resultado_Busqueda &f : r)
        n += int(f.tramos.size());
    return n;
}

// The result rows' entries as a citation names them.
QStringList nombres(const QList<Resultado_Busqueda> &r)
{
    QStringList n;
    for (const Resultado_Busqueda &f : r)
        n << Cita_Entrada(f.entrada);
    return n;
}

// Articles by number.
QStringList articulos(std::initializer_list<int> numeros)
{
    QStringList n;
    for (const int a : numeros)
        n << u"Artículo %1"_s.arg(a);
    return n;
}

} // namespace

namespace {

// Entries 2, 7 and 9 with 2, 1 and 3 hits, for the steps through a result list.
QList<Resultado_Busqueda> tresFilas()
{
    // Each row is {entrada, tramos}. The step tests give a position as {row index, hit index} into
    // this list, so rows 0, 1 and 2 stand for entries 2, 7 and 9.
    return {
        {2, {{0, 1}, {5, 1}}},
        {7, {{3, 1}}},
        {9, {{1, 1}, {4, 1}, {8, 1}}},
    };
}

} // namespace

// QTest runs each test slot once for every row that its _data partner adds.
class TstBusquedaGlobal : public QObject
{
    Q_OBJECT

private slots:
    void frases_matchIndependentScan_data();
    void frases_matchIndependentScan();
    void textos_badQueries_giveNoResults_data();
    void textos_badQueries_giveNoResults();
    void lenguaje_textos_data();
    void lenguaje_textos();
    void lenguaje_pastedPage_asItsWords();
    void lenguaje_reglas_data();
    void lenguaje_reglas();
    void reglas_data();
    void reglas();
    void orden_reglas_data();
    void orden_reglas();
    void orden_pluralYSingular();
    void contexto_placesHitInOneLine_data();
    void contexto_placesHitInOneLine();
    void paso_data();
    void paso();
    void pasoDesdeEntrada_data();
    void pasoDesdeEntrada();
};

// Each phrase quoted and left open (today's phrase search, the last word a word's beginning),
// and quoted and closed (every word whole).
void TstBusquedaGlobal::frases_matchIndependentScan_data()
{
    QTest::addColumn<QString>("consulta");
    // A minimum of 0 is stricter: the test then requires the independent scan to find nothing at
    // all.
    QTest::addColumn<int>("entradasMinimas"); // left open; guards against both scans finding nothing
    QTest::newRow("derechos humanos") << u"derechos humanos"_s << 20;
    QTest::newRow("organo without accent") << u"organo"_s << 40;
    QTest::newRow("república bolivariana") << u"república bolivariana"_s << 10;
    QTest::newRow("ACCION in capitals") << u"ACCION"_s << 15;
    // Because ñ is folded apart from n, the scan must find no "nino" even though "niño" occurs in
    // the texts.
    QTest::newRow("nino is not niño") << u"nino"_s << 0;
    QTest::newRow("niño") << u"niño"_s << 1;
    QTest::newRow("bilingue folds ü") << u"BILINGUE"_s << 1;
    // The separator class in the expected pattern includes \n, so a phrase may run across a
    // paragraph break.
    QTest::newRow("across a paragraph break") << u"Poder Público Nacional: 1. La política"_s << 1;
    QTest::newRow("across a paragraph break, entry 2") << u"el Libertador. Son derechos"_s << 1;
    QTest::newRow("runs of spaces made one") << u"  derechos    humanos  y "_s << 3;
    QTest::newRow("last word a prefix") << u"derechos hum"_s << 20;
    // Left open, "a" stands for any word beginning with a, hence a floor of 300 entries.
    QTest::newRow("one letter") << u"a"_s << 300;
    QTest::newRow("one digit") << u"5"_s << 10;
}

void TstBusquedaGlobal::frases_matchIndependentScan()
{
    QFETCH(QString, consulta);
    QFETCH(int, entradasMinimas);
    // The expected hits for the open quote, with the last word a word's beginning.
    const QList<Resultado_Busqueda> esperado = recorridoIndependiente(consulta, false);
    // A leading quote with no closing one is the open phrase search. Both lists are put in text
    // order so they can be compared row by row.
    const QList<Resultado_Busqueda> obtenido = enOrden(Buscar_En_Textos(u'"' + consulta), Orden_Resultados::Texto);
    QVERIFY2(esperado.size() >= entradasMinimas, qPrintable(u"only %1 entries"_s.arg(esperado.size())));
    if (entradasMinimas == 0)
        QVERIFY(esperado.isEmpty());
    // Row counts and hit totals are compared before the whole lists, so a failure says which part
    // differs.
    QCOMPARE(obtenido.size(), esperado.size());
    QCOMPARE(totalTramos(obtenido), totalTramos(esperado));
    QCOMPARE(obtenido, esperado);

    // Closing the quote makes the last word whole as well, which the scan reproduces with
    // ultimaEntera true.
    const QList<Resultado_Busqueda> entera = enOrden(Buscar_En_Textos(u'"' + consulta + u'"'), Orden_Resultados::Texto);
    QCOMPARE(entera, recorridoIndependiente(consulta, true));
}

void TstBusquedaGlobal::textos_badQueries_giveNoResults_data()
{
    QTest::addColumn<QString>("consulta");
    QTest::newRow("empty") << QString();
    QTest::newRow("spaces only") << u"   "_s;
    QTest::newRow("no letter or digit") << u". , ; «»"_s;
    // A control character inside a quoted word.
    QTest::newRow("control characters") << u"\"dere\x01chos"_s;
    QTest::newRow("zero character") << u'"' + QString(QChar(0)) + u"a"_s;
    QTest::newRow("outside the texts' characters") << u"derechos ħumanos"_s;
    QTest::newRow("outside the texts' characters, quoted") << u"\"derechos ħumanos\""_s;
    QTest::newRow("word outside the texts' characters") << u"derecho vivienda ħ"_s;
    // 131072 copies of the 9-character "derechos ", 1179648 characters in all, as one quoted
    // phrase.
    QTest::newRow("pasted megabyte of one word, quoted") << u'"' + u"derechos "_s.repeated(1 << 17);
    QString aleatorio;
    // A fixed seed makes the random text the same on every run.
    quint32 estado = 12345;
    for (int i = 0; i < (1 << 20); ++i) {
        // A linear congruential step. Its top byte modulo 0xE0, plus 0x20, gives a character from
        // 0x20 to 0xFF.
        estado = estado * 1664525u + 1013904223u;
        aleatorio += QChar(char16_t(0x20 + (estado >> 24) % 0xE0));
    }
    QTest::newRow("pasted megabyte of Latin-1") << aleatorio;
}

void TstBusquedaGlobal::textos_badQueries_giveNoResults()
{
    QFETCH(QString, consulta);
    // For every row here the search must return no row at all, not even a partial one.
    QVERIFY(Buscar_En_Textos(consulta).isEmpty());
}

// The entries and hit counts the text gives (each checked by reading it): unquoted words
// anywhere and in any of their forms, phrases, exclusions.
void TstBusquedaGlobal::lenguaje_textos_data()
{
    QTest::addColumn<QString>("consulta");
    QTest::addColumn<QStringList>("entradas");
    QTest::addColumn<int>("coincidencias");
    // The preamble plus 23 articles, 24 entries in all. The two rows that split this set by
    // "tratados" (6 plus 18 entries) add back up to it.
    const QStringList derechosHumanos = QStringList{u"Preámbulo"_s}
                                        + articulos({2, 19, 22, 23, 27, 29, 30, 31, 55, 74, 132, 152, 261, 271, 272,
                                                     278, 280, 281, 326, 332, 337, 339, 350});
    // Unquoted words match anywhere in the entry and in any of their forms, and capitals and
    // accents are folded, so the next row gives the same result.
    QTest::newRow("words anywhere") << u"derecho vivienda"_s << articulos({82, 86, 156}) << 10;
    QTest::newRow("words in capitals, without accents") << u"DERECHO VIVIENDA"_s << articulos({82, 86, 156}) << 10;
    QTest::newRow("five words") << u"toda persona derecho vivienda adecuada"_s << articulos({82}) << 8;
    QTest::newRow("three words") << u"pueblos indígenas tierras"_s << articulos({119, 156, 181}) << 15;
    QTest::newRow("words without their accents") << u"educacion gratuita"_s << articulos({102, 103}) << 10;
    QTest::newRow("familia protección") << u"familia protección"_s << articulos({60, 75, 76, 78, 86, 178, 332}) << 23;
    QTest::newRow("pena muerte") << u"pena muerte"_s << articulos({43}) << 2;
    QTest::newRow("consejo federal gobierno") << u"consejo federal gobierno"_s << articulos({172, 185, 239}) << 20;
    // Artículo 65 says "elección" only.
    QTest::newRow("forms: elecciones")
        << u"elecciones"_s
        << articulos({64, 65, 67, 70, 72, 117, 146, 156, 168, 188, 189, 198, 228, 229, 233, 240, 264, 270, 293, 298,
                      330})
               + QStringList{u"Disposición Transitoria Cuarta"_s, u"Disposición Transitoria Séptima"_s}
        << 28;
    // Here the closed and the open quote give the same 24 entries and 38 hits.
    QTest::newRow("quoted phrase") << u"\"derechos humanos\""_s << derechosHumanos << 38;
    QTest::newRow("quote left open") << u"\"derechos hum"_s << derechosHumanos << 38;
    QTest::newRow("phrase and a word") << u"\"derechos humanos\" tratados"_s << articulos({19, 23, 31, 74, 280, 281})
                                       << 23;
    QTest::newRow("phrase minus a word")
        << u"\"derechos humanos\" -tratados"_s
        << QStringList{u"Preámbulo"_s}
               + articulos({2, 22, 27, 29, 30, 55, 132, 152, 261, 271, 272, 278, 326, 332, 337, 339, 350})
        << 21;
    QTest::newRow("word minus a phrase")
        << u"tratados -\"derechos humanos\""_s
        << articulos({10, 21, 37, 44, 46, 54, 73, 78, 83, 98, 113, 117, 148, 153, 154, 155, 187, 189, 204, 217, 220,
                      236, 266, 285, 318, 336})
               + QStringList{u"Disposición Transitoria Cuarta"_s}
        << 37;
    // An exclusion no entry holds removes nothing, so the result equals the phrase alone.
    QTest::newRow("minus a word no entry holds") << u"\"derechos humanos\" -ornitorrinco"_s << derechosHumanos << 38;
    // An empty quote is left aside, and the word alone decides.
    QTest::newRow("empty quote beside a word") << u"\"\" huelga"_s << articulos({97}) << 1;
    // With no informative term at all, nothing answers.
    QTest::newRow("empty quote") << u"\"\""_s << QStringList() << 0;
    QTest::newRow("only a minus") << u"-"_s << QStringList() << 0;
    QTest::newRow("only exclusions") << u"-tratados"_s << QStringList() << 0;
    QTest::newRow("only punctuation") << u"¿ , ; ?"_s << QStringList() << 0;
    // An exclusion leaves out every form of its word, and "derechos" is a form of "derecho", so no
    // entry is left.
    QTest::newRow("word minus its own form") << u"derecho -derechos"_s << QStringList() << 0;
}

void TstBusquedaGlobal::lenguaje_textos()
{
    QFETCH(QString, consulta);
    QFETCH(QStringList, entradas);
    QFETCH(int, coincidencias);
    // The entries holding every word: those that hold only some of them come after them all.
    const QList<Resultado_Busqueda> todas = Buscar_En_Textos(consulta);
    const QList<Resultado_Busqueda> r = completas(todas);
    // Checks that the complete rows come first. Row i lacks nothing exactly when i is below the
    // number of complete rows, so no partial row can sit among the complete ones.
    for (qsizetype i = 0; i < todas.size(); ++i)
        QCOMPARE(todas[i].faltan.isEmpty(), i < r.size());
    QCOMPARE(nombres(r), entradas);
    // Hits are counted over the complete rows only, not over the partial ones.
    QCOMPARE(totalTramos(r), coincidencias);
}

void TstBusquedaGlobal::lenguaje_pastedPage_asItsWords()
{
    // 131072 repetitions of one unquoted word must act as that word once.
    const QString pagina = u"derechos "_s.repeated(1 << 17);
    const QList<Resultado_Busqueda> r = Buscar_En_Textos(pagina);
    // This floor keeps the comparison from passing when both searches come back empty.
    QVERIFY(r.size() > 50);
    QCOMPARE(r, Buscar_En_Textos(u"derechos"_s));
}

// The language's rules on small texts; hits as {start, length}.
void TstBusquedaGlobal::lenguaje_reglas_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("consulta");
    QTest::addColumn<QList<Tramo>>("esperado");
    using L = QList<Tramo>;
    // Hits are sorted by position, not by query order: vivienda at 3 (8 long), derecho at 17 (7
    // long).
    QTest::newRow("any order") << u"la vivienda y el derecho"_s << u"derecho vivienda"_s << L{{3, 8}, {17, 7}};
    QTest::newRow("every word needed") << u"la vivienda"_s << u"derecho vivienda"_s << L{};
    QTest::newRow("each occurrence a hit") << u"ley y ley"_s << u"ley"_s << L{{0, 3}, {6, 3}};
    // "leyes" also matches its form "ley", and each occurrence is marked with its own length.
    QTest::newRow("forms of the word") << u"la ley y las leyes"_s << u"leyes"_s << L{{3, 3}, {13, 5}};
    QTest::newRow("forms, capitals and accents") << u"la Nación"_s << u"NACIONES"_s << L{{3, 6}};
    QTest::newRow("a word the text lacks: its own forms") << u"el voto"_s << u"votar"_s << L{{3, 4}};
    // Unquoted, a last word given as a beginning marks the whole word it starts: "viv" gives
    // vivienda at {3, 8}.
    QTest::newRow("last word a beginning, whole word marked") << u"la vivienda"_s << u"viv"_s << L{{3, 8}};
    // Only the last word may be a beginning, so "viv" before "digna" must be whole and matches
    // nothing.
    QTest::newRow("earlier words whole") << u"la vivienda digna"_s << u"viv digna"_s << L{};
    // The hyphen splits the query into two words, and the text into derecho {0, 7} and vivienda
    // {8, 8}.
    QTest::newRow("punctuation and a minus inside separate words")
        << u"derecho-vivienda"_s << u"derecho-vivienda"_s << L{{0, 7}, {8, 8}};
    QTest::newRow("ñ is its own letter") << u"el año"_s << u"ano"_s << L{};
    QTest::newRow("minus a word") << u"derecho a la vivienda"_s << u"derecho -vivienda"_s << L{};
    QTest::newRow("minus a word leaves out its forms") << u"derecho a las viviendas"_s << u"derecho -vivienda"_s << L{};
    // An exclusion only removes a whole word. "viv" is not one, so the derecho hit stays.
    QTest::newRow("minus a word: whole") << u"derecho a la vivienda"_s << u"derecho -viv"_s << L{{0, 7}};
    QTest::newRow("minus a word not there") << u"derecho a la vivienda"_s << u"derecho -casa"_s << L{{0, 7}};
    QTest::newRow("minus a phrase") << u"el derecho a la vivienda"_s << u"derecho -\"la vivienda\""_s << L{};
    // The excluded phrase is not in the text, so nothing is removed.
    QTest::newRow("minus a phrase not there") << u"el derecho a la vivienda"_s << u"derecho -\"vivienda la\""_s
                                              << L{{3, 7}};
    QTest::newRow("only exclusions") << u"derecho"_s << u"-vivienda"_s << L{};
    QTest::newRow("quoted: no other forms") << u"la ley y las leyes"_s << u"\"ley\""_s << L{{3, 3}};
    // Closed, "hum" must be a whole word, so "humanos" does not match.
    QTest::newRow("quoted: last word whole") << u"derechos humanos"_s << u"\"derechos hum\""_s << L{};
    // Left open, the hit stops where the typed "hum" ends: {0, 12}, not the whole of "humanos".
    QTest::newRow("quote left open: last word a beginning") << u"derechos humanos"_s << u"\"derechos hum"_s
                                                            << L{{0, 12}};
    // The typographic quotes “ and ” delimit a phrase the same way straight quotes do.
    QTest::newRow("typographic quotes") << u"los derechos humanos"_s << u"“derechos humanos”"_s << L{{4, 16}};
    QTest::newRow("empty quote left aside") << u"la huelga"_s << u"\"\" huelga"_s << L{{3, 6}};
    // The word's hit lies inside the phrase hit and is merged into it.
    QTest::newRow("a phrase and its word make one hit") << u"los derechos humanos"_s
                                                        << u"\"derechos humanos\" humanos"_s << L{{4, 16}};
    // "derechos humanos" {0, 16} and "humanos y" {9, 9} overlap and merge into {0, 18}.
    QTest::newRow("overlapping phrases make one hit") << u"derechos humanos y deberes"_s
                                                      << u"\"derechos humanos\" \"humanos y\""_s << L{{0, 18}};
    // The lone "humanos" at 0 stays apart, while the one at 19 is inside the phrase hit at {10,
    // 16}.
    QTest::newRow("phrase and word hits in text order") << u"humanos y derechos humanos"_s
                                                        << u"\"derechos humanos\" humanos"_s << L{{0, 7}, {10, 16}};
    QTest::newRow("a word outside Latin-1 matches nothing") << u"ħa a"_s << u"ħa"_s << L{};
    // The ħ word excludes nothing. The "a" inside "ħa" follows a letter, so only the "a" at 3 is a
    // hit.
    QTest::newRow("nor leaves anything out") << u"ħa a"_s << u"a -ħa"_s << L{{3, 1}};
}

void TstBusquedaGlobal::lenguaje_reglas()
{
    QFETCH(QString, texto);
    QFETCH(QString, consulta);
    QFETCH(QList<Tramo>, esperado);
    QCOMPARE(buscarEn(texto, consulta), esperado);
}

void TstBusquedaGlobal::reglas_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("consulta");
    QTest::addColumn<QList<Tramo>>("esperado");
    using L = QList<Tramo>;
    // In these rows the query gets an open quote, so each hit spans only the typed letters:
    // "organo" marks 6 of the 7 letters of "órganos" at 16.
    QTest::newRow("accent and capital folded") << u"El Órgano y los órganos."_s << u"organo"_s << L{{3, 6}, {16, 6}};
    QTest::newRow("capitals in the query") << u"la acción"_s << u"ACCIÓN"_s << L{{3, 6}};
    QTest::newRow("ñ is its own letter") << u"el niño y el nino"_s << u"niño"_s << L{{3, 4}};
    QTest::newRow("Ñ folds to ñ") << u"AÑO"_s << u"año"_s << L{{0, 3}};
    QTest::newRow("ü folds to u") << u"bilingüe"_s << u"bilingue"_s << L{{0, 8}};
    QTest::newRow("last word a prefix") << u"derechos humanos"_s << u"derechos hum"_s << L{{0, 12}};
    QTest::newRow("earlier words whole") << u"derechos humanos"_s << u"derecho humanos"_s << L{};
    QTest::newRow("starts at a word start") << u"derechos"_s << u"echos"_s << L{};
    // The "2" of "12" follows a digit, so only the "2" at 5 is at a word start.
    QTest::newRow("digits are word characters") << u"12 y 2"_s << u"2"_s << L{{5, 1}};
    // Two spaces, a newline and a space form one separator, so the hit spans all 6 characters.
    QTest::newRow("separators: spaces and breaks") << u"a  \n b"_s << u"a b"_s << L{{0, 6}};
    QTest::newRow("punctuation does not separate") << u"a, b"_s << u"a b"_s << L{};
    // Typed punctuation is matched literally, comma included.
    QTest::newRow("punctuation in the query") << u"a, b"_s << u"a, b"_s << L{{0, 4}};
    // After {0, 5} the search resumes at 5, so " la" cannot begin a second hit.
    QTest::newRow("hits never overlap") << u"la la la"_s << u"la la"_s << L{{0, 5}};
    QTest::newRow("text outside Latin-1") << u"ħa a"_s << u"a"_s << L{{3, 1}};
    // Every accented letter and ü, capital or small, equals its letter without the accent,
    // in the text and in the query; Ñ equals ñ and neither equals n.
    for (const LetraEsperada &l : LetrasConAcento) {
        // ñ is the only letter whose unaccented spelling must not match, so its rows expect no hit
        // in those cases.
        const bool propia = l.letra == u'ñ';
        for (int lugar = 0; lugar < 3; ++lugar) {
            const QString palabra = QString::fromUtf16(l.palabras[lugar]);
            // The leading :: reaches the global function, since the local variable shadows its
            // name.
            const QString sinAcento = ::sinAcento(l, l.palabras[lugar]);
            const char *donde = LugaresDeLaLetra[lugar];
            // Each text is "el " plus the word plus ".", so the word starts at 3 and the hit spans
            // the whole word.
            const L golpe{{3, int(palabra.size())}};
            const auto fila = [&](const char *caso, const QString &texto, const QString &consulta, const L &esperado) {
                QTest::addRow("%s %s: %s", qPrintable(QString(QChar(l.letra))), donde, caso)
                    << u"el "_s + texto + u'.' << consulta << esperado;
            };
            // Capital text against the accented query always hits, ñ included, because Ñ folds to
            // ñ.
            fila("capital in the text", palabra.toUpper(), palabra, golpe);
            fila("capital in the text, query without accent", palabra.toUpper(), sinAcento, propia ? L{} : golpe);
            fila("capital query without accent", palabra, sinAcento.toUpper(), propia ? L{} : golpe);
            fila("text without accent, capital query", sinAcento, palabra.toUpper(), propia ? L{} : golpe);
        }
    }
}

void TstBusquedaGlobal::reglas()
{
    QFETCH(QString, texto);
    QFETCH(QString, consulta);
    QFETCH(QList<Tramo>, esperado);
    // Left open, a quote is the phrase search with the last word a word's beginning.
    QCOMPARE(buscarEn(texto, u'"' + consulta), esperado);
}

// The order of the results and what answers, on small sets of texts (numbered from 1): the rows
// as entry numbers, what each row lacks ("2: protesta"), and the common words left out.
void TstBusquedaGlobal::orden_reglas_data()
{
    QTest::addColumn<QStringList>("textos");
    QTest::addColumn<QString>("consulta");
    QTest::addColumn<QList<int>>("filas");
    QTest::addColumn<QStringList>("faltan");
    QTest::addColumn<QStringList>("comunes");
    // «de» and «la» stand in every text or all but one: common.
    const QStringList huelgas{
        u"la ley de la huelga y la protesta pacífica"_s, // 1: 9 words
        u"la huelga de los trabajadores"_s,              // 2: 5 words
        u"la protesta de la huelga"_s,                   // 3: 5 words
        u"el derecho de la familia"_s,                   // 4: 5 words
        u"una familia y el derecho de la protesta"_s,    // 5: 8 words
        u"la casa de la familia"_s,                      // 6: 5 words
    };
    using F = QList<int>;
    // Rows 3 and 1 hold both words, 3 first at 5 words against 9. Rows 2 and 5 hold one word each,
    // 2 first at 5 words against 8.
    QTest::newRow("coverage before BM25: both words, then one, shorter first")
        << huelgas << u"huelga protesta"_s << F{3, 1, 2, 5} << QStringList{u"2: protesta"_s, u"5: huelga"_s}
        << QStringList();
    // Only rows 3 and 1 hold both "huelga" and the phrase. Row 2 has no phrase and row 5 no
    // "huelga", and both are left out.
    QTest::newRow("a phrase still required") << huelgas << u"huelga \"la protesta\""_s << F{3, 1} << QStringList()
                                             << QStringList();
    // Of the rows with "huelga" (1, 2 and 3), rows 1 and 3 also hold "protesta", so only row 2
    // remains.
    QTest::newRow("an exclusion still excludes") << huelgas << u"huelga -protesta"_s << F{2} << QStringList()
                                                 << QStringList();
    // «la» is set aside, so «familia» alone decides: rows 4 and 6 (5 words) come before row 5 (8
    // words).
    QTest::newRow("common words neither select nor rank")
        << huelgas << u"la familia"_s << F{4, 6, 5} << QStringList() << QStringList{u"la"_s};
    // In a phrase «la» counts. Row 5 reads "una familia", so only rows 4 and 6 hold "la familia".
    QTest::newRow("quoted, they do") << huelgas << u"\"la familia\""_s << F{4, 6} << QStringList() << QStringList();
    // No row holds "xqzw", so every row holding "huelga" answers, each lacking that word, with the
    // 5-word rows before the 9-word one.
    QTest::newRow("a word nowhere beside one found") << huelgas << u"huelga xqzw"_s << F{2, 3, 1}
                                                     << QStringList{u"2: xqzw"_s, u"3: xqzw"_s, u"1: xqzw"_s}
                                                     << QStringList();
    // As long, as many hits: the words standing closer together first.
    const QStringList cerca{u"alfa gama delta beta"_s, u"alfa beta gama delta"_s, u"otra cosa"_s, u"nada más"_s};
    // Both texts have 4 words and one hit of each word. Text 2 has "alfa beta" side by side, so it
    // ranks first.
    QTest::newRow("proximity breaks a tie") << cerca << u"alfa beta"_s << F{2, 1} << QStringList() << QStringList();
    // The word as typed before another form of it: «firmas» before «firme» (one stem).
    const QStringList formas{u"la sentencia firme"_s, u"las firmas del pueblo"_s, u"otra cosa"_s, u"nada más"_s};
    // Both texts answer through one stem, and text 2 holds the exact typed form.
    QTest::newRow("the word as typed first") << formas << u"firmas"_s << F{2, 1} << QStringList() << QStringList();
    // «nacionalidad» shares its stem with «nacional», in four texts of five, yet stands in one:
    // a rare word, that selects and ranks, its other forms well behind it.
    const QStringList nacional{u"la pena nacional"_s, u"el poder nacional"_s, u"la nacionalidad venezolana"_s,
                               u"nacional y estadal"_s, u"otra pena"_s};
    // Row 1 lacks nothing because «nacional» shares the stem of «nacionalidad». Row 3 holds the
    // rare word itself and ranks before row 5 (only «pena»). Rows 2 and 4 have only the stem form
    // and come last.
    QTest::newRow("rare as typed, common by its stem")
        << nacional << u"nacionalidad pena"_s << F{1, 3, 5, 2, 4}
        << QStringList{u"3: pena"_s, u"5: nacionalidad"_s, u"2: pena"_s, u"4: pena"_s} << QStringList();
}

void TstBusquedaGlobal::orden_reglas()
{
    QFETCH(QStringList, textos);
    QFETCH(QString, consulta);
    QFETCH(QList<int>, filas);
    QFETCH(QStringList, faltan);
    QFETCH(QStringList, comunes);
    // The search over the given texts returns both the ranked rows and the list of common words
    // set aside.
    const Busqueda_Global b = buscarEnTextos(textos, consulta);
    QList<int> obtenidas;
    QStringList sinPalabras;
    for (const Resultado_Busqueda &r : b.resultados) {
        obtenidas << r.entrada;
        // Only rows lacking a word are written down, as "entry: word, word", in row order.
        if (!r.faltan.isEmpty())
            sinPalabras << u"%1: %2"_s.arg(r.entrada).arg(r.faltan.join(u", "_s));
    }
    QCOMPARE(obtenidas, filas);
    QCOMPARE(sinPalabras, faltan);
    QCOMPARE(b.comunes, comunes);
}

// The stemmer gives «militares» the stem «militar» and «militar» the stem «milit» (that of
// «militancia»): the plural and its singular still find each other, and the plural brings
// nothing else of «milit». A query of common words only asks for every one of them.
void TstBusquedaGlobal::orden_pluralYSingular()
{
    const QStringList textos{u"el servicio militar"_s, u"los militares activos"_s, u"la militancia"_s,
                             u"otra cosa"_s, u"nada más"_s};
    const auto entradas = [&](const QString &consulta) {
        QList<int> r;
        for (const Resultado_Busqueda &f : buscarEnTextos(textos, consulta).resultados)
            r << f.entrada;
        // Sorting checks which entries answer and ignores how they rank.
        std::sort(r.begin(), r.end());
        return r;
    };
    QCOMPARE(entradas(u"militares"_s), (QList<int>{1, 2}));
    QCOMPARE(entradas(u"militar"_s), (QList<int>{1, 2, 3}));
    // The query "militar" marks the whole of "militares": {4, 9}.
    QCOMPARE(buscarEn(u"los militares activos"_s, u"militar"_s), (QList<Tramo>{{4, 9}}));
    QCOMPARE(buscarEn(u"el servicio militar"_s, u"militares"_s), (QList<Tramo>{{12, 7}}));

    // «la» stands in all four texts and «de» in three, so both are common by the rule in
    // orden_reglas_data.
    const QStringList comunes{u"la casa de piedra"_s, u"la ley de la huelga"_s, u"de la mano"_s, u"la vida"_s};
    const Busqueda_Global b = buscarEnTextos(comunes, u"de la"_s);
    QList<int> ambas;
    for (const Resultado_Busqueda &f : b.resultados)
        ambas << f.entrada;
    std::sort(ambas.begin(), ambas.end());
    // A query of only common words requires every one of them, which excludes entry 4.
    QCOMPARE(ambas, (QList<int>{1, 2, 3})); // not 4, without «de»
    // Nothing is reported as set aside, since every word was used.
    QVERIFY(b.comunes.isEmpty());
}

void TstBusquedaGlobal::contexto_placesHitInOneLine_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("inicio");
    QTest::addColumn<int>("largo");
    QTest::addColumn<QString>("contexto");
    QTest::addColumn<QString>("golpe");
    const QString largo = u"uno dos tres cuatro cinco seis siete ocho nueve diez once doce trece catorce"_s;
    QTest::newRow("short text whole") << u"el órgano"_s << 3 << 6 << u"el órgano"_s << u"órgano"_s;
    // The newline shows as a space, and the positions stay as they were.
    QTest::newRow("break shown as a space") << u"fin.\nDerechos"_s << 5 << 8 << u"fin. Derechos"_s << u"Derechos"_s;
    // "ocho" starts at 37. The line is cut at spaces on both sides, and each cut is shown by an
    // ellipsis.
    QTest::newRow("cut at spaces, both sides") << largo << 37 << 4 << u"… cinco seis siete ocho nueve diez once …"_s
                                            << u"ocho"_s;
    // A start past the end of "abc" is clamped, leaving the text whole and an empty hit.
    QTest::newRow("hit past the end clamped") << u"abc"_s << 10 << 5 << u"abc"_s << QString();
}

void TstBusquedaGlobal::contexto_placesHitInOneLine()
{
    QFETCH(QString, texto);
    QFETCH(int, inicio);
    QFETCH(int, largo);
    QFETCH(QString, contexto);
    QFETCH(QString, golpe);
    const Contexto_Coincidencia c = contextoDe(texto, Tramo{inicio, largo}, 40);
    QCOMPARE(c.texto, contexto);
    // inicio and largo count within the context line, not within the original text, so the slice
    // must give back the hit.
    QCOMPARE(c.texto.mid(c.inicio, c.largo), golpe);
}

void TstBusquedaGlobal::paso_data()
{
    QTest::addColumn<bool>("adelante");
    QTest::addColumn<int>("fila");
    QTest::addColumn<int>("tramo");
    QTest::addColumn<int>("filaEsperada");
    QTest::addColumn<int>("tramoEsperado");
    // Rows of 2, 1 and 3 hits.
    QTest::newRow("from none, forward: first hit") << true << -1 << -1 << 0 << 0;
    QTest::newRow("from none, back: last hit") << false << -1 << -1 << 2 << 2;
    QTest::newRow("within a row") << true << 0 << 0 << 0 << 1;
    QTest::newRow("past a row's last hit") << true << 0 << 1 << 1 << 0;
    QTest::newRow("past the last hit wraps") << true << 2 << 2 << 0 << 0;
    QTest::newRow("back within a row") << false << 2 << 2 << 2 << 1;
    QTest::newRow("back before a row's first hit") << false << 2 << 0 << 1 << 0;
    QTest::newRow("back before the first hit wraps") << false << 0 << 0 << 2 << 2;
    // Row 7 does not exist, so a forward step begins again at the first hit.
    QTest::newRow("row outside the list") << true << 7 << 0 << 0 << 0;
    // Hit 5 does not exist in row 1, and a backward step lands on the last hit, {2, 2}.
    QTest::newRow("hit outside the row") << false << 1 << 5 << 2 << 2;
}

void TstBusquedaGlobal::paso()
{
    QFETCH(bool, adelante);
    QFETCH(int, fila);
    QFETCH(int, tramo);
    QFETCH(int, filaEsperada);
    QFETCH(int, tramoEsperado);
    const QList<Resultado_Busqueda> r = tresFilas();
    QCOMPARE(pasoCoincidencia(r, {fila, tramo}, adelante), (Posicion_Coincidencia{filaEsperada, tramoEsperado}));
    // With no rows, every start and direction gives the default position.
    QCOMPARE(pasoCoincidencia({}, {fila, tramo}, adelante), Posicion_Coincidencia{});
    // One row of one hit: every step comes back to it.
    QCOMPARE(pasoCoincidencia({{4, {{2, 3}}}}, {0, 0}, adelante), (Posicion_Coincidencia{0, 0}));
}

void TstBusquedaGlobal::pasoDesdeEntrada_data()
{
    QTest::addColumn<bool>("adelante");
    QTest::addColumn<int>("fila");
    QTest::addColumn<int>("tramo");
    // enPantalla is the entry number on screen, compared with the entries 2, 7 and 9 of the rows.
    QTest::addColumn<int>("enPantalla");
    QTest::addColumn<int>("filaEsperada");
    QTest::addColumn<int>("tramoEsperado");
    // Entries 2, 7 and 9 hold 2, 1 and 3 hits.
    QTest::newRow("current hit on screen: the next one") << true << 0 << 0 << 2 << 0 << 1;
    QTest::newRow("current hit on screen: past its entry") << true << 0 << 1 << 2 << 1 << 0;
    QTest::newRow("current hit on screen: back") << false << 2 << 1 << 9 << 2 << 0;
    // Entry 5 is on screen, not entry 2 of the current hit, so the step goes to entry 7, the next
    // one with hits.
    QTest::newRow("moved on, forward: next entry with hits") << true << 0 << 1 << 5 << 1 << 0;
    QTest::newRow("moved on, back: previous entry with hits") << false << 2 << 0 << 8 << 1 << 0;
    // Entry 9 is on screen and holds hits, so the step goes to its first hit, {2, 0}.
    QTest::newRow("moved to an entry with hits: its first") << true << 0 << 0 << 9 << 2 << 0;
    QTest::newRow("moved to an entry with hits, back: its last") << false << 0 << 0 << 9 << 2 << 2;
    // No entry with hits follows 300, so the step wraps to the first hit.
    QTest::newRow("after the last entry, forward wraps") << true << 1 << 0 << 300 << 0 << 0;
    QTest::newRow("before the first entry, back wraps") << false << 1 << 0 << 1 << 2 << 2;
    QTest::newRow("no hit yet, forward from the preamble") << true << -1 << -1 << 1 << 0 << 0;
    QTest::newRow("no hit yet, back from entry 8") << false << -1 << -1 << 8 << 1 << 0;
    // The current hit is in entry 9, but entry 3 is on screen, so the step goes to entry 7, the
    // next one with hits after 3.
    QTest::newRow("current hit elsewhere, on screen between") << true << 2 << 2 << 3 << 1 << 0;
}

void TstBusquedaGlobal::pasoDesdeEntrada()
{
    QFETCH(bool, adelante);
    QFETCH(int, fila);
    QFETCH(int, tramo);
    QFETCH(int, enPantalla);
    QFETCH(int, filaEsperada);
    QFETCH(int, tramoEsperado);
    const QList<Resultado_Busqueda> r = tresFilas();
    QCOMPARE(::pasoDesdeEntrada(r, {fila, tramo}, enPantalla, adelante),
             (Posicion_Coincidencia{filaEsperada, tramoEsperado}));
    // With no rows, any start gives the default position.
    QCOMPARE(::pasoDesdeEntrada({}, {fila, tramo}, enPantalla, adelante), Posicion_Coincidencia{});
}

PRUEBA_APPLESS_MAIN(TstBusquedaGlobal)
#include "tst_busqueda_global.moc"
