#include "cuenta_terminal.h"

#include "rotulos_busqueda.h"

#include <QStringList>

QString Cuenta_Para_Terminal(int coincidencias, int entradas, QStringView consulta, const Quiso_Decir &quiso)
{
    QString cuenta = Texto_Cuenta(coincidencias, entradas, consulta);
    // A terminal has no key to search the query as typed: what was typed is named instead.
    if (!quiso.correcciones.isEmpty())
        cuenta += QStringLiteral(". %1 en lugar de «%2»")
                      .arg(Texto_Correccion(quiso.buscada), consulta.trimmed().toString());
    QStringList ofrecidas;
    for (const Sugerencia_Consulta &s : quiso.sugerencias)
        ofrecidas << QStringLiteral("«%1»").arg(s.palabra);
    return Texto_Quiso_Decir(cuenta, ofrecidas);
}
