// The Statistics tab's dialog and its controls.
#pragma once

#define IDD_STATISTICS 202
#define IDC_STATS_PLAYER 3007
#define IDC_STATS_ALL_BUTTON 3008
#define IDC_STATS_NONE_BUTTON 3009
#define IDC_STATS_PUTT_ROUNDS 3010
#define IDC_STATS_ROUND_COUNT 3011
#define IDC_STATS_ROUNDS 3012
#define IDC_STATS_SCORES 3013
#define IDC_STATS_PERF 3014

// The Statistics tab's own texts.
#define IDS_STATS_UNKNOWN_COURSE 1300
