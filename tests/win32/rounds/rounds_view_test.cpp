// The rounds list: its texts, the four sorts with their direction rules, unreadable
// rows, the panel following the selection, and the selection walk.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <array>

#include "bounded_text.h"
#include "drawn_pixels.h"
#include "kit/row_images.h"
#include "lcwin.h"
#include "rounds_fixture.h"
#include "resources/resource.h"
#include "rounds/rounds_view.h"

namespace {
std::string DateText(RecordTime t) {
  const SYSTEMTIME st = ToSystemTime(t);
  char text[64] = "";
  GetDateFormatA(LOCALE_SYSTEM_DEFAULT, DATE_SHORTDATE, &st, nullptr, text, sizeof text);
  return text;
}

std::string OwnerName() {
  PlayerRecord owner{};
  LcWinGetRecordByID(RECORD_PLAYER, &owner, OWNER_PLAYER_ID);
  const std::string_view full = FieldText(owner.fullName);
  return std::string(full.empty() ? FieldText(owner.shortName) : full);
}

TEST_F(RoundsTest, RowsShowDateScoreCourseAndPlayersFromTheRecords) {
  const int course = AddCourse("Pine Hollow", "Pinvale");
  const int ann = AddPlayerNamed("Ann Able", "Ann");
  const int bo = AddPlayerNamed("", "Bo");  // no full name: the short one is shown
  struct Case {
    RoundFields fields;
    const char* course;
    std::string players;
  };
  const std::array<Case, 4> cases = {{
      {{course, {OWNER_PLAYER_ID, ann, bo}, MakeTime(1998, 5, 1, 8, 5), 0, 5, 1}, "Pine Hollow",
       OwnerName() + ", Ann Able, Bo"},
      {{999, {ann, 7777}, MakeTime(1998, 4, 1, 9, 0), 0, 3, 0}, "Unknown Course",
       "Ann Able, Player 2"},
      // An empty slot in the middle keeps the slot numbers of the others.
      {{course, {ann, 0, 8888}, MakeTime(1998, 3, 1, 9, 0), 0, 4, 0}, "Pine Hollow",
       "Ann Able, Player 3"},
      {{course, {}, MakeTime(1998, 2, 1, 9, 0), 0, 0, 1}, "Pine Hollow", ""},
  }};
  std::vector<int> ids;
  for (const Case& c : cases) ids.push_back(AddRoundRecord(c.fields));
  Refill();
  ASSERT_EQ(ListView_GetItemCount(List()), 4);
  for (size_t i = 0; i < cases.size(); ++i) {  // newest first: the order of the table
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    EXPECT_EQ(IdAt(static_cast<int>(i)), ids[i]);
    EXPECT_EQ(Text(static_cast<int>(i), 0), DateText(c.fields.start));
    EXPECT_EQ(Text(static_cast<int>(i), 1), std::to_string(c.fields.strokesPerHole * 18));
    EXPECT_EQ(Text(static_cast<int>(i), 2), c.course);
    EXPECT_EQ(Text(static_cast<int>(i), 3), c.players);
    EXPECT_EQ(ImageAt(static_cast<int>(i)), c.fields.sync ? SYNC_IMAGE : NO_SYNC_IMAGE);
  }
  EXPECT_EQ(StatusPart(0), "4 Rounds");
}

// The first column as drawn: where the row's picture ends and where its date begins.
struct DrawnLead {
  int pictureRight, textLeft;
};
DrawnLead DrawnLeadOf(HWND list, const Drawing& drawing, int row) {
  RECT icon{}, item{};
  ListView_GetItemRect(list, row, &icon, LVIR_ICON);
  ListView_GetItemRect(list, row, &item, LVIR_BOUNDS);
  const int columnRight = item.left + ListView_GetColumnWidth(list, 0) - 1;  // inside the grid line
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  const RECT picture = drawing.Ink({icon.left, icon.top + 1, icon.right, icon.bottom - 1}, window);
  const RECT text = drawing.Ink({icon.right, icon.top + 1, columnRight, icon.bottom - 1}, window);
  return {picture.right, text.left};
}

TEST_F(RoundsTest, TheSyncPictureKeepsItsOwnRoomAndEveryDateStartsInOneLine) {
  const int course = AddCourse("Pine Hollow", "Pinvale");
  AddRoundRecord({course, {OWNER_PLAYER_ID}, MakeTime(1998, 5, 1, 9, 0), 0, 4, 1});
  AddRoundRecord({course, {OWNER_PLAYER_ID}, MakeTime(1997, 5, 1, 9, 0), 0, 4, 0});
  Refill();
  HWND list = List();
  ASSERT_EQ(ListView_GetItemCount(list), 2);
  ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);  // no bar behind a date
  RECT client{};
  GetClientRect(list, &client);
  Drawing drawing(client.right, client.bottom);
  PrintClient(list, drawing);
  const DrawnLead synced = DrawnLeadOf(list, drawing, 0), plain = DrawnLeadOf(list, drawing, 1);
  EXPECT_GT(synced.pictureRight, 0) << "the sync picture is drawn";
  EXPECT_EQ(plain.pictureRight, 0) << "no picture on a row not synced";
  EXPECT_GT(synced.textLeft, 0);
  EXPECT_EQ(synced.textLeft, plain.textLeft) << "both dates start at one place";
  EXPECT_GE(synced.textLeft - synced.pictureRight, 2) << "the picture does not touch the date";
}

class RoundsSortTest : public RoundsTest {
 protected:
  void AddThree() {
    const int alpha = AddCourse("Alpha", "x"), beta = AddCourse("Beta", "x"),
              cedar = AddCourse("Cedar", "x");
    const int ann = AddPlayerNamed("Ann Able", "Ann"), bo = AddPlayerNamed("Bo", "Bo"),
              cy = AddPlayerNamed("Cy Young", "Cy");
    may_ = AddRoundRecord({beta, {ann}, MakeTime(1998, 5, 1, 9, 0), 0, 4});
    june_ = AddRoundRecord({alpha, {bo}, MakeTime(1998, 6, 1, 9, 0), 0, 5});
    april_ = AddRoundRecord({cedar, {cy}, MakeTime(1998, 4, 1, 9, 0), 0, 3});
    Refill();
  }
  int may_ = 0, june_ = 0, april_ = 0;
};

TEST_F(RoundsSortTest, ColumnClicksSortWithTheDirectionRules) {
  AddThree();
  EXPECT_EQ(Ids(), (std::vector<int>{june_, may_, april_}));  // newest on top
  Select({0});  // June stays selected through every sort
  struct Step {
    int column;
    std::array<int*, 3> order;
  };
  const std::array<Step, 7> steps = {{
      {0, {&april_, &may_, &june_}},  // same column: reversed
      {2, {&april_, &may_, &june_}},  // Course with the direction kept: Cedar, Beta, Alpha
      {2, {&june_, &may_, &april_}},  // Alpha, Beta, Cedar
      {1, {&june_, &may_, &april_}},  // Score, highest first: 90, 72, 54
      {1, {&april_, &may_, &june_}},
      {3, {&april_, &june_, &may_}},  // Players Z to A: Cy Young, Bo, Ann Able
      {3, {&may_, &june_, &april_}},
  }};
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "click " << i << " on column " << steps[i].column);
    ClickColumn(steps[i].column);
    const std::vector<int> expected = {*steps[i].order[0], *steps[i].order[1], *steps[i].order[2]};
    EXPECT_EQ(Ids(), expected);
    ASSERT_EQ(SelectedItems().size(), 1u);
    EXPECT_EQ(IdAt(SelectedItems()[0]), june_);
    EXPECT_EQ(PanelRound(), june_);
  }
  // A refill sorts with the state it has.
  Refill();
  EXPECT_EQ(Ids(), (std::vector<int>{may_, june_, april_}));
}

TEST_F(RoundsSortTest, UnreadableRowsSortAfterTheOthersInEveryColumnAndDirection) {
  AddThree();
  const int unknown = AddRoundRecord({999, {OWNER_PLAYER_ID}, MakeTime(1998, 7, 1, 9, 0), 0, 6});
  Refill();
  LcWinMarkRecordDeleted(RECORD_ROUND, may_);  // behind the view's back
  for (int column = 0; column < 4; ++column) {
    for (int click = 0; click < 2; ++click) {
      SCOPED_TRACE(testing::Message() << "column " << column << ", click " << click);
      ClickColumn(column);
      const std::vector<int> ids = Ids();
      ASSERT_EQ(ids.size(), 4u);
      if (column == 2) {
        // Without a course name to compare, the unknown course goes last as well.
        std::vector<int> last(ids.begin() + 2, ids.end());
        std::sort(last.begin(), last.end());
        std::vector<int> expected{may_, unknown};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(last, expected);
      } else {
        EXPECT_EQ(ids.back(), may_);
      }
    }
  }
}

TEST_F(RoundsTest, ThePanelFollowsEverySelectionChange) {
  const int course = AddCourse("Pine Hollow", "Pinvale");
  std::vector<int> ids;
  for (int day = 1; day <= 3; ++day)
    ids.push_back(AddRoundRecord({course, {OWNER_PLAYER_ID}, MakeTime(1999, 1, day, 9, 0)}));
  Refill();
  ASSERT_EQ(ListView_GetItemCount(List()), 3);
  EXPECT_EQ(PanelRound(), 0);  // a refresh shows no round
  // Showing the tab again selects the first row, and the panel shows it.
  ClickTab(TAB_PLAYERS);
  ClickTab(TAB_ROUNDS);
  EXPECT_EQ(SelectedItems(), std::vector<int>{0});
  EXPECT_EQ(PanelRound(), IdAt(0));

  struct Step {
    const char* name;
    std::vector<int> selected;
    int panelItem;  // -1: no round
  };
  const std::array<Step, 6> steps = {{
      {"one", {1}, 1},
      {"two", {1, 2}, -1},
      {"one of two unselected", {2}, 2},
      {"none", {}, -1},
      {"first again", {0}, 0},
      {"all", {0, 1, 2}, -1},
  }};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.name == std::string("one of two unselected")) {
      ListView_SetItemState(List(), 1, 0, LVIS_SELECTED);  // only an unselect happens
    } else if (step.name == std::string("all")) {
      ListView_SetItemState(List(), -1, LVIS_SELECTED, LVIS_SELECTED);
    } else {
      Select(step.selected);
    }
    EXPECT_EQ(SelectedItems(), step.selected);
    EXPECT_EQ(PanelRound(), step.panelItem < 0 ? 0 : IdAt(step.panelItem));
    EXPECT_EQ(IsWindowEnabled(GetDlgItem(Panel(), IDC_PANEL_PLAYERS)) != 0, step.panelItem >= 0);
  }
  // One selected row whose round has gone: the panel is left as it was.
  Select({0});
  const int shown = IdAt(0);
  LcWinMarkRecordDeleted(RECORD_ROUND, shown);
  RoundsTabView.selectionChanged();
  EXPECT_EQ(PanelRound(), shown);
}

TEST_F(RoundsTest, NextSelectedWalksTheSelectedRowsWithTheirIds) {
  const int course = AddCourse("Pine Hollow", "Pinvale");
  for (int day = 1; day <= 4; ++day)
    AddRoundRecord({course, {OWNER_PLAYER_ID}, MakeTime(1999, 1, day, 9, 0)});
  Refill();
  Select({0, 2, 3});
  std::vector<std::pair<int, int>> walked;
  int id = -5;
  for (int item = RoundsNextSelected(-1, &id); item >= 0; item = RoundsNextSelected(item, &id))
    walked.emplace_back(item, id);
  EXPECT_EQ(walked, (std::vector<std::pair<int, int>>{{0, IdAt(0)}, {2, IdAt(2)}, {3, IdAt(3)}}));
  EXPECT_EQ(id, 0);  // nothing follows: no id
}
}  // namespace

namespace {
// The owner-data list holds no ids: the view gives each row's round id, and a row taken
// out of the list leaves the view's rows with it.
TEST_F(RoundsTest, RowsGiveTheirRoundIdsAndARowTakenOutLeavesTheView) {
  const int course = AddCourse("Pine Hollow", "Pinvale");
  std::vector<int> ids;
  for (int day = 3; day >= 1; --day)  // newest first, as the list shows them
    ids.push_back(AddRoundRecord({course, {OWNER_PLAYER_ID}, MakeTime(2000, 3, day, 9, 0), 0, day}));
  Refill();
  HWND list = List();
  ASSERT_EQ(ListView_GetItemCount(list), 3);
  EXPECT_EQ(Ids(), ids);
  EXPECT_EQ(RoundsRowId(-1), 0);
  EXPECT_EQ(RoundsRowId(3), 0);
  Select({0, 2});
  int id = 0;
  EXPECT_EQ(RoundsNextSelected(-1, &id), 0);
  EXPECT_EQ(id, ids[0]);
  EXPECT_EQ(RoundsNextSelected(0, &id), 2);
  EXPECT_EQ(id, ids[2]);
  ListView_DeleteItem(list, 1);
  EXPECT_EQ(Ids(), (std::vector<int>{ids[0], ids[2]}));
}

TEST_F(RoundsTest, ASortKeepsSeveralSelectedRoundsAndTheFocus) {
  const int course = AddCourse("Pine Hollow", "Pinvale");
  std::vector<int> ids;
  for (int day = 1; day <= 6; ++day)
    ids.push_back(AddRoundRecord({course, {OWNER_PLAYER_ID}, MakeTime(2000, 2, day, 9, 0), 0, day}));
  Refill();
  Select({1, 4});
  ListView_SetItemState(List(), 4, LVIS_FOCUSED, LVIS_FOCUSED);
  const std::vector<int> chosen = {IdAt(1), IdAt(4)};
  ClickColumn(0);  // oldest first now
  std::vector<int> selectedIds;
  for (int item : SelectedItems()) selectedIds.push_back(IdAt(item));
  std::sort(selectedIds.begin(), selectedIds.end());
  std::vector<int> expected = chosen;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(selectedIds, expected);
  EXPECT_EQ(IdAt(ListView_GetNextItem(List(), -1, LVNI_FOCUSED)), chosen[1]);
  EXPECT_EQ(PanelRound(), 0);  // two selected: still no round
}
}  // namespace
