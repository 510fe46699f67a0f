#include "store.h"

#include <array>
#include <cstring>
#include <vector>

#include "bounded_text.h"
#include "file_check.h"
#include "platform_file.h"
#include "records.h"
#include "sqlite3.h"

namespace pvdata {

namespace {

constexpr int kTypeCount = 3;
constexpr size_t kRecordIdOffset = 8;  // recordId, common to the three records

// SQLite settings: memory-mapped reads and a page cache that holds a large file, so that
// the load at open costs few system calls (under Wine each one is expensive).
constexpr const char* kConnectionSetup =
    "PRAGMA synchronous=FULL;"
    "PRAGMA mmap_size=268435456;"
    "PRAGMA cache_size=-65536;"
    "PRAGMA temp_store=MEMORY;";

constexpr const char* kSchema =
    "CREATE TABLE courses(id INTEGER PRIMARY KEY, deleted INTEGER NOT NULL,"
    " name TEXT NOT NULL, city TEXT NOT NULL, state TEXT NOT NULL, data BLOB NOT NULL);"
    "CREATE TABLE players(id INTEGER PRIMARY KEY, deleted INTEGER NOT NULL,"
    " full_name TEXT NOT NULL, data BLOB NOT NULL);"
    "CREATE TABLE rounds(id INTEGER PRIMARY KEY, deleted INTEGER NOT NULL,"
    " course_id INTEGER NOT NULL, data BLOB NOT NULL);"
    "CREATE INDEX courses_place ON courses(name, city, state) WHERE deleted=0;"
    "CREATE INDEX players_name ON players(full_name) WHERE deleted=0;"
    "CREATE INDEX rounds_course ON rounds(course_id) WHERE deleted=0;";

enum : unsigned char { kAbsent = 0, kLive = 1, kDeleted = 2 };

// The records of one type: record id i at bytes[i * size], its state in state[i].
struct Table {
  size_t size = 0;
  std::vector<unsigned char> bytes;
  std::vector<unsigned char> state;
  int32_t maxId = 0;
  int32_t cursor = 0;  // id last delivered by GetFirst/GetNext
  sqlite3_stmt* insert = nullptr;
  sqlite3_stmt* update = nullptr;
  sqlite3_stmt* markDeleted = nullptr;
  sqlite3_stmt* load = nullptr;
  sqlite3_stmt* largestId = nullptr;
};

struct TableSql {
  const char* insert;
  const char* update;
  const char* markDeleted;
  const char* load;
  const char* largestId;
};
constexpr std::array<TableSql, kTypeCount> kTableSql = {{
    {"INSERT INTO courses(id, deleted, name, city, state, data) VALUES(?1, 0, ?2, ?3, ?4, ?5)",
     "UPDATE courses SET deleted=0, name=?2, city=?3, state=?4, data=?5 WHERE id=?1",
     "UPDATE courses SET deleted=1 WHERE id=?1", "SELECT id, deleted, data FROM courses",
     "SELECT max(id) FROM courses"},
    {"INSERT INTO players(id, deleted, full_name, data) VALUES(?1, 0, ?2, ?3)",
     "UPDATE players SET deleted=0, full_name=?2, data=?3 WHERE id=?1",
     "UPDATE players SET deleted=1 WHERE id=?1", "SELECT id, deleted, data FROM players",
     "SELECT max(id) FROM players"},
    {"INSERT INTO rounds(id, deleted, course_id, data) VALUES(?1, 0, ?2, ?3)",
     "UPDATE rounds SET deleted=0, course_id=?2, data=?3 WHERE id=?1",
     "UPDATE rounds SET deleted=1 WHERE id=?1", "SELECT id, deleted, data FROM rounds",
     "SELECT max(id) FROM rounds"},
}};

struct MemoryUndo {
  int type;
  int32_t id;
  int32_t maxId;
  unsigned char state;
  std::vector<unsigned char> bytes;  // empty when the slot did not exist
};

// Module state: the one open database.
struct Database {
  sqlite3* db = nullptr;
  std::array<Table, kTypeCount> tables;
  sqlite3_stmt* findPlayer = nullptr;
  sqlite3_stmt* findCourse = nullptr;
  sqlite3_stmt* courseInUse = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* beginRead = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;
  bool inBatch = false;
  std::string path;  // as the program gave it
  // What the open transaction changed in memory, to be put back when it fails: after a
  // failed write the file may not even be readable until the disk is back, so memory is
  // never reloaded from it then.
  std::vector<MemoryUndo> undo;
};
Database g;

Table* TableFor(int type) {
  if (!g.db || type < 0 || type >= kTypeCount) return nullptr;
  return &g.tables[static_cast<size_t>(type)];
}

bool Prepare(const char* sql, sqlite3_stmt** stmt) {
  return sqlite3_prepare_v3(g.db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) == SQLITE_OK;
}

// Runs a prepared statement that returns no rows, and resets it.
bool Run(sqlite3_stmt* stmt) {
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE;
}

// Runs a one-value query; 0 when it returns no row.
int64_t QueryInt(sqlite3_stmt* stmt) {
  const int64_t value = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : 0;
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return value;
}

void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Binds the id, the type's own columns and the record bytes, in the order of kTableSql.
void BindRecord(int type, sqlite3_stmt* stmt, int id, const void* record, size_t size) {
  sqlite3_bind_int(stmt, 1, id);
  int next = 2;
  if (type == RECORD_COURSE) {
    const auto* course = static_cast<const CourseRecord*>(record);
    BindText(stmt, next++, FieldText(course->name));
    BindText(stmt, next++, FieldText(course->city));
    BindText(stmt, next++, FieldText(course->state));
  } else if (type == RECORD_PLAYER) {
    BindText(stmt, next++, FieldText(static_cast<const PlayerRecord*>(record)->fullName));
  } else {
    sqlite3_bind_int(stmt, next++, static_cast<const RoundRecord*>(record)->courseId);
  }
  sqlite3_bind_blob(stmt, next, record, static_cast<int>(size), SQLITE_STATIC);
}

void SetRecordId(void* record, int32_t id) {
  std::memcpy(static_cast<unsigned char*>(record) + kRecordIdOffset, &id, sizeof id);
}

void Grow(Table& t, int32_t id) {
  const size_t need = static_cast<size_t>(id) + 1;
  if (t.state.size() >= need) return;
  size_t capacity = t.state.empty() ? need : t.state.size();
  while (capacity < need) capacity *= 2;
  t.state.resize(capacity, kAbsent);
  t.bytes.resize(capacity * t.size);
}

// Notes the slot's present content before a transaction changes it.
void SaveForUndo(int type, int32_t id) {
  const Table& t = g.tables[static_cast<size_t>(type)];
  MemoryUndo entry{type, id, t.maxId, kAbsent, {}};
  const auto slot = static_cast<size_t>(id);
  if (slot < t.state.size()) {
    entry.state = t.state[slot];
    entry.bytes.assign(&t.bytes[slot * t.size], &t.bytes[slot * t.size] + t.size);
  }
  g.undo.push_back(std::move(entry));
}

// Puts memory back as it was before the open transaction.
void UndoMemory() {
  for (auto it = g.undo.rbegin(); it != g.undo.rend(); ++it) {
    Table& t = g.tables[static_cast<size_t>(it->type)];
    const auto slot = static_cast<size_t>(it->id);
    if (slot < t.state.size()) {
      t.state[slot] = it->state;
      if (!it->bytes.empty()) std::memcpy(&t.bytes[slot * t.size], it->bytes.data(), t.size);
    }
    t.maxId = it->maxId;
  }
  g.undo.clear();
}

// A transaction that did not commit: the file goes back through SQLite's rollback (or,
// when the disk refuses even that, through the journal at the next access) and memory
// through the undo notes, so the two agree either way.
void Abandon() {
  Run(g.rollback);
  UndoMemory();
}

void Remember(Table& t, int32_t id, const void* record, unsigned char state) {
  Grow(t, id);
  unsigned char* slot = &t.bytes[static_cast<size_t>(id) * t.size];
  std::memcpy(slot, record, t.size);
  SetRecordId(slot, id);
  t.state[static_cast<size_t>(id)] = state;
  if (id > t.maxId) t.maxId = id;
}

// Reads every record of the three tables into memory, in one read transaction. Memory
// changes only when every table was read whole.
bool LoadAll() {
  if (!Run(g.beginRead)) return false;
  std::array<Table, kTypeCount> loaded;
  bool ok = true;
  for (size_t type = 0; type < g.tables.size() && ok; ++type) {
    Table& t = loaded[type];
    sqlite3_stmt* load = g.tables[type].load;
    t.size = g.tables[type].size;
    // One allocation of the final size: growing by doubling would touch twice the memory.
    const int64_t largest = QueryInt(g.tables[type].largestId);
    if (largest > 0 && largest <= INT32_MAX / 2) Grow(t, static_cast<int32_t>(largest));
    int rc;
    while ((rc = sqlite3_step(load)) == SQLITE_ROW) {
      const int64_t id = sqlite3_column_int64(load, 0);
      if (id < 1 || id > INT32_MAX / 2) {
        ok = false;
        break;
      }
      const void* data = sqlite3_column_blob(load, 2);
      const int bytes = sqlite3_column_bytes(load, 2);
      const auto id32 = static_cast<int32_t>(id);
      if (data && static_cast<size_t>(bytes) == t.size) {
        Remember(t, id32, data, sqlite3_column_int(load, 1) ? kDeleted : kLive);
      } else if (id32 > t.maxId) {
        t.maxId = id32;  // an unreadable record: never delivered, its id stays used
      }
    }
    if (rc != SQLITE_DONE) ok = false;
    sqlite3_reset(load);
  }
  Run(g.commit);
  if (!ok) return false;
  for (size_t type = 0; type < g.tables.size(); ++type) {
    Table& t = g.tables[type];
    t.bytes = std::move(loaded[type].bytes);
    t.state = std::move(loaded[type].state);
    t.maxId = loaded[type].maxId;
    t.cursor = 0;
  }
  return true;
}

void FinalizeAll() {
  for (Table& t : g.tables) {
    for (sqlite3_stmt* s : {t.insert, t.update, t.markDeleted, t.load, t.largestId}) {
      sqlite3_finalize(s);
    }
    t = Table{};
  }
  for (sqlite3_stmt* s : {g.findPlayer, g.findCourse, g.courseInUse, g.begin, g.beginRead, g.commit,
                           g.rollback}) {
    sqlite3_finalize(s);
  }
}

bool PrepareAll() {
  static constexpr std::array<size_t, kTypeCount> kSizes = {
      sizeof(CourseRecord), sizeof(PlayerRecord), sizeof(RoundRecord)};
  for (size_t type = 0; type < g.tables.size(); ++type) {
    Table& t = g.tables[type];
    t.size = kSizes[type];
    const TableSql& sql = kTableSql[type];
    if (!Prepare(sql.insert, &t.insert) || !Prepare(sql.update, &t.update) ||
        !Prepare(sql.markDeleted, &t.markDeleted) || !Prepare(sql.load, &t.load) ||
        !Prepare(sql.largestId, &t.largestId)) {
      return false;
    }
  }
  return Prepare("SELECT id FROM players WHERE deleted=0 AND full_name=?1 ORDER BY id LIMIT 1",
                 &g.findPlayer) &&
         Prepare("SELECT id FROM courses WHERE deleted=0 AND name=?1 AND city=?2 AND state=?3"
                 " ORDER BY id LIMIT 1",
                 &g.findCourse) &&
         Prepare("SELECT 1 FROM rounds WHERE deleted=0 AND course_id=?1 LIMIT 1", &g.courseInUse) &&
         Prepare("BEGIN IMMEDIATE", &g.begin) && Prepare("BEGIN", &g.beginRead) &&
         Prepare("COMMIT", &g.commit) &&
         Prepare("ROLLBACK", &g.rollback);
}

void CloseConnection() {
  FinalizeAll();
  sqlite3_close(g.db);
  g = Database{};
}

// Makes the empty database beside the path and moves it into place once it is whole, so
// a power cut while it is made leaves no file (the next open makes it again) rather than
// an empty or cut-off one that would be refused as foreign. SQLite writes nothing until
// the first transaction, so the identity and the tables arrive together.
bool CreateDatabase(const std::string& path) {
  const std::string temp = path + ".pvnew";
  RemoveFile(temp);
  RemoveFile(temp + "-journal");
  static const std::string kCreate = std::string("PRAGMA page_size=4096;") + kConnectionSetup +
                                     "BEGIN IMMEDIATE;"
                                     "PRAGMA application_id=1347830850;"
                                     "PRAGMA user_version=1;" +
                                     kSchema + "COMMIT;";
  static_assert(kApplicationId == 1347830850 && kFormatVersion == 1, "literals above");
  sqlite3* made = nullptr;
  bool ok = sqlite3_open_v2(PathForSqlite(temp).c_str(), &made,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
            sqlite3_exec(made, kCreate.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  ok = sqlite3_close(made) == SQLITE_OK && ok;
  ok = ok && MoveFileOver(temp, path);
  if (!ok) {
    RemoveFile(temp);
    RemoveFile(temp + "-journal");
    return false;
  }
  return sqlite3_open_v2(PathForSqlite(path).c_str(), &g.db, SQLITE_OPEN_READWRITE, nullptr) ==
             SQLITE_OK &&
         sqlite3_exec(g.db, kConnectionSetup, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool OpenExisting(const std::string& path, uint64_t size) {
  std::string header;
  uint64_t journalSize = 0;
  const bool hotJournal = StatFile(path + "-journal", &journalSize) == FileState::Present &&
                          journalSize > 0;
  if (!ReadFilePrefix(path, kHeaderSize, &header) ||
      !IsPinvaleDatabaseHeader(header, size, hotJournal)) {
    return false;
  }
  if (sqlite3_open_v2(PathForSqlite(path).c_str(), &g.db, SQLITE_OPEN_READWRITE, nullptr) !=
      SQLITE_OK) {
    return false;
  }
  return sqlite3_exec(g.db, kConnectionSetup, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

bool StoreIsOpen() { return g.db != nullptr; }

bool StoreOpen(const std::string& path) {
  StoreClose();
  if (path.empty()) return false;
  uint64_t size = 0;
  const FileState state = StatFile(path, &size);
  bool created = false;
  bool ok;
  if (state == FileState::Missing) {
    ok = CreateDatabase(path);
    created = true;
  } else {
    ok = state == FileState::Present && OpenExisting(path, size);
  }
  ok = ok && sqlite3_busy_timeout(g.db, 2000) == SQLITE_OK && PrepareAll() && LoadAll();
  if (!ok) {
    CloseConnection();
    if (created) {
      RemoveFile(path);
      RemoveFile(path + "-journal");
    }
    return false;
  }
  g.path = path;
  return true;
}

void StoreClose() {
  if (!g.db) return;
  if (g.inBatch) Run(g.rollback);
  CloseConnection();
}

bool StoreSaveAs(const std::string& path) {
  if (!g.db || path.empty() || g.inBatch) return false;
  if (SameFile(g.path, path)) return true;  // already there, every write durable
  const std::string temp = path + ".pvtmp";
  RemoveFile(temp);
  sqlite3* copy = nullptr;
  bool ok = sqlite3_open_v2(PathForSqlite(temp).c_str(), &copy,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
            sqlite3_exec(copy, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", g.db, "main");
    ok = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
  }
  ok = sqlite3_close(copy) == SQLITE_OK && ok;
  // A journal left beside the file being replaced belongs to the old file: SQLite would
  // play it into the copy.
  if (ok) RemoveFile(path + "-journal");
  ok = ok && MoveFileOver(temp, path);
  if (!ok) {
    RemoveFile(temp);
    RemoveFile(temp + "-journal");
  }
  return ok;
}

bool StoreGet(int type, int id, void* out) {
  const Table* t = TableFor(type);
  if (!t || id < 1 || id > t->maxId || t->state[static_cast<size_t>(id)] != kLive) return false;
  std::memcpy(out, &t->bytes[static_cast<size_t>(id) * t->size], t->size);
  return true;
}

bool StoreFirst(int type, void* out) {
  Table* t = TableFor(type);
  if (!t) return false;
  t->cursor = 0;
  return StoreNext(type, out);
}

bool StoreNext(int type, void* out) {
  Table* t = TableFor(type);
  if (!t) return false;
  for (int32_t id = t->cursor + 1; id <= t->maxId; ++id) {
    if (t->state[static_cast<size_t>(id)] == kLive) {
      t->cursor = id;
      std::memcpy(out, &t->bytes[static_cast<size_t>(id) * t->size], t->size);
      return true;
    }
  }
  t->cursor = t->maxId;
  return false;
}

namespace {

// One write: its own durable transaction, or a part of the open batch.
class WriteScope {
 public:
  // Inside a batch the transaction must still be open: SQLite ends it by itself after
  // some I/O errors, and later writes would then commit one by one.
  WriteScope() : own_(!g.inBatch) {
    if (own_) g.undo.clear();
    ok_ = own_ ? Run(g.begin) : !sqlite3_get_autocommit(g.db);
  }
  ~WriteScope() {
    if (own_ && ok_ && !done_) Abandon();
  }
  bool ok() const { return ok_; }
  bool Commit() {
    done_ = true;
    if (!own_) return true;
    if (Run(g.commit)) {
      g.undo.clear();
      return true;
    }
    Abandon();
    return false;
  }
  WriteScope(const WriteScope&) = delete;
  WriteScope& operator=(const WriteScope&) = delete;

 private:
  bool own_;
  bool ok_ = false;
  bool done_ = false;
};

bool Write(int type, sqlite3_stmt* stmt, int32_t id, const void* record) {
  Table& t = g.tables[static_cast<size_t>(type)];
  // The stored bytes carry their own id, whatever the caller's buffer held.
  std::vector<unsigned char> bytes(static_cast<const unsigned char*>(record),
                                   static_cast<const unsigned char*>(record) + t.size);
  SetRecordId(bytes.data(), id);
  WriteScope scope;
  if (!scope.ok()) return false;
  BindRecord(type, stmt, id, bytes.data(), t.size);
  if (!Run(stmt)) return false;
  SaveForUndo(type, id);
  Remember(t, id, bytes.data(), kLive);
  return scope.Commit();
}

}  // namespace

bool StoreAdd(int type, void* record) {
  Table* t = TableFor(type);
  if (!t || t->maxId >= INT32_MAX / 2) return false;
  int32_t id = t->maxId + 1;
  if (type == RECORD_PLAYER && id == OWNER_PLAYER_ID) id = OWNER_PLAYER_ID + 1;
  if (!Write(type, t->insert, id, record)) return false;
  SetRecordId(record, id);
  return true;
}

bool StoreUpdate(int type, const void* record) {
  Table* t = TableFor(type);
  if (!t) return false;
  int32_t id;
  std::memcpy(&id, static_cast<const unsigned char*>(record) + kRecordIdOffset, sizeof id);
  if (id < 1 || id > t->maxId || t->state[static_cast<size_t>(id)] != kLive) return false;
  return Write(type, t->update, id, record);
}

bool StorePutOwner(const void* player) {
  Table* t = TableFor(RECORD_PLAYER);
  if (!t) return false;
  const bool stored = OWNER_PLAYER_ID <= t->maxId &&
                      t->state[static_cast<size_t>(OWNER_PLAYER_ID)] != kAbsent;
  return Write(RECORD_PLAYER, stored ? t->update : t->insert, OWNER_PLAYER_ID, player);
}

bool StoreMarkDeleted(int type, int id) {
  Table* t = TableFor(type);
  if (!t || id < 1 || id > t->maxId || t->state[static_cast<size_t>(id)] != kLive) return false;
  WriteScope scope;
  if (!scope.ok()) return false;
  sqlite3_bind_int(t->markDeleted, 1, id);
  if (!Run(t->markDeleted)) return false;
  SaveForUndo(type, id);
  t->state[static_cast<size_t>(id)] = kDeleted;
  return scope.Commit();
}

int StoreFindPlayer(std::string_view fullName) {
  if (!g.db) return 0;
  BindText(g.findPlayer, 1, fullName);
  return static_cast<int>(QueryInt(g.findPlayer));
}

int StoreFindCourse(std::string_view name, std::string_view city, std::string_view state) {
  if (!g.db) return 0;
  BindText(g.findCourse, 1, name);
  BindText(g.findCourse, 2, city);
  BindText(g.findCourse, 3, state);
  return static_cast<int>(QueryInt(g.findCourse));
}

bool StoreCourseInUse(int courseId) {
  if (!g.db) return false;
  sqlite3_bind_int(g.courseInUse, 1, courseId);
  return QueryInt(g.courseInUse) != 0;
}

bool StoreBegin() {
  if (!g.db || g.inBatch || !Run(g.begin)) return false;
  g.undo.clear();
  g.inBatch = true;
  return true;
}

bool StoreCommit() {
  if (!g.db || !g.inBatch) return false;
  g.inBatch = false;
  if (Run(g.commit)) {
    g.undo.clear();
    return true;
  }
  Abandon();
  return false;
}

void StoreRollback() {
  if (!g.db || !g.inBatch) return;
  g.inBatch = false;
  Abandon();
}

bool StoreInBatch() { return g.inBatch; }

}  // namespace pvdata

namespace pvdata {
int StorePlayerRounds(int playerId, int* ids, int capacity) {
  if (!g.db) return 0;
  int count = 0;
  const Table& t = g.tables[RECORD_ROUND];
  for (int32_t id = 1; id <= t.maxId; ++id) {
    if (t.state[static_cast<size_t>(id)] != kLive) continue;
    const auto* round = reinterpret_cast<const RoundRecord*>(&t.bytes[static_cast<size_t>(id) * t.size]);
    bool seated = false;
    for (const RoundPlayer& slot : round->players) seated = seated || (playerId != 0 && slot.playerId == playerId);
    if (!seated) continue;
    if (count < capacity) ids[count] = id;
    ++count;
  }
  return count;
}
}  // namespace pvdata
