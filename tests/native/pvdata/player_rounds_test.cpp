// The library's list of each player's rounds says what a walk over every round says:
// after a load, an add, an edit that changes the seats, a delete, a batch rolled back
// and an upgrade of a first-format file; and demo rounds come back whole from the
// compact form in the file and in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "demo_database.h"
#include "lcwin.h"
#include "old_format.h"
#include "pvdata_batch.h"
#include "pvdata_query.h"
#include "pvdata_test_util.h"

namespace {

// Player id -> his live rounds in ascending id, as a walk over every round finds them.
std::map<int, std::vector<int>> Walked() {
  std::map<int, std::vector<int>> rounds;
  RoundRecord round{};
  for (int ok = LcWinGetFirstRecord(RECORD_ROUND, &round); ok; ok = LcWinGetNextRecord(RECORD_ROUND, &round)) {
    for (const RoundPlayer& slot : round.players) {
      if (slot.playerId == 0) continue;
      std::vector<int>& ids = rounds[slot.playerId];
      if (ids.empty() || ids.back() != round.recordId) ids.push_back(round.recordId);
    }
  }
  return rounds;
}

// The same from the library's list, for every player the walk knows and a few it does not.
std::map<int, std::vector<int>> Listed(const std::map<int, std::vector<int>>& players) {
  std::map<int, std::vector<int>> rounds;
  std::vector<int> ids;
  for (int player : [&] {
         std::vector<int> all{0, 99999};
         for (const auto& [id, list] : players) all.push_back(id);
         return all;
       }()) {
    const int count = PvDataGetPlayerRounds(player, nullptr, 0);
    ids.assign(static_cast<size_t>(count), 0);
    EXPECT_EQ(PvDataGetPlayerRounds(player, ids.data(), count), count);
    if (count > 0) rounds[player] = ids;
  }
  return rounds;
}

std::vector<std::string> AllRecords() {
  std::vector<std::string> all;
  alignas(8) unsigned char buffer[sizeof(RoundRecord)];
  for (int type : {RECORD_COURSE, RECORD_PLAYER, RECORD_ROUND})
    for (int ok = LcWinGetFirstRecord(type, buffer); ok; ok = LcWinGetNextRecord(type, buffer))
      all.emplace_back(reinterpret_cast<const char*>(buffer), RecordSize(type));
  return all;
}

class PlayerRoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = dir_.File("golf.gdb");
    ASSERT_TRUE(LcWinOpenGolfDatabase(path_.c_str()));
    DemoCounts counts;
    counts.rounds = 300;
    counts.players = 12;
    counts.courses = 5;
    counts.seed = 3;
    ASSERT_TRUE(WriteDemoRecords(counts));
  }
  void TearDown() override { LcWinCloseGolfDatabase(); }
  void ExpectListsAgree(const char* when) {
    SCOPED_TRACE(when);
    const auto walked = Walked();
    ASSERT_FALSE(walked.empty());
    EXPECT_EQ(Listed(walked), walked);
  }
  TempDir dir_;
  std::string path_;
};

TEST_F(PlayerRoundsTest, TheListAgreesWithAWalkAfterEveryKindOfChange) {
  ExpectListsAgree("made in one batch");
  LcWinCloseGolfDatabase();
  ASSERT_TRUE(LcWinOpenGolfDatabase(path_.c_str()));
  ExpectListsAgree("loaded");

  RoundRecord round{};
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_ROUND, &round, 10));
  const int first = round.players[0].playerId;
  // Seats changed: the first player leaves, a new one comes, another moves seat.
  round.players[0].playerId = round.players[1].playerId == 0 ? 5 : round.players[1].playerId;
  round.players[1].playerId = 7 == round.players[0].playerId ? 8 : 7;
  ASSERT_TRUE(LcWinUpdateRecord(RECORD_ROUND, &round, 1));
  ExpectListsAgree("an edit of the seats");
  const auto after = Walked();
  if (first != round.players[0].playerId && first != round.players[1].playerId) {
    const auto& ids = after.count(first) ? after.at(first) : std::vector<int>{};
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 10), 0);
  }

  round.players[2].playerId = 9;
  ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &round));
  ExpectListsAgree("an add");
  ASSERT_TRUE(LcWinMarkRecordDeleted(RECORD_ROUND, 11));
  ASSERT_TRUE(LcWinMarkRecordDeleted(RECORD_ROUND, round.recordId));
  ExpectListsAgree("deletes");

  const auto before = Walked();
  ASSERT_TRUE(PvDataBeginBatch());
  ASSERT_TRUE(LcWinMarkRecordDeleted(RECORD_ROUND, 12));
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_ROUND, &round, 13));
  round.players[0].playerId = 4;
  ASSERT_TRUE(LcWinUpdateRecord(RECORD_ROUND, &round, 1));
  ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &round));
  PvDataRollbackBatch();
  ExpectListsAgree("a batch rolled back");
  EXPECT_EQ(Walked(), before);
}

TEST_F(PlayerRoundsTest, TheChangeCountMovesWithEveryChangeAndNotWithReads) {
  RoundRecord round{};
  struct Step {
    const char* name;
    std::function<void()> act;
    bool changes;
  };
  const std::vector<Step> steps = {
      {"reads", [&] {
         LcWinGetRecordByID(RECORD_ROUND, &round, 5);
         for (int ok = LcWinGetFirstRecord(RECORD_ROUND, &round); ok; ok = LcWinGetNextRecord(RECORD_ROUND, &round)) {}
         PvDataGetPlayerRounds(1, nullptr, 0);
       }, false},
      {"an update", [&] { LcWinGetRecordByID(RECORD_ROUND, &round, 5); LcWinUpdateRecord(RECORD_ROUND, &round, 1); }, true},
      {"an add", [&] { LcWinNewRecord(RECORD_ROUND, &round); }, true},
      {"a delete", [&] { LcWinMarkRecordDeleted(RECORD_ROUND, 6); }, true},
      {"a refused delete", [&] { LcWinMarkRecordDeleted(RECORD_ROUND, 6); }, false},
      {"a batch rolled back", [&] {
         PvDataBeginBatch();
         LcWinMarkRecordDeleted(RECORD_ROUND, 7);
         PvDataRollbackBatch();
       }, true},
      {"a close and an open", [&] {
         LcWinCloseGolfDatabase();
         LcWinOpenGolfDatabase(path_.c_str());
       }, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const unsigned before = PvDataChangeCount();
    step.act();
    EXPECT_EQ(PvDataChangeCount() != before, step.changes);
  }
}

TEST_F(PlayerRoundsTest, DemoRoundsComeBackWholeFromTheFileAndAFirstFormatFile) {
  const auto records = AllRecords();
  LcWinCloseGolfDatabase();
  ASSERT_TRUE(LcWinOpenGolfDatabase(path_.c_str()));
  EXPECT_EQ(AllRecords(), records);
  LcWinCloseGolfDatabase();
  const std::string compact = ReadBytes(path_);

  ASSERT_TRUE(MakeVersion1(path_));
  ASSERT_TRUE(LcWinOpenGolfDatabase(path_.c_str()));
  EXPECT_EQ(AllRecords(), records);
  ExpectListsAgree("a first-format file upgraded");
  LcWinCloseGolfDatabase();
  // The rounds take under half their old room (the pages they left free stay in the
  // file for the records to come).
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT avg(length(data)), count(*) FROM rounds", -1, &stmt, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_LT(sqlite3_column_double(stmt, 0), sizeof(RoundRecord) / 2.0);
  EXPECT_EQ(sqlite3_column_int(stmt, 1), 300);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  EXPECT_LT(compact.size(), 300 * sizeof(RoundRecord));  // a new file: about 1 KB a round
  ASSERT_TRUE(LcWinOpenGolfDatabase(path_.c_str()));
}

}  // namespace
