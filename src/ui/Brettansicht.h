// The board view: what the main window's board shows, kept as data and painted by one renderer at any zoom,
// and the operations the game calls on it.
#pragma once

#include "model/Reihe.h"
#include "model/Spielbrett.h"
#include "platform/Plattform.h"
#include "ui/Darstellung.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class Schaubild;

// "Taler: " or "Limit: " and the amount, cut and padded to exactly 17 characters.
QString Geldzeile(const QString& anfang, int32_t betrag);

// What the board shows besides the clean picture, from which it is drawn at any scale; places in pixels of
// the board at zoom 1.
struct Brettinhalt {
    struct Text {
        QPoint Ort;
        QString Inhalt;
        QRgb Hintergrund;
        QRect Flaeche; // its background: the cell and the ink beyond it
    };
    std::array<int, AnzahlFelder + 1> Besitzer{}; // the spots' owners by field, 0 for none
    std::array<QRgb, AnzahlFelder + 1> Ausbau{};
    std::array<bool, AnzahlFelder + 1> Markiert{};     // the mark rectangle is inverted
    std::vector<Text> Texte;                           // in the order of their last writing
    Reihe<std::optional<QPoint>, AnzahlSpieler> Figur; // a piece's top left corner, while it is shown
    Reihe<bool, AnzahlSpieler> Urlaub{};
    Reihe<bool, AnzahlSpieler> Verlierer{};
    std::array<int, 2> Augen{-1, -1}; // the faces in the dice panel; -1 before the first
};

class Brettansicht : public Brettport {
public:
    Brettansicht();
    ~Brettansicht() override;

    // Repaint requests to the window as the layout words them: an area (window coordinates of the layout; a
    // null rectangle for the whole window) to be painted later, and the window to be painted at once.
    // Veraendert() tells the window which parts really changed, so that it paints only those, and all the
    // requests before its next paint in one.
    std::function<void(const QRect&)> SpaeterZeichnen;
    std::function<void()> SofortZeichnen;
    // Asked before a throw is shown: whether the dice tumble first.
    std::function<bool()> WuerfelRollen;

    // Prepares the pictures for a screen of this size and shows the game as its state stands, also in the
    // middle of a game; reads Spiel and Massstab.
    void SpielfeldErzeugen(QSize bildschirm);
    void SpielfeldFreigeben();
    bool Erzeugt() const { return Bereit; }
    // The seats' palette changed: every picture is drawn afresh in it.
    void FarbenErneuern();

    // Board, legend and dice panel into the back buffer.
    void SpielfeldZusammensetzen();
    // Paints the part of the window's content in the region (client coordinates) as the presentation
    // places it, every picture drawn at the screen's pixel size from what the board shows. Paints only that
    // region.
    void Malen(QPainter& maler, const QRegion& region, const Darstellung& d);
    // The page areas (window coordinates of the layout) changed since the last call.
    QRegion Veraendert();

    void FigurVersetzen(int p, int von, int nach) override;
    void StartfigurenZeigen() override;
    void MarkierungZeichnen(int f) override;
    void BesitzerAnzeigen(int f, bool loeschen) override;
    void AusbauAnzeigen(int k, int f) override;
    void StatusAnzeigen() override;
    void NamenAnzeigen() override;
    void AmZugAnzeigen() override;
    void WuerfelZeigen(int a, int b) override;
    void UrlaubsbildZeigen(int p) override;
    void UrlaubsbildEntfernen(int p) override;
    void VerliererZeigen(int p) override;
    void SpielfeldNeuZeichnen() override;

    // Everything drawn anew from the game's state, as a view made now would show it (a network game's copy
    // that the server has changed).
    void SpielstandZeigen();
    // Where seat p's player is, in a network game: a short word in the player's area ("verbunden", "weg seit
    // 1:20"), in the colour given; empty shows nothing.
    struct Anwesenheit {
        QString Text;
        QRgb Farbe = 0;
        bool operator==(const Anwesenheit&) const = default;
    };
    void AnwesenheitSetzen(int p, const Anwesenheit& a);
    const Anwesenheit& AnwesenheitVon(int p) const { return Anwesend[p]; }

    // Lets field f light up for a moment over the board, as a pointer to it; it marks nothing, and the next
    // call moves the light. Only the window's own panels ask for it, never the game.
    void FeldAufleuchten(int f);
    int LeuchtendesFeld() const { return Leuchtfeld; }
    // Field f's cell with its owner and level spots, in window coordinates of the layout.
    static QRect Feldflaeche(int f);
    // The dice panel in window coordinates of the layout: at its place, and where a presentation holds it.
    static QRect WuerfelflaecheImLayout();
    static QRect Wuerfelflaeche(const Darstellung& d);
    // What the hit test gives treffer (a field or a player's area) for, in window coordinates of the layout.
    static QRect Trefferflaeche(int treffer);

    // The window's content as a back buffer of the screen's size would hold it, composed when asked; the
    // window itself paints without one.
    const QImage& Rueckpuffer() const;
    // The board at zoom 1 as the rules word it: marks inverted.
    QImage Brettbild() const;
    const QImage& SauberesBrett() const;
    QImage Wuerfelfeld() const;
    const Brettinhalt& Inhalt() const { return Zustand; }
    // The 17 × 17 piece as it is drawn on the board.
    const QImage& Figur(int p) const;
    // The texts' font: the platform's standard family at a size that fits the player areas at each scale.
    QFont Schrift() const;
    // The screen size the surfaces were made for.
    QSize Bildschirm() const { return Schirm; }

    // Over what Malen painted: marks as highlights that leave pieces and owners' colours as they are, and
    // the frame of the player whose turn it is.
    void UeberlagerungZeichnen(QPainter& maler, const Darstellung& d) const;
    // The board as the window shows it at zoom 1, before the highlights: marks not inverted, no turn mark
    // over an eliminated seat.
    QImage Anzeigebild() const;

private:
    // A rectangle of the board at zoom 1 in the painter's pixels.
    using Geraeteflaeche = std::function<QRect(const QRect&)>;
    void AnzeigeKorrigieren(QPainter& maler, const Geraeteflaeche& geraet) const;
    static QRect Rahmenflaeche(int p); // the turn frame of seat p, in the board's pixels at zoom 1
    static QRect Bildflaeche(int p);   // where seat p's vacation or loser picture goes
    void UeberlagerungMalen(QPainter& maler, const Geraeteflaeche& geraet) const;
    void WuerfelAugen(int a, int b);
    // Faces at random, from a source of its own: the game's chance is not touched.
    void Rollen();
    // Records a text with its top left corner at ort on a background, in place of the one there before.
    void TextSchreiben(QPoint ort, const QString& text, QRgb hintergrund);
    // Seat p's piece at a place of the board, or off it.
    void FigurZeigen(int p, std::optional<QPoint> ort);
    void MarkeGeaendert(int f);
    // Pieces and the pictures of unmoved losers where the seats' positions put them.
    void Figurenstand();
    // The name and money lines of the seats whose vacation or loser picture lies over them.
    void ZeilenUnterDenBildern();
    // Everything the board shows, from the game's state alone.
    void AusDemSpielstand();
    void Spaeter(const QRect& r = QRect());
    void Sofort();
    // A rectangle of the board changed.
    void Geaendert(const QRect& brett);
    void InhaltZuruecksetzen();
    QRect FigurFeld(QPoint ort) const; // a piece's place in window coordinates

    QSize Schirm;
    mutable QImage Rueck;
    Brettinhalt Zustand;
    QRegion Offen; // changed, not yet taken by the window
    // The pictures at zoom 1 (for the back buffer, the pictures asked of the view and a screen whose pixel is
    // a layout pixel) and at any other pixel size of the screen; the same renderer, the same board. Those at
    // zoom 1 are drawn when first needed: a larger screen never shows them.
    const Schaubild& Grund() const;
    bool Bereit = false;
    mutable std::unique_ptr<Schaubild> Grundbilder;
    std::unique_ptr<Schaubild> Schirmbilder;
    int Leuchtfeld = 0;
    Reihe<Anwesenheit, AnzahlSpieler> Anwesend{};
    int Leuchtschritte = 0; // the light is on while the count is even
    QTimer Leuchtuhr;
};
