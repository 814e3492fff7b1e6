// The one takings formula, the payment and the MietDialog.
#include "shops/Miete.h"

#include "model/Hilfen.h"
#include "model/Spielstand.h"
#include "platform/Port.h"
#include "turn/Spielende.h"

int32_t Miete(int f) {
    const Feld& feld = Spiel.Feld[f];
    int32_t s = feld.Erloes;
    for (int k = 1; k <= AnzahlStufen; ++k)
        if (feld.Ausbau[k]) s += feld.AusbauErloes[k];
    if (KetteKomplett(f, feld.Besitzer)) s *= 2;
    if (feld.Aufschlag != 0) s += Runden(static_cast<int32_t>(s * feld.Aufschlag) / 100.0);
    return s;
}

void MieteZahlen() {
    Spieler& v = Aktiver();
    const int f = v.Position;
    const int o = Spiel.Feld[f].Besitzer;
    Spieler& besitzer = Spiel.Spieler[o];
    if (besitzer.ImUrlaub && !Spiel.GeldImUrlaub) return;
    const int32_t m = Miete(f);
    if (static_cast<int64_t>(v.Taler) + v.Limit < m) {
        Ausscheiden(1);
        return;
    }
    v.Taler -= m;
    besitzer.Taler += m;
    Klang(Ereignis::Bezahlt);
    Brett().StatusAnzeigen();
    if (v.Automatisch && (!besitzer.Automatisch || Spiel.AutodialogeZeigen)) {
        const QString text = QString::fromUtf8("Hallo ") + Spiel.Spielername[o] +
                             QString::fromUtf8(", es freut mich, Sie in Ihrem ") +
                             QString::fromUtf8(" tollen Geschäft ") + Spiel.Feld[f].Name +
                             QString::fromUtf8(" besuchen zu dürfen.") +
                             QString::fromUtf8("Ihre Rechnung in Höhe von ") + Zahl(m) +
                             QString::fromUtf8(" Talern ") + QString::fromUtf8(" bezahle ich sofort.");
        Meldung(Kuerzen(text, 170), AktiverName(), Symbol::Information);
    }
    Brett().StatusAnzeigen();
}

void MietDialogZeigen() {
    const int f = Aktiver().Position;
    Spiel.GewaehltesFeld = static_cast<uint8_t>(f);
    const Feld& feld = Spiel.Feld[f];
    const MietDialogDaten daten{feld.Name, ArtName(f), Spiel.Spielername[feld.Besitzer],
                                Zahl(Miete(f)) + QStringLiteral(" Taler"), AktiverName()};
    Dialoge().MietDialog(daten, [] { MieteZahlen(); });
}
