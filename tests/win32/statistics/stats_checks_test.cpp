// Check marks by click and double click, and the rounds list's sort by its headings.
#include <string>
#include <vector>

#include "resources/resource.h"
#include "stats/stats_view.h"
#include "stats_view_fixture.h"

namespace {

constexpr RecordTime kDay = SECONDS_PER_DAY;
constexpr RecordTime kJune = 45000 * kDay;

class StatsChecks : public StatsViewTest {
 protected:
  void SetUp() override {
    StatsViewTest::SetUp();
    if (HasFatalFailure()) return;
    const int course = AddCourse("Linden Hills", "Pinvale");
    for (int i = 0; i < 3; ++i) ids_.push_back(AddRound(course, kJune + i * kDay, {{OWNER_PLAYER_ID, 4 + i}}));
    StatsViewRefresh();
    ASSERT_EQ(ListView_GetItemCount(Rounds()), 3);
  }
  std::vector<int> Images() {
    std::vector<int> images;
    for (int row = 0; row < ListView_GetItemCount(Rounds()); ++row) images.push_back(Image(Rounds(), row));
    return images;
  }
  std::vector<int> ids_;
};

TEST_F(StatsChecks, ClickOnTheCheckBoxFlipsTheRowElsewhereOnlySelects) {
  const struct {
    const char* name;
    int x;
    bool doubleClick;
    std::vector<int> images;  // after the click on row 1
    const char* count;
  } cases[] = {
      {"check box", 5, false, {1, 0, 1}, "2"},
      {"check box edge", 15, false, {1, 0, 1}, "2"},
      {"past the check box", 40, false, {1, 1, 1}, "3"},
      {"double click flips twice", 5, true, {1, 1, 1}, "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Command(IDC_STATS_ALL);
    ClickRow(1, c.x, c.doubleClick);
    EXPECT_EQ(ListView_GetSelectedCount(Rounds()), 1u);
    EXPECT_EQ(ListView_GetNextItem(Rounds(), -1, LVNI_SELECTED), 1);
    EXPECT_EQ(Images(), c.images);
    EXPECT_EQ(ControlText(IDC_STATS_ROUND_COUNT), c.count);
  }
}

TEST_F(StatsChecks, ClickFlipsEverySelectedRowEachItsOwnWay) {
  SelectOnly({0});
  Command(IDC_STATS_UNCHECK);
  SelectOnly({0, 1});
  // A control click on row 2's box adds it to the selection; then all three flip.
  RECT rect{};
  ListView_GetItemRect(Rounds(), 2, &rect, LVIR_BOUNDS);
  const LPARAM at = MAKELPARAM(5, (rect.top + rect.bottom) / 2);
  PostMessageA(Rounds(), WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, at);
  PostMessageA(Rounds(), WM_LBUTTONUP, MK_CONTROL, at);
  Pump();
  ASSERT_EQ(ListView_GetSelectedCount(Rounds()), 3u);
  EXPECT_EQ(Images(), (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(ControlText(IDC_STATS_ROUND_COUNT), "1");
}

TEST_F(StatsChecks, CommandsForwardedByTheMainWindowAndTheButtons) {
  SelectOnly({0, 2});
  SendMessageA(MainWindow(), WM_COMMAND, IDC_STATS_UNCHECK, 0);
  EXPECT_EQ(Images(), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(ControlText(IDC_STATS_ROUND_COUNT), "1");
  SendMessageA(MainWindow(), WM_COMMAND, IDC_STATS_NONE, 0);
  EXPECT_EQ(Images(), (std::vector<int>{0, 0, 0}));
  SendMessageA(Dialog(), WM_COMMAND, MAKEWPARAM(IDC_STATS_ALL_BUTTON, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(Dialog(), IDC_STATS_ALL_BUTTON)));
  EXPECT_EQ(Images(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(ControlText(IDC_STATS_ROUND_COUNT), "3");
  SelectOnly({1});
  SendMessageA(MainWindow(), WM_COMMAND, IDC_STATS_UNCHECK, 0);
  SendMessageA(MainWindow(), WM_COMMAND, IDC_STATS_CHECK, 0);
  EXPECT_EQ(Images(), (std::vector<int>{1, 1, 1}));
}

TEST_F(StatsChecks, RightClickOffersTheStatisticsMenu) {
  SelectOnly({1});
  Command(IDC_STATS_UNCHECK);
  ASSERT_EQ(Images(), (std::vector<int>{1, 0, 1}));
  // The menu's own loop takes the keys: the first item, "&Check", and Enter.
  PostMessageA(Dialog(), WM_KEYDOWN, VK_DOWN, 0);
  PostMessageA(Dialog(), WM_KEYDOWN, VK_RETURN, 0);
  NMITEMACTIVATE click{};
  click.hdr = {Rounds(), IDC_STATS_ROUNDS, static_cast<UINT>(NM_RCLICK)};
  click.iItem = 1;
  EXPECT_EQ(SendMessageA(Dialog(), WM_NOTIFY, IDC_STATS_ROUNDS, reinterpret_cast<LPARAM>(&click)), 1);
  Pump();  // the chosen command arrives at the dialog
  EXPECT_EQ(Images(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(ControlText(IDC_STATS_ROUND_COUNT), "3");
}

// A click on a heading, as the header control reports it to the list.
void ClickHeading(HWND list, int column) {
  HWND header = ListView_GetHeader(list);
  RECT rect{};
  Header_GetItemRect(header, column, &rect);
  const LPARAM at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(header, WM_LBUTTONUP, 0, at);
}

TEST_F(StatsChecks, HeadingClicksSortAndCarryTheDirection) {
  // Courses and scores in an order of their own, so every column sorts differently.
  const int zulu = AddCourse("Zulu Links", "Pinvale");
  const int alpha = AddCourse("Alpha Park", "Pinvale");
  const int older = AddRound(zulu, kJune - 5 * kDay, {{OWNER_PLAYER_ID, 3}});   // 54
  const int newer = AddRound(alpha, kJune + 5 * kDay, {{OWNER_PLAYER_ID, 7}});  // 126
  StatsViewRefresh();
  const int a = ids_[0], b = ids_[1], c = ids_[2];  // Linden Hills: 72, 90, 108
  ASSERT_EQ(RoundOrder(), (std::vector<int>{newer, c, b, a, older}));
  const struct {
    const char* name;
    int column;
    std::vector<int> order;  // 0: one of the three Linden Hills rounds, in any order
  } steps[] = {
      {"date again: oldest first", 0, {older, a, b, c, newer}},
      {"course, still reversed: Z to A", 2, {older, 0, 0, 0, newer}},
      {"score, still reversed: lowest first", 1, {older, a, b, c, newer}},
      {"score again: highest first", 1, {newer, c, b, a, older}},
      {"course again: A to Z", 2, {newer, 0, 0, 0, older}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    ClickHeading(Rounds(), step.column);
    const std::vector<int> order = RoundOrder();
    ASSERT_EQ(order.size(), step.order.size());
    for (size_t i = 0; i < order.size(); ++i) {
      if (step.order[i] != 0)
        EXPECT_EQ(order[i], step.order[i]) << i;
      else
        EXPECT_TRUE(order[i] == a || order[i] == b || order[i] == c) << i;
    }
  }
  // A reload keeps the sort: course, A to Z; every round checked again.
  Command(IDC_STATS_NONE);
  StatsViewRefresh();
  EXPECT_EQ(RoundOrder().front(), newer);
  EXPECT_EQ(RoundOrder().back(), older);
  EXPECT_EQ(Images(), (std::vector<int>{1, 1, 1, 1, 1}));
}

TEST_F(StatsChecks, ScoreSortUsesTheScoreTheRowShows) {
  // The owner in slot 1 behind a player who shot 108: the row shows the owner's 54.
  const int course = AddCourse("Slot Course", "Pinvale");
  const int other = AddPlayer("Other Player");
  const int behind = AddRound(course, kJune + 9 * kDay, {{other, 6}, {OWNER_PLAYER_ID, 3}});
  StatsViewRefresh();
  ASSERT_EQ(Cell(Rounds(), RowOfRound(behind), 1), "54");
  ClickHeading(Rounds(), 1);  // Score, highest first
  std::vector<int> shown;
  for (int row = 0; row < ListView_GetItemCount(Rounds()); ++row)
    shown.push_back(std::stoi(Cell(Rounds(), row, 1)));
  EXPECT_EQ(shown, (std::vector<int>{108, 90, 72, 54}));
}

TEST_F(StatsChecks, EachNewViewStartsSortedByDateNewestFirst) {
  ClickHeading(Rounds(), 0);  // oldest first in this view
  ASSERT_EQ(RoundOrder(), (std::vector<int>{ids_[0], ids_[1], ids_[2]}));
  DestroyMain();  // closes the database, as the program's shutdown does
  ASSERT_TRUE(LcWinOpenGolfDatabase(database_.c_str()));
  ASSERT_TRUE(CreateMainWindow(GetModuleHandleA(nullptr), SW_SHOWNORMAL));
  ClickTab(TAB_STATISTICS);
  EXPECT_EQ(RoundOrder(), (std::vector<int>{ids_[2], ids_[1], ids_[0]}));
}

}  // namespace
