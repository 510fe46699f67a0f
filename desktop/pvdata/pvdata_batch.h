// Library calls that are not part of the exported LcWin set: many writes in one
// transaction (the demo-data tool) and an import from text in memory (the fuzz target,
// and LcWinImportGolfFile itself). Linked statically; pvdata.dll does not export them.
#pragma once

#include <cstddef>

// Opens one transaction on the open database; the LcWin writes that follow join it.
int PvDataBeginBatch();
// Makes the batch durable; 0 when it could not, and then nothing of it is stored.
int PvDataCommitBatch();
// Drops every write of the batch, in the file and in memory.
void PvDataRollbackBatch();

// Imports course exchange text as LcWinImportGolfFile imports a file: in one transaction,
// adding the courses not yet present and counting the others; 0 and nothing added when
// the text holds no readable course block or a batch is open. Counts may be null.
int PvDataImportCourseText(const char* text, size_t size, int* added, int* ignored);
