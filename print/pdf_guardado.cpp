/*
 * Checks after printing whether the PDF at a path was really written, and if not gives the reason
 * in the reader's words. Motivo_Pdf_No_Guardado stats the path and works down the cases: no file
 * though its folder exists, a folder, a device or pipe (probed by motivoAlEscribir), a file older
 * than desde, an unreadable file, an empty one, and one not starting "%PDF-". motivo maps errno
 * codes to those words and falls back to strerror.
 */
#include "pdf_guardado.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString motivo(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("no hay permiso para escribir ahí");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("la carpeta no existe");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("no queda espacio en el disco");
    case EROFS:
        return QStringLiteral("el disco es de solo lectura");
    case EISDIR:
        return QStringLiteral("es una carpeta");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

// What writing there answers: a device or a pipe says why no PDF is in it.
QString motivoAlEscribir(const QByteArray &ruta)
{
    // O_NONBLOCK makes opening a pipe with no reader fail at once instead of waiting for one.
    const int fd = ::open(ruta.constData(), O_WRONLY | O_APPEND | O_NONBLOCK);
    if (fd < 0)
        return motivo(errno);
    const ssize_t escrito = ::write(fd, "\n", 1);
    // errno is kept before close, which may overwrite it.
    const int error = errno;
    ::close(fd);
    return escrito < 0 ? motivo(error) : QStringLiteral("no es un archivo");
}

} // namespace

QString Motivo_Pdf_No_Guardado(const QString &ruta, const QDateTime &desde)
{
    const QByteArray local = QFile::encodeName(ruta);
    struct stat datos {};
    if (::stat(local.constData(), &datos) != 0) {
        const int error = errno;
        // A missing file in an existing folder was never made; a missing folder goes on to motivo
        // as "la carpeta no existe".
        if (error == ENOENT && QFileInfo(QFileInfo(ruta).absolutePath()).isDir())
            return QStringLiteral("el archivo no se creó");
        return motivo(error);
    }
    if (S_ISDIR(datos.st_mode))
        return motivo(EISDIR);
    if (!S_ISREG(datos.st_mode))
        return motivoAlEscribir(local);
    // The file's time has whole seconds on some file systems.
    if (QDateTime::fromSecsSinceEpoch(datos.st_mtime).addSecs(1) < desde)
        return QStringLiteral("el archivo anterior no se pudo reemplazar");
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        return motivo(EACCES);
    if (datos.st_size == 0)
        return QStringLiteral("el archivo quedó vacío");
    if (!archivo.read(5).startsWith("%PDF-"))
        return QStringLiteral("el archivo no es un PDF");
    return {};
}
