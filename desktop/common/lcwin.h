// The golf database library's operations (pvdata.dll). Plain C calls, __cdecl,
// undecorated names; nonzero means success. One database is open per process.
#pragma once

#include <cstdint>

#ifdef _WIN32
#define LCWIN_CALL __cdecl
#else
#define LCWIN_CALL
#endif

#if defined(_WIN32) && defined(PVDATA_BUILDING_DLL)
#define LCWIN_API __declspec(dllexport)
#else
#define LCWIN_API
#endif

extern "C" {
LCWIN_API int LCWIN_CALL LcWinOpenGolfDatabase(const char* path);
LCWIN_API int LCWIN_CALL LcWinCloseGolfDatabase(void);
LCWIN_API int LCWIN_CALL LcWinSaveGolfDatabaseAs(const char* path);
LCWIN_API int LCWIN_CALL LcWinProcessPilotUser(int reserved);
LCWIN_API int LCWIN_CALL LcWinImportGolfFile(const char* path, int* added, int* ignored);
LCWIN_API int LCWIN_CALL LcWinGetRecordByID(int type, void* buffer, int id);
LCWIN_API int LCWIN_CALL LcWinGetFirstRecord(int type, void* buffer);
LCWIN_API int LCWIN_CALL LcWinGetNextRecord(int type, void* buffer);
LCWIN_API int LCWIN_CALL LcWinNewRecord(int type, void* buffer);
LCWIN_API int LCWIN_CALL LcWinUpdateRecord(int type, void* buffer, int flags);
LCWIN_API int LCWIN_CALL LcWinMarkRecordDeleted(int type, int id);

// The same operations on wide (UTF-16) paths, for paths the ANSI code page cannot hold
// (a user folder whose name has a letter outside it). The narrow ones above take paths
// in the ANSI code page.
LCWIN_API int LCWIN_CALL LcWinOpenGolfDatabaseW(const wchar_t* path);
LCWIN_API int LCWIN_CALL LcWinSaveGolfDatabaseAsW(const wchar_t* path);

// What an import did, or why it did nothing.
enum LcWinImportProblem {
  LCWIN_IMPORT_DONE = 0,
  LCWIN_IMPORT_NO_FILE = 1,      // no file of that name in its folder
  LCWIN_IMPORT_NO_FOLDER = 2,    // its folder or drive does not exist or cannot be reached
  LCWIN_IMPORT_FOLDER = 3,       // the path names a folder
  LCWIN_IMPORT_UNREADABLE = 4,   // access refused, or the file could not be read
  LCWIN_IMPORT_TOO_LARGE = 5,    // far larger than any course file
  LCWIN_IMPORT_NO_COURSES = 6,   // read, but it holds no course exchange text
  LCWIN_IMPORT_NOT_STORED = 7,   // no database open, or the courses could not be stored
};
struct LcWinImportReport {
  int added;         // courses added
  int ignored;       // courses already present, left as they were
  int changedNames;  // texts of the added courses the ANSI code page could not hold
  int problem;       // an LcWinImportProblem
};
// Imports like LcWinImportGolfFile (the path may carry blanks and quotes around it);
// nonzero when the file was imported. The report is always filled.
LCWIN_API int LCWIN_CALL LcWinImportGolfFileW(const wchar_t* path, LcWinImportReport* report);
// Reads the file as the import would, without a database: nonzero when it holds courses
// to import; the report's problem says why not, its counts stay 0.
LCWIN_API int LCWIN_CALL LcWinCheckGolfFileW(const wchar_t* path, LcWinImportReport* report);
}
