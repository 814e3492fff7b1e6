// The special fields: their actions arrive one by one; until then landing there does nothing.
#include "fields/Aktionsfelder.h"

void FrageFeld() {}
bool PostFeld() { return false; }
void WertsteigerungsFeld() {}
void JackpotFeld() {}
void KasinoFeld() {}
void JackpotZeigen() {}
void BriefeFuellen() {}
