/*
 * Drives dialogs and list views through window messages and builds the records that the courses
 * tests work on. A test usually fills a record with TestCourse, stores it with StoreCourse and
 * passes the returned id to StoreRound. It then picks rows with SelectOnly and reads the result
 * back from the list. The store helpers need an open golf database, and they report failure as id
 * 0.
 */
#include "courses_test_support.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdio>

#include "bounded_text.h"
#include "lcwin.h"
#include "scorecard/scorecard.h"

void TypeText(HWND dialog, int id, const std::string& text) {
  HWND control = GetDlgItem(dialog, id);
  // The range 0 to -1 selects everything, so the backspace that follows empties the control even
  // when there is no new text to type.
  SendMessageA(control, EM_SETSEL, 0, -1);
  SendMessageA(control, WM_CHAR, VK_BACK, 0);
  // Without the cast, a char above 0x7F would be sign-extended into a wrong character code.
  for (char c : text) SendMessageA(control, WM_CHAR, static_cast<unsigned char>(c), 1);
}

// A null text skips the recording. Otherwise the step keeps the pointer, so the string must
// outlive the dialog run.
DialogStep AnswerBox(const char* caption, std::string* text, int button) {
  return {caption, [text, button](HWND box) {
            if (text) *text = MessageBoxText(box);
            PressButton(box, button);
          }};
}

std::vector<std::string> ColumnTexts(HWND list, int column) {
  std::vector<std::string> texts;
  const int count = ListView_GetItemCount(list);
  for (int row = 0; row < count; ++row) {
    char text[128] = "";
    ListView_GetItemText(list, row, column, text, sizeof text);
    texts.push_back(text);
  }
  return texts;
}

// Starting after row -1 includes row 0; the rows come back in ascending order.
std::vector<int> SelectedRows(HWND list) {
  std::vector<int> rows;
  for (int row = ListView_GetNextItem(list, -1, LVNI_SELECTED); row >= 0;
       row = ListView_GetNextItem(list, row, LVNI_SELECTED))
    rows.push_back(row);
  return rows;
}

// Gives 0 when the row cannot be read.
int RowId(HWND list, int row) {
  LVITEMA item{};
  item.mask = LVIF_PARAM;
  item.iItem = row;
  return ListView_GetItem(list, &item) ? static_cast<int>(item.lParam) : 0;
}

void SelectOnly(HWND list, const std::vector<int>& rows) {
  // Index -1 addresses all rows at once.
  ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
  for (int row : rows) ListView_SetItemState(list, row, LVIS_SELECTED, LVIS_SELECTED);
}

// Values shift with the tee index t so that tees can be told apart: the first hole of the second
// tee has par 3 + (0 + 1) % 3 = 4 and length 301. Ratings are in tenths, so 721 reads as 72.1.
CourseRecord TestCourse(const char* name, int tees) {
  CourseRecord course{};
  SetFieldText(course.name, name);
  SetFieldText(course.city, "Pinvale");
  SetFieldText(course.state, "CO");
  for (int t = 0; t < tees && t < COURSE_MAX_TEES; ++t) {
    char tee[16];
    std::snprintf(tee, sizeof tee, "Tee%d", t + 1);
    SetFieldText(course.teeName[t], tee);
    course.teePar[t] = 70 + t;
    course.rating[t][0] = 700 + t;
    course.rating[t][1] = 720 + t;
    course.slope[t][0] = 120 + t;
    course.slope[t][1] = 125 + t;
    for (int h = 0; h < HOLE_COUNT; ++h) {
      course.holePar[t][h] = 3 + (h + t) % 3;
      course.holeLength[t][h] = 300 + 10 * h + t;
      course.holeHandicap[t][h] = h + 1;
    }
  }
  return course;
}

// Works on its own copy, so the caller's record never receives the new id; only the return value
// carries it.
int StoreCourse(CourseRecord course) {
  course.recordId = 0;
  return LcWinNewRecord(RECORD_COURSE, &course) ? course.recordId : 0;
}

int StoreRound(int courseId, int tee) {
  RoundRecord round{};
  round.courseId = courseId;
  round.startTime = 3'000'000'000u;
  round.players[0].playerId = OWNER_PLAYER_ID;
  round.players[0].teeIndex = tee;
  for (int h = 0; h < HOLE_COUNT; ++h) round.players[0].strokes[h] = 4;
  return LcWinNewRecord(RECORD_ROUND, &round) ? round.recordId : 0;
}

// The main window can have several children of this class, so the walk goes on until one is
// visible.
HWND VisibleCard(HWND mainWindow) {
  for (HWND child = FindWindowExA(mainWindow, nullptr, SCORECARD_CLASS, nullptr); child;
       child = FindWindowExA(mainWindow, child, SCORECARD_CLASS, nullptr))
    if (IsWindowVisible(child)) return child;
  return nullptr;
}
