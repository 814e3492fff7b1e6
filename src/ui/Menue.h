// The menu "HauptMenu" and the accelerator tables, read from their resource tables.
#pragma once

#include <QKeySequence>
#include <QString>
#include <vector>

struct Menueeintrag {
    int Befehl = 0; // 0 for a separator or a submenu
    QString Text;
    bool Haken = false;                    // the item shows a check mark
    std::vector<Menueeintrag> Unterpunkte; // a submenu titled Text, when not empty
};

struct Menuespalte {
    QString Titel;
    std::vector<Menueeintrag> Punkte;
};

struct Beschleunigertaste {
    QKeySequence Taste;
    int Befehl = 0;
};

// Parsers of the tables; a malformed table yields nothing and the reason.
std::vector<Menuespalte> MenueLesen(const QByteArray& json, QString* fehler);
std::vector<Beschleunigertaste> BeschleunigerLesen(const QByteArray& json, QString* fehler);

// The program's own tables by resource name ("HauptMenu"; "Kaufrado").
const std::vector<Menuespalte>& MenueVon(const QString& name);
const std::vector<Beschleunigertaste>& BeschleunigerVon(const QString& name);
