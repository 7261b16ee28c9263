#pragma once

class QAbstractButton;

// A checkable button of an exclusive group, however it is drawn, is told to screen readers as
// a radio button: its role, whether it is the one checked, and the press action, which does
// what a click does. Its name is its accessible name, set by the caller; the group is its
// parent, named for what its buttons choose, which a screen reader names as the keyboard
// comes into it (a label relation to it would have the group named at every arrow key).
void hacerOpcionAccesible(QAbstractButton *boton);
