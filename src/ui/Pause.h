// The pause that keeps the windows alive without spinning, and the end of the program that every nested wait
// obeys.
#pragma once

// Returns after ms milliseconds; meanwhile the event loop dispatches window messages (repaints, mouse clicks)
// and sleeps in between. Returns at once while the program is being ended.
void WartenImEreignisloop(int ms);

// From now on every pause, message box and dialog returns at once, and every running event loop is left,
// innermost first, so that a turn in progress unwinds to the main loop, which then ends.
void ProgrammEndeEinleiten();
bool ProgrammEndet();
// Only for tests that start the program again in the same process.
void ProgrammEndeZuruecksetzen();
