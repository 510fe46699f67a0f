// What the last LcWinOpenGolfDatabase found, beyond its yes or no (pvdata.dll): the
// program words its message from it.
#pragma once

#include "lcwin.h"

enum PvDataOpenResultCode {
  PVDATA_OPEN_OK = 1,               // open for reading and writing
  PVDATA_OPEN_DAMAGED_RECORDS = 2,  // open read-only: some records could not be read
  PVDATA_OPEN_NOT_A_DATABASE = 3,   // refused: not a Pinvale database
  PVDATA_OPEN_DAMAGED = 4,          // refused: a Pinvale database too damaged to open
  PVDATA_OPEN_FAILED = 5,           // refused: the file could not be read, made or upgraded
};

extern "C" {
// One of the codes above; *unreadableRecords (may be null) is the number of records that
// could not be read (only with PVDATA_OPEN_DAMAGED_RECORDS; 0 there when every record
// read but the file's pages are damaged, which the first write finds). While such a file
// is open, writes return 0 and LcWinSaveGolfDatabaseAs writes the readable records to a
// new database.
LCWIN_API int LCWIN_CALL PvDataOpenResult(int* unreadableRecords);
}
