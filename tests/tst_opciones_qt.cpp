// Qt's own options work as in any Qt program: the program started as app/main.cpp starts it,
// with -platform, -reverse, -style and -qwindowgeometry on its command line beside an article,
// and the window read once it is shown. Exits 0 when every option took effect, 1 otherwise
// with one line per option that did not.
#include "arranque.h"
#include "form1.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QTimer>

#include <cstdio>

int main()
{
    const char *const opciones[] = {"constitucion", "-platform", "offscreen", "-reverse", "-style", "fusion",
                                    "-qwindowgeometry", "900x700+30+40", "--articulo", "157"};
    int argc = int(std::size(opciones));
    char *argv[std::size(opciones)];
    for (int i = 0; i < argc; ++i)
        argv[i] = const_cast<char *>(opciones[i]);
    return ejecutar(argc, argv, [](Form1 &ventana) {
        QTimer::singleShot(0, &ventana, [&ventana] {
            int fallos = 0;
            const auto comprobar = [&fallos](bool bien, const char *que) {
                if (!bien) {
                    std::fprintf(stderr, "FAIL: %s\n", que);
                    ++fallos;
                }
            };
            comprobar(QGuiApplication::platformName() == QLatin1String("offscreen"), "-platform offscreen");
            comprobar(ventana.layoutDirection() == Qt::RightToLeft, "-reverse: the window right to left");
            comprobar(QApplication::style()->name() == QLatin1String("fusion"), "-style fusion");
            comprobar(ventana.geometry() == QRect(30, 40, 900, 700), "-qwindowgeometry 900x700+30+40");
            comprobar(ventana.findChild<QLabel *>(QStringLiteral("StaticText1"))->text()
                          == QStringLiteral("Artículo 157"),
                      "--articulo 157 beside Qt's options");
            QCoreApplication::exit(fallos == 0 ? 0 : 1);
        });
    });
}
