#pragma once

#include <QString>
#include <QStringView>

// What the reader types or pastes, made comparable with the text. Text copied from a PDF, a
// web page or another system carries the same letters in other code points: accents as
// separate combining marks ("constitucio" + U+0301), soft hyphens and zero-width spaces or
// joiners inside words, no-break and other spaces, full-width letters and digits. Each box the
// reader searches with passes its text through this one function, then compares as it always
// has (its own folding of case and accents).
//
// Format characters (Unicode category Cf: U+00AD, U+200B..U+200F, U+2060, U+FEFF, the
// direction marks) are removed, every white space character (tab, line feed, no-break space,
// the typographic spaces, U+2028, U+3000...) becomes a plain space, and the result is put in
// Unicode compatibility composition (NFKC): "ｃｏｎｓｔｉｔｕｃｉóｎ" is "constitución". The
// characters the text itself is written with (Windows-1252) stay as typed where NFKC would
// change them: "N.º" and "1.ª" are written so in the text, and found so.
QString normalizarEntrada(QStringView texto);

// The digit 0..9 a typed text is once normalised ("7", full-width "７", or a digit of another
// script), -1 when it is not one digit.
int cifraEscrita(QStringView texto);
