#pragma once

// The file the print dialog proposes for printing to PDF: the document's name (without what
// follows its last full stop, when a word does, as Qt names it under X11) with ".pdf", in the
// folder given (the reader's documents folder). Qt proposes a file name under X11 only; under
// Wayland it proposes the folder alone.
#include <QDir>
#include <QRegularExpression>
#include <QString>

inline QString Archivo_Pdf_Propuesto(const QString &carpeta, const QString &documento)
{
    static const QRegularExpression conExtension(QStringLiteral("^(.*)\\.\\S+$"));
    const QRegularExpressionMatch m = conExtension.match(documento);
    QString nombre = m.hasMatch() ? m.captured(1) : documento;
    // A name, never a path.
    nombre.replace(QLatin1Char('/'), QLatin1Char('-'));
    if (nombre.trimmed().isEmpty())
        nombre = QStringLiteral("impresion");
    return QDir(carpeta).filePath(nombre + QStringLiteral(".pdf"));
}
