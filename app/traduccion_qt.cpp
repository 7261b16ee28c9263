/*
 * Loads Qt's Spanish catalogue, then the program's complement from its resources, each into a
 * translator owned by the application.
 */
#include "traduccion_qt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

bool instalar(const QString &archivo, const QString &carpeta)
{
    // Parented to the application so that it lives as long as the application does; deleted at
    // once when loading fails.
    auto *const traductor = new QTranslator(QCoreApplication::instance());
    if (!traductor->load(archivo, carpeta)) {
        delete traductor;
        return false;
    }
    return QCoreApplication::installTranslator(traductor);
}

} // namespace

bool instalarTraduccionQt()
{
    if (!instalar(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // After Qt's: the translator installed last is asked first.
    return instalar(QStringLiteral("qt_es_complemento"), QStringLiteral(":/constitucion"));
}
