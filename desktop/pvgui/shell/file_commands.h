// File commands that replace the database the program works on: Open, New and
// Save As. Open and New also run at start-up, before the main window exists.
#pragma once

#include <windows.h>

// 1 when a database was opened, 0 when the user cancelled (the previous one is open again).
int OpenDatabaseCommand(HWND owner);
// 1 when a new database was created and opened, 0 otherwise.
int NewDatabaseCommand(HWND owner);
void SaveDatabaseAsCommand(HWND owner);
