// Rounds in every form a file may hold them open as the records written: edge records
// stored through the library, forms put straight into the file (a segment for each byte,
// empty segments, a form carrying another id) and damaged forms, counted unreadable
// while the rest opens. Memory keeps rounds in a form of its own; each read, listing and
// each player's rounds must still say what the file says.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "compact_record.h"
#include "demo_generator.h"
#include "lcwin.h"
#include "pvdata_open.h"
#include "pvdata_query.h"
#include "pvdata_test_util.h"
#include "sqlite3.h"

namespace {

RoundRecord Filled(unsigned char fill, size_t zerosFrom) {
  RoundRecord round;
  auto* bytes = reinterpret_cast<unsigned char*>(&round);
  std::memset(bytes, fill, sizeof round);
  std::memset(bytes + zerosFrom, 0, sizeof round - zerosFrom);
  return round;
}

std::vector<unsigned char> BytesOf(const RoundRecord& round) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&round);
  return std::vector<unsigned char>(bytes, bytes + sizeof round);
}

// The edge records, each with the seats it names.
std::vector<RoundRecord> EdgeRounds() {
  std::vector<RoundRecord> rounds;
  rounds.push_back(Filled(0, 0));                      // all zeros
  rounds.push_back(Filled(0x5A, sizeof(RoundRecord)));  // no zeros: the biggest form
  rounds.push_back(Filled(0x11, 1000));                 // a run of zeros to the end
  RoundRecord ninth = Filled(0, 0);                     // a byte, eight zeros, over and over
  auto* bytes = reinterpret_cast<unsigned char*>(&ninth);
  for (size_t i = 0; i < sizeof ninth; i += 9) bytes[i] = 0x77;
  rounds.push_back(ninth);
  DemoRng rng(3);
  CourseRecord course;
  DemoCourse(rng, &course);
  const int32_t players[4] = {2, 3, 4, 5};
  for (int i = 0; i < 4; ++i) {
    RoundRecord demo;
    DemoRound(rng, course, players, 1 + i, i * 3, &demo);
    rounds.push_back(demo);
  }
  int32_t seat = 2;
  for (RoundRecord& round : rounds) {
    if (round.players[0].playerId == 0) round.players[0].playerId = seat++;
  }
  return rounds;
}

// A whole form of the record with a segment for every byte that is not zero, and an
// empty segment at each end.
std::vector<unsigned char> SegmentPerByte(const RoundRecord& round) {
  std::vector<unsigned char> form = {0, 0, 0, 0};
  size_t skip = 0;
  for (const unsigned char byte : BytesOf(round)) {
    if (byte == 0) {
      ++skip;
      continue;
    }
    form.insert(form.end(), {static_cast<unsigned char>(skip & 0xFF), static_cast<unsigned char>(skip >> 8), 1, 0, byte});
    skip = 0;
  }
  form.insert(form.end(), {static_cast<unsigned char>(skip & 0xFF), static_cast<unsigned char>(skip >> 8), 0, 0});
  return form;
}

std::vector<unsigned char> StoredForm(const RoundRecord& round) {
  std::vector<unsigned char> form;
  pvdata::CompactRecord(&round, sizeof round, &form);
  return form;
}

bool InsertRound(sqlite3* db, int id, const std::vector<unsigned char>& form) {
  sqlite3_stmt* insert = nullptr;
  static const unsigned char EMPTY = 0;
  bool ok = sqlite3_prepare_v2(db, "INSERT INTO rounds(id, deleted, course_id, data) VALUES(?1, 0, 1, ?2)",
                               -1, &insert, nullptr) == SQLITE_OK;
  sqlite3_bind_int(insert, 1, id);
  sqlite3_bind_blob(insert, 2, form.empty() ? &EMPTY : form.data(), static_cast<int>(form.size()), SQLITE_TRANSIENT);
  ok = ok && sqlite3_step(insert) == SQLITE_DONE;
  sqlite3_finalize(insert);
  return ok;
}

class StoredFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = dir_.File("golf.gdb");
    ASSERT_TRUE(LcWinOpenGolfDatabase(path_.c_str()));
    for (RoundRecord round : EdgeRounds()) {
      ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &round));
      expected_[round.recordId] = round;
    }
    LcWinCloseGolfDatabase();
  }

  // Puts rounds straight into the closed file, each form under its id.
  void Insert(const std::map<int, std::vector<unsigned char>>& forms) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    for (const auto& [id, form] : forms) EXPECT_TRUE(InsertRound(db, id, form)) << id;
    sqlite3_close(db);
  }

  // Every expected round reads back by its id and in the listing, byte for byte, and
  // each player's rounds are those that seat him.
  void ExpectRounds(const char* when) {
    SCOPED_TRACE(when);
    std::map<int, std::vector<int>> seated;
    for (const auto& [id, round] : expected_) {
      RoundRecord read;
      std::memset(&read, 0xEE, sizeof read);
      ASSERT_TRUE(LcWinGetRecordByID(RECORD_ROUND, &read, id)) << id;
      EXPECT_EQ(BytesOf(read), BytesOf(round)) << "round " << id;
      for (const RoundPlayer& seat : round.players) {
        if (seat.playerId != 0 && (seated[seat.playerId].empty() || seated[seat.playerId].back() != id))
          seated[seat.playerId].push_back(id);
      }
    }
    std::vector<int> ids;
    for (const auto& entry : expected_) ids.push_back(entry.first);
    EXPECT_EQ(ListIds(RECORD_ROUND), ids);
    for (const auto& [player, rounds] : seated) {
      std::vector<int> listed(rounds.size() + 1, 0);
      ASSERT_EQ(PvDataGetPlayerRounds(player, listed.data(), static_cast<int>(listed.size())),
                static_cast<int>(rounds.size()))
          << "player " << player;
      listed.pop_back();
      EXPECT_EQ(listed, rounds) << "player " << player;
    }
  }

  TempDir dir_;
  std::string path_;
  std::map<int, RoundRecord> expected_;
};

TEST_F(StoredFormsTest, EdgeRoundsReadBackAsWrittenAfterReopening) {
  ASSERT_TRUE(LcWinOpenGolfDatabase(path_.c_str()));
  EXPECT_EQ(PvDataOpenResult(nullptr), PVDATA_OPEN_OK);
  ExpectRounds("reopened");
  // An edit changes the record in memory's form and its seats.
  RoundRecord edited = expected_.rbegin()->second;
  edited.players[0].playerId = 40;
  edited.players[0].strokes[17] = 0;
  ASSERT_TRUE(LcWinUpdateRecord(RECORD_ROUND, &edited, 0));
  expected_[edited.recordId] = edited;
  ExpectRounds("after an edit");
  LcWinCloseGolfDatabase();
  ASSERT_TRUE(LcWinOpenGolfDatabase(path_.c_str()));
  ExpectRounds("reopened after the edit");
}

TEST_F(StoredFormsTest, FormsOfAnotherMakeReadAsTheirRecords) {
  const std::vector<RoundRecord> edges = EdgeRounds();
  RoundRecord perByte = edges[4];
  perByte.recordId = 101;
  RoundRecord otherId = edges[5];
  otherId.recordId = 7;  // carries another round's id: delivered with its own
  RoundRecord zeros{};  // an empty form: no id either
  RoundRecord splitRound = edges[6];  // its first segment in two
  splitRound.recordId = 104;
  std::vector<unsigned char> split = StoredForm(splitRound);
  ASSERT_GT(split[2], 10);
  const size_t first = split[2];
  split[2] = 5;
  const std::vector<unsigned char> rest(split.begin() + 4 + 5, split.end());
  split.resize(4 + 5);
  split.insert(split.end(), {0, 0, static_cast<unsigned char>(first - 5), 0});
  split.insert(split.end(), rest.begin(), rest.end());
  Insert({{101, SegmentPerByte(perByte)}, {102, StoredForm(otherId)}, {103, {}}, {104, split}});
  perByte.recordId = 101;
  otherId.recordId = 102;
  zeros.recordId = 103;
  expected_[101] = perByte;
  expected_[102] = otherId;
  expected_[103] = zeros;
  expected_[104] = splitRound;

  ASSERT_TRUE(LcWinOpenGolfDatabase(path_.c_str()));
  EXPECT_EQ(PvDataOpenResult(nullptr), PVDATA_OPEN_OK);
  ExpectRounds("opened");
  RoundRecord added = edges[1];
  ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &added));
  EXPECT_EQ(added.recordId, 105);
  expected_[105] = added;
  ExpectRounds("after an add");
}

TEST_F(StoredFormsTest, DamagedFormsAreUnreadableAndTheOthersOpen) {
  const std::vector<unsigned char> whole = StoredForm(EdgeRounds()[4]);
  std::vector<unsigned char> cut(whole.begin(), whole.end() - 1);
  std::vector<unsigned char> halfHeader = whole;
  halfHeader.insert(halfHeader.end(), {0, 0});
  std::vector<unsigned char> pastEnd = whole;
  pastEnd.insert(pastEnd.end(), {0xFF, 0x7F, 1, 0, 9});
  Insert({{201, cut}, {202, halfHeader}, {203, pastEnd}});

  ASSERT_TRUE(LcWinOpenGolfDatabase(path_.c_str()));
  int unreadable = 0;
  EXPECT_EQ(PvDataOpenResult(&unreadable), PVDATA_OPEN_DAMAGED_RECORDS);
  EXPECT_EQ(unreadable, 3);
  ExpectRounds("opened read-only");
  RoundRecord round;
  for (int id : {201, 202, 203}) EXPECT_FALSE(LcWinGetRecordByID(RECORD_ROUND, &round, id)) << id;
}

}  // namespace
