// What the Statistics view offers beyond its tab operations.
#pragma once

// Refills the player box and reloads the statistics (after the data changed).
void StatsViewRefresh();
// The record id of the player selected in the view's player box, or 0 when none is.
int StatsViewSelectedPlayer();
