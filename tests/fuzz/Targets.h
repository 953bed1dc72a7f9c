#pragma once

// What the fuzzer can be set upon. Each target goes on for as long as its campaign does.

class Campaign;

/// The random player, now and then restarting on the same or a later date. A warning, negative
/// gold, two main screens at once and a place without a way on are findings. The seed also chooses
/// the set-up: its three lowest bits are painting on the model, the reduced main screen and a rich
/// save.
void FuzzPlay(Campaign& campaign);

/// The random player on saves that are well formed but hold nonsense. Warnings are expected here.
void FuzzSaveValues(Campaign& campaign);

/// Damaged bytes and texts as the save file, which is either read or kept aside unchanged.
void FuzzSaveFile(Campaign& campaign);

/// The game's own table rows, damaged, through the records' constructors and the text helpers.
void FuzzTableText(Campaign& campaign);

/// Damaged messages of another player, read as an object and as a list of objects.
void FuzzSerializer(Campaign& campaign);
