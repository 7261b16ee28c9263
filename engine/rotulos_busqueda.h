#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The words the whole-text search shows around its results, shared by the search window and
// the terminal's --buscar.

// The entry's full name as a result names it: "Artículo 132", "Disposición Transitoria
// Séptima"; an article amended since 1999 carries " (enmendado)".
QString Nombre_Resultado(int entrada);

// The count line: "N coincidencias en M entradas", "Sin coincidencias" (with "¿Quiso decir
// «…»?" and the nearest words of the text when a word typed is none of them), and what to type
// when the query is empty, holds no letter or digit, or only leaves out.
QString Texto_Cuenta(int coincidencias, int entradas, QStringView consulta);

// The count line offering words: "Sin coincidencias. ¿Quiso decir «a»?", "… «a» o «b»?",
// "… «a», «b» o «c»?", each offered word written as given (quotes included); "Sin
// coincidencias" when none is offered.
// With results found, the count (cuenta) stands in place of "Sin coincidencias".
QString Texto_Quiso_Decir(const QStringList &ofrecidas, const QString &cuenta = {});

// What a result lacks of the query's informative words: "Falta: protesta", "Faltan: a, b";
// empty when it lacks none.
QString Texto_Falta(const QStringList &faltan);

// The count line with the common words left out of the query said after it: "… . Palabras muy
// comunes sin tener en cuenta: de, la"; as it is when none was.
QString Con_Comunes(const QString &cuenta, const QStringList &comunes);
