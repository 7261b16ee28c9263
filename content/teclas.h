#pragma once

#include <QString>

#include <span>

// Every key the program answers, as the reader is told them: one table, grouped by where the
// keys work. The keys window (F1) shows it, and the README's and the manual page's key
// sections are written from it by generar_teclas, so that the three say the same.

// One line: the keys, written as the reader presses them ("Ctrl+Mayús+C", "Alt+RePág"), and
// what they do. Both are UTF-8.
struct Fila_Teclas {
    const char *teclas;
    const char *accion;
};

// Where a group's keys work ("En la ventana principal, dondequiera que esté el teclado") and its lines.
struct Grupo_Teclas {
    const char *donde;
    std::span<const Fila_Teclas> filas;
};

std::span<const Grupo_Teclas> Tabla_Teclas();

// The table as the README writes it: per group, its place in bold and a two-column table.
QString Teclas_Markdown();

// The table as the manual page writes it: per group a subsection (.SS), per line a tagged paragraph (.TP).
QString Teclas_Man();
