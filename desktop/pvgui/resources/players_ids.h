// Players view and player editor.
#pragma once

#define IDD_PLAYER 119
#define IDC_PLAYER_FULL_NAME 1023
#define IDC_PLAYER_SHORT_NAME 1024
#define IDC_PLAYER_HANDICAP_VALUE 1025
#define IDC_PLAYER_SYNC 1097
#define IDC_PLAYER_KIND 1099
#define IDC_PLAYER_MALE 3063
#define IDC_PLAYER_FEMALE 3064

#define IDS_PLAYER_EXISTS 1250
#define IDS_DELETE_PLAYER 1251
#define IDS_DELETE_PLAYERS 1252
#define IDS_CANNOT_DELETE_OWNER 1253
#define IDS_HANDICAP_TEXT 1254    // one %d slot, filled by hand
#define IDS_USGA_INDEX_TEXT 1255  // two %d slots: whole (with its sign), tenth
#define IDS_AVERAGE_TEXT 1256     // one %d slot
#define IDS_KIND_HANDICAP 1257    // the kind list's items, in kind order
#define IDS_KIND_USGA_INDEX 1258
#define IDS_KIND_AVERAGE 1259
#define IDS_PRINT_PLAYERS 1260
#define IDS_PLAYER_NOT_ADDED 1261
#define IDS_PLAYER_NOT_STORED 1262

// The handicap index from the player's rounds.
#define IDC_PLAYER_FROM_ROUNDS 1610
#define IDC_PLAYER_FROM_ROUNDS_NOTE 1611
#define IDS_FROM_ROUNDS_BEST 1600       // two %d slots: used, looked at
#define IDS_FROM_ROUNDS_BEST_LESS 1601  // four: used, looked at, whole, tenth
#define IDS_FROM_ROUNDS_NEEDS 1602      // one: counting rounds found
