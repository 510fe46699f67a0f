// Ids of the export extensions, the About box and the Options sheet.

// About box.
#define IDD_ABOUT 113
#define IDC_ABOUT_MODULES 1101
#define IDC_ABOUT_PRODUCT 1102
#define IDC_ABOUT_VERSION 1103
#define IDC_ABOUT_LEGAL 1104
#define IDC_ABOUT_USER 1105
#define IDC_ABOUT_LICENSE 1106
#define IDC_ABOUT_WEB 1110

// Options sheet: the Synchronization and Desktop pages.
#define IDD_OPTIONS_SYNC 105
#define IDC_PURGE_ASK 1112
#define IDC_PURGE_DELETE 1113
#define IDC_PURGE_NEVER 1114
#define IDC_PURGE_GROUP 1117
#define IDC_PURGE_COURSES 1032
#define IDC_PURGE_ROUNDS 1033
#define IDC_PURGE_PLAYERS 1034
#define IDD_OPTIONS_DESKTOP 1539
#define IDC_CONFIRM_DELETES 3000
#define IDC_UNITS_YARDS 3024
#define IDC_UNITS_METERS 3025

// Texts.
#define IDS_MSG_EXTENSION_FAULT 1350  // %s: the extension's file
#define IDS_ABOUT_VERSION 1351        // %s: the version
#define IDS_ABOUT_COL_MODULE 1352
#define IDS_ABOUT_COL_VERSION 1353
#define IDS_ABOUT_COL_SIZE 1354
#define IDS_ABOUT_USER 1355           // %s: the handheld owner's name
#define IDS_OPTIONS_TITLE 1356
