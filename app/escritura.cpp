#include "escritura.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

bool salidaCerrada = false;

// -1 for a closed descriptor, as errno's own EBADF would have it.
constexpr int SalidaCerradaAlEmpezar = -1;

// Writes everything to fd; 0 or the errno of the write that failed.
int escribirTodo(int fd, QByteArrayView datos)
{
    const char *p = datos.data();
    qsizetype quedan = datos.size();
    while (quedan > 0) {
        const ssize_t n = ::write(fd, p, std::size_t(quedan));
        if (n >= 0) {
            p += n;
            quedan -= n;
            continue;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) { // a non-blocking descriptor: wait for room
            pollfd espera{fd, POLLOUT, 0};
            ::poll(&espera, 1, -1);
            continue;
        }
        return errno;
    }
    return 0;
}

// The reader of the pipe has gone: end as the signal ends grep, even when the signal was
// ignored or blocked by whoever started the program.
[[noreturn]] void terminarPorTuberiaCerrada()
{
    std::signal(SIGPIPE, SIG_DFL);
    sigset_t senal;
    sigemptyset(&senal);
    sigaddset(&senal, SIGPIPE);
    sigprocmask(SIG_UNBLOCK, &senal, nullptr);
    std::raise(SIGPIPE);
    _exit(2); // not reached
}

} // namespace

void protegerDescriptores()
{
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        if (fd == STDOUT_FILENO)
            salidaCerrada = true;
        const int nulo = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (nulo >= 0 && nulo != fd) { // the lowest free number is fd itself; otherwise move it there
            ::dup2(nulo, fd);
            ::close(nulo);
        }
    }
}

QString causaDeFalloEscritura(int error)
{
    switch (error) {
    case SalidaCerradaAlEmpezar:
    case EBADF:
        return QStringLiteral("la salida estándar está cerrada");
    case ENOSPC:
        return QStringLiteral("No queda espacio en el dispositivo");
    case EDQUOT:
        return QStringLiteral("Se ha excedido la cuota de disco");
    case EFBIG:
        return QStringLiteral("Fichero demasiado grande");
    case EIO:
        return QStringLiteral("Error de entrada/salida");
    case EROFS:
        return QStringLiteral("Sistema de ficheros de solo lectura");
    case EACCES:
    case EPERM:
        return QStringLiteral("Permiso denegado");
    case EINVAL:
        return QStringLiteral("la salida estándar no admite escritura");
    default:
        return QStringLiteral("error %1 del sistema (%2)").arg(error).arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

int escribirSalida(QByteArrayView datos)
{
    const int error = salidaCerrada ? SalidaCerradaAlEmpezar : escribirTodo(STDOUT_FILENO, datos);
    if (error == 0)
        return 0;
    if (error == EPIPE)
        terminarPorTuberiaCerrada();
    escribirError(QStringLiteral("constitucion: no se pudo escribir la salida: ") + causaDeFalloEscritura(error));
    return 2;
}

int escribirSalida(const QString &texto)
{
    return escribirSalida(QByteArrayView(texto.toUtf8()));
}

void escribirError(const QString &linea)
{
    escribirTodo(STDERR_FILENO, QByteArrayView((linea + QLatin1Char('\n')).toUtf8()));
}
