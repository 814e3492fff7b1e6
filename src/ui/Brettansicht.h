// The board view: every surface of the main window drawn on QImage, and the operations the game calls on it.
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

// What the board surface shows besides the clean picture, kept so that the board can be drawn afresh at any
// scale; places in pixels of the board surface.
struct Brettinhalt {
    struct Text {
        QPoint Ort;
        QString Inhalt;
        QRgb Hintergrund;
        QRect Flaeche; // the background drawn at this point so far
    };
    std::array<QRgb, AnzahlFelder + 1> Besitzer{}; // the spots' colours, by field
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

    // Creates every surface for a screen of this size and draws the start state; reads Spiel and Massstab.
    void SpielfeldErzeugen(QSize bildschirm);
    void SpielfeldFreigeben();
    bool Erzeugt() const { return !BrettFlaeche.isNull(); }

    // Board, legend and dice panel into the back buffer.
    void SpielfeldZusammensetzen();
    // Paints the part of the window's content in the region (client coordinates) as the presentation
    // places it: the surfaces as they are where a pixel of the layout is a pixel of the screen, else every
    // picture drawn afresh at the screen's pixel size. Paints only that region.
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

    // Lets field f light up for a moment over the board, as a pointer to it; it marks nothing, and the next
    // call moves the light. Only the window's own panels ask for it, never the game.
    void FeldAufleuchten(int f);
    int LeuchtendesFeld() const { return Leuchtfeld; }
    // Field f's cell with its owner and level spots, in window coordinates of the layout.
    static QRect Feldflaeche(int f);

    // The window's content as a back buffer of the screen's size would hold it, composed when asked; the
    // window itself paints without one.
    const QImage& Rueckpuffer() const;
    const QImage& Brettbild() const { return BrettFlaeche; }
    const QImage& SauberesBrett() const { return Sauber; }
    const QImage& Wuerfelfeld() const { return WuerfelBild; }
    const Brettinhalt& Inhalt() const { return Zustand; }
    // The 17 × 17 piece as it is drawn on the board.
    const QImage& Figur(int p) const { return Spielerbild[p].Figur; }
    // The texts' font: the platform's standard family at a size that fits the player areas at each scale.
    QFont Schrift() const;
    // The screen size the surfaces were made for.
    QSize Bildschirm() const { return Schirm; }

    // Over what Malen painted: marks as highlights that leave pieces and owners' colours as they are, and
    // the frame of the player whose turn it is.
    void UeberlagerungZeichnen(QPainter& maler, const Darstellung& d) const;
    // The board as the window shows it at its original size, before the highlights: marks not inverted, no
    // turn mark over an eliminated seat.
    QImage Anzeigebild() const;

private:
    void AnzeigeKorrigieren(QPainter& maler) const; // in the board surface's pixels
    static QRect Rahmenflaeche(int p);              // the turn frame of seat p, in the same pixels
    void UeberlagerungMalen(QPainter& maler) const;
    void WuerfelAugen(int a, int b);
    // Faces at random, from a source of its own: the game's chance is not touched.
    void Rollen();
    struct Bilder {
        QImage Figur, Verlierer, Unterlage, Bereich;
    };
    void Zeichnen(QImage& ziel, QPoint ort, const QImage& bild);
    // Writes a text with its top left corner at ort on a background; the background also covers what an
    // earlier, wider text left at the same place.
    void TextSchreiben(QPoint ort, const QString& text, QRgb hintergrund);
    void Bereitstellen(int p, QPoint ort); // the board under a piece into its store, then the piece
    const QImage& Wuerfelbild(int augen);
    const QImage& Verliererbild(int p);
    const QImage& Urlaubsbild();
    void Spaeter(const QRect& r = QRect());
    void Sofort();
    // A rectangle of the board surface changed.
    void Geaendert(const QRect& brett);
    void InhaltZuruecksetzen();
    QRect FigurFeld(QPoint ort) const; // a piece's place in window coordinates

    QSize Schirm;
    mutable QImage Rueck;
    QImage BrettFlaeche, Sauber, WuerfelBild, LegendeBild, UrlaubBild;
    std::array<QImage, 7> Wuerfel;
    Reihe<Bilder, AnzahlSpieler> Spielerbild;
    Brettinhalt Zustand;
    QRegion Offen; // changed, not yet taken by the window
    std::unique_ptr<Schaubild> Fein;
    int Leuchtfeld = 0;
    int Leuchtschritte = 0; // the light is on while the count is even
    QTimer Leuchtuhr;
};
