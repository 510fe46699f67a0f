// Open, New and Save As with their real file dialogs and messages, answered by the test.
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "courses/course_import.h"
#include "resources/resource.h"
#include "shell/file_commands.h"
#include "shell/tab_view.h"
#include "resources/courses_ids.h"
#include "resources/players_ids.h"
#include "lcreg.h"
#include "pvdata_open.h"
#include "main_window_fixture.h"
#include "bounded_text.h"
#include "records.h"
#include "wide_text.h"

namespace {
constexpr const char* FOREIGN_BYTES = "Name,City\r\nNot,A database\r\n";

// The path is captured by value because the step runs later, inside WithDialogs, when a temporary
// passed here is already gone.
DialogStep Choose(const char* title, std::string path) {
  return {title, [path](HWND d) { ChooseFile(d, path); }};
}
DialogStep Cancel(const char* title) {
  return {title, [](HWND d) { PressButton(d, IDCANCEL); }};
}
}  // namespace

class FileCommandsTest : public MainWindowTest {
 protected:
  // The open database holds a course that tells it apart from others.
  void MarkOpenDatabase(const char* name) { ASSERT_NE(AddCourse(name, "Here"), 0); }
  // An empty result means there is no course, which the tests use to recognise a newly created
  // database.
  static std::string FirstCourseName() {
    CourseRecord course{};
    if (!LcWinGetFirstRecord(RECORD_COURSE, &course)) return "";
    return std::string(FieldText(course.name));
  }
};

// Three dialogs have to appear: the file dialog, the refusal, and the file dialog again, since a
// refused file sends the user back to choose. Cancelling there yields 0 and brings the earlier
// database back.
TEST_F(FileCommandsTest, OpenRefusesAForeignFileUntouchedAndReopensThePreviousOnCancel) {
  MarkOpenDatabase("Old Course");
  const std::string foreign = folder_.File("foreign.gdb");
  WriteFileBytes(foreign, FOREIGN_BYTES);
  std::string message;
  int result = -1;
  const int answered = WithDialogs({Choose("Open Golf File", foreign),
                                    {"Pinvale",
                                     [&](HWND box) {
                                       message = MessageBoxText(box);
                                       PressButton(box, IDOK);
                                     }},
                                    Cancel("Open Golf File")},
                                   [&] { result = OpenDatabaseCommand(MainWindow()); });
  EXPECT_EQ(answered, 3);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(message, "The file " + foreign +
                         " is not a Pinvale database. Pinvale has left it unchanged.\n\nChoose "
                         "another file to open.");
  EXPECT_EQ(ReadFileBytes(foreign), FOREIGN_BYTES);
  EXPECT_EQ(FirstCourseName(), "Old Course");  // the previous database is open again
  EXPECT_EQ(Utf8FromWide(CurrentDatabasePath), database_);
}

TEST_F(FileCommandsTest, OpenTakesAnotherDatabaseAndRemembersIt) {
  const std::string other = folder_.File("other.gdb");
  // The LcWin calls here name no database and work on whichever is open, so the fixture's is
  // closed while the other one gets its course, then opened again as the command's starting point.
  LcWinCloseGolfDatabase();
  ASSERT_TRUE(LcWinOpenGolfDatabase(other.c_str()));
  MarkOpenDatabase("Other Course");
  LcWinCloseGolfDatabase();
  ASSERT_TRUE(LcWinOpenGolfDatabase(database_.c_str()));

  int result = -1;
  WithDialogs({Choose("Open Golf File", other)},
              [&] { result = OpenDatabaseCommand(MainWindow()); });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Utf8FromWide(CurrentDatabasePath), other);
  EXPECT_EQ(ReadSettingsText("Last Open File"), other);
  EXPECT_EQ(StatusPart(1), other);
  EXPECT_EQ(FirstCourseName(), "Other Course");
}

TEST_F(FileCommandsTest, NewAddsTheExtensionAndStartsEmptyWithTheOwner) {
  MarkOpenDatabase("Old Course");
  int result = -1;
  WithDialogs({Choose("Create New Golf File", folder_.File("fresh"))},
              [&] { result = NewDatabaseCommand(MainWindow()); });
  // The dialog was given the name without an extension, so the checks below look for the file with
  // .gdb added.
  const std::string fresh = folder_.File("fresh.gdb");
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(FileExists(fresh));
  EXPECT_EQ(Utf8FromWide(CurrentDatabasePath), fresh);
  EXPECT_EQ(ReadSettingsText("Last Open File"), fresh);
  EXPECT_EQ(StatusPart(1), fresh);
  EXPECT_EQ(FirstCourseName(), "");
  PlayerRecord owner{};
  EXPECT_TRUE(LcWinGetRecordByID(RECORD_PLAYER, &owner, OWNER_PLAYER_ID));
}

TEST_F(FileCommandsTest, NewOverTheOpenFileAsksThenStartsItAnew) {
  MarkOpenDatabase("Old Course");
  int result = -1;
  // The replace question carries the same title as the file dialog, so the two steps share a
  // caption and only their order tells them apart.
  const int answered =
      WithDialogs({Choose("Create New Golf File", database_),
                   // the dialog's own question before replacing a file
                   {"Create New Golf File", [](HWND d) { PressButton(d, IDYES); }}},
                  [&] { result = NewDatabaseCommand(MainWindow()); });
  EXPECT_EQ(answered, 2);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(FirstCourseName(), "");
}

TEST_F(FileCommandsTest, NewCancelledKeepsTheOpenDatabase) {
  MarkOpenDatabase("Old Course");
  int result = -1;
  WithDialogs({Cancel("Create New Golf File")}, [&] { result = NewDatabaseCommand(MainWindow()); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(FirstCourseName(), "Old Course");
  EXPECT_EQ(Utf8FromWide(CurrentDatabasePath), database_);
}

TEST_F(FileCommandsTest, SaveAsContinuesWithTheCopy) {
  MarkOpenDatabase("Old Course");
  const std::string copy = folder_.File("copy.gdb");
  WithDialogs({Choose("Save Golf File as", copy)}, [&] { SaveDatabaseAsCommand(MainWindow()); });
  EXPECT_TRUE(FileExists(copy));
  EXPECT_EQ(Utf8FromWide(CurrentDatabasePath), copy);
  EXPECT_EQ(ReadSettingsText("Last Open File"), copy);
  EXPECT_EQ(StatusPart(1), copy);
  EXPECT_EQ(FirstCourseName(), "Old Course");
  // The copy is what is open now: a change there leaves the original alone.
  AddCourse("Only In Copy", "There");
  // Closing first means neither file is the open database when its courses are counted. The
  // original has only Old Course, 1; the copy has that and Only In Copy, 2.
  LcWinCloseGolfDatabase();
  EXPECT_EQ(CountCourses(database_), 1);
  EXPECT_EQ(CountCourses(copy), 2);
}

// Source and target are the same file here: a copy that emptied its target before reading would
// lose the course, so the record is checked as well as the path.
TEST_F(FileCommandsTest, SaveAsOntoTheOpenFileKeepsItsRecords) {
  MarkOpenDatabase("Old Course");
  WithDialogs({Choose("Save Golf File as", database_),
               {"Save Golf File as", [](HWND d) { PressButton(d, IDYES); }}},
              [&] { SaveDatabaseAsCommand(MainWindow()); });
  EXPECT_EQ(FirstCourseName(), "Old Course");
  EXPECT_EQ(Utf8FromWide(CurrentDatabasePath), database_);
}

TEST_F(FileCommandsTest, SaveAsThatCannotWriteTheCopySaysSoAndKeepsTheOpenDatabase) {
  MarkOpenDatabase("Old Course");
  const std::string locked = folder_.File("locked.gdb");
  WriteFileBytes(locked, "held by another program");
  // Another program holds the file open and shares it with nobody.
  HANDLE holder = CreateFileA(locked.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                              OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  std::string message;
  WithDialogs({Choose("Save Golf File as", locked),
               {"Save Golf File as", [](HWND d) { PressButton(d, IDYES); }},
               {"Pinvale",
                [&](HWND box) {
                  message = MessageBoxText(box);
                  PressButton(box, IDOK);
                }}},
              [&] { SaveDatabaseAsCommand(MainWindow()); });
  // The handle shares with nobody, this process included, so it has to be closed before the bytes
  // of the file can be read back below.
  CloseHandle(holder);
  EXPECT_EQ(message, "The database could not be saved as " + locked +
                         ". You are still working on the open database.");
  EXPECT_EQ(Utf8FromWide(CurrentDatabasePath), database_);
  // Nothing had been remembered before the command, so this must still be empty: a failed save may
  // not record the path it could not write.
  EXPECT_EQ(ReadSettingsText("Last Open File"), "");
  EXPECT_EQ(FirstCourseName(), "Old Course");
  EXPECT_EQ(ReadFileBytes(locked), "held by another program");
}

TEST_F(FileCommandsTest, AFolderBeyondTheCodePageKeepsEveryLetter) {
  MarkOpenDatabase("Old Course");
  // The text is UTF-8 in escapes. The d is written as \x64 because a hex escape takes in every hex
  // digit after it, and a plain d would be read as part of \xB3.
  ScratchFolder polish("Kursy \xC5\x81\xC3\xB3\x64\xC5\xBA");  // Kursy Łódź
  const std::string copy = polish.File("\xC5\x81ukasz.gdb");    // Łukasz.gdb
  WithDialogs({Choose("Save Golf File as", copy)}, [] { SaveDatabaseAsCommand(MainWindow()); });
  EXPECT_EQ(Utf8FromWide(CurrentDatabasePath), copy);
  EXPECT_EQ(ReadSettingsText("Last Open File"), copy);
  EXPECT_EQ(StatusPart(1), copy);
  EXPECT_TRUE(FileExists(copy));
  EXPECT_EQ(FirstCourseName(), "Old Course");
  // And back again by Open.
  const std::string first = database_;
  WithDialogs({Choose("Open Golf File", first)}, [] { OpenDatabaseCommand(MainWindow()); });
  EXPECT_EQ(Utf8FromWide(CurrentDatabasePath), first);
  WithDialogs({Choose("Open Golf File", copy)}, [] { OpenDatabaseCommand(MainWindow()); });
  EXPECT_EQ(Utf8FromWide(CurrentDatabasePath), copy);
  EXPECT_EQ(FirstCourseName(), "Old Course");
}

// The path has 3 + 400 + 4 = 407 characters. The buffer holds 259 and the terminating zero, so the
// cut falls among the x's and the extension is lost; the status bar shows the same cut text.
TEST_F(FileCommandsTest, AnOverlongPathIsCutToTheBuffer) {
  const std::string longPath = "C:\\" + std::string(400, 'x') + ".gdb";
  SetCurrentDatabasePath(longPath);
  EXPECT_EQ(wcslen(CurrentDatabasePath), 259u);
  EXPECT_EQ(Utf8FromWide(CurrentDatabasePath), longPath.substr(0, 259));
  UpdateStatusText();
  EXPECT_EQ(StatusPart(1), longPath.substr(0, 259));
}

// A file with damaged records opens read-only: every change the views would make is
// refused with one message that names the file and Save As, the lists keep their rows,
// and the file stays as it was.
TEST_F(FileCommandsTest, ADamagedFileTakesNoChangeAndEachViewSaysWhy) {
  // The fixture is copied into the scratch folder and the copy is opened. The bytes are kept to
  // compare with that file at the end of the test.
  const std::string bytes = ReadFileBytes(std::string(PV_TEST_SOURCE_DIR) +
                                          "\\native\\pvdata\\fixtures\\damaged\\one-byte-damage.gdb");
  ASSERT_FALSE(bytes.empty());
  const std::string damaged = folder_.File("damaged.gdb");
  WriteFileBytes(damaged, bytes);
  // The step keeps only the pointer, so the string has to live until WithDialogs returns.
  auto okBox = [](std::string* text) {
    return DialogStep{"Pinvale", [text](HWND box) {
                        *text = MessageBoxText(box);
                        PressButton(box, IDOK);
                      }};
  };
  std::string opened;
  WithDialogs({Choose("Open Golf File", damaged), okBox(&opened)},
              [] { OpenDatabaseCommand(MainWindow()); });
  // Stops the test here, since the cases below would otherwise change the fixture's own database;
  // the text of the message box is printed if the open failed.
  ASSERT_EQ(Utf8FromWide(CurrentDatabasePath), damaged) << opened;
  // Without the question before a delete, the refusal is the one box a delete brings up, as the
  // delete cases below expect.
  SettingsWriteConfirmDeletes(0);
  const std::string refused = "Nothing was changed: " + damaged +
                              " is damaged, and Pinvale writes nothing to it.\n\nUse Save As on "
                              "the File menu to keep its records in a new database, then make "
                              "the change there.";
  // A null text leaves the field as the editor filled it, so OK is pressed on an unchanged player
  // and must still be refused.
  auto pressOk = [](const char* caption, int field, const char* text) {
    return DialogStep{caption, [field, text](HWND d) {
                        if (text) SetDlgItemTextA(d, field, text);
                        PressButton(d, IDOK);
                      }};
  };
  struct Case {
    const char* name;
    int tab;
    const TabView* view;
    // A pointer to a member that itself holds a function pointer: the loop reads it from the
    // case's view and calls what it finds.
    void (*TabView::*action)();
    std::vector<DialogStep> editor;  // the dialog the action opens first, if any
  };
  const std::vector<Case> cases = {
      {"delete a course", TAB_COURSES, &CoursesTabView, &TabView::remove, {}},
      {"sync a course", TAB_COURSES, &CoursesTabView, &TabView::toggleSync, {}},
      {"edit a course", TAB_COURSES, &CoursesTabView, &TabView::edit,
       {pressOk("Course", IDC_COURSE_NAME, "Renamed")}},
      {"delete a player", TAB_PLAYERS, &PlayersTabView, &TabView::remove, {}},
      {"sync a player", TAB_PLAYERS, &PlayersTabView, &TabView::toggleSync, {}},
      {"edit a player", TAB_PLAYERS, &PlayersTabView, &TabView::edit,
       {pressOk("Player", IDC_PLAYER_FULL_NAME, nullptr)}},
      {"add a player", TAB_PLAYERS, &PlayersTabView, &TabView::add,
       {pressOk("Player", IDC_PLAYER_FULL_NAME, "New Player")}},
      {"delete a round", TAB_ROUNDS, &RoundsTabView, &TabView::remove, {}},
      {"sync a round", TAB_ROUNDS, &RoundsTabView, &TabView::toggleSync, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClickTab(c.tab);
    HWND list = c.view->list();
    ASSERT_NE(list, nullptr);
    const int rows = ListView_GetItemCount(list);
    ASSERT_GT(rows, 0);
    // The last row: never the owner, who cannot be deleted anyway.
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    // Rows count from 0. If the last row of the players list is the owner, the row above is used:
    // with 3 players and the owner last, row 2 becomes row 1.
    int row = rows - 1;
    LVITEMA item{};
    // Only the item's lParam is asked for; on the players list it holds the player's id.
    item.mask = LVIF_PARAM;
    item.iItem = row;
    if (c.view == &PlayersTabView && ListView_GetItem(list, &item) && item.lParam == OWNER_PLAYER_ID)
      --row;
    ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    std::string message;
    // The case is const, so its steps are copied before the refusal is added as the last one. A
    // delete then expects 1 dialog, an edit 2.
    std::vector<DialogStep> steps = c.editor;
    steps.push_back(okBox(&message));
    EXPECT_EQ(WithDialogs(steps, [&] { (c.view->*c.action)(); }), static_cast<int>(steps.size()));
    EXPECT_EQ(message, refused);
    EXPECT_EQ(ListView_GetItemCount(list), rows);
  }
  // An import of courses, too.
  const std::string gdx = folder_.File("courses.gdx");
  WriteExchangeFile(gdx, {"Oak Dale"});
  std::string message;
  EXPECT_EQ(WithDialogs({{"Pinvale Import",
                          [gdx](HWND d) {
                            SetDlgItemTextW(d, IDC_IMPORT_PATH, WideFromUtf8(gdx).c_str());
                            PressButton(d, IDOK);
                          }},
                         okBox(&message)},
                        [] { ImportCoursesCommand(MainWindow()); }),
            2);
  EXPECT_EQ(message, refused);
  // Save As keeps the records in a new file, which the program goes on with and which
  // takes changes.
  const std::string kept = folder_.File("kept.gdb");
  WithDialogs({Choose("Save Golf File as", kept)}, [] { SaveDatabaseAsCommand(MainWindow()); });
  EXPECT_EQ(Utf8FromWide(CurrentDatabasePath), kept);
  EXPECT_EQ(PvDataOpenResult(nullptr), PVDATA_OPEN_OK);
  // Walks the courses from the first on until a call returns 0 and counts those with the sync flag
  // set.
  auto syncedCourses = [] {
    int synced = 0;
    CourseRecord course{};
    for (int ok = LcWinGetFirstRecord(RECORD_COURSE, &course); ok;
         ok = LcWinGetNextRecord(RECORD_COURSE, &course))
      synced += course.syncFlag ? 1 : 0;
    return synced;
  };
  ClickTab(TAB_COURSES);
  const int synced = syncedCourses();
  // Item -1 stands for every row, so the selection is cleared before row 0 alone is selected.
  ListView_SetItemState(CoursesTabView.list(), -1, 0, LVIS_SELECTED);
  ListView_SetItemState(CoursesTabView.list(), 0, LVIS_SELECTED, LVIS_SELECTED);
  // A step for the refusal is offered but must stay unused: 0 answered dialogs means the change
  // went through without a box.
  EXPECT_EQ(WithDialogs({okBox(&message)}, [] { CoursesTabView.toggleSync(); }), 0);
  // The toggle may set or clear the flag of row 0, so the count moves by one either way: from 2 to
  // 3 or to 1.
  EXPECT_EQ(std::abs(syncedCourses() - synced), 1);
  LcWinCloseGolfDatabase();
  EXPECT_EQ(ReadFileBytes(damaged), bytes) << "the damaged file was changed";
}
