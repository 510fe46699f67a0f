// Library calls beside the LcWin set, exported by pvdata.dll like them: the rounds of one
// player, which the library keeps a list of, so that the statistics of a player read his
// rounds alone and not every round of the database; and a count of the changes, so that
// a view that keeps what it read knows when to read it again.
#pragma once

#include "lcwin.h"

extern "C" {
// The ids of the live rounds that seat the player, in ascending id (the library's
// order), at most `capacity` of them into ids; returns how many there are (0 without an
// open database), so a first call with capacity 0 sizes the array.
LCWIN_API int LCWIN_CALL PvDataGetPlayerRounds(int playerId, int* ids, int capacity);
// Changes (to some other value) with every write, rolled-back batch, open and close:
// while it stays the same, every read delivers what it delivered before.
LCWIN_API unsigned LCWIN_CALL PvDataChangeCount(void);
}
