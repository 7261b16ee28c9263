// Writes the key table (content/teclas.cpp) into the README and the manual page, between
// their two marker lines, or checks that what is there is what the table gives.
//     generar_teclas --escribir|--comprobar FILE...
// A file ending in .md takes the Markdown form, any other the roff form of the manual page.
// Exit code: 0 done (or up to date), 1 a file out of date, unreadable or without its markers,
// 2 wrong arguments.
#include "teclas.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <cstdio>

namespace {

struct Marcas {
    QString inicio;
    QString fin;
};

Marcas marcasPara(const QString &archivo)
{
    const QString aviso = QStringLiteral("teclas: generadas desde content/teclas.cpp por generar_teclas; no se "
                                         "editan a mano");
    if (archivo.endsWith(QLatin1String(".md")))
        return {QStringLiteral("<!-- %1 -->\n").arg(aviso), QStringLiteral("<!-- fin de las teclas -->\n")};
    return {QStringLiteral(".\\\" %1\n").arg(aviso), QStringLiteral(".\\\" fin de las teclas\n")};
}

void decir(const QString &linea)
{
    std::fprintf(stderr, "generar_teclas: %s\n", qPrintable(linea));
}

// 0 up to date or written, 1 otherwise.
int tratar(const QString &archivo, bool escribir)
{
    QFile entrada(archivo);
    if (!entrada.open(QIODevice::ReadOnly)) {
        decir(QStringLiteral("no se puede leer %1: %2").arg(archivo, entrada.errorString()));
        return 1;
    }
    const QString texto = QString::fromUtf8(entrada.readAll());
    const Marcas m = marcasPara(archivo);
    const qsizetype a = texto.indexOf(m.inicio);
    const qsizetype b = a < 0 ? -1 : texto.indexOf(m.fin, a + m.inicio.size());
    if (a < 0 || b < 0) {
        decir(QStringLiteral("%1 no tiene las líneas que marcan las teclas").arg(archivo));
        return 1;
    }
    const QString tabla = archivo.endsWith(QLatin1String(".md")) ? Teclas_Markdown() : Teclas_Man();
    const qsizetype desde = a + m.inicio.size();
    if (QStringView(texto).mid(desde, b - desde) == tabla)
        return 0;
    if (!escribir) {
        decir(QStringLiteral("las teclas de %1 no son las de content/teclas.cpp: ejecute "
                             "generar_teclas --escribir %1")
                  .arg(archivo));
        return 1;
    }
    QSaveFile salida(archivo);
    const QString nuevo = texto.left(desde) + tabla + texto.mid(b);
    if (!salida.open(QIODevice::WriteOnly) || salida.write(nuevo.toUtf8()) < 0 || !salida.commit()) {
        decir(QStringLiteral("no se puede escribir %1: %2").arg(archivo, salida.errorString()));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const QString modo = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (argc < 3 || (modo != QLatin1String("--escribir") && modo != QLatin1String("--comprobar"))) {
        decir(QStringLiteral("uso: generar_teclas --escribir|--comprobar ARCHIVO..."));
        return 2;
    }
    int resultado = 0;
    for (int i = 2; i < argc; ++i)
        resultado |= tratar(QString::fromLocal8Bit(argv[i]), modo == QLatin1String("--escribir"));
    return resultado;
}
