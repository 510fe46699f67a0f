// The main window's keys, typed: each key goes through the system's input queue and the
// program's own message loop step, and the focus (or what the key did) is read back.
#include <algorithm>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "records.h"
#include "resources/resource.h"
#include "shell/keyboard.h"
#include "stats/stats_view.h"

namespace {
// Runs the queue as the program's loop does until it has been empty for a while.
void RunLoop() {
  for (int idle = 0; idle < 5;) {
    MSG message;
    if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      ++idle;
      Sleep(10);
      continue;
    }
    idle = 0;
    if (HandleMainWindowKey(&message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void Press(WORD key, bool down) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  SendInput(1, &input, sizeof input);
}

// Types the key with the modifiers held, as a person does.
void Type(WORD key, std::initializer_list<WORD> held = {}) {
  for (WORD modifier : held) Press(modifier, true);
  Press(key, true);
  Press(key, false);
  for (WORD modifier : held) Press(modifier, false);
  RunLoop();
}

std::string ClassOf(HWND window) {
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

class KeyboardTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // One round of the owner, selected, so the round panel has its player box to offer.
    RoundRecord round{};
    round.courseId = AddCourse("Pine Hill", "Austin");
    round.startTime = 3900000000u;
    round.players[0].playerId = OWNER_PLAYER_ID;
    ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &round));
    RefreshAllViews();
    ClickTab(TAB_ROUNDS);
    ListView_SetItemState(RoundsTabView.list(), 0, LVIS_SELECTED | LVIS_FOCUSED,
                          LVIS_SELECTED | LVIS_FOCUSED);
    LoadMainWindowKeys(GetModuleHandleA(nullptr));
    SetForegroundWindow(MainWindow());
    SetActiveWindow(MainWindow());
    RunLoop();
  }

  // The controls Tab visits from the focus until it comes back, in order.
  std::vector<HWND> TabRing(bool backwards) {
    std::vector<HWND> ring;
    const HWND start = GetFocus();
    for (int i = 0; i < 30; ++i) {
      ring.push_back(GetFocus());
      if (backwards)
        Type(VK_TAB, {VK_SHIFT});
      else
        Type(VK_TAB);
      if (GetFocus() == start) return ring;
    }
    ADD_FAILURE() << "Tab never came back to where it started";
    return ring;
  }
};

bool Contains(const std::vector<HWND>& ring, HWND window) {
  return std::find(ring.begin(), ring.end(), window) != ring.end();
}
}  // namespace

TEST_F(KeyboardTest, TabWalksEveryControlOfTheShownTabAndShiftTabWalksBack) {
  struct Case {
    int tab;
    std::vector<int> statsControls;  // controls of the Statistics dialog the walk must reach
  };
  const Case cases[] = {
      {TAB_ROUNDS, {}},
      {TAB_STATISTICS,
       {IDC_STATS_PLAYER, IDC_STATS_ALL_BUTTON, IDC_STATS_NONE_BUTTON, IDC_STATS_ROUNDS,
        IDC_STATS_SCORES, IDC_STATS_PERF}},
      {TAB_COURSES, {}},
      {TAB_PLAYERS, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    ClickTab(c.tab);
    SetFocus(TabControl());
    const std::vector<HWND> forward = TabRing(false);
    EXPECT_TRUE(Contains(forward, TabControl()));
    for (HWND window : forward) EXPECT_TRUE(IsWindowVisible(window)) << ClassOf(window);
    if (const TabView* view = CurrentView(); view->list && view->list()) {
      EXPECT_TRUE(Contains(forward, view->list()));
    }
    if (c.tab == TAB_ROUNDS) {
      HWND players = GetDlgItem(RoundsTabView.commandWindow(), IDC_PANEL_PLAYERS);
      ASSERT_TRUE(IsWindowEnabled(players));
      EXPECT_TRUE(Contains(forward, players));
    }
    for (int id : c.statsControls)
      EXPECT_TRUE(Contains(forward, GetDlgItem(StatisticsTabView.commandWindow(), id))) << id;
    // Shift+Tab visits the same controls the other way round.
    std::vector<HWND> backward = TabRing(true);
    ASSERT_EQ(backward.size(), forward.size());
    std::reverse(backward.begin() + 1, backward.end());
    EXPECT_EQ(backward, forward);
  }
}

TEST_F(KeyboardTest, F6MovesBetweenThePanesAndShiftF6Back) {
  struct Case {
    int tab;
    int panes;  // the tab control and the tab's panes
  };
  for (const Case c : {Case{TAB_ROUNDS, 3}, Case{TAB_STATISTICS, 4}, Case{TAB_COURSES, 3},
                       Case{TAB_PLAYERS, 2}}) {
    SCOPED_TRACE(c.tab);
    ClickTab(c.tab);
    SetFocus(TabControl());
    std::vector<HWND> seen{GetFocus()};
    for (int i = 1; i < c.panes; ++i) {
      Type(VK_F6);
      EXPECT_FALSE(Contains(seen, GetFocus())) << ClassOf(GetFocus());
      seen.push_back(GetFocus());
    }
    Type(VK_F6);
    EXPECT_EQ(GetFocus(), TabControl());  // round the ring
    for (int i = c.panes - 1; i >= 1; --i) {
      Type(VK_F6, {VK_SHIFT});
      EXPECT_EQ(GetFocus(), seen[static_cast<size_t>(i)]);
    }
  }
  // On the Statistics tab the panes are its two sides and the two tables.
  ClickTab(TAB_STATISTICS);
  SetFocus(TabControl());
  HWND stats = StatisticsTabView.commandWindow();
  Type(VK_F6);
  EXPECT_EQ(GetFocus(), GetDlgItem(stats, IDC_STATS_PLAYER));
  Type(VK_TAB);  // on to the buttons of the same side: F6 goes on from the side
  Type(VK_F6);
  EXPECT_EQ(GetFocus(), GetDlgItem(stats, IDC_STATS_SCORES));
  Type(VK_F6);
  EXPECT_EQ(GetFocus(), GetDlgItem(stats, IDC_STATS_PERF));
}

TEST_F(KeyboardTest, CtrlTabSwitchesTabsAndEnterEditsTheFocusedRow) {
  ClickTab(TAB_ROUNDS);
  SetFocus(TabControl());
  Type(VK_TAB, {VK_CONTROL});
  EXPECT_EQ(CurrentTab(), TAB_STATISTICS);
  EXPECT_TRUE(IsWindowVisible(StatisticsTabView.commandWindow()));
  Type(VK_TAB, {VK_CONTROL, VK_SHIFT});
  Type(VK_TAB, {VK_CONTROL, VK_SHIFT});
  EXPECT_EQ(CurrentTab(), TAB_PLAYERS);
  EXPECT_EQ(MenuBarText(1), "&Players");

  // Enter on the players list opens the editor on the owner.
  SetFocus(PlayersTabView.list());
  ListView_SetItemState(PlayersTabView.list(), 0, LVIS_SELECTED | LVIS_FOCUSED,
                        LVIS_SELECTED | LVIS_FOCUSED);
  std::string name;
  const int answered = WithDialogs({{"Player", [&name](HWND editor) {
                                       name = ControlText(editor, IDC_PLAYER_FULL_NAME);
                                       PressButton(editor, IDCANCEL);
                                     }}},
                                   [] { Type(VK_RETURN); });
  EXPECT_EQ(answered, 1);
  EXPECT_FALSE(name.empty());
}

TEST_F(KeyboardTest, EveryShortcutKeyIsShownInItsMenuItem) {
  HACCEL keys = LoadAcceleratorsA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_MAIN_KEYS));
  ASSERT_NE(keys, nullptr);
  std::vector<ACCEL> table(static_cast<size_t>(CopyAcceleratorTableA(keys, nullptr, 0)));
  CopyAcceleratorTableA(keys, table.data(), static_cast<int>(table.size()));
  ASSERT_FALSE(table.empty());
  HMENU bar = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDM_MAIN_MENU));
  int shown = 0;
  for (const ACCEL& key : table) {
    char text[128] = "";
    if (!GetMenuStringA(bar, key.cmd, text, sizeof text, MF_BYCOMMAND)) continue;  // no item
    std::string name = (key.fVirt & FCONTROL) ? "Ctrl+" : "";
    name += static_cast<char>(key.key);
    EXPECT_NE(std::string(text).find("\t" + name), std::string::npos) << text;
    ++shown;
  }
  EXPECT_EQ(shown, 3);  // New, Open, Print
  DestroyMenu(bar);
  // The views' own keys are shown too, in every popup that has the command.
  for (UINT popup : {IDM_ROUNDS_POPUP, IDM_COURSES_POPUP, IDM_PLAYERS_POPUP}) {
    HMENU menu = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(popup));
    for (const auto& [command, key] : {std::pair{IDC_ADD, "\tInsert"}, std::pair{IDC_EDIT, "\tEnter"},
                                       std::pair{IDC_DELETE, "\tDelete"}}) {
      char text[128] = "";
      GetMenuStringA(menu, command, text, sizeof text, MF_BYCOMMAND);
      EXPECT_NE(std::string(text).find(key), std::string::npos) << popup << ": " << text;
    }
    DestroyMenu(menu);
  }
  // Typed, the keys run their commands: Ctrl+P opens the print dialog of the tab.
  ClickTab(TAB_PLAYERS);
  SetFocus(PlayersTabView.list());
  const int answered = WithDialogs({{"Print", [](HWND d) { PressButton(d, IDCANCEL); }}},
                                   [] { Type('P', {VK_CONTROL}); });
  EXPECT_EQ(answered, 1);
}
