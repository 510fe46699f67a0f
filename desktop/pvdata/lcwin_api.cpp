// The exported operations: argument checks and the library's rules on top of the store.
// Null pointers, unknown types and calls without an open database return 0.
#include <cstring>
#include <string>

#include "bounded_text.h"
#include "lcwin.h"
#include "platform_file.h"
#include "pvdata_open.h"
#include "pvdata_batch.h"
#include "records.h"
#include "store.h"

namespace {

constexpr size_t kMaxImportFileBytes = 64u << 20;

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

// The import path as a command line may carry it: blanks and one pair of quotes around.
std::string UnquotedPath(const char* path) {
  std::string_view p(path);
  auto trim = [&p] {
    while (!p.empty() && (p.front() == ' ' || p.front() == '\t')) p.remove_prefix(1);
    while (!p.empty() && (p.back() == ' ' || p.back() == '\t' || p.back() == '\r' ||
                          p.back() == '\n')) {
      p.remove_suffix(1);
    }
  };
  trim();
  if (!p.empty() && p.front() == '"') {
    p.remove_prefix(1);
    if (!p.empty() && p.back() == '"') p.remove_suffix(1);
    trim();
  }
  return std::string(p);
}

// The owner, player 1, named after the login name, is made when it is missing (never
// stored, or deleted by an older copy of the database).
bool MakeOwnerIfMissing() {
  if (!pvdata::StoreIsOpen()) return false;
  PlayerRecord owner;
  if (pvdata::StoreGet(RECORD_PLAYER, OWNER_PLAYER_ID, &owner)) return true;
  std::string name = pvdata::LoginName();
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

}  // namespace

extern "C" {

int LCWIN_CALL LcWinOpenGolfDatabase(const char* path) {
  return Guarded([&] { return path && *path && pvdata::StoreOpen(path); });
}

int LCWIN_CALL LcWinCloseGolfDatabase(void) {
  pvdata::StoreClose();
  return 1;
}

int LCWIN_CALL LcWinSaveGolfDatabaseAs(const char* path) {
  return Guarded([&] { return path && *path && pvdata::StoreSaveAs(path); });
}

int LCWIN_CALL LcWinProcessPilotUser(int /*reserved*/) { return Guarded(MakeOwnerIfMissing); }

int LCWIN_CALL LcWinImportGolfFile(const char* path, int* added, int* ignored) {
  if (added) *added = 0;
  if (ignored) *ignored = 0;
  return Guarded([&] {
    std::string text;
    return path && pvdata::StoreIsOpen() &&
           pvdata::ReadWholeFile(UnquotedPath(path), kMaxImportFileBytes, &text) &&
           PvDataImportCourseText(text.data(), text.size(), added, ignored);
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

}  // extern "C"
