#pragma once

#include "linea_de_ordenes.h"

// The command line as the program receives it, bytes, made into Ordenes: every argument must
// be UTF-8 (a Latin-1 terminal's "ni\xf1os" is refused, never searched as other letters), the
// query is normalised as a typed one is (entrada_normalizada.h), and an empty query is a bad
// command line, not a search that found nothing.
Ordenes ordenesDelPrograma(int argc, const char *const *argv);
