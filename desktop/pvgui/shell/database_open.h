// Every open of a database file by the program: under a fault guard of its own, so that
// no file, however damaged, can take the program down, and with the message a damaged
// file calls for.
#pragma once

#include <windows.h>

// Opens the file through the library. Returns the library's open result
// (PVDATA_OPEN_*); PVDATA_OPEN_DAMAGED when the library faulted on it, which then holds
// no database open.
int OpenDatabaseGuarded(const wchar_t* path);

// True for the results with which a database is open.
bool DatabaseOpened(int result);

// After an open with damaged records: says how many records could not be read and that
// the file stays as it is until Save As. Does nothing after any other result.
void ReportDamagedRecords(HWND owner, int result, const wchar_t* path);

// After a write the library refused: when the open database is a damaged file, which
// takes no write, says so (with Save As as the way on) and returns true; otherwise
// returns false and the caller reports the refusal as before.
bool ReportReadOnlyDatabase(HWND owner);

