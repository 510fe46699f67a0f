// Open, New and Save As with their real file dialogs and messages, answered by the test.
#include <windows.h>
#include <commdlg.h>

#include "shell/file_commands.h"
#include "lcreg.h"
#include "main_window_fixture.h"
#include "bounded_text.h"
#include "records.h"
#include "wide_text.h"

namespace {
constexpr const char* FOREIGN_BYTES = "Name,City\r\nNot,A database\r\n";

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
  static std::string FirstCourseName() {
    CourseRecord course{};
    if (!LcWinGetFirstRecord(RECORD_COURSE, &course)) return "";
    return std::string(FieldText(course.name));
  }
};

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
  LcWinCloseGolfDatabase();
  EXPECT_EQ(CountCourses(database_), 1);
  EXPECT_EQ(CountCourses(copy), 2);
}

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
  CloseHandle(holder);
  EXPECT_EQ(message, "The database could not be saved as " + locked +
                         ". You are still working on the open database.");
  EXPECT_EQ(Utf8FromWide(CurrentDatabasePath), database_);
  EXPECT_EQ(ReadSettingsText("Last Open File"), "");
  EXPECT_EQ(FirstCourseName(), "Old Course");
  EXPECT_EQ(ReadFileBytes(locked), "held by another program");
}

TEST_F(FileCommandsTest, AFolderBeyondTheCodePageKeepsEveryLetter) {
  MarkOpenDatabase("Old Course");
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

TEST_F(FileCommandsTest, AnOverlongPathIsCutToTheBuffer) {
  const std::string longPath = "C:\\" + std::string(400, 'x') + ".gdb";
  SetCurrentDatabasePath(longPath);
  EXPECT_EQ(wcslen(CurrentDatabasePath), 259u);
  EXPECT_EQ(Utf8FromWide(CurrentDatabasePath), longPath.substr(0, 259));
  UpdateStatusText();
  EXPECT_EQ(StatusPart(1), longPath.substr(0, 259));
}
