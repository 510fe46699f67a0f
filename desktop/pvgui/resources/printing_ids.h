// Ids of the printing resources: the print dialog template with its round options, and
// the texts printed on the pages.
#pragma once

// The print dialog's template (the system's own number for it) and its two options.
#define IDD_PRINT_ROUNDS 1538
#define IDC_PRINT_GAME_RESULTS 1121
#define IDC_PRINT_IN_COLOR 1122

#define IDS_PRINT_TITLE_PLAYERS 1450
#define IDS_PRINT_TITLE_COURSES 1451
#define IDS_PRINT_TITLE_SCORECARD 1452
#define IDS_PRINT_PAGE 1453
#define IDS_PRINT_WEB_ADDRESS 1454
#define IDS_PRINT_HANDICAP 1455
#define IDS_PRINT_USGA_INDEX 1456
#define IDS_PRINT_AVERAGE_SCORE 1457
#define IDS_PRINT_SCORED_BY 1458
#define IDS_PRINT_ATTESTED 1459
#define IDS_PRINT_RATING 1460
#define IDS_PRINT_SLOPE 1461
#define IDS_PRINT_ROUNDS_DOCUMENT 1462
#define IDS_PRINT_CITY_STATE 1463
#define IDS_PRINT_SCALE_LOW 1464
#define IDS_PRINT_SCALE_HIGH 1465
// The printed course list's hole grid and a block continued on the next page.
#define IDS_PRINT_COL_HOLE 1466
#define IDS_PRINT_COL_PAR 1467
#define IDS_PRINT_COL_LENGTH 1468
#define IDS_PRINT_COL_HANDICAP 1469
#define IDS_PRINT_TOTAL 1470
#define IDS_PRINT_CONTINUED 1471  // %s: the course's name
