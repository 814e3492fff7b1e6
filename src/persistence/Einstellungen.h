// The settings file "Kaufrado.cfg": names, seating and the three options.
#pragma once

// False (after the warning) when the file could not be read; the values then stay as they were.
bool EinstellungenLesen();
// False (after the warning) when the file could not be replaced; the old one then stays as it was. A file
// there that cannot be read is first kept as "Kaufrado.cfg.defekt", with a word to the player.
bool EinstellungenSchreiben();
// The seating beyond the running game: a seat that is out only because it was eliminated comes back in
// the next game, so it is shown and stored as taking part.
bool Sitzt(int p);
