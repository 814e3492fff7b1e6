// Command 105 "Rückgängig": the game as it was before the last step a person took since the last throw.
#pragma once

// Restores the game before the last step and redraws the board; nothing happens when there is none.
void Rueckgaengig();
