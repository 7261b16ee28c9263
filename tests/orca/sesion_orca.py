#!/usr/bin/python3
# A new reader's first session, heard through Orca in a Spanish desktop (LANG=es_ES.UTF-8):
# start, Ctrl+G 82, into the text and Down, Alt+PageDown, Alt+Left, the text's menu walked to
# its print entries and closed, the search of «derecho vivienda» and Enter on its first result,
# and the index's depth buttons. Orca runs with its speech off (../shared/tools/orca_sin_voz.py)
# and what it would say is read from its debug log; each step waits (bounded) for what it must
# hear, then a moment for what it must not. Whatever the program writes to its standard error
# fails the step it came in (Qt's note of Orca's late replies to keys aside: Orca's pace).
# Run inside tests/con_bus_accesible.sh.
#     sesion_orca.py <reader executable> <orca_sin_voz.py>
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orca_comun  # noqa: E402
from orca_comun import esperar, teclas  # noqa: E402

programa, lanzador = sys.argv[1], sys.argv[2]
aqui = os.path.dirname(os.path.abspath(__file__))
temporal = tempfile.mkdtemp()
registro = os.path.join(temporal, "orca.log")
errores = os.path.join(temporal, "stderr.txt")
procesos = []
fallos = []
PAUSA = 1.5  # after the awaited utterances, for any that must not come
AJENAS = re.compile(r"^QSpiApplication::(keyEventError|notifyKeyboardListenerCallback)")
# Orca's echo of the keys pressed, which every step hears.
TECLA = re.compile(r"^(alt izquierdo|control izquierdo|mayúsculas izquierda|intro|escape|espacio|tab|menú|\w)$")

# The text as it reads, for the lines Orca reads of it.
ARTICULO_82 = ("Artículo 82. Toda persona tiene derecho a una vivienda adecuada, segura, cómoda, higiénica, con "
               "servicios básicos esenciales que incluyan un hábitat que humanice las relaciones familiares")


def lanzar(orden, **opciones):
    p = subprocess.Popen(orden, stdin=subprocess.DEVNULL, **opciones)
    procesos.append(p)
    return p


def frases():
    return orca_comun.frases(registro)


def lineas_de_error():
    try:
        with open(errores, encoding="utf-8", errors="replace") as f:
            return [l for l in f.read().splitlines() if l.strip() and not AJENAS.match(l)]
    except FileNotFoundError:
        return []


def paso(titulo, accion, esperadas=(), prohibidas=(), limite=20):
    """Does accion, waits for each utterance in esperadas (a pattern each) and checks that no
    utterance matches one of prohibidas and that nothing came on standard error."""
    desde, errores_antes = len(frases()), len(lineas_de_error())
    accion()

    def oidas():
        return frases()[desde:]

    esperar(lambda: all(any(e.search(f) for f in oidas()) for e in esperadas), limite)
    time.sleep(PAUSA)
    dichas = oidas()
    mal = [f"falta «{e.pattern}»" for e in esperadas if not any(e.search(f) for f in dichas)]
    for p in prohibidas:
        mal += [f"sobra «{f}»" for f in dichas if p.search(f)]
    mal += [f"salida de errores: {l}" for l in lineas_de_error()[errores_antes:]]
    print(titulo)
    for f in dichas:
        print("    " + f)
    if mal:
        fallos.append(titulo + ": " + "; ".join(mal))
        for m in mal:
            print("  FALLO " + m)
    return [f for f in dichas if not TECLA.match(f)]


def recorrido():
    e = re.compile
    paso("Ctrl+G, 8, 2, Intro", lambda: teclas("ctrl+g", "8", "2", "Return"),
         [e(r"^notificación Artículo 82, III DE LOS DERECHOS HUMANOS Y GARANTÍAS, Y DE LOS DEBERES, V De los "
            r"Derechos Sociales y de las Familias\.?$"), e(r"^Ir directo al artículo botón de pulsación")])
    # Into the text: its name, then the first line, where the caret stands; Down, the second.
    dichas = paso("Mayús+Tab (al texto)", lambda: teclas("shift+Tab"),
                  [e(r"^Artículo 82, .* sólo lectura texto"), e(r"^Artículo 82\. Toda persona")])
    primera = next((f for f in dichas if f.startswith("Artículo 82. Toda")), "")
    segunda = paso("Abajo (la segunda línea)", lambda: teclas("Down"), [e(r".")])
    leido = " ".join(" ".join([primera] + segunda[:1]).split()).rstrip(".")
    if not segunda or not ARTICULO_82.startswith(leido) or len(leido) <= len(primera):
        fallos.append(f"Abajo: se esperaba la segunda línea del Artículo 82 tras «{primera}», Orca dijo {segunda}")
    paso("Alt+AvPág", lambda: teclas("alt+Next"),
         [e(r"^notificación Artículo 83\.?$"), e(r"^Artículo 83\. La salud")])
    paso("Abajo", lambda: teclas("Down"), [e(r".")])
    # Back, the caret away from the start: the entry, once, and nothing else (no stray letter).
    paso("Alt+Izquierda", lambda: teclas("alt+Left"), [e(r"^notificación Artículo 82\.?$")],
         [e(r"^(?!alt izquierdo$|notificación Artículo 82\.?$)")])
    # The text's menu, walked down to its print entries and closed: nothing on standard error.
    paso("Menú, Abajo cuatro veces (las entradas de imprimir)", lambda: teclas("Menu", "Down", "Down", "Down", "Down"),
         [e(r"^Imprimir…"), e(r"^Vista previa de impresión…")])
    paso("Escape (cerrar el menú)", lambda: teclas("Escape"), [e(r"^Artículo 82, .* sólo lectura texto")])
    paso("Ctrl+F, «derecho vivienda»", lambda: teclas("ctrl+f", "texto:derecho vivienda"),
         [e(r"213 coincidencias en 113 entradas")])
    paso("Abajo (la primera fila)", lambda: teclas("Down"), [e(r"^Artículo 82\.?$"), e(r"^4 coincidencias")])
    # Enter on the result: the entry named once, then the hit and its line.
    dichas = paso("Intro (el Artículo 82)", lambda: teclas("Return"),
                  [e(r"^notificación Artículo 82\. coincidencia 1 de 4: Toda persona tiene derecho a una vivienda "
                     r"adecuada, segura, …$")])
    veces = sum(f.count("Artículo 82") for f in dichas)
    if veces != 1:
        fallos.append(f"Intro en el resultado: «Artículo 82» dicho {veces} veces: {dichas}")
    paso("Escape (al texto)", lambda: teclas("Escape"), [e(r"^Artículo 82, .* sólo lectura texto")])
    # The depth buttons: radio buttons in their group, named as the keyboard comes into it,
    # one of them checked.
    paso("Mayús+Tab (los botones de profundidad)", lambda: teclas("shift+Tab"),
         [e(r"^Niveles que muestra el índice panel"), e(r"^Mostrar hasta Secciones"),
          e(r"^no seleccionado botón de radio")], [e(r"casilla|marcad")])
    paso("Izquierda", lambda: teclas("Left"), [e(r"^Mostrar hasta Capítulos"), e(r"^no seleccionado botón de radio")],
         [e(r"casilla|marcad|Niveles que muestra")])
    paso("Espacio (mostrar hasta capítulos)", lambda: teclas("space"), [e(r"^seleccionado")],
         [e(r"casilla|marcad|no seleccionado")])
    paso("Mayús+Tab, Tab (de vuelta al grupo)", lambda: teclas("shift+Tab", "Tab"),
         [e(r"^Niveles que muestra el índice panel"), e(r"^Mostrar hasta Capítulos"),
          e(r"^seleccionado botón de radio")], [e(r"no seleccionado|casilla|marcad")])


def principal():
    if shutil.which("openbox"):
        lanzar(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.makedirs(os.path.join(temporal, "prefs"))
    orca = ["/usr/bin/python3", os.path.join(aqui, "orca_al_dia.py"), lanzador, "-u", os.path.join(temporal, "prefs"),
            "--debug-file", registro]
    # Orca will not start while another Orca of the same user runs: in a process namespace of
    # its own it sees none.
    if os.geteuid() == 0 and subprocess.run(["unshare", "--pid", "--fork", "--mount-proc", "true"],
                                            capture_output=True).returncode == 0:
        orca = ["unshare", "--pid", "--fork", "--mount-proc"] + orca
    espanol = orca_comun.entorno_espanol()
    if espanol is None:
        fallos.append("no hay locale es_ES.UTF-8 ni manera de generarlo (localedef, como root)")
        return
    lanzar(orca, env=dict(espanol, HOME=temporal), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not esperar(lambda: "Lector de pantalla activado." in frases(), 60):
        fallos.append("Orca no arrancó")
        return
    with open(errores, "w") as salida:
        lanzar([programa], env=dict(espanol, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"), stdout=subprocess.DEVNULL,
               stderr=salida)
    # The start: the window, the selector, the focused button and the first entry.
    if not esperar(lambda: "notificación Preámbulo, PREÁMBULO." in frases(), 60):
        fallos.append("el lector no dijo su primera entrada")
        return
    print("Al abrir")
    for f in frases()[1:]:
        print("    " + f)
    recorrido()


try:
    principal()
finally:
    for p in reversed(procesos):
        p.terminate()
    for p in reversed(procesos):
        try:
            p.wait(10)
        except subprocess.TimeoutExpired:
            p.kill()
    if not fallos:
        fallos += [f"salida de errores: {l}" for l in lineas_de_error()]
    shutil.rmtree(temporal, ignore_errors=True)

for f in fallos:
    print("FALLO " + f)
print(f"{len(fallos)} fallos")
sys.exit(1 if fallos else 0)
