// The record's texts: the cap in words, the summary, the rows of the three tables and
// the plain text that Copy puts on the clipboard.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/util.h"
#include "resources/handicap_ids.h"
#include "stats/handicap_record_text.h"

namespace {
// The patterns as the string table has them, enough of them for these records.
std::string Texts(int id) {
  static const std::map<int, std::string> table = {
      {IDS_HREC_TITLE, "Handicap Record - %s"},
      {IDS_HREC_INDEX, "Handicap index: %s"},
      {IDS_HREC_NO_INDEX, "No handicap index yet: it needs 3 counting rounds (%d so far)."},
      {IDS_HREC_LOW, "low index %s"},
      {IDS_HREC_NO_CAP, "no cap"},
      {IDS_HREC_SOFT_CAP, "soft cap: %s kept as %s"},
      {IDS_HREC_HARD_CAP, "hard cap: %s kept as %s"},
      {IDS_HREC_LIMIT, "54.0 limit: %s kept as %s"},
      {IDS_HREC_BEST, "best %d of the last %d counting rounds"},
      {IDS_HREC_BEST_LESS, "best %d of the last %d counting rounds, less %s"},
      {IDS_HREC_USED, "used"},
      {IDS_HREC_EXCEPTIONAL, "(exceptional %s)"},
      {IDS_HREC_RECENT, "Recent"},
      {IDS_HREC_REVISIONS, "Revisions"},
      {IDS_HREC_LEFT_OUT, "Left out"},
      {IDS_HREC_NOT_CARRIED, "Not carried."},
      {IDS_HREC_COL_DATE, "Date"},
      {IDS_HANDICAP_REASON + HANDICAP_NOT_RATED_WOMEN, "tee not rated for women"},
  };
  // An id without an entry comes back as "#" and its number, so a pattern left out of the table
  // shows up in the text instead of failing. The plain text check relies on this: only the date
  // column has its header here, and the next one begins with "#".
  const auto found = table.find(id);
  return found == table.end() ? "#" + std::to_string(id) : found->second;
}

// The day, the 20 rounds and the 8 used are fixed; a test that needs others sets them afterwards.
// Computed and index are passed separately and nothing here checks them against the cap, so each
// caller must give figures that agree.
HandicapRevision Revision(int32_t computed, int32_t index, HandicapCap cap, int hasLow = 0, int32_t low = 0) {
  HandicapRevision r;
  r.day = 45000;
  r.roundsCounting = 20;
  r.used = 8;
  r.computedTenths = computed;
  r.indexTenths = index;
  r.cap = cap;
  r.hasLow = hasLow;
  r.lowTenths = low;
  return r;
}

// The differential is passed in, not worked out from the other fields: 113 x (93 - 71.4) / 131
// would be 18.6, while the tests pass 15.0 or 14.2 and expect those back. Course 7 must be in the
// record's courses for its names to appear.
HandicapRound Counted(int32_t id, uint32_t day, int32_t differential) {
  HandicapRound r;
  r.roundId = id;
  r.startTime = day * SECONDS_PER_DAY;
  r.courseId = 7;
  r.gross = 95;
  r.adjustedGross = 93;
  r.ratingTenths = 714;
  r.slope = 131;
  r.differentialTenths = differential;
  return r;
}

// Expected dates go through FormatRecordDate, so the rows below spell out no date layout of their
// own.
std::string Date(uint32_t day) {
  char text[64];
  FormatRecordDate(text, sizeof text, day * SECONDS_PER_DAY);
  return text;
}
}  // namespace

// The third case has CAP_NONE, yet its index is below the computed value, and that difference
// alone brings up the 54.0 text. When the two are equal, as with -0.5, the text is empty, not "no
// cap".
TEST(HandicapCapText, TheCapInWords) {
  struct Case {
    HandicapRevision revision;
    const char* text;
  } cases[] = {
      {Revision(214, 199, CAP_SOFT), "soft cap: 21.4 kept as 19.9"},
      {Revision(260, 204, CAP_HARD), "hard cap: 26.0 kept as 20.4"},
      {Revision(582, 540, CAP_NONE), "54.0 limit: 58.2 kept as 54.0"},
      {Revision(-5, -5, CAP_NONE), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(HandicapCapText(c.revision, Texts), c.text);
}

TEST(HandicapRecordViewOf, SummaryAndTablesNewestFirst) {
  HandicapRecord record;
  record.courses[7].name = "Quarry Oaks";
  record.courses[7].tees[0] = "White";
  record.counting.push_back(Counted(1, 45000, 150));
  record.counting.push_back(Counted(2, 45001, 142));
  // The newer round carries 2.0 in reductions, of which its own exceptional score accounts for
  // 1.0. The last cell must show the total first and its own share in brackets.
  record.counting.back().used = 1;
  record.counting.back().reductionTenths = 20;
  record.counting.back().exceptionalTenths = 10;
  record.revisions.push_back(Revision(180, 180, CAP_NONE));
  // The figures follow the soft cap: 15.4 + 3.0 + (21.4 - 18.4) / 2 = 19.9.
  record.revisions.push_back(Revision(214, 199, CAP_SOFT, 1, 154));
  record.revisions.back().day = 45001;
  record.hasIndex = 1;
  HandicapRound left = Counted(3, 45002, 0);
  left.reason = HANDICAP_NOT_RATED_WOMEN;
  left.holesScored = 18;
  record.notCounting.push_back(left);

  const HandicapRecordView view = HandicapRecordViewOf(record, "Ada Avery", Texts);
  EXPECT_EQ(view.title, "Handicap Record - Ada Avery");
  EXPECT_EQ(view.summary, "Handicap index: 19.9  (low index 15.4; soft cap: 21.4 kept as 19.9)");
  // The 8 is the revision's used count, but the 2 is the number of counting rounds in the record,
  // not the revision's roundsCounting of 20.
  EXPECT_EQ(view.basis, "best 8 of the last 2 counting rounds");
  ASSERT_EQ(view.tables.size(), static_cast<size_t>(RECORD_TABLE_COUNT));
  const RecordTable& recent = view.tables[RECORD_TABLE_RECENT];
  ASSERT_EQ(recent.rows.size(), 2u);
  EXPECT_EQ(recent.rows[0], (std::vector<std::string>{Date(45001), "Quarry Oaks", "White", "95", "93", "71.4 / 131",
                                                      "14.2", "used", "-2.0 (exceptional -1.0)"}));
  // The older round was neither used nor reduced, so those cells stay empty instead of reading
  // "no" or 0.0.
  EXPECT_EQ(recent.rows[1][6], "15.0");
  EXPECT_EQ(recent.rows[1][7], "");
  EXPECT_EQ(recent.rows[1][8], "");
  const RecordTable& revisions = view.tables[RECORD_TABLE_REVISIONS];
  ASSERT_EQ(revisions.rows.size(), 2u);
  EXPECT_EQ(revisions.rows[0],
            (std::vector<std::string>{Date(45001), "20", "21.4", "15.4", "soft cap: 21.4 kept as 19.9", "19.9"}));
  EXPECT_EQ(revisions.rows[1][3], "");  // no low index yet
  const RecordTable& leftOut = view.tables[RECORD_TABLE_LEFT_OUT];
  ASSERT_EQ(leftOut.rows.size(), 1u);
  EXPECT_EQ(leftOut.rows[0], (std::vector<std::string>{Date(45002), "Quarry Oaks", "White", "18", "tee not rated for women"}));

  const std::string text = HandicapRecordPlainText(view);
  // Searching backwards from position 0 can only match at the very start, so this checks the
  // prefix.
  EXPECT_EQ(text.rfind("Handicap Record - Ada Avery\r\nHandicap index: 19.9", 0), 0u);
  EXPECT_NE(text.find("\r\nRecent\r\nDate\t#"), std::string::npos);
  EXPECT_NE(text.find(Date(45002) + "\tQuarry Oaks\tWhite\t18\ttee not rated for women\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nNot carried.\r\n"), std::string::npos);
}

TEST(HandicapRecordViewOf, NoIndexYetAndTheAdjustmentOfFewRounds) {
  HandicapRecord none;
  none.counting.push_back(Counted(1, 45000, 150));
  HandicapRecordView view = HandicapRecordViewOf(none, "Bo", Texts);
  EXPECT_EQ(view.summary, "No handicap index yet: it needs 3 counting rounds (1 so far).");
  EXPECT_EQ(view.basis, "");
  EXPECT_TRUE(view.tables[RECORD_TABLE_REVISIONS].rows.empty());

  // Three rounds of 15.0, 16.0 and 17.0 give the lowest less 2.0, which is 13.0. The adjustment is
  // stored as -20 and worded "less 2.0", without its sign. With no low index and no cap, the
  // summary has no brackets.
  HandicapRecord few = none;
  few.counting.push_back(Counted(2, 45001, 160));
  few.counting.push_back(Counted(3, 45002, 170));
  HandicapRevision first = Revision(130, 130, CAP_NONE);
  first.used = 1;
  first.adjustmentTenths = -20;
  few.revisions.push_back(first);
  few.hasIndex = 1;
  view = HandicapRecordViewOf(few, "Bo", Texts);
  EXPECT_EQ(view.summary, "Handicap index: 13.0");
  EXPECT_EQ(view.basis, "best 1 of the last 3 counting rounds, less 2.0");
}

TEST(NumberColumns, AColumnIsRightAlignedWhenEveryFilledCellIsANumber) {
  struct Case {
    const char* what;
    std::vector<std::string> cells;  // one column, top to bottom
    bool number;
  };
  // In the fourth case the trailing space in "-1.0 " is what rules the column out, since the fifth
  // shows that empty cells do no harm. A column still needs one filled cell to count as numbers.
  // The slash is accepted between a rating and a slope but not in a date.
  const Case cases[] = {
      {"whole numbers", {"92", "102"}, true},
      {"tenths, negative too", {"16.4", "-0.5", "0.0"}, true},
      {"a rating and a slope", {"72.3 / 136", "67.5 / 122"}, true},
      {"empty cells left out", {"", "-1.0 ", "-1.0"}, false},
      {"empty cells do not count against", {"", "3.8", ""}, true},
      {"all empty", {"", ""}, false},
      {"dates", {"12/21/2026", "5/5/2026"}, false},
      {"names", {"Black", "72"}, false},
      {"words after a number", {"-1.0 (exceptional -1.0)"}, false},
      {"a lone minus or point", {"-", "."}, false},
      {"a point without tenths", {"72."}, false},
  };
  for (const Case& c : cases) {
    RecordTable table;
    // The first column holds a date in each row, so its flag must stay false whatever the second
    // column gives.
    table.headers = {"Date", "Value"};
    for (const std::string& cell : c.cells) table.rows.push_back({"1/1/2026", cell});
    EXPECT_EQ(NumberColumns(table), (std::vector<bool>{false, c.number})) << c.what;
  }
}
