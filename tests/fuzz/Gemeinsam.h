// Shared by the libFuzzer harnesses: the game on the silent scripted platform, in a working directory of
// its own, and the way a harness reports a finding.
#pragma once

#include "fields/Aktionsfelder.h"
#include "model/Spielstand.h"
#include "shell/Befehle.h"
#include "skript/SkriptPlattform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

// A finding: the harness stops, and libFuzzer keeps the input that led here.
[[noreturn]] inline void Befund(const char* was, const QString& mehr = {}) {
    std::fprintf(stderr, "BEFUND: %s\n%s\n", was, mehr.toLocal8Bit().constData());
    std::abort();
}
inline void Pruefen(bool gilt, const char* was, const QString& mehr = {}) {
    if (!gilt) Befund(was, mehr);
}

inline SkriptPlattform& Skriptplattform() {
    static SkriptPlattform p;
    return p;
}
// What the game showed for the current input.
inline QStringList& Mitschrift() {
    static QStringList m;
    return m;
}

// Once per run: a directory of its own (on tmpfs where there is one, so that the writer's syncs cost
// nothing) and the constant tables.
inline void Einrichten() {
    const QString basis =
        QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    static QTemporaryDir ordner(basis + QStringLiteral("/kaufrado-fuzz-XXXXXX"));
    if (!ordner.isValid() || !QDir::setCurrent(ordner.path())) Befund("kein Arbeitsordner");
    Skriptplattform().Ausgabe = [](const QString& z) { Mitschrift() << z; };
    AllesAnschliessen(Skriptplattform());
    ProgrammzustandZuruecksetzen(1.2);
}

// Before each input: nothing queued, nothing shown, a game as at start-up.
inline void Neu() {
    SkriptPlattform& p = Skriptplattform();
    p.Zufallszahlen.clear();
    p.Antworten.clear();
    p.Dialoge.clear();
    p.Zufallsantworten = nullptr;
    Mitschrift().clear();
    SpielZuruecksetzen(true);
}

inline QByteArray Bytes(const uint8_t* daten, size_t n) {
    return QByteArray(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(n));
}

inline void Hinlegen(const QString& name, const QByteArray& inhalt) {
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(inhalt) != inhalt.size())
        Befund("Eingabe lässt sich nicht hinlegen", name);
}

inline QByteArray Inhalt(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QString Zeilen(const QStringList& z) {
    return z.join(QLatin1Char('\n'));
}
} // namespace fuzz
