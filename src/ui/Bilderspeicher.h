// The files of the picture cache, apart from the drawing so that they need Qt Core alone: five 32-bit words
// in the machine's byte order (mark, width, height, bytes per line, pixel format), then the pixels, 32-bit
// RGB without gaps. Nothing in the folder is trusted: a file is read only when it is the picture asked for.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <memory>

// QImage::Format_RGB32, the one format kept; Bilder.cpp checks that the numbers agree.
constexpr quint32 GespeichertesFormat = 4;
constexpr qsizetype Bildkopfgroesse = 20;

// The header that stands before the pixels of a picture of this size.
QByteArray Bildkopf(QSize groesse);
// Header and pixels of a picture of this size; -1 for an empty or an absurd size.
qint64 Bilddateilaenge(QSize groesse);
// Whether the bytes are exactly the file of a picture of this size: its header and its pixels, no more.
bool BilddateiPasst(QByteArrayView inhalt, QSize groesse);

// A kept picture's file mapped into memory, unmapped with the object.
class Bildabbild {
public:
    Bildabbild(void* daten, std::size_t laenge) : Daten(daten), Laenge(laenge) {}
    Bildabbild(const Bildabbild&) = delete;
    Bildabbild& operator=(const Bildabbild&) = delete;
    ~Bildabbild();
    QByteArrayView Inhalt() const {
        return {static_cast<const char*>(Daten), static_cast<qsizetype>(Laenge)};
    }
    const uchar* Pixel() const { return static_cast<const uchar*>(Daten) + Bildkopfgroesse; }

private:
    void* Daten;
    std::size_t Laenge;
};

// The file mapped, when it is a regular file itself (no link, FIFO or device) and exactly the picture of
// this size; else null, without anything done that could wait or fill the memory.
std::unique_ptr<Bildabbild> BilddateiOeffnen(const QString& pfad, QSize groesse);
// Writes a fresh file in the same folder and renames it over the name: a link there is replaced, never
// written through. The pixels are groesse's lines of 4 × width bytes each. False when it failed.
bool BilddateiSchreiben(const QString& pfad, QSize groesse, const uchar* pixel);
// Whether the folder may hold the cache: a directory of this user, and not a link that another user made.
bool BildordnerEigen(const QString& ordner);
