// Resource and command ids. Numbers are fixed: menus, commands, dialogs and their
// controls are addressed by them throughout the program.
#pragma once

// Menus: the menu bar and one popup per tab.
#define IDM_PLAYERS_POPUP 208
#define IDM_MAIN_MENU 209
#define IDM_COURSES_POPUP 210
#define IDM_ROUNDS_POPUP 211
#define IDM_STATS_POPUP 212

// Commands.
#define IDC_FILE_OPEN 106
#define IDC_FILE_EXIT 107
#define IDC_HELP_ABOUT 108
#define IDC_ADD 113
#define IDC_EDIT 114
#define IDC_DELETE 115
#define IDC_FILE_NEW 117
#define IDC_FILE_PRINT 121
#define IDC_HELP_TOPICS 127
#define IDC_VIEW_TOOLBAR 130
#define IDC_VIEW_STATUSBAR 132
#define IDC_VIEW_OPTIONS 133
#define IDC_TOGGLE_SYNC 134
#define IDC_FILE_SAVE_AS 135
#define IDC_COURSES_IMPORT 136
#define IDC_INSTALL_HANDHELD 139
#define IDC_COURSES_COPY 140
#define IDC_VIEW_SPLIT 143
#define IDC_STATS_CHECK 505
#define IDC_STATS_UNCHECK 506
#define IDC_STATS_ALL 507
#define IDC_STATS_NONE 508
#define IDC_STATS_SAVE_WEB 509
#define IDC_ROUNDS_SAVE_WEB 510
// Keys without a menu item: the panes and the tabs of the main window.
#define IDC_NEXT_PANE 144
#define IDC_PREVIOUS_PANE 145
#define IDC_NEXT_TAB 146
#define IDC_PREVIOUS_TAB 147
#define IDC_EXTENSION_FIRST 5000
#define IDC_EXTENSION_LAST 5100

// Bitmaps, cursors, icon.
#define IDB_TOOLBAR 118
#define IDB_SYNC 122
#define IDB_CHECKBOXES 204
// The same pictures drawn at 24 pixels (id + 1000) and at 32 pixels (id + 2000).
#define IDB_LARGER_STEP 1000
#define IDB_TOOLBAR_24 1118
#define IDB_TOOLBAR_32 2118
#define IDB_SYNC_24 1122
#define IDB_SYNC_32 2122
#define IDB_CHECKBOXES_24 1204
#define IDB_CHECKBOXES_32 2204
#define IDR_CURSOR_SPLIT_HORZ 132  // bar wider than tall
#define IDR_CURSOR_SPLIT_VERT 201  // bar taller than wide
#define IDI_PINVALE 120
#define IDR_MAIN_KEYS 213  // the main window's shortcut keys

// Dialogs and their controls.
#define IDD_IMPORT 124
#define IDC_IMPORT_PATH 1107
#define IDC_IMPORT_BROWSE 1108
#define IDD_CONFIRM_HANDHELD 126
#define IDD_IMPORT_RESULT 203
#define IDC_RESULT_ADDED 3020
#define IDC_RESULT_IGNORED 3021

// String table.
#define IDS_PLAYER_N 1
#define IDS_GAME_TOTALS 2
#define IDS_GAME 3
#define IDS_PLAYER_1 4
#define IDS_PLAYER_2 5
#define IDS_PLAYER_3 6
#define IDS_PLAYER_4 7
#define IDS_WAGER 8
#define IDS_OPTIONS 9
#define IDS_EVEN 10
#define IDS_WON 11
#define IDS_LOST 12
#define IDS_PUTTS 13
#define IDS_PENALTY_STROKES 14
#define IDS_GREENS_HIT 15
#define IDS_FAIRWAYS_DRIVEN 16
#define IDS_SAND_SAVES 17
#define IDS_DATE 18
#define IDS_SCORE 19
#define IDS_COURSE 20
#define IDS_SCORE_STATISTICS 21
#define IDS_PAR 22
#define IDS_VS_PAR 23
#define IDS_PERFORMANCE_STATISTICS 24
#define IDS_PAR_3 25
#define IDS_PAR_4 26
#define IDS_PAR_5 27
#define IDS_ALL 28
#define IDS_LOW_18 29
#define IDS_HIGH_18 30
#define IDS_LOW_9 31
#define IDS_HIGH_9 32
#define IDS_AVE_18_SCORE 33
#define IDS_AVE_9_SCORE 34
#define IDS_AVE_SCORE 35
#define IDS_AVE_SCORE_VS_PAR 36
#define IDS_AVE_PUTTS 37
#define IDS_AVE_PUTTS_GIR 38
#define IDS_AVE_PENALTY 39
#define IDS_GREENS_IN_REGULATION 40
#define IDS_FAIRWAYS_HIT 41
#define IDS_EAGLES 43
#define IDS_BIRDIES 44
#define IDS_PARS 45
#define IDS_DOUBLE_BOGEYS 46
#define IDS_TRIPLE_BOGEYS 47
#define IDS_ZERO_PUTTS 48
#define IDS_ONE_PUTTS 49
#define IDS_TWO_PUTTS 50
#define IDS_THREE_PUTTS 51
#define IDS_BOGEYS 52
#define IDS_ALL_GRAPH 53
#define IDS_PERCENTAGES 54
#define IDS_TOTALS 55
#define IDS_STATS_DOCUMENT 56
#define IDS_DATE_OF_REPORT 61
#define IDS_ROUNDS_PLAYED 62
#define IDS_DATE_RANGE_TO 63
#define IDS_TOTAL_ROUNDS 64
#define IDS_TOTAL_ROUNDS_COUNTS 65  // "%d" placeholders, filled by hand
#define IDS_GREENSIDE_BUNKERS 66
#define IDS_AVE_DRIVE 67

// The shell's own texts.
#define IDS_CAPTION 1000
#define IDS_TAB_ROUNDS 1001
#define IDS_TAB_STATISTICS 1002
#define IDS_TAB_COURSES 1003
#define IDS_TAB_PLAYERS 1004
#define IDS_COUNT_ROUND_ONE 1010
#define IDS_COUNT_ROUNDS 1011
#define IDS_COUNT_STATISTICS 1012
#define IDS_COUNT_COURSE_ONE 1013
#define IDS_COUNT_COURSES 1014
#define IDS_COUNT_PLAYER_ONE 1015
#define IDS_COUNT_PLAYERS 1016
#define IDS_MSG_NONE_OPENED 1021
#define IDS_MSG_CANNOT_CREATE 1022
#define IDS_MSG_ABNORMAL_END 1024
#define IDS_MSG_SAVE_AS_FAILED 1026
#define IDS_MSG_DAMAGED_RECORD_ONE 1060
#define IDS_MSG_DAMAGED_RECORDS 1061
#define IDS_MSG_FIELD_RANGE 1064
#define IDS_MSG_DAMAGED_PAGES 1065
#define IDS_MSG_READ_ONLY 1066
#define IDS_FILTER_DATABASE 1030  // '|' separates the filter's parts
#define IDS_TITLE_OPEN_DATABASE 1031
#define IDS_TITLE_NEW_DATABASE 1032
#define IDS_TITLE_SAVE_DATABASE_AS 1033
#define IDS_FILTER_IMPORT 1035
#define IDS_TITLE_OPEN_IMPORT 1036
#define IDS_COL_PLAYERS 1040
#define IDS_COL_NAME 1041
#define IDS_COL_CITY 1042
#define IDS_COL_STATE 1043
#define IDS_COL_SHORT_NAME 1044
#define IDS_COL_HANDICAP 1045
// Menu help: popups of the menu bar by position, commands by IDS_HELP_BASE + id.
#define IDS_HELP_POPUP_FILE 1900
#define IDS_HELP_POPUP_TAB 1901
#define IDS_HELP_POPUP_VIEW 1902
#define IDS_HELP_POPUP_HELP 1903
#define IDS_HELP_UNKNOWN 1904
#define IDS_HELP_BASE 2000
// Toolbar tips: IDS_TIP_BASE + tab * IDS_TIP_TAB_STEP + command id.
#define IDS_TIP_BASE 4000
#define IDS_TIP_TAB_STEP 1000

#include "players_ids.h"
#include "webpages_ids.h"
#include "extensions_ids.h"
#include "round_editor_ids.h"
#include "rounds_view_ids.h"
#include "statistics_ids.h"
#include "printing_ids.h"

#include "courses_ids.h"
#include "help_ids.h"
#include "trend_ids.h"
#include "file_problems_ids.h"
#include "handicap_ids.h"
#include "settle_up_ids.h"
