// The exported operations: argument checks and the library's rules on top of the store.
// Null pointers, unknown types and calls without an open database return 0.
#include <cstring>
#include <string>

#include "ansi_text.h"
#include "bounded_text.h"
#include "course_import.h"
#include "exchange_reader.h"
#include "lcwin.h"
#include "platform_file.h"
#include "pvdata_open.h"
#include "pvdata_batch.h"
#include "pvdata_query.h"
#include "quoted_path.h"
#include "records.h"
#include "store.h"

namespace {

constexpr size_t MAX_IMPORT_FILE_BYTES = 64u << 20;

bool KnownType(int type) { return RecordSize(type) != 0; }

// Operations that allocate report running out of memory as a failure; nothing is thrown
// into the program. (Reads never allocate.)
template <typename Operation>
int Guarded(Operation operation) {
  try {
    return operation() ? 1 : 0;
  } catch (...) {
    return 0;
  }
}

// The owner, player 1, named after the login name, is made when it is missing (never
// stored, or deleted by an older copy of the database).
bool MakeOwnerIfMissing() {
  if (!pvdata::StoreIsOpen()) return false;
  PlayerRecord owner;
  if (pvdata::StoreGet(RECORD_PLAYER, OWNER_PLAYER_ID, &owner)) return true;
  // Record texts are in the ANSI code page; the login name need not be.
  std::string name = pvdata::AnsiFromUtf8(pvdata::LoginName(), nullptr);
  if (name.empty()) name = "Owner";
  std::memset(&owner, 0, sizeof owner);
  owner.syncFlag = 1;
  owner.recordId = OWNER_PLAYER_ID;
  SetFieldText(owner.fullName, name);
  SetFieldText(owner.shortName, name);
  owner.handicapKind = HANDICAP_KIND_HANDICAP;
  return pvdata::StorePutOwner(&owner);
}

// A player whose non-empty full name a live player already has is not added: the
// existing player's id is put in recordId instead.
bool AddRecord(int type, void* buffer) {
  if (!buffer || !KnownType(type) || !pvdata::StoreIsOpen()) return false;
  if (type == RECORD_PLAYER) {
    auto* player = static_cast<PlayerRecord*>(buffer);
    const std::string_view name = FieldText(player->fullName);
    if (!name.empty()) {
      if (const int existing = pvdata::StoreFindPlayer(name)) {
        player->recordId = existing;
        return false;
      }
    }
  }
  return pvdata::StoreAdd(type, buffer);
}

// A course stays while a live round names it; the owner player is never deleted.
bool MarkDeleted(int type, int id) {
  if (!KnownType(type) || !pvdata::StoreIsOpen()) return false;
  if (type == RECORD_COURSE && pvdata::StoreCourseInUse(id)) return false;
  if (type == RECORD_PLAYER && id == OWNER_PLAYER_ID) return false;
  return pvdata::StoreMarkDeleted(type, id);
}

int ImportProblem(pvdata::FileRead read) {
  switch (read) {
    case pvdata::FileRead::Done: return LCWIN_IMPORT_DONE;
    case pvdata::FileRead::NoFile: return LCWIN_IMPORT_NO_FILE;
    case pvdata::FileRead::NoFolder: return LCWIN_IMPORT_NO_FOLDER;
    case pvdata::FileRead::Folder: return LCWIN_IMPORT_FOLDER;
    case pvdata::FileRead::TooLarge: return LCWIN_IMPORT_TOO_LARGE;
    case pvdata::FileRead::Unreadable: break;
  }
  return LCWIN_IMPORT_UNREADABLE;
}

// Reads the import file; false with the report's problem set when it cannot be read.
bool ReadImportFile(const std::string& path, std::string* text, LcWinImportReport* report) {
  *report = LcWinImportReport{0, 0, 0, LCWIN_IMPORT_DONE};
  report->problem = ImportProblem(pvdata::ReadWholeFile(std::string(UnquotedPath(std::string_view(path))), MAX_IMPORT_FILE_BYTES, text));
  return report->problem == LCWIN_IMPORT_DONE;
}

int ImportFile(const std::string& path, LcWinImportReport* report) {
  return Guarded([&] {
    std::string text;
    if (!ReadImportFile(path, &text, report)) return false;
    if (!pvdata::StoreIsOpen()) {
      report->problem = LCWIN_IMPORT_NOT_STORED;
      return false;
    }
    return ImportCourseText(text.data(), text.size(), report) != 0;
  });
}

}  // namespace

extern "C" {

int LCWIN_CALL LcWinOpenGolfDatabase(const char* path) {
  return Guarded([&] { return path && *path && pvdata::StoreOpen(pvdata::PathFromAnsi(path)); });
}

int LCWIN_CALL LcWinOpenGolfDatabaseW(const wchar_t* path) {
  return Guarded([&] { return path && *path && pvdata::StoreOpen(pvdata::PathFromWide(path)); });
}

int LCWIN_CALL LcWinCloseGolfDatabase(void) {
  pvdata::StoreClose();
  return 1;
}

int LCWIN_CALL LcWinSaveGolfDatabaseAs(const char* path) {
  return Guarded([&] { return path && *path && pvdata::StoreSaveAs(pvdata::PathFromAnsi(path)); });
}

int LCWIN_CALL LcWinSaveGolfDatabaseAsW(const wchar_t* path) {
  return Guarded([&] { return path && *path && pvdata::StoreSaveAs(pvdata::PathFromWide(path)); });
}

int LCWIN_CALL LcWinProcessPilotUser(int /*reserved*/) { return Guarded(MakeOwnerIfMissing); }

int LCWIN_CALL LcWinImportGolfFile(const char* path, int* added, int* ignored) {
  LcWinImportReport report{0, 0, 0, LCWIN_IMPORT_NO_FILE};
  const int ok = path && ImportFile(pvdata::PathFromAnsi(path), &report);
  if (added) *added = report.added;
  if (ignored) *ignored = report.ignored;
  return ok;
}

int LCWIN_CALL LcWinImportGolfFileW(const wchar_t* path, LcWinImportReport* report) {
  LcWinImportReport unused;
  if (!report) report = &unused;
  *report = LcWinImportReport{0, 0, 0, LCWIN_IMPORT_NO_FILE};
  return path && ImportFile(pvdata::PathFromWide(path), report);
}

int LCWIN_CALL LcWinCheckGolfFileW(const wchar_t* path, LcWinImportReport* report) {
  LcWinImportReport unused;
  if (!report) report = &unused;
  *report = LcWinImportReport{0, 0, 0, LCWIN_IMPORT_NO_FILE};
  return path && Guarded([&] {
           std::string text;
           if (!ReadImportFile(pvdata::PathFromWide(path), &text, report)) return false;
           if (!pvdata::ReadCourseExchangeText(text).empty()) return true;
           report->problem = LCWIN_IMPORT_NO_COURSES;
           return false;
         });
}

int LCWIN_CALL LcWinGetRecordByID(int type, void* buffer, int id) {
  return buffer && pvdata::StoreGet(type, id, buffer) ? 1 : 0;
}

int LCWIN_CALL LcWinGetFirstRecord(int type, void* buffer) {
  return buffer && pvdata::StoreFirst(type, buffer) ? 1 : 0;
}

int LCWIN_CALL LcWinGetNextRecord(int type, void* buffer) {
  return buffer && pvdata::StoreNext(type, buffer) ? 1 : 0;
}

int LCWIN_CALL LcWinNewRecord(int type, void* buffer) {
  return Guarded([&] { return AddRecord(type, buffer); });
}

int LCWIN_CALL LcWinUpdateRecord(int type, void* buffer, int /*flags*/) {
  return Guarded([&] { return buffer && KnownType(type) && pvdata::StoreUpdate(type, buffer); });
}

int LCWIN_CALL LcWinMarkRecordDeleted(int type, int id) {
  return Guarded([&] { return MarkDeleted(type, id); });
}

int LCWIN_CALL PvDataOpenResult(int* unreadableRecords) {
  const pvdata::OpenReport report = pvdata::StoreLastOpen();
  if (unreadableRecords) *unreadableRecords = report.unreadable;
  switch (report.outcome) {
    case pvdata::OpenOutcome::Opened: return PVDATA_OPEN_OK;
    case pvdata::OpenOutcome::OpenedDamaged: return PVDATA_OPEN_DAMAGED_RECORDS;
    case pvdata::OpenOutcome::NotADatabase: return PVDATA_OPEN_NOT_A_DATABASE;
    case pvdata::OpenOutcome::Damaged: return PVDATA_OPEN_DAMAGED;
    case pvdata::OpenOutcome::Unreadable: break;
  }
  return PVDATA_OPEN_FAILED;
}

int LCWIN_CALL PvDataGetPlayerRounds(int playerId, int* ids, int capacity) {
  return pvdata::StorePlayerRounds(playerId, ids, ids ? capacity : 0);
}

unsigned LCWIN_CALL PvDataChangeCount(void) { return pvdata::StoreChangeCount(); }

}  // extern "C"
