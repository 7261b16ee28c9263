#pragma once

#include <QString>

// What --enmiendas prints: the articles Enmienda N.º 1 of 2009 modified, one line each (the
// article as a citation names it and the headings of its title, chapter and section, joined
// by " — "), a blank line and the note the reader sees on each of them. With ancho > 0 the
// lines are wrapped at spaces to that many characters.
QString Enmiendas_Para_Terminal(int ancho);
