// Changes to the group of players of a round that keep every per-seat field with its
// player: the slot itself, its putts-tracked bit and its place in each game entry.
#pragma once

#include "records.h"

// The first slot of the round that holds the player, or -1 when none does.
int PlayerSlot(const RoundRecord& round, int playerId);

// The number of game entries that may be read: gameCount held to 0..15.
int UsableGameCount(const RoundRecord& round);

// Takes slot 1..3 out of the group: every later slot moves up one place with all its
// fields, its putts-tracked bit and its seat flag and handicap in each game; the last
// place is cleared. Slot 0 (the round's first player) and other values change nothing.
void RemoveGroupSlot(RoundRecord* round, int slot);

// A tee index read from a record, held to the tees that exist: outside 0..teeCount-1
// it is tee 0.
int HeldTeeIndex(int teeIndex, int teeCount);
