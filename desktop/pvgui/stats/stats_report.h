// The printed statistics report of the Statistics tab.
#pragma once

// Prints the statistics as they stand in the view (StatsTotals and the chosen player).
void StatsViewPrint();
// The same report for the given player (0: none chosen), StatsTotals as they stand.
void PrintStatsReport(int playerId);
