// String ids of the CSV export extension's own string table.
#pragma once

#define IDS_CSV_MENU 1380
#define IDS_CSV_HELP 1381
#define IDS_CSV_HEADER 1382  // column titles separated by '|'
#define IDS_CSV_MALE 1383
#define IDS_CSV_FEMALE 1384
#define IDS_CSV_FILTER 1385  // '|' separates the filter's parts
#define IDS_CSV_DEFAULT_NAME 1386
#define IDS_CSV_WRITE_FAILED 1387  // %s: the file
#define IDS_CSV_CAPTION 1388
#define IDS_CSV_TITLE 1389
