/*
 * Edits one tee of a course in a modal dialog: its name, ratings and slopes for men and women, and
 * the length, par and handicap of each hole. Opening copies the tee into the fields. OK reads and
 * checks every field before the first write to the caller's record, so a refused entry leaves the
 * record unchanged and the dialog open, and Cancel never touches it. Saving the record is left to
 * the caller.
 */
#include "tee_editor.h"

#include <array>
#include <cstdio>
#include <string>

#include "shell/app_state.h"
#include "bounded_text.h"
#include "kit/center_window.h"
#include "kit/number_field.h"
#include "core/course_tees.h"
#include "record_readings.h"
#include "kit/message_box.h"
#include "kit/res_text.h"
#include "resources/resource.h"

namespace {
// What the dialog procedure needs, handed over as one pointer. The course is the caller's own
// record, not a copy, and the round count serves only the question asked when a name is emptied.
struct TeeEditor {
  CourseRecord* course;
  int tee;
  int roundsOnCourse;
};

// Longest texts the fields take from the keyboard: each fits what the editor stores.
constexpr int NAME_LIMIT = 12;
constexpr int RATING_LIMIT = 8;  // room to show a mistyped rating before it is refused
constexpr int SLOPE_LIMIT = 3;
constexpr int PAR_LIMIT = 1;
constexpr int HANDICAP_LIMIT = 2;
constexpr int LENGTH_LIMIT = 5;

void SetNumber(HWND dialog, int id, int value) {
  // Room enough for any 32-bit value: "-2147483648" takes 11 characters and the null a twelfth.
  std::array<char, 16> text;
  std::snprintf(text.data(), text.size(), "%d", value);
  SetDlgItemTextA(dialog, id, text.data());
}

// The limit holds for what the user enters; text set by the program is not cut, so a longer stored
// value still shows in full.
void Limit(HWND dialog, int id, int limit) {
  SendDlgItemMessageA(dialog, id, EM_LIMITTEXT, limit, 0);
}

// The largest number each field holds: as many digits as its typing limit.
constexpr int SLOPE_MAX = 999;
constexpr int PAR_MAX = 9;
constexpr int HANDICAP_MAX = 99;
constexpr int LENGTH_MAX = 99999;

// A field's name for its message: the text id, with the hole number where it has one.
std::string FieldName(UINT id, int hole) {
  std::array<char, 64> name;
  // Holes count from 0 in the code and from 1 in messages, so index 4 is named as hole 5.
  FormatResText(name.data(), static_cast<int>(name.size()), id, hole + 1);
  return name.data();
}

std::string ReadText(HWND dialog, int id) {
  std::array<char, 64> text{};
  GetDlgItemTextA(dialog, id, text.data(), static_cast<int>(text.size()));
  return text.data();
}

void ShowTee(HWND dialog, const CourseRecord& course, int t) {
  Limit(dialog, IDC_TEE_NAME, NAME_LIMIT);
  SetDlgItemTextA(dialog, IDC_TEE_NAME, std::string(FieldText(course.teeName[t])).c_str());
  const int ratingIds[2] = {IDC_TEE_MEN_RATING, IDC_TEE_WOMEN_RATING};
  const int slopeIds[2] = {IDC_TEE_MEN_SLOPE, IDC_TEE_WOMEN_SLOPE};
  // Index 0 is men and 1 is women, here, in Store and in the record's rating and slope arrays; the
  // three must agree.
  for (int sex = 0; sex < 2; ++sex) {
    Limit(dialog, ratingIds[sex], RATING_LIMIT);
    Limit(dialog, slopeIds[sex], SLOPE_LIMIT);
    AcceptWholePastes(dialog, slopeIds[sex]);
    SetDlgItemTextA(dialog, ratingIds[sex], FormatRating(course.rating[t][sex]).c_str());
    SetNumber(dialog, slopeIds[sex], course.slope[t][sex]);
  }
  for (int h = 0; h < HOLE_COUNT; ++h) {
    // The control ids of each kind run in hole order without gaps: hole 5 is the first id plus 4.
    // Renumbering them in the resources would attach values to the wrong holes.
    Limit(dialog, IDC_TEE_LENGTH_FIRST + h, LENGTH_LIMIT);
    Limit(dialog, IDC_TEE_PAR_FIRST + h, PAR_LIMIT);
    Limit(dialog, IDC_TEE_HANDICAP_FIRST + h, HANDICAP_LIMIT);
    for (int first : {IDC_TEE_LENGTH_FIRST, IDC_TEE_PAR_FIRST, IDC_TEE_HANDICAP_FIRST})
      AcceptWholePastes(dialog, first + h);
    SetNumber(dialog, IDC_TEE_LENGTH_FIRST + h, course.holeLength[t][h]);
    SetNumber(dialog, IDC_TEE_PAR_FIRST + h, course.holePar[t][h]);
    SetNumber(dialog, IDC_TEE_HANDICAP_FIRST + h, course.holeHandicap[t][h]);
  }
}

// Emptying the name removes the tee from the course; rounds that use it would show
// their players on another tee without a word, so that is asked first.
bool NameChangeAccepted(HWND dialog, const TeeEditor& editor, const std::string& name) {
  // No question when the name is still filled or no rounds are at stake.
  if (!name.empty() || editor.roundsOnCourse <= 0) return true;
  // A tee that had no name before loses nothing by staying unnamed.
  if (FieldText(editor.course->teeName[editor.tee]).empty()) return true;
  // The second button is the default, so pressing Enter answers No and keeps the tee.
  return ShowFilledMessage(dialog, IDS_TEE_EMPTY_IN_USE,
                           std::to_string(editor.roundsOnCourse),
                           MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

// Returns true only after the whole tee is written. Up to the last check the values sit in locals,
// so each early return leaves the record as it was.
bool Store(HWND dialog, const TeeEditor& editor) {
  const int men = ParseRatingText(ReadText(dialog, IDC_TEE_MEN_RATING));
  const int women = ParseRatingText(ReadText(dialog, IDC_TEE_WOMEN_RATING));
  // A negative result marks text that is not a rating. Either field failing gives the same
  // message.
  if (men < 0 || women < 0) {
    std::array<char, 64> caption;
    LoadResText(IDS_RATING_CAPTION, caption.data(), static_cast<int>(caption.size()));
    std::array<char, 128> text;
    LoadResText(IDS_RATING_FORM, text.data(), static_cast<int>(text.size()));
    MessageBoxA(nullptr, text.data(), caption.data(), MB_OK | MB_ICONWARNING);
    return false;
  }
  // Every number is read before anything is stored: one that does not fit is named.
  int slopes[2];
  const UINT slopeNames[2] = {IDS_TEE_FIELD_MEN_SLOPE, IDS_TEE_FIELD_WOMEN_SLOPE};
  const int slopeIds[2] = {IDC_TEE_MEN_SLOPE, IDC_TEE_WOMEN_SLOPE};
  for (int sex = 0; sex < 2; ++sex) {
    if (!ReadNumberField(dialog, slopeIds[sex], FieldName(slopeNames[sex], 0), 0, SLOPE_MAX,
                         &slopes[sex])) {
      return false;
    }
  }
  std::array<int, HOLE_COUNT> pars{}, lengths{}, handicaps{};
  for (int h = 0; h < HOLE_COUNT; ++h) {
    // The checks stop at the first field refused, going hole by hole in the order par, length,
    // handicap, so one press of OK reports one number at most.
    if (!ReadNumberField(dialog, IDC_TEE_PAR_FIRST + h, FieldName(IDS_TEE_FIELD_PAR, h), 0, PAR_MAX,
                         &pars[h]) ||
        !ReadNumberField(dialog, IDC_TEE_LENGTH_FIRST + h, FieldName(IDS_TEE_FIELD_LENGTH, h), 0,
                         LENGTH_MAX, &lengths[h]) ||
        !ReadNumberField(dialog, IDC_TEE_HANDICAP_FIRST + h, FieldName(IDS_TEE_FIELD_HANDICAP, h),
                         0, HANDICAP_MAX, &handicaps[h])) {
      return false;
    }
  }
  const std::string name = ReadPlainText(dialog, IDC_TEE_NAME, NAME_LIMIT + 1);
  // Asked after the numbers have passed, so the user does not confirm a removal that a bad number
  // would then hold up. Answering No returns to the open dialog.
  if (!NameChangeAccepted(dialog, editor, name)) return false;
  // Nothing below can return early, so the tee changes as a whole.
  CourseRecord& course = *editor.course;
  const int t = editor.tee;
  course.rating[t][0] = men;
  course.rating[t][1] = women;
  SetFieldText(course.teeName[t], name);
  course.slope[t][0] = slopes[0];
  course.slope[t][1] = slopes[1];
  for (int h = 0; h < HOLE_COUNT; ++h) {
    // Par and handicap go through a clamp, while length and slope are stored as read. The casts to
    // unsigned lose nothing, because the accepted range starts at 0.
    course.holePar[t][h] = ClampHolePar(static_cast<unsigned>(pars[h]));
    course.holeLength[t][h] = lengths[h];
    course.holeHandicap[t][h] = ClampHoleHandicap(static_cast<unsigned>(handicaps[h]));
  }
  return true;
}

INT_PTR CALLBACK TeeEditorProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* editor = reinterpret_cast<TeeEditor*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      editor = reinterpret_cast<TeeEditor*>(lParam);
      // Stored before ShowTee, because setting the fields' texts can send WM_COMMAND back to this
      // procedure.
      SetWindowLongPtrA(dialog, DWLP_USER, lParam);
      ShowTee(dialog, *editor->course, editor->tee);
      CenterOverOwner(dialog);
      return TRUE;
    case WM_COMMAND:
      // Null until WM_INITDIALOG has stored the pointer, so an earlier command is passed over.
      if (!editor) break;
      switch (LOWORD(wParam)) {
        case IDOK:
          // When Store refuses, the dialog stays open with the user's entries in place.
          if (Store(dialog, *editor)) EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
      }
      break;
  }
  return FALSE;
}
}  // namespace

int TeeEditorDialog(HWND owner, CourseRecord* course, int tee, int roundsOnCourse) {
  // The tee number indexes the record's arrays, so one out of range is turned away before the
  // dialog opens, with the same result as Cancel.
  if (!course || tee < 0 || tee >= COURSE_MAX_TEES) return 0;
  // A local is enough here: the modal call does not return until the dialog has closed.
  TeeEditor editor{course, tee, roundsOnCourse};
  // Comparing with IDOK also turns the 0 or -1 of a dialog that could not be created into 0.
  return DialogBoxParamA(AppInstance(), MAKEINTRESOURCEA(IDD_TEE_EDITOR), owner, TeeEditorProc,
                         reinterpret_cast<LPARAM>(&editor)) == IDOK;
}
