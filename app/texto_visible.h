#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// An argument as it may be shown in a message on a terminal: control characters written as
// escapes (\e, \n, \t, \x07, \u009b), and the invisible format characters too (\u202e), so
// that an argument never moves the cursor, recolours the terminal or retitles its window.
QString argumentoVisible(QStringView argumento);

// The same for bytes that are not valid UTF-8: each byte that is not part of a valid
// character written as \xNN.
QString bytesVisibles(QByteArrayView argumento);

// Whether bytes are valid UTF-8; the text they hold in texto, when given.
bool esUtf8(QByteArrayView bytes, QString *texto = nullptr);
