/*
 * Runs the modal course editor on a record buffer that the caller owns. Tee commands change that
 * buffer at once through course_tees and the tee editor, then bring the list, the fields and the
 * buttons back in line with it. Name, city and the other texts stay in their controls until OK,
 * when Finish checks and copies them. Cancelling does not take back confirmed tee changes, so a
 * caller must not treat the buffer as unchanged afterwards. The index of an item in the tee list
 * is used directly as the tee index in the record.
 */
#include "course_editor.h"

#include <commctrl.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "shell/app_state.h"
#include "bounded_text.h"
#include "kit/center_window.h"
#include "kit/dpi_scale.h"
#include "kit/number_field.h"
#include "core/course_tees.h"
#include "core/course_usage.h"
#include "lcreg.h"
#include "record_readings.h"
#include "kit/message_box.h"
#include "kit/res_text.h"
#include "resources/resource.h"
#include "tee_editor.h"

namespace {
// State of one open dialog, reached through DWLP_USER. The course buffer is the caller's and is
// not freed here.
struct CourseEditor {
  CourseRecord* course;
  int roundsOnCourse = -1;  // counted when a tee change first needs it
};

struct TextField {
  int id;
  int limit;
};
// Open sets the typing limits from this table and Finish walks it to store the fields, so a text
// field added here also needs a case in FieldOf.
constexpr TextField TEXT_FIELDS[] = {{IDC_COURSE_NAME, 39},    {IDC_COURSE_CITY, 19},
                                     {IDC_COURSE_STATE, 19},   {IDC_COURSE_COUNTRY, 3},
                                     {IDC_COURSE_PHONE, 17}};
constexpr UINT HOLE_COLUMNS[] = {IDS_HOLES_COL_HOLES, IDS_HOLES_COL_PAR, IDS_HOLES_COL_LENGTH,
                                 IDS_HOLES_COL_HANDICAP};
constexpr int HOLE_COLUMN_WIDTH = 60;  // pixels at 96 dpi

// Counting walks all rounds of the database, so it is done once per dialog. A course being added
// has id 0 and counts as 0.
int RoundsOnCourse(CourseEditor* editor) {
  if (editor->roundsOnCourse < 0)
    editor->roundsOnCourse = CountRoundsOnCourse(editor->course->recordId);
  return editor->roundsOnCourse;
}

HWND TeeList(HWND dialog) { return GetDlgItem(dialog, IDC_COURSE_TEES); }
int TeeItems(HWND dialog) { return static_cast<int>(SendMessageA(TeeList(dialog), CB_GETCOUNT, 0, 0)); }
// Gives -1 when no tee is selected, which callers must test before using the result as a tee
// index.
int SelectedTee(HWND dialog) {
  return static_cast<int>(SendMessageA(TeeList(dialog), CB_GETCURSEL, 0, 0));
}
// An item of -1 clears the selection; NewTee and DeleteSelectedTee use this when no tee is left.
void SelectTeeItem(HWND dialog, int item) {
  SendMessageA(TeeList(dialog), CB_SETCURSEL, item, 0);
}

std::string Number(int value) {
  // The longest int, -2147483648, needs 11 characters and the terminating zero.
  std::array<char, 16> text;
  std::snprintf(text.data(), text.size(), "%d", value);
  return text.data();
}

char* FieldOf(CourseRecord& course, int id, size_t* size) {
  switch (id) {
    case IDC_COURSE_NAME: *size = sizeof course.name; return course.name;
    case IDC_COURSE_CITY: *size = sizeof course.city; return course.city;
    case IDC_COURSE_STATE: *size = sizeof course.state; return course.state;
    case IDC_COURSE_COUNTRY: *size = sizeof course.country; return course.country;
    // Any id without a case of its own ends up at the phone field, so only ids from TEXT_FIELDS
    // may be passed.
    default: *size = sizeof course.phone; return course.phone;
  }
}

// Four columns of numbers, all right-aligned. A list view draws its first column's text
// left-aligned whatever its format (Wine even after the usual insert-and-delete of a
// column ahead of it), so that column stays, empty and no wider than nothing, and the
// numbers are its sub-items.
constexpr int HOLE_CELLS = 4;
constexpr int FIRST_HOLE_CELL = 1;

void SetUpHoleList(HWND dialog) {
  HWND holes = GetDlgItem(dialog, IDC_COURSE_HOLES);
  // Whole rows selected: the empty first column alone would show no selection.
  ListView_SetExtendedListViewStyle(holes, LVS_EX_FULLROWSELECT);
  LVCOLUMNA empty{};
  // Only the width is marked valid, and it is zero from the initializer, so the column takes up no
  // room.
  empty.mask = LVCF_WIDTH;
  SendMessageA(holes, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&empty));
  for (int i = 0; i < HOLE_CELLS; ++i) {
    std::array<char, 32> title;
    LoadResText(HOLE_COLUMNS[i], title.data(), static_cast<int>(title.size()));
    LVCOLUMNA column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.fmt = LVCFMT_RIGHT;
    column.cx = ScaleForWindow(holes, HOLE_COLUMN_WIDTH);
    column.pszText = title.data();
    column.iSubItem = FIRST_HOLE_CELL + i;
    SendMessageA(holes, LVM_INSERTCOLUMNA, FIRST_HOLE_CELL + i, reinterpret_cast<LPARAM>(&column));
  }
}

// The empty first column keeps no width: its divider cannot be dragged.
bool RefusesHoleColumnDrag(const NMHDR* header) {
  // The header may send the ANSI or the Unicode form of the notification, so both codes are
  // checked.
  if (header->code != HDN_BEGINTRACKA && header->code != HDN_BEGINTRACKW) return false;
  return reinterpret_cast<const NMHEADERA*>(header)->iItem == 0;
}

// The tee index is not checked here: t must already be within 0..COURSE_MAX_TEES-1, as
// ShowTeeFields makes sure.
void FillHoleList(HWND dialog, const CourseRecord& course, int t) {
  HWND holes = GetDlgItem(dialog, IDC_COURSE_HOLES);
  ListView_DeleteAllItems(holes);
  for (int h = 0; h < HOLE_COUNT; ++h) {
    const std::string cells[HOLE_CELLS] = {Number(h + 1), Number(course.holePar[t][h]),
                                           Number(course.holeLength[t][h]),
                                           Number(course.holeHandicap[t][h])};
    LVITEMA item{};
    item.iItem = h;
    const int row = ListView_InsertItem(holes, &item);
    for (int c = 0; c < HOLE_CELLS; ++c) {
      // The list view call takes a non-const char pointer, so each cell is copied to a string that
      // can supply one.
      std::string cell = cells[c];
      ListView_SetItemText(holes, row, FIRST_HOLE_CELL + c, cell.data());
    }
  }
}

// With no tee selected the fields are empty: no tee index is read then.
void ShowTeeFields(HWND dialog, const CourseRecord& course) {
  const int t = SelectedTee(dialog);
  if (t < 0 || t >= COURSE_MAX_TEES) {
    for (int id : {IDC_COURSE_MEN_RATING, IDC_COURSE_MEN_SLOPE, IDC_COURSE_WOMEN_RATING,
                   IDC_COURSE_WOMEN_SLOPE, IDC_COURSE_TEE_PAR})
      SetDlgItemTextA(dialog, id, "");
    ListView_DeleteAllItems(GetDlgItem(dialog, IDC_COURSE_HOLES));
    return;
  }
  // A tee not rated for men or women shows empty fields, not a rating of 0.0.
  const auto shown = [](int32_t value, const std::string& text) { return value != 0 ? text : ""; };
  // Index 0 of the rating and slope pairs belongs to the men's fields and index 1 to the women's.
  for (int sex = 0; sex < 2; ++sex) {
    SetDlgItemTextA(dialog, sex == 0 ? IDC_COURSE_MEN_SLOPE : IDC_COURSE_WOMEN_SLOPE,
                    shown(course.slope[t][sex], Number(course.slope[t][sex])).c_str());
    SetDlgItemTextA(dialog, sex == 0 ? IDC_COURSE_MEN_RATING : IDC_COURSE_WOMEN_RATING,
                    shown(course.rating[t][sex], FormatRating(course.rating[t][sex])).c_str());
  }
  SetDlgItemTextA(dialog, IDC_COURSE_TEE_PAR, Number(TeeParForDisplay(course, t)).c_str());
  FillHoleList(dialog, course, t);
}

void FillTeeList(HWND dialog, const CourseRecord& course) {
  // The selection has to be read before the reset, which clears it. On the first fill it is -1 and
  // the first tee is selected instead.
  const int remembered = SelectedTee(dialog);
  SendMessageA(TeeList(dialog), CB_RESETCONTENT, 0, 0);
  const int count = TeeCount(course);
  for (int t = 0; t < count; ++t) {
    const std::string name(FieldText(course.teeName[t]));
    SendMessageA(TeeList(dialog), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
  if (count > 0) SelectTeeItem(dialog, remembered >= 0 ? remembered : 0);
}

// Follows the number of items in the list, so it has to run after each command that may add or
// remove a tee. New stays enabled even at the maximum, where NewTee explains the refusal.
void SetTeeButtons(HWND dialog) {
  const BOOL any = TeeItems(dialog) > 0;
  EnableWindow(TeeList(dialog), any);
  EnableWindow(GetDlgItem(dialog, IDC_COURSE_EDIT_TEE), any);
  EnableWindow(GetDlgItem(dialog, IDC_COURSE_DELETE_TEE), any);
  EnableWindow(GetDlgItem(dialog, IDC_COURSE_NEW_TEE), TRUE);
}

void ShowCourse(HWND dialog, const CourseRecord& course) {
  SetDlgItemTextA(dialog, IDC_COURSE_NAME, std::string(FieldText(course.name)).c_str());
  SetDlgItemTextA(dialog, IDC_COURSE_CITY, std::string(FieldText(course.city)).c_str());
  SetDlgItemTextA(dialog, IDC_COURSE_STATE, std::string(FieldText(course.state)).c_str());
  SetDlgItemTextA(dialog, IDC_COURSE_COUNTRY, std::string(FieldText(course.country)).c_str());
  SetDlgItemTextA(dialog, IDC_COURSE_PHONE, std::string(FieldText(course.phone)).c_str());
  CheckDlgButton(dialog, IDC_COURSE_SYNC, course.syncFlag ? BST_CHECKED : BST_UNCHECKED);
  CheckRadioButton(dialog, IDC_COURSE_YARDS, IDC_COURSE_METERS,
                   (course.flags & COURSE_METERS) ? IDC_COURSE_METERS : IDC_COURSE_YARDS);
  FillTeeList(dialog, course);
  // The first tee must be selected before ShowTeeFields runs, since that reads the selection to
  // decide which tee to show.
  if (TeeItems(dialog) > 0) SelectTeeItem(dialog, 0);
  ShowTeeFields(dialog, course);
}

void RefillAfterTeeEdit(HWND dialog, const CourseRecord& course) {
  FillTeeList(dialog, course);
  ShowTeeFields(dialog, course);
}

void NewTee(HWND dialog, CourseEditor* editor) {
  CourseRecord& course = *editor->course;
  // The number of listed tees is also the index of the new one: with two tees listed, n is 2 and
  // the proposed name carries the number 3.
  const int n = TeeItems(dialog);
  if (n >= COURSE_MAX_TEES) {
    ShowFilledMessage(dialog, IDS_TEE_MAXIMUM, Number(COURSE_MAX_TEES), MB_OK | MB_ICONWARNING);
    return;
  }
  const std::string name = FillResText(IDS_TEE_NEW_NAME, Number(n + 1));
  SendMessageA(TeeList(dialog), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  SelectTeeItem(dialog, n);
  // The tee is set up in the record before its editor opens, so the editor starts with the name
  // and the holes copied from tee 0.
  StartNewTee(&course, n, name);
  // No round can refer to a tee that is only now being made, so the round count passed is 0.
  if (TeeEditorDialog(dialog, &course, n, 0)) {
    RefillAfterTeeEdit(dialog, course);
  } else {
    // Record and list are taken back together; otherwise the list would show a tee that the record
    // no longer names.
    UndoNewTee(&course, n);
    SendMessageA(TeeList(dialog), CB_DELETESTRING, n, 0);
    // After a cancelled first tee n - 1 is -1, which clears the selection and lets ShowTeeFields
    // empty the fields.
    SelectTeeItem(dialog, n - 1);
    ShowTeeFields(dialog, course);
  }
  SetTeeButtons(dialog);
}

void EditTee(HWND dialog, CourseEditor* editor) {
  const int t = SelectedTee(dialog);
  if (t < 0 || t >= COURSE_MAX_TEES) return;
  // The round count goes along because this tee may already be in use. A cancelled tee editor
  // leaves the list and fields as they are.
  if (TeeEditorDialog(dialog, editor->course, t, RoundsOnCourse(editor)))
    RefillAfterTeeEdit(dialog, *editor->course);
  SetTeeButtons(dialog);
}

// Rounds name their players' tees by index: deleting a tee moves them, so a course that
// rounds use is always asked about, with the count.
bool DeleteConfirmed(HWND dialog, CourseEditor* editor) {
  const int rounds = RoundsOnCourse(editor);
  if (rounds > 0)
    return ShowFilledMessage(dialog, IDS_TEE_DELETE_IN_USE, Number(rounds),
                             MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
  // The user's setting for delete questions counts only when no round uses the course.
  if (!SettingsReadConfirmDeletes()) return true;
  return ShowFilledMessage(dialog, IDS_TEE_DELETE, "", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void DeleteSelectedTee(HWND dialog, CourseEditor* editor) {
  // Taken before the item is removed, because DeleteTee expects the count from before the delete.
  const int listed = TeeItems(dialog);
  const int s = SelectedTee(dialog);
  if (listed == 0 || s < 0 || s >= COURSE_MAX_TEES) return;
  if (!DeleteConfirmed(dialog, editor)) return;
  SendMessageA(TeeList(dialog), CB_DELETESTRING, s, 0);
  // Removing the selected item leaves the list without a selection, so the tee that DeleteTee
  // names is selected before the fields are read again.
  const int next = DeleteTee(editor->course, s, listed);
  SelectTeeItem(dialog, next);
  ShowTeeFields(dialog, *editor->course);
  SetTeeButtons(dialog);
}

// Both checks come before the first write, so a refused OK leaves the record's texts and flags
// untouched and the dialog open.
bool Finish(HWND dialog, CourseRecord& course) {
  if (TeeItems(dialog) == 0) {
    ShowFilledMessage(dialog, IDS_COURSE_NO_TEES, "", MB_OK | MB_ICONWARNING);
    return false;
  }
  if (GetWindowTextLengthA(GetDlgItem(dialog, IDC_COURSE_NAME)) == 0) {
    ShowFilledMessage(dialog, IDS_COURSE_NO_NAME, "", MB_OK | MB_ICONWARNING);
    return false;
  }
  for (const TextField& field : TEXT_FIELDS) {
    size_t size = 0;
    char* target = FieldOf(course, field.id, &size);
    // Pasted text may carry tabs and other control characters: they are dropped.
    const std::string text = ReadPlainText(dialog, field.id, static_cast<int>(size));
    // The whole field is cleared first so that no end of a longer old text remains. The copy has
    // no bound of its own and depends on ReadPlainText keeping within the size it was given.
    std::memset(target, 0, size);
    std::memcpy(target, text.data(), text.size());
  }
  course.syncFlag = IsDlgButtonChecked(dialog, IDC_COURSE_SYNC) == BST_CHECKED ? 1 : 0;
  // Only the meters bit changes; the other bits of flags keep their stored values.
  if (IsDlgButtonChecked(dialog, IDC_COURSE_YARDS) == BST_CHECKED)
    course.flags = static_cast<uint16_t>(course.flags & ~COURSE_METERS);
  else
    course.flags = static_cast<uint16_t>(course.flags | COURSE_METERS);
  return true;
}

void Open(HWND dialog, CourseRecord& course, int addMode) {
  SetUpHoleList(dialog);
  for (const TextField& field : TEXT_FIELDS)
    SendDlgItemMessageA(dialog, field.id, EM_LIMITTEXT, field.limit, 0);
  // Add mode starts from an all-zero record, so whatever the caller left in the buffer is gone.
  // This must precede ShowCourse, which fills the controls from the record.
  if (addMode) std::memset(&course, 0, sizeof course);
  ShowCourse(dialog, course);
  CenterOverOwner(dialog);
  SetTeeButtons(dialog);
}

// Needed only while WM_INITDIALOG is handled; after that the dialog keeps just the editor pointer.
struct OpenRequest {
  CourseEditor* editor;
  int addMode;
};

INT_PTR CALLBACK CourseEditorProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* editor = reinterpret_cast<CourseEditor*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      const auto* request = reinterpret_cast<const OpenRequest*>(lParam);
      SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(request->editor));
      Open(dialog, *request->editor->course, request->addMode);
      return TRUE;
    }
    case WM_COMMAND:
      // Controls can send commands before WM_INITDIALOG has stored the pointer; those are left
      // alone.
      if (!editor) break;
      switch (LOWORD(wParam)) {
        case IDOK:
          if (Finish(dialog, *editor->course)) EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
        case IDC_COURSE_NEW_TEE: NewTee(dialog, editor); return TRUE;
        case IDC_COURSE_EDIT_TEE: EditTee(dialog, editor); return TRUE;
        case IDC_COURSE_DELETE_TEE: DeleteSelectedTee(dialog, editor); return TRUE;
        case IDC_COURSE_TEES:
          // The combo box sends this when the user picks a tee, not after CB_SETCURSEL, which is
          // why the tee commands call ShowTeeFields themselves.
          if (HIWORD(wParam) == CBN_SELCHANGE) ShowTeeFields(dialog, *editor->course);
          return TRUE;
      }
      break;
    case WM_NOTIFY:
      if (RefusesHoleColumnDrag(reinterpret_cast<const NMHDR*>(lParam))) {
        // A dialog procedure passes a notification's answer through DWLP_MSGRESULT; TRUE here
        // stops the drag, while the returned TRUE merely says that the message was handled.
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, TRUE);
        return TRUE;
      }
      break;
  }
  return FALSE;
}
}  // namespace

int CourseEditorDialog(HWND owner, CourseRecord* course, int addMode) {
  if (!course) return 0;
  // Both locals can live on the stack because DialogBoxParamA returns only after the dialog has
  // closed.
  CourseEditor editor{course};
  OpenRequest request{&editor, addMode};
  // A dialog that cannot be created returns a value other than IDOK and so counts as cancelled.
  return DialogBoxParamA(AppInstance(), MAKEINTRESOURCEA(IDD_COURSE_EDITOR), owner,
                         CourseEditorProc, reinterpret_cast<LPARAM>(&request)) == IDOK;
}
