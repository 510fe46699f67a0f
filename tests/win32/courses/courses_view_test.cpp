// The Courses tab in the real main window: sorting, delete, sync, copy and import on the
// real list, adding a course from another window, the card of the selection.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bounded_text.h"
#include "courses/course_import.h"
#include "courses_test_support.h"
#include "courses/courses_view.h"
#include "lcreg.h"
#include "main_window_fixture.h"
#include "resources/resource.h"
#include "scorecard/scorecard.h"
#include "kit/row_images.h"
#include "kit/splitter.h"
#include "stats/stats_view.h"

namespace {
using Names = std::vector<std::string>;

// Runs each test on the real main window with the Courses tab in front. Tests store records
// through the library, then call refresh, because storing a record that way does not go through
// the view. Commands and header clicks are sent as messages to the main window, the same way the
// controls would deliver them.
class CoursesViewTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ClickTab(TAB_COURSES);
  }
  HWND List() { return CoursesTabView.list(); }
  // Sent, not posted: the command, including any dialogs it opens, is finished when this returns.
  void Command(UINT id) { SendMessageA(MainWindow(), WM_COMMAND, id, 0); }
  void ClickColumn(int column) {
    NMLISTVIEW click{};
    click.hdr.hwndFrom = List();
    click.hdr.code = LVN_COLUMNCLICK;
    click.iItem = -1;
    click.iSubItem = column;
    SendMessageA(MainWindow(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click));
  }
  // Replaces the place that TestCourse fills in, so that a test can choose the sort keys of all
  // three columns.
  int AddPlace(const char* name, const char* city, const char* state) {
    CourseRecord course = TestCourse(name, 1);
    SetFieldText(course.city, city);
    SetFieldText(course.state, state);
    return StoreCourse(course);
  }
  // The course editor for a new course: name typed, one tee added, OK.
  static std::vector<DialogStep> NewCourseSteps(const std::string& name) {
    // Three steps for two dialogs: the first leaves the editor open and presses the new tee
    // button, the second accepts the tee dialog unchanged, and the third closes the editor. A
    // complete run therefore answers 3 dialogs.
    return {{"Course",
             [name](HWND d) {
               TypeText(d, IDC_COURSE_NAME, name);
               PressButton(d, IDC_COURSE_NEW_TEE);
             }},
            {"Course Tee Information", [](HWND d) { PressButton(d, IDOK); }},
            {"Course", [](HWND d) { PressButton(d, IDOK); }}};
  }
};

TEST_F(CoursesViewTest, SortsByEachColumnInTheSystemsCaseSensitiveOrder) {
  AddPlace("Oak", "Denver", "CO");
  AddPlace("Elm", "Austin", "TX");
  AddPlace("Pine", "Denver", "CO");
  AddPlace("Banana", "Boulder", "CO");
  AddPlace("apple", "Boulder", "CO");
  struct Case {
    // Columns clicked one after another, starting from ascending by name. A click on the current
    // column reverses the order, while a click on another column only changes the key; hence {0}
    // already gives the descending list.
    std::vector<int> clicks;
    Names order;
  } cases[] = {
      {{}, {"apple", "Banana", "Elm", "Oak", "Pine"}},  // strcmp would put Banana first
      {{0}, {"Pine", "Oak", "Elm", "Banana", "apple"}},
      {{1}, {"Elm", "apple", "Banana", "Oak", "Pine"}},  // DenverOak before DenverPine
      {{1, 1}, {"Pine", "Oak", "Banana", "apple", "Elm"}},
      {{2}, {"apple", "Banana", "Oak", "Pine", "Elm"}},
      {{0, 2}, {"Elm", "Pine", "Oak", "Banana", "apple"}},  // the direction stays
      {{2, 0, 1}, {"Elm", "apple", "Banana", "Oak", "Pine"}},
  };
  // The five courses stay in the database file, so each case needs only a new window and not new
  // records.
  for (const Case& c : cases) {
    DestroyMain();  // each case starts from a new view's sort state
    ASSERT_TRUE(LcWinOpenGolfDatabase(database_.c_str()));  // the shutdown closed it
    ASSERT_TRUE(CreateMainWindow(GetModuleHandleA(nullptr), SW_SHOWNORMAL));
    ClickTab(TAB_COURSES);
    for (int column : c.clicks) ClickColumn(column);
    EXPECT_EQ(ColumnTexts(List()), c.order) << "clicks " << c.clicks.size();
    // A refill keeps the order.
    CoursesTabView.refresh();
    EXPECT_EQ(ColumnTexts(List()), c.order) << "after refresh";
  }
}

// Stores the synced course first although its name sorts last, so that a row's position cannot be
// mistaken for the order of storing. Row 0 must then carry the second id and the picture for no
// sync.
TEST_F(CoursesViewTest, RowsShowNameCityStateTheSyncPictureAndTheId) {
  CourseRecord synced = TestCourse("Synced", 1);
  synced.syncFlag = 1;
  const int first = StoreCourse(synced);
  const int second = AddPlace("Plain", "Here", "ZZ");
  CoursesTabView.refresh();
  ASSERT_EQ(ListView_GetItemCount(List()), 2);
  EXPECT_EQ(ColumnTexts(List(), 1), (Names{"Here", "Pinvale"}));
  EXPECT_EQ(ColumnTexts(List(), 2), (Names{"ZZ", "CO"}));
  EXPECT_EQ(RowId(List(), 0), second);  // "Plain" sorts first
  EXPECT_EQ(RowId(List(), 1), first);
  LVITEMA item{};
  item.mask = LVIF_IMAGE;
  item.iItem = 0;
  ListView_GetItem(List(), &item);
  EXPECT_EQ(item.iImage, NO_SYNC_IMAGE);
  item.iItem = 1;
  ListView_GetItem(List(), &item);
  EXPECT_EQ(item.iImage, SYNC_IMAGE);
}

TEST_F(CoursesViewTest, DeleteRefusesCoursesInUseNamingThemAndDeletesTheRest) {
  // Each case lists the exact message boxes in the order they appear. With confirmation on, the
  // first is the question, worded for one or for several courses, and a refusal comes after it.
  struct Case {
    const char* name;
    int confirm;            // "Confirm Deletes"
    std::vector<int> rows;  // selected rows of Alpha, Bravo, Charlie, (bogus id)
    std::vector<std::string> messages;
    Names left;
  } cases[] = {
      {"used and free", 1, {0, 1},
       {"Delete courses?",
        "The course Alpha cannot be deleted, because at least one round was played on it."},
       {"Alpha", "Charlie"}},
      {"one free, no question", 0, {2}, {}, {"Alpha", "Bravo"}},
      {"one free, asked", 1, {1}, {"Delete course?"}, {"Alpha", "Charlie"}},
      {"unreadable row", 0, {3},
       {"This course cannot be deleted, because at least one round was played on it."},
       {"Alpha", "Bravo", "Charlie"}},
  };
  for (const Case& c : cases) {
    CourseRecord course{};
    // Asks for the first record again after each deletion instead of stepping on from a deleted
    // one. The break ends the loop if a deletion fails, since the same record would otherwise come
    // back forever.
    for (int more = LcWinGetFirstRecord(RECORD_COURSE, &course); more;
         more = LcWinGetFirstRecord(RECORD_COURSE, &course))
      if (!LcWinMarkRecordDeleted(RECORD_COURSE, course.recordId)) break;
    const int alpha = AddPlace("Alpha", "A", "A");
    AddPlace("Bravo", "B", "B");
    AddPlace("Charlie", "C", "C");
    // Only Alpha gets a round, which makes it the one course that the delete command must refuse.
    ASSERT_NE(StoreRound(alpha), 0);
    SettingsWriteConfirmDeletes(c.confirm);
    CoursesTabView.refresh();
    // A row whose id belongs to no stored course. The refusal then has no name to show and says
    // "This course". The row is in the list for every case, yet none expects it afterwards, so the
    // command must also drop it from the list.
    LVITEMA bogus{};
    bogus.mask = LVIF_TEXT | LVIF_PARAM;
    bogus.iItem = 3;
    bogus.pszText = const_cast<char*>("zzz");
    bogus.lParam = 99999;
    ListView_InsertItem(List(), &bogus);
    SelectOnly(List(), c.rows);

    // Sized in advance, because the steps keep pointers to its elements and a growing vector would
    // move them.
    std::vector<std::string> seen(c.messages.size());
    std::vector<DialogStep> steps;
    for (size_t i = 0; i < c.messages.size(); ++i)
      steps.push_back(AnswerBox("Pinvale", &seen[i], i == 0 && c.confirm ? IDYES : IDOK));
    // The count of answered dialogs catches a missing box, while the texts compared next catch a
    // wrong or misplaced one.
    EXPECT_EQ(WithDialogs(steps, [&] { Command(IDC_DELETE); }),
              static_cast<int>(c.messages.size()))
        << c.name;
    EXPECT_EQ(seen, c.messages) << c.name;
    EXPECT_EQ(ColumnTexts(List()), c.left) << c.name;
    // The round that uses Alpha keeps it; the next rounds of cases delete it first.
    RoundRecord round{};
    for (int more = LcWinGetFirstRecord(RECORD_ROUND, &round); more;
         more = LcWinGetFirstRecord(RECORD_ROUND, &round))
      if (!LcWinMarkRecordDeleted(RECORD_ROUND, round.recordId)) break;
  }
}

// After a deletion the selection goes by position, not by course. Deleting rows 2 and 3 of four
// leaves rows 0 and 1, so nothing is selected; deleting row 0 of two moves B up into row 0, which
// is then selected.
TEST_F(CoursesViewTest, DeleteSelectsByPositionAndAnsweringNoKeepsEverything) {
  for (const char* name : {"A", "B", "C", "D"}) AddPlace(name, "", "");
  CoursesTabView.refresh();
  SelectOnly(List(), {1});
  EXPECT_EQ(WithDialogs({AnswerBox("Pinvale", nullptr, IDNO)}, [&] { Command(IDC_DELETE); }), 1);
  EXPECT_EQ(ColumnTexts(List()).size(), 4u);
  // From here on no question may appear, so the command is sent without any dialog steps.
  SettingsWriteConfirmDeletes(0);
  SelectOnly(List(), {2, 3});
  Command(IDC_DELETE);
  EXPECT_EQ(ColumnTexts(List()), (Names{"A", "B"}));
  EXPECT_TRUE(SelectedRows(List()).empty());  // row 3 and row 2 are both past the end
  SelectOnly(List(), {0});
  Command(IDC_DELETE);
  EXPECT_EQ(ColumnTexts(List()), (Names{"B"}));
  EXPECT_EQ(SelectedRows(List()), (std::vector<int>{0}));
}

TEST_F(CoursesViewTest, TheCardShowsTheOneSelectedCourseOnly) {
  const int a = AddPlace("A", "", "");
  AddPlace("B", "", "");
  CoursesTabView.refresh();
  // Leaving the tab and coming back makes the view be shown again, now with rows to select from.
  ClickTab(TAB_ROUNDS);
  ClickTab(TAB_COURSES);  // showing selects the first row
  HWND card = VisibleCard(MainWindow());
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(GetWindowLongA(card, CARD_COURSE_ID), a);
  EXPECT_EQ(GetWindowLongA(card, CARD_ROUND_ID), 0);
  // With two rows selected there is no single course to show, so the card's course id must go back
  // to 0.
  SelectOnly(List(), {0, 1});
  EXPECT_EQ(GetWindowLongA(card, CARD_COURSE_ID), 0);
  // The card lies below the list, over the rest of the tab's display area.
  RECT list{}, cardRect{};
  GetWindowRect(List(), &list);
  GetWindowRect(card, &cardRect);
  // Both rectangles are in screen coordinates, so they compare directly; the 4 is the height of
  // the splitter bar between list and card.
  EXPECT_EQ(cardRect.top, list.bottom + 4);
  EXPECT_EQ(cardRect.left, list.left);
}

// Starts with one flag set and one clear, so that a command which gave all selected courses the
// same value would fail.
TEST_F(CoursesViewTest, ToggleSyncFlipsEachSelectedCourse) {
  CourseRecord on = TestCourse("A", 1);
  on.syncFlag = 1;
  const int a = StoreCourse(on);
  const int b = AddPlace("B", "", "");
  AddPlace("C", "", "");
  CoursesTabView.refresh();
  SelectOnly(List(), {0, 1});
  CourseRecord read{};
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_COURSE, &read, a));
  // Proves that the flag was really stored as 1; otherwise the 0 expected after the command could
  // pass without any toggle.
  ASSERT_EQ(read.syncFlag, 1);
  Command(IDC_TOGGLE_SYNC);
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_COURSE, &read, a));
  EXPECT_EQ(read.syncFlag, 0);
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_COURSE, &read, b));
  EXPECT_EQ(read.syncFlag, 1);
  LVITEMA item{};
  item.mask = LVIF_IMAGE;
  item.iItem = 1;
  ListView_GetItem(List(), &item);
  EXPECT_EQ(item.iImage, SYNC_IMAGE);
}

TEST_F(CoursesViewTest, CopyOfATwoTeeCourseGivesFiftyFiveLines) {
  AddPlace("Other", "", "");
  const int id = StoreCourse(TestCourse("Two Tees", 2));
  CoursesTabView.refresh();
  ASSERT_EQ(RowId(List(), 1), id);
  SelectOnly(List(), {1});
  Command(IDC_COURSES_COPY);
  std::string text;
  ASSERT_TRUE(OpenClipboard(nullptr));
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    // The clipboard keeps ownership of the memory, so the text is copied while locked and the
    // handle is not freed.
    text = static_cast<const char*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  std::vector<std::string> lines;
  // Collects only text that ends in a line break. Anything after the last break would be missed
  // here, which is why the size is checked separately below.
  for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  ASSERT_EQ(lines.size(), 55u);
  EXPECT_EQ(text.size(), text.rfind("\r\n") + 2);  // nothing after the last line
  EXPECT_EQ(lines[0], "***BEGIN COURSE***");
  EXPECT_EQ(lines[1], "N: Two Tees");
  EXPECT_EQ(lines[10], "***T1***");
  EXPECT_EQ(lines[12], "M: 70.0 120");
  EXPECT_EQ(lines[32], "***T2***");
  EXPECT_EQ(lines[33], "N: Tee2");
  // From TestCourse with t = 1: rating 720 + 1 in tenths is 72.1, and slope is 125 + 1.
  EXPECT_EQ(lines[35], "W: 72.1 126");
  // Hole number, par, handicap and length: 1, 3 + (0 + 1) % 3 = 4, 1 and 300 + 0 + 1.
  EXPECT_EQ(lines[36], "01 4 01 301");
  EXPECT_EQ(lines[54], "***END COURSE***");
}

// The command opens two dialogs in turn, the one for the path and then a message box. No refresh
// follows, so the import itself must bring the new courses into the list, sorted among the one
// already there.
TEST_F(CoursesViewTest, ImportFillsTheRealList) {
  AddPlace("Kept", "", "");
  CoursesTabView.refresh();
  const std::string gdx = folder_.File("in.gdx");
  WriteExchangeFile(gdx, {"Imported One", "Imported Two"});
  const int answered = WithDialogs(
      {{"Pinvale Import",
        [gdx](HWND d) {
          SetDlgItemTextA(d, IDC_IMPORT_PATH, gdx.c_str());
          PressButton(d, IDOK);
        }},
       AnswerBox("Pinvale", nullptr, IDOK)},
      [&] { Command(IDC_COURSES_IMPORT); });
  EXPECT_EQ(answered, 2);
  EXPECT_EQ(ColumnTexts(List()), (Names{"Imported One", "Imported Two", "Kept"}));
}

// With three courses of one name, finding the new row by its text could hit either of the older
// ones. Only the id stored with the selected row tells them apart.
TEST_F(CoursesViewTest, ANewCourseIsSelectedByItsIdAmongCoursesOfTheSameName) {
  AddPlace("Same", "", "");
  AddPlace("Same", "", "");
  CoursesTabView.refresh();
  int id = 0;
  EXPECT_EQ(WithDialogs(NewCourseSteps("Same"), [&] { id = CoursesAddCourse(MainWindow()); }), 3);
  ASSERT_NE(id, 0);
  const std::vector<int> selected = SelectedRows(List());
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(RowId(List(), selected[0]), id);
  CourseRecord stored{};
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_COURSE, &stored, id));
  // The tee dialog was accepted without typing, so this is the name it proposes for a first tee.
  EXPECT_STREQ(stored.teeName[0], "Tee #1");
  EXPECT_EQ(GetWindowLongA(VisibleCard(MainWindow()), CARD_COURSE_ID), id);
}

TEST_F(CoursesViewTest, AddFromAnotherTabReturnsTheIdAndCancelReturnsZero) {
  ClickTab(TAB_ROUNDS);
  // Starts at -1 so that the 0 expected after Cancel must come from the call itself.
  int id = -1;
  EXPECT_EQ(WithDialogs({{"Course", [](HWND d) { PressButton(d, IDCANCEL); }}},
                        [&] { id = CoursesAddCourse(MainWindow()); }),
            1);
  EXPECT_EQ(id, 0);
  EXPECT_EQ(ListView_GetItemCount(List()), 0);
  EXPECT_EQ(WithDialogs(NewCourseSteps("From Rounds"), [&] { id = CoursesAddCourse(nullptr); }), 3);
  ASSERT_NE(id, 0);
  EXPECT_EQ(ColumnTexts(List()), (Names{"From Rounds"}));
  // Here at() throws when no row is selected, so the test fails instead of reading beyond an empty
  // vector.
  EXPECT_EQ(RowId(List(), SelectedRows(List()).at(0)), id);
}

// "Zzz Renamed" still sorts after "Aaa", so the course stays in row 1, and the id confirms that
// the row holds the same record. The second edit makes no selection of its own and relies on the
// one that the first edit left.
TEST_F(CoursesViewTest, EditStoresTheChangeAndKeepsTheCourseSelected) {
  AddPlace("Aaa", "", "");
  const int id = AddPlace("Mmm", "", "");
  CoursesTabView.refresh();
  SelectOnly(List(), {1});
  const int answered = WithDialogs({{"Course",
                                     [](HWND d) {
                                       TypeText(d, IDC_COURSE_NAME, "Zzz Renamed");
                                       PressButton(d, IDOK);
                                     }}},
                                   [&] { Command(IDC_EDIT); });
  EXPECT_EQ(answered, 1);
  EXPECT_EQ(ColumnTexts(List()), (Names{"Aaa", "Zzz Renamed"}));
  EXPECT_EQ(SelectedRows(List()), (std::vector<int>{1}));
  EXPECT_EQ(RowId(List(), 1), id);
  // Cancel leaves the stored course as it was.
  WithDialogs({{"Course",
                [](HWND d) {
                  TypeText(d, IDC_COURSE_NAME, "Never");
                  PressButton(d, IDCANCEL);
                }}},
              [&] { Command(IDC_EDIT); });
  CourseRecord stored{};
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_COURSE, &stored, id));
  EXPECT_STREQ(stored.name, "Zzz Renamed");
}
}  // namespace

namespace {
class CoursesSplitTest : public MainWindowTest {
 protected:
  // Stores the list's share in thousandths, 250 being a quarter. The view has to find it when it
  // lays out the tab.
  void PrepareSettings() override { WriteSettingsDword(SETTING_COURSE_SPLIT, 250); }
  static RECT ClientRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    // A RECT is passed as its two corner points, which moves it from screen coordinates to the
    // main window's client area.
    MapWindowPoints(nullptr, MainWindow(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }
};

TEST_F(CoursesSplitTest, TheStoredSplitSharesTheHeightAndTheSplitCommandMovesIt) {
  ClickTab(TAB_COURSES);
  HWND list = CoursesTabView.list();
  RECT area = TabRect();
  // Shrinks the tab control's rectangle to its display area, whose top edge lies below the tab
  // labels.
  SendMessageA(TabControl(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  // The 8 is the 4 pixel splitter bar plus the 4 pixels kept free below the card. If 400 pixels
  // remain, a share of 250 gives the list MulDiv(400, 250, 1000) = 100.
  const int splittable = TabRect().bottom - area.top - 8;
  const RECT before = ClientRectOf(list);
  const RECT card = ClientRectOf(VisibleCard(MainWindow()));
  EXPECT_EQ(before.bottom - before.top, MulDiv(splittable, 250, 1000));
  const RECT bar = SplitterBarRect();
  EXPECT_EQ(bar.top, before.bottom);
  EXPECT_EQ(bar.bottom, card.top);
  EXPECT_EQ(card.bottom, TabRect().bottom - 4);

  // The keys must be in the queue before the command is sent, because SendMessageA does not return
  // until the split has ended. The three down keys move the bar and Return accepts the new place.
  for (int i = 0; i < 3; ++i) PostMessageA(MainWindow(), WM_KEYDOWN, VK_DOWN, 0);
  PostMessageA(MainWindow(), WM_KEYDOWN, VK_RETURN, 0);
  SendMessageA(MainWindow(), WM_COMMAND, IDC_VIEW_SPLIT, 0);
  // The drag itself is the splitter's; here the view takes the share it stored.
  const DWORD stored = ReadSettingsDword(SETTING_COURSE_SPLIT, 0);
  EXPECT_GT(stored, 250u);
  const RECT after = ClientRectOf(list);
  EXPECT_EQ(after.bottom - after.top, MulDiv(splittable, static_cast<int>(stored), 1000));
  EXPECT_GT(after.bottom, before.bottom);
  EXPECT_EQ(ClientRectOf(VisibleCard(MainWindow())).top, after.bottom + 4);
}
}  // namespace

namespace {
// The Course column (2) of every row of a list.
std::vector<std::string> CourseCells(HWND list) {
  std::vector<std::string> cells;
  for (int row = 0; row < ListView_GetItemCount(list); ++row) {
    char text[128] = "";
    ListView_GetItemText(list, row, 2, text, sizeof text);
    cells.push_back(text);
  }
  return cells;
}

// Compares whole cells, so part of a course name does not count as found.
bool Holds(const std::vector<std::string>& cells, const std::string& text) {
  return std::find(cells.begin(), cells.end(), text) != cells.end();
}

// A course edit must reach views that show the course by name through a round. The rounds list is
// read while its tab is hidden, so it has to be up to date without being shown.
TEST_F(CoursesViewTest, AfterACourseEditTheRoundsListAndStatisticsShowTheNewName) {
  const int id = AddPlace("Before", "", "");
  ASSERT_NE(StoreRound(id), 0);
  CoursesTabView.refresh();
  RoundsTabView.refresh();
  StatsViewRefresh();
  HWND rounds = RoundsTabView.list();
  HWND stats = StatisticsTabView.commandWindow();
  ASSERT_NE(rounds, nullptr);
  ASSERT_NE(stats, nullptr);
  // The statistics rounds list is the one of the dialog's lists with the round's course;
  // a hidden tab reloads when it is shown, so it is looked at on its tab.
  auto statsCourses = [this, stats] {
    ClickTab(TAB_STATISTICS);
    std::vector<std::string> all;
    for (HWND list = FindWindowExA(stats, nullptr, WC_LISTVIEWA, nullptr); list;
         list = FindWindowExA(stats, list, WC_LISTVIEWA, nullptr)) {
      for (const std::string& cell : CourseCells(list)) all.push_back(cell);
    }
    ClickTab(TAB_COURSES);
    return all;
  };
  ASSERT_TRUE(Holds(CourseCells(rounds), "Before"));
  ASSERT_TRUE(Holds(statsCourses(), "Before"));
  // Cancel has to come first: it must leave "Before" in both places, which could no longer be
  // checked once OK had stored "After".
  for (bool ok : {false, true}) {
    SelectOnly(List(), {0});
    WithDialogs({{"Course",
                  [ok](HWND d) {
                    TypeText(d, IDC_COURSE_NAME, "After");
                    PressButton(d, ok ? IDOK : IDCANCEL);
                  }}},
                [&] { Command(IDC_EDIT); });
    const char* shown = ok ? "After" : "Before";
    EXPECT_TRUE(Holds(CourseCells(rounds), shown)) << ok;
    EXPECT_TRUE(Holds(statsCourses(), shown)) << ok;
  }
}
}  // namespace
