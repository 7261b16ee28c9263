#include "largo_consulta.h"

#include <QLocale>

#include <algorithm>

Consulta_Acotada acotarConsulta(const QString &consulta)
{
    Consulta_Acotada r{consulta, consulta.size()};
    if (consulta.size() <= LargoMaximoConsulta)
        return r;
    // At the last space outside quotes, so that no word is cut in two and no phrase is left
    // open; else at the last space; else at the limit, never in half a character.
    qsizetype fuera = -1;
    qsizetype espacio = -1;
    bool enFrase = false;
    for (qsizetype i = 0; i <= LargoMaximoConsulta; ++i) {
        const QChar c = consulta[i];
        if (c == u'"' || c == u'\u201C' || c == u'\u201D')
            enFrase = !enFrase;
        else if (c == u' ')
            (enFrase ? espacio : fuera) = i;
    }
    qsizetype corte = fuera > 0 ? fuera : std::max(espacio, qsizetype(0));
    if (corte == 0) {
        corte = LargoMaximoConsulta;
        if (consulta[corte - 1].isHighSurrogate())
            --corte;
    }
    r.texto = consulta.left(corte);
    return r;
}

QString avisoRecorte(const Consulta_Acotada &consulta)
{
    if (!consulta.recortada())
        return {};
    const QLocale espanol(QLocale::Spanish, QLocale::Spain);
    return QStringLiteral("Consulta recortada: se usaron %1 de %2 caracteres.")
        .arg(espanol.toString(consulta.texto.size()), espanol.toString(consulta.largo));
}

QString conAvisoRecorte(const QString &linea, const Consulta_Acotada &consulta)
{
    const QString aviso = avisoRecorte(consulta);
    if (aviso.isEmpty())
        return linea;
    const bool cerrada = linea.endsWith(QLatin1Char('.')) || linea.endsWith(QLatin1Char('?'));
    return linea + (cerrada ? QStringLiteral(" ") : QStringLiteral(". ")) + aviso;
}
