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
// Prints the statistics as they stand in the view (StatsTotals and the chosen player).
void StatsViewPrint();
