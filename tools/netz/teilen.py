#!/usr/bin/env python3
"""Splits a golden script by seat, so that it can be played over the network and compared.

    teilen.py SKRIPT SPUR ZIEL [TRANSKRIPT]

SPUR is what the local run of SKRIPT wrote with KAUFRADO_DREHBUCH_SPUR, TRANSKRIPT its standard output.
Writes into ZIEL:
  vorspann.txt          the setup and all chance, in order, for the server's --vorspann
  sitz-P.txt            what person seat P does, answers and prints, for the client of seat P
  erwartet-P.txt        (with TRANSKRIPT) the local lines of the `zeige`s that went to seat P
  bis-chronik-P.txt     the script up to seat P's last `chronik`: played locally, its CHRONIK lines are
                        those that seat P's client must have printed, concatenated
and prints `GETEILT P1 P2 ...`; or prints `UNGEEIGNET <reason>` and exits 3 when the script cannot be
played over the network as it is.

A seat counts as a computer when the setup before the first action leaves `setze Automatisch P 1`: the
runner starts in an empty folder, so no settings file can make a seat a computer, and whatever could
change it later (loading, the players dialog, a new game) does not qualify. Actions at a computer's turn
are dropped: over the network the server throws for it by itself. An answer goes to the seat that took
it (one to everybody: to the seat on turn then); `zeige`, `chronik` and `menuezustand` to the person who
acted last before them (before any person acted: to the first who does).
"""

import os
import re
import sys

AKTIONEN = {"menue", "befehl", "knopf", "taste", "doppelklick", "rechtsklick"}
AUFBAU = {"setze", "uhr", "datei", "datei-roh"}
ZUFALL = {"zufall", "wuerfel"}
ANSICHT = {"zeige", "chronik", "menuezustand"}
ANTWORTEN = {"antwort", "dialog"}
NIE_IM_NETZ = {"bildschirm", "neustart", "schliessen"}
# Commands that only the local program has: files, new game, end, the players and the game's settings.
NICHT_IM_NETZ = {101, 102, 103, 104, 106, 501, 502, 503, 504, 521, 522}
# Dialogs of those commands, or of the shop editor and the money dialog.
NICHT_IM_NETZ_DIALOGE = {"DateiDialog", "NamenDialog", "GeldDialog", "GeschaeftStatusDialog"}
# Pace, help and view stay with the client: sent to nobody, so they count as nobody's action.
NUR_BEIM_CLIENT = {511, 512, 513, 601} | set(range(701, 710))
ZEIGE_ZEILE = re.compile(r"^(ZUSTAND|SPIELER|FELD) ")


class Ungeeignet(Exception):
    pass


def Befehlszeilen(skript):
    """(line number, words, text) of each command; a `datei` block is one command, its lines attached."""
    befehle = []
    zeilen = skript.split("\n")
    i = 0
    while i < len(zeilen):
        text = zeilen[i]
        woerter = text.split(" ")
        woerter = [w for w in woerter if w]
        if not text.strip() or text.strip().startswith("#"):
            i += 1
            continue
        if woerter[0] == "datei":
            anfang = i
            while i < len(zeilen) and zeilen[i].strip() != "ende":
                i += 1
            befehle.append((anfang + 1, woerter, "\n".join(zeilen[anfang : i + 1])))
        else:
            befehle.append((i + 1, woerter, text))
        i += 1
    return befehle


def SpurLesen(spur):
    """The seat on turn at each line, and per kind of queued answer the seats in the order they took one.

    A seat 0 (addressed to everybody) becomes the seat on turn at the line being played then."""
    amzug = {}
    verbraucht = {}
    laufend = None
    for zeile in spur.splitlines():
        w = zeile.split(" ")
        if w[0] == "ZEILE":
            laufend = int(w[1])
            amzug[laufend] = int(w[3])
        elif w[0] in ("ANTWORT", "DIALOG"):
            art = "antwort" if w[0] == "ANTWORT" else w[1]
            sitz = int(w[-1])
            verbraucht.setdefault(art, []).append((sitz, laufend))
    return amzug, verbraucht


def Rechnersitze(befehle):
    rechner = set()
    for _, w, _ in befehle:
        if w[0] in AKTIONEN:
            break
        if w[0] == "setze" and len(w) == 4 and w[1] == "Automatisch":
            if w[3] == "1":
                rechner.add(int(w[2]))
            else:
                rechner.discard(int(w[2]))
    return rechner


def Pruefen(nummer, w):
    if w[0] in NIE_IM_NETZ:
        raise Ungeeignet(f"Zeile {nummer}: «{w[0]}» gibt es im Netzspiel nicht")
    if w[0] in ("menue", "befehl") and len(w) > 1 and w[1].isdigit() and int(w[1]) in NICHT_IM_NETZ:
        raise Ungeeignet(f"Zeile {nummer}: Befehl {w[1]} geht nicht über das Netz")
    if w[0] == "rechtsklick" and w[1:] != ["27"]:
        raise Ungeeignet(f"Zeile {nummer}: im Netzspiel zeigt ein Rechtsklick nur den Jackpot (Feld 27)")
    if w[0] == "dialog" and len(w) > 1 and w[1] in NICHT_IM_NETZ_DIALOGE:
        raise Ungeeignet(f"Zeile {nummer}: den {w[1]} gibt es im Netzspiel nicht")


def NurBeimClient(w):
    if w[0] == "taste":
        return w[1:] == ["F1"]
    return w[0] in ("menue", "befehl") and len(w) > 1 and w[1].isdigit() and int(w[1]) in NUR_BEIM_CLIENT


def Teilen(skript, spur):
    """The vorspann's lines, each seat's lines, and the seat of each `zeige` and `chronik` in order."""
    befehle = Befehlszeilen(skript)
    amzug, verbraucht = SpurLesen(spur)
    for nummer, w, _ in befehle:
        Pruefen(nummer, w)
    for nummer, w, _ in befehle:
        if w[0] != "datei" and nummer not in amzug:
            raise Ungeeignet(f"das Skript bricht schon lokal ab: Zeile {nummer} kommt nicht mehr an die Reihe")
    rechner = Rechnersitze(befehle)

    # First the seat of each line; views before the first action of a person go to that person.
    vorspann, wohin = [], []
    genommen = {}
    letzter = None  # the seat of the latest action of a person
    gehandelt = False
    for nummer, w, text in befehle:
        sitz = None
        if w[0] in ZUFALL:
            vorspann.append(text)
        elif w[0] in AUFBAU:
            if gehandelt:
                raise Ungeeignet(f"Zeile {nummer}: «{w[0]}» ändert den Zustand nach der ersten Handlung")
            vorspann.append(text)
        elif w[0] in AKTIONEN:
            gehandelt = True
            if amzug[nummer] not in rechner:
                sitz = letzter = amzug[nummer]
        elif w[0] in ANTWORTEN:
            art = "antwort" if w[0] == "antwort" else w[1]
            k = genommen.get(art, 0)
            liste = verbraucht.get(art, [])
            if k < len(liste):  # one never taken was asked of nobody
                genommen[art] = k + 1
                sitz, waehrend = liste[k]
                if sitz == 0:
                    sitz = amzug.get(waehrend, 0)
                if sitz in rechner or sitz == 0:
                    raise Ungeeignet(f"Zeile {nummer}: die Antwort gilt keiner Person am Netz")
        elif w[0] in ANSICHT:
            sitz = letzter if letzter is not None else "erster"
        else:
            raise Ungeeignet(f"Zeile {nummer}: «{w[0]}» kennt die Teilung nicht")
        if sitz is not None:
            wohin.append((sitz, nummer, w[0], text))
    if not any(was in AKTIONEN and not NurBeimClient(text.split()) for _, _, was, text in wohin):
        raise Ungeeignet("keine Person handelt")
    erster = next(s for s, _, was, _ in wohin if was in AKTIONEN)
    sitze, angesehen = {}, []  # angesehen: (seat, command, line number) of each zeige and chronik
    for sitz, nummer, was, text in wohin:
        sitz = erster if sitz == "erster" else sitz
        sitze.setdefault(sitz, []).append(text)
        if was in ("zeige", "chronik"):
            angesehen.append((sitz, was, nummer))
    return vorspann, sitze, angesehen


def ZeigeBloecke(transkript):
    """The lines of each `zeige` of a transcript, in order: a block begins with its ZUSTAND line."""
    bloecke = []
    for zeile in transkript.splitlines():
        if ZEIGE_ZEILE.match(zeile):
            if zeile.startswith("ZUSTAND "):
                bloecke.append([])
            bloecke[-1].append(zeile)
    return bloecke


def Schreiben(pfad, zeilen):
    with open(pfad, "w", encoding="utf-8", newline="\n") as f:
        f.write("".join(z + "\n" for z in zeilen))


def main(argv):
    if len(argv) not in (4, 5):
        print("Aufruf: teilen.py SKRIPT SPUR ZIEL [TRANSKRIPT]", file=sys.stderr)
        return 2
    def lesen(pfad):
        return open(pfad, encoding="utf-8").read().replace("\r\n", "\n")

    skript, spur, ziel = lesen(argv[1]), lesen(argv[2]), argv[3]
    try:
        vorspann, sitze, angesehen = Teilen(skript, spur)
    except Ungeeignet as grund:
        print(f"UNGEEIGNET {grund}")
        return 3
    os.makedirs(ziel, exist_ok=True)
    Schreiben(os.path.join(ziel, "vorspann.txt"), vorspann)
    for sitz, zeilen in sitze.items():
        Schreiben(os.path.join(ziel, f"sitz-{sitz}.txt"), zeilen)
    skriptzeilen = skript.split("\n")
    for sitz in sitze:
        chroniken = [n for s, was, n in angesehen if s == sitz and was == "chronik"]
        if chroniken:
            Schreiben(os.path.join(ziel, f"bis-chronik-{sitz}.txt"), skriptzeilen[: chroniken[-1]])
    if len(argv) == 5:
        bloecke = ZeigeBloecke(lesen(argv[4]))
        zeigen = [s for s, was, _ in angesehen if was == "zeige"]
        if len(bloecke) != len(zeigen):
            print(f"Transkript mit {len(bloecke)} Zuständen, Skript mit {len(zeigen)} «zeige»", file=sys.stderr)
            return 2
        for sitz in sitze:
            Schreiben(
                os.path.join(ziel, f"erwartet-{sitz}.txt"),
                [z for s, b in zip(zeigen, bloecke) if s == sitz for z in b],
            )
    print("GETEILT " + " ".join(str(s) for s in sorted(sitze)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
