// Printing through a tab's Print command in a real main window: the Rounds tab prints
// its selected rows, or every row when the dialog's All is chosen; the Statistics tab
// prints the report of the player chosen in its box; the Courses tab its courses.
#include <windows.h>
#include <commdlg.h>
#include <dlgs.h>

#include <gtest/gtest.h>

#include <string>

#include "lcwin.h"
#include "print/print_job.h"
#include "printed_pdf.h"
#include "resources/resource.h"
#include "rounds_fixture.h"
#include "stats_view_fixture.h"

namespace {

// Starts each test with three rounds in the list, on three days in March, and no earlier printout,
// so the first printed file belongs to the test.
class RoundsPrintTest : public RoundsTest {
 protected:
  void SetUp() override {
    RoundsTest::SetUp();
    InitPrinterDefaults();
    ClearPrintedPdfs();
    const int course = AddCourse("Pine Hollow", "Pinvale");
    for (int day = 1; day <= 3; ++day)
      AddRoundRecord({course, {OWNER_PLAYER_ID}, MakeTime(2001, 3, day, 9, 0), 0, day + 3});
    // The rounds were added behind the view's back, so the list has to be filled again before rows
    // can be selected.
    Refill();
  }

  struct Seen {
    bool found = false, selectionChecked = false, roundOptions = false;
  };
  // The Print command, its dialog answered; `all` chooses All before OK.
  Seen Print(bool all) {
    // The dialog's state is carried out in this value and checked by the test after the dialog has
    // closed.
    Seen seen;
    WithDialogs({{"Print",
                  [&](HWND dialog) {
                    seen.found = true;
                    // Read before All is clicked, so it shows the choice the dialog opened with.
                    // In the common print dialog rad1 is All and rad2 is Selection.
                    seen.selectionChecked = IsDlgButtonChecked(dialog, rad2) == BST_CHECKED;
                    seen.roundOptions = GetDlgItem(dialog, IDC_PRINT_GAME_RESULTS) != nullptr;
                    if (all) SendMessageA(GetDlgItem(dialog, rad1), BM_CLICK, 0, 0);
                    PressButton(dialog, IDOK);
                  }}},
                [&] { Command(IDC_FILE_PRINT); });
    return seen;
  }

  // Counts whole words only, so \"Scorecard\" does not add to \"Scored\".
  static int CountWord(const PrintedPdf& pdf, const std::string& text) {
    int n = 0;
    for (const PdfWord& word : pdf.words) n += word.text == text;
    return n;
  }
};

TEST_F(RoundsPrintTest, PrintCommandPrintsTheSelectedRoundsOrAll) {
  ASSERT_EQ(Ids().size(), 3u);
  // Two rows with a gap between them, so printing a continuous range would give three rounds.
  Select({0, 2});
  const Seen selected = Print(false);
  ASSERT_TRUE(selected.found);
  EXPECT_TRUE(selected.selectionChecked);
  EXPECT_TRUE(selected.roundOptions);
  const PrintedPdf two = ReadPrintedPdf(0);
  ASSERT_TRUE(two.ok) << two.error;
  // \"Scored\" appears once for each round, while \"Scorecard\" appears once on each page, however
  // many pages there are.
  EXPECT_EQ(CountWord(two, "Scored"), 2);
  EXPECT_EQ(CountWord(two, "Scorecard"), static_cast<int>(two.pages.size()));
  EXPECT_EQ(CountWord(two, "Pine"), 2);

  // Cleared so that index 0 means the second printout and not the first one again.
  ClearPrintedPdfs();
  const Seen everything = Print(true);
  ASSERT_TRUE(everything.found);
  const PrintedPdf three = ReadPrintedPdf(0);
  ASSERT_TRUE(three.ok) << three.error;
  EXPECT_EQ(CountWord(three, "Scored"), 3);
}

// Starts each statistics print test without earlier printouts, so index 0 is its own.
class StatsPrintTest : public StatsViewTest {
 protected:
  void SetUp() override {
    StatsViewTest::SetUp();
    InitPrinterDefaults();
    ClearPrintedPdfs();
  }
};

TEST_F(StatsPrintTest, PrintCommandPrintsTheChosenPlayersReport) {
  const int course = AddCourse("Linden Hills", "Pinvale");
  const int rita = StatsViewTest::AddPlayer("Rita Report");
  // Rita is first in one round and second in the other, so the report has to find her by id and
  // not by slot.
  StatsViewTest::AddRound(course, MakeTime(2003, 6, 1, 9, 0), {{rita, 4}, {OWNER_PLAYER_ID, 5}});
  StatsViewTest::AddRound(course, MakeTime(2003, 6, 8, 9, 0), {{OWNER_PLAYER_ID, 5}, {rita, 3}});
  // Her name gets into the player box through this refresh, so it comes before the choice.
  StatsViewRefresh();
  ChoosePlayer(rita);
  ASSERT_EQ(StatsViewSelectedPlayer(), rita);
  // Starts as true, so the later check fails unless the dialog really showed Selection disabled.
  bool found = false, selectionEnabled = true;
  WithDialogs({{"Print",
                [&](HWND dialog) {
                  found = true;
                  selectionEnabled = IsWindowEnabled(GetDlgItem(dialog, rad2)) != 0;
                  PressButton(dialog, IDOK);
                }}},
              [&] { SendMessageA(MainWindow(), WM_COMMAND, IDC_FILE_PRINT, 0); });
  ASSERT_TRUE(found);
  EXPECT_FALSE(selectionEnabled);
  const PrintedPdf pdf = ReadPrintedPdf(0);
  ASSERT_TRUE(pdf.ok) << pdf.error;
  const std::string text = pdf.PageText(1);
  EXPECT_NE(text.find("Pinvale Statistics"), std::string::npos) << text;
  EXPECT_NE(text.find("Rita Report"), std::string::npos) << text;
  // Both rounds count for Rita, and neither was given any putts.
  EXPECT_NE(text.find("Total rounds 2 (0 with putts tracked)"), std::string::npos) << text;
}

class CoursesPrintTest : public MainWindowTest {};

TEST_F(CoursesPrintTest, PrintCommandPrintsEveryCourseWithAllChosen) {
  InitPrinterDefaults();
  ClearPrintedPdfs();
  AddCourse("Alder Creek", "Salem");
  AddCourse("Birch Bay", "Blaine");
  // Brings the two new courses into the views before the tab is opened and printed.
  RefreshAllViews();
  ClickTab(2);
  bool found = false;
  WithDialogs({{"Print",
                [&](HWND dialog) {
                  found = true;
                  // All is chosen because no course has been selected here.
                  SendMessageA(GetDlgItem(dialog, rad1), BM_CLICK, 0, 0);  // All
                  PressButton(dialog, IDOK);
                }}},
              [&] { SendMessageA(MainWindow(), WM_COMMAND, IDC_FILE_PRINT, 0); });
  ASSERT_TRUE(found);
  const PrintedPdf pdf = ReadPrintedPdf(0);
  ASSERT_TRUE(pdf.ok) << pdf.error;
  const std::string text = pdf.PageText(1);
  EXPECT_NE(text.find("Pinvale Courses"), std::string::npos) << text;
  // Name and place are matched as one run of text, so they must stand next to each other on the
  // page.
  EXPECT_NE(text.find("Alder Creek Salem"), std::string::npos) << text;
  EXPECT_NE(text.find("Birch Bay Blaine"), std::string::npos) << text;
}

}  // namespace
