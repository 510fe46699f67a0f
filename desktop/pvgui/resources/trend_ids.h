// The score trend window, opened from the Statistics tab.
#pragma once

#define IDC_STATS_TREND 511

#define IDS_TREND_TITLE 1620         // followed by the player's name
#define IDS_TREND_GROSS 1621
#define IDS_TREND_AVERAGE 1622
#define IDS_TREND_DIFFERENTIAL 1623
#define IDS_TREND_EMPTY 1624
#define IDS_TREND_LEFT_OUT 1625      // %d drawn of %d checked rounds
#define IDS_HELP_STATS_TREND 1626
#define IDS_TREND_SCORE 1627         // each followed by its value
#define IDS_TREND_DIFFERENTIAL_SHORT 1628
#define IDS_TREND_AVERAGE_SHORT 1629
#define IDS_TREND_INDEX 1630
#define IDS_TREND_INDEX_SHORT 1631
