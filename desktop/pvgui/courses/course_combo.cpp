/*
 * Fills the course and tee lists and translates between selections and records. Each course item
 * carries its record id as item data, which is how a selection becomes an id again. Tee items
 * carry no data and are added in tee order. The course list has to be filled before a course can
 * be selected in it.
 */
#include "course_combo.h"

#include <array>
#include <string>

#include "bounded_text.h"
#include "lcwin.h"
#include "record_readings.h"
#include "records.h"
#include "core/round_group.h"

namespace {
// One byte more than the stored field, so a name that fills the field still gets its terminating
// zero.
constexpr int NAME_SIZE = sizeof(CourseRecord{}.name) + 1;

std::string ItemText(HWND combo, int item) {
  const LRESULT length = SendMessageA(combo, CB_GETLBTEXTLEN, item, 0);
  if (length < 0) return {};
  // CB_GETLBTEXT also writes a terminating zero, so the buffer has one extra byte that the resize
  // below takes off again.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  SendMessageA(combo, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(length));
  return text;
}
}  // namespace

void FillCourseCombo(HWND combo) {
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  CourseRecord course{};
  for (int more = LcWinGetFirstRecord(RECORD_COURSE, &course); more;
       more = LcWinGetNextRecord(RECORD_COURSE, &course)) {
    std::array<char, NAME_SIZE> name{};
    CopyText(name.data(), name.size(), FieldText(course.name));
    const LRESULT item =
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.data()));
    // The id goes to the index that CB_ADDSTRING returned, because a sorted list may insert the
    // item anywhere. A negative result means that nothing was added.
    if (item >= 0) SendMessageA(combo, CB_SETITEMDATA, item, course.recordId);
  }
}

int SelectCourseById(HWND combo, int courseId) {
  const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
  for (int item = 0; item < count; ++item) {
    if (static_cast<int>(SendMessageA(combo, CB_GETITEMDATA, item, 0)) == courseId) {
      SendMessageA(combo, CB_SETCURSEL, item, 0);
      return item;
    }
  }
  return -1;
}

void SelectCourseOfRound(HWND combo, int courseId) {
  CourseRecord course{};
  if (!LcWinGetRecordByID(RECORD_COURSE, &course, courseId)) {
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    return;
  }
  const std::string_view name = FieldText(course.name);
  const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
  int chosen = 0;
  for (int item = 0; item < count; ++item) {
    // The texts are compared here because the combo box's own search ignores case. Of several
    // courses with the same name, the first in the list is selected.
    if (ItemText(combo, item) == name) {
      chosen = item;
      break;
    }
  }
  SendMessageA(combo, CB_SETCURSEL, count > 0 ? chosen : -1, 0);
}

int SelectedCourseId(HWND combo) {
  const LRESULT item = SendMessageA(combo, CB_GETCURSEL, 0, 0);
  if (item < 0) return 0;
  return static_cast<int>(SendMessageA(combo, CB_GETITEMDATA, item, 0));
}

int FillTeeCombo(HWND combo, int courseId, int teeIndex) {
  CourseRecord course{};
  // The course is read before the list is emptied, so a failed read cannot leave the list blank.
  if (!LcWinGetRecordByID(RECORD_COURSE, &course, courseId)) return -1;
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  const int count = TeeCount(course);
  for (int t = 0; t < count; ++t) {
    std::array<char, sizeof course.teeName[0] + 1> name{};
    CopyText(name.data(), name.size(), FieldText(course.teeName[t]));
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.data()));
  }
  // A tee index of 5 on a course with three tees selects tee 0.
  if (count > 0) SendMessageA(combo, CB_SETCURSEL, HeldTeeIndex(teeIndex, count), 0);
  return count;
}
