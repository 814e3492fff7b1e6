// How the four seats' colours look to colour-blind eyes: kaufrado-farbsicht [BILD.png [ORDNER]].
// Prints the smallest CIEDE2000 distance between any two seats of each palette, with normal vision and
// simulated protanopia, deuteranopia and tritanopia (Machado et al. 2009, severity 1.0, linear RGB); given a
// picture (a screenshot), writes it as each of the three would see it, beside it or into ORDNER.
#include "Farbrechnung.h"
#include "ui/Bilder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <cstdio>
#include <vector>

namespace {
struct Naechste {
    double Abstand = 1e9;
    int A = 0, B = 0;
};

// Seats 1..4: index 0 of a palette is the colour of no owner.
Naechste NaechstesPaar(Farbpalette palette, Farbsehen sehen) {
    const auto& farben = Spielerfarben(palette);
    std::vector<Labfarbe> lab;
    lab.reserve(farben.size());
    for (QRgb c : farben)
        lab.push_back(Lab(Gesehen(AusSrgb(static_cast<uint8_t>(qRed(c)), static_cast<uint8_t>(qGreen(c)),
                                          static_cast<uint8_t>(qBlue(c))),
                                  sehen)));
    Naechste n;
    for (std::size_t a = 1; a < lab.size(); ++a)
        for (std::size_t b = a + 1; b < lab.size(); ++b)
            if (const double d = DeltaE2000(lab[a], lab[b]); d < n.Abstand)
                n = {d, static_cast<int>(a), static_cast<int>(b)};
    return n;
}

QImage Simuliert(const QImage& bild, Farbsehen sehen) {
    QImage e = bild.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, QRgb> gesehen; // a screenshot has few colours
    for (int y = 0; y < e.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(e.scanLine(y));
        for (int x = 0; x < e.width(); ++x) {
            const QRgb c = zeile[x] | 0xff000000u;
            auto it = gesehen.find(c);
            if (it == gesehen.end()) {
                const auto s =
                    ZuSrgb(Gesehen(AusSrgb(static_cast<uint8_t>(qRed(c)), static_cast<uint8_t>(qGreen(c)),
                                           static_cast<uint8_t>(qBlue(c))),
                                   sehen));
                it = gesehen.insert(c, qRgb(s[0], s[1], s[2]));
            }
            zeile[x] = *it;
        }
    }
    return e;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    std::printf("Kleinster Abstand zweier Sitzfarben (CIEDE2000), Machado et al. 2009, Schwere 1,0:\n");
    std::printf("%-12s", "Palette");
    for (Farbsehen s : AlleFarbsehen) std::printf("  %-18s", Name(s));
    std::printf("\n");
    for (Farbpalette p : {Farbpalette::Klassisch, Farbpalette::Farbenblind}) {
        std::printf("%-12s", p == Farbpalette::Klassisch ? "klassisch" : "farbenblind");
        for (Farbsehen s : AlleFarbsehen) {
            const Naechste n = NaechstesPaar(p, s);
            std::printf("  %5.1f (Sitz %d/%d)  ", n.Abstand, n.A, n.B);
        }
        std::printf("\n");
    }
    if (args.size() < 2) return 0;
    const QImage bild(args[1]);
    if (bild.isNull()) {
        std::fprintf(stderr, "Kein Bild: %s\n", qPrintable(args[1]));
        return 1;
    }
    const QFileInfo quelle(args[1]);
    const QDir ziel(args.size() > 2 ? args[2] : quelle.absolutePath());
    for (Farbsehen s : {Farbsehen::Protanopie, Farbsehen::Deuteranopie, Farbsehen::Tritanopie}) {
        const QString datei = ziel.filePath(quelle.completeBaseName() + QLatin1Char('-') +
                                            QString::fromLatin1(Name(s)).toLower() + QStringLiteral(".png"));
        if (!Simuliert(bild, s).save(datei)) {
            std::fprintf(stderr, "Nicht geschrieben: %s\n", qPrintable(datei));
            return 1;
        }
        std::printf("%s\n", qPrintable(datei));
    }
    return 0;
}
