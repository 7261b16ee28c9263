#pragma once

// The parts a list, table or tree is made of on screen (its viewport, the containers of its
// scroll bars, its headers, a table's corner button) are not among the children the view reports to screen
// readers, which are its rows, cells and headers; yet each part names the view as its parent,
// and a screen reader told of a part (its state changes as the pane is enabled, its scroll bar
// moves) asks the view where the part stands, which Qt's view answers with a warning for each
// ("indexOfChild … Fix my children", "… invalid child"). Here each part names the view's own
// parent (above any view the view is a part of) as its parent, which reports it nowhere
// either, quietly. Installed once; nothing
// changes on screen nor in what a screen reader reaches from the window down.
void instalarPiezasDeVista();
