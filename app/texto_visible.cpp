/*
 * Makes arguments printable. argumentoVisible escapes control, format and line or paragraph
 * separator characters. bytesVisibles decodes bytes one UTF-8 character at a time and escapes each
 * byte that starts no valid character.
 */
#include "texto_visible.h"

#include <QList>
#include <QStringDecoder>

namespace {

QString escape(char32_t c)
{
    switch (c) {
    case 0x1B:
        return QStringLiteral("\\e");
    case '\n':
        return QStringLiteral("\\n");
    case '\t':
        return QStringLiteral("\\t");
    case '\r':
        return QStringLiteral("\\r");
    default:
        break;
    }
    if (c < 0x80)
        return QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
    return QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
}

bool seEscapa(char32_t c)
{
    const QChar::Category categoria = QChar::category(c);
    return categoria == QChar::Other_Control || categoria == QChar::Other_Format
        || categoria == QChar::Separator_Line || categoria == QChar::Separator_Paragraph;
}

} // namespace

bool esUtf8(QByteArrayView bytes, QString *texto)
{
    // Stateless makes each call decode from a fresh state, and hasError reports any invalid
    // sequence; texto is left unchanged on failure.
    QStringDecoder decodificador(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString t = decodificador.decode(bytes);
    if (decodificador.hasError())
        return false;
    if (texto)
        *texto = std::move(t);
    return true;
}

QString argumentoVisible(QStringView argumento)
{
    QString r;
    for (const char32_t c : argumento.toUcs4())
        r += seEscapa(c) ? escape(c) : QString::fromUcs4(&c, 1);
    return r;
}

QString bytesVisibles(QByteArrayView argumento)
{
    QString r;
    qsizetype i = 0;
    while (i < argumento.size()) {
        const auto b = static_cast<unsigned char>(argumento[i]);
        // The length of a character that begins with this byte.
        const qsizetype largo = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
        QString caracter;
        // The slice is checked as a whole, so a bad continuation byte fails it: C3 28 gives \xc3,
        // and then "(" is read afresh.
        if (largo > 0 && i + largo <= argumento.size() && esUtf8(argumento.sliced(i, largo), &caracter)) {
            r += argumentoVisible(caracter);
            i += largo;
        } else {
            r += QStringLiteral("\\x%1").arg(uint(b), 2, 16, QLatin1Char('0'));
            ++i;
        }
    }
    return r;
}
