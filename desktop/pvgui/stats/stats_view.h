// What the Statistics view offers beyond its tab operations.
#pragma once

#include <cstdint>
#include <vector>

// Refills the player box and reloads the statistics (after the data changed).
void StatsViewRefresh();
// The record id of the player selected in the view's player box, or 0 when none is.
int StatsViewSelectedPlayer();
// The recordIds of the checked rounds, in the rounds list's order.
std::vector<int32_t> StatsViewCheckedRounds();
// The one function told after the checked rounds may have changed (a check mark, a new
// player, a reload); nullptr for none.
void StatsViewOnChecksChanged(void (*listener)());
