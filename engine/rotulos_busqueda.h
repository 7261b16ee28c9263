#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The words the whole-text search shows around its results, shared by the search window and
// the terminal's --buscar.

// The entry's full name as a result names it: "Artículo 132", "Disposición Transitoria
// Séptima"; an article amended since 1999 carries " (enmendado)".
QString Nombre_Resultado(int entrada);

// The count line: "N coincidencias en M entradas", "Sin coincidencias", and what to type when
// the query is empty, holds no letter or digit, or only leaves out. The words offered for a
// word typed that is none of the text's (quiso_decir.h) are added by Texto_Quiso_Decir.
QString Texto_Cuenta(int coincidencias, int entradas, QStringView consulta);

// The count line offering words after the count: "Sin coincidencias. ¿Quiso decir «a»?",
// "… «a» o «b»?", "… «a», «b» o «c»?", each offered word written as given (quotes included);
// the count alone when none is offered.
QString Texto_Quiso_Decir(const QString &cuenta, const QStringList &ofrecidas);
