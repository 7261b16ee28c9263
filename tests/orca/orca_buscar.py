#!/usr/bin/python3
# What Orca says while a blind reader searches the whole text and steps through the hits with
# F3, and enters the lists: the real program and Orca 43 (speech off, its debug log read) on
# an X server with openbox, driven with xdotool, in a Spanish desktop (LANG=es_ES.UTF-8). Run inside tests/con_bus_accesible.sh.
#     orca_buscar.py <reader executable> <orca_sin_voz.py>
# Each step waits (bounded) for the utterance it must hear, then a moment for any that must
# not come; a failed step is printed with everything Orca said in it.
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
VERBOSO = os.environ.get("ORCA_VERBOSO") == "1"


def lanzar(orden, **opciones):
    p = subprocess.Popen(orden, stdin=subprocess.DEVNULL, **opciones)
    procesos.append(p)
    return p


def frases():
    return orca_comun.frases(registro)


fallos = []
PAUSA = 1.5  # after the awaited utterance, for any that must not come


def paso(titulo, accion, esperadas=(), prohibidas=(), limite=20):
    """Does accion, waits for each utterance in esperadas (the text, or a compiled pattern),
    in order, and checks that no utterance matches one of prohibidas."""
    desde = len(frases())
    accion()

    def oidas():
        return frases()[desde:]

    def encontrada(e, lista):
        return any((e.search(f) if hasattr(e, "search") else f == e) for f in lista)

    esperar(lambda: all(encontrada(e, oidas()) for e in esperadas), limite)
    time.sleep(PAUSA)
    dichas = oidas()
    mal = [f"falta «{e.pattern if hasattr(e, 'pattern') else e}»" for e in esperadas if not encontrada(e, dichas)]
    for p in prohibidas:
        mal += [f"sobra «{f}»" for f in dichas if p.search(f)]
    print(titulo)
    for f in dichas:
        print("    " + f)
    if mal:
        fallos.append(titulo + ": " + "; ".join(mal))
        for m in mal:
            print("  FALLO " + m)
    return dichas


def principal():
    if shutil.which("openbox"):
        lanzar(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.makedirs(os.path.join(temporal, "prefs"))
    orca = ["/usr/bin/python3", os.path.join(aqui, "orca_al_dia.py"), lanzador, "-u", os.path.join(temporal, "prefs"),
            "--debug-file", registro]
    # Orca will not start while another Orca of the same user runs (another test, another
    # session on the machine): in a process namespace of its own it sees none.
    if os.geteuid() == 0 and subprocess.run(["unshare", "--pid", "--fork", "--mount-proc", "true"],
                                            capture_output=True).returncode == 0:
        orca = ["unshare", "--pid", "--fork", "--mount-proc"] + orca
    # A Spanish desktop: Orca's words, the roles' names and Qt's own are Spanish.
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
    if not esperar(lambda: any(f.startswith("Ir directo al artículo") for f in frases()), 60):
        fallos.append("el lector no llegó a su primer botón")
        return
    recorrido()


TABLA = re.compile(r"tabla con \d+ filas")
CHARLA = re.compile(r"\b(no )?seleccionad[oa]\b")


def recorrido():
    # The lists: the keyboard from «Ir directo al artículo» to the index tree, then the pages.
    paso("Tab ocho veces (el árbol), Ctrl+Tab a «Referencias», «estadal»",
         lambda: teclas(*["Tab"] * 8, "ctrl+Tab", "texto:estadal"), ["Palabra que busca en las referencias texto."])
    paso("Tab (la lista de palabras)", lambda: teclas("Tab"), [re.compile(r"^Lista con \d+ elementos")])
    paso("Abajo (la primera palabra)", lambda: teclas("Down"), ["Estadal."])
    paso("Ctrl+Tab a «Estdísticas» (la primera fila)", lambda: teclas("ctrl+Tab"),
         ["Abandono.", "1 artículo.", "1 vez."], [re.compile(r"^0")])
    paso("Abajo (la segunda fila)", lambda: teclas("Down"), ["Abierta.", "1 artículo.", "1 vez."])
    # Searching and F3.
    paso("Ctrl+F", lambda: teclas("ctrl+f"), ["Texto a buscar texto."])
    paso("«derechos humanos»", lambda: teclas("texto:\"derechos humanos\""),
         [re.compile(r"^notificación 38 coincidencias en 24 entradas\.?$")], [re.compile(r"diálogo")])
    paso("Ctrl+1 (por «Entrada»)", lambda: teclas("ctrl+1"),
         [re.compile(r"^notificación Ordenado por Entrada, en el orden del texto")])
    paso("Abajo (la primera fila)", lambda: teclas("Down"), ["Preámbulo.", "1 coincidencia."])
    paso("Abajo, Intro (el Artículo 2)", lambda: teclas("Down", "Return"),
         [re.compile(r"^notificación Artículo 2, I PRINCIPIOS FUNDAMENTALES\. "
                     r"coincidencia 1 de 1: …")],
         [CHARLA])
    paso("F3 (el Artículo 19, dos coincidencias)", lambda: teclas("F3"),
         [re.compile(r"^notificación Artículo 19, .*\. coincidencia 1 de 2: …")], [CHARLA])
    paso("F3 (la segunda del Artículo 19)", lambda: teclas("F3"),
         [re.compile(r"^notificación coincidencia 2 de 2 en el Artículo 19: …")], [CHARLA])
    paso("F3 (el Artículo 22, más corto)", lambda: teclas("F3"),
         [re.compile(r"^notificación Artículo 22\. coincidencia 1 de 1: …")], [CHARLA])
    paso("Escape, F3 (la ventana oculta)", lambda: teclas("Escape", "F3"),
         [re.compile(r"^notificación Artículo 23\. coincidencia 1 de 1: …")],
         [CHARLA, re.compile(r"Buscar en la Constitución|Resultados de la búsqueda|tabla con 24 filas|Artículo 27")])
    paso("Ctrl+F", lambda: teclas("ctrl+f"), ["Texto a buscar texto."])
    paso("«zzz»", lambda: teclas("texto:zzz"), ["notificación Sin coincidencias."], [re.compile(r"diálogo")])
    # A misspelling the Spanish way, searched put right at once and said so; Alt+0 searches
    # what was typed, which is then offered its correction, taken by its key.
    paso("Ctrl+A, «bivienda»", lambda: teclas("ctrl+a", "texto:bivienda"),
         [re.compile(r"^notificación 6 coincidencias en 5 entradas\. Se muestran resultados de «vivienda»\. "
                     r"Buscar «bivienda» \(Alt\+0\)")],
         [re.compile(r"diálogo")])
    paso("Alt+0", lambda: teclas("alt+0"),
         [re.compile(r"^notificación Se busca «bivienda»\. Sin coincidencias\. ¿Quiso decir «vivienda» \(Alt\+1\)\?")])
    paso("Alt+1", lambda: teclas("alt+1"),
         [re.compile(r"^notificación Se busca «vivienda»\. 6 coincidencias en 5 entradas")])
    paso("Ctrl+2 (por «Veces»)", lambda: teclas("ctrl+2"),
         [re.compile(r"^notificación Ordenado por Veces, de mayor a menor")])
    paso("Ctrl+0 (por relevancia)", lambda: teclas("ctrl+0"),
         [re.compile(r"^notificación Ordenado por relevancia, las mejores respuestas primero")])
    # Moving with the keyboard in the text.
    paso("Escape (la tabla de estadísticas), Tab (el texto)", lambda: teclas("Escape", "Tab"),
         [re.compile(r"^Artículo 23, .*sólo lectura texto")])
    # The caret at the start of the new entry: its first line is read, and Down reads the second.
    inicio = re.compile(r"^Artículo 24\. Ninguna")
    dichas = paso("Alt+AvPág", lambda: teclas("alt+Next"), [re.compile(r"^notificación Artículo 24"), inicio])
    primera = next((f for f in dichas if inicio.search(f)), "")
    segunda = paso("Abajo (la segunda línea)", lambda: teclas("Down"), [re.compile(r".")])
    leido = " ".join(" ".join([primera] + segunda[:1]).split())
    if not segunda or not ARTICULO_24.startswith(leido) or len(leido) <= len(primera):
        fallos.append(f"Abajo tras Alt+AvPág: se esperaba la segunda línea del Artículo 24, Orca dijo {segunda}")
    # The keys window: its title, then its first line; Escape gives the keyboard back to the text.
    paso("F1 (la ventana «Teclas»)", lambda: teclas("F1"),
         [re.compile(r"^Teclas (diálogo|marco)"), re.compile(r"Alt\+Flecha izquierda, Alt\+Flecha derecha")])
    paso("Escape (de vuelta al texto)", lambda: teclas("Escape"), [re.compile(r"sólo lectura texto")])


# The start of article 24, as the text reads.
ARTICULO_24 = ("Artículo 24. Ninguna disposición legislativa tendrá efecto retroactivo, excepto cuando imponga menor "
               "pena. Las leyes de procedimiento se aplicarán desde el momento mismo de entrar en vigencia, aun en los "
               "procesos que se hallaren en curso")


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
    try:
        with open(errores) as f:
            salida_errores = f.read()
    except FileNotFoundError:
        salida_errores = ""
    if VERBOSO:
        shutil.copy(registro, "/tmp/orca_buscar.log") if os.path.exists(registro) else None
    shutil.rmtree(temporal, ignore_errors=True)

# The program writes nothing to stderr. Qt's bridge reports Orca's late answers to the keys it
# forwards (Orca sees every key first) when the machine is loaded: those are Orca's pace, not
# the program's.
ajenas = re.compile(r"^QSpiApplication::(keyEventError|notifyKeyboardListenerCallback)")
sobrantes = [l for l in salida_errores.splitlines() if l.strip() and not ajenas.match(l)]
if sobrantes:
    fallos.append("la salida de errores del lector no está vacía:\n    " + "\n    ".join(sobrantes))
for f in fallos:
    print("FALLO " + f)
print(f"{len(fallos)} fallos")
sys.exit(1 if fallos else 0)
