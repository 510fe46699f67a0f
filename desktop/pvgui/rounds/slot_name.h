// The name the round and scores editors show for a filled player slot.
#pragma once

#include <string>

// The player's fullName, or "Player %d" with the slot number 1 to 4 when the player
// cannot be read.
std::string SlotPlayerName(int playerId, int slot);
