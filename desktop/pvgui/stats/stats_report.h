// The printed statistics report of the Statistics tab.
#pragma once

// Prints the statistics as they stand in the view (StatsTotals and the chosen player).
void StatsViewPrint();
