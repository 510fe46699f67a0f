// A database as the first format wrote it: text columns holding the record's own ANSI
// bytes (Windows-1252 here), each round's data as its whole 2,456 bytes (not its compact
// form) and user_version 1. Made from a current file, so its records
// are whatever the caller stored.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "bounded_text.h"
#include "compact_record.h"
#include "records.h"
#include "sqlite3.h"

// Turns the closed database at the path back into format version 1.
inline bool MakeVersion1(const std::string& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return false;
  bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
  // Copies fields from each row's data blob into its text columns. The select must give id, then
  // data; columns turns the blob into views, bound from ?2 on in order, with the id at ?1. Once ok
  // is false, later calls prepare nothing and only finalize null statements, which SQLite ignores.
  auto rewrite = [&](const char* select, const char* update, auto columns) {
    sqlite3_stmt* read = nullptr;
    sqlite3_stmt* write = nullptr;
    ok = ok && sqlite3_prepare_v2(db, select, -1, &read, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db, update, -1, &write, nullptr) == SQLITE_OK;
    while (ok && sqlite3_step(read) == SQLITE_ROW) {
      sqlite3_bind_int64(write, 1, sqlite3_column_int64(read, 0));
      int index = 2;
      for (std::string_view text : columns(sqlite3_column_blob(read, 1))) {
        // SQLite takes its own copy here, so the binding doesn't depend on the row's blob, which
        // is valid only until read steps on.
        sqlite3_bind_text(write, index++, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
      }
      ok = sqlite3_step(write) == SQLITE_DONE;
      // A stepped statement refuses new bindings until it is reset.
      sqlite3_reset(write);
    }
    sqlite3_finalize(read);
    sqlite3_finalize(write);
  };
  rewrite("SELECT id, data FROM courses", "UPDATE courses SET name=?2, city=?3, state=?4 WHERE id=?1",
          [](const void* data) {
            const auto* c = static_cast<const CourseRecord*>(data);
            return std::array<std::string_view, 3>{FieldText(c->name), FieldText(c->city),
                                                   FieldText(c->state)};
          });
  rewrite("SELECT id, data FROM players", "UPDATE players SET full_name=?2 WHERE id=?1",
          [](const void* data) {
            return std::array<std::string_view, 1>{
                FieldText(static_cast<const PlayerRecord*>(data)->fullName)};
          });
  sqlite3_stmt* read = nullptr;
  sqlite3_stmt* write = nullptr;
  ok = ok && sqlite3_prepare_v2(db, "SELECT id, data FROM rounds", -1, &read, nullptr) == SQLITE_OK &&
       sqlite3_prepare_v2(db, "UPDATE rounds SET data=?2 WHERE id=?1", -1, &write, nullptr) == SQLITE_OK;
  while (ok && sqlite3_step(read) == SQLITE_ROW) {
    RoundRecord round{};
    // If a blob doesn't expand, ok turns false, so the update below is skipped and the loop ends.
    ok = pvdata::ExpandRecord(static_cast<const unsigned char*>(sqlite3_column_blob(read, 1)),
                              static_cast<size_t>(sqlite3_column_bytes(read, 1)), &round, sizeof round);
    sqlite3_bind_int64(write, 1, sqlite3_column_int64(read, 0));
    sqlite3_bind_blob(write, 2, &round, sizeof round, SQLITE_TRANSIENT);
    ok = ok && sqlite3_step(write) == SQLITE_DONE;
    sqlite3_reset(write);
  }
  sqlite3_finalize(read);
  sqlite3_finalize(write);
  // The version number is committed together with the rewritten rows. After an earlier failure
  // COMMIT never runs, and closing the connection rolls the open transaction back, so the file
  // keeps its current format. The statements are finalized first because sqlite3_close refuses
  // while one remains.
  ok = ok && sqlite3_exec(db, "PRAGMA user_version=1; COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}
