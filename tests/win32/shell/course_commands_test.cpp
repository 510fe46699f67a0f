// Import and Copy of courses through their dialogs and the clipboard.
#include <string>

#include "courses/course_import.h"
#include "resources/resource.h"
#include "main_window_fixture.h"
#include "bounded_text.h"
#include "lcwin.h"
#include "records.h"
#include "wide_text.h"

namespace {
// What the "Pinvale" window after an import said: the result dialog's counts, or the
// text of a message box.
struct ResultTexts {
  // One window fills either the three counts or the message. The other fields stay empty, and that
  // tells a test which window came up.
  std::string added, ignored, changed, message;
};

// Both windows carry the title "Pinvale", so the presence of the added-count control decides which
// one this is. The step keeps only the pointer, so the texts must outlive the WithDialogs call
// that runs it.
DialogStep ReadResult(ResultTexts* texts) {
  return {"Pinvale", [texts](HWND d) {
            if (GetDlgItem(d, IDC_RESULT_ADDED)) {
              texts->added = ControlText(d, IDC_RESULT_ADDED);
              texts->ignored = ControlText(d, IDC_RESULT_IGNORED);
              texts->changed = ControlText(d, IDC_RESULT_CHANGED);
            } else {
              texts->message = MessageBoxText(d);
            }
            // Pressed last, because OK ends the window and its texts could not be read afterwards.
            PressButton(d, IDOK);
          }};
}

// The path is captured by value, since the step runs later, when the caller's string may be gone.
// The button is IDOK to import or IDCANCEL to back out.
DialogStep TypeImportPath(std::string path, int button) {
  return {"Pinvale Import", [path, button](HWND d) {
            // Set as UTF-16, so that letters outside the system code page reach the edit control
            // unchanged.
            SetDlgItemTextW(d, IDC_IMPORT_PATH, WideFromUtf8(path).c_str());
            PressButton(d, button);
          }};
}

int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  // The search goes on one character after each match, so overlapping matches count too: "aa" is
  // found twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}
}  // namespace

using CourseCommandsTest = MainWindowTest;

TEST_F(CourseCommandsTest, ResultDialogShowsEachCountInFull) {
  struct Case {
    LcWinImportReport report;
    const char *addedText, *ignoredText, *changedText;
  };
  // The last row has counts above 16 bits. Cut to a WORD, 65543 would show as 7 and 65536 as 0.
  const Case cases[] = {{{3, 1, 2, 0}, "3", "1", "2"},
                        {{0, 0, 0, 0}, "0", "0", "0"},
                        {{70000, 65536 + 7, 65536, 0}, "70000", "65543", "65536"}};
  for (const Case& c : cases) {
    ResultTexts texts;
    // WithDialogs returns how many of its steps met their window, so 1 means that the result
    // dialog came up and was answered.
    EXPECT_EQ(WithDialogs({ReadResult(&texts)}, [&] { ImportResultDialog(nullptr, c.report); }), 1);
    EXPECT_EQ(texts.added, c.addedText);
    EXPECT_EQ(texts.ignored, c.ignoredText);
    EXPECT_EQ(texts.changed, c.changedText);
  }
}

TEST_F(CourseCommandsTest, ResultDialogShowsEveryLineOfItsTextsWhole) {
  HWND dialog = nullptr;
  const LcWinImportReport report{1, 2, 3, 0};
  WithDialogs({{"Pinvale", [&](HWND d) {
                  // Each static text, wrapped as the control wraps it, fits the control.
                  for (HWND child = GetWindow(d, GW_CHILD); child;
                       child = GetWindow(child, GW_HWNDNEXT)) {
                    char cls[32] = "";
                    GetClassNameA(child, cls, sizeof cls);
                    wchar_t text[512] = L"";
                    GetWindowTextW(child, text, 512);
                    // Only static controls with a text are measured; buttons and empty statics are
                    // passed over.
                    if (lstrcmpiA(cls, "Static") != 0 || !text[0]) continue;
                    RECT box{};
                    GetClientRect(child, &box);
                    // DT_CALCRECT with DT_WORDBREAK takes the width from this rectangle and wraps
                    // to it, so it starts as the control's own box. The height then grows with the
                    // lines, and the width only when a single word is too wide for the box.
                    RECT need = box;
                    HDC dc = GetDC(child);
                    // A fresh DC has the system font selected, so the control's own font must go
                    // in first or the measured size would be wrong. The old font goes back before
                    // the DC is released.
                    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(
                                                       SendMessageW(child, WM_GETFONT, 0, 0)));
                    // DT_NOPREFIX measures an ampersand as a visible character.
                    DrawTextW(dc, text, -1, &need, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
                    SelectObject(dc, old);
                    ReleaseDC(child, dc);
                    EXPECT_LE(need.right - need.left, box.right - box.left) << Utf8FromWide(text);
                    EXPECT_LE(need.bottom - need.top, box.bottom - box.top) << Utf8FromWide(text);
                  }
                  // Set only after the loop, so the check after the call fails if the dialog never
                  // appeared and nothing was measured.
                  dialog = d;
                  PressButton(d, IDOK);
                }}},
              [&] { ImportResultDialog(nullptr, report); });
  EXPECT_NE(dialog, nullptr);
}

TEST_F(CourseCommandsTest, ImportAddsNewCoursesAndReportsTheIgnoredOnes) {
  const std::string first = folder_.File("first.gdx");
  WriteExchangeFile(first, {"Pine Hill"});
  int added = 0, ignored = 0;
  // Stores Pine Hill beforehand, so the second file holds one course already known and two new
  // ones.
  ASSERT_TRUE(LcWinImportGolfFile(first.c_str(), &added, &ignored));
  const std::string gdx = folder_.File("courses.gdx");
  WriteExchangeFile(gdx, {"Pine Hill", "Oak Dale", "Elm Park"});
  ResultTexts texts;
  const int answered = WithDialogs({TypeImportPath(gdx, IDOK), ReadResult(&texts)},
                                   [] { EXPECT_EQ(ImportCoursesCommand(MainWindow()), 1); });
  EXPECT_EQ(answered, 2);
  EXPECT_EQ(texts.added, "2");
  EXPECT_EQ(texts.ignored, "1");
  EXPECT_EQ(Utf8FromWide(ImportPath()), gdx);
  LcWinCloseGolfDatabase();
  // One course from the first file and two from the second; the repeated Pine Hill is not stored
  // again.
  EXPECT_EQ(CountCourses(database_), 3);
}

TEST_F(CourseCommandsTest, CancelledOrEmptyImportsShowNothingAndBadOnesSayWhy) {
  const std::string gdx = folder_.File("courses.gdx");
  WriteExchangeFile(gdx, {"Oak Dale"});
  const std::string damaged = folder_.File("damaged.gdx");
  WriteFileBytes(damaged, std::string("\x01\x02garbage\xff\r\n***BEGIN COURSE***\r\nN:", 30));
  const std::string missing = folder_.File("missing.gdx");
  const std::string noFolder = folder_.File("gone\\courses.gdx");
  struct Case {
    std::string path;
    int button;
    std::string message;  // "" when nothing is shown
  };
  const Case cases[] = {
      {gdx, IDCANCEL, ""},
      {"", IDOK, ""},
      {damaged, IDOK,
       "The file " + damaged + " is not a course file: it holds no courses Pinvale can read."},
      {missing, IDOK, "The course file " + missing + " could not be found."},
      {noFolder, IDOK,
       "The course file " + noFolder +
           " could not be reached: its folder or drive is not available."},
      {folder_.path, IDOK, folder_.path + " is a folder, not a course file."},
  };
  for (const Case& c : cases) {
    ResultTexts texts;
    // ReadResult is queued even where no window should follow, so an unexpected one is answered
    // and shows up in the count.
    const int answered = WithDialogs({TypeImportPath(c.path, c.button), ReadResult(&texts)},
                                     [] { ImportCoursesCommand(MainWindow()); });
    // The import dialog alone makes 1; a message box after it makes 2.
    EXPECT_EQ(answered, c.message.empty() ? 1 : 2) << c.path;
    EXPECT_EQ(texts.message, c.message);
    EXPECT_EQ(texts.added, "") << c.path;  // never the result dialog
  }
  LcWinCloseGolfDatabase();
  // Holds for the cancelled case too, whose file has a course that could have been imported.
  EXPECT_EQ(CountCourses(database_), 0);
}

TEST_F(CourseCommandsTest, ImportsAUtf8FileFromAFolderBeyondTheCodePage) {
  // The d is written as \x64 because a plain d after \xB3 would be read as another hex digit of
  // that escape.
  ScratchFolder polish("Kursy \xC5\x81\xC3\xB3\x64\xC5\xBA");  // Kursy Łódź
  const std::string gdx = polish.File("kursy \xC5\x81\xC3\xB3\x64\xC5\xBA.gdx");
  // The literal is split after \x9B because the c of "ciuszko" is itself a hex digit and would be
  // taken into the escape.
  WriteExchangeFile(gdx, {"Pine Hill", "Ko\xC5\x9B" "ciuszko"});  // Kościuszko, in UTF-8
  ResultTexts texts;
  const int answered = WithDialogs({TypeImportPath(gdx, IDOK), ReadResult(&texts)},
                                   [] { EXPECT_EQ(ImportCoursesCommand(MainWindow()), 1); });
  EXPECT_EQ(answered, 2);
  EXPECT_EQ(texts.message, "");
  EXPECT_EQ(texts.added, "2");
  // Both courses are added, but only the name with a letter that had to be replaced counts as
  // changed.
  EXPECT_EQ(texts.changed, "1");
  EXPECT_EQ(Utf8FromWide(ImportPath()), gdx);
  CourseRecord course{};
  // Record 2 is the second course of the file, the one whose name was changed.
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_COURSE, &course, 2));
  EXPECT_EQ(FieldText(course.name), "Kosciuszko");  // the closest letters, in the records' code page
}

TEST_F(CourseCommandsTest, CopyPutsTheSelectedCoursesOnTheClipboard) {
  ClickTab(TAB_COURSES);
  HWND list = CoursesTabView.list();
  const int ids[] = {AddCourse("Pine Hill", "Here"), AddCourse("Oak Dale", "There"),
                     AddCourse("Elm Park", "Where")};
  for (int i = 0; i < 3; ++i) {
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = i;
    // Every row shows the same text, so the names found on the clipboard can only come from the
    // records, reached through the id in lParam.
    item.pszText = const_cast<char*>("course");
    item.lParam = ids[i];
    ListView_InsertItem(list, &item);
  }
  // Rows 0 and 2 are selected with a gap between them, so a copy that took the whole range would
  // bring in Oak Dale.
  ListView_SetItemState(list, 0, LVIS_SELECTED, LVIS_SELECTED);
  ListView_SetItemState(list, 2, LVIS_SELECTED, LVIS_SELECTED);
  // SendMessage returns after the command has run, so the clipboard can be read at once.
  SendMessageA(MainWindow(), WM_COMMAND, IDC_COURSES_COPY, 0);
  const std::string text = ClipboardText();
  EXPECT_EQ(Occurrences(text, "***BEGIN COURSE***\r\n"), 2);
  EXPECT_EQ(Occurrences(text, "N: Pine Hill\r\n"), 1);
  EXPECT_EQ(Occurrences(text, "N: Elm Park\r\n"), 1);
  EXPECT_EQ(Occurrences(text, "Oak Dale"), 0);

  // Index -1 applies the change to every row, which clears the whole selection.
  ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
  SendMessageA(MainWindow(), WM_COMMAND, IDC_COURSES_COPY, 0);
  // The first copy left text on the clipboard, so a copy with nothing selected has to empty it and
  // not just return.
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
}
