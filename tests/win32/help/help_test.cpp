// Help for real: F1 on every tab and in a dialog asks the viewer for the page of that
// place, Help Topics for the contents, the viewer never holds the program up, and a
// missing help file is said once, by name.
#include <windows.h>

#include <string>

#include "shell/help.h"
#include "main_window_fixture.h"
#include "resources/resource.h"

namespace {

std::string HelpFile() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string file(path);
  return file.substr(0, file.find_last_of("\\/") + 1) + HELP_FILE_NAME;
}

// The main window still takes and answers a message at once.
bool Answers(HWND window) {
  DWORD_PTR result = 0;
  return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &result) != 0;
}

void PumpFor(int milliseconds) {
  const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
  MSG message;
  while (GetTickCount() < end) {
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    Sleep(10);
  }
}

class HelpTest : public MainWindowTest {
 protected:
  void TearDown() override {
    CloseHelp();
    MainWindowTest::TearDown();
  }
};

struct TabPage {
  int tab;
  const char* page;
};
constexpr TabPage TAB_PAGES[] = {{TAB_ROUNDS, "rounds_tab.htm"},
                                 {TAB_STATISTICS, "statistics_tab.htm"},
                                 {TAB_COURSES, "courses_tab.htm"},
                                 {TAB_PLAYERS, "players_tab.htm"}};

}  // namespace

// First of the suite: once the viewer has opened the file it keeps it open, and the file
// can then not be moved aside.
TEST_F(HelpTest, AMissingHelpFileIsNamedOnceAndTheWindowGoesOn) {
  const std::string file = HelpFile();
  const std::string aside = file + ".aside";
  ASSERT_TRUE(MoveFileA(file.c_str(), aside.c_str()));
  std::string text;
  const int answered = WithDialogs({{"Pinvale",
                                     [&](HWND box) {
                                       text = MessageBoxText(box);
                                       PressButton(box, IDOK);
                                     }}},
                                   [&] { SendMessageA(MainWindow(), WM_KEYDOWN, VK_F1, 0); });
  MoveFileA(aside.c_str(), file.c_str());
  EXPECT_EQ(answered, 1);
  EXPECT_EQ(text, "The help file " + file +
                      " could not be found. Reinstall Pinvale to get it back.");
  EXPECT_TRUE(Answers(MainWindow()));
  EXPECT_EQ(FindWindowA(nullptr, "Pinvale Help"), nullptr);
}

TEST_F(HelpTest, F1OnEachTabOpensThatTabsPageWithoutHoldingTheProgram) {
  ASSERT_NE(GetFileAttributesA(HelpFile().c_str()), INVALID_FILE_ATTRIBUTES)
      << "the build puts pinvale.chm beside the programs";
  for (const TabPage& c : TAB_PAGES) {
    SCOPED_TRACE(c.page);
    ClickTab(c.tab);
    // The key as the lists hand it on, and as the window itself takes it.
    SendMessageA(MainWindow(), WM_KEYDOWN, VK_F1, 0);
    EXPECT_EQ(LastHelpRequest(), HelpFile() + "::/" + c.page);
    PumpFor(200);
    EXPECT_TRUE(Answers(MainWindow()));
  }
  EXPECT_NE(FindWindowA(nullptr, "Pinvale Help"), nullptr) << "the viewer's window";
}

TEST_F(HelpTest, HelpTopicsOpensTheContents) {
  SendMessageA(MainWindow(), WM_COMMAND, IDC_HELP_TOPICS, 0);
  EXPECT_EQ(LastHelpRequest(), HelpFile());
  PumpFor(200);
  EXPECT_TRUE(Answers(MainWindow()));
}

TEST_F(HelpTest, F1InADialogOpensThePageOfThatDialog) {
  // The import dialog: F1 typed into its path field.
  const int answered = WithDialogs(
      {{"Pinvale Import",
        [](HWND dialog) {
          PostMessageA(GetDlgItem(dialog, IDC_IMPORT_PATH), WM_KEYDOWN, VK_F1, 0);
          PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        }}},
      [&] {
        ClickTab(TAB_COURSES);
        SendMessageA(MainWindow(), WM_COMMAND, IDC_COURSES_IMPORT, 0);
      });
  EXPECT_EQ(answered, 1);
  EXPECT_EQ(LastHelpRequest(), HelpFile() + "::/exchange_format.htm");
}

// The editors, opened by the add command of their tab.
TEST_F(HelpTest, F1InAnEditorOpensThatEditorsPage) {
  struct Case {
    int tab;
    const char* caption;
    const char* page;
  };
  const Case cases[] = {{TAB_ROUNDS, "Round", "round_editor.htm"},
                        {TAB_COURSES, "Course", "course_editor.htm"},
                        {TAB_PLAYERS, "Player", "player_editor.htm"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    ClickTab(c.tab);
    const int answered = WithDialogs(
        {{c.caption,
          [](HWND dialog) {
            PostMessageA(GetNextDlgTabItem(dialog, nullptr, FALSE), WM_KEYDOWN, VK_F1, 0);
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
          }}},
        [&] { SendMessageA(MainWindow(), WM_COMMAND, IDC_ADD, 0); });
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(LastHelpRequest(), HelpFile() + "::/" + c.page);
  }
}

TEST(HelpPages, EveryDialogAndTabHasAPage) {
  for (DWORD id : {IDD_PLAYER, IDD_COURSE_EDITOR, IDD_TEE_EDITOR, IDD_ROUND_EDITOR,
                   IDD_SCORES_EDITOR, IDD_OPTIONS_SYNC, IDD_OPTIONS_DESKTOP, IDD_PRINT_ROUNDS,
                   IDD_IMPORT, IDD_ABOUT}) {
    EXPECT_NE(HelpPageForDialog(id), nullptr) << id;
  }
  EXPECT_EQ(HelpPageForDialog(0), nullptr);
  EXPECT_EQ(HelpPageForDialog(9999), nullptr);
  EXPECT_EQ(HelpPageForTab(4), nullptr);
  EXPECT_EQ(HelpPageForTab(-1), nullptr);
}
