#!/usr/bin/env python3
"""The splitter of the network check, without a server: on a few golden scripts and a planted one it must
lose nothing and give nothing twice, and planted scripts that cannot go over the network are refused.

    netz_teilen_test.py RUNNER ARBEIT
"""

import collections
import os
import shutil
import subprocess
import sys

QUELLEN = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TEILEN = os.path.join(QUELLEN, "tools", "netz", "teilen.py")
AKTIONEN = ("menue", "befehl", "knopf", "taste", "doppelklick", "rechtsklick")

# A computer on turn at the start (its throw dropped), an answer of a seat that never acts, a view before
# any person acts, a dialog never asked for.
GEPLANT = """setze SpieltMit 4 0
setze Automatisch 3 1
setze Besitzer 4 1
setze Besitzer 7 2
setze Position 3 12
setze AmZug 3
zufall 1 2
taste Leertaste
chronik
doppelklick 7
doppelklick 4
antwort Ja
menue 401
chronik
wuerfel 2 3
dialog KaufDialog NichtKaufen
knopf
wuerfel 1 2
zufall 2 2 1 3
dialog KaufDialog NichtKaufen
knopf
chronik
zeige
"""

# (script, a word of the reason): each must be refused.
UNGEEIGNET = [
    ("wuerfel 1 2\ndialog KaufDialog NichtKaufen\nknopf\nsetze Taler 1 5\nzeige\n", "setze"),
    ("rechtsklick 12\n", "Rechtsklick"),
    ("dialog GeldDialog Abbrechen\nrechtsklick 40\n", "GeldDialog"),
    ("befehl 102\n", "102"),
    ("setze Automatisch 2 1\nsetze AmZug 2\nwuerfel 1 2\nzufall 1 2\ntaste Leertaste\nzeige\n", "Person"),
]

fehler = []


def Lesen(pfad):
    return open(pfad, encoding="utf-8").read().splitlines() if os.path.exists(pfad) else []


def Woerter(zeile):
    return zeile.split()


def Teilen(runner, skript, ordner):
    """Plays skript locally with the trace and splits it: (status, output of the splitter)."""
    os.makedirs(os.path.join(ordner, "lokal"))
    with open(os.path.join(ordner, "lokal.txt"), "w") as aus:
        subprocess.run(
            [runner, skript],
            cwd=os.path.join(ordner, "lokal"),
            stdout=aus,
            env=dict(os.environ, KAUFRADO_DREHBUCH_SPUR=os.path.join(ordner, "spur.txt")),
        )
    lauf = subprocess.run(
        [sys.executable, TEILEN, skript, *(os.path.join(ordner, d) for d in ("spur.txt", "teil", "lokal.txt"))],
        capture_output=True,
        text=True,
    )
    return lauf.returncode, lauf.stdout.strip()


def Pruefen(name, skript, ordner, ausgabe):
    """Every action is in one seat's file or was a computer's, every answer taken in the file of the seat
    that took it, all chance in the vorspann in order, every `zeige` in the expectation of one seat."""
    original = [z for z in Lesen(skript) if z.strip() and not z.startswith("#")]
    spur = [Woerter(z) for z in Lesen(os.path.join(ordner, "spur.txt"))]
    transkript = Lesen(os.path.join(ordner, "lokal.txt"))
    teil = os.path.join(ordner, "teil")
    sitze = [int(s) for s in ausgabe.split()[1:]]
    datei = {s: Lesen(os.path.join(teil, f"sitz-{s}.txt")) for s in sitze}
    vorspann = Lesen(os.path.join(teil, "vorspann.txt"))

    # Computers as the transcript's last state shows them; who was on turn at each line, from the trace.
    rechner = {int(z.split()[1]) for z in transkript if z.startswith("SPIELER ") and "Automatisch=1" in z}
    amzug = {int(w[1]): int(w[3]) for w in spur if w[0] == "ZEILE"}
    zeilen = Lesen(skript)
    soll = collections.Counter(
        z for n, z in enumerate(zeilen, 1) if Woerter(z)[:1] and Woerter(z)[0] in AKTIONEN and amzug[n] not in rechner
    )
    ist = collections.Counter(z for s in sitze for z in datei[s] if Woerter(z)[0] in AKTIONEN)
    if soll != ist:
        fehler.append(f"{name}: Handlungen verloren oder doppelt: {soll - ist} {ist - soll}")

    genommen = collections.Counter((w[0], w[-1]) for w in spur if w[0] in ("ANTWORT", "DIALOG"))
    for s in sitze:
        antworten = sum(Woerter(z)[0] in ("antwort", "dialog") for z in datei[s])
        if antworten < genommen[("ANTWORT", str(s))] + genommen[("DIALOG", str(s))]:
            fehler.append(f"{name}: Sitz {s} fehlen Antworten")
    summe = sum(n for (_, s), n in genommen.items())
    verteilt = sum(Woerter(z)[0] in ("antwort", "dialog") for s in sitze for z in datei[s])
    if summe != verteilt:
        fehler.append(f"{name}: {summe} Antworten genommen, {verteilt} verteilt")

    zufall = [z for z in original if Woerter(z)[0] in ("zufall", "wuerfel")]
    if [z for z in vorspann if Woerter(z)[0] in ("zufall", "wuerfel")] != zufall:
        fehler.append(f"{name}: der Vorspann hat nicht allen Zufall in der Reihenfolge")
    if any(Woerter(z)[0] in ("setze", "zufall", "wuerfel", "uhr") for s in sitze for z in datei[s]):
        fehler.append(f"{name}: Aufbau oder Zufall in einer Sitzdatei")

    gezeigt = [z for z in transkript if z.split(" ")[0] in ("ZUSTAND", "SPIELER", "FELD")]
    erwartet = [z for s in sitze for z in Lesen(os.path.join(teil, f"erwartet-{s}.txt"))]
    if sorted(gezeigt) != sorted(erwartet):
        fehler.append(f"{name}: die Zustände der «zeige» sind nicht auf die Sitze verteilt")
    for s in sitze:
        bis = Lesen(os.path.join(teil, f"bis-chronik-{s}.txt"))
        if ("chronik" in datei[s]) != bool(bis) or (bis and (bis != zeilen[: len(bis)] or bis[-1] != "chronik")):
            fehler.append(f"{name}: bis-chronik-{s}.txt ist kein Anfang des Skripts bis zu einer «chronik»")


def main(runner, arbeit):
    shutil.rmtree(arbeit, ignore_errors=True)
    os.makedirs(arbeit)
    geplant = os.path.join(arbeit, "geplant.txt")
    with open(geplant, "w") as f:
        f.write(GEPLANT)
    # The planted one splits to seats 1 and 2 (2 only answers); of the golden ones, two persons with dialogs
    # and a person beside a computer.
    faelle = [("geplant", geplant, "GETEILT 1 2")] + [
        (n, os.path.join(QUELLEN, "tests", "drehbuch", n + ".txt"), "GETEILT 1" + z)
        for n, z in (("zug_drei_paschs", " 2"), ("ende_rechner_verliert", ""), ("kauf_befehl_201", ""))
    ]
    for name, skript, soll in faelle:
        status, ausgabe = Teilen(runner, skript, os.path.join(arbeit, name))
        if status != 0 or ausgabe != soll:
            fehler.append(f"{name}: «{ausgabe}» (Status {status}) statt «{soll}»")
        else:
            Pruefen(name, skript, os.path.join(arbeit, name), ausgabe)
    # Seat 1's last chronik is line 14 of the planted script, seat 2's line 22.
    for sitz, laenge in ((1, 14), (2, 22)):
        if len(Lesen(os.path.join(arbeit, "geplant", "teil", f"bis-chronik-{sitz}.txt"))) != laenge:
            fehler.append(f"geplant: bis-chronik-{sitz}.txt endet nicht in Zeile {laenge}")
    for k, (text, grund) in enumerate(UNGEEIGNET):
        skript = os.path.join(arbeit, f"ungeeignet-{k}.txt")
        with open(skript, "w") as f:
            f.write(text)
        status, ausgabe = Teilen(runner, skript, os.path.join(arbeit, f"ungeeignet-{k}"))
        if status != 3 or not ausgabe.startswith("UNGEEIGNET ") or grund not in ausgabe:
            fehler.append(f"ungeeignet-{k}: «{ausgabe}» (Status {status}), erwartet UNGEEIGNET mit «{grund}»")
    for f in fehler:
        print("FEHLER " + f)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])))
