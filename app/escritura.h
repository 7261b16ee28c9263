#pragma once

#include <QByteArrayView>
#include <QString>

// What the terminal options write, checked to the last byte: text that does not reach its
// file (a full disk, a closed standard output) is a failure, said in one line and exit code 2,
// as coreutils and grep do. A pipe whose reader has gone (| head -n 1) ends the program
// quietly by SIGPIPE, as it ends grep: nothing is left to say to anyone.

// Standard input, output and error that the program was started without are opened on
// /dev/null, so that no file the program opens later takes their place (and receives the
// output); a closed standard output is remembered and reported at the first write. Called
// first thing in main.
void protegerDescriptores();

// Writes all of datos to standard output. 0 when every byte was written; otherwise the line
// saying why is on standard error and the result is 2.
int escribirSalida(QByteArrayView datos);
int escribirSalida(const QString &texto);

// One line to standard error (a line feed is added); nothing more can be done if it fails.
void escribirError(const QString &linea);

// The cause of a failed write in Spanish, from its errno value.
QString causaDeFalloEscritura(int error);
