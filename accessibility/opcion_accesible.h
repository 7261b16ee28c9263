#pragma once

class QAbstractButton;

// A checkable button of an exclusive group, however it is drawn, is told to screen readers as
// a radio button: its role, whether it is the one checked, and the press action, which does
// what a click does. Its name is its accessible name, set by the caller; its parent, when it
// has an accessible name, is the group, named to a screen reader as the label of each button.
void hacerOpcionAccesible(QAbstractButton *boton);
