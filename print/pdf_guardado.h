#pragma once

#include <QDateTime>
#include <QString>

// Whether a PDF the print dialog was to write is really there: the print engine writes the
// file without saying whether it could. The reason it is not, in the reader's words ("no hay
// permiso para escribir ahí", "no queda espacio en el disco"), or the empty text when the
// file at ruta is a PDF written at desde or later.
QString Motivo_Pdf_No_Guardado(const QString &ruta, const QDateTime &desde);
