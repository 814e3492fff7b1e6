// The landing actions of the special fields.
#pragma once

void FrageFeld();           // fields 3 and 22
bool PostFeld();            // field 8; true when the player cannot pay
void WertsteigerungsFeld(); // field 11
void JackpotFeld();         // field 20
void KasinoFeld();          // field 35
void JackpotZeigen();       // right click on field 20
void BriefeFuellen();       // the post letters, once at start-up
