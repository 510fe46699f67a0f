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
}
