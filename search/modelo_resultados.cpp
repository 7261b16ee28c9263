/*
 * Table model for the search results, with one row per result. Its columns hold the entry's name,
 * the entry's hit count and the context of its first hit. setResultados builds every row and the
 * total at once, so data only looks rows up. Extra roles give the highlight delegate the hit's
 * span and the prefix saying what the entry lacks. Other roles give a spoken count, a tooltip for
 * amended entries and a right-aligned count.
 */
#include "modelo_resultados.h"

#include "contar.h"
#include "delegadoresaltado.h"
#include "enmiendas.h"
#include "rotulos_busqueda.h"
#include "entradas.h"

#include <QPoint>

ModeloResultados::ModeloResultados(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void ModeloResultados::setResultados(QList<Resultado_Busqueda> resultados)
{
    // The reset covers the whole rebuild, so views never see filas_ half built.
    beginResetModel();
    resultados_ = std::move(resultados);
    filas_.clear();
    filas_.reserve(resultados_.size());
    total_ = 0;
    for (const Resultado_Busqueda &r : resultados_) {
        const int n = int(r.tramos.size());
        total_ += n;
        // A result with no tramos gets an empty context, so contextoDe is never called on a hit
        // that does not exist.
        Contexto_Coincidencia contexto = n > 0 ? contextoDe(Texto_Buscable(r.entrada), r.tramos.first()) : Contexto_Coincidencia{};
        // What the entry lacks first, where the eye and a screen reader meet it first.
        QString antes;
        if (const QString falta = Texto_Falta(r.faltan); !falta.isEmpty()) {
            antes = falta + QStringLiteral(" — ");
            contexto.texto.prepend(antes);
            // The hit's start moves by the prefix's length, so the highlight still falls on the
            // hit. For example, a 12-character prefix moves a start of 5 to 17.
            contexto.inicio += int(antes.size());
        }
        filas_.append({r.entrada, Nombre_Resultado(r.entrada), n, std::move(contexto), antes});
    }
    endResetModel();
}

int ModeloResultados::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent has no rows.
    return parent.isValid() ? 0 : int(filas_.size());
}

int ModeloResultados::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : NumeroColumnas;
}

QVariant ModeloResultados::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= filas_.size())
        return {};
    const FilaResultado &f = filas_[index.row()];
    // Any column gives the entry's number under this role.
    if (role == Qt::UserRole)
        return f.entrada;
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case ColumnaEntrada:
            return f.rotulo;
        case ColumnaCoincidencias:
            return f.coincidencias;
        case ColumnaContexto:
            return f.contexto.texto;
        default:
            return {};
        }
    }
    // Read aloud, the bare count would be a lone number: "1 coincidencia".
    if (role == Qt::AccessibleTextRole && index.column() == ColumnaCoincidencias)
        return contar(f.coincidencias, "coincidencia", "coincidencias");
    // The span is packed as a QPoint holding start and length, not a position.
    if (role == DelegadoResaltado::RolTramo && index.column() == ColumnaContexto)
        return QPoint(f.contexto.inicio, f.contexto.largo);
    if (role == DelegadoResaltado::RolPrefijo && index.column() == ColumnaContexto && !f.falta.isEmpty())
        return f.falta;
    if (role == Qt::ToolTipRole && index.column() == ColumnaEntrada && Entrada_Enmendada(f.entrada))
        return Nota_Enmienda(f.entrada);
    if (role == Qt::TextAlignmentRole && index.column() == ColumnaCoincidencias)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ModeloResultados::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case ColumnaEntrada:
        return QStringLiteral("Entrada");
    case ColumnaCoincidencias:
        return QStringLiteral("Veces");
    case ColumnaContexto:
        return QStringLiteral("Contexto");
    default:
        return {};
    }
}

Qt::ItemFlags ModeloResultados::flags(const QModelIndex &index) const
{
    // Rows are enabled and selectable, never editable.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
