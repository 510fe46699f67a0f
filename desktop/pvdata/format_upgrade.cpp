#include "format_upgrade.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "compact_record.h"
#include "database_copy.h"
#include "file_check.h"
#include "platform_file.h"
#include "record_columns.h"
#include "records.h"

namespace pvdata {

namespace {

// One change of the file's layout, run inside the upgrade's transaction.
using UpgradeStep = bool (*)(sqlite3* db);

// Version 1 kept the text columns in the program's ANSI code page; version 2 keeps them
// in UTF-8. The columns are computed again from the record bytes, which stay as they are.
bool TextColumnsToUtf8(sqlite3* db) {
  struct Source {
    int type;
    const char* select;
  };
  static constexpr Source SOURCES[] = {{RECORD_COURSE, "SELECT id, data FROM courses"},
                                        {RECORD_PLAYER, "SELECT id, data FROM players"}};
  for (const Source& source : SOURCES) {
    const size_t size = RecordSize(source.type);
    // Read first, then write: the scan never meets its own changes.
    std::vector<std::pair<int64_t, std::vector<unsigned char>>> rows;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, source.select, -1, &select, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
      const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(select, 1));
      if (data && static_cast<size_t>(sqlite3_column_bytes(select, 1)) == size) {
        rows.emplace_back(sqlite3_column_int64(select, 0),
                          std::vector<unsigned char>(data, data + size));
      }
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) return false;
    sqlite3_stmt* update = nullptr;
    if (sqlite3_prepare_v2(db, RecordColumnsUpdateSql(source.type), -1, &update, nullptr) !=
        SQLITE_OK) {
      return false;
    }
    bool ok = true;
    for (const auto& [id, bytes] : rows) {
      sqlite3_bind_int64(update, 1, id);
      BindRecordColumns(source.type, update, bytes.data());
      ok = sqlite3_step(update) == SQLITE_DONE;
      sqlite3_reset(update);
      if (!ok) break;
    }
    sqlite3_finalize(update);
    if (!ok) return false;
  }
  return true;
}

// Version 1 kept each round as its 2,456 bytes, a page of the file each; version 2 keeps
// its compact form, which holds the same bytes in about 40 % of the room. The rounds go
// in slices of ids, so the upgrade never holds more than a slice in memory.
bool CompactRoundRecords(sqlite3* db) {
  sqlite3_stmt* select = nullptr;
  sqlite3_stmt* update = nullptr;
  bool ok = sqlite3_prepare_v2(db, "SELECT id, data FROM rounds WHERE id > ?1 ORDER BY id LIMIT 2000",
                               -1, &select, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, "UPDATE rounds SET data=?2 WHERE id=?1", -1, &update, nullptr) ==
                SQLITE_OK;
  std::vector<std::pair<int64_t, std::vector<unsigned char>>> slice;
  std::vector<unsigned char> compact;
  int64_t last = 0;
  while (ok) {
    slice.clear();
    sqlite3_bind_int64(select, 1, last);
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
      const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(select, 1));
      const auto bytes = static_cast<size_t>(sqlite3_column_bytes(select, 1));
      last = sqlite3_column_int64(select, 0);
      // Only whole files are upgraded: every round has its bytes.
      if (!data || bytes != sizeof(RoundRecord)) rc = SQLITE_CORRUPT;
      if (rc != SQLITE_ROW) break;
      slice.emplace_back(last, std::vector<unsigned char>(data, data + bytes));
    }
    sqlite3_reset(select);
    if (rc != SQLITE_DONE) ok = false;
    if (!ok || slice.empty()) break;
    for (const auto& [id, bytes] : slice) {
      CompactRecord(bytes.data(), bytes.size(), &compact);
      static const unsigned char EMPTY_BYTE = 0;
      sqlite3_bind_int64(update, 1, id);
      sqlite3_bind_blob(update, 2, compact.empty() ? &EMPTY_BYTE : compact.data(),
                        static_cast<int>(compact.size()), SQLITE_STATIC);
      ok = sqlite3_step(update) == SQLITE_DONE;
      sqlite3_reset(update);
      if (!ok) break;
    }
  }
  sqlite3_finalize(select);
  sqlite3_finalize(update);
  return ok;
}

// Every change, by the version it leads to, in the order they run. A change of the same
// release joins the same version: one upgrade, one new version number.
struct Upgrade {
  int toVersion;
  UpgradeStep run;
};
constexpr Upgrade UPGRADES[] = {
    {2, TextColumnsToUtf8},
    {COMPACT_ROUNDS_VERSION, CompactRoundRecords},
};
static_assert(FORMAT_VERSION == 2, "every version up to FORMAT_VERSION has its changes above");

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

std::string KeptVersionPath(const std::string& path, int version) {
  return path + ".v" + std::to_string(version);
}

void DropKeptVersions(const std::string& path) {
  for (int version = OLDEST_FORMAT_VERSION; version < FORMAT_VERSION; ++version) {
    RemoveFile(KeptVersionPath(path, version));
  }
}

bool UpgradeFormat(sqlite3* db, const std::string& path, int fromVersion) {
  const std::string kept = KeptVersionPath(path, fromVersion);
  if (!WriteDatabaseCopy(db, kept)) return false;
  bool ok = Exec(db, "BEGIN IMMEDIATE");
  for (const Upgrade& upgrade : UPGRADES) {
    if (ok && upgrade.toVersion > fromVersion) ok = upgrade.run(db);
  }
  const std::string setVersion = "PRAGMA user_version=" + std::to_string(FORMAT_VERSION);
  ok = ok && Exec(db, setVersion.c_str()) && Exec(db, "COMMIT");
  if (!ok) {
    Exec(db, "ROLLBACK");
    // The old version is whole in the file again only when its transaction is gone;
    // otherwise its journal puts it back at the next open, and the copy stays meanwhile.
    if (!sqlite3_get_autocommit(db)) return false;
  }
  RemoveFile(kept);
  return ok;
}

}  // namespace pvdata
