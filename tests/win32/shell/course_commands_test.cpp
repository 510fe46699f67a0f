// Import and Copy of courses through their dialogs and the clipboard.
#include <string>

#include "courses/course_import.h"
#include "resources/resource.h"
#include "main_window_fixture.h"

namespace {
struct ResultTexts {
  std::string added, ignored;
};

DialogStep ReadResult(ResultTexts* texts) {
  return {"Pinvale", [texts](HWND d) {
            texts->added = ControlText(d, IDC_RESULT_ADDED);
            texts->ignored = ControlText(d, IDC_RESULT_IGNORED);
            PressButton(d, IDOK);
          }};
}

DialogStep TypeImportPath(std::string path, int button) {
  return {"Pinvale Import", [path, button](HWND d) {
            SetDlgItemTextA(d, IDC_IMPORT_PATH, path.c_str());
            PressButton(d, button);
          }};
}

int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}
}  // namespace

using CourseCommandsTest = MainWindowTest;

TEST_F(CourseCommandsTest, ResultDialogShowsEachCountModulo65536) {
  struct Case {
    int added, ignored;
    const char *addedText, *ignoredText;
  };
  const Case cases[] = {{3, 1, "3", "1"},
                        {0, 0, "0", "0"},
                        {70000, 65536 + 7, "4464", "7"},
                        {65535, 65535, "65535", "65535"}};
  for (const Case& c : cases) {
    ResultTexts texts;
    EXPECT_EQ(
        WithDialogs({ReadResult(&texts)},
                    [&] { ImportResultDialog(nullptr, PackImportCounts(c.added, c.ignored)); }),
        1);
    EXPECT_EQ(texts.added, c.addedText);
    EXPECT_EQ(texts.ignored, c.ignoredText);
  }
}

TEST_F(CourseCommandsTest, ImportAddsNewCoursesAndReportsTheIgnoredOnes) {
  const std::string first = folder_.File("first.gdx");
  WriteExchangeFile(first, {"Pine Hill"});
  int added = 0, ignored = 0;
  ASSERT_TRUE(LcWinImportGolfFile(first.c_str(), &added, &ignored));
  const std::string gdx = folder_.File("courses.gdx");
  WriteExchangeFile(gdx, {"Pine Hill", "Oak Dale", "Elm Park"});
  ResultTexts texts;
  const int answered = WithDialogs({TypeImportPath(gdx, IDOK), ReadResult(&texts)},
                                   [] { EXPECT_EQ(ImportCoursesCommand(MainWindow()), 1); });
  EXPECT_EQ(answered, 2);
  EXPECT_EQ(texts.added, "2");
  EXPECT_EQ(texts.ignored, "1");
  EXPECT_STREQ(ImportPath(), gdx.c_str());
  LcWinCloseGolfDatabase();
  EXPECT_EQ(CountCourses(database_), 3);
}

TEST_F(CourseCommandsTest, CancelledEmptyOrBadImportsChangeNothingAndShowNothing) {
  const std::string gdx = folder_.File("courses.gdx");
  WriteExchangeFile(gdx, {"Oak Dale"});
  const std::string damaged = folder_.File("damaged.gdx");
  WriteFileBytes(damaged, std::string("\x01\x02garbage\xff\r\n***BEGIN COURSE***\r\nN:", 30));
  struct Case {
    std::string path;
    int button;
  };
  const Case cases[] = {
      {gdx, IDCANCEL}, {"", IDOK}, {damaged, IDOK}, {folder_.File("missing.gdx"), IDOK}};
  for (const Case& c : cases) {
    ResultTexts texts;
    const int answered = WithDialogs({TypeImportPath(c.path, c.button), ReadResult(&texts)},
                                     [] { ImportCoursesCommand(MainWindow()); });
    EXPECT_EQ(answered, 1) << c.path;  // no result dialog
  }
  LcWinCloseGolfDatabase();
  EXPECT_EQ(CountCourses(database_), 0);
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
    item.pszText = const_cast<char*>("course");
    item.lParam = ids[i];
    ListView_InsertItem(list, &item);
  }
  ListView_SetItemState(list, 0, LVIS_SELECTED, LVIS_SELECTED);
  ListView_SetItemState(list, 2, LVIS_SELECTED, LVIS_SELECTED);
  SendMessageA(MainWindow(), WM_COMMAND, IDC_COURSES_COPY, 0);
  const std::string text = ClipboardText();
  EXPECT_EQ(Occurrences(text, "***BEGIN COURSE***\r\n"), 2);
  EXPECT_EQ(Occurrences(text, "N: Pine Hill\r\n"), 1);
  EXPECT_EQ(Occurrences(text, "N: Elm Park\r\n"), 1);
  EXPECT_EQ(Occurrences(text, "Oak Dale"), 0);

  ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
  SendMessageA(MainWindow(), WM_COMMAND, IDC_COURSES_COPY, 0);
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
}
