// What tells the reader about the keys: the keys window on F1, and Ctrl+F and F1 named in the
// tooltips of the index nodes and of the text.
#include "form1.h"

#include "divisiones.h"
#include "enmiendas.h"
#include "richtextview.h"
#include "ventana_teclas.h"
#include "vetotreewidget.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QTreeWidgetItemIterator>

namespace {

const QString Pista_Teclas = QStringLiteral("Ctrl+F busca en todo el texto; F1 muestra todas las teclas");

} // namespace

void Form1::Atajo_Teclas_Triggered()
{
    if (!Ventana_Teclas)
        Ventana_Teclas = new VentanaTeclas(this);
    Ventana_Teclas->mostrar();
}

// Each node's tooltip: its whole heading, the amended articles it holds and the two keys.
void Form1::Pistas_Indice()
{
    int registro = 1;
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it, ++registro) {
        QStringList lineas{(*it)->text(0)};
        if (registro <= Numero_Divisiones)
            if (const QString marca = Marca_Enmendados(Divisiones[registro].Desde, Divisiones[registro].Hasta);
                !marca.isEmpty())
                lineas << marca;
        lineas << Pista_Teclas;
        (*it)->setToolTip(0, lineas.join(u'\n'));
    }
}

// The text's tooltip, shown by hand: a tooltip set on the view would also become its
// accessible description, which screen readers would repeat on every move.
bool Form1::Pista_Texto(const QHelpEvent *ayuda)
{
    QToolTip::showText(ayuda->globalPos(), Pista_Teclas, ColorMemo1->viewport());
    return true;
}
