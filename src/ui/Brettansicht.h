// The board view: every surface of the main window drawn on QImage, and the operations the game calls on it.
#pragma once

#include "model/Reihe.h"
#include "model/Spielbrett.h"
#include "platform/Plattform.h"

#include <QFont>
#include <QImage>
#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QPainter;

// "Taler: " or "Limit: " and the amount, cut and padded to exactly 17 characters.
QString Geldzeile(const QString& anfang, int32_t betrag);

class Brettansicht : public Brettport {
public:
    // Repaint requests to the window: an area (client coordinates; a null rectangle for the whole window) to
    // be painted later, and the whole window composed and painted at once.
    std::function<void(const QRect&)> SpaeterZeichnen;
    std::function<void()> SofortZeichnen;
    // Asked at every throw: true lets the dice tumble for a moment before they show the thrown faces.
    std::function<bool()> WuerfelRollen;

    // Creates every surface for a screen of this size and draws the start state; reads Spiel and Massstab.
    void SpielfeldErzeugen(QSize bildschirm);
    void SpielfeldFreigeben();
    bool Erzeugt() const { return !Rueck.isNull(); }

    // Board, legend and dice panel into the back buffer.
    void SpielfeldZusammensetzen();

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

    const QImage& Rueckpuffer() const { return Rueck; }
    const QImage& Brettbild() const { return BrettFlaeche; }
    const QImage& SauberesBrett() const { return Sauber; }
    const QImage& Wuerfelfeld() const { return WuerfelBild; }
    // The 17 × 17 piece as it is drawn on the board.
    const QImage& Figur(int p) const { return Spielerbild[p].Figur; }
    // The texts' font: the platform's standard family at a size that fits the player areas at each scale.
    QFont Schrift() const;

    // What the window shows of the board: the board surface without the inversion of the marks, and with
    // no turn indicator over an eliminated seat. The same as Brettbild while nothing is marked.
    const QImage& Anzeigebild() const { return Schau ? Schau->BrettFlaeche : BrettFlaeche; }
    // Whether field f shows a mark.
    bool MarkeSichtbar(int f) const;
    // Painted over the composed window (client coordinates): each mark as a highlight, and the active
    // player's area framed in the player's colour.
    void UeberlagerungZeichnen(QPainter& maler) const;

private:
    struct Bilder {
        QImage Figur, Verlierer, Unterlage, Bereich;
    };
    void Zeichnen(QImage& ziel, QPoint ort, const QImage& bild);
    // Writes a text with its top left corner at ort on a background; the background also covers what an
    // earlier, wider text left at the same place.
    void TextSchreiben(QPoint ort, const QString& text, QRgb hintergrund);
    void Bereitstellen(int p, QPoint ort); // the board under a piece into its store, then the piece
    void Spaeter(const QRect& r = QRect());
    void Sofort();
    void WuerfelAugen(int a, int b);
    // Faces at random, from a source of its own: the game's chance is not touched.
    void Rollen();
    QRect FigurFeld(QPoint ort) const; // a piece's place in window coordinates

    QImage Rueck, BrettFlaeche, Sauber, WuerfelBild, LegendeBild, UrlaubBild;
    std::array<QImage, 7> Wuerfel;
    Reihe<Bilder, AnzahlSpieler> Spielerbild;
    QMap<std::pair<int, int>, QRect> Textflaechen; // by text point: the background drawn there so far

    // The display's own copy of the board, which takes every operation but draws marks as highlights.
    std::unique_ptr<Brettansicht> Schau;
    bool IstSchau = false;
    std::array<bool, AnzahlFelder + 1> Marken{};
    template <class Aufruf> void Weiter(Aufruf a) {
        if (Schau) a(*Schau);
    }
    void SchauAnlegen();
};
