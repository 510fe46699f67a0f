// The export records built from the database: one fixture per rule of the layouts.
#include <cstring>
#include <vector>

#include "export_test_database.h"
#include "extensions/records/export_builders.h"

namespace {

// 2024-06-15 07:30 (a Saturday): 45,456 days after 1900-01-01.
constexpr uint32_t kJune15 = 45456u * 86400u + 7 * 3600 + 30 * 60;

// Looks at raw bytes, so a stray value in a name's tail or in a pad field fails the check too. T
// may be an array: it is taken by reference, so sizeof covers the whole of it, such as the 18
// lengths of one tee.
template <typename T>
bool AllZero(const T& value) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
  for (size_t i = 0; i < sizeof value; ++i)
    if (bytes[i]) return false;
  return true;
}

// Stores one course and three players before each test. Round() then adds rounds that refer to
// them by id, and the tests pass those rounds to the builders either through the fake selection or
// directly.
class ExportBuilders : public ExportDatabase {
 protected:
  void SetUp() override {
    // The base fixture is set up first because the Store calls below write to its database.
    ExportDatabase::SetUp();
    // One named tee; the arrays of tees 1 and 2 are stored all the same.
    CourseRecord oneTee{};
    std::strcpy(oneTee.name, "Pine Valley Links");
    std::strcpy(oneTee.teeName[0], "White");
    for (int t = 0; t < COURSE_MAX_TEES; ++t) {
      // Ratings are held in tenths: 725 is exported as 72.5. Adding t gives each tee its own
      // value, so data taken from the wrong tee shows up.
      oneTee.rating[t][0] = 725 + t;
      oneTee.rating[t][1] = 738 + t;
      oneTee.slope[t][0] = 131;
      oneTee.slope[t][1] = 127;
      for (int h = 0; h < HOLE_COUNT; ++h) {
        oneTee.holePar[t][h] = 3 + (h + t) % 3;
        // Unique for each tee and hole, since h stays below 100: tee 2, hole index 5 gives 305.
        oneTee.holeLength[t][h] = 100 * (t + 1) + h;
        // 7 and 18 share no factor, so each tee gets the indexes 1 to 18 once each. Tee 0 runs 1,
        // 8, 15, 4 and so on.
        oneTee.holeHandicap[t][h] = 1 + (h * 7 + t) % 18;
      }
    }
    courseId_ = Store(RECORD_COURSE, &oneTee);
    // Copied after Store, so the tests compare against the record as it was stored, id included.
    course_ = oneTee;

    PlayerRecord longName{};
    // The exported name is expected to stop at 19 characters, "Alexandra Montgomer": the last one
    // gives way to the closing 0 byte.
    std::memcpy(longName.fullName, "Alexandra Montgomery", 20);  // 20 characters, no 0 byte
    longName.sex = 1;
    alex_ = Store(RECORD_PLAYER, &longName);
    PlayerRecord shortOnly{};
    // The full name stays empty, so the exports have to fall back on the short name.
    std::strcpy(shortOnly.shortName, "Bud");
    bud_ = Store(RECORD_PLAYER, &shortOnly);
    PlayerRecord gone{};
    std::strcpy(gone.fullName, "Gone Player");
    // Stored like the others. The test that needs a lost player marks this record deleted itself,
    // after a round already refers to it.
    gone_ = Store(RECORD_PLAYER, &gone);
  }

  // Stores a round and returns it as Store left it, so the caller can put its recordId in the
  // selection. The number of players must not exceed the slots of a round, as nothing checks it
  // here. Slots beyond the list keep playerId 0 and count as empty. The default finish is four
  // hours after the start, 11:30.
  RoundRecord Round(std::vector<int> players, int courseId, uint32_t finish = kJune15 + 4 * 3600) {
    RoundRecord round{};
    round.courseId = courseId;
    round.startTime = kJune15;
    round.finishTime = finish;
    round.flags = ROUND_DRIVE_METERS;
    round.startHole = 9;
    for (size_t s = 0; s < players.size(); ++s) {
      RoundPlayer& slot = round.players[s];
      slot.playerId = players[s];
      slot.courseHandicap = 10 + static_cast<int>(s);
      slot.teeIndex = 0;
      for (int h = 0; h < HOLE_COUNT; ++h) {
        // Shifted by the slot: slot 0 plays 3, 4, 5, 6 and slot 1 plays 4, 5, 6, 3, so scores
        // copied from the wrong slot do not match.
        slot.strokes[h] = 3 + (h + static_cast<int>(s)) % 4;
        slot.putts[h] = 1 + h % 2;
        slot.penalties[h] = h == 4 ? 1 : 0;
        slot.driveLength[h] = 200 + h;
        slot.holeFlags[h] = h % 3 == 0 ? HOLE_FAIRWAY : 0;
      }
    }
    Store(RECORD_ROUND, &round);
    return round;
  }

  int courseId_ = 0, alex_ = 0, bud_ = 0, gone_ = 0;
  // The tests hand this copy to the fill functions and may change it without touching the stored
  // course.
  CourseRecord course_{};
};

TEST_F(ExportBuilders, SelectedRoundsInViewOrderWithUnreadableOnesLeftOut) {
  const RoundRecord first = Round({alex_}, courseId_);
  // The round itself can be read, but no course has this id, which is enough to leave it out.
  const RoundRecord orphan = Round({alex_}, courseId_ + 500);  // its course is gone
  const RoundRecord third = Round({bud_}, courseId_);
  // Rows 0, 2 and 5 are selected; row 7 holds no id and row 8 a round that is not there.
  SelectedRows() = {{0, first.recordId}, {2, orphan.recordId}, {5, third.recordId}, {7, 0},
                    {8, 9999}};
  std::vector<ExportRoundV200> v200;
  std::vector<ExportRoundV100> v100;
  // The return value counts the records built, while the vector keeps a slot for each selected
  // row: 2 built out of 5 rows.
  ASSERT_EQ(BuildExportRecordsV200(FakeSelectionWalk, &v200), 2);
  ASSERT_EQ(BuildExportRecordsV100(FakeSelectionWalk, &v100), 2);
  ASSERT_EQ(v200.size(), 5u);  // one slot per selected row
  EXPECT_STREQ(v200[0].players[0].name, "Alexandra Montgomer");
  // Built records are packed to the front. The round of row 5 lands in slot 1, not in slot 2 where
  // its place in the selection would put it.
  EXPECT_STREQ(v200[1].players[0].name, "Bud");
  EXPECT_STREQ(v100[0].players[0].name, "Alexandra Montgomer");
  EXPECT_STREQ(v100[1].players[0].name, "Bud");
  // The slots left over by skipped rows stay at the end and must be zero throughout.
  for (size_t i = 2; i < v200.size(); ++i) {
    EXPECT_TRUE(AllZero(v200[i])) << i;
    EXPECT_TRUE(AllZero(v100[i])) << i;
  }
}

TEST_F(ExportBuilders, NothingSelectedOrNoWalkBuildsNothing) {
  Round({alex_}, courseId_);
  SelectedRows() = {};
  // Starts with three records, so finding it empty proves that the builder drops what the vector
  // held before.
  std::vector<ExportRoundV200> records(3);
  EXPECT_EQ(BuildExportRecordsV200(FakeSelectionWalk, &records), 0);
  EXPECT_TRUE(records.empty());
  // A missing walk counts as an empty selection.
  EXPECT_EQ(BuildExportRecordsV200(nullptr, &records), 0);
  SelectedRows() = {{0, 12345}};  // only a round that cannot be read
  EXPECT_EQ(BuildExportRecordsV200(FakeSelectionWalk, &records), 0);
}

TEST_F(ExportBuilders, PlayerEntriesCarryNamesScoresAndEmptySlotsStayZero) {
  // The round is stored while both players still exist, so slot 1 keeps an id whose record is
  // deleted on the next line.
  const RoundRecord round = Round({alex_, gone_}, courseId_);
  ASSERT_TRUE(LcWinMarkRecordDeleted(RECORD_PLAYER, gone_));
  ExportRoundV200 v200{};
  ExportRoundV100 v100{};
  FillExportRoundV200(round, course_, &v200);
  FillExportRoundV100(round, course_, &v100);

  // Slot 1 (the second) has lost its player record: "Player 2", sex 0, the slot's scores.
  EXPECT_STREQ(v200.players[1].name, "Player 2");
  EXPECT_STREQ(v100.players[1].name, "Player 2");
  EXPECT_EQ(v200.players[1].sex, 0);
  EXPECT_EQ(v200.players[0].sex, 1);
  for (int s = 0; s < 2; ++s) {
    const RoundPlayer& slot = round.players[s];
    EXPECT_EQ(v200.players[s].courseHandicap, slot.courseHandicap);
    EXPECT_EQ(v100.players[s].courseHandicap, slot.courseHandicap);
    EXPECT_EQ(v200.players[s].teeIndex, slot.teeIndex);
    // Comparing whole arrays also pins their layout: the export must use the same element width
    // and hole order as the round.
    EXPECT_EQ(0, std::memcmp(v200.players[s].strokes, slot.strokes, sizeof slot.strokes));
    EXPECT_EQ(0, std::memcmp(v200.players[s].putts, slot.putts, sizeof slot.putts));
    EXPECT_EQ(0, std::memcmp(v200.players[s].driveLength, slot.driveLength, sizeof slot.driveLength));
    EXPECT_EQ(0, std::memcmp(v200.players[s].penalties, slot.penalties, sizeof slot.penalties));
    EXPECT_EQ(0, std::memcmp(v200.players[s].holeFlags, slot.holeFlags, sizeof slot.holeFlags));
    EXPECT_EQ(0, std::memcmp(v100.players[s].strokes, slot.strokes, sizeof slot.strokes));
    EXPECT_EQ(0, std::memcmp(v100.players[s].putts, slot.putts, sizeof slot.putts));
    EXPECT_EQ(0, std::memcmp(v100.players[s].penalties, slot.penalties, sizeof slot.penalties));
    EXPECT_EQ(0, std::memcmp(v100.players[s].holeFlags, slot.holeFlags, sizeof slot.holeFlags));
  }
  EXPECT_TRUE(AllZero(v200.players[2]));
  EXPECT_TRUE(AllZero(v200.players[3]));
  EXPECT_TRUE(AllZero(v100.players[2]));
  EXPECT_TRUE(AllZero(v100.players[3]));
}

TEST_F(ExportBuilders, Version200CarriesThreeTeesWithRatingsNotSlopes) {
  const RoundRecord round = Round({bud_}, courseId_);
  ExportRoundV200 v200{};
  FillExportRoundV200(round, course_, &v200);
  EXPECT_STREQ(v200.courseName, "Pine Valley Links");
  EXPECT_STREQ(v200.teeName[0], "White");
  EXPECT_STREQ(v200.teeName[1], "");
  // An unnamed tee exports an empty name, but that does not stop its numbers from being exported,
  // as the loop below checks.
  EXPECT_STREQ(v200.teeName[2], "");
  EXPECT_EQ(v200.pad0, 0);
  for (int t = 0; t < EXPORT_V200_TEES; ++t) {
    EXPECT_DOUBLE_EQ(v200.rating[t][0], course_.rating[t][0] / 10.0) << t;
    EXPECT_DOUBLE_EQ(v200.rating[t][1], course_.rating[t][1] / 10.0) << t;
    // Tees 1 and 2 have no name, yet their arrays are the course's own.
    EXPECT_EQ(0, std::memcmp(v200.holeLength[t], course_.holeLength[t], sizeof v200.holeLength[t]));
    EXPECT_EQ(0, std::memcmp(v200.holePar[t], course_.holePar[t], sizeof v200.holePar[t]));
    EXPECT_EQ(0, std::memcmp(v200.holeHandicap[t], course_.holeHandicap[t],
                             sizeof v200.holeHandicap[t]));
  }
  // A literal value, so that the scale is checked without repeating the division: 725 tenths are
  // 72.5.
  EXPECT_DOUBLE_EQ(v200.rating[0][0], 72.5);
}

TEST_F(ExportBuilders, Version100CarriesTheTeeOfTheFirstSlot) {
  // holes tells whether the index addresses a tee the course can hold. Index 4 does but has no
  // name; 7 and -1 do not.
  struct Case {
    int tee;
    const char* name;
    bool holes;
  };
  // Changes only the fixture's copy, which is the course handed to the fill function below.
  std::strcpy(course_.teeName[1], "Red");
  for (const Case& c : {Case{0, "White", true}, Case{1, "Red", true}, Case{4, "", true},
                        Case{7, "", false}, Case{-1, "", false}}) {
    RoundRecord round = Round({alex_, bud_}, courseId_);
    round.players[0].teeIndex = c.tee;
    // The second slot stays on tee 0, so in the cases with another tee a builder that read this
    // slot would give "White".
    round.players[1].teeIndex = 0;
    ExportRoundV100 v100{};
    FillExportRoundV100(round, course_, &v100);
    EXPECT_STREQ(v100.teeName, c.name) << c.tee;
    EXPECT_EQ(v100.pad0, 0);
    // The OR is 0 only if both pad values are 0.
    EXPECT_EQ(v100.pad1[0] | v100.pad1[1], 0);
    // The guard also protects the test, since course_.holeLength[7] or [-1] would read outside the
    // array.
    if (c.holes) {
      EXPECT_EQ(0, std::memcmp(v100.holeLength, course_.holeLength[c.tee], sizeof v100.holeLength));
      EXPECT_EQ(0, std::memcmp(v100.holePar, course_.holePar[c.tee], sizeof v100.holePar));
      EXPECT_EQ(0, std::memcmp(v100.holeHandicap, course_.holeHandicap[c.tee],
                               sizeof v100.holeHandicap));
    } else {
      // A tee the course cannot hold: no tee, rather than bytes from beyond the tees.
      EXPECT_TRUE(AllZero(v100.holeLength)) << c.tee;
      EXPECT_TRUE(AllZero(v100.holePar)) << c.tee;
    }
  }
}

TEST_F(ExportBuilders, TimesAreSystemTimesAndAMissingFinishIsTheEpoch) {
  // The expected values run year, month, day of week, day, hour, minute, second. The day of week
  // precedes the day and counts from Sunday as 0.
  struct Case {
    uint32_t time;
    ExportSystemTime expected;
  };
  for (const Case& c : {
           // 45,456 days are 6,493 weeks and 5 days, and five days after a Monday is a Saturday,
           // 6. The third case is a day and 59 seconds later, where the weekday wraps to 0. In the
           // last, 59 days use up January's 31 and February's 28, giving 1 March.
           Case{kJune15, {2024, 6, 6, 15, 7, 30, 0, 0}},
           Case{0, {1900, 1, 1, 1, 0, 0, 0, 0}},  // 1900-01-01 was a Monday
           Case{kJune15 + 86400 + 59, {2024, 6, 0, 16, 7, 30, 59, 0}},
           Case{59u * 86400u, {1900, 3, 4, 1, 0, 0, 0, 0}},  // 1900 is no leap year
       }) {
    const ExportSystemTime t = ExportTimeOf(c.time);
    EXPECT_EQ(0, std::memcmp(&t, &c.expected, sizeof t))
        << c.time << ": " << t.year << "-" << t.month << "-" << t.day << " dow " << t.dayOfWeek
        << " " << t.hour << ":" << t.minute << ":" << t.second;
  }
  // A finish time of 0 stands for a round without a finish. It is converted like any other time
  // and so gives 1900-01-01, not a zeroed structure.
  const RoundRecord round = Round({alex_}, courseId_, 0);
  ExportRoundV200 v200{};
  ExportRoundV100 v100{};
  FillExportRoundV200(round, course_, &v200);
  FillExportRoundV100(round, course_, &v100);
  const ExportSystemTime epoch{1900, 1, 1, 1, 0, 0, 0, 0};
  const ExportSystemTime start = ExportTimeOf(kJune15);
  EXPECT_EQ(0, std::memcmp(&v200.finishTime, &epoch, sizeof epoch));
  EXPECT_EQ(0, std::memcmp(&v100.finishTime, &epoch, sizeof epoch));
  EXPECT_EQ(0, std::memcmp(&v200.startTime, &start, sizeof start));
  EXPECT_EQ(0, std::memcmp(&v100.startTime, &start, sizeof start));
}

}  // namespace
