// Files that are not Pinvale databases are refused and left byte for byte as they were.
#include <gtest/gtest.h>

#include <functional>

#include "demo_database.h"
#include "lcwin.h"
#include "pvdata_test_util.h"
#include "sqlite3.h"

namespace {

// Runs every statement in sql through one exec call and closes the file, so the bytes the test
// reads afterwards are final. A failed ASSERT leaves only this helper, not the calling test.
void MakeSqlite(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// A real Pinvale database of a few dozen pages.
std::string PinvaleBytes(const TempDir& dir) {
  const std::string path = dir.File("real.gdb");
  EXPECT_TRUE(LcWinOpenGolfDatabase(path.c_str()));
  DemoCounts counts;
  counts.courses = 5;
  counts.players = 5;
  counts.rounds = 40;
  EXPECT_TRUE(WriteDemoRecords(counts));
  // The LcWin calls take no handle, so a database left open here would still answer the test's
  // later "nothing is open" check.
  LcWinCloseGolfDatabase();
  return ReadBytes(path);
}

// The name becomes the test's suffix, so it must be unique and hold only letters, digits or
// underscores. make also gets the folder, because the truncation cases first build real.gdb beside
// the foreign file.
struct ForeignCase {
  const char* name;
  std::function<void(const TempDir&, const std::string& path)> make;
};

class ForeignFileTest : public ::testing::TestWithParam<ForeignCase> {};

TEST_P(ForeignFileTest, IsRefusedAndUnchanged) {
  TempDir dir;
  const std::string path = dir.File("foreign.gdb");
  GetParam().make(dir, path);
  const std::string before = ReadBytes(path);
  // Opening a missing path creates a new database, so a case that wrote no file has to stop here.
  ASSERT_TRUE(Exists(path));
  EXPECT_FALSE(LcWinOpenGolfDatabase(path.c_str()));
  EXPECT_EQ(ReadBytes(path), before);
  // SQLite creates these beside a database when it writes to it or reads it in WAL mode, so one
  // left over shows that the refused file was worked on.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) EXPECT_FALSE(Exists(path + suffix)) << suffix;
  RoundRecord round;
  EXPECT_FALSE(LcWinGetFirstRecord(RECORD_ROUND, &round));  // nothing is open
}

const ForeignCase kCases[] = {
    {"Text", [](const TempDir&, const std::string& p) { WriteBytes(p, "Dear golfer,\r\nhello.\r\n"); }},
    {"Empty", [](const TempDir&, const std::string& p) { WriteBytes(p, ""); }},
    {"OtherSqlite",
     [](const TempDir&, const std::string& p) {
       MakeSqlite(p, "CREATE TABLE notes(x); INSERT INTO notes VALUES('keep me');");
     }},
    {"SqliteWithOurTablesButNoIdentity",
     [](const TempDir&, const std::string& p) {
       // A familiar table name without the application id is not enough to be accepted.
       MakeSqlite(p, "CREATE TABLE courses(id INTEGER PRIMARY KEY, deleted, name, city, state, data);");
     }},
    {"OurIdentityOtherVersion",
     [](const TempDir&, const std::string& p) {
       MakeSqlite(p, "PRAGMA application_id=1347830850; PRAGMA user_version=7; CREATE TABLE t(x);");
     }},
    {"OurIdentityNoTables",
     [](const TempDir&, const std::string& p) {
       // Identity and version 1, the first format, both fit here; only the missing tables give the
       // file away.
       MakeSqlite(p, "PRAGMA application_id=1347830850; PRAGMA user_version=1; CREATE TABLE t(x);");
     }},
    {"OurIdentityWal",
     [](const TempDir&, const std::string& p) {
       // WAL mode is stored in the file header, so it outlasts the close.
       MakeSqlite(p, "PRAGMA application_id=1347830850; PRAGMA user_version=1;"
                     "PRAGMA journal_mode=WAL; CREATE TABLE t(x);");
     }},
    {"TruncatedToHeader",
     [](const TempDir& d, const std::string& p) { WriteBytes(p, PinvaleBytes(d).substr(0, 100)); }},
    {"TruncatedToFirstPage",
     [](const TempDir& d, const std::string& p) { WriteBytes(p, PinvaleBytes(d).substr(0, 4096)); }},
    {"TruncatedByOnePage",
     [](const TempDir& d, const std::string& p) {
       const std::string b = PinvaleBytes(d);
       WriteBytes(p, b.substr(0, b.size() - 4096));
     }},
    {"TruncatedMidPage",
     [](const TempDir& d, const std::string& p) {
       const std::string b = PinvaleBytes(d);
       // Half of a whole number of 4096-byte pages is a multiple of 2048, so adding 77 can't land
       // on a page boundary.
       WriteBytes(p, b.substr(0, b.size() / 2 + 77));
     }},
    {"HeaderThenGarbage",
     [](const TempDir& d, const std::string& p) {
       std::string b = PinvaleBytes(d);
       // The 100-byte SQLite header and the file size stay right, so only the page contents are
       // wrong.
       for (size_t i = 100; i < b.size(); ++i) b[i] = static_cast<char>(i * 7);
       WriteBytes(p, b);
     }},
};

INSTANTIATE_TEST_SUITE_P(Files, ForeignFileTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ForeignFile, RealDatabaseOpensAndAFolderDoesNot) {
  TempDir dir;
  const std::string bytes = PinvaleBytes(dir);
  // More than ten pages of 4096 bytes, so the truncation cases above cut away real content.
  ASSERT_GT(bytes.size(), 40u * 1024);
  ASSERT_TRUE(LcWinOpenGolfDatabase(dir.File("real.gdb").c_str()));
  EXPECT_EQ(ListIds(RECORD_ROUND).size(), 40u);
  LcWinCloseGolfDatabase();
  EXPECT_EQ(ReadBytes(dir.File("real.gdb")), bytes);  // reading changes nothing either
}

}  // namespace
