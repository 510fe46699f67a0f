// Every write path of the library under a failing disk and under power cuts. For each
// path the operation is first run clean to count its disk operations; then, for every N
// up to that count, a fresh copy of the database meets a fault at operation N:
// - a failed write, sync or truncate (once, or a full disk from then on): the operation
//   reports 0, the records in memory are what the file holds, and once the disk is back
//   the open database takes the next write;
// - a power cut (unsynced writes lost, or the last one torn), before a disk operation or
//   just after it: the reopened file holds the records from after the operation when it
//   reported them stored, else those from before it, whole, and passes SQLite's
//   integrity check.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bounded_text.h"
#include "core/exchange_text.h"
#include "fault_vfs.h"
#include "lcwin.h"
#include "old_format.h"
#include "pvdata_batch.h"
#include "pvdata_test_util.h"
#include "sqlite3.h"

namespace {

using faultvfs::Mode;

// Every live record of the three types by type and id, as its bytes.
using Records = std::map<std::pair<int, int>, std::string>;

Records Snapshot() {
  Records all;
  alignas(8) unsigned char buffer[4096];
  for (int type : {RECORD_COURSE, RECORD_PLAYER, RECORD_ROUND}) {
    const size_t size = RecordSize(type);
    for (int ok = LcWinGetFirstRecord(type, buffer); ok; ok = LcWinGetNextRecord(type, buffer)) {
      int id;
      std::memcpy(&id, buffer + 8, sizeof id);
      all[{type, id}] = std::string(reinterpret_cast<const char*>(buffer), size);
    }
  }
  return all;
}

// Empty when equal, else the records that differ, for the failure message.
std::string Difference(const Records& found, const Records& expected) {
  std::string text;
  for (const auto& [key, bytes] : found) {
    auto it = expected.find(key);
    if (it == expected.end()) {
      text += " extra " + std::to_string(key.first) + "/" + std::to_string(key.second);
    } else if (it->second != bytes) {
      text += " changed " + std::to_string(key.first) + "/" + std::to_string(key.second);
    }
  }
  for (const auto& [key, bytes] : expected) {
    if (!found.count(key)) {
      text += " missing " + std::to_string(key.first) + "/" + std::to_string(key.second);
    }
  }
  return text;
}

std::string IntegrityOf(const std::string& path) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return result;
}

RoundRecord MakeRound(int courseId, int seed) {
  RoundRecord round{};
  round.courseId = courseId;
  round.startTime = 3'000'000'000u + static_cast<uint32_t>(seed) * 86'400u;
  round.finishTime = round.startTime + 4 * 3600;
  round.players[0].playerId = OWNER_PLAYER_ID;
  for (int hole = 0; hole < 18; ++hole) round.players[0].strokes[hole] = 3 + (hole + seed) % 4;
  return round;
}

CourseRecord MakeCourse(const std::string& name, const std::string& city) {
  CourseRecord course{};
  SetFieldText(course.name, name);
  SetFieldText(course.city, city);
  SetFieldText(course.teeName[0], "White");
  for (int hole = 0; hole < 18; ++hole) {
    course.holePar[0][hole] = 4;
    course.holeHandicap[0][hole] = hole + 1;
  }
  return course;
}

PlayerRecord MakePlayer(const std::string& name) {
  PlayerRecord player{};
  SetFieldText(player.fullName, name);
  SetFieldText(player.shortName, name.substr(0, 6));
  return player;
}

// The database every sweep starts from: the owner, courses, players and rounds.
void FillBaseline(bool withOwner) {
  if (withOwner) {
    ASSERT_TRUE(LcWinProcessPilotUser(0));
  }
  for (int i = 0; i < 4; ++i) {
    CourseRecord course = MakeCourse("Course " + std::to_string(i), "Town");
    ASSERT_TRUE(LcWinNewRecord(RECORD_COURSE, &course));
  }
  for (int i = 0; i < 4; ++i) {
    PlayerRecord player = MakePlayer("Player " + std::to_string(i));
    ASSERT_TRUE(LcWinNewRecord(RECORD_PLAYER, &player));
  }
  for (int i = 0; i < 12; ++i) {
    RoundRecord round = MakeRound(1 + i % 4, i);
    ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &round));
  }
}

struct WritePath {
  const char* name;
  bool withOwner;
  std::function<int()> run;
};

int ImportCourses() {
  std::string text;
  for (int i = 0; i < 60; ++i) {
    AppendCourseExchangeText(MakeCourse("Imported " + std::to_string(i), "Far"), &text);
  }
  int added = 0, ignored = 0;
  return PvDataImportCourseText(text.data(), text.size(), &added, &ignored) && added == 60;
}

int Batch() {
  if (!PvDataBeginBatch()) return 0;
  for (int i = 0; i < 40; ++i) {
    RoundRecord round = MakeRound(2, 100 + i);
    if (!LcWinNewRecord(RECORD_ROUND, &round)) {
      PvDataRollbackBatch();
      return 0;
    }
  }
  return PvDataCommitBatch();
}

const std::vector<WritePath>& WritePaths() {
  static const std::vector<WritePath> paths = {
      {"new round", true,
       [] {
         RoundRecord round = MakeRound(3, 50);
         return LcWinNewRecord(RECORD_ROUND, &round);
       }},
      {"new player", true,
       [] {
         PlayerRecord player = MakePlayer("Newcomer");
         return LcWinNewRecord(RECORD_PLAYER, &player);
       }},
      {"update", true,
       [] {
         RoundRecord round{};
         if (!LcWinGetRecordByID(RECORD_ROUND, &round, 5)) return 0;
         round.players[0].strokes[7] = 9;
         round.syncFlag = 1;
         return LcWinUpdateRecord(RECORD_ROUND, &round, 1);
       }},
      {"mark deleted", true, [] { return LcWinMarkRecordDeleted(RECORD_ROUND, 7); }},
      {"owner", false, [] { return LcWinProcessPilotUser(0); }},
      {"import", true, ImportCourses},
      {"batch", true, Batch},
  };
  return paths;
}

struct ModeCase {
  Mode mode;
  int writeError;
  const char* name;
};
constexpr ModeCase kFailures[] = {
    {Mode::FailOnce, SQLITE_IOERR_WRITE, "failed write"},
    {Mode::DiskFull, SQLITE_FULL, "full disk"},
};
constexpr ModeCase kCuts[] = {
    {Mode::PowerCut, SQLITE_IOERR, "power cut"},
    {Mode::TornCut, SQLITE_IOERR, "torn power cut"},
    {Mode::CutAfter, SQLITE_IOERR, "power cut after the operation"},
};

class StorageFaultTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { faultvfs::Install(); }
  void SetUp() override { faultvfs::SetCrashImage(dir_.File(""), image_.File("")); }
  void TearDown() override {
    LcWinCloseGolfDatabase();
    faultvfs::Disarm();
  }

  // Writes the path's starting database and remembers its bytes.
  void MakeBaseline(const WritePath& path) {
    faultvfs::Disarm();
    std::remove(work_.c_str());
    ASSERT_TRUE(LcWinOpenGolfDatabase(work_.c_str()));
    FillBaseline(path.withOwner);
    LcWinCloseGolfDatabase();
    baseline_ = ReadBytes(work_);
    ASSERT_FALSE(baseline_.empty());
  }

  // A fresh copy of the starting database, open.
  void OpenFresh() {
    LcWinCloseGolfDatabase();
    faultvfs::Disarm();
    std::remove((work_ + "-journal").c_str());
    WriteBytes(work_, baseline_);
    ASSERT_TRUE(LcWinOpenGolfDatabase(work_.c_str()));
  }

  // Runs the path clean: the states before and after, and its count of disk operations.
  int CountOperations(const WritePath& path) {
    OpenFresh();
    before_ = Snapshot();
    faultvfs::Arm(Mode::Off, 0, SQLITE_FULL);
    EXPECT_EQ(path.run(), 1) << path.name;
    const int operations = faultvfs::Operations();
    after_ = Snapshot();
    EXPECT_NE(before_, after_) << path.name;
    LcWinCloseGolfDatabase();
    faultvfs::Disarm();
    EXPECT_TRUE(LcWinOpenGolfDatabase(work_.c_str()));
    EXPECT_EQ(Difference(Snapshot(), after_), "") << path.name << ": a clean run must be durable";
    return operations;
  }

  TempDir dir_, image_;
  const std::string work_ = dir_.File("work.gdb");
  std::string baseline_;
  Records before_, after_;
};

TEST_F(StorageFaultTest, FailedWritesAreReportedAndMemoryMatchesTheFile) {
  int injected = 0;
  for (const WritePath& path : WritePaths()) {
    MakeBaseline(path);
    const int operations = CountOperations(path);
    ASSERT_GT(operations, 0) << path.name;
    for (const ModeCase& failure : kFailures) {
      for (int n = 1; n <= operations; ++n) {
        SCOPED_TRACE(std::string(path.name) + ", " + failure.name + " at operation " +
                     std::to_string(n));
        OpenFresh();
        faultvfs::Arm(failure.mode, n, failure.writeError);
        const int result = path.run();
        const bool hit = faultvfs::Injected();
        faultvfs::Disarm();
        const Records memory = Snapshot();
        if (hit) {
          ++injected;
          EXPECT_EQ(result, 0) << "a failed write reported as success";
        }
        EXPECT_EQ(Difference(memory, result ? after_ : before_), "") << "records in memory";
        // The disk is back: the same open database takes a write.
        PlayerRecord later = MakePlayer("After the fault");
        ASSERT_TRUE(LcWinNewRecord(RECORD_PLAYER, &later)) << "the database is no longer usable";
        const Records withLater = Snapshot();
        LcWinCloseGolfDatabase();
        ASSERT_TRUE(LcWinOpenGolfDatabase(work_.c_str()));
        EXPECT_EQ(Difference(Snapshot(), withLater), "") << "memory and file differ";
        if (HasFailure()) return;
      }
    }
  }
  std::printf("injected disk faults checked: %d\n", injected);
  EXPECT_GT(injected, 0);
}

TEST_F(StorageFaultTest, APowerCutLeavesTheOldOrTheNewRecordsWhole) {
  int cuts = 0, newVersions = 0;
  for (const WritePath& path : WritePaths()) {
    MakeBaseline(path);
    const int operations = CountOperations(path);
    for (const ModeCase& cut : kCuts) {
      for (int n = 1; n <= operations; ++n) {
        SCOPED_TRACE(std::string(path.name) + ", " + cut.name + " at operation " +
                     std::to_string(n));
        OpenFresh();
        faultvfs::Arm(cut.mode, n, cut.writeError);
        const int stored = path.run();
        ASSERT_TRUE(faultvfs::Dead());
        LcWinCloseGolfDatabase();  // the machine is off: nothing more reaches the disk
        faultvfs::Disarm();
        faultvfs::RestoreCrashImage();
        ++cuts;
        ASSERT_TRUE(LcWinOpenGolfDatabase(work_.c_str())) << "the database does not open";
        const Records found = Snapshot();
        LcWinCloseGolfDatabase();
        // Committed means kept; what was not reported stored is absent.
        EXPECT_EQ(Difference(found, stored ? after_ : before_), "")
            << (stored ? "a committed change was lost" : "an uncommitted change was kept");
        newVersions += found == after_ ? 1 : 0;
        EXPECT_EQ(IntegrityOf(work_), "ok");
        if (HasFailure()) return;
      }
    }
  }
  std::printf("power cuts checked: %d (%d kept the new records)\n", cuts, newVersions);
  EXPECT_GT(newVersions, 0) << "no cut came after a commit";
}

// Save As writes a second file: that file is complete or absent, and the open database
// is never harmed, whatever the disk does.
TEST_F(StorageFaultTest, SaveAsLeavesACompleteCopyOrNone) {
  const WritePath plain{"save as", true, nullptr};
  MakeBaseline(plain);
  const std::string copy = dir_.File("copy.gdb");
  OpenFresh();
  before_ = Snapshot();
  faultvfs::Arm(Mode::Off, 0, SQLITE_FULL);
  ASSERT_TRUE(LcWinSaveGolfDatabaseAs(copy.c_str()));
  const int operations = faultvfs::Operations();
  ASSERT_GT(operations, 0);
  int checked = 0;
  const ModeCase modes[] = {kFailures[0], kFailures[1], kCuts[0], kCuts[1], kCuts[2]};
  for (const ModeCase& mode : modes) {
    for (int n = 1; n <= operations; ++n) {
      SCOPED_TRACE(std::string(mode.name) + " at operation " + std::to_string(n));
      OpenFresh();
      std::remove(copy.c_str());
      faultvfs::Arm(mode.mode, n, mode.writeError);
      const int result = LcWinSaveGolfDatabaseAs(copy.c_str());
      const bool hit = faultvfs::Injected();
      const bool cut = faultvfs::Dead();
      if (!cut) {
        EXPECT_EQ(Difference(Snapshot(), before_), "") << "the open database changed";
      }
      LcWinCloseGolfDatabase();
      faultvfs::Disarm();
      if (cut) faultvfs::RestoreCrashImage();
      ++checked;
      if (hit && !cut) {
        EXPECT_EQ(result, 0) << "a failed copy reported as success";
      }
      if (Exists(copy)) {
        ASSERT_TRUE(LcWinOpenGolfDatabase(copy.c_str())) << "a copy that does not open";
        EXPECT_EQ(Difference(Snapshot(), before_), "") << "an incomplete copy";
        LcWinCloseGolfDatabase();
      } else if (!cut) {
        EXPECT_EQ(result, 0) << "success without a copy";
      }
      if (!cut) {
        EXPECT_FALSE(Exists(copy + ".pvtmp")) << "the temporary copy was left behind";
      }
      ASSERT_TRUE(LcWinOpenGolfDatabase(work_.c_str()));
      EXPECT_EQ(Difference(Snapshot(), before_), "") << "the open database was damaged";
      if (HasFailure()) return;
    }
  }
  std::printf("save-as faults and cuts checked: %d\n", checked);
}

// The first start makes a new database and its owner: a fault or a power cut on the way
// leaves a path that opens, empty or with the owner, never a file that is refused.
TEST_F(StorageFaultTest, ANewDatabaseAlwaysOpensAfterAFaultWhileItIsMade) {
  const std::string fresh = dir_.File("fresh.gdb");
  auto make = [&] { return LcWinOpenGolfDatabase(fresh.c_str()) && LcWinProcessPilotUser(0); };
  faultvfs::Arm(Mode::Off, 0, SQLITE_FULL);
  ASSERT_TRUE(make());
  const int operations = faultvfs::Operations();
  const Records withOwner = Snapshot();
  ASSERT_EQ(withOwner.size(), 1u);
  int checked = 0;
  const ModeCase modes[] = {kFailures[0], kFailures[1], kCuts[0], kCuts[1], kCuts[2]};
  for (const ModeCase& mode : modes) {
    for (int n = 1; n <= operations; ++n) {
      SCOPED_TRACE(std::string(mode.name) + " at operation " + std::to_string(n));
      LcWinCloseGolfDatabase();
      faultvfs::Disarm();
      for (const char* suffix : {"", "-journal", ".pvnew", ".pvnew-journal"}) {
        std::remove((fresh + suffix).c_str());
      }
      faultvfs::Arm(mode.mode, n, mode.writeError);
      make();
      const bool cut = faultvfs::Dead();
      LcWinCloseGolfDatabase();
      faultvfs::Disarm();
      if (cut) faultvfs::RestoreCrashImage();
      ++checked;
      ASSERT_TRUE(LcWinOpenGolfDatabase(fresh.c_str())) << "the new database does not open";
      const Records found = Snapshot();
      EXPECT_TRUE(found.empty() || Difference(found, withOwner).empty());
      LcWinCloseGolfDatabase();
      EXPECT_EQ(IntegrityOf(fresh), "ok");
      if (HasFailure()) return;
    }
  }
  std::printf("faults and cuts while a database is made: %d\n", checked);
}

// A file of the first format meets a fault or a power cut at each disk operation of its
// upgrade: a failed upgrade leaves the old file as it was, and every later open finds
// every record, upgraded or still of the old version.
TEST_F(StorageFaultTest, AnUpgradeIsWholeOrLeavesTheOldFile) {
  const WritePath plain{"upgrade", true, nullptr};
  MakeBaseline(plain);
  ASSERT_TRUE(MakeVersion1(work_));
  const std::string old = ReadBytes(work_);
  faultvfs::Arm(Mode::Off, 0, SQLITE_FULL);
  ASSERT_TRUE(LcWinOpenGolfDatabase(work_.c_str()));
  const int operations = faultvfs::Operations();
  const Records records = Snapshot();
  ASSERT_FALSE(records.empty());
  LcWinCloseGolfDatabase();
  faultvfs::Disarm();
  ASSERT_NE(ReadBytes(work_), old) << "the clean run did not upgrade";
  int checked = 0;
  const ModeCase modes[] = {kFailures[0], kFailures[1], kCuts[0], kCuts[1], kCuts[2]};
  for (const ModeCase& mode : modes) {
    for (int n = 1; n <= operations; ++n) {
      SCOPED_TRACE(std::string(mode.name) + " at operation " + std::to_string(n));
      for (const char* suffix : {"-journal", ".v1", ".v1.pvtmp", ".v1-journal"}) {
        std::remove((work_ + suffix).c_str());
      }
      WriteBytes(work_, old);
      faultvfs::Arm(mode.mode, n, mode.writeError);
      const int opened = LcWinOpenGolfDatabase(work_.c_str());
      const bool cut = faultvfs::Dead();
      if (opened && !cut) {
        EXPECT_EQ(Difference(Snapshot(), records), "") << "records changed by the upgrade";
      }
      LcWinCloseGolfDatabase();
      faultvfs::Disarm();
      if (cut) faultvfs::RestoreCrashImage();
      ++checked;
      if (!opened && !cut && !Exists(work_ + "-journal")) {
        EXPECT_EQ(ReadBytes(work_), old) << "a failed upgrade changed the old file";
      }
      ASSERT_TRUE(LcWinOpenGolfDatabase(work_.c_str())) << "the file does not open after it";
      EXPECT_EQ(Difference(Snapshot(), records), "") << "records lost or changed";
      LcWinCloseGolfDatabase();
      EXPECT_EQ(IntegrityOf(work_), "ok");
      EXPECT_FALSE(Exists(work_ + ".v1")) << "the old version stayed after a whole upgrade";
      if (HasFailure()) return;
    }
  }
  std::printf("faults and cuts while a file is upgraded: %d\n", checked);
}

}  // namespace
