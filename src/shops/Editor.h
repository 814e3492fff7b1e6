// The shop editor and the money dialog, opened by right clicks.
#pragma once

void GeschaeftStatusZeigen(); // for GewaehltesFeld
void GeldDialogZeigen();
