// The Statistics tab's rows and cells: the fixed rows of the two tables, a worked case
// of two rounds, the player box, the units of drive lengths, rounds left out.
#include <array>
#include <string>
#include <vector>

#include "resources/resource.h"
#include "stats/stats_compute.h"
#include "stats/stats_view.h"
#include "stats_view_fixture.h"
#include "core/util.h"

namespace {

constexpr RecordTime kDay = SECONDS_PER_DAY;
// 45000 days of 86,400 seconds are 3,888,000,000, more than a signed 32-bit int holds, so kDay
// brings the RecordTime type into the product.
constexpr RecordTime kJune = 45000 * kDay;  // a day in 2023

// Uses the program's own formatter, so the expected dates follow its format instead of repeating
// it here.
std::string Date(RecordTime t) {
  std::array<char, 32> text{};
  FormatRecordDate(text.data(), static_cast<int>(text.size()), t);
  return text.data();
}

// The performance cells as the computation gives them for exactly these rounds.
std::vector<std::string> PerfTextsFor(int playerId, const std::vector<int>& roundIds) {
  // Resetting, adding and reading the cell texts work on one shared set of totals, so they must
  // run in this order. The totals of these rounds are left behind afterwards.
  StatsReset();
  for (int id : roundIds) {
    RoundRecord round{};
    // An ASSERT can't be used in a function that returns a value, so a failed read is reported and
    // the loop goes on.
    EXPECT_TRUE(LcWinGetRecordByID(RECORD_ROUND, &round, id));
    StatsAddRound(playerId, round);
  }
  std::vector<std::string> texts;
  for (int row = 0; row < PERF_ROW_COUNT; ++row)
    for (int c = 0; c < PAR_CLASS_COUNT; ++c) {
      std::array<char, 32> text{};
      PerfCellText(row, c, text.data(), text.size());
      texts.push_back(text.data());
    }
  return texts;
}

class StatsView : public StatsViewTest {
 protected:
  // Collects the cells row by row, in the same order as PerfTextsFor, so that the two vectors can
  // be compared whole. Column 0 holds the title, hence c + 1.
  std::vector<std::string> PerfCells() {
    std::vector<std::string> texts;
    for (int row = 0; row < PERF_ROW_COUNT; ++row)
      for (int c = 0; c < PAR_CLASS_COUNT; ++c) texts.push_back(Cell(Perf(), row, c + 1));
    return texts;
  }
  void ExpectRowCounts() {
    EXPECT_EQ(ListView_GetItemCount(Scores()), SCORE_ROW_COUNT);
    EXPECT_EQ(ListView_GetItemCount(Perf()), PERF_ROW_COUNT);
  }
  // Score row: Date, Par, Score, vs. Par, Course.
  void ExpectScoreRow(int row, const std::vector<std::string>& cells) {
    // The caller has to pass five strings, with "" for a cell that should be blank. The title in
    // column 0 isn't part of them.
    for (int c = 0; c < 5; ++c)
      EXPECT_EQ(Cell(Scores(), row, c + 1), cells[c]) << "score row " << row << " column " << c + 1;
  }
};

TEST_F(StatsView, TablesKeepTheirRowsThroughEveryRefresh) {
  ExpectRowCounts();
  const int course = AddCourse("Linden Hills", "Pinvale");
  AddRound(course, kJune, {{OWNER_PLAYER_ID, 4}});
  for (int i = 0; i < 3; ++i) {
    StatsViewRefresh();
    ExpectRowCounts();
  }
  // Together with the refreshes above, these go through the other ways the tables are filled
  // again: no round checked, all checked, a player chosen and all views refreshed. None may add or
  // lose a row.
  Command(IDC_STATS_NONE);
  Command(IDC_STATS_ALL);
  ChoosePlayer(OWNER_PLAYER_ID);
  RefreshAllViews();
  ExpectRowCounts();
  // Titles in table order, from the string table.
  for (int row = 0; row < SCORE_ROW_COUNT; ++row)
    EXPECT_EQ(Cell(Scores(), row, 0), GetResString(ScoreRows()[row].titleId));
  for (int row = 0; row < PERF_ROW_COUNT; ++row)
    EXPECT_EQ(Cell(Perf(), row, 0), GetResString(PerfRows()[row].titleId));
}

TEST_F(StatsView, TwoRoundsOnOneCourseThenOneThenNone) {
  const int course = AddCourse("Linden Hills", "Pinvale");
  // All par 4 (72). A: 73, one bogey on hole 1. B: 90, fives everywhere.
  RoundRecord a{};
  a.courseId = course;
  a.startTime = kJune;
  a.players[0].playerId = OWNER_PLAYER_ID;
  for (int& s : a.players[0].strokes) s = 4;
  // Seventeen fours and a five make 73, with 37 on the front nine and 36 on the back.
  a.players[0].strokes[0] = 5;
  const int roundA = StoreRound(a);
  const int roundB = AddRound(course, kJune + 7 * kDay, {{OWNER_PLAYER_ID, 5}});
  ASSERT_TRUE(roundA && roundB);
  StatsViewRefresh();

  ASSERT_EQ(RoundOrder(), (std::vector<int>{roundB, roundA}));  // newest first
  EXPECT_EQ(Cell(Rounds(), 0, 0), Date(kJune + 7 * kDay));
  EXPECT_EQ(Cell(Rounds(), 0, 1), "90");
  EXPECT_EQ(Cell(Rounds(), 1, 1), "73");
  EXPECT_EQ(Cell(Rounds(), 1, 2), "Linden Hills");
  EXPECT_EQ(Image(Rounds(), 0), 1);
  EXPECT_EQ(Image(Rounds(), 1), 1);
  EXPECT_EQ(ControlText(IDC_STATS_ROUND_COUNT), "2");
  EXPECT_EQ(ControlText(IDC_STATS_PUTT_ROUNDS), "0");

  const std::string dateA = Date(kJune), dateB = Date(kJune + 7 * kDay);
  // Rows 0 and 1 show the lowest and the highest round, rows 2 and 3 the lowest and the highest
  // nine.
  ExpectScoreRow(0, {dateA, "72", "73", "1", "Linden Hills"});
  ExpectScoreRow(1, {dateB, "72", "90", "18", "Linden Hills"});
  ExpectScoreRow(2, {dateA, "36", "36", "0", "Linden Hills"});  // A's back nine
  ExpectScoreRow(3, {dateB, "36", "45", "9", "Linden Hills"});  // B's back nine
  // The averages are (73 + 90) / 2 = 81.50 for a round and (37 + 36 + 45 + 45) / 4 = 40.75 for a
  // nine.
  ExpectScoreRow(4, {"", "", "81.50", "", ""});
  ExpectScoreRow(5, {"", "", "40.75", "", ""});
  const std::vector<std::string> both = PerfTextsFor(OWNER_PLAYER_ID, {roundA, roundB});
  EXPECT_EQ(PerfCells(), both);
  // 17 / 36 is 47.2 % and 19 / 36 is 52.8 %, shown as whole numbers. A has 17 pars and one bogey,
  // B has 18 bogeys.
  EXPECT_EQ(Cell(Perf(), 15, 4), "   47 %");  // pars: 17 of 36
  EXPECT_EQ(Cell(Perf(), 16, 4), "   53 %");  // bogeys: 19 of 36

  // Row 0 is round B, as the list has the newest first. Unchecking it leaves only A in the count.
  SelectOnly({0});
  Command(IDC_STATS_UNCHECK);
  EXPECT_EQ(Image(Rounds(), 0), 0);
  EXPECT_EQ(Image(Rounds(), 1), 1);
  EXPECT_EQ(ControlText(IDC_STATS_ROUND_COUNT), "1");
  ExpectScoreRow(0, {dateA, "72", "73", "1", "Linden Hills"});
  // With one round left, the lowest and the highest are the same. The nines still differ, since
  // A's front nine has the bogey.
  ExpectScoreRow(1, {dateA, "72", "73", "1", "Linden Hills"});
  ExpectScoreRow(2, {dateA, "36", "36", "0", "Linden Hills"});
  ExpectScoreRow(3, {dateA, "36", "37", "1", "Linden Hills"});  // A's front nine
  ExpectScoreRow(4, {"", "", "73.00", "", ""});
  ExpectScoreRow(5, {"", "", "36.50", "", ""});
  const std::vector<std::string> onlyA = PerfTextsFor(OWNER_PLAYER_ID, {roundA});
  // Makes sure that the two sets of texts differ; otherwise the comparisons around it would pass
  // even if unchecking changed nothing.
  EXPECT_NE(onlyA, both);
  EXPECT_EQ(PerfCells(), onlyA);

  // Needs no new selection: the row picked by SelectOnly is still selected after the uncheck.
  Command(IDC_STATS_CHECK);  // the same row again
  EXPECT_EQ(Image(Rounds(), 0), 1);
  EXPECT_EQ(ControlText(IDC_STATS_ROUND_COUNT), "2");
  EXPECT_EQ(PerfCells(), both);

  // Sent in the form a button uses, with its notification code and window handle, unlike Command,
  // which passes the id alone.
  SendMessageA(Dialog(), WM_COMMAND, MAKEWPARAM(IDC_STATS_NONE_BUTTON, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(Dialog(), IDC_STATS_NONE_BUTTON)));
  EXPECT_EQ(Image(Rounds(), 0), 0);
  EXPECT_EQ(Image(Rounds(), 1), 0);
  EXPECT_EQ(ControlText(IDC_STATS_ROUND_COUNT), "0");
  EXPECT_EQ(ControlText(IDC_STATS_PUTT_ROUNDS), "0");
  for (int row = 0; row < SCORE_ROW_COUNT; ++row) ExpectScoreRow(row, {"", "", "", "", ""});
  for (int row = 0; row < PERF_ROW_COUNT; ++row)
    for (int c = 1; c <= 4; ++c)
      // Counts of 0 in the total rows, but none for par 3s' fairways (column 1, row 26).
      EXPECT_EQ(Cell(Perf(), row, c), row >= 25 && !(row == 26 && c == 1) ? "    0" : "") << row << " " << c;
  ExpectRowCounts();
}

TEST_F(StatsView, PlayerBoxStartsOnTheFirstPlayerAndListsOnlyHisRounds) {
  const int course = AddCourse("Linden Hills", "Pinvale");
  const int anna = AddPlayer("Anna Able");  // sorts before the owner's name
  const int zed = AddPlayer("Zed Zane");
  AddRound(course, kJune, {{OWNER_PLAYER_ID, 4}, {anna, 5}});
  // Anna sits in the second slot here and Zed in the first, so a view that read slot 0 would show
  // 6 * 18 = 108 for her instead of 5 * 18 = 90.
  const int annaOnly = AddRound(course, kJune + kDay, {{zed, 6}, {anna, 5}});
  StatsViewRefresh();
  // The owner is chosen although Anna's name sorts first, so the start follows the order in which
  // the players are enumerated and not the order of names.
  EXPECT_EQ(StatsViewSelectedPlayer(), OWNER_PLAYER_ID);
  // The owner plays in only one of the two rounds, and the other must not be listed for him.
  EXPECT_EQ(ListView_GetItemCount(Rounds()), 1);
  EXPECT_EQ(SendMessageA(PlayerBox(), CB_GETCOUNT, 0, 0), 3);

  ChoosePlayer(anna);
  EXPECT_EQ(StatsViewSelectedPlayer(), anna);
  EXPECT_EQ(ListView_GetItemCount(Rounds()), 2);
  EXPECT_EQ(RoundOrder().front(), annaOnly);
  EXPECT_EQ(Cell(Rounds(), 0, 1), "90");  // her own slot, not the first one
  EXPECT_EQ(ControlText(IDC_STATS_ROUND_COUNT), "2");

  // A refresh goes back to the first player enumerated, every round checked again.
  SelectOnly({0});
  Command(IDC_STATS_UNCHECK);
  StatsViewRefresh();
  EXPECT_EQ(StatsViewSelectedPlayer(), OWNER_PLAYER_ID);
  EXPECT_EQ(Image(Rounds(), 0), 1);
}

TEST_F(StatsView, AReopenedDatabaseRefreshesTheView) {
  const int course = AddCourse("Linden Hills", "Pinvale");
  AddRound(course, kJune, {{OWNER_PLAYER_ID, 4}});
  // Adding through the library doesn't tell the view, so the list is still empty. This also shows
  // that the reopening below is what fills it.
  EXPECT_EQ(ListView_GetItemCount(Rounds()), 0);  // added behind the view's back
  // An importing second start has the running copy close and reopen its database.
  SendMessageA(MainWindow(), UM_CLOSE_DATABASE, 0, 0);
  SendMessageA(MainWindow(), UM_REOPEN_DATABASE, 0, 0);
  EXPECT_EQ(ListView_GetItemCount(Rounds()), 1);
  EXPECT_EQ(ControlText(IDC_STATS_ROUND_COUNT), "1");
  EXPECT_EQ(Cell(Scores(), 0, 3), "72");
}

TEST_F(StatsView, EmptyDatabaseShowsNothingAndZeroCounts) {
  // The fixture's database has to be closed first. The new file has neither players nor rounds, so
  // the view must cope with an empty box.
  ASSERT_TRUE(LcWinCloseGolfDatabase());
  const std::string empty = folder_.File("empty.gdb");
  ASSERT_TRUE(LcWinOpenGolfDatabase(empty.c_str()));  // no owner: no players at all
  StatsViewRefresh();
  EXPECT_EQ(SendMessageA(PlayerBox(), CB_GETCOUNT, 0, 0), 0);
  // 0 stands for no player chosen.
  EXPECT_EQ(StatsViewSelectedPlayer(), 0);
  EXPECT_EQ(ListView_GetItemCount(Rounds()), 0);
  EXPECT_EQ(ControlText(IDC_STATS_ROUND_COUNT), "0");
  EXPECT_EQ(ControlText(IDC_STATS_PUTT_ROUNDS), "0");
  EXPECT_EQ(ListView_GetItemCount(Perf()), PERF_ROW_COUNT);
}

TEST_F(StatsView, DriveLengthsFollowTheUnitsSettingAtEachReload) {
  const int course = AddCourse("Linden Hills", "Pinvale");
  RoundRecord meters{};
  meters.courseId = course;
  meters.startTime = kJune;
  meters.flags = ROUND_DRIVE_METERS;
  meters.players[0].playerId = OWNER_PLAYER_ID;
  for (int& s : meters.players[0].strokes) s = 4;
  // One hole alone gets a drive. The zeros on the other holes must stay out of the average, or it
  // would come out far below the expected values.
  meters.players[0].driveLength[0] = 200;
  const int metersId = StoreRound(meters);
  // Copies the whole round, so the two differ only in flags, start time and id: the same 200 means
  // meters in one and yards in the other.
  RoundRecord yards = meters;
  yards.flags = 0;
  yards.startTime = kJune + kDay;
  const int yardsId = StoreRound(yards);
  ASSERT_TRUE(metersId && yardsId);
  const struct {
    DWORD units;
    const char* bothRounds;  // average of the two drives
    const char* metersRound;
  } cases[] = {
      {0, "  209", "  218"},  // (218 + 200) / 2; 200 m is 218 yd
      {1, "  191", "  200"},  // (200 + 182) / 2; 200 yd is 182 m
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    WriteSettingsDword("Statistics Units", c.units);
    // The unit setting takes effect at a reload, so it has to be written before this call.
    StatsViewRefresh();
    EXPECT_EQ(Cell(Perf(), 4, 4), c.bothRounds);
    // Unchecking keeps the unit of the last reload.
    WriteSettingsDword("Statistics Units", 1 - c.units);
    // The row is looked up by id, so the test doesn't depend on how the list is sorted.
    SelectOnly({RowOfRound(yardsId)});
    Command(IDC_STATS_UNCHECK);
    EXPECT_EQ(Cell(Perf(), 4, 4), c.metersRound);
  }
}

TEST_F(StatsView, RoundsWithoutAReadableCourseOrTeeAreListedButNotCounted) {
  const int course = AddCourse("Linden Hills", "Pinvale");
  const int good = AddRound(course, kJune, {{OWNER_PLAYER_ID, 4}});
  // No course has this id, as only one was added. The round itself is stored normally, and only
  // its course can't be found.
  const int lost = AddRound(course + 99, kJune + kDay, {{OWNER_PLAYER_ID, 4}});
  RoundRecord badTee{};
  badTee.courseId = course;
  badTee.startTime = kJune + 2 * kDay;
  badTee.players[0].playerId = OWNER_PLAYER_ID;
  badTee.players[0].teeIndex = 7;
  for (int& s : badTee.players[0].strokes) s = 3;
  const int tee = StoreRound(badTee);
  ASSERT_TRUE(good && lost && tee);
  StatsViewRefresh();
  ASSERT_EQ(ListView_GetItemCount(Rounds()), 3);
  EXPECT_EQ(Cell(Rounds(), RowOfRound(lost), 2), GetResString(IDS_STATS_UNKNOWN_COURSE));
  EXPECT_EQ(Cell(Rounds(), RowOfRound(tee), 2), "Linden Hills");
  // Being left out of the count doesn't uncheck a round: all three rows show the checked image
  // while the count below is 1.
  for (int row = 0; row < 3; ++row) EXPECT_EQ(Image(Rounds(), row), 1);
  EXPECT_EQ(ControlText(IDC_STATS_ROUND_COUNT), "1");
  // If the bad tee's round counted, the average would be (4 + 3) / 2 = 3.50. The round with the
  // lost course has only fours and wouldn't change the average, so the round count is what shows
  // that it is left out.
  EXPECT_EQ(Cell(Perf(), 0, 4), " 4.00");  // the threes on tee 7 count nowhere
  Command(IDC_STATS_ALL);                   // the recount leaves them out the same way
  EXPECT_EQ(ControlText(IDC_STATS_ROUND_COUNT), "1");
  EXPECT_EQ(Cell(Perf(), 0, 4), " 4.00");
}

TEST_F(StatsView, APercentageExactlyHalfwayRoundsUp) {
  // Eight holes: one birdie (12.5 %), seven pars (87.5 %).
  const int course = AddCourse("Linden Hills", "Pinvale");
  RoundRecord r{};
  r.courseId = course;
  r.startTime = kJune;
  r.players[0].playerId = OWNER_PLAYER_ID;
  // The other ten holes keep 0 strokes, which means unplayed, so shares are taken of 8 holes and
  // not of 18.
  for (int h = 0; h < 8; ++h) r.players[0].strokes[h] = 4;
  r.players[0].strokes[0] = 3;
  ASSERT_TRUE(StoreRound(r));
  StatsViewRefresh();
  const struct {
    int row;
    const char* all;
  } cases[] = {{14, "   13 %"}, {15, "   88 %"}, {31, "    1"}};
  for (const auto& c : cases) EXPECT_EQ(Cell(Perf(), c.row, 4), c.all) << c.row;
}

}  // namespace
