// Library calls beside the LcWin set: many writes in one transaction (the program's
// delete of many rounds, the demo-data tool), exported by pvdata.dll like the LcWin
// calls, and an import from text in memory (the fuzz target, and LcWinImportGolfFile
// itself), linked statically and not exported.
#pragma once

#include <cstddef>

#include "lcwin.h"

extern "C" {
// Opens one transaction on the open database; the LcWin writes that follow join it.
LCWIN_API int LCWIN_CALL PvDataBeginBatch(void);
// Makes the batch durable; 0 when it could not, and then nothing of it is stored.
LCWIN_API int LCWIN_CALL PvDataCommitBatch(void);
// Drops every write of the batch, in the file and in memory.
LCWIN_API void LCWIN_CALL PvDataRollbackBatch(void);
}

// Imports course exchange text as LcWinImportGolfFile imports a file: in one transaction,
// adding the courses not yet present and counting the others; 0 and nothing added when
// the text holds no readable course block or a batch is open. Counts may be null.
int PvDataImportCourseText(const char* text, size_t size, int* added, int* ignored);
