/*
 * Parses an X11-style geometry with one regular expression and applies it over the window's
 * current rectangle, changing only the size and the position that the text gives.
 */
#include "geometria_pedida.h"

#include <QRegularExpression>

std::optional<QRect> geometriaPedida(const QString &geometria, const QRect &actual, const QRect &pantalla)
{
    static const QRegularExpression Forma(QStringLiteral("^(?:(\\d+)[xX](\\d+))?(?:([+-]\\d+)([+-]\\d+))?$"));
    const QRegularExpressionMatch m = Forma.match(geometria);
    // Every part of the pattern is optional, so the empty text matches; it is refused by hand.
    if (!m.hasMatch() || geometria.isEmpty())
        return std::nullopt;
    QRect r = actual;
    if (m.hasCaptured(1))
        r.setSize(QSize(m.captured(1).toInt(), m.captured(2).toInt()));
    if (m.hasCaptured(3)) {
        const QString x = m.captured(3);
        const QString y = m.captured(4);
        // A minus sign measures from the far edge: on an area 1920 wide with a window 800 wide,
        // "-10" gives 1920 - 800 - 10 = 1110.
        r.moveLeft(x.startsWith(QLatin1Char('-')) ? pantalla.right() + 1 - r.width() + x.toInt() : x.toInt());
        r.moveTop(y.startsWith(QLatin1Char('-')) ? pantalla.bottom() + 1 - r.height() + y.toInt() : y.toInt());
    }
    return r;
}
