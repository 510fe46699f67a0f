// The library's operations and its own rules: ids, order, duplicates, deletion, copies.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "bounded_text.h"
#include "demo_generator.h"
#include "lcwin.h"
#include "pvdata_batch.h"
#include "pvdata_test_util.h"
#include "records.h"

namespace {

// Runs the LcWin calls on a new database file for each test and checks what they return, what they
// write back into the caller's record and what is still there after the file is closed and opened
// again. The helpers build records, and the fixture opens the file before each test body. The
// library keeps one open database for the whole process and takes no handle, so each call acts on
// the file opened last. LcWinNewRecord puts the new id into the record it is given, and later
// steps depend on that id.
template <typename Record>
Record Noise(uint64_t seed) {
  // Every byte set, reserved and pad bytes included, to prove the bytes are kept exactly.
  Record r;
  // The same seed gives the same bytes, so a failure can be repeated.
  DemoRng rng(seed);
  auto* p = reinterpret_cast<unsigned char*>(&r);
  for (size_t i = 0; i < sizeof r; ++i) p[i] = static_cast<unsigned char>(rng.Next());
  // The id is the library's to assign; the other bytes must come back as they are here.
  r.recordId = 0;
  return r;
}

// The short name is the same for each player made here, so only the full name can tell two of them
// apart in the duplicate test.
PlayerRecord Player(const char* fullName) {
  PlayerRecord p{};
  SetFieldText(p.fullName, fullName);
  SetFieldText(p.shortName, "Pl");
  return p;
}

// The fixed seed makes each call build the same course, with only the name differing.
CourseRecord Course(const char* name) {
  DemoRng rng(7);
  CourseRecord c;
  DemoCourse(rng, &c);
  SetFieldText(c.name, name);
  return c;
}

// A small round: the owner in the first place with 4 strokes on one hole, the rest zero. The
// course need not exist, as several tests store rounds on course 1 in a database without courses.
RoundRecord RoundOn(int courseId) {
  RoundRecord r{};
  r.courseId = courseId;
  r.players[0].playerId = OWNER_PLAYER_ID;
  r.players[0].strokes[0] = 4;
  return r;
}

// There is no TearDown: a database left open by one test is closed when the next SetUp opens its
// own.
class DatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = dir_.File("golf.gdb");
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a database.
    ASSERT_TRUE(LcWinOpenGolfDatabase(path_.c_str()));
  }
  // Closing first means that what is read afterwards was loaded from the file and not left over in
  // memory.
  void Reopen() {
    LcWinCloseGolfDatabase();
    ASSERT_TRUE(LcWinOpenGolfDatabase(path_.c_str()));
  }
  TempDir dir_;
  std::string path_;
};

TEST_F(DatabaseTest, OpenOfMissingFileCreatesEmptyDatabase) {
  EXPECT_TRUE(Exists(path_));
  for (int type : {RECORD_COURSE, RECORD_PLAYER, RECORD_ROUND}) EXPECT_TRUE(ListIds(type).empty());
  Reopen();
  EXPECT_TRUE(ListIds(RECORD_PLAYER).empty());
  EXPECT_FALSE(Exists(path_ + "-journal"));
}

TEST_F(DatabaseTest, OpenFailsWhereNoFileCanBeMade) {
  EXPECT_FALSE(LcWinOpenGolfDatabase(dir_.File("no/such/folder/golf.gdb").c_str()));
  EXPECT_FALSE(LcWinOpenGolfDatabase(dir_.File("").c_str()));  // a folder
  EXPECT_FALSE(LcWinOpenGolfDatabase(""));
}

TEST_F(DatabaseTest, PilotUserMakesOwnerOnceNamedAfterLogin) {
  // 21 characters, longer than both name limits, so the cuts to 19 for the full name and 6 for the
  // short name both show.
  setenv("USER", "kim.longname.golfer.x", 1);
  EXPECT_TRUE(LcWinProcessPilotUser(0));
  PlayerRecord owner;
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_PLAYER, &owner, OWNER_PLAYER_ID));
  EXPECT_EQ(FieldText(owner.fullName), "kim.longname.golfer");  // cut to 19 characters
  EXPECT_EQ(FieldText(owner.shortName), "kim.lo");
  EXPECT_EQ(owner.recordId, OWNER_PLAYER_ID);

  // The changed handicap is a marker: had the second call made the owner anew, the 12 would be
  // gone.
  owner.handicapValue = 12;
  ASSERT_TRUE(LcWinUpdateRecord(RECORD_PLAYER, &owner, 1));
  EXPECT_TRUE(LcWinProcessPilotUser(0));  // present: left alone
  PlayerRecord again;
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_PLAYER, &again, OWNER_PLAYER_ID));
  EXPECT_EQ(again.handicapValue, 12);
  EXPECT_EQ(ListIds(RECORD_PLAYER), std::vector<int>{1});
}

TEST_F(DatabaseTest, PilotUserWithoutLoginNameUsesOwner) {
  unsetenv("USER");
  EXPECT_TRUE(LcWinProcessPilotUser(0));
  PlayerRecord owner;
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_PLAYER, &owner, OWNER_PLAYER_ID));
  EXPECT_EQ(FieldText(owner.fullName), "Owner");
}

// Courses and rounds are added in turn and both get 1, 2, 3, so neither type uses up the other's
// ids. The first player gets 2 although no owner exists yet, and the owner made later still takes
// 1.
TEST_F(DatabaseTest, IdsArePerTypeFromOneAndPlayerOneIsKeptForTheOwner) {
  CourseRecord c = Course("A");
  RoundRecord r = RoundOn(1);
  PlayerRecord p = Player("First Player");
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(LcWinNewRecord(RECORD_COURSE, &c));
    EXPECT_EQ(c.recordId, i);
    ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &r));
    EXPECT_EQ(r.recordId, i);
  }
  ASSERT_TRUE(LcWinNewRecord(RECORD_PLAYER, &p));
  EXPECT_EQ(p.recordId, 2);
  EXPECT_TRUE(LcWinProcessPilotUser(0));
  EXPECT_EQ(ListIds(RECORD_PLAYER), (std::vector<int>{1, 2}));
}

TEST_F(DatabaseTest, RecordsKeepEveryByteAcrossReopen) {
  CourseRecord c = Noise<CourseRecord>(1);
  PlayerRecord p = Noise<PlayerRecord>(2);
  RoundRecord r = Noise<RoundRecord>(3);
  ASSERT_TRUE(LcWinNewRecord(RECORD_COURSE, &c));
  ASSERT_TRUE(LcWinNewRecord(RECORD_PLAYER, &p));
  ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &r));
  Reopen();
  CourseRecord c2;
  PlayerRecord p2;
  RoundRecord r2;
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_COURSE, &c2, c.recordId));
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_PLAYER, &p2, p.recordId));
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_ROUND, &r2, r.recordId));
  // memcmp rather than a comparison of fields, so that reserved and pad bytes count too. The ids
  // match because LcWinNewRecord wrote them into the originals.
  EXPECT_EQ(0, std::memcmp(&c, &c2, sizeof c));
  EXPECT_EQ(0, std::memcmp(&p, &p2, sizeof p));
  EXPECT_EQ(0, std::memcmp(&r, &r2, sizeof r));
}

TEST_F(DatabaseTest, EnumerationIsAscendingIdAndSkipsDeleted) {
  RoundRecord r = RoundOn(1);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &r));
  // One record from the middle and the last one: of 1 to 5, the ids 1, 3 and 4 remain.
  ASSERT_TRUE(LcWinMarkRecordDeleted(RECORD_ROUND, 2));
  ASSERT_TRUE(LcWinMarkRecordDeleted(RECORD_ROUND, 5));
  EXPECT_EQ(ListIds(RECORD_ROUND), (std::vector<int>{1, 3, 4}));
  EXPECT_TRUE(ListIds(RECORD_COURSE).empty());
  RoundRecord out;
  EXPECT_FALSE(LcWinGetNextRecord(RECORD_ROUND, &out));  // stays at the end
  Reopen();
  EXPECT_EQ(ListIds(RECORD_ROUND), (std::vector<int>{1, 3, 4}));
}

// The ids run on past the deletion: the first player gets 2 and is deleted, the second gets 3
// despite having the same name, and the third gets 4 after a reopen.
TEST_F(DatabaseTest, DeletedRecordIsNeverDeliveredOrUpdatedAndItsIdNotReused) {
  PlayerRecord p = Player("Gone Soon");
  ASSERT_TRUE(LcWinNewRecord(RECORD_PLAYER, &p));
  ASSERT_TRUE(LcWinMarkRecordDeleted(RECORD_PLAYER, p.recordId));
  PlayerRecord out;
  EXPECT_FALSE(LcWinGetRecordByID(RECORD_PLAYER, &out, p.recordId));
  EXPECT_FALSE(LcWinUpdateRecord(RECORD_PLAYER, &p, 1));
  EXPECT_FALSE(LcWinMarkRecordDeleted(RECORD_PLAYER, p.recordId));
  PlayerRecord q = Player("Gone Soon");  // the name is free again
  ASSERT_TRUE(LcWinNewRecord(RECORD_PLAYER, &q));
  EXPECT_EQ(q.recordId, p.recordId + 1);
  Reopen();
  EXPECT_FALSE(LcWinGetRecordByID(RECORD_PLAYER, &out, p.recordId));
  PlayerRecord r = Player("Third");
  ASSERT_TRUE(LcWinNewRecord(RECORD_PLAYER, &r));
  EXPECT_EQ(r.recordId, q.recordId + 1);
}

TEST_F(DatabaseTest, ExistingPlayerIsRefusedWithItsId) {
  PlayerRecord p = Player("Ann Baker");
  ASSERT_TRUE(LcWinNewRecord(RECORD_PLAYER, &p));
  PlayerRecord same = Player("Ann Baker");
  EXPECT_FALSE(LcWinNewRecord(RECORD_PLAYER, &same));
  // The refused record receives the id of the player already stored, so the caller can go on with
  // that one.
  EXPECT_EQ(same.recordId, p.recordId);
  PlayerRecord other = Player("Ann Bakers");
  EXPECT_TRUE(LcWinNewRecord(RECORD_PLAYER, &other));
  PlayerRecord noName1 = Player("");
  PlayerRecord noName2 = Player("");
  EXPECT_TRUE(LcWinNewRecord(RECORD_PLAYER, &noName1));  // short names only: not the same
  EXPECT_TRUE(LcWinNewRecord(RECORD_PLAYER, &noName2));
  EXPECT_EQ(ListIds(RECORD_PLAYER).size(), 4u);
}

TEST_F(DatabaseTest, UpdateStoresLiveRecordsOnly) {
  CourseRecord c = Course("Before");
  ASSERT_TRUE(LcWinNewRecord(RECORD_COURSE, &c));
  SetFieldText(c.name, "After");
  EXPECT_TRUE(LcWinUpdateRecord(RECORD_COURSE, &c, 1));
  Reopen();
  CourseRecord out;
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_COURSE, &out, c.recordId));
  EXPECT_EQ(FieldText(out.name), "After");
  // No id, a negative one, the next free one and one far beyond. An update must not create a
  // record, so the list still holds only id 1.
  for (int id : {0, -1, 2, 1000}) {
    c.recordId = id;
    EXPECT_FALSE(LcWinUpdateRecord(RECORD_COURSE, &c, 1)) << id;
  }
  EXPECT_EQ(ListIds(RECORD_COURSE), std::vector<int>{1});
}

// The course is held by two rounds and let go in two ways: deleting the first round is not enough
// while the second remains, and an update that moves the second to course 99 frees it. Any record
// kept of a course's use must therefore follow updates as well as deletions.
TEST_F(DatabaseTest, CourseStaysWhileALiveRoundNamesIt) {
  CourseRecord c = Course("Used");
  ASSERT_TRUE(LcWinNewRecord(RECORD_COURSE, &c));
  RoundRecord r1 = RoundOn(c.recordId), r2 = RoundOn(c.recordId);
  ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &r1));
  ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &r2));
  EXPECT_FALSE(LcWinMarkRecordDeleted(RECORD_COURSE, c.recordId));
  ASSERT_TRUE(LcWinMarkRecordDeleted(RECORD_ROUND, r1.recordId));
  EXPECT_FALSE(LcWinMarkRecordDeleted(RECORD_COURSE, c.recordId));
  r2.courseId = 99;  // moved to another course by an edit
  ASSERT_TRUE(LcWinUpdateRecord(RECORD_ROUND, &r2, 1));
  EXPECT_TRUE(LcWinMarkRecordDeleted(RECORD_COURSE, c.recordId));
  CourseRecord out;
  EXPECT_FALSE(LcWinGetRecordByID(RECORD_COURSE, &out, c.recordId));
}

TEST_F(DatabaseTest, OwnerIsNeverDeleted) {
  ASSERT_TRUE(LcWinProcessPilotUser(0));
  EXPECT_FALSE(LcWinMarkRecordDeleted(RECORD_PLAYER, OWNER_PLAYER_ID));
  PlayerRecord owner;
  EXPECT_TRUE(LcWinGetRecordByID(RECORD_PLAYER, &owner, OWNER_PLAYER_ID));
}

TEST_F(DatabaseTest, BadArgumentsReturnZero) {
  alignas(8) unsigned char buffer[4096] = {};
  // Starting at 7 shows that the refused import itself sets added to 0.
  int added = 7, ignored = 7;
  EXPECT_FALSE(LcWinGetRecordByID(RECORD_COURSE, nullptr, 1));
  EXPECT_FALSE(LcWinGetFirstRecord(RECORD_ROUND, nullptr));
  EXPECT_FALSE(LcWinGetNextRecord(RECORD_ROUND, nullptr));
  EXPECT_FALSE(LcWinNewRecord(RECORD_PLAYER, nullptr));
  EXPECT_FALSE(LcWinUpdateRecord(RECORD_PLAYER, nullptr, 1));
  EXPECT_FALSE(LcWinOpenGolfDatabase(nullptr));
  EXPECT_FALSE(LcWinSaveGolfDatabaseAs(nullptr));
  EXPECT_FALSE(LcWinImportGolfFile(nullptr, &added, &ignored));
  EXPECT_EQ(added, 0);
  for (int type : {-1, 3, 1000}) {
    EXPECT_FALSE(LcWinNewRecord(type, buffer));
    EXPECT_FALSE(LcWinGetRecordByID(type, buffer, 1));
    EXPECT_FALSE(LcWinGetFirstRecord(type, buffer));
    EXPECT_FALSE(LcWinGetNextRecord(type, buffer));
    EXPECT_FALSE(LcWinUpdateRecord(type, buffer, 1));
    EXPECT_FALSE(LcWinMarkRecordDeleted(type, 1));
  }
}

TEST_F(DatabaseTest, NothingWorksWithoutAnOpenDatabase) {
  // A stored round with id 1 means the calls below fail for want of an open database, not for want
  // of the record.
  RoundRecord r = RoundOn(1);
  ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &r));
  LcWinCloseGolfDatabase();
  EXPECT_TRUE(LcWinCloseGolfDatabase());  // also when nothing is open
  EXPECT_FALSE(LcWinGetRecordByID(RECORD_ROUND, &r, 1));
  EXPECT_FALSE(LcWinGetFirstRecord(RECORD_ROUND, &r));
  EXPECT_FALSE(LcWinNewRecord(RECORD_ROUND, &r));
  EXPECT_FALSE(LcWinUpdateRecord(RECORD_ROUND, &r, 1));
  EXPECT_FALSE(LcWinMarkRecordDeleted(RECORD_ROUND, 1));
  EXPECT_FALSE(LcWinProcessPilotUser(0));
  EXPECT_FALSE(LcWinSaveGolfDatabaseAs(dir_.File("copy.gdb").c_str()));
  int added, ignored;
  EXPECT_FALSE(LcWinImportGolfFile(path_.c_str(), &added, &ignored));
}

TEST_F(DatabaseTest, SaveAsWritesAConsistentCopyOverAnyFile) {
  ASSERT_TRUE(LcWinProcessPilotUser(0));
  RoundRecord r = RoundOn(1);
  ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &r));
  ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &r));
  ASSERT_TRUE(LcWinMarkRecordDeleted(RECORD_ROUND, 1));
  const std::string copy = dir_.File("copy.gdb");
  WriteBytes(copy, "an older file in the way");
  // SQLite may play a journal it finds beside a database into that file, so an old one left next
  // to the new copy could spoil it.
  WriteBytes(copy + "-journal", std::string(4096, 'j'));  // and its journal
  EXPECT_TRUE(LcWinSaveGolfDatabaseAs(copy.c_str()));
  EXPECT_TRUE(LcWinSaveGolfDatabaseAs(path_.c_str()));  // onto itself: nothing to do
  LcWinCloseGolfDatabase();
  EXPECT_FALSE(Exists(copy + ".pvtmp"));
  EXPECT_FALSE(Exists(copy + "-journal"));
  ASSERT_TRUE(LcWinOpenGolfDatabase(copy.c_str()));
  EXPECT_EQ(ListIds(RECORD_PLAYER), std::vector<int>{1});
  // Round 1 was deleted before the copy was made, so only round 2 is delivered from it.
  EXPECT_EQ(ListIds(RECORD_ROUND), std::vector<int>{2});
  RoundRecord next = RoundOn(1);
  ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &next));
  EXPECT_EQ(next.recordId, 3);  // the deleted id stays used in the copy too
  EXPECT_FALSE(LcWinSaveGolfDatabaseAs(dir_.File("no/such/folder/x.gdb").c_str()));
}

TEST_F(DatabaseTest, BatchRollbackDropsEverythingAndCommitKeepsIt) {
  ASSERT_TRUE(PvDataBeginBatch());
  // The refused second call leaves the first batch open, as the rollback below still drops both
  // courses.
  EXPECT_FALSE(PvDataBeginBatch());  // one at a time
  CourseRecord c = Course("Batch");
  ASSERT_TRUE(LcWinNewRecord(RECORD_COURSE, &c));
  ASSERT_TRUE(LcWinNewRecord(RECORD_COURSE, &c));
  // Reads inside a batch see its records before they are committed.
  EXPECT_EQ(ListIds(RECORD_COURSE).size(), 2u);
  PvDataRollbackBatch();
  EXPECT_TRUE(ListIds(RECORD_COURSE).empty());
  ASSERT_TRUE(PvDataBeginBatch());
  ASSERT_TRUE(LcWinNewRecord(RECORD_COURSE, &c));
  // Unlike a deletion, a rollback gives the ids back: the dropped courses had been added first,
  // yet this one gets 1.
  EXPECT_EQ(c.recordId, 1);
  ASSERT_TRUE(PvDataCommitBatch());
  Reopen();
  EXPECT_EQ(ListIds(RECORD_COURSE), std::vector<int>{1});
  // The batch has already ended, so there is nothing to commit.
  EXPECT_FALSE(PvDataCommitBatch());
}

// The first file is never closed by an explicit call, yet its round is there when it is opened
// again, and the second file shows none of it.
TEST_F(DatabaseTest, OpeningAnotherFileClosesTheFirst) {
  RoundRecord r = RoundOn(1);
  ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &r));
  ASSERT_TRUE(LcWinOpenGolfDatabase(dir_.File("second.gdb").c_str()));
  EXPECT_TRUE(ListIds(RECORD_ROUND).empty());
  ASSERT_TRUE(LcWinOpenGolfDatabase(path_.c_str()));
  EXPECT_EQ(ListIds(RECORD_ROUND), std::vector<int>{1});
}

}  // namespace
