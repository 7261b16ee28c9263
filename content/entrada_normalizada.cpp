#include "entrada_normalizada.h"

#include <algorithm>
#include <iterator>

namespace {

// The characters of Windows-1252 above Latin-1: with Latin-1, every character the text holds.
constexpr char16_t ExtrasVentanas1252[] = {0x0152, 0x0153, 0x0160, 0x0161, 0x0178, 0x017D, 0x017E,
                                           0x0192, 0x02C6, 0x02DC, 0x2013, 0x2014, 0x2018, 0x2019,
                                           0x201A, 0x201C, 0x201D, 0x201E, 0x2020, 0x2021, 0x2022,
                                           0x2026, 0x2030, 0x2039, 0x203A, 0x20AC, 0x2122};

// A character the text itself is written with stays as typed even where NFKC would change it
// ("º" of "N.º", "ª", "…"): the text is compared as it is, not in NFKC.
bool delTexto(char32_t c)
{
    return c <= 0xFF || std::binary_search(std::begin(ExtrasVentanas1252), std::end(ExtrasVentanas1252), c);
}

} // namespace

QString normalizarEntrada(QStringView texto)
{
    QString r;
    r.reserve(texto.size());
    QString tramo; // a stretch to put in NFKC
    const auto cerrarTramo = [&] {
        r += tramo.normalized(QString::NormalizationForm_KC);
        tramo.clear();
    };
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c.unicode() < 0x80) { // ASCII is its own NFKC; only its white space changes
            tramo += c.isSpace() ? QLatin1Char(' ') : c;
            continue;
        }
        // A character outside the basic plane is two code units: judged as one.
        char32_t punto = c.unicode();
        qsizetype largo = 1;
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
            punto = QChar::surrogateToUcs4(c, texto[i + 1]);
            largo = 2;
        }
        const QStringView caracter = texto.sliced(i, largo);
        i += largo - 1;
        if (QChar::category(punto) == QChar::Other_Format)
            continue;
        if (QChar::isSpace(punto)) {
            tramo += QLatin1Char(' ');
        } else if (delTexto(punto) && caracter.toString().normalized(QString::NormalizationForm_KC) != caracter) {
            cerrarTramo();
            r += caracter;
        } else {
            tramo += caracter;
        }
    }
    cerrarTramo();
    return r;
}

int cifraEscrita(QStringView texto)
{
    const QString t = normalizarEntrada(texto);
    return t.size() == 1 && t.front().isDigit() ? t.front().digitValue() : -1;
}
