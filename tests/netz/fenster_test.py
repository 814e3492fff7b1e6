#!/usr/bin/env python3
"""Several game windows play one network game over loopback, each a process of its own (as on several
computers), driven through kaufrado-fensterprobe: a purchase, a rent, a swap answered in another window,
the boards of all windows compared after every step, and a window killed inside its dialog that goes back
into the game and shows the same dialog.

    fenster_test.py SERVER FENSTERPROBE BAUORDNER [FOTOORDNER]
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import queue

SERVER, PROBE, BAU = sys.argv[1:4]
FOTOS = sys.argv[4] if len(sys.argv) > 4 else os.environ.get("KAUFRADO_FOTOS", "")
GEDULD = 90


def ordner_anlegen(ordner):
    os.makedirs(ordner, exist_ok=True)
    for datei in ("spiel/Kaufrado.fra", "vorgaben/Kaufrado.cfg"):
        quelle = os.path.join(BAU, datei)
        if os.path.exists(quelle):
            shutil.copy(quelle, ordner)


class Fenster:
    """One window process; its commands answer with an OK or FEHLER line."""

    def __init__(self, ordner, *argumente):
        self.ordner = ordner
        self.zeilen = queue.Queue()
        umgebung = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
        self.proz = subprocess.Popen([PROBE, *argumente], cwd=ordner, stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, stderr=open(os.path.join(ordner, "fenster.fehler"), "ab"),
                                     env=umgebung, text=True, encoding="utf-8")
        threading.Thread(target=self._lesen, daemon=True).start()

    def _lesen(self):
        for zeile in self.proz.stdout:
            self.zeilen.put(zeile.rstrip("\n"))
        self.zeilen.put(None)

    def befehl(self, zeile):
        self.proz.stdin.write(zeile + "\n")
        self.proz.stdin.flush()
        ausgabe = []
        ende = time.time() + GEDULD
        while True:
            z = self.zeilen.get(timeout=max(1, ende - time.time()))
            if z is None:
                raise AssertionError(f"{self.ordner}: das Fenster endete bei «{zeile}»")
            if z.startswith("OK " + zeile) or z.startswith("FEHLER " + zeile):
                if z.startswith("FEHLER"):
                    raise AssertionError(f"{self.ordner}: {z}")
                return ausgabe, z
            ausgabe.append(z)

    def abbild(self):
        zeilen, _ = self.befehl("abbild")
        return zeilen

    def toeten(self):
        self.proz.send_signal(signal.SIGKILL)
        self.proz.wait()


def brett(zeilen):
    # What every window must show alike; who is "hier" differs by window.
    return [z for z in zeilen if z.startswith(("BRETT ", "SPIEL ", "CHRONIK "))]


def gleich(fenster, schritt, bis=None, sekunden=20):
    """Every window's board once they all show the same, and bis (a test of the first window's abbild) holds:
    a busy machine may deliver the last message of a step late."""
    grenze = time.time() + sekunden
    while True:
        abbilder = [f.abbild() for f in fenster]
        erstes = brett(abbilder[0])
        anders = [(i, a) for i, a in enumerate(abbilder[1:], start=2) if brett(a) != erstes]
        if (not anders and (bis is None or bis(abbilder[0]))) or time.time() > grenze:
            break
        time.sleep(0.3)
    for i, a in anders:
        unterschied = [f"  1: {x}\n  {i}: {y}" for x, y in zip(erstes, brett(a)) if x != y]
        raise AssertionError(f"nach «{schritt}» zeigt Fenster {i} ein anderes Brett:\n" + "\n".join(unterschied[:10]))
    return abbilder


def wert(abbild, anfang):
    for z in abbild:
        if z.startswith(anfang):
            return z
    raise AssertionError(f"keine Zeile «{anfang}» im Abbild")


def zug(fenster, i, antwort, im_dialog, schritt, bis=None):
    """Window i throws and answers the dialog that comes of it, which must name im_dialog; then every window
    must show the same board (and bis hold). Returns their abbilder."""
    fenster[i].befehl("knopf")
    _, z = fenster[i].befehl(f"antwort {antwort}")
    pruefen(im_dialog in z, f"nach dem Wurf in Fenster {i + 1} nicht «{im_dialog}»: {z}")
    return gleich(fenster, schritt, bis)


def anwesend(abbild, sitze=(1, 2, 3)):
    """What the player areas say of where each seat's player is."""
    return [wert(abbild, f"ANWESEND {p} ").split(" ", 2)[2] for p in sitze]


def warte_auf(fenster, anfang, ende, sekunden=30):
    """The window's abbild until its line anfang ends with ende (another window may still be on its way)."""
    grenze = time.time() + sekunden
    while True:
        a = fenster.abbild()
        if wert(a, anfang).endswith(ende) or time.time() > grenze:
            return a
        time.sleep(0.3)


def pruefen(bedingung, text):
    if not bedingung:
        raise AssertionError(text)


VORSPANN = """setze SpieltMit 4 0
setze FragenStellen 0
setze Position 1 10
setze Position 2 10
setze Position 3 10
setze Besitzer 4 1
setze Besitzer 7 2
wuerfel 1 2
wuerfel 1 2
wuerfel 2 3
wuerfel 3 4
"""


def server_starten(ordner, sitze, vorspann=VORSPANN, weiter=()):
    ordner_anlegen(ordner)
    with open(os.path.join(ordner, "vorspann.txt"), "w", encoding="utf-8") as f:
        f.write(vorspann)
    argumente = list(weiter) or ["--sitze", sitze, "--vorspann", os.path.join(ordner, "vorspann.txt")]
    proz = subprocess.Popen([SERVER, "--ordner", ordner, "--adresse", "127.0.0.1", *argumente],
                            env=dict(os.environ, KAUFRADO_SERVER_SPUR="1"),
                            cwd=ordner, stdout=subprocess.PIPE, stderr=open(os.path.join(ordner, "server.fehler"), "ab"),
                            text=True)
    bereit = proz.stdout.readline().split()
    pruefen(len(bereit) == 3 and bereit[0] == "BEREIT", f"der Server meldet sich nicht: {bereit}")
    return proz, bereit[1], bereit[2]


def drei_fenster(wurzel):
    server, adresse, code = server_starten(os.path.join(wurzel, "server"), "fern,fern,fern,aus")
    fenster = []
    for sitz in (1, 2, 3):
        ordner = os.path.join(wurzel, f"fenster{sitz}")
        ordner_anlegen(ordner)
        fenster.append(Fenster(ordner, "--netz", adresse, code, str(sitz)))
    try:
        gleich(fenster, "Beginn")
        # Seat 1 throws and buys: every window shows seat 1 as the owner.
        a = zug(fenster, 0, "Kaufen", "KaufDialog: Name des Geschäfts: / \"Wasies\"", "Kauf",
                lambda b: "Besitzer=1" in wert(b, "SPIEL FELD 13 "))
        pruefen(wert(a[1], "SPIEL FELD 13 ").startswith("SPIEL FELD 13 Besitzer=1"), "Feld 13 gehört nicht Hägar")
        pruefen(anwesend(a[1]) == ["verbunden", "hier", "verbunden"], f"Fenster 2 zeigt nicht, wer wo ist: {anwesend(a[1])}")
        pruefen(wert(a[1], "STATUS") == "STATUS Sie sind am Zug.", f"Fenster 2: {wert(a[1], 'STATUS')}")
        pruefen(wert(a[2], "STATUS") == "STATUS Kunigunde überlegt …", f"Fenster 3: {wert(a[2], 'STATUS')}")
        if FOTOS:
            fenster[2].befehl(f"foto {FOTOS}/netz-fremder-zug.png")
        # Seat 2 lands there and pays the rent in its own window.
        a = zug(fenster, 1, "Zahlen", "MietDialog", "Miete", lambda b: "Taler=29900" in wert(b, "SPIEL SPIELER 2"))
        pruefen("Taler=29900" in wert(a[0], "SPIEL SPIELER 2"), "Kunigunde hat keine Miete gezahlt")
        # Seat 3 declines its shop.
        zug(fenster, 2, "NichtKaufen", "Werkzeuge Pfuschmann", "Sam kauft nicht",
            lambda b: "AmZug=1" in wert(b, "SPIEL ZUSTAND"))
        # Seat 1 offers a swap; the answer comes from window 2.
        fenster[0].befehl("doppelklick 4")
        fenster[0].befehl("doppelklick 7")
        a = gleich(fenster, "Markierung", lambda b: "Markiert=1" in wert(b, "SPIEL FELD 7 "))
        pruefen(wert(a[2], "SPIEL FELD 4 ").find("Markiert=1") > 0, "die Markierung fehlt in Fenster 3")
        fenster[0].befehl("menue 401")
        _, z = fenster[1].befehl("antwort Ja")
        pruefen("Tausch" in z and "Kunigunde" in z, f"nicht das Tauschangebot: {z}")
        a = gleich(fenster, "Tausch", lambda b: "Besitzer=2" in wert(b, "SPIEL FELD 4 "))
        pruefen("Besitzer=2" in wert(a[0], "SPIEL FELD 4 ") and "Besitzer=1" in wert(a[0], "SPIEL FELD 7 "),
                "der Tausch fehlt")
        if FOTOS:
            fenster[0].befehl(f"foto {FOTOS}/netz-nach-tausch-1.png")
            fenster[1].befehl(f"foto {FOTOS}/netz-nach-tausch-2.png")
        print("drei Fenster: gleich nach jedem Schritt")
    finally:
        for f in fenster:
            f.toeten()
        server.kill()


def zwei_fenster(wurzel):
    """Window 1 plays seats 1 and 3 (hot seat), window 2 seat 2. Window 2 killed while its purchase dialog is
    open, started again: back in, the same dialog."""
    # Hägar buys "Wasies" (13), Kunigunde comes to Werkzeuge Pfuschmann (15), Sam to the Universitätsklinik.
    vorspann = "\n".join(z for z in VORSPANN.splitlines() if not z.startswith("wuerfel")) + \
        "\nwuerfel 1 2\nwuerfel 2 3\nwuerfel 2 4\n"
    server, adresse, code = server_starten(os.path.join(wurzel, "server"), "fern,fern,fern,aus", vorspann)
    fenster = []
    for sitz in (1, 2):
        ordner_anlegen(os.path.join(wurzel, f"fenster{sitz}"))
    fenster.append(Fenster(os.path.join(wurzel, "fenster1"), "--netz", adresse, code, "1,3"))
    # Window 2 joins as a click on the invitation would start it: the join dialog lists the free seat.
    einladung = adresse.replace("ws://", "kaufrado://").rstrip("/") + "/" + code
    fenster.append(Fenster(os.path.join(wurzel, "fenster2"), einladung))
    try:
        if FOTOS:
            fenster[1].befehl(f"foto {FOTOS}/netz-beitreten.png")
        fenster[1].befehl("sitze 2")
        fenster[0].befehl("knopf")
        fenster[0].befehl("antwort Kaufen")
        gleich(fenster, "Kauf", lambda b: "Besitzer=1" in wert(b, "SPIEL FELD 13 "))
        fenster[1].befehl("knopf")
        _, vorher = fenster[1].befehl("antwort Genaueres")
        pruefen("Werkzeuge Pfuschmann" in vorher, f"nicht der Kaufdialog: {vorher}")
        # "Genaueres" shows the shop's figures over the open purchase dialog; gone with OK.
        _, z = fenster[1].befehl("antwort OK")
        pruefen("GeschaeftInfoDialog" in z and "Werkzeuge Pfuschmann / Art: / Werkzeugladen" in z and " 2000 / 1400 " in z, f"nicht die Geschäftsdaten: {z}")
        fenster[1].toeten()
        fenster[1] = Fenster(fenster[1].ordner)
        _, z = fenster[1].befehl("antwort Ja")
        pruefen("Netzspiel" in z and "zurückkehren" in z, f"keine Frage nach dem Netzspiel: {z}")
        _, z = fenster[1].befehl("antwort Kaufen")
        pruefen(z.split(" | ")[1] == vorher.split(" | ")[1], f"ein anderer Dialog nach dem Neustart:\n  {vorher}\n  {z}")
        a = gleich(fenster, "Kauf nach dem Neustart", lambda b: "Besitzer=2" in wert(b, "SPIEL FELD 15 "))
        pruefen("Besitzer=2" in wert(a[0], "SPIEL FELD 15 "), "Kunigundes Kauf fehlt")
        pruefen(wert(a[0], "ANWESEND 2").endswith("verbunden"), f"Fenster 1 sieht Kunigunde nicht: {wert(a[0], 'ANWESEND 2')}")
        print("zwei Fenster: nach dem Neustart im selben Dialog zurück")
        # Sam's turn at window 1, which plays him too.
        pruefen(wert(a[0], "STATUS") == "STATUS Sam, Sie sind am Zug.", f"Fenster 1: {wert(a[0], 'STATUS')}")
        pruefen(anwesend(a[1]) == ["verbunden", "hier", "verbunden"], f"Fenster 2: {anwesend(a[1])}")
        a = zug(fenster, 0, "Kaufen", "Universitätsklinik", "Sams Kauf",
                lambda b: "Besitzer=3" in wert(b, "SPIEL FELD 16 "))
        pruefen("Besitzer=3" in wert(a[1], "SPIEL FELD 16 "), "Sams Kauf fehlt")
        # A chat line from window 2's panel: in both chronicles, as Kunigunde's.
        fenster[1].befehl("chat Gut gewürfelt!")
        a = gleich(fenster, "Chat", lambda b: any(z.endswith("Gut gewürfelt!") for z in b))
        pruefen(any(z.startswith("CHRONIK ") and " 2 Chat " in z and z.endswith("Gut gewürfelt!") for z in a[0]),
                "die Chatzeile fehlt in der Chronik von Fenster 1")
        pruefen("CHATZEILE 1" in a[0], "keine Chatzeile im Spielverlauf")
        # The server gone: both windows say so and try again; back, they go on where they were.
        port = adresse.rsplit(":", 1)[1].strip("/")
        server.kill()
        server.wait()
        b = fenster[0].abbild()
        pruefen(any(z.startswith("BANNER Verbindung unterbrochen – neuer Versuch ") for z in b),
                f"kein Hinweis auf die unterbrochene Verbindung: {[z for z in b if z.startswith('BANNER')]}")
        if FOTOS:
            fenster[0].befehl(f"foto {FOTOS}/netz-unterbrochen.png")
        server, _, _ = server_starten(os.path.join(wurzel, "server"), "", weiter=("--fortsetzen", "--port", port))
        fenster[0].befehl("jetzt")
        fenster[1].befehl("jetzt")
        warte_auf(fenster[0], "ANWESEND 2", "verbunden")
        a = gleich(fenster, "Rückkehr des Servers")
        pruefen(not any(z.startswith("BANNER") for z in a[0] + a[1]), "der Hinweis bleibt nach der Rückkehr")
        pruefen(wert(a[0], "ANWESEND 2").endswith("verbunden"), f"nach der Rückkehr: {wert(a[0], 'ANWESEND 2')}")
        print("zwei Fenster: Chat, Verbindungsabbruch und Rückkehr")
    finally:
        for f in fenster:
            f.toeten()
        server.kill()


def kasino(wurzel):
    """Seat 1 plays blackjack in its window: the stake, the table and the bank's result come from the
    server; the other window sees the money move."""
    vorspann = "setze SpieltMit 3 0\nsetze SpieltMit 4 0\nsetze Position 1 32\nwuerfel 1 2\nzufall 17\n"
    server, adresse, code = server_starten(os.path.join(wurzel, "server"), "fern,fern,aus,aus", vorspann)
    fenster = []
    for sitz in (1, 2):
        ordner = os.path.join(wurzel, f"fenster{sitz}")
        ordner_anlegen(ordner)
        fenster.append(Fenster(ordner, "--netz", adresse, code, str(sitz)))
    try:
        fenster[0].befehl("knopf")
        _, z = fenster[0].befehl("antwort OK 500")
        pruefen("EinsatzDialog" in z, f"nicht der Einsatz: {z}")
        _, z = fenster[0].befehl("antwort Bank")
        pruefen("Spiel für Hägar" in z, f"nicht der Kasinotisch: {z}")
        _, z = fenster[0].befehl("antwort OK")
        pruefen("Die Bank hat gewonnen" in z, f"nicht das Ergebnis der Bank: {z}")
        fenster[0].befehl("antwort Beenden")
        a = gleich(fenster, "Kasino", lambda b: "Taler=29000" in wert(b, "SPIEL SPIELER 1"))
        pruefen("Taler=29000" in wert(a[1], "SPIEL SPIELER 1"), f"Hägars Verlust fehlt: {wert(a[1], 'SPIEL SPIELER 1')}")
        pruefen(any(z.startswith("CHRONIK ") and " 1 Kasino " in z for z in a[1]), "kein Kasino in der Chronik")
        print("Kasino: am Fenster des Spielers, das Ergebnis bei allen")
    finally:
        for f in fenster:
            f.toeten()
        server.kill()


def programm(wurzel):
    """The game itself, as a click on an invitation starts it: it looks at the game's seats at once."""
    server, adresse, code = server_starten(os.path.join(wurzel, "server"), "fern,fern,aus,aus")
    ordner = os.path.join(wurzel, "fenster")
    ordner_anlegen(ordner)
    einladung = adresse.replace("ws://", "kaufrado://").rstrip("/") + "/" + code
    spiel = subprocess.Popen([os.path.join(BAU, "kaufrado"), einladung], cwd=ordner,
                             env=dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_CACHE_HOME=os.path.join(ordner, "cache")),
                             stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    try:
        spur = os.path.join(wurzel, "server", "server.fehler")
        grenze = time.time() + GEDULD
        while time.time() < grenze:
            with open(spur, encoding="utf-8", errors="replace") as f:
                if "nimmt Sitz 0" in f.read():
                    print("kaufrado kaufrado://…: das Spiel fragt den Server nach seinen Plätzen")
                    return
            time.sleep(0.2)
        raise AssertionError("kaufrado mit der Einladung meldet sich nicht beim Server")
    finally:
        spiel.kill()
        server.kill()


def freier_port():
    import socket
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def gastgeber(wurzel, fotos=""):
    """The host offers a game from the menu with two seats of his own, a guest finds it in the home network
    and joins; the host begins, and later ends the game for everybody."""
    port = freier_port()
    for name in ("gastgeber", "gast"):
        ordner_anlegen(os.path.join(wurzel, name))
    host = Fenster(os.path.join(wurzel, "gastgeber"))
    gast = None
    try:
        host.befehl("menue 111")
        if fotos:
            host.befehl(f"foto {fotos}/netz-anbieten.png")
        host.befehl(f"anbieten hier,fern,hier,leer {port}")
        _, z = host.befehl("warteraum wartet auf Mitspieler")
        einladung = z.split(" | ")[1].split(" ; ")[0]
        pruefen(einladung.startswith("kaufrado://") and f":{port}/" in einladung, f"keine Einladung: {z}")
        if fotos:
            host.befehl(f"foto {fotos}/netz-warteraum.png")
        gast = Fenster(os.path.join(wurzel, "gast"))
        gast.befehl("menue 112")
        _, z = gast.befehl(f"heimnetz {port}")
        pruefen("Spiel von Hägar" in z and "1 Platz frei" in z, f"nicht das Spiel des Gastgebers: {z}")
        gast.befehl("sitze 2")
        host.befehl("warteraum Kunigunde / Person an einem anderen Rechner / verbunden")
        host.befehl("beginnen")
        a = gleich([host, gast], "Beginn")
        pruefen(anwesend(a[0]) == ["hier", "verbunden", "hier"], f"beim Gastgeber: {anwesend(a[0])}")
        pruefen(anwesend(a[1]) == ["verbunden", "hier", "verbunden"], f"beim Gast: {anwesend(a[1])}")
        pruefen("Spieler 4" not in wert(a[0], "SPIEL SPIELER 4") and "SpieltMit=0" in wert(a[0], "SPIEL SPIELER 4"),
                "der leere Platz spielt mit")
        # One throw at the host's window, so that the server has a game to continue.
        host.befehl("zug")
        gleich([host, gast], "Wurf am Fenster des Gastgebers")
        # The host closes his window and lets the game run on; then his computer goes down with the server.
        # Started again, his window offers to go back and brings the server back with the game.
        host.befehl("ende")
        _, z = host.befehl("druecke Im Hintergrund weiterlaufen lassen")
        pruefen("für alle enden" in z, f"nicht die Frage des Gastgebers: {z}")
        host.proz.wait(timeout=30)
        warte_auf(gast, "ANWESEND 1 ", "weg seit 0:0", 15)
        pid = None
        with open(os.path.join(host.ordner, "Kaufrado.ini"), encoding="utf-8") as f:
            for zeile in f:
                if zeile.startswith("Prozess="):
                    pid = int(zeile.split("=", 1)[1])
        pruefen(pid is not None, "Kaufrado.ini kennt den Server des Gastgebers nicht")
        os.kill(pid, signal.SIGKILL)
        host = Fenster(host.ordner)
        _, z = host.befehl("antwort Ja")
        pruefen("zurückkehren" in z, f"keine Frage nach dem Netzspiel: {z}")
        # The guest's pauses between attempts grow to 16 s.
        warte_auf(gast, "ANWESEND 1 ", "verbunden", 45)
        a = gleich([host, gast], "Rückkehr des Gastgebers")
        pruefen(anwesend(a[0]) == ["hier", "verbunden", "hier"], f"beim Gastgeber nach der Rückkehr: {anwesend(a[0])}")
        host.befehl("ende")
        _, z = host.befehl("druecke Für alle beenden")
        pruefen("für alle enden" in z, f"nicht die Frage des Gastgebers: {z}")
        _, z = gast.befehl("antwort OK")
        pruefen("Der Gastgeber hat das Spiel beendet." in z, f"der Gast hört es nicht: {z}")
        host.proz.wait(timeout=30)
        b = gast.abbild()
        pruefen(anwesend(b, (1, 2, 3, 4)) == ["", "", "", ""], f"der Gast zeigt nach dem Ende noch das Netzspiel: {anwesend(b)}")
        print("Gastgeber und Gast: angeboten, im Heimnetz gefunden, begonnen, im Hintergrund weiter, "
              "nach dem Absturz zurück, für alle beendet")
    finally:
        host.toeten()
        if gast:
            gast.toeten()
        # The server that the host left running in the background, if the test failed before its end.
        subprocess.run(["pkill", "-f", f"kaufrado-server --ordner {wurzel}/"], check=False)


def main():
    wurzel = tempfile.mkdtemp(prefix="kaufrado-fenster-")
    try:
        if not os.environ.get("NUR_GASTGEBER"):
            drei_fenster(os.path.join(wurzel, "drei"))
            zwei_fenster(os.path.join(wurzel, "zwei"))
            kasino(os.path.join(wurzel, "kasino"))
            programm(os.path.join(wurzel, "programm"))
        gastgeber(os.path.join(wurzel, "gastgeber"), FOTOS)
    except AssertionError as fehler:
        print("FEHLER:", fehler)
        print("Ordner:", wurzel)
        for rest, _, dateien in os.walk(wurzel):
            for d in dateien:
                if d.endswith(".fehler"):
                    with open(os.path.join(rest, d), encoding="utf-8", errors="replace") as f:
                        inhalt = f.read()[-2000:]
                    if inhalt.strip():
                        print(f"--- {rest}/{d}\n{inhalt}")
        return 1
    shutil.rmtree(wurzel, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
