// The printed statistics report of the Statistics tab.
#pragma once

// The same report for the given player (0: none chosen), StatsTotals as they stand.
void PrintStatsReport(int playerId);
