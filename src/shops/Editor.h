// The shop editor and the money dialog, opened by right clicks.
#pragma once

#include "platform/Plattform.h"

// The GeschaeftStatusDialog for GewaehltesFeld; nothing for an action field.
void GeschaeftStatusZeigen();
// What the editor shows of field f: the table, the player names, the owner and the highest level.
StatusDialogDaten GeschaeftsStatus(int f);
// The editor's confirm for GewaehltesFeld: owner first, then the levels judged by the new owner.
void GeschaeftEinstellen(const StatusWahl& wahl);

void GeldDialogZeigen();
// The money dialog's confirm: the four typed texts, refused ones silently left as they were.
void GelderFestlegen(const std::array<QString, 4>& texte);
