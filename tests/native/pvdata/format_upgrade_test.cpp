// Files of the first format open, are upgraded once, and then hold their text columns in
// UTF-8 (readable by any SQLite tool) and their rounds in the compact form, with every
// record as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bounded_text.h"
#include "lcwin.h"
#include "old_format.h"
#include "pvdata_batch.h"
#include "pvdata_open.h"
#include "pvdata_test_util.h"
#include "sqlite3.h"

namespace {

std::vector<std::string> Column(const std::string& path, const char* sql) {
  std::vector<std::string> values;
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), SQLITE_OK) << sql;
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    values.emplace_back(text ? text : "");
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return values;
}

// Bytes of every live record of a type, in delivery order.
std::vector<std::string> Records(int type) {
  std::vector<std::string> all;
  alignas(8) unsigned char buffer[4096];
  for (int ok = LcWinGetFirstRecord(type, buffer); ok; ok = LcWinGetNextRecord(type, buffer)) {
    all.emplace_back(reinterpret_cast<const char*>(buffer), RecordSize(type));
  }
  return all;
}

// Names with Windows-1252 letters: e acute, u umlaut, the euro sign (0x80).
const char kCourseName[] = "Golf de M\xE9rignac";
const char kCity[] = "K\xFCsnacht";
const char kPlayer[] = "Ren\xE9 \x80uro";

void FillRecords() {
  ASSERT_TRUE(LcWinProcessPilotUser(0));
  CourseRecord course{};
  SetFieldText(course.name, kCourseName);
  SetFieldText(course.city, kCity);
  SetFieldText(course.state, "ZH");
  ASSERT_TRUE(LcWinNewRecord(RECORD_COURSE, &course));
  PlayerRecord player{};
  SetFieldText(player.fullName, kPlayer);
  ASSERT_TRUE(LcWinNewRecord(RECORD_PLAYER, &player));
  RoundRecord round{};
  round.courseId = course.recordId;
  round.players[0].playerId = OWNER_PLAYER_ID;
  ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &round));
  ASSERT_TRUE(LcWinMarkRecordDeleted(RECORD_ROUND, round.recordId));
  ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &round));
}

TEST(FormatUpgrade, TextColumnsAreUtf8InANewFile) {
  TempDir dir;
  const std::string path = dir.File("new.gdb");
  ASSERT_TRUE(LcWinOpenGolfDatabase(path.c_str()));
  FillRecords();
  LcWinCloseGolfDatabase();
  EXPECT_EQ(Column(path, "PRAGMA user_version"), std::vector<std::string>{"2"});
  EXPECT_EQ(Column(path, "SELECT name || '/' || city FROM courses"),
            std::vector<std::string>{"Golf de M\u00e9rignac/K\u00fcsnacht"});
  EXPECT_EQ(Column(path, "SELECT full_name FROM players WHERE id=2"),
            std::vector<std::string>{"Ren\u00e9 \u20acuro"});
}

TEST(FormatUpgrade, AFirstFormatFileIsUpgradedOnceWithEveryRecordKept) {
  TempDir dir;
  const std::string path = dir.File("old.gdb");
  ASSERT_TRUE(LcWinOpenGolfDatabase(path.c_str()));
  FillRecords();
  const auto courses = Records(RECORD_COURSE);
  const auto players = Records(RECORD_PLAYER);
  const auto rounds = Records(RECORD_ROUND);
  LcWinCloseGolfDatabase();
  ASSERT_TRUE(MakeVersion1(path));
  ASSERT_EQ(Column(path, "SELECT hex(name) FROM courses"),
            std::vector<std::string>{"476F6C66206465204DE97269676E6163"});  // one byte for é
  ASSERT_EQ(Column(path, "SELECT length(data) FROM rounds"), (std::vector<std::string>{"2456", "2456"}));

  ASSERT_TRUE(LcWinOpenGolfDatabase(path.c_str()));
  EXPECT_EQ(PvDataOpenResult(nullptr), PVDATA_OPEN_OK);
  EXPECT_EQ(Records(RECORD_COURSE), courses);
  EXPECT_EQ(Records(RECORD_PLAYER), players);
  EXPECT_EQ(Records(RECORD_ROUND), rounds);
  // The lookups on the upgraded columns find the records by their ANSI texts.
  PlayerRecord same{};
  SetFieldText(same.fullName, kPlayer);
  EXPECT_FALSE(LcWinNewRecord(RECORD_PLAYER, &same));
  EXPECT_EQ(same.recordId, 2);
  std::string text = "[Course]\r\nName=" + std::string(kCourseName) + "\r\nCity=" + kCity +
                     "\r\nState=ZH\r\n";
  int added = -1, ignored = -1;
  PvDataImportCourseText(text.data(), text.size(), &added, &ignored);
  EXPECT_EQ(added, 0);
  LcWinCloseGolfDatabase();

  EXPECT_EQ(Column(path, "PRAGMA user_version"), std::vector<std::string>{"2"});
  EXPECT_EQ(Column(path, "SELECT city FROM courses"), std::vector<std::string>{"K\u00fcsnacht"});
  // Each round in its compact form: the owner in the first seat, the course, the id.
  EXPECT_EQ(Column(path, "SELECT count(*) FROM rounds WHERE length(data) < 40"),
            std::vector<std::string>{"2"});
  EXPECT_EQ(Column(path, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
  EXPECT_FALSE(Exists(path + ".v1")) << "the old version is kept only while it is upgraded";
  // Opened again, it is not upgraded again: the file does not change.
  const std::string upgraded = ReadBytes(path);
  ASSERT_TRUE(LcWinOpenGolfDatabase(path.c_str()));
  EXPECT_EQ(Records(RECORD_PLAYER), players);
  LcWinCloseGolfDatabase();
  EXPECT_EQ(ReadBytes(path), upgraded);
}

TEST(FormatUpgrade, ADamagedFirstFormatFileIsNotUpgraded) {
  TempDir dir;
  const std::string path = dir.File("damaged.gdb");
  const std::string bytes =
      ReadBytes(PV_TEST_SOURCE_DIR "/native/pvdata/fixtures/damaged/one-byte-damage.gdb");
  WriteBytes(path, bytes);
  ASSERT_TRUE(LcWinOpenGolfDatabase(path.c_str()));
  EXPECT_EQ(PvDataOpenResult(nullptr), PVDATA_OPEN_DAMAGED_RECORDS);
  LcWinCloseGolfDatabase();
  EXPECT_EQ(ReadBytes(path), bytes);
  EXPECT_FALSE(Exists(path + ".v1"));
}

}  // namespace
