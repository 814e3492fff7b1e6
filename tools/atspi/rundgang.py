#!/usr/bin/env python3
"""Walks the accessible tree of the running game through AT-SPI and prints each node's role and name.

Fails when the game never shows up on the bus, when its tree is empty, or when the menu bar, the status bar
or a dialog is missing; with --brett also when no node of the board holds the 42 children (38 fields and
four player areas)."""
import argparse
import sys
import time

import pyatspi

TIEFE = 12  # deeper than any window of the game
BRETTKINDER = 42


def finden(pid, frist):
    ende = time.monotonic() + frist
    while time.monotonic() < ende:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:  # an application that went away meanwhile
                continue
        time.sleep(0.5)
    return None


def gehen(knoten, tiefe, zeilen, rollen):
    try:
        rolle = knoten.getRoleName()
        name = knoten.name or ""
        kinder = knoten.childCount
    except Exception:
        return
    rollen.append((rolle, name, kinder))
    zeilen.append("%s%s «%s»%s" % ("  " * tiefe, rolle, name, " [%d]" % kinder if kinder else ""))
    if tiefe >= TIEFE:
        return
    for i in range(min(kinder, 200)):
        kind = knoten.getChildAtIndex(i)
        if kind is not None:
            gehen(kind, tiefe + 1, zeilen, rollen)


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--pid", type=int, required=True)
    a.add_argument("--brett", action="store_true")
    a.add_argument("--frist", type=float, default=30)
    o = a.parse_args()
    app = finden(o.pid, o.frist)
    if app is None:
        print("Keine Anwendung des Spiels auf dem AT-SPI-Bus gefunden.", file=sys.stderr)
        return 1
    # The windows settle after the first paint; the welcome dialog opens right after the main window.
    time.sleep(2)
    zeilen, rollen = [], []
    gehen(app, 0, zeilen, rollen)
    print("\n".join(zeilen))
    fehler = []
    if len(rollen) < 10:
        fehler.append("der Baum ist leer (%d Knoten)" % len(rollen))
    for rolle, was in (("menu bar", "Menüleiste"), ("status bar", "Statusleiste"), ("dialog", "Dialog")):
        if not any(r == rolle for r, _, _ in rollen):
            fehler.append("keine %s (%s)" % (was, rolle))
    brett = [(r, n, k) for r, n, k in rollen if k >= BRETTKINDER]
    print("Knoten mit mindestens %d Kindern: %s" % (BRETTKINDER, brett or "keiner"))
    if o.brett and not brett:
        fehler.append("kein Brett mit %d Kindern" % BRETTKINDER)
    if fehler:
        print("AT-SPI-Rundgang fehlgeschlagen: " + "; ".join(fehler), file=sys.stderr)
        return 1
    print("AT-SPI-Rundgang: %d Knoten." % len(rollen))
    return 0


if __name__ == "__main__":
    sys.exit(main())
