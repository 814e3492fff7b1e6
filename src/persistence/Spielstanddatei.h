// Saved games (".ksp").
#pragma once

void SpielLaden();
void SpielSpeichern();
