// Saving the scorecard and statistics pages: the save dialog answered by the test, the
// file's bytes against the page writer's, an unwritable file, Cancel.
#include <windows.h>

#include <string>
#include <vector>

#include "bounded_text.h"
#include "locale_text.h"
#include "main_window_fixture.h"
#include "kit/page_file.h"
#include "scorecard/scorecard_page.h"
#include "scorecard/scorecard_page_text.h"
#include "stats/stats_compute.h"
#include "stats/stats_page.h"
#include "stats/stats_page_text.h"
#include "stats/stats_view.h"
#include "resources/resource.h"
#include "shell/tab_view.h"

namespace {

constexpr const char* kScorecardTitle = "Save Scorecard As A Web Page";
constexpr const char* kStatsTitle = "Save Statistics As A Web Page";

// The name field of the save dialog (Explorer style: a combo box or an edit).
std::string FileNameField(HWND dialog) {
  for (int id : {0x47c, 0x480})
    if (GetDlgItem(dialog, id)) return ControlText(dialog, id);
  return "";
}

// Lists plain files only, so subfolders and the "." and ".." entries are left out. A folder that
// cannot be searched also gives an empty list, which is why SetUp asserts that the pages folder
// was made. Names come in the file system's order, so the tests compare against one name at most.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  // FindFirstFileA has already filled in the first entry, so the body runs once before
  // FindNextFileA is asked for more.
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

class WebPagesTest : public MainWindowTest {
 protected:
  // Stores one course, two players and one round that refers to them. The course and players must
  // be stored first, because the round copies the recordId each struct holds after its
  // LcWinNewRecord. A failed ASSERT here keeps the test body from running.
  void SetUp() override {
    MainWindowTest::SetUp();
    pages_ = folder_.File("pages");
    ASSERT_TRUE(CreateDirectoryA(pages_.c_str(), nullptr));

    // The texts hold &, <, >, double quotes and a percent sign, so the page checks show both that
    // markup characters are escaped and that a percent sign comes through unchanged.
    SetFieldText(course_.name, "Oak & Ash <Links>");
    SetFieldText(course_.city, "Springfield");
    SetFieldText(course_.state, "100% \"IL\"");
    SetFieldText(course_.teeName[0], "Blue");
    for (int h = 0; h < HOLE_COUNT; ++h) {
      // Every third hole is a par 3 and the rest are par 4: six times 3 plus twelve times 4 makes
      // par 66.
      course_.holePar[0][h] = h % 3 == 2 ? 3 : 4;
      course_.holeLength[0][h] = 300 + 10 * h;
      course_.holeHandicap[0][h] = h + 1;
    }
    ASSERT_TRUE(LcWinNewRecord(RECORD_COURSE, &course_));
    int ids[2];
    for (int i = 0; i < 2; ++i) {
      PlayerRecord player{};
      SetFieldText(player.shortName, i == 0 ? "A&B" : "<Cy>");
      SetFieldText(player.fullName, i == 0 ? "Ann & Bo" : "Cy \"Young\"");
      ASSERT_TRUE(LcWinNewRecord(RECORD_PLAYER, &player));
      ids[i] = player.recordId;
    }
    round_.courseId = course_.recordId;
    // Whole days times seconds per day, so the round starts at midnight. The product is
    // 3927398400, too large for a signed 32-bit int, hence the unsigned constants.
    round_.startTime = 45456u * 86400u;
    for (int seat = 0; seat < 2; ++seat) {
      round_.players[seat].playerId = ids[seat];
      round_.players[seat].courseHandicap = 4 * seat;
      for (int h = 0; h < HOLE_COUNT; ++h) {
        // Each seat cycles through one under, par and one over, with seat 1 a step ahead: seat 0
        // starts -1, 0, +1 and seat 1 starts 0, +1, -1. Over 18 holes this cancels out, so both
        // total 66. The lowest score is seat 1's 2 on the par 3s, which still covers the 2 putts.
        round_.players[seat].strokes[h] = course_.holePar[0][h] + (h + seat) % 3 - 1;
        round_.players[seat].putts[h] = 2;
      }
    }
    round_.games[0].gameType = 5;  // nassau: signed cells
    round_.games[0].seatFlags[0] = round_.games[0].seatFlags[1] = 1;
    // firstHole stays 0 from the zeroed struct, so the bet covers all 18 holes.
    round_.games[0].lastHole = 17;
    round_.gameCount = 1;
    ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &round_));
  }
  void TearDown() override {
    // The figures are reached through free functions and outlive the fixture, so they are cleared
    // here before the next test.
    StatsReset();
    MainWindowTest::TearDown();
  }

  std::string Page(const char* name) const { return pages_ + "\\" + name; }
  // Exports for seat 1, the "<Cy>" player, and returns the count from WithDialogs, which the tests
  // compare with the number of steps they passed.
  int SaveScorecard(const std::vector<DialogStep>& steps) {
    return WithDialogs(steps, [&] {
      ExportScorecardHtml(MainWindow(), round_.recordId, course_.recordId, 1);
    });
  }

  // A folder of its own keeps the database file out of the listings, so a test can name exactly
  // what a save left behind.
  std::string pages_;
  CourseRecord course_{};
  RoundRecord round_{};
};

// The suggested name is read before ChooseFile puts the test's path in its place. The path is
// captured by value, but initialName is a bare pointer, so the caller's string must live until the
// dialogs are done.
DialogStep Choose(const char* title, const std::string& path, std::string* initialName = nullptr) {
  return {title, [path, initialName](HWND dialog) {
            if (initialName) *initialName = FileNameField(dialog);
            ChooseFile(dialog, path);
          }};
}

TEST_F(WebPagesTest, TheScorecardPageIsTheWritersPageByteForByte) {
  std::string initialName;
  const std::string path = Page("card.htm");
  EXPECT_EQ(SaveScorecard({Choose(kScorecardTitle, path, &initialName)}), 1);
  EXPECT_EQ(initialName, "score.htm");
  const std::string bytes = ReadFileBytes(path);
  // Comparing with the writer's own text shows that saving changes no byte, but would not notice a
  // change in the writer itself. The literal fragments below pin that down.
  EXPECT_EQ(bytes, ScorecardPageText(round_.recordId, course_.recordId, 1, ProgramPageTexts()));
  // What the writer gives under Wine: CR LF line ends, the record texts escaped, the
  // table texts of the program's resources.
  EXPECT_EQ(bytes.rfind("<html>\r\n<head>\r\n", 0), 0u);
  EXPECT_NE(bytes.find("<title>Pinvale Scorecard</title>\r\n<style>\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("<h1>Oak &amp; Ash &lt;Links&gt;</h1>\r\n"
                       "<p>Springfield, 100% &quot;IL&quot;</p>\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("<td bgcolor=white><b>&lt;Cy&gt;</b></td>\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("<td bgcolor=white>Putts</td>\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("<td bgcolor=white>nassau</td>\r\n"), std::string::npos);
  EXPECT_EQ(FilesIn(pages_), std::vector<std::string>{"card.htm"});
}

TEST_F(WebPagesTest, TheDefaultExtensionIsHtm) {
  // The path is given without an extension, so the ".htm" found afterwards was added during the
  // save.
  SaveScorecard({Choose(kScorecardTitle, Page("round"))});
  EXPECT_EQ(FilesIn(pages_), std::vector<std::string>{"round.htm"});
}

TEST_F(WebPagesTest, CancelWritesNothing) {
  const int answered = SaveScorecard({{kScorecardTitle, [](HWND d) { PressButton(d, IDCANCEL); }}});
  EXPECT_EQ(answered, 1);
  EXPECT_TRUE(FilesIn(pages_).empty());
  // The parent folder is checked too, in case something was written outside pages_. The pages
  // folder itself does not show up, since FilesIn skips directories.
  EXPECT_TRUE(FilesIn(folder_.path) == std::vector<std::string>{"golf.gdb"});
}

TEST_F(WebPagesTest, AnExistingPageIsReplacedWhole) {
  const std::string path = Page("card.htm");
  // The old file is made far longer than a small page, so writing over it without cutting it short
  // would leave a tail of x characters and fail the comparison.
  WriteFileBytes(path, std::string(100000, 'x'));
  const int answered = SaveScorecard({Choose(kScorecardTitle, path),
                                      // the dialog's own question before replacing a file
                                      {kScorecardTitle, [](HWND d) { PressButton(d, IDYES); }}});
  EXPECT_EQ(answered, 2);
  EXPECT_EQ(ReadFileBytes(path),
            ScorecardPageText(round_.recordId, course_.recordId, 1, ProgramPageTexts()));
  EXPECT_EQ(FilesIn(pages_), std::vector<std::string>{"card.htm"});
}

TEST_F(WebPagesTest, APageThatCannotBeWrittenIsReportedAndLeavesNoPartialFile) {
  const std::string path = Page("locked.htm");
  const std::string before = "<html>an older page</html>";
  WriteFileBytes(path, before);
  // The attribute is set only after the old content is written. It blocks writing but not reading,
  // so the bytes can still be compared at the end.
  ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
  std::string message;
  const int answered = SaveScorecard({Choose(kScorecardTitle, path),
                                      {kScorecardTitle, [](HWND d) { PressButton(d, IDYES); }},
                                      {"Pinvale", [&](HWND box) {
                                         message = MessageBoxText(box);
                                         PressButton(box, IDOK);
                                       }}});
  EXPECT_EQ(answered, 3);
  EXPECT_EQ(message, "The page could not be saved as " + path +
                         ".\n\nThe disk may be full, or the file or its folder may be read-only.");
  EXPECT_EQ(ReadFileBytes(path), before);
  EXPECT_EQ(FilesIn(pages_), std::vector<std::string>{"locked.htm"});
  // Windows refuses to delete a read-only file, so the attribute is cleared for the folder's
  // clean-up. The checks above are EXPECTs, which do not leave the test early.
  SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(WebPagesTest, TheStatisticsPageIsTheWritersPageByteForByte) {
  // The view loads its player's figures when first read; the test's own figures come after.
  const int player = StatsViewSelectedPlayer();
  StatsReset();
  // Only seat 1's round is counted, while the page is made for the player the view has selected.
  // The export call takes no figures as an argument, so the ones set up here must be in place
  // before it runs.
  ASSERT_TRUE(StatsAddRound(round_.players[1].playerId, round_));
  StatsComputeAverages();
  std::string initialName;
  const std::string path = Page("stats.htm");
  const int answered =
      WithDialogs({Choose(kStatsTitle, path, &initialName)},
                  [&] { ExportStatsHtml(MainWindow(), StatsViewSelectedPlayer()); });
  EXPECT_EQ(answered, 1);
  EXPECT_EQ(initialName, "stats.htm");
  char today[256];
  LocaleShortDate(today, sizeof today, LocalNow());
  const std::string bytes = ReadFileBytes(path);
  // The player is the one the view has chosen (its first, the owner).
  EXPECT_EQ(bytes, StatsPageText(player, today, ProgramPageTexts()));
  EXPECT_NE(bytes.find(std::string("<tr><td><b>Date of report</b></td><td>&nbsp;&nbsp;</td><td>") +
                       today + "</td></tr>\r\n"),
            std::string::npos);
  EXPECT_NE(bytes.find("<td>1    (1 with putts tracked)</td></tr></table>\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("<td>&nbsp;Oak &amp; Ash &lt;Links&gt;&nbsp;</td>\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("&nbsp;Score&nbsp;Statistics&nbsp;"), std::string::npos);
}

TEST_F(WebPagesTest, TheStatisticsPageCancelledWritesNothing) {
  const int answered =
      WithDialogs({{kStatsTitle, [](HWND d) { PressButton(d, IDCANCEL); }}},
                  [&] { ExportStatsHtml(MainWindow(), StatsViewSelectedPlayer()); });
  EXPECT_EQ(answered, 1);
  EXPECT_TRUE(FilesIn(pages_).empty());
}

// The Rounds tab's "Save As Web Page" (510): the round selected in the list, for the
// seat chosen in the round panel.
TEST_F(WebPagesTest, TheRoundsCommandSavesTheShownRoundForTheChosenSeat) {
  // SetUp stored the round directly through the library, so the list is refreshed before its rows
  // are counted.
  RoundsTabView.refresh();
  HWND list = RoundsTabView.list();
  ASSERT_EQ(ListView_GetItemCount(list), 1);
  ListView_SetItemState(list, 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  HWND players = GetDlgItem(RoundsTabView.commandWindow(), IDC_PANEL_PLAYERS);
  ASSERT_EQ(SendMessageA(players, CB_GETCOUNT, 0, 0), 2);
  // CB_SETCURSEL does not notify the parent window, so the CBN_SELCHANGE that a user's choice
  // would cause is sent by hand below. Index 1 is the second seat, matching the 1 passed to
  // ScorecardPageText.
  SendMessageA(players, CB_SETCURSEL, 1, 0);
  SendMessageA(RoundsTabView.commandWindow(), WM_COMMAND,
               MAKEWPARAM(IDC_PANEL_PLAYERS, CBN_SELCHANGE), reinterpret_cast<LPARAM>(players));
  const std::string path = Page("from-menu.htm");
  const int answered = WithDialogs({Choose(kScorecardTitle, path)}, [&] {
    SendMessageA(MainWindow(), WM_COMMAND, IDC_ROUNDS_SAVE_WEB, 0);
  });
  EXPECT_EQ(answered, 1);
  const std::string bytes = ReadFileBytes(path);
  EXPECT_EQ(bytes, ScorecardPageText(round_.recordId, course_.recordId, 1, ProgramPageTexts()));
  EXPECT_NE(bytes.find("<td bgcolor=white><b>&lt;Cy&gt;</b></td>\r\n"), std::string::npos);
}

// The Statistics menu's "Save As Web Page" (509): the player chosen in the view and the
// rounds it counted.
TEST_F(WebPagesTest, TheStatisticsCommandSavesThePlayerChosenInTheView) {
  ClickTab(TAB_STATISTICS);
  StatsViewRefresh();
  HWND dialog = StatisticsTabView.commandWindow();
  HWND box = GetDlgItem(dialog, IDC_STATS_PLAYER);
  const int cy = round_.players[1].playerId;
  // The player is found by the record id kept as item data, so the test does not depend on the
  // order of the box. If no item matches, the selection stays as it was and the assertion on
  // StatsViewSelectedPlayer stops the test.
  for (int i = 0; i < static_cast<int>(SendMessageA(box, CB_GETCOUNT, 0, 0)); ++i)
    if (SendMessageA(box, CB_GETITEMDATA, i, 0) == cy) SendMessageA(box, CB_SETCURSEL, i, 0);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_STATS_PLAYER, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(box));
  ASSERT_EQ(StatsViewSelectedPlayer(), cy);
  // No round is added by hand here: the count of 1 comes from the view reading the stored round.
  ASSERT_EQ(StatsCurrent().roundCount, 1);

  const std::string path = Page("stats-from-menu.htm");
  const int answered = WithDialogs({Choose(kStatsTitle, path)}, [&] {
    SendMessageA(MainWindow(), WM_COMMAND, IDC_STATS_SAVE_WEB, 0);
  });
  EXPECT_EQ(answered, 1);
  char today[256];
  LocaleShortDate(today, sizeof today, LocalNow());
  const std::string bytes = ReadFileBytes(path);
  EXPECT_EQ(bytes, StatsPageText(cy, today, ProgramPageTexts()));
  EXPECT_NE(bytes.find("<p>\r\n<font size=+1><b>Cy &quot;Young&quot;</b></font><br>\r\n"),
            std::string::npos);
}

// Under Wine and on Windows the page's numbers come from the same printf as the
// native build's: a value halfway between two texts rounds alike.
TEST(PageNumbers, HalfwayValuesRoundAsInTheNativeBuild) {
  // All three values are exact in binary, so they are true ties and go to the even digit: 37.5 to
  // 38, 0.125 to 0.12 and 2.5 to 2. Rounding half up would give 0.13 and 3. Each number is padded
  // to five characters.
  HtmlPage page;
  page.PutFixed(37.5, 0);
  page.PutFixed(0.125, 2);
  page.PutFixed(2.5, 0);
  EXPECT_EQ(page.Text(), "   38 0.12    2");
}

}  // namespace
