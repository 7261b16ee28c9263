# What the Orca tests share: the utterances read from Orca's debug log, a bounded wait, the
# keys pressed with xdotool and the Spanish desktop they run in.
import os
import re
import subprocess
import time

# An utterance, possibly over several lines (a caption with a line break), up to the quote
# that ends it: before Orca's voice settings, the end of a line or another log field.
FRASE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?(?: ?\{'established|\s*$| [A-Za-z]+:|\n)",
                   re.S | re.M)


def frases(registro):
    """Every utterance in Orca's log so far, in order, its white space joined."""
    try:
        with open(registro, encoding="utf-8", errors="replace") as f:
            texto = f.read()
    except FileNotFoundError:
        return []
    return [" ".join(m.group(1).split()) for m in FRASE.finditer(texto)]


def esperar(condicion, segundos):
    """True once condicion holds, checked until segundos have gone by."""
    limite = time.monotonic() + segundos
    while time.monotonic() < limite:
        if condicion():
            return True
        time.sleep(0.1)
    return condicion()


def teclas(*nombres):
    """Presses each key ("texto:..." types a text), with a pause for the program and Orca."""
    for n in nombres:
        if n.startswith("texto:"):
            subprocess.run(["xdotool", "type", "--delay", "80", n[len("texto:"):]], check=True)
        else:
            subprocess.run(["xdotool", "key", n], check=True)
        time.sleep(0.4)


def entorno_espanol(entorno=None):
    """The environment of a Spanish desktop (LANG=es_ES.UTF-8), for Orca and the program alike:
    Orca's own words and the role names come in Spanish. The locale is generated where it is
    missing (as root, with localedef); None when it is missing and cannot be made."""
    def hay():
        lista = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
        return any(l.lower().replace("-", "") == "es_es.utf8" for l in lista)

    if not hay() and os.geteuid() == 0:
        subprocess.run(["localedef", "-i", "es_ES", "-f", "UTF-8", "es_ES.UTF-8"], capture_output=True)
    if not hay():
        return None
    e = dict(os.environ if entorno is None else entorno)
    for v in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
        e.pop(v, None)
    e["LANG"] = "es_ES.UTF-8"
    return e
