#pragma once

#include <QList>
#include <QString>

// The articles that Enmienda N.º 1 (15 February 2009) modified: 160, 162, 174, 192 and 230.
// The text shown stays the one of 1999; these entries carry a note saying so, and what the
// amendment changed in them: it lifted the limits on re-election of the offices they name.

// Whether the entry is one of those articles.
bool Entrada_Enmendada(int entrada);

// The note of an amended entry, the empty text for every other one.
QString Nota_Enmienda(int entrada);

// Where the note starts in Texto_Buscable (entradas.h) (the text's length plus one); -1 on an entry without one.
int Inicio_Nota(int entrada);

// The amended articles (their numbers, not their entries) among the entries desde..hasta, in order.
QList<int> Articulos_Enmendados(int desde, int hasta);

// A short mark for a division holding amended articles: "Artículo enmendado en 2009: 230",
// "Artículos enmendados en 2009: 160 y 162"; the empty text when it holds none.
QString Marca_Enmendados(int desde, int hasta);
