// Damaged and crafted database files: each opens with the records that can be read and
// stays unchanged, or is refused and stays unchanged (its journal too); none faults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bounded_text.h"
#include "lcwin.h"
#include "pvdata_open.h"
#include "pvdata_test_util.h"

namespace {

const std::string kFixtures = PV_TEST_SOURCE_DIR "/native/pvdata/fixtures/damaged/";

struct DamagedCase {
  const char* name;
  const char* file;     // under the fixtures folder
  bool withJournal;     // a -journal file lies beside it
  int result;           // PvDataOpenResult
  int unreadable;       // records it cannot read
  std::vector<int> courses, players, rounds;  // ids delivered
};

const DamagedCase kCases[] = {
    // One changed byte puts a player's cell off the end of its page and the later
    // players out of order: the others read, the file is not touched.
    {"OneByteDamage", "one-byte-damage.gdb", false, PVDATA_OPEN_DAMAGED_RECORDS, 1, {1, 2},
     {1, 3, 4}, {1, 2, 3, 4}},
    // A larger id outside the table's rightmost cell, with a cut-off record.
    {"RowidOrder", "rowid-order.gdb", false, PVDATA_OPEN_DAMAGED_RECORDS, 1, {2}, {1}, {}},
    // A sound file whose ids are far apart: memory follows the records, not the ids.
    {"BigIds", "bigid-rounds.gdb", false, PVDATA_OPEN_OK, 0, {1}, {1, 2}, {1, 1748765}},
    // A journal that would grow the file to 1.6 TB: refused before SQLite plays it.
    {"JournalExtends", "journal-extends/golf.gdb", true, PVDATA_OPEN_DAMAGED, 0, {}, {}, {}},
    // Found by the fuzz target: a journal that holds nothing to play (SQLite would only
    // delete it) beside a file whose pages are damaged: read as it lies, both unchanged.
    {"DeadJournalDamagedPages", "fuzz-dead-journal.gdb", true, PVDATA_OPEN_DAMAGED_RECORDS, 0,
     {1, 2}, {1, 2, 3, 4}, {1, 2, 3, 4}},
};

class DamagedFileTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFileTest, OpensWhatCanBeReadOrIsRefusedAndNeverChanged) {
  const DamagedCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.File("golf.gdb");
  const std::string bytes = ReadBytes(kFixtures + c.file);
  ASSERT_FALSE(bytes.empty()) << c.file;
  WriteBytes(path, bytes);
  std::string journal;
  if (c.withJournal) {
    journal = ReadBytes(kFixtures + c.file + "-journal");
    ASSERT_FALSE(journal.empty());
    WriteBytes(path + "-journal", journal);
  }

  const int opened = LcWinOpenGolfDatabase(path.c_str());
  int unreadable = -1;
  EXPECT_EQ(PvDataOpenResult(&unreadable), c.result);
  EXPECT_EQ(unreadable, c.unreadable);
  EXPECT_EQ(opened != 0, c.result == PVDATA_OPEN_OK || c.result == PVDATA_OPEN_DAMAGED_RECORDS);
  EXPECT_EQ(ListIds(RECORD_COURSE), c.courses);
  EXPECT_EQ(ListIds(RECORD_PLAYER), c.players);
  EXPECT_EQ(ListIds(RECORD_ROUND), c.rounds);
  // Every delivered record reads back by its id, and carries it.
  for (int id : c.rounds) {
    RoundRecord round{};
    ASSERT_TRUE(LcWinGetRecordByID(RECORD_ROUND, &round, id)) << id;
    EXPECT_EQ(round.recordId, id);
  }
  RoundRecord round{};
  EXPECT_FALSE(LcWinGetRecordByID(RECORD_ROUND, &round, 1748764));
  EXPECT_FALSE(LcWinGetRecordByID(RECORD_ROUND, &round, 0x3fffffff));

  if (c.result == PVDATA_OPEN_DAMAGED_RECORDS) {
    // Nothing is written to a damaged file.
    PlayerRecord player{};
    EXPECT_FALSE(LcWinNewRecord(RECORD_PLAYER, &player));
    LcWinProcessPilotUser(0);
    EXPECT_EQ(ListIds(RECORD_PLAYER), c.players);
    EXPECT_FALSE(LcWinMarkRecordDeleted(RECORD_PLAYER, c.players.back()));
  }
  if (c.result == PVDATA_OPEN_OK) {
    // A sound file takes writes, and the next id follows the largest one.
    RoundRecord added{};
    added.courseId = 1;
    ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &added));
    EXPECT_EQ(added.recordId, c.rounds.back() + 1);
  }
  LcWinCloseGolfDatabase();
  if (c.result != PVDATA_OPEN_OK) {
    EXPECT_EQ(ReadBytes(path), bytes) << "the damaged file was changed";
    EXPECT_EQ(Exists(path + "-journal"), c.withJournal);
    if (c.withJournal) {
      EXPECT_EQ(ReadBytes(path + "-journal"), journal) << "its journal was changed";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, DamagedFileTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A file found by the fuzz target: every record reads, but a page of its table is used
// twice, which only the check before the first write sees. The write is refused, the
// file stays as the open left it (its fit journal played back), and it is named damaged.
TEST(DamagedFile, APageUsedTwiceIsFoundAtTheFirstWriteAndNothingIsWritten) {
  TempDir dir;
  const std::string path = dir.File("golf.gdb");
  WriteBytes(path, ReadBytes(kFixtures + "fuzz-page-used-twice.gdb"));
  WriteBytes(path + "-journal", ReadBytes(kFixtures + "fuzz-page-used-twice.gdb-journal"));
  ASSERT_TRUE(LcWinOpenGolfDatabase(path.c_str()));
  EXPECT_EQ(PvDataOpenResult(nullptr), PVDATA_OPEN_OK);
  const std::vector<int> rounds = ListIds(RECORD_ROUND);
  EXPECT_FALSE(Exists(path + "-journal")) << "a fit journal is played back";
  const std::string opened = ReadBytes(path);
  RoundRecord round{};
  round.courseId = 1;
  EXPECT_FALSE(LcWinNewRecord(RECORD_ROUND, &round));
  int unreadable = -1;
  EXPECT_EQ(PvDataOpenResult(&unreadable), PVDATA_OPEN_DAMAGED_RECORDS);
  EXPECT_EQ(unreadable, 0);
  EXPECT_EQ(ListIds(RECORD_ROUND), rounds);
  EXPECT_FALSE(LcWinMarkRecordDeleted(RECORD_ROUND, rounds.empty() ? 1 : rounds.front()));
  LcWinCloseGolfDatabase();
  EXPECT_EQ(ReadBytes(path), opened);
  // Save As still keeps what could be read, in a file that takes writes.
  ASSERT_TRUE(LcWinOpenGolfDatabase(path.c_str()));
  const std::string copy = dir.File("kept.gdb");
  EXPECT_FALSE(LcWinNewRecord(RECORD_ROUND, &round));
  ASSERT_TRUE(LcWinSaveGolfDatabaseAs(copy.c_str()));
  LcWinCloseGolfDatabase();
  ASSERT_TRUE(LcWinOpenGolfDatabase(copy.c_str()));
  EXPECT_EQ(ListIds(RECORD_ROUND), rounds);
  EXPECT_TRUE(LcWinNewRecord(RECORD_ROUND, &round));
}

// Save As keeps the readable records of a damaged file in a new, sound database.
TEST(DamagedFile, SaveAsWritesTheReadableRecordsToASoundFile) {
  TempDir dir;
  const std::string path = dir.File("damaged.gdb");
  const std::string bytes = ReadBytes(kFixtures + "one-byte-damage.gdb");
  WriteBytes(path, bytes);
  ASSERT_TRUE(LcWinOpenGolfDatabase(path.c_str()));
  std::vector<std::string> before;
  RoundRecord round{};
  for (int ok = LcWinGetFirstRecord(RECORD_ROUND, &round); ok;
       ok = LcWinGetNextRecord(RECORD_ROUND, &round)) {
    before.emplace_back(reinterpret_cast<const char*>(&round), sizeof round);
  }
  const std::string copy = dir.File("kept.gdb");
  ASSERT_TRUE(LcWinSaveGolfDatabaseAs(copy.c_str()));
  LcWinCloseGolfDatabase();
  EXPECT_EQ(ReadBytes(path), bytes);

  ASSERT_TRUE(LcWinOpenGolfDatabase(copy.c_str()));
  EXPECT_EQ(PvDataOpenResult(nullptr), PVDATA_OPEN_OK);
  EXPECT_EQ(ListIds(RECORD_PLAYER), (std::vector<int>{1, 3, 4}));
  std::vector<std::string> after;
  for (int ok = LcWinGetFirstRecord(RECORD_ROUND, &round); ok;
       ok = LcWinGetNextRecord(RECORD_ROUND, &round)) {
    after.emplace_back(reinterpret_cast<const char*>(&round), sizeof round);
  }
  EXPECT_EQ(after, before);
  PlayerRecord player{};
  SetFieldText(player.fullName, "After the rescue");
  ASSERT_TRUE(LcWinNewRecord(RECORD_PLAYER, &player));
  EXPECT_EQ(player.recordId, 5);
}

}  // namespace
