// Whole numbers typed into the edit fields of the dialogs.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The first `zeichen` characters of text as a signed decimal number: leading blanks, an optional
// "+" or "-", then digits and nothing else. std::nullopt when they are no such number (empty included).
std::optional<int32_t> EingabeZahl(const QString& text, int zeichen);
