// The open golf database: one SQLite file, every record also held in memory.
//
// Rules of this library (the program relies on them; tests check each):
// - Record ids are per record type, from 1, never reused: a new record gets the largest
//   id of its type ever stored plus one. Player id 1 is the owner; new players start at 2
//   and EnsureOwner makes id 1 when it is missing. Ids are read from the file, never
//   trusted as indexes: memory holds one slot per record read.
// - Each record is stored as its exact bytes beside the columns the library queries
//   (deleted mark, a course's name, city and state, a player's full name, a round's
//   courseId), all written by the same statement.
// - Deletion is a mark: a deleted record is never delivered again and cannot be updated;
//   its id stays used.
// - GetFirst/GetNext deliver the live records of a type in ascending id.
// - Every write is one durable transaction unless a batch (Begin/Commit) is open.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pvdata {

bool StoreIsOpen();
// Opens or, when no file is at the path, creates a database. A file that is not a
// Pinvale database, or too damaged to read, is refused without being written. A file
// with damaged records opens read-only with the records that could be read.
bool StoreOpen(const std::string& path);

enum class OpenOutcome {
  Opened,         // a whole database, open for reading and writing
  OpenedDamaged,  // open read-only: `unreadable` records could not be read (0: the
                  // records read, but the file's pages are damaged; found at the first write)
  NotADatabase,   // refused: not a Pinvale database (or of a newer version)
  Damaged,        // refused: a Pinvale database too damaged to read, or a journal unfit for it
  Unreadable,     // refused: the file could not be read, created or upgraded
};
struct OpenReport {
  OpenOutcome outcome;
  int unreadable;
};
// What the last StoreOpen found (or the first write found after it).
OpenReport StoreLastOpen();
// True while the open database is a damaged file: writes are refused until Save As.
bool StoreReadOnly();
void StoreClose();
// A consistent copy of the open database at the path (replacing what is there); of a
// damaged file, a new database holding the records that could be read.
bool StoreSaveAs(const std::string& path);

// Reads of live records; false for an unknown type, id or a deleted record.
bool StoreGet(int type, int id, void* out);
bool StoreFirst(int type, void* out);
bool StoreNext(int type, void* out);

// Writes. StoreAdd gives the record the next id of its type (in its recordId) and stores
// it; StoreUpdate stores a live record under its recordId; StorePutOwner stores player 1
// whether it is missing, deleted or present.
bool StoreAdd(int type, void* record);
bool StoreUpdate(int type, const void* record);
bool StoreMarkDeleted(int type, int id);
bool StorePutOwner(const void* player);

// Lookups on the stored columns; 0 when no live record matches.
int StoreFindPlayer(std::string_view fullName);
int StoreFindCourse(std::string_view name, std::string_view city, std::string_view state);
bool StoreCourseInUse(int courseId);
// The live rounds that seat the player, ascending, at most capacity into ids; returns
// how many there are.
int StorePlayerRounds(int playerId, int* ids, int capacity);
// A number that changes whenever a read may deliver something else than before.
uint32_t StoreChangeCount();

// One transaction around many writes. Rollback also restores the records in memory.
bool StoreBegin();
bool StoreCommit();
void StoreRollback();
bool StoreInBatch();

}  // namespace pvdata
