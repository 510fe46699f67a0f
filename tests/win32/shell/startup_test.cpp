// The real pinvale.exe, started by the test: the start-up paths and their recovery
// dialogue, the single running copy, and imports from the command line.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "shell_test_support.h"
#include "wide_text.h"
#include "resources/resource.h"

namespace {
// Upper limit in milliseconds for a window or an exit; the waits return as soon as it comes, so a
// passing test rarely gets near it.
constexpr int WAIT = 20000;
// Common end of several start-up messages. The tests compare whole texts, so a change of wording
// in the program must be made here too.
const std::string ASK_OPEN_OR_NEW =
    "\n\nDo you want to open an existing Pinvale database? Choose No to create a new one.";
// Built from the constant above, which must stay first: within one file such objects are
// initialised in order of definition.
const std::string NONE_CHOSEN_TEXT = "No Pinvale database has been chosen yet." + ASK_OPEN_OR_NEW;

// Only the first part of the message. The tests add what follows it, which is the question at a
// normal start and another sentence at an import.
std::string ForeignText(const std::string& path) {
  return "The file " + path + " is not a Pinvale database. Pinvale has left it unchanged.";
}

// Each test starts with no settings key and an empty folder of its own. The key is the current
// user's real one, so these tests must not run at the same time as each other or as a copy of the
// program in use.
class StartupTest : public ::testing::Test {
 protected:
  DWORD Pid(const Started& s) { return s.process.dwProcessId; }
  // Null when no visible main window came up within WAIT.
  HWND Main(const Started& s) { return WaitForProcessWindow(Pid(s), "pinvale", "Pinvale", WAIT); }
  // Message boxes and the import result are both captioned Pinvale, as is the main window; the
  // dialog class is what tells them from the latter.
  HWND Dialog(const Started& s, const char* caption) {
    return WaitForProcessWindow(Pid(s), "#32770", caption, WAIT);
  }
  // Answers the next message box of the process; returns its text.
  std::string Answer(const Started& s, int button) {
    HWND box = Dialog(s, "Pinvale");
    // Returned as text so that the caller's comparison fails and shows what was missing, while the
    // test goes on.
    if (!box) return "(no message box)";
    // Read before the button is pressed, as the box and its text are gone afterwards.
    const std::string text = MessageBoxText(box);
    PressButton(box, button);
    // The next message box has the same class and caption. Without this wait the next call could
    // find the old box again and read its text a second time.
    WaitGone(box);
    return text;
  }
  void CancelFileDialog(const Started& s, const char* title) {
    HWND dialog = Dialog(s, title);
    // An ASSERT leaves only this helper. The failure is recorded, but the calling test carries on
    // with its next line.
    ASSERT_NE(dialog, nullptr) << title;
    PressButton(dialog, IDCANCEL);
    WaitGone(dialog);
  }
  void ChooseInFileDialog(const Started& s, const char* title, const std::string& path) {
    HWND dialog = Dialog(s, title);
    ASSERT_NE(dialog, nullptr) << title;
    ChooseFile(dialog, path);
    WaitGone(dialog);
  }
  static void WaitGone(HWND window) {
    // Waits at most 200 * 25 ms = 5 seconds and reports nothing when the window stays. A hidden
    // window counts as gone.
    for (int i = 0; i < 200 && IsWindow(window) && IsWindowVisible(window); ++i) Sleep(25);
  }
  int Close(Started* s) {
    // WM_CLOSE lets the program end in its normal way, so the exit code is its own. Without a main
    // window nothing is posted, and WaitForExit kills the process and gives -1.
    if (HWND main = Main(*s)) PostMessageA(main, WM_CLOSE, 0, 0);
    return WaitForExit(s, WAIT);
  }
  // A running copy on a database with the owner player.
  void StartRunning(Started* running) {
    ASSERT_TRUE(MakeDatabase(database_));
    // Has to be written before the start, as the program takes its database from this value.
    // Writing it also creates the key.
    WriteSettingsText("Last Open File", database_);
    StartPinvale(running, "", folder_.path);
    // Waiting for the main window here means a second process started later finds the first one
    // up.
    ASSERT_NE(Main(*running), nullptr);
  }
  // Used mostly to show that no box appears, which takes the whole time given; callers therefore
  // pass a short 300 and not WAIT.
  bool ShowsMessageBox(const Started& s, int milliseconds) {
    return WaitForProcessWindow(Pid(s), "#32770", "Pinvale", milliseconds) != nullptr;
  }

  // Members are destroyed in reverse order, and after the test's local Started objects. Any
  // program still running is thus ended before its folder and the key are removed.
  CleanSettingsKey key_;
  ScratchFolder folder_;
  // Uses folder_, so it must be declared after it. The file itself does not exist until a test or
  // the program creates it.
  std::string database_ = folder_.File("golf.gdb");
};
}  // namespace

TEST_F(StartupTest, FirstStartWithTheKeyCreatesGolfGdbInTheCurrentFolder) {
  // The key exists but holds no values. That alone makes the difference from the tests without the
  // key, where the program asks what to open.
  CreateSettingsKey();
  Started app;
  StartPinvale(&app, "", folder_.path);
  ASSERT_NE(Main(app), nullptr);
  EXPECT_FALSE(ShowsMessageBox(app, 300));
  EXPECT_EQ(Close(&app), 0);
  EXPECT_TRUE(FileExists(database_));
  EXPECT_EQ(ReadSettingsText("Last Open File"), database_);
  // The fallback 9 differs from the expected 1, so a value that was never written cannot pass.
  EXPECT_EQ(ReadSettingsDword("Show Toolbar", 9), 1u);
}

TEST_F(StartupTest, SecondStartBringsTheFirstToTheFrontAndEndsWithOne) {
  Started first;
  StartRunning(&first);
  HWND main = Main(first);
  // Minimised first so that being brought back is something the test can see.
  ShowWindow(main, SW_MINIMIZE);
  Started second;
  StartPinvale(&second, "", folder_.path);
  // A second copy hands over and ends with 1, so it must never reach a main window of its own.
  EXPECT_EQ(WaitForExit(&second, WAIT), 1);
  EXPECT_FALSE(IsIconic(main));
  // Counts over all processes, so a main window left by any other copy would show here too.
  EXPECT_EQ(CountWindows("pinvale", "Pinvale"), 1);
  EXPECT_EQ(Close(&first), 0);
}

TEST_F(StartupTest, WithoutTheKeyYesThenTwoCancelsShowBothWarningsAndRunsWithoutDatabase) {
  Started app;
  StartPinvale(&app, "", folder_.path);
  // Yes leads to the Open dialog. Cancelling that gives the first warning and leads to the Create
  // dialog, and cancelling this gives the second warning, after which the program still starts.
  EXPECT_EQ(Answer(app, IDYES), NONE_CHOSEN_TEXT);
  CancelFileDialog(app, "Open Golf File");
  EXPECT_EQ(Answer(app, IDOK), "No Pinvale database was opened. Please create a new database.");
  CancelFileDialog(app, "Create New Golf File");
  EXPECT_EQ(Answer(app, IDOK),
            "Pinvale could not create a new database. If this keeps happening, please write to "
            "support@pinvale.example.");
  HWND main = Main(app);
  ASSERT_NE(main, nullptr);
  // The key did not exist when the window was made: neither bar is shown.
  HWND toolbar = FindWindowExA(main, nullptr, "ToolbarWindow32", nullptr);
  HWND status = FindWindowExA(main, nullptr, "msctls_statusbar32", nullptr);
  // Passes when the bar is missing as well as when it exists but is hidden.
  EXPECT_FALSE(toolbar && IsWindowVisible(toolbar));
  EXPECT_FALSE(status && IsWindowVisible(status));
  EXPECT_EQ(Close(&app), 0);
  // Empty text stands for a missing key and a missing value alike, so this shows only that no file
  // was remembered.
  EXPECT_EQ(ReadSettingsText("Last Open File"), "");
}

TEST_F(StartupTest, WithoutTheKeyNoCreatesTheChosenDatabase) {
  Started app;
  StartPinvale(&app, "", folder_.path);
  // No skips the Open dialog and goes straight to Create.
  EXPECT_EQ(Answer(app, IDNO), NONE_CHOSEN_TEXT);
  const std::string chosen = folder_.File("mine.gdb");
  ChooseInFileDialog(app, "Create New Golf File", chosen);
  ASSERT_NE(Main(app), nullptr);
  EXPECT_FALSE(ShowsMessageBox(app, 300));
  EXPECT_EQ(Close(&app), 0);
  EXPECT_TRUE(FileExists(chosen));
  // The database chosen in the dialog must be remembered, so that the next start opens it without
  // asking.
  EXPECT_EQ(ReadSettingsText("Last Open File"), chosen);
}

TEST_F(StartupTest, AForeignLastFileIsNamedLeftAloneAndAnotherCanBeOpened) {
  const std::string foreign = folder_.File("letter.txt");
  WriteFileBytes(foreign, "Dear golfer,\r\n");
  // A sound database has to exist beforehand, for the Open dialog to be given later in the test.
  ASSERT_TRUE(MakeDatabase(database_));
  WriteSettingsText("Last Open File", foreign);
  Started app;
  StartPinvale(&app, "", folder_.path);
  EXPECT_EQ(Answer(app, IDYES), ForeignText(foreign) + ASK_OPEN_OR_NEW);
  ChooseInFileDialog(app, "Open Golf File", database_);
  ASSERT_NE(Main(app), nullptr);
  EXPECT_EQ(Close(&app), 0);
  // Compared byte for byte, as the message promises that the file was left unchanged.
  EXPECT_EQ(ReadFileBytes(foreign), "Dear golfer,\r\n");
  EXPECT_EQ(ReadSettingsText("Last Open File"), database_);
}

TEST_F(StartupTest, CommandLineImportGoesIntoTheRunningCopysDatabase) {
  Started running;
  StartRunning(&running);
  const std::string gdx = folder_.File("new courses.gdx");
  WriteExchangeFile(gdx, {"Pine Hill", "Oak Dale"});
  Started importer;
  // The file name holds a space and is passed without quotes, so the program has to take the whole
  // rest of the command line as one path.
  StartPinvale(&importer, gdx, folder_.path);
  HWND result = Dialog(importer, "Pinvale");
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(ControlText(result, IDC_RESULT_ADDED), "2");
  EXPECT_EQ(ControlText(result, IDC_RESULT_IGNORED), "0");
  // The result belongs to the importing process but is owned by the running copy's window, so it
  // stays in front of that window.
  EXPECT_EQ(GetWindow(result, GW_OWNER), Main(running));
  PressButton(result, IDOK);
  // An import that was carried out ends with 1, one that was refused with 0, as the tests of
  // damaged and unreadable files show.
  EXPECT_EQ(WaitForExit(&importer, WAIT), 1);
  EXPECT_FALSE(ShowsMessageBox(running, 300));  // it got its database back
  EXPECT_EQ(CountWindows("pinvale", "Pinvale"), 1);
  EXPECT_EQ(Close(&running), 0);
  // Counted only after the running copy has closed, when nothing else has the database open.
  EXPECT_EQ(CountCourses(database_), 2);
}

TEST_F(StartupTest, QuotedCommandLineReachesTheImportWithItsQuotes) {
  ASSERT_TRUE(MakeDatabase(database_));
  WriteSettingsText("Last Open File", database_);
  const std::string gdx = folder_.File("one.gdx");
  WriteExchangeFile(gdx, {"Elm Park"});
  Started importer;
  // Quotes as a shell passes them around a file name; they must not end up in the path.
  StartPinvale(&importer, "\"" + gdx + "\"", folder_.path);
  HWND result = Dialog(importer, "Pinvale");
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(ControlText(result, IDC_RESULT_ADDED), "1");
  // No copy is running, so there is no main window to own the result.
  EXPECT_EQ(GetWindow(result, GW_OWNER), nullptr);
  PressButton(result, IDOK);
  EXPECT_EQ(WaitForExit(&importer, WAIT), 1);
  EXPECT_EQ(CountCourses(database_), 1);
}

TEST_F(StartupTest, DamagedImportIsSaidChangesNothingAndLeavesTheRunningCopyWorking) {
  Started running;
  StartRunning(&running);
  const std::string damaged = folder_.File("damaged.gdx");
  // The length is given because of the zero byte inside: without it the string would end after
  // four bytes.
  WriteFileBytes(damaged, std::string("\x7f\x45\x4c\x46\x00\x01 not courses", 19));
  Started importer;
  StartPinvale(&importer, damaged, folder_.path);
  HWND said = Dialog(importer, "Pinvale");
  ASSERT_NE(said, nullptr);
  EXPECT_EQ(MessageBoxText(said),
            "The file " + damaged + " is not a course file: it holds no courses Pinvale can read.");
  EXPECT_EQ(GetWindow(said, GW_OWNER), Main(running));
  // The button is pressed only after text and owner have been read, since the importer ends once
  // its box is closed.
  PressButton(said, IDOK);
  EXPECT_EQ(WaitForExit(&importer, WAIT), 0);
  EXPECT_FALSE(ShowsMessageBox(running, 300));
  // The running copy works on its database again: a good import after it succeeds.
  const std::string gdx = folder_.File("good.gdx");
  WriteExchangeFile(gdx, {"Pine Hill"});
  Started second;
  StartPinvale(&second, gdx, folder_.path);
  HWND result = Dialog(second, "Pinvale");
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(ControlText(result, IDC_RESULT_ADDED), "1");
  PressButton(result, IDOK);
  EXPECT_EQ(WaitForExit(&second, WAIT), 1);
  EXPECT_EQ(Close(&running), 0);
  // One course, from the good file alone: the damaged one added nothing.
  EXPECT_EQ(CountCourses(database_), 1);
}

TEST_F(StartupTest, ImportIntoALastFileThatIsNoDatabaseIsSaidAndTouchesNothing) {
  const std::string foreign = folder_.File("letter.txt");
  WriteFileBytes(foreign, "Dear golfer,\r\n");
  WriteSettingsText("Last Open File", foreign);
  const std::string gdx = folder_.File("one.gdx");
  // The course file is sound here, so the refusal can only come from the database.
  WriteExchangeFile(gdx, {"Elm Park"});
  Started importer;
  StartPinvale(&importer, gdx, folder_.path);
  // The box is answered with OK, not Yes or No: an import does not offer to open or create another
  // database.
  EXPECT_EQ(Answer(importer, IDOK),
            ForeignText(foreign) +
                "\n\nNo courses were imported, because the database could not be opened.");
  EXPECT_EQ(WaitForExit(&importer, WAIT), 0);
  EXPECT_EQ(ReadFileBytes(foreign), "Dear golfer,\r\n");
}

TEST_F(StartupTest, ALastFileInAMissingFolderIsSaidToBeMissing) {
  // The folder gone is never created, so the database cannot simply be made at this path, as it is
  // for a first start.
  const std::string gone = folder_.File("gone\\golf.gdb");
  WriteSettingsText("Last Open File", gone);
  Started app;
  StartPinvale(&app, "", folder_.path);
  EXPECT_EQ(Answer(app, IDYES),
            "The Pinvale database " + gone + " could not be found." + ASK_OPEN_OR_NEW);
  CancelFileDialog(app, "Open Golf File");
  // The texts of these two warnings are checked in the test without the key; here they only have
  // to be answered to reach the main window.
  Answer(app, IDOK);
  CancelFileDialog(app, "Create New Golf File");
  Answer(app, IDOK);
  EXPECT_EQ(Close(&app), 0);
}

// A Polish user: the profile folder, a course folder and a course file named with letters
// the ANSI code page lacks.
TEST_F(StartupTest, AUserFolderBeyondTheCodePageOpensAndImports) {
  // A second scratch folder, whose innermost part stands in for the profile folder; folder_ itself
  // stays unused here.
  ScratchFolder profile("\xC5\x81ukasz");  // Łukasz
  // The d is written as \x64 because a plain d after \xB3 would be read as one more hex digit.
  const std::string courses = profile.File("Kursy \xC5\x81\xC3\xB3\x64\xC5\xBA");  // Kursy Łódź
  ASSERT_TRUE(CreateDirectoryW(WideFromUtf8(courses).c_str(), nullptr));
  const std::string database = profile.File("golf.gdb");
  ASSERT_TRUE(MakeDatabase(database));
  WriteSettingsText("Last Open File", database);
  Started running;
  StartPinvale(&running, "", profile.path);
  HWND main = Main(running);
  ASSERT_NE(main, nullptr);
  EXPECT_FALSE(ShowsMessageBox(running, 300));

  const std::string gdx = courses + "\\G\xC3\xB3ry.gdx";  // Góry.gdx
  WriteExchangeFile(gdx, {"Pine Hill", "\xC5\x81\xC4\x85ka"});  // Łąka, in UTF-8
  Started importer;
  StartPinvale(&importer, "\"" + gdx + "\"", profile.path);
  HWND result = Dialog(importer, "Pinvale");
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(ControlText(result, IDC_RESULT_ADDED), "2");
  // The two counts overlap: a file of two courses gives 2 added, of which 1 is also counted as
  // changed.
  EXPECT_EQ(ControlText(result, IDC_RESULT_CHANGED), "1");
  PressButton(result, IDOK);
  EXPECT_EQ(WaitForExit(&importer, WAIT), 1);
  EXPECT_FALSE(ShowsMessageBox(running, 300));
  EXPECT_EQ(Close(&running), 0);
  EXPECT_EQ(CountCourses(database), 2);
  EXPECT_EQ(ReadSettingsText("Last Open File"), database);
}

TEST_F(StartupTest, ACourseFileThatCannotBeReadIsSaidAndTheRunningCopyKeepsItsDatabase) {
  Started running;
  StartRunning(&running);
  struct Case {
    std::string arguments, message;
  };
  const std::string missing = folder_.File("missing.gdx");
  const std::string noFolder = folder_.File("gone\\courses.gdx");
  // One path is plain and one quoted, and both messages must show the path without quotes. The
  // last case names a folder that does exist.
  const Case cases[] = {
      {missing, "The course file " + missing + " could not be found."},
      {"\"" + noFolder + "\"", "The course file " + noFolder +
                                  " could not be reached: its folder or drive is not available."},
      {folder_.path, folder_.path + " is a folder, not a course file."},
  };
  for (const Case& c : cases) {
    Started importer;
    StartPinvale(&importer, c.arguments, folder_.path);
    HWND said = Dialog(importer, "Pinvale");
    ASSERT_NE(said, nullptr) << c.arguments;
    EXPECT_EQ(MessageBoxText(said), c.message);
    // The running copy serves as owner in each round, so it must still be up after the refusals
    // before.
    EXPECT_EQ(GetWindow(said, GW_OWNER), Main(running));
    PressButton(said, IDOK);
    EXPECT_EQ(WaitForExit(&importer, WAIT), 0) << c.arguments;
  }
  // Checked once after all three refusals: the running copy must not have lost its database
  // through any of them.
  EXPECT_FALSE(ShowsMessageBox(running, 300));
  EXPECT_EQ(Close(&running), 0);
  // Without a running copy the message has no owner.
  Started alone;
  StartPinvale(&alone, missing, folder_.path);
  HWND said = Dialog(alone, "Pinvale");
  ASSERT_NE(said, nullptr);
  EXPECT_EQ(GetWindow(said, GW_OWNER), nullptr);
  PressButton(said, IDOK);
  EXPECT_EQ(WaitForExit(&alone, WAIT), 0);
}

// Damaged files as "Last Open File" (the library's fixtures): the real program says what
// it found and starts, at every start, and the file stays as it was.
std::string Fixture(const char* name) {
  // Reads from the source tree; the tests write the bytes into their scratch folder, so the
  // program works on a copy. A missing fixture comes back empty, which is why the callers assert
  // on that first.
  return ReadFileBytes(std::string(PV_TEST_SOURCE_DIR) + "\\native\\pvdata\\fixtures\\damaged\\" +
                       name);
}

// The text is taken by value, so one template serves several files. It must contain %s, because
// replace throws when find comes back with npos.
std::string Filled(std::string text, const std::string& path) {
  return text.replace(text.find("%s"), 2, path);
}

TEST_F(StartupTest, ALastFileWithDamagedRecordsOpensReadOnlyWithAMessageAtEveryStart) {
  const std::string damagedRecord =
      "1 record of %s could not be read: the file is damaged. The records that could be read "
      "are shown, and nothing is written to the file.\n\nUse Save As on the File menu to keep "
      "them in a new database.";
  for (const char* name : {"one-byte-damage.gdb", "rowid-order.gdb"}) {
    SCOPED_TRACE(name);
    const std::string bytes = Fixture(name);
    ASSERT_FALSE(bytes.empty());
    const std::string damaged = folder_.File(name);
    WriteFileBytes(damaged, bytes);
    WriteSettingsText("Last Open File", damaged);
    // The second start shows that the message comes again and that the first start neither
    // repaired the file nor dropped it from the settings.
    for (int start = 0; start < 2; ++start) {
      Started app;
      StartPinvale(&app, "", folder_.path);
      // There is only an OK here: the program goes on with the records it could read, without
      // asking for another file.
      EXPECT_EQ(Answer(app, IDOK), Filled(damagedRecord, damaged));
      ASSERT_NE(Main(app), nullptr);
      EXPECT_FALSE(ShowsMessageBox(app, 300));
      EXPECT_EQ(Close(&app), 0);
      EXPECT_EQ(ReadFileBytes(damaged), bytes) << "the damaged file was changed";
      EXPECT_EQ(ReadSettingsText("Last Open File"), damaged);
    }
  }
}

TEST_F(StartupTest, ALastFileWithAnUnfitJournalIsRefusedAsDamagedAndLeftAlone) {
  const std::string damagedDatabase =
      "The Pinvale database %s is damaged and cannot be opened. Pinvale has left it "
      "unchanged." + ASK_OPEN_OR_NEW;
  const std::string bytes = Fixture("journal-extends\\golf.gdb");
  const std::string journal = Fixture("journal-extends\\golf.gdb-journal");
  ASSERT_FALSE(bytes.empty() || journal.empty());
  const std::string damaged = folder_.File("extends.gdb");
  WriteFileBytes(damaged, bytes);
  // A journal belongs to its database by name, so the copy is renamed along with it: extends.gdb
  // and extends.gdb-journal.
  WriteFileBytes(damaged + "-journal", journal);
  ASSERT_TRUE(MakeDatabase(database_));
  WriteSettingsText("Last Open File", damaged);
  Started app;
  StartPinvale(&app, "", folder_.path);
  EXPECT_EQ(Answer(app, IDYES), Filled(damagedDatabase, damaged));
  ChooseInFileDialog(app, "Open Golf File", database_);
  ASSERT_NE(Main(app), nullptr);
  EXPECT_EQ(Close(&app), 0);
  EXPECT_EQ(ReadFileBytes(damaged), bytes);
  // The journal must survive as well, neither applied to the database nor deleted.
  EXPECT_EQ(ReadFileBytes(damaged + "-journal"), journal);
  EXPECT_EQ(ReadSettingsText("Last Open File"), database_);
}

// Every row of a list view of the started program, its columns joined by " | ". The
// list's messages that carry a structure need it in the program's own memory.
std::vector<std::string> ListRows(HWND list) {
  std::vector<std::string> rows;
  DWORD processId = 0;
  GetWindowThreadProcessId(list, &processId);
  // Write access fills in the structure, read access fetches the text, and the operation right is
  // needed to allocate and free memory there.
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE,
                               processId);
  if (!process) return rows;
  constexpr size_t kText = 512;
  // One block holds both parts: the LVITEMA at its start and the 512 bytes for the text right
  // behind it.
  auto* remote = static_cast<char*>(
      VirtualAllocEx(process, nullptr, sizeof(LVITEMA) + kText, MEM_COMMIT, PAGE_READWRITE));
  HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
  // Counts travel in the message result and need no shared memory. A list without a header is read
  // as a single column.
  const int columns = header ? static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 1;
  const int count = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
  for (int row = 0; remote && row < count; ++row) {
    std::string line;
    for (int column = 0; column < columns; ++column) {
      LVITEMA item{};
      item.iSubItem = column;
      // An address in the other process: it may be handed to the list but never followed here. The
      // structure holds pointers, so test and program must be built with the same pointer size.
      item.pszText = remote + sizeof(LVITEMA);
      item.cchTextMax = kText;
      // Written afresh for every cell, since the column changes and the list may alter the
      // structure when it answers.
      WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
      SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(remote));
      char text[kText] = {};
      // One byte less than the buffer is read, so the last one stays zero and the text always
      // ends.
      ReadProcessMemory(process, remote + sizeof(LVITEMA), text, kText - 1, nullptr);
      // An empty cell still gets its separator, so a column keeps its place in the row.
      line += (column ? " | " : "") + std::string(text);
    }
    rows.push_back(line);
  }
  if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
  return rows;
}

using Lists = std::vector<std::vector<std::string>>;

BOOL CALLBACK CollectList(HWND child, LPARAM found) {
  char name[32] = {};
  GetClassNameA(child, name, sizeof name);
  // Visibility is not checked, so lists on tabs not shown are collected as well.
  if (std::strcmp(name, WC_LISTVIEWA) == 0)
    reinterpret_cast<Lists*>(found)->push_back(ListRows(child));
  return TRUE;
}

// The rows of every list view in the window.
Lists EveryList(HWND window) {
  Lists lists;
  // EnumChildWindows also visits children of children, so lists nested inside a tab's view are
  // found without recursion here.
  EnumChildWindows(window, CollectList, reinterpret_cast<LPARAM>(&lists));
  return lists;
}

// A sound file whose round ids lie far apart (1 and 1,748,765): the real program opens
// it without a word and shows its two players and two rounds as they are stored, at
// every start; the upgrade to the current format keeps every record.
TEST_F(StartupTest, ALastFileWithFarApartIdsShowsItsRecordsAsStored) {
  const std::string bytes = Fixture("bigid-rounds.gdb");
  ASSERT_FALSE(bytes.empty());
  const std::string sound = folder_.File("bigid.gdb");
  WriteFileBytes(sound, bytes);
  WriteSettingsText("Last Open File", sound);
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    Started app;
    StartPinvale(&app, "", folder_.path);
    HWND main = Main(app);
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(ShowsMessageBox(app, 300));
    // Each tab in turn, as a click on it selects it: a view fills its list when shown.
    HWND tabs = FindWindowExA(main, nullptr, WC_TABCONTROLA, nullptr);
    ASSERT_NE(tabs, nullptr);
    // Begins with a line end so that the first row, too, can match a pattern that starts with one.
    std::string all = "\n";
    for (int tab = 0; tab < TabCtrl_GetItemCount(tabs); ++tab) {
      // TCM_SETCURFOCUS notifies the parent of the change as a click does; TCM_SETCURSEL would
      // move the tab without telling it.
      PostMessageA(tabs, TCM_SETCURFOCUS, static_cast<WPARAM>(tab), 0);
      // The message is only posted, so the program needs time to change the view and fill its
      // list.
      Sleep(500);
      for (const auto& rows : EveryList(main)) {
        for (const std::string& row : rows) all += row + "\n";
      }
    }
    // The players with their stored names and indexes, both rounds with their date.
    for (const char* row : {"\nOwner | Owner | USGA index: 9.1\n",
                            "\nSharon Evans | SharE | USGA index: 14.8\n",
                            "\nRiver Links Golf Course | Myrtle Beach | SC\n",
                            "2/2/2024 | 88 | River Links Golf Course | Owner, Sharon Evans\n"
                            "2/2/2024 | 88 | River Links Golf Course | Owner, Sharon Evans\n"}) {
      // The line ends around a pattern make it match whole rows. The last pattern is two equal
      // lines in a row, so one round alone would not satisfy it.
      EXPECT_NE(all.find(row), std::string::npos) << row << "in\n" << all;
    }
    EXPECT_EQ(all.find("1900"), std::string::npos) << all;
    // These are the leading digits of the large round id, which must not turn up in any row.
    EXPECT_EQ(all.find("1748"), std::string::npos) << all;
    EXPECT_EQ(Close(&app), 0);
    EXPECT_EQ(ReadSettingsText("Last Open File"), sound);
  }
  // Checked after two starts and with the program closed, so it reads what was really left in the
  // file.
  EXPECT_EQ(CountCourses(sound), 1);
  EXPECT_FALSE(FileExists(sound + ".v1")) << "the kept old version stays after a whole upgrade";
}

// Reads the version from the file on disk without starting the program, so it needs neither the
// settings key nor a folder.
TEST(ProgramFile, CarriesItsVersion) {
  const std::string exe = std::string(PV_BIN_DIR) + "\\pinvale.exe";
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(exe.c_str(), &ignored);
  ASSERT_GT(size, 0u);
  // Holds the whole version resource. VerQueryValueA returns a pointer into it, so it must outlive
  // the comparison at the end.
  std::string block(size, '\0');
  ASSERT_TRUE(GetFileVersionInfoA(exe.c_str(), 0, size, block.data()));
  char* version = nullptr;
  UINT length = 0;
  // The block name is language and code page in hex: 0409 is US English and 04E4 is 1252.
  // Resources built for another pair would not be found under it.
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\StringFileInfo\\040904E4\\FileVersion",
                             reinterpret_cast<void**>(&version), &length));
  EXPECT_STREQ(version, "3.5");
}
