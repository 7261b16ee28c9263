#pragma once

class QTextEdit;

// Where a text view scrolls to show a hit so that the reader sees what follows it: the hit's
// line and the two lines after the hit (or the text's end, when it ends sooner) inside the view,
// with a line of what comes before when the view scrolls towards the hit. In the view's document
// pixels:
//   actual      the scroll position now; alto the view's height; maximo the largest position;
//   arriba      the top of the hit's first line; abajo the bottom of the second line after it;
//   antes       how much context above the hit to show when scrolling up to it.
// The view stays where it is when it shows all that already.
int desplazamientoConContexto(int actual, int alto, int maximo, int arriba, int abajo, int antes);

// Scrolls vista so that the hit from inicio, largo characters long, is seen with its context.
void mostrarConContexto(QTextEdit *vista, int inicio, int largo);
