// Ids of the round editor and the player scores editor.
#pragma once

// The round editor.
#define IDD_ROUND_EDITOR 122
#define IDC_RE_SCORES 3
#define IDC_RE_NEW_COURSE 4
#define IDC_RE_ADD 5
#define IDC_RE_REMOVE 6
#define IDC_RE_NEW_PLAYER 7
#define IDC_RE_FRONT9 1090
#define IDC_RE_DATE 1091
#define IDC_RE_TEES 1093
#define IDC_RE_BACK9 1094
#define IDC_RE_AVAILABLE 1095
#define IDC_RE_GROUP 1096
#define IDC_RE_SYNC 1097
#define IDC_RE_COURSE 1032
#define IDC_RE_DATE_SPIN 1123
#define IDC_RE_YARDS 3065
#define IDC_RE_METERS 3066

// The player scores editor; hole h of a row is the row's first id + h.
#define IDD_SCORES_EDITOR 131
#define IDC_SE_HANDICAP 1025
#define IDC_SE_PLAYER 1034
#define IDC_SE_TEES 1093
#define IDC_SE_STROKES_FIRST 2000
#define IDC_SE_STROKES_TOTAL 2018
#define IDC_SE_PUTTS_BOX 2019
#define IDC_SE_PUTTS_FIRST 2020
#define IDC_SE_PUTTS_TOTAL 2038
#define IDC_SE_PENALTIES_BOX 2039
#define IDC_SE_PENALTIES_FIRST 2040
#define IDC_SE_PENALTIES_TOTAL 2058
#define IDC_SE_FAIRWAY_FIRST 2059
#define IDC_SE_BUNKER_FIRST 2077
#define IDC_SE_SAND_SAVE_FIRST 2095
#define IDC_SE_DRIVE_FIRST 3027
#define IDC_SE_DRIVE_LAST 3044
#define IDC_SE_PAR_FIRST 3045

// Texts of the two editors.
#define IDS_RE_FOUR_PLAYERS 1150
#define IDS_RE_NO_COURSE 1151
#define IDS_RE_COL_GROUP 1152
#define IDS_RE_COL_AVAILABLE 1153
