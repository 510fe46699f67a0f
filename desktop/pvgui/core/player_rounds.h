// The rounds of one player, from the database library's list of them (not a walk over
// every round of the database). Platform-free.
#pragma once

#include <vector>

// The ids of the live rounds that seat the player, in the library's order (ascending
// id); empty without an open database.
std::vector<int> PlayerRoundIds(int playerId);
