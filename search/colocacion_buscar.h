#pragma once

#include <QRect>
#include <QSize>

// Where the search window opens, so that it covers none of what a reader needs while searching:
// the text, the Título/Capítulo/Sección bands, the selector and its buttons. All rectangles are
// outer (frame) rectangles in screen coordinates:
//   libre     the screen's available area;
//   principal the main window;
//   cabecera  the main window's top: the selector, the buttons and the bands below them;
//   texto     the main window's text column (the caption strip and the text view), below it;
//   deseado   the search window's designed size; minimo the smallest that still serves.
// In order of preference:
//   1. beside the main window, right, else left, at its top, when the designed size fits there,
//      or else narrowed to the wider side's room when that holds three quarters of its width;
//   2. below the bands, over the index pane, ending where the text column starts (else beside
//      the column's right side), when the designed width fits between it and the screen's edge;
//   3. below the bands in the wider of those two strips, narrowed to it, when at least the
//      smallest width fits; in 2 and 3 no higher than the room below the bands;
//   4. above the main window or below the text column, wherever the smallest height fits, as
//      wide as the screen allows;
//   5. otherwise at the smallest size at the screen's left edge below the bands, covering as
//      little as it can.
// The height never exceeds the screen's; the result always lies on the screen where it can.
QRect colocarVentanaBuscar(const QRect &libre, const QRect &principal, const QRect &cabecera, const QRect &texto,
                           QSize deseado, QSize minimo);
