// One builder for every game dialog: a table of controls in dialog units, kept as a resource, made into a
// QDialog.
#pragma once

#include "platform/Steuerelemente.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The kinds of control a table may hold.
enum class Steuerelementart {
    Text,       // static text, left-aligned
    TextRechts, // static text, right-aligned
    TextMitte,  // static text, centred
    Schlicht,   // plain left-aligned text
    Rahmen,     // shaded frame, with its text as a caption when it has one
    Linie,      // shaded horizontal line
    Knopf,      // push button; option "Standard" makes it the default button
    OK,         // confirm button with the toolkit's standard text and look
    Abbrechen,  // cancel button with the toolkit's standard text and look
    Radio,      // auto radio button; option "Gruppe" starts a new group
    Auswahl,    // auto check box
    Eingabe     // one-line edit field; option "Laenge=N" takes at most N characters
};

struct Steuerelementvorlage {
    Steuerelementart Art = Steuerelementart::Text;
    int Id = -1; // -1 for controls the program never addresses
    QString Text;
    int X = 0, Y = 0, Breite = 0, Hoehe = 0; // dialog units
    QStringList Optionen;
};

struct Dialogvorlage {
    QString Name; // the resource name, e.g. "KaufDialog"
    QString Titel;
    int X = 0, Y = 0, Breite = 0, Hoehe = 0; // dialog units; the place is relative to the owner's client area
    bool EscapeSchliesst = true;             // the keyboard's cancel key closes the dialog with result 2
    bool Mittig = false;                     // centred over the owner's client area instead of at X, Y
    bool Systemmenue = false;                // the title bar carries the window menu and the close button
    std::vector<Steuerelementvorlage> Elemente;
};

// Parses a table: {"Titel", "Lage": [x, y, w, h], "Escape": bool, "Mittig": bool, "Systemmenue": bool,
// "Steuerelemente": [[art, id, text, x, y, w, h, "options"], ...]}. On failure returns nothing and says why
// in fehler.
std::optional<Dialogvorlage> DialogvorlageLesen(const QString& name, const QByteArray& json, QString* fehler);
// The table of a program resource (":/oberflaeche/NAME.json"); a damaged resource ends the program.
const Dialogvorlage& DialogvorlageVon(const QString& name);

// Dialog units to pixels for a font: x × average character width / 4, y × height / 8.
double Zeichenbreite(const QFont& schrift);
int DialogeinheitenX(const QFont& schrift, int x);
int DialogeinheitenY(const QFont& schrift, int y);

// A letter for each of these buttons and captioned frames that has none, the first free one of its text
// (a digit, then a word's first letter, then any), in the order given; letters already there are kept.
void TastenVergeben(const std::vector<QWidget*>& traeger);

// A modal game dialog built from a table. Controls are found by id.
class QLabel;

class Spieldialog : public QDialog {
    Q_OBJECT
public:
    // Result of Ausfuehren when the program ends while the dialog is open.
    static constexpr int BeimEnde = 0;
    static constexpr int EscapeErgebnis = Id(Steuerelement::Abbrechen);

    Spieldialog(const Dialogvorlage& vorlage, QWidget* besitzer);

    // The first control with this id that is a T (ids may be shared, e.g. a frame and a button).
    template <class T> T* Element(int id) const {
        for (const auto& [i, w] : Steuerelemente)
            if (i == id)
                if (auto* t = qobject_cast<T*>(w)) return t;
        return nullptr;
    }
    QWidget* Element(int id) const;
    void TextSetzen(int id, const QString& text);
    QString Text(int id) const;
    void Markieren(int id, bool an);
    bool IstMarkiert(int id) const;

    // A push button was pressed. Unset, ids 1 and 2 close the dialog with that id and others do nothing;
    // a handler decides itself and closes with done(id).
    std::function<void(int id)> Befehl;

    // Shows the dialog modally at its place and returns the id that closed it (EscapeErgebnis for the
    // cancel key, BeimEnde when the program is ending).
    int Ausfuehren();

    // The cancel key and a close request from the window system.
    void reject() override;

    // Keys for a player without a mouse: the tab order follows the reading order, frame by frame, and
    // every button, check and radio box, and every captioned frame around an edit field, gets a letter of
    // its own (underlined, with Alt). Texts that bring their own letter keep it. Done when the dialog
    // shows, after its texts were set.
    void TastenVergeben();
    // A button's or frame's text without the letter TastenVergeben gave it.
    static QString OhneTaste(const QWidget* w);

protected:
    void showEvent(QShowEvent* e) override;
    // Return presses the focused button, elsewhere the default button.
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The control with this id that shows a text (a frame without caption may share the id).
    QWidget* Beschriftbar(int id) const;
    void Knopfgedrueckt(int id);
    void Platzieren();
    // The dialog grows, its controls kept in the middle, until the window system shows its caption uncut.
    void TitelPlatzSchaffen();
    void Verbreitern();
    void TextPlatzSchaffen(QLabel* l);
    Dialogvorlage Bauplan;
    std::vector<std::pair<int, QWidget*>> Steuerelemente;
};
