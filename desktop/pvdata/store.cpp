#include "store.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <cstring>
#include <vector>

#include "compact_record.h"
#include "database_copy.h"
#include "file_check.h"
#include "format_upgrade.h"
#include "gathered_writes.h"
#include "platform_file.h"
#include "player_rounds.h"
#include "record_columns.h"
#include "record_table.h"
#include "records.h"
#include "sqlite3.h"

namespace pvdata {

namespace {

constexpr int TYPE_COUNT = 3;
constexpr size_t RECORD_ID_OFFSET = 8;  // recordId, common to the three records
constexpr int32_t MAX_RECORD_ID = INT32_MAX / 2;

// SQLite settings: memory-mapped reads and a page cache that holds a large file, so that
// the load at open costs few system calls (under Wine each one is expensive). Connect
// maps the whole of a larger file.
constexpr const char* CONNECTION_SETUP =
    "PRAGMA synchronous=FULL;"
    "PRAGMA mmap_size=268435456;"
    "PRAGMA cache_size=-65536;"
    "PRAGMA temp_store=MEMORY;";
constexpr uint64_t LEAST_MAP = uint64_t{256} << 20;
constexpr uint64_t MOST_MAP = uint64_t{1536} << 20;  // within SQLite's own limit

constexpr const char* SCHEMA =
    "CREATE TABLE courses(id INTEGER PRIMARY KEY, deleted INTEGER NOT NULL,"
    " name TEXT NOT NULL, city TEXT NOT NULL, state TEXT NOT NULL, data BLOB NOT NULL);"
    "CREATE TABLE players(id INTEGER PRIMARY KEY, deleted INTEGER NOT NULL,"
    " full_name TEXT NOT NULL, data BLOB NOT NULL);"
    "CREATE TABLE rounds(id INTEGER PRIMARY KEY, deleted INTEGER NOT NULL,"
    " course_id INTEGER NOT NULL, data BLOB NOT NULL);"
    "CREATE INDEX courses_place ON courses(name, city, state) WHERE deleted=0;"
    "CREATE INDEX players_name ON players(full_name) WHERE deleted=0;"
    "CREATE INDEX rounds_course ON rounds(course_id) WHERE deleted=0;";

// The records of one type and the statements that store them.
struct Table {
  RecordTable records;
  int32_t maxId = 0;   // the largest id stored; new records get the next one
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
constexpr std::array<TableSql, TYPE_COUNT> TABLE_SQL = {{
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
  bool existed;  // false: the transaction made the slot
  unsigned char state;
  std::vector<unsigned char> bytes;
};

// Module state: the one open database.
struct Database {
  sqlite3* db = nullptr;
  std::array<Table, TYPE_COUNT> tables;
  sqlite3_stmt* findPlayer = nullptr;
  sqlite3_stmt* findCourse = nullptr;
  sqlite3_stmt* courseInUse = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* beginRead = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;
  bool inBatch = false;
  // A damaged file, open with the records that could be read: nothing is written to it;
  // Save As writes those records to a new file.
  bool readOnly = false;
  // The file's pages were checked for damage that no read of the records shows (a page
  // used twice, a broken free list) and that a write would spread: once, before the
  // first write, so that opening stays a single read of the records.
  bool structureChecked = false;
  std::string path;  // as the program gave it
  PlayerRounds playerRounds;     // the live rounds of each player
  std::vector<unsigned char> blob;  // a round's compact form while it is bound
  // What the open transaction changed in memory, to be put back when it fails: after a
  // failed write the file may not even be readable until the disk is back, so memory is
  // never reloaded from it then.
  std::vector<MemoryUndo> undo;
};
Database g;
OpenReport g_lastOpen;
// Counts the changes of what the reads deliver (writes, undos, opens and closes), for
// callers that keep what they read and want to know whether it still holds.
uint32_t g_changes;

Table* TableFor(int type) {
  if (!g.db || type < 0 || type >= TYPE_COUNT) return nullptr;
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

// Binds the id, the type's own columns and the record bytes, in the order of TABLE_SQL.
// A round is stored in its compact form (kept in g.blob until the statement has run).
void BindRecord(int type, sqlite3_stmt* stmt, int id, const void* record, size_t size) {
  sqlite3_bind_int(stmt, 1, id);
  const int next = BindRecordColumns(type, stmt, record);
  if (type == RECORD_ROUND) {
    CompactRecord(record, size, &g.blob);
    // An empty form (a round of zeros) is still a blob, not a null.
    static const unsigned char EMPTY_BYTE = 0;
    sqlite3_bind_blob(stmt, next, g.blob.empty() ? &EMPTY_BYTE : g.blob.data(),
                      static_cast<int>(g.blob.size()), SQLITE_STATIC);
    return;
  }
  sqlite3_bind_blob(stmt, next, record, static_cast<int>(size), SQLITE_STATIC);
}

// The round in a slot that holds a live one; false when it holds none.
bool ReadLiveRound(const Table& t, int32_t id, RoundRecord* round) {
  const size_t slot = t.records.Find(id);
  if (slot == RecordTable::NONE || t.records.StateAt(slot) != kLive) return false;
  t.records.Read(slot, round);
  return true;
}

void SetRecordId(void* record, int32_t id) {
  std::memcpy(static_cast<unsigned char*>(record) + RECORD_ID_OFFSET, &id, sizeof id);
}

// The slot of a live record, RecordTable::NONE when the id holds none.
size_t LiveSlot(const Table& t, int32_t id) {
  const size_t slot = t.records.Find(id);
  return slot != RecordTable::NONE && t.records.StateAt(slot) == kLive ? slot
                                                                        : RecordTable::NONE;
}

// Notes the slot's present content before a transaction changes it.
void SaveForUndo(int type, int32_t id) {
  const Table& t = g.tables[static_cast<size_t>(type)];
  MemoryUndo entry{type, id, t.maxId, false, 0, {}};
  const size_t slot = t.records.Find(id);
  if (slot != RecordTable::NONE) {
    entry.existed = true;
    entry.state = t.records.StateAt(slot);
    entry.bytes.resize(t.records.RecordBytes());
    t.records.Read(slot, entry.bytes.data());
  }
  g.undo.push_back(std::move(entry));
}

// Puts memory back as it was before the open transaction.
void UndoMemory() {
  if (!g.undo.empty()) ++g_changes;
  for (auto it = g.undo.rbegin(); it != g.undo.rend(); ++it) {
    Table& t = g.tables[static_cast<size_t>(it->type)];
    if (it->type == RECORD_ROUND) {
      RoundRecord now{};
      const bool wasLive = it->existed && it->state == kLive;
      g.playerRounds.Change(it->id, ReadLiveRound(t, it->id, &now) ? &now : nullptr,
                            wasLive ? reinterpret_cast<const RoundRecord*>(it->bytes.data()) : nullptr);
    }
    const size_t slot = t.records.Find(it->id);
    if (slot != RecordTable::NONE) {
      if (it->existed) {
        t.records.Put(it->id, it->bytes.data(), it->state);  // its slot exists: no allocation
      } else {
        t.records.Remove(slot);
      }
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

// Whether the file may take writes: its structure passes SQLite's quick check (run once
// a session). A file that fails it is damaged: from then on it is read-only.
bool WritableStructure() {
  if (g.readOnly) return false;
  if (g.structureChecked) return true;
  sqlite3_stmt* check = nullptr;
  bool sound = sqlite3_prepare_v2(g.db, "PRAGMA quick_check(1)", -1, &check, nullptr) == SQLITE_OK &&
               sqlite3_step(check) == SQLITE_ROW;
  const auto* verdict = sound ? sqlite3_column_text(check, 0) : nullptr;
  sound = verdict && std::strcmp(reinterpret_cast<const char*>(verdict), "ok") == 0;
  const int rc = sqlite3_finalize(check) & 0xff;
  if (!sound && rc != SQLITE_CORRUPT && rc != SQLITE_NOTADB && rc != SQLITE_OK) {
    return false;  // the check could not run (a busy or failing disk): try again later
  }
  g.structureChecked = true;
  if (!sound) {
    g.readOnly = true;
    g_lastOpen = {OpenOutcome::OpenedDamaged, 0};
  }
  return sound;
}

void Remember(Table& t, int32_t id, const void* record, unsigned char state) {
  ++g_changes;
  t.records.Put(id, record, state);
  if (id > t.maxId) t.maxId = id;
}

enum class LoadResult { Whole, SomeUnreadable, Damaged, Failed };

// A row of the load query: a record's id, its state and its bytes as stored (a round of
// the current format: its compact form).
struct Row {
  int32_t id;
  unsigned char state;
  const unsigned char* data;
  size_t bytes;
};

// Whether a row of the load query may hold a record as this library stores it, and then
// what it holds. Each record must come after the last one read: the table delivers its
// rows in ascending id, and a row out of place shows a damaged table whose ids cannot be
// trusted. A compact form is checked as it is kept (KeepRow).
bool ReadableRow(sqlite3_stmt* load, bool compact, size_t size, int32_t lastId, Row* row) {
  if (sqlite3_column_type(load, 0) != SQLITE_INTEGER) return false;
  const int64_t id = sqlite3_column_int64(load, 0);
  if (id < 1 || id > MAX_RECORD_ID || id <= lastId) return false;
  if (sqlite3_column_type(load, 1) != SQLITE_INTEGER) return false;
  const int64_t deleted = sqlite3_column_int64(load, 1);
  if (deleted != 0 && deleted != 1) return false;
  if (sqlite3_column_type(load, 2) != SQLITE_BLOB) return false;
  row->id = static_cast<int32_t>(id);
  row->state = deleted ? kDeleted : kLive;
  row->data = static_cast<const unsigned char*>(sqlite3_column_blob(load, 2));
  row->bytes = static_cast<size_t>(sqlite3_column_bytes(load, 2));
  return compact ? row->data || row->bytes == 0 : row->data && row->bytes == size;
}

// Keeps a readable row's record as the last slot of the table, carrying the row's id;
// false, changing nothing, when a compact form is damaged. `record` is room for one
// record.
bool KeepRow(RecordTable* records, bool compact, const Row& row, unsigned char* record) {
  if (compact) {
    // A whole form is kept as it is; only one that does not carry its id is made again.
    if (!records->PutCompact(row.id, row.data, row.bytes, row.state)) return false;
    int32_t storedId = 0;
    records->ReadPart(records->Count() - 1, RECORD_ID_OFFSET, &storedId, sizeof storedId);
    if (storedId == row.id) return true;
    records->Read(records->Count() - 1, record);
  } else {
    std::memcpy(record, row.data, records->RecordBytes());
  }
  SetRecordId(record, row.id);
  records->Put(row.id, record, row.state);
  return true;
}

// The seats of the round in a slot, read without expanding the rest of it.
PlayerRounds::Seats SeatsAt(const RecordTable& records, size_t slot) {
  PlayerRounds::Seats seats{};
  for (size_t seat = 0; seat < seats.size(); ++seat) {
    records.ReadPart(slot, offsetof(RoundRecord, players) + seat * sizeof(RoundPlayer) +
                               offsetof(RoundPlayer, playerId),
                     &seats[seat], sizeof seats[seat]);
  }
  return seats;
}

// Reads every record of the three tables into memory, in one read transaction, counting
// the rows that are not readable records. Memory changes only when every table was read
// to its end. fileSize bounds what the file can hold, whatever its largest id claims;
// version is the file's format version.
LoadResult LoadAll(uint64_t fileSize, int version, int* unreadable) {
  *unreadable = 0;
  if (!Run(g.beginRead)) return LoadResult::Failed;
  std::array<Table, TYPE_COUNT> loaded;
  PlayerRounds playerRounds;
  std::vector<unsigned char> record;
  int rc = SQLITE_DONE;
  for (size_t type = 0; type < g.tables.size() && rc == SQLITE_DONE; ++type) {
    Table& t = loaded[type];
    t.records = RecordTable(g.tables[type].records.RecordBytes());
    sqlite3_stmt* load = g.tables[type].load;
    // One allocation of the final size (growing by doubling would touch twice the
    // memory), never more than the file's bytes can hold.
    const int64_t largest = QueryInt(g.tables[type].largestId);
    const uint64_t fits = fileSize / t.records.RecordBytes() + 1;
    const uint64_t hint = largest > 0 ? std::min(static_cast<uint64_t>(largest), fits) : 0;
    if (!t.records.Reserve(hint)) {
      rc = SQLITE_NOMEM;
      break;
    }
    const bool rounds = type == RECORD_ROUND;
    const bool compact = rounds && version >= COMPACT_ROUNDS_VERSION;
    record.assign(t.records.RecordBytes(), 0);
    while ((rc = sqlite3_step(load)) == SQLITE_ROW) {
      Row row;
      if (!ReadableRow(load, compact, t.records.RecordBytes(), t.maxId, &row) ||
          !KeepRow(&t.records, compact, row, record.data())) {
        ++*unreadable;
        continue;
      }
      t.maxId = row.id;
      if (rounds && row.state == kLive) {
        const PlayerRounds::Seats seats = SeatsAt(t.records, t.records.Count() - 1);
        playerRounds.Change(row.id, nullptr, &seats);
      }
    }
    sqlite3_reset(load);
  }
  Run(g.commit);
  if (rc != SQLITE_DONE) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT ||
                   primary == SQLITE_MISMATCH
               ? LoadResult::Damaged
               : LoadResult::Failed;
  }
  for (size_t type = 0; type < g.tables.size(); ++type) {
    Table& t = g.tables[type];
    t.records = std::move(loaded[type].records);
    t.maxId = loaded[type].maxId;
    t.cursor = 0;
  }
  g.playerRounds = std::move(playerRounds);
  return *unreadable ? LoadResult::SomeUnreadable : LoadResult::Whole;
}

void FinalizeStatements() {
  for (Table& t : g.tables) {
    for (sqlite3_stmt** s : {&t.insert, &t.update, &t.markDeleted, &t.load, &t.largestId}) {
      sqlite3_finalize(*s);
      *s = nullptr;
    }
  }
  for (sqlite3_stmt** s : {&g.findPlayer, &g.findCourse, &g.courseInUse, &g.begin, &g.beginRead,
                           &g.commit, &g.rollback}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
}

bool PrepareAll() {
  static constexpr std::array<size_t, TYPE_COUNT> SIZES = {
      sizeof(CourseRecord), sizeof(PlayerRecord), sizeof(RoundRecord)};
  for (size_t type = 0; type < g.tables.size(); ++type) {
    Table& t = g.tables[type];
    if (t.records.RecordBytes() != SIZES[type]) t.records = RecordTable(SIZES[type]);
    const TableSql& sql = TABLE_SQL[type];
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

// Closes the connection only; the records in memory stay.
void CloseDb() {
  FinalizeStatements();
  sqlite3_close(g.db);
  g.db = nullptr;
}

void CloseConnection() {
  CloseDb();
  g = Database{};
}

// The file as an SQLite URI that reads it as it lies, whatever journal is beside it.
std::string UnchangingUri(const std::string& path) {
  std::string uri = "file:";
  std::string name = path;
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  if (name.compare(0, 2, "//") == 0) uri += "//";  // a share: keep the authority empty
  static constexpr char HEX[] = "0123456789ABCDEF";
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || std::strchr("-._~/:", c)) {
      uri += c;
    } else {
      uri += '%';
      uri += HEX[byte >> 4];
      uri += HEX[byte & 15];
    }
  }
  return uri + "?immutable=1";
}

enum class Access { ReadWrite, ReadOnly, ReadAsItLies };

// Opens the file with SQLite and readies the statements. ReadAsItLies leaves a journal
// beside the file alone (SQLite would otherwise delete one that holds nothing to play).
bool Connect(const std::string& path, Access access) {
  const std::string name = access == Access::ReadAsItLies ? UnchangingUri(path) : path;
  const int flags = access == Access::ReadWrite   ? SQLITE_OPEN_READWRITE
                    : access == Access::ReadOnly ? SQLITE_OPEN_READONLY
                                                 : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
  if (sqlite3_open_v2(name.c_str(), &g.db, flags, GatheredWritesVfs()) != SQLITE_OK ||
      sqlite3_exec(g.db, CONNECTION_SETUP, nullptr, nullptr, nullptr) != SQLITE_OK) {
    return false;
  }
  // Pages beyond the map are read one system call each: map the whole file (SQLite
  // reads through plain calls when the address space has no room for it).
  uint64_t size = 0;
  if (StatFile(path, &size) == FileState::Present && size + (size >> 3) > LEAST_MAP) {
    const uint64_t map = std::min(size + (size >> 3), MOST_MAP);
    const std::string pragma = "PRAGMA mmap_size=" + std::to_string(map);
    sqlite3_exec(g.db, pragma.c_str(), nullptr, nullptr, nullptr);
  }
  return sqlite3_busy_timeout(g.db, 2000) == SQLITE_OK && PrepareAll();
}

// Makes an empty database with the schema at the path (replacing what is there) and
// returns it open. SQLite writes nothing until the first transaction, so the identity
// and the tables arrive together.
bool CreateSchemaFile(const std::string& path, sqlite3** made) {
  RemoveFile(path);
  RemoveFile(path + "-journal");
  static const std::string CREATE_SQL = std::string("PRAGMA page_size=4096;") + CONNECTION_SETUP +
                                     "BEGIN IMMEDIATE;"
                                     "PRAGMA application_id=1347830850;"
                                     "PRAGMA user_version=2;" +
                                     SCHEMA + "COMMIT;";
  static_assert(APPLICATION_ID == 1347830850 && FORMAT_VERSION == 2, "literals above");
  *made = nullptr;
  return sqlite3_open_v2(path.c_str(), made,
                         SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
         sqlite3_exec(*made, CREATE_SQL.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Makes the empty database beside the path and moves it into place once it is whole, so
// a power cut while it is made leaves no file (the next open makes it again) rather than
// an empty or cut-off one that would be refused as foreign.
bool CreateDatabase(const std::string& path) {
  const std::string temp = path + ".pvnew";
  sqlite3* made = nullptr;
  bool ok = CreateSchemaFile(temp, &made);
  ok = sqlite3_close(made) == SQLITE_OK && ok;
  ok = ok && MoveFileOver(temp, path);
  if (!ok) {
    RemoveFile(temp);
    RemoveFile(temp + "-journal");
    return false;
  }
  return Connect(path, Access::ReadWrite);
}

// Writes the records in memory, live and deleted under their ids, to a new database at
// the path: what Save As makes of a damaged file.
bool WriteRecordsAs(const std::string& path) {
  const std::string temp = path + ".pvtmp";
  sqlite3* copy = nullptr;
  bool ok = CreateSchemaFile(temp, &copy) &&
            sqlite3_exec(copy, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  for (size_t type = 0; type < g.tables.size() && ok; ++type) {
    const RecordTable& records = g.tables[type].records;
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* markDeleted = nullptr;
    ok = sqlite3_prepare_v2(copy, TABLE_SQL[type].insert, -1, &insert, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(copy, TABLE_SQL[type].markDeleted, -1, &markDeleted, nullptr) ==
             SQLITE_OK;
    std::vector<unsigned char> record(records.RecordBytes());
    for (size_t slot = 0; slot < records.Count() && ok; ++slot) {
      const int32_t id = records.IdAt(slot);
      records.Read(slot, record.data());
      BindRecord(static_cast<int>(type), insert, id, record.data(), records.RecordBytes());
      ok = Run(insert);
      if (ok && records.StateAt(slot) == kDeleted) {
        sqlite3_bind_int(markDeleted, 1, id);
        ok = Run(markDeleted);
      }
    }
    sqlite3_finalize(insert);
    sqlite3_finalize(markDeleted);
  }
  ok = ok && sqlite3_exec(copy, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  ok = sqlite3_close(copy) == SQLITE_OK && ok;
  if (ok) RemoveFile(path + "-journal");  // the old file's, as in WriteDatabaseCopy
  ok = ok && MoveFileOver(temp, path);
  if (!ok) {
    RemoveFile(temp);
    RemoveFile(temp + "-journal");
  }
  return ok;
}

// Looks at the file and the journal beside it with plain reads, before SQLite may play
// the journal back. *hotJournal: SQLite takes the journal up at its first read;
// *playable: it would play pages of it back (the journal has been found fit for this
// file then).
OpenOutcome InspectFile(const std::string& path, uint64_t size, DatabaseHeader* header,
                        bool* hotJournal, bool* playable) {
  std::string bytes;
  if (!ReadFilePrefix(path, HEADER_SIZE, &bytes)) return OpenOutcome::Unreadable;
  const std::string journalPath = path + "-journal";
  uint64_t journalSize = 0;
  std::string journalStart;
  *hotJournal = StatFile(journalPath, &journalSize) == FileState::Present &&
                ReadFilePrefix(journalPath, JOURNAL_MAGIC_SIZE, &journalStart) &&
                IsHotJournal(journalStart, journalSize);
  *playable = *hotJournal && IsPlayableJournal(journalStart);
  if (!IsPinvaleDatabaseHeader(bytes, size, *playable, header)) return OpenOutcome::NotADatabase;
  if (!*playable) return OpenOutcome::Opened;
  FileReader journal(journalPath);
  const JournalReader read = [&journal](uint64_t offset, size_t n, std::string* out) {
    return journal.ReadAt(offset, n, out);
  };
  return journal.IsOpen() && IsSaneJournal(*header, size, journalSize, read)
             ? OpenOutcome::Opened
             : OpenOutcome::Damaged;
}

// Lets SQLite play the journal back (it does at the first read), then closes again.
bool PlayJournalBack(const std::string& path) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
                SQLITE_OK &&
            sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr) == SQLITE_OK;
  ok = sqlite3_close(db) == SQLITE_OK && ok;
  return ok;
}

// Opens an existing file: checks it, plays a fit journal back, reads it read-only, and
// only a whole file of this library's own is opened for writing (upgraded first when it
// is of an older version).
OpenReport OpenExisting(const std::string& path) {
  uint64_t size = 0;
  DatabaseHeader header;
  bool hotJournal = false, playable = false;
  if (StatFile(path, &size) != FileState::Present) return {OpenOutcome::Unreadable, 0};
  OpenOutcome looked = InspectFile(path, size, &header, &hotJournal, &playable);
  if (looked != OpenOutcome::Opened) return {looked, 0};
  if (playable) {
    if (!PlayJournalBack(path) || StatFile(path, &size) != FileState::Present) {
      return {OpenOutcome::Unreadable, 0};
    }
    looked = InspectFile(path, size, &header, &hotJournal, &playable);
    if (looked != OpenOutcome::Opened) return {looked, 0};
    if (playable) return {OpenOutcome::Unreadable, 0};
  }
  // A hot journal that holds nothing to play is deleted by SQLite only once the file
  // proves whole and opens for writing.
  if (!Connect(path, hotJournal ? Access::ReadAsItLies : Access::ReadOnly)) {
    return {OpenOutcome::Damaged, 0};
  }
  int unreadable = 0;
  switch (LoadAll(size, header.version, &unreadable)) {
    case LoadResult::Whole: break;
    case LoadResult::SomeUnreadable:
      g.readOnly = true;
      return {OpenOutcome::OpenedDamaged, unreadable};
    case LoadResult::Damaged: return {OpenOutcome::Damaged, 0};
    case LoadResult::Failed: return {OpenOutcome::Unreadable, 0};
  }
  // Opening for writing lets SQLite delete a journal that holds nothing to play: only
  // once the pages, too, are known sound (the check runs here then, not at the first write).
  if (hotJournal && !WritableStructure()) {
    g.readOnly = true;
    return {OpenOutcome::OpenedDamaged, 0};
  }
  CloseDb();
  if (!Connect(path, Access::ReadWrite)) return {OpenOutcome::Unreadable, 0};
  if (header.version < FORMAT_VERSION) {
    if (!WritableStructure()) return {OpenOutcome::OpenedDamaged, 0};  // not upgraded
    if (!UpgradeFormat(g.db, path, header.version)) return {OpenOutcome::Unreadable, 0};
    // The upgrade may have changed how records are stored: read them as they are now.
    if (LoadAll(size, FORMAT_VERSION, &unreadable) != LoadResult::Whole) {
      return {OpenOutcome::Unreadable, 0};
    }
  } else {
    DropKeptVersions(path);  // left by an upgrade cut off after its commit
  }
  return {OpenOutcome::Opened, 0};
}

OpenReport OpenPath(const std::string& path) {
  uint64_t size = 0;
  const FileState state = StatFile(path, &size);
  if (state == FileState::Unreadable) return {OpenOutcome::Unreadable, 0};
  if (state == FileState::Present) return OpenExisting(path);
  if (!CreateDatabase(path)) {
    CloseConnection();
    RemoveFile(path);
    RemoveFile(path + "-journal");
    return {OpenOutcome::Unreadable, 0};
  }
  int unreadable = 0;
  return {LoadAll(0, FORMAT_VERSION, &unreadable) == LoadResult::Whole ? OpenOutcome::Opened
                                                       : OpenOutcome::Unreadable,
          0};
}

}  // namespace

bool StoreIsOpen() { return g.db != nullptr; }
bool StoreReadOnly() { return g.db != nullptr && g.readOnly; }
OpenReport StoreLastOpen() { return g_lastOpen; }

bool StoreOpen(const std::string& path) {
  StoreClose();
  ++g_changes;
  g_lastOpen = {OpenOutcome::Unreadable, 0};
  if (path.empty()) return false;
  try {
    g_lastOpen = OpenPath(path);
  } catch (...) {  // out of memory while the records were read
    g_lastOpen = {OpenOutcome::Unreadable, 0};
  }
  const bool open =
      g_lastOpen.outcome == OpenOutcome::Opened || g_lastOpen.outcome == OpenOutcome::OpenedDamaged;
  if (!open) {
    CloseConnection();
    return false;
  }
  g.path = path;
  return true;
}

void StoreClose() {
  if (!g.db) return;
  ++g_changes;
  if (g.inBatch) Run(g.rollback);
  CloseConnection();
}

bool StoreSaveAs(const std::string& path) {
  if (!g.db || path.empty() || g.inBatch) return false;
  if (SameFile(g.path, path)) return !g.readOnly;  // already there, every write durable
  return g.readOnly ? WriteRecordsAs(path) : WriteDatabaseCopy(g.db, path);
}

bool StoreGet(int type, int id, void* out) {
  const Table* t = TableFor(type);
  if (!t) return false;
  const size_t slot = LiveSlot(*t, id);
  if (slot == RecordTable::NONE) return false;
  t->records.Read(slot, out);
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
  const RecordTable& records = t->records;
  for (size_t slot = records.After(t->cursor); slot < records.Count(); ++slot) {
    t->cursor = records.IdAt(slot);
    if (records.StateAt(slot) == kLive) {
      records.Read(slot, out);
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
    ok_ = own_ ? WritableStructure() && Run(g.begin) : !g.readOnly && !sqlite3_get_autocommit(g.db);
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
  const size_t size = t.records.RecordBytes();
  std::vector<unsigned char> bytes(static_cast<const unsigned char*>(record),
                                   static_cast<const unsigned char*>(record) + size);
  SetRecordId(bytes.data(), id);
  WriteScope scope;
  if (!scope.ok()) return false;
  BindRecord(type, stmt, id, bytes.data(), size);
  if (!Run(stmt)) return false;
  SaveForUndo(type, id);
  RoundRecord before{};
  const bool roundWasLive = type == RECORD_ROUND && ReadLiveRound(t, id, &before);
  Remember(t, id, bytes.data(), kLive);
  if (type == RECORD_ROUND)
    g.playerRounds.Change(id, roundWasLive ? &before : nullptr,
                          reinterpret_cast<const RoundRecord*>(bytes.data()));
  return scope.Commit();
}

}  // namespace

bool StoreAdd(int type, void* record) {
  Table* t = TableFor(type);
  if (!t || t->maxId >= MAX_RECORD_ID) return false;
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
  std::memcpy(&id, static_cast<const unsigned char*>(record) + RECORD_ID_OFFSET, sizeof id);
  if (LiveSlot(*t, id) == RecordTable::NONE) return false;
  return Write(type, t->update, id, record);
}

bool StorePutOwner(const void* player) {
  Table* t = TableFor(RECORD_PLAYER);
  if (!t) return false;
  const bool stored = t->records.Find(OWNER_PLAYER_ID) != RecordTable::NONE;
  return Write(RECORD_PLAYER, stored ? t->update : t->insert, OWNER_PLAYER_ID, player);
}

bool StoreMarkDeleted(int type, int id) {
  Table* t = TableFor(type);
  if (!t) return false;
  const size_t slot = LiveSlot(*t, id);
  if (slot == RecordTable::NONE) return false;
  WriteScope scope;
  if (!scope.ok()) return false;
  sqlite3_bind_int(t->markDeleted, 1, id);
  if (!Run(t->markDeleted)) return false;
  SaveForUndo(type, id);
  if (type == RECORD_ROUND) {
    RoundRecord before{};
    t->records.Read(slot, &before);
    g.playerRounds.Change(id, &before, nullptr);
  }
  t->records.SetState(slot, kDeleted);
  ++g_changes;
  return scope.Commit();
}

int StoreFindPlayer(std::string_view fullName) {
  if (!g.db) return 0;
  BindUtf8Text(g.findPlayer, 1, fullName);
  return static_cast<int>(QueryInt(g.findPlayer));
}

int StoreFindCourse(std::string_view name, std::string_view city, std::string_view state) {
  if (!g.db) return 0;
  BindUtf8Text(g.findCourse, 1, name);
  BindUtf8Text(g.findCourse, 2, city);
  BindUtf8Text(g.findCourse, 3, state);
  return static_cast<int>(QueryInt(g.findCourse));
}

bool StoreCourseInUse(int courseId) {
  if (!g.db) return false;
  sqlite3_bind_int(g.courseInUse, 1, courseId);
  return QueryInt(g.courseInUse) != 0;
}

bool StoreBegin() {
  if (!g.db || g.inBatch || !WritableStructure() || !Run(g.begin)) return false;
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

uint32_t StoreChangeCount() { return g_changes; }

int StorePlayerRounds(int playerId, int* ids, int capacity) {
  if (!g.db || playerId == 0) return 0;
  const std::vector<int32_t>& rounds = g.playerRounds.Of(playerId);
  const size_t copied = std::min(rounds.size(), static_cast<size_t>(std::max(capacity, 0)));
  std::copy(rounds.begin(), rounds.begin() + static_cast<std::ptrdiff_t>(copied), ids);
  return static_cast<int>(rounds.size());
}

}  // namespace pvdata

