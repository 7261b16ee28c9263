#pragma once

class QPrintPreviewDialog;

// The print preview opens showing the top of the first page: Qt fits the page to the width at
// each size the window takes while it is shown and maximised, keeping the view's middle, which
// leaves it part way down the page. Until the reader scrolls, zooms, turns a page or presses a
// key in it, each of those sizes brings the view back to the top, whole width.
void abrirArriba(QPrintPreviewDialog &dialogo);
