// Rounds view and round panel: the panel dialog, its controls and the view's texts.
#pragma once

#define IDD_ROUND_PANEL 200
#define IDC_PANEL_PLAYERS 3001
#define IDC_PANEL_CARD 3002
#define IDC_PANEL_START 3004
#define IDC_PANEL_DURATION 3005
#define IDC_PANEL_FINISH 3006

#define IDS_UNKNOWN_COURSE 1100
#define IDS_ASK_DELETE_ROUND 1101
#define IDS_ASK_DELETE_ROUNDS 1102
#define IDS_PRINT_ROUNDS 1103
#define IDS_ROUND_NOT_ADDED 1104
#define IDS_ROUND_NOT_UPDATED 1105
#define IDS_ROUNDS_NOT_DELETED 1106
