// What the quick paths of the Rounds list must not change: after an edit, add or delete
// the view updates only the rows concerned, and the list then reads exactly as a full
// refill makes it, in every sort; range selections made with the list's drawing off
// select exactly the range and still repaint the list.
#include <windows.h>
#include <commctrl.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bounded_text.h"
#include "lcreg.h"
#include "lcwin.h"
#include "pvdata_batch.h"
#include "resources/resource.h"
#include "rounds_fixture.h"
#include "rounds/range_selection.h"
#include "rounds/rounds_view.h"
#include "shell/tab_view.h"

namespace {

struct Row {
  int id;
  std::array<std::string, 4> texts;
  int image;
  bool operator==(const Row& other) const {
    return id == other.id && texts == other.texts && image == other.image;
  }
};

std::ostream& operator<<(std::ostream& out, const Row& row) {
  return out << row.id << " [" << row.texts[0] << " | " << row.texts[1] << " | " << row.texts[2]
             << " | " << row.texts[3] << "] " << row.image;
}

// What the editor does to the round it is given, in place of the user.
struct Change {
  int courseId;
  std::vector<int> players;
  RecordTime start;
  int strokes;
};
Change g_change;

int ChangingEditor(HWND, RoundRecord* round, int addMode) {
  if (addMode) *round = RoundRecord{};
  round->courseId = g_change.courseId;
  round->startTime = g_change.start;
  for (auto& slot : round->players) slot.playerId = 0;
  for (size_t s = 0; s < g_change.players.size(); ++s)
    round->players[s].playerId = g_change.players[s];
  for (int h = 0; h < HOLE_COUNT; ++h) round->players[0].strokes[h] = g_change.strokes;
  return 1;
}

class RoundsUpdateTest : public RoundsTest {
 protected:
  void SetUp() override {
    RoundsTest::SetUp();
    if (HasFatalFailure()) return;
    SettingsWriteConfirmDeletes(0);
    alpha_ = AddCourse("Alpha", "x");
    beta_ = AddCourse("beta", "x");  // lower case: the system's order, not the bytes'
    ann_ = AddPlayerNamed("Ann Able", "Ann");
    bo_ = AddPlayerNamed("Bo", "Bo");
    // Ties in every column: shared days, scores, courses and groups.
    const std::array<RoundFields, 8> rounds = {{
        {alpha_, {OWNER_PLAYER_ID, ann_}, MakeTime(2003, 5, 1, 9), 0, 4, 1},
        {beta_, {ann_}, MakeTime(2003, 5, 1, 10), 0, 5},
        {alpha_, {bo_, ann_}, MakeTime(2003, 4, 2), 0, 4},
        {999, {OWNER_PLAYER_ID}, MakeTime(2003, 6, 9), 0, 3},  // unknown course
        {beta_, {OWNER_PLAYER_ID, ann_}, MakeTime(2003, 4, 2), 0, 6, 1},
        {alpha_, {ann_, 7777}, MakeTime(2002, 1, 1), 0, 5},      // unknown player
        {beta_, {bo_}, MakeTime(2003, 7, 4), 0, 4},
        {alpha_, {}, MakeTime(2003, 5, 1), 0, 0},
    }};
    for (const RoundFields& fields : rounds) AddRoundRecord(fields);
    Refill();
    SetRoundsViewEditor(ChangingEditor);
  }
  void TearDown() override {
    SetRoundsViewEditor(nullptr);
    RoundsTest::TearDown();
  }
  std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (int item = 0; item < ListView_GetItemCount(List()); ++item)
      rows.push_back({IdAt(item), {Text(item, 0), Text(item, 1), Text(item, 2), Text(item, 3)}, ImageAt(item)});
    return rows;
  }
  int alpha_ = 0, beta_ = 0, ann_ = 0, bo_ = 0;
};

TEST_F(RoundsUpdateTest, AfterEachCommandTheListReadsAsAFullRefillInEverySort) {
  struct Step {
    const char* name;
    UINT command;
    int row;  // selected first
    Change change;
  };
  const int carl = AddPlayerNamed("Carl Cole", "Carl");  // a group no row shows yet
  RefreshAllViews();
  const std::array<Step, 5> steps = {{
      {"edit: a new group, another course, a shared date", IDC_EDIT, 2,
       {beta_, {carl, OWNER_PLAYER_ID}, MakeTime(2003, 5, 1, 9), 4}},
      {"edit: to the unknown course and an unknown player", IDC_EDIT, 0, {999, {8888, ann_}, MakeTime(2001, 2, 2), 7}},
      {"add: a text that sorts first", IDC_ADD, 1, {alpha_, {ann_}, MakeTime(2004, 1, 1), 2}},
      {"add: the same as another row in every column", IDC_ADD, 3, {beta_, {ann_}, MakeTime(2003, 5, 1, 10), 5}},
      {"delete", IDC_DELETE, 4, {}},
  }};
  // Each sort reached by clicks, so ties start out in a chained order a refill does not have.
  const std::array<std::vector<int>, 6> sorts = {{
      {}, {0}, {2, 3}, {3, 1}, {2, 2}, {1, 3, 3}}};
  for (const std::vector<int>& clicks : sorts) {
    for (const Step& step : steps) {
      SCOPED_TRACE(testing::Message() << step.name << ", sorted by " << testing::PrintToString(clicks));
      Refill();
      for (int column : clicks) ClickColumn(column);
      // The first command meets the order the clicks left; the second, after the refill
      // that checks the first, the order of a fill, where only its rows move.
      for (const char* time : {"first", "second"}) {
        SCOPED_TRACE(time);
        Select({step.row});
        const int chosen = IdAt(step.row);
        g_change = step.change;
        Command(step.command);
        const std::vector<Row> updated = Rows();
        const std::vector<int> selected = SelectedItems();
        Refill();
        EXPECT_EQ(updated, Rows());
        ASSERT_EQ(selected.size(), 1u);
        if (step.command == IDC_EDIT) {
          EXPECT_EQ(updated[static_cast<size_t>(selected[0])].id, chosen);
        }
        if (step.command == IDC_DELETE) {
          for (const Row& row : updated) EXPECT_NE(row.id, chosen);
        }
      }
    }
  }
}

TEST_F(RoundsUpdateTest, DeletingManyRoundsIsOneTransactionAndLeavesTheRest) {
  for (int day = 1; day <= 40; ++day) AddRoundRecord({alpha_, {ann_}, MakeTime(1999, 1, 1) + day * 86400u});
  Refill();
  const int rows = ListView_GetItemCount(List());
  std::vector<int> chosen, kept;
  for (int item = 0; item < rows; ++item) (item % 3 == 1 ? chosen : kept).push_back(item);
  Select(chosen);
  std::vector<int> chosenIds, keptIds;
  for (int item : chosen) chosenIds.push_back(IdAt(item));
  for (int item : kept) keptIds.push_back(IdAt(item));
  Command(IDC_DELETE);
  const std::vector<int> left = Ids();
  EXPECT_EQ(left, keptIds);
  RoundRecord round{};
  for (int id : chosenIds) EXPECT_EQ(LcWinGetRecordByID(RECORD_ROUND, &round, id), 0) << id;
  // The library saw one transaction: none is left open for later writes to join.
  EXPECT_TRUE(PvDataBeginBatch());
  PvDataRollbackBatch();
}

// The texts a fill makes are kept for the next one: a refill after a course or player
// changed shows them as they are now.
TEST_F(RoundsUpdateTest, ARefillShowsCoursesAndPlayersAsTheyAreNow) {
  const auto rename = [](int type, int id, const char* text) {
    if (type == RECORD_PLAYER) {
      PlayerRecord player{};
      ASSERT_TRUE(LcWinGetRecordByID(RECORD_PLAYER, &player, id));
      SetFieldText(player.fullName, text);
      SetFieldText(player.shortName, text);
      ASSERT_TRUE(LcWinUpdateRecord(RECORD_PLAYER, &player, 1));
    } else {
      CourseRecord course{};
      ASSERT_TRUE(LcWinGetRecordByID(RECORD_COURSE, &course, id));
      SetFieldText(course.name, text);
      ASSERT_TRUE(LcWinUpdateRecord(RECORD_COURSE, &course, 1));
    }
  };
  struct Step {
    const char* name;
    std::function<void()> change;
    int column;
    const char* shown;  // a cell of the column that reads just this
    const char* gone;   // no cell of the column holds this
  };
  const std::vector<Step> steps = {
      {"a player renamed", [&] { rename(RECORD_PLAYER, bo_, "Zed"); }, 3, "Zed", "Bo"},
      {"a course renamed", [&] { rename(RECORD_COURSE, alpha_, "Aardvark"); }, 2, "Aardvark", "Alpha"},
      {"a player deleted", [&] { ASSERT_TRUE(LcWinMarkRecordDeleted(RECORD_PLAYER, ann_)); }, 3, "Player 1", "Ann"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    Refill();
    bool shown = false;
    for (const Row& row : Rows()) {
      const std::string& cell = row.texts[static_cast<size_t>(step.column)];
      shown = shown || cell == step.shown;
      EXPECT_EQ(cell.find(step.gone), std::string::npos) << cell;
    }
    EXPECT_TRUE(shown);
  }
}

// Start-up fills the Rounds list once it is laid out and shown, and not while another
// tab is restored; what it shows then is what a refill shows.
class RoundsStartUpTest : public RoundsUpdateTest {
 protected:
  // The program started again on the same database, with the tab restored from settings.
  void Restart(int tab) {
    DestroyMain();  // the shutdown closes the database
    ASSERT_TRUE(LcWinOpenGolfDatabase(database_.c_str()));
    SettingsWriteTabIndex(tab);
    ASSERT_TRUE(CreateMainWindow(GetModuleHandleA(nullptr), SW_SHOWNORMAL));
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  }
  // The rows the Rounds list holds, asked of the list itself and not through the view
  // (which fills a list that waits): the main window's one owner-data list.
  static int RowsHeld() {
    for (HWND child = GetWindow(MainWindow(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      char name[64] = "";
      GetClassNameA(child, name, sizeof name);
      if (std::string(name) == WC_LISTVIEWA && (GetWindowLongA(child, GWL_STYLE) & LVS_OWNERDATA))
        return static_cast<int>(SendMessageA(child, LVM_GETITEMCOUNT, 0, 0));
    }
    return -1;
  }
  // The list as a refill shows it, with the first row selected as showing the tab does.
  void ExpectAsARefill() {
    const std::vector<Row> shown = Rows();
    EXPECT_EQ(shown.size(), 8u);
    EXPECT_EQ(SelectedItems(), std::vector<int>{0});
    EXPECT_EQ(PanelRound(), IdAt(0));
    EXPECT_NE(StatusPart(0).find("8"), std::string::npos) << StatusPart(0);
    Refill();
    EXPECT_EQ(Rows(), shown);
  }
};

TEST_F(RoundsStartUpTest, TheRoundsListIsReadWhenFirstShownAndReadsAsARefill) {
  struct Case {
    const char* name;
    int restored;  // the tab the settings restore
  };
  const std::array<Case, 4> cases = {{{"Rounds restored", TAB_ROUNDS},
                                      {"Statistics restored", TAB_STATISTICS},
                                      {"Courses restored", TAB_COURSES},
                                      {"Players restored", TAB_PLAYERS}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart(c.restored);
    ASSERT_EQ(CurrentTab(), c.restored);
    if (c.restored != TAB_ROUNDS) {
      EXPECT_EQ(RowsHeld(), 0);  // hidden: not read
      ClickTab(TAB_ROUNDS);
    }
    EXPECT_EQ(RowsHeld(), 8);
    ExpectAsARefill();
  }
}

// Another part of the program reading the Rounds view while its tab waits hidden sees
// the rounds, as it would after a fill; the tab then shows them as usual.
TEST_F(RoundsStartUpTest, AWaitingRoundsViewReadWhileHiddenGivesTheRounds) {
  Restart(TAB_PLAYERS);
  EXPECT_EQ(RoundsTabView.itemCount(), 8);
  int id = -1;
  EXPECT_EQ(RoundsNextSelected(-1, &id), -1);  // a fill selects nothing
  EXPECT_EQ(id, 0);
  EXPECT_NE(RoundsRowId(0), 0);
  ClickTab(TAB_ROUNDS);
  ExpectAsARefill();
}

// Each sort right after start-up orders the rows as the same clicks do after a refill.
TEST_F(RoundsStartUpTest, EverySortAfterStartUpGivesTheRefillsOrder) {
  const std::array<std::vector<int>, 5> sorts = {{{0}, {1}, {2}, {3}, {2, 2}}};
  for (const std::vector<int>& clicks : sorts) {
    SCOPED_TRACE(testing::PrintToString(clicks));
    Restart(TAB_ROUNDS);
    Refill();
    for (int column : clicks) ClickColumn(column);
    const std::vector<Row> refilled = Rows();
    Restart(TAB_ROUNDS);
    for (int column : clicks) ClickColumn(column);
    const std::vector<Row> sorted = Rows();
    EXPECT_EQ(sorted, refilled);
    if (clicks == std::vector<int>{3}) {  // the players texts, made as they are shown, A to Z
      for (size_t i = 1; i < sorted.size(); ++i)
        EXPECT_LE(CompareStringA(GetThreadLocale(), 0, sorted[i - 1].texts[3].c_str(), -1,
                                 sorted[i].texts[3].c_str(), -1),
                  CSTR_EQUAL)
            << sorted[i - 1].texts[3] << " before " << sorted[i].texts[3];
    }
  }
}

// A click and a shift-click, Home and shift+End, as the user makes them.
class RoundsRangeTest : public RoundsTest {
 protected:
  void SetUp() override {
    RoundsTest::SetUp();
    if (HasFatalFailure()) return;
    const int course = AddCourse("Pine Hollow", "Pinvale");
    for (int day = 1; day <= 30; ++day) AddRoundRecord({course, {OWNER_PLAYER_ID}, MakeTime(2005, 1, day)});
    Refill();
    ShowWindow(MainWindow(), SW_SHOW);
    UpdateWindow(MainWindow());
  }
  void Click(int row, WPARAM keys) {
    ListView_EnsureVisible(List(), row, FALSE);
    RECT bounds{};
    ListView_GetItemRect(List(), row, &bounds, LVIR_BOUNDS);
    ClickAt(MAKELPARAM(bounds.left + 20, bounds.top + 2), keys);
  }
  void ClickAt(LPARAM at, WPARAM keys) {
    SendMessageA(List(), WM_LBUTTONDOWN, MK_LBUTTON | keys, at);
    SendMessageA(List(), WM_LBUTTONUP, keys, at);
  }
  void Key(WORD key, bool shift, bool ctrl = false) {
    BYTE keys[256]{};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    keys[VK_CONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(keys);
    SendMessageA(List(), WM_KEYDOWN, key, 1);
    SendMessageA(List(), WM_KEYUP, key, 0xC0000001);
    keys[VK_SHIFT] = keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
  }
  static std::vector<int> Range(int first, int last) {
    std::vector<int> rows;
    for (int row = first; row <= last; ++row) rows.push_back(row);
    return rows;
  }
  // The list's drawing is on again: a row in view that it is told to redraw waits to be
  // painted.
  bool Repaints(int row) {
    ValidateRect(List(), nullptr);
    ListView_RedrawItems(List(), row, row);
    RECT pending{};
    return GetUpdateRect(List(), &pending, FALSE) != 0;
  }
};

TEST_F(RoundsRangeTest, RangeSelectionsSelectExactlyTheRangeAndTheListStillPaints) {
  struct Step {
    const char* name;
    std::function<void()> act;
    std::vector<int> selected;
    int focused;
  };
  const std::vector<Step> steps = {
      {"a click", [&] { Click(3, 0); }, {3}, 3},
      {"a shift-click below", [&] { Click(20, MK_SHIFT); }, Range(3, 20), 20},
      {"a shift-click above the anchor", [&] { Click(1, MK_SHIFT); }, Range(1, 3), 1},
      {"a click inside the selection", [&] { Click(2, 0); }, {2}, 2},
      {"shift+End", [&] { Key(VK_END, true); }, Range(2, 29), 29},
      {"Home", [&] { Key(VK_HOME, false); }, {0}, 0},
      {"shift+Down twice", [&] { Key(VK_DOWN, true); Key(VK_DOWN, true); }, Range(0, 2), 2},
      {"every row by one call", [&] { ListView_SetItemState(List(), -1, LVIS_SELECTED, LVIS_SELECTED); },
       Range(0, 29), 2},
      {"a click with every row selected", [&] { Click(7, 0); }, {7}, 7},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    EXPECT_EQ(SelectedItems(), step.selected);
    EXPECT_EQ(ListView_GetNextItem(List(), -1, LVNI_FOCUSED), step.focused);
    EXPECT_EQ(PanelRound(), step.selected.size() == 1 ? IdAt(step.selected[0]) : 0);
    EXPECT_TRUE(Repaints(step.focused));
  }
}

// Every message sent to the list while a hook watches the thread's sends.
HWND g_watched;
int g_sendsToList;
LRESULT CALLBACK CountSends(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && reinterpret_cast<const CWPSTRUCT*>(lParam)->hwnd == g_watched) ++g_sendsToList;
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The view's list procedure answers its own questions about the list without sending
// the list messages: a message that came back to it would recurse without end (Wine stops
// such a recursion after some depth; Windows runs out of stack).
TEST_F(RoundsRangeTest, AMessageToTheListReachesItOnce) {
  Click(3, 0);
  Click(20, MK_SHIFT);
  HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, CountSends, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  g_watched = List();
  struct Case {
    const char* name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };
  const std::array<Case, 4> cases = {{{"the state of a row", LVM_GETITEMSTATE, 5, LVIS_SELECTED},
                                      {"the selected count", LVM_GETSELECTEDCOUNT, 0, 0},
                                      {"the top row", LVM_GETTOPINDEX, 0, 0},
                                      {"a key the list ignores", WM_KEYDOWN, 'Q', 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_sendsToList = 0;
    SendMessageA(List(), c.message, c.wParam, c.lParam);
    EXPECT_EQ(g_sendsToList, 1);
  }
  UnhookWindowsHookEx(hook);
  EXPECT_EQ(SelectedItems(), Range(3, 20));
}

// The ranges of rows the list told its parent were selected, as they are sent.
std::vector<std::pair<int, int>> g_rangesTold;
LRESULT CALLBACK RecordRangesTold(int code, WPARAM wParam, LPARAM lParam) {
  const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && sent->message == WM_NOTIFY) {
    const auto* range = reinterpret_cast<const NMLVODSTATECHANGE*>(sent->lParam);
    if (range->hdr.hwndFrom == RoundsTabView.list() && range->hdr.code == LVN_ODSTATECHANGED)
      g_rangesTold.emplace_back(range->iFrom, range->iTo);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// What the user sees of the selection after an input, and the ranges the parent heard of.
struct Reading {
  std::vector<int> selected;
  int focused, mark, top, panelRound;
  std::string status;
  bool edit, remove;
  std::vector<std::pair<int, int>> rangesTold;
  bool operator==(const Reading& other) const {
    return selected == other.selected && focused == other.focused && mark == other.mark && top == other.top &&
           panelRound == other.panelRound && status == other.status && edit == other.edit &&
           remove == other.remove && rangesTold == other.rangesTold;
  }
};

std::ostream& operator<<(std::ostream& out, const Reading& r) {
  out << "selected";
  for (size_t i = 0; i < r.selected.size(); ++i) {
    const bool runs = i > 0 && r.selected[i] == r.selected[i - 1] + 1;
    const bool runGoesOn = i + 1 < r.selected.size() && r.selected[i + 1] == r.selected[i] + 1;
    if (!runs) out << ' ' << r.selected[i];
    else if (!runGoesOn) out << '-' << r.selected[i];
  }
  out << ", focus " << r.focused << ", mark " << r.mark << ", top " << r.top << ", panel "
             << r.panelRound << ", status '" << r.status << "', edit " << r.edit << ", delete " << r.remove
             << ", ranges told";
  for (const auto& [from, to] : r.rangesTold) out << ' ' << from << '-' << to;
  return out;
}

class RoundsShiftRangeTest : public RoundsRangeTest {
 protected:
  static constexpr std::array<RangeWay, 3> WAYS = {RangeWay::control, RangeWay::cleared, RangeWay::changed};
  struct Input {
    const char* name;
    std::function<void()> act;
    std::optional<RangeWay> way;  // how the range is made; none when the input makes none
  };
  struct Series {
    const char* name;
    std::vector<Input> inputs;
  };

  Reading Read() {
    return {SelectedItems(),
            ListView_GetNextItem(List(), -1, LVNI_FOCUSED),
            ListView_GetSelectionMark(List()),
            ListView_GetTopIndex(List()),
            PanelRound(),
            StatusPart(0),
            ToolbarEnabled(IDC_EDIT),
            ToolbarEnabled(IDC_DELETE),
            std::exchange(g_rangesTold, {})};
  }
  std::function<void()> ClickOn(int row, WPARAM keys) {
    return [=] { Click(row, keys); };
  }
  std::function<void()> KeyOf(WORD vk, bool shift, bool ctrl = false) {
    return [=] { Key(vk, shift, ctrl); };
  }
  // A shift-click at the list's right edge, level with the row.
  void ClickRightOf(int row, WPARAM keys) {
    RECT bounds{}, client{};
    ListView_GetItemRect(List(), row, &bounds, LVIR_BOUNDS);
    GetClientRect(List(), &client);
    ClickAt(MAKELPARAM(client.right - 2, bounds.top + 2), keys);
  }
  // Each series runs from a fresh fill, first with every input handed to the control as
  // it is, then through the view; after each input the two readings agree, and the list
  // paints again.
  void ExpectAsTheControlAlone(const std::vector<Series>& series) {
    const bool wasOn = SetQuickShiftRanges(true);
    HHOOK hook = SetWindowsHookExA(WH_CALLWNDPROC, RecordRangesTold, nullptr, GetCurrentThreadId());
    ASSERT_NE(hook, nullptr);
    for (const Series& s : series) {
      SCOPED_TRACE(s.name);
      std::vector<Reading> control;
      SetQuickShiftRanges(false);
      Refill();
      g_rangesTold.clear();
      for (const Input& input : s.inputs) {
        input.act();
        control.push_back(Read());
      }
      SetQuickShiftRanges(true);
      Refill();
      g_rangesTold.clear();
      for (size_t i = 0; i < s.inputs.size(); ++i) {
        SCOPED_TRACE(s.inputs[i].name);
        std::array<int, 3> before{};
        for (RangeWay way : WAYS) before[static_cast<size_t>(way)] = ShiftRangesMade(way);
        s.inputs[i].act();
        const Reading now = Read();
        EXPECT_EQ(now, control[i]);
        for (RangeWay way : WAYS)
          EXPECT_EQ(ShiftRangesMade(way) - before[static_cast<size_t>(way)], s.inputs[i].way == way ? 1 : 0)
              << "way " << static_cast<int>(way);
        EXPECT_TRUE(Repaints(std::max(now.focused, 0)));
      }
    }
    UnhookWindowsHookEx(hook);
    SetQuickShiftRanges(wasOn);
  }
};

// Each shift range the view makes itself leaves the list as the control alone leaves it:
// the same rows selected, the same focus and anchor, the same rows in view; the panel,
// status bar and toolbar told, and the parent told of the same ranges.
TEST_F(RoundsShiftRangeTest, ShiftRangesLeaveTheListAsTheControlAloneDoes) {
  const auto click = [&](int row, WPARAM keys) { return ClickOn(row, keys); };
  const auto key = [&](WORD vk, bool shift, bool ctrl = false) { return KeyOf(vk, shift, ctrl); };
  const auto select = [&](std::vector<int> rows) { return [=] { Select(rows); }; };
  const auto noMark = [&] { ListView_SetSelectionMark(List(), -1); };
  const std::vector<Series> series = {
      {"shift-clicks and shift keys from one row",
       {{"click", click(3, 0), std::nullopt},
        {"shift-click below", click(8, MK_SHIFT), RangeWay::cleared},
        {"shift-click above the anchor", click(1, MK_SHIFT), RangeWay::cleared},
        {"shift+End", key(VK_END, true), RangeWay::cleared},
        {"shift+End at the end", key(VK_END, true), std::nullopt},
        {"shift+Home from 27 selected", key(VK_HOME, true), RangeWay::control},
        {"shift+Home at the top", key(VK_HOME, true), std::nullopt},
        {"shift+Page Up at the top", key(VK_PRIOR, true), std::nullopt},
        {"click", click(2, 0), std::nullopt},
        {"shift+Page Down", key(VK_NEXT, true), RangeWay::cleared},
        {"click", click(12, 0), std::nullopt},
        {"shift+Page Up", key(VK_PRIOR, true), RangeWay::cleared},
        {"click", click(20, 0), std::nullopt},
        {"shift+Down", key(VK_DOWN, true), RangeWay::cleared},
        {"shift+Up back to the anchor", key(VK_UP, true), RangeWay::cleared},
        {"shift+Up past it", key(VK_UP, true), RangeWay::cleared},
        {"Home", key(VK_HOME, false), std::nullopt},
        {"shift+Up at the top", key(VK_UP, true), std::nullopt},
        {"shift+Down", key(VK_DOWN, true), RangeWay::cleared},
        {"End", key(VK_END, false), std::nullopt},
        {"shift+Down at the end", key(VK_DOWN, true), std::nullopt},
        {"shift-click the first", click(0, MK_SHIFT), RangeWay::cleared}}},
      {"ctrl with shift, and keys that make no range",
       {{"click", click(2, 0), std::nullopt},
        {"ctrl-click", click(6, MK_CONTROL), std::nullopt},
        {"shift-click from the ctrl-click", click(4, MK_SHIFT), RangeWay::cleared},
        {"ctrl+shift-click", click(25, MK_SHIFT | MK_CONTROL), std::nullopt},
        {"ctrl-click unselects one", click(12, MK_CONTROL), std::nullopt},
        {"ctrl+shift-click after it", click(14, MK_SHIFT | MK_CONTROL), std::nullopt},
        {"ctrl+shift+Down", key(VK_DOWN, true, true), std::nullopt},
        {"ctrl+shift+Home", key(VK_HOME, true, true), std::nullopt},
        {"shift+space", key(VK_SPACE, true), std::nullopt},
        {"shift+Left", key(VK_LEFT, true), std::nullopt},
        {"shift+Right", key(VK_RIGHT, true), std::nullopt},
        {"click", click(5, 0), std::nullopt},
        {"a shift-click right of the columns", [&] { ClickRightOf(9, MK_SHIFT); }, std::nullopt}}},
      {"more than a quarter of the rows selected",
       {{"click", click(0, 0), std::nullopt},
        {"shift+End", key(VK_END, true), RangeWay::cleared},
        {"shift-click inside", click(12, MK_SHIFT), RangeWay::control},
        {"shift+Down", key(VK_DOWN, true), RangeWay::changed},
        {"shift+Up", key(VK_UP, true), RangeWay::changed},
        {"a click inside", click(4, 0), std::nullopt},
        {"shift+Down from one row", key(VK_DOWN, true), RangeWay::cleared}}},
      {"selections the view made, with and without an anchor",
       {{"shift+Home with no focus", key(VK_HOME, true), std::nullopt},
        {"five rows selected by the view, no anchor",
         [&] {
           Select({1, 2, 3, 10, 11});
           noMark();
         },
         std::nullopt},
        {"shift-click with no anchor", click(15, MK_SHIFT), RangeWay::cleared},
        {"seven scattered rows and the anchor dropped",
         [&] {
           Select({0, 4, 8, 17, 21, 26, 29});
           noMark();
         },
         std::nullopt},
        {"shift+Down with no anchor", key(VK_DOWN, true), RangeWay::cleared},
        {"eight rows selected", select({7, 8, 9, 10, 11, 12, 13, 14}), std::nullopt},
        {"shift+Page Down from them", key(VK_NEXT, true), RangeWay::control}}},
  };
  ExpectAsTheControlAlone(series);
}

// Over 64 rows the list changes them with its drawing off; a click on a selected row
// unselects the others only when the button comes up. Ranges that mostly share the
// selected run change only the rows that differ.
class RoundsManyShiftRangeTest : public RoundsShiftRangeTest {
 protected:
  void SetUp() override {
    RoundsShiftRangeTest::SetUp();
    if (HasFatalFailure()) return;
    const int course = AddCourse("Elm Ridge", "Pinvale");
    for (int day = 1; day <= 45; ++day) AddRoundRecord({course, {OWNER_PLAYER_ID}, MakeTime(2006, 2, 1 + day % 28)});
    Refill();
  }
};

TEST_F(RoundsManyShiftRangeTest, ShiftRangesOverManyRowsLeaveTheListAsTheControlAloneDoes) {
  ASSERT_EQ(ListView_GetItemCount(List()), 75);
  ExpectAsTheControlAlone({
      {"75 rows",
       {{"click", ClickOn(3, 0), std::nullopt},
        {"shift+End", KeyOf(VK_END, true), RangeWay::cleared},
        {"a click on a selected row", ClickOn(10, 0), std::nullopt},
        {"shift-click", ClickOn(70, MK_SHIFT), RangeWay::cleared},
        {"a click on a row not selected", ClickOn(72, 0), std::nullopt},
        {"ctrl+shift-click", ClickOn(5, MK_SHIFT | MK_CONTROL), std::nullopt},
        {"shift+Home", KeyOf(VK_HOME, true), RangeWay::cleared},
        {"shift-click the last", ClickOn(74, MK_SHIFT), RangeWay::cleared},
        {"shift+Page Up from 70 selected", KeyOf(VK_PRIOR, true), RangeWay::changed},
        {"a shift-click inside the run", ClickOn(40, MK_SHIFT), RangeWay::changed},
        {"shift+End from it", KeyOf(VK_END, true), RangeWay::changed},
        {"shift+Up", KeyOf(VK_UP, true), RangeWay::changed},
        {"shift+Page Down back to the end", KeyOf(VK_NEXT, true), RangeWay::changed},
        {"shift+Home across the anchor", KeyOf(VK_HOME, true), RangeWay::control},
        {"shift-click across it", ClickOn(60, MK_SHIFT), RangeWay::cleared},
        {"a shift-click on the focused row", ClickOn(60, MK_SHIFT), RangeWay::changed},
        {"a shift-click across the anchor", ClickOn(0, MK_SHIFT), RangeWay::control}}},
  });
}

}  // namespace
