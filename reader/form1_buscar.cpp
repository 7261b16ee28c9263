// Whole-text search: the search window, made on the first Ctrl+F, and F3 / Shift+F3
// through its hits, or through the concordance word's entries while it has none.
#include "form1.h"
#include "form1_atajos.h"

#include "anuncio_coincidencia.h"
#include "colocador_buscar.h"
#include "contexto_coincidencia.h"
#include "enmiendas.h"
#include "estado_lector.h"
#include "listaconbusqueda.h"
#include "richtextview.h"
#include "ventana_buscar.h"

#include <QAction>
#include <QFrame>

using namespace UnitM01;

void Form1::Atajo_Buscar_Triggered()
{
    if (!Ventana_Buscar) {
        Ventana_Buscar = new VentanaBuscar(this);
        // The search keys work in the search window too.
        const std::span<const Atajo> tabla = Tabla_Atajos();
        for (qsizetype i = 0; i < Acciones_Atajos.size(); ++i) {
            if (tabla[size_t(i)].enBuscar)
                Ventana_Buscar->addAction(Acciones_Atajos[i]);
        }
        connect(Ventana_Buscar, &VentanaBuscar::resultadoElegido, this, &Form1::Ventana_BuscarResultadoElegido);
        connect(Ventana_Buscar, &VentanaBuscar::resultadosCambiados, this,
                &Form1::Ventana_BuscarResultadosCambiados);
        connect(Ventana_Buscar, &VentanaBuscar::ordenCambiado, this, &Form1::Ventana_BuscarOrdenCambiado);
        connect(Ventana_Buscar, &VentanaBuscar::imprimirPedido, this, &Form1::Ventana_BuscarImprimirPedido);
        // Kept off the text column (the caption strip and the text view), the selector, the
        // buttons and the bands.
        new ColocadorBuscar(Ventana_Buscar, Panel1, {Panel4, Grupo_Botones_Menu, Panel_Titulos});
    }
    Ventana_Buscar->mostrar();
}

void Form1::Atajo_Buscar_Siguiente_Triggered()
{
    pasoBusqueda(true);
}

void Form1::Atajo_Buscar_Anterior_Triggered()
{
    pasoBusqueda(false);
}

void Form1::Ventana_BuscarResultadoElegido(int fila)
{
    // A row chosen shows its entry afresh, from its first hit.
    Tramos_Mostrados.clear();
    Mostrar_Coincidencia({fila, 0});
}

void Form1::Ventana_BuscarResultadosCambiados()
{
    Coincidencia_Actual = {};
}

void Form1::Ventana_BuscarOrdenCambiado()
{
    // The current hit stays where it was, in the row its entry has moved to.
    const QList<Resultado_Busqueda> &resultados = Ventana_Buscar->resultados();
    if (Coincidencia_Actual.fila < 0)
        return;
    Coincidencia_Actual.fila = -1;
    for (int fila = 0; fila < resultados.size(); ++fila) {
        if (resultados[fila].entrada == Articulo_Actual && Coincidencia_Actual.tramo < resultados[fila].tramos.size())
            Coincidencia_Actual.fila = fila;
    }
    if (Coincidencia_Actual.fila < 0)
        Coincidencia_Actual = {};
}

void Form1::pasoBusqueda(bool adelante)
{
    // The concordance word's entries only while the search box is empty: a query that
    // finds nothing steps nowhere.
    if (!Ventana_Buscar || Ventana_Buscar->consultaVacia()) {
        pasoConcordancia(adelante);
        return;
    }
    Mostrar_Coincidencia(pasoDesdeEntrada(Ventana_Buscar->resultados(), Coincidencia_Actual, Articulo_Actual, adelante));
}

void Form1::Mostrar_Coincidencia(Posicion_Coincidencia posicion)
{
    if (!Ventana_Buscar)
        return;
    const QList<Resultado_Busqueda> &resultados = Ventana_Buscar->resultados();
    if (posicion.fila < 0 || posicion.fila >= resultados.size())
        return;
    const Resultado_Busqueda &r = resultados[posicion.fila];
    if (posicion.tramo < 0 || posicion.tramo >= r.tramos.size())
        return;
    Coincidencia_Actual = posicion;
    const Tramo &t = r.tramos[posicion.tramo];
    // A hit in the amendment note is marked there; the text keeps its caret at its start.
    const int nota = Inicio_Nota(r.entrada);
    const bool enNota = nota >= 0 && t.inicio >= nota;
    // One announcement: the entry, when it changes, then the hit.
    QString anuncio;
    if (Articulo_Actual != r.entrada || Tramos_Mostrados != r.tramos) {
        Resaltar_Tramos = r.tramos;
        Caret_Tras_Mostrar = enNota ? 0 : t.inicio;
        Anuncio_Retenido = &anuncio;
        Mover_A_Entrada(r.entrada);
        Anuncio_Retenido = nullptr;
    } else {
        ColorMemo1->PonerCaret(enNota ? 0 : t.inicio);
    }
    ColorMemo1->MarcarActual(enNota ? -1 : t.inicio, enNota ? 0 : t.largo);
    QList<Tramo> marcasNota;
    for (const Tramo &m : r.tramos)
        if (nota >= 0 && m.inicio >= nota)
            marcasNota.append(m);
    Marcar_Nota(marcasNota, enNota ? t.inicio : -1);
    // The hit with the two lines after it in sight, not on the view's last line.
    if (!enNota)
        mostrarConContexto(ColorMemo1, t.inicio, t.largo);
    Ventana_Buscar->marcarFila(posicion.fila);
    Ventana_Buscar->mostrarCoincidencia(r.entrada, r.tramos, posicion.tramo);
    // The entry named once: by the move when it changes, else by the hit.
    if (anuncio.isEmpty())
        anunciar(anuncioCoincidencia(r.entrada, r.tramos, posicion.tramo));
    else
        anunciar(anuncio + QStringLiteral(". ") + anuncioCoincidenciaTrasEntrada(r.entrada, r.tramos, posicion.tramo));
}

void Form1::pasoConcordancia(bool adelante)
{
    if (!ListBox2)
        return; // its page is not made yet, so no word has been chosen
    const int n = ListBox2->count();
    if (n == 0)
        return;
    const int actual = ListBox2->selectedItems().isEmpty() ? -1 : ListBox2->currentRow();
    const int fila = actual < 0 ? (adelante ? 0 : n - 1) : ((actual + (adelante ? 1 : -1)) % n + n) % n;
    ListBox2->setCurrentRow(fila);
    ListBox2Click();
}
