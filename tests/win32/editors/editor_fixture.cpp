/*
 * Builds courses, players and rounds with predictable values and runs the round and scores editors
 * under scripted input. A test stores a course and players, passes their ids to MakeRound and
 * hands the round to one of the Run functions. The drive callback works on the open dialog with
 * the typing, choosing and reading helpers here, while further steps answer the dialogs that
 * follow. SetUp opens the database that the store helpers write to, and TearDown closes it.
 */
#include "editor_fixture.h"

#include <windows.h>
#include <commctrl.h>

#include "bounded_text.h"
#include "lcwin.h"
#include "rounds/round_editor.h"
#include "rounds/scores_editor.h"

// All tees share the same pars: four 3s, two 5s and twelve 4s, 70 in total. Slope rises by 10 and
// length by 5 from tee to tee, so a wrong tee shows in the numbers. The tee par and the second
// rating stay 0.
CourseRecord MakeCourse(const char* name, int tees) {
  CourseRecord course{};
  SetFieldText(course.name, name);
  SetFieldText(course.city, "Pinvale");
  for (int t = 0; t < tees && t < COURSE_MAX_TEES; ++t) {
    std::string tee = "Tee" + std::to_string(t + 1);
    SetFieldText(course.teeName[t], tee);
    course.slope[t][0] = 113 + 10 * t;
    course.slope[t][1] = 120 + 10 * t;
    course.rating[t][0] = 700 + t;
    for (int h = 0; h < HOLE_COUNT; ++h) {
      const int hole = h + 1;
      course.holePar[t][h] = (hole == 3 || hole == 8 || hole == 12 || hole == 17) ? 3
                             : (hole == 5 || hole == 14)                          ? 5
                                                                                  : 4;
      course.holeLength[t][h] = 300 + 10 * h + 5 * t;
      course.holeHandicap[t][h] = h + 1;
    }
  }
  return course;
}

// The new id lands in the local copy, so callers must keep the returned value; 0 means that
// nothing was stored.
int StoreCourse(CourseRecord course) {
  return LcWinNewRecord(RECORD_COURSE, &course) ? course.recordId : 0;
}

int StorePlayer(const char* fullName, int kind, int value, int sex) {
  PlayerRecord player{};
  SetFieldText(player.fullName, fullName);
  // The short name is the first six characters, or the whole name if it is shorter.
  SetFieldText(player.shortName, std::string_view(fullName).substr(0, 6));
  player.handicapKind = kind;
  player.handicapValue = value;
  player.sex = sex;
  return LcWinNewRecord(RECORD_PLAYER, &player) ? player.recordId : 0;
}

int StoreRound(RoundRecord round) {
  return LcWinNewRecord(RECORD_ROUND, &round) ? round.recordId : 0;
}

RoundRecord ReadRound(int id) {
  RoundRecord round{};
  LcWinGetRecordByID(RECORD_ROUND, &round, id);
  return round;
}

// Scores depend on player index k and hole index h, so a mixed-up slot or hole is visible: for k =
// 1 and h = 5 there are 3 + 1 + 2 = 6 strokes and 1 + 1 = 2 putts. Ids beyond ROUND_MAX_PLAYERS
// are ignored.
RoundRecord MakeRound(int courseId, const std::vector<int>& playerIds) {
  RoundRecord round{};
  round.courseId = courseId;
  round.startTime = 3900000000u + 9 * 3600;  // a morning in 2023
  for (size_t k = 0; k < playerIds.size() && k < ROUND_MAX_PLAYERS; ++k) {
    RoundPlayer& slot = round.players[k];
    slot.playerId = playerIds[k];
    for (int h = 0; h < HOLE_COUNT; ++h) {
      slot.strokes[h] = 3 + static_cast<int>(k) + h % 3;
      slot.putts[h] = 1 + h % 2;
      // Only the seventh hole has penalties, and none for the first player, whose index is 0.
      slot.penalties[h] = (h == 6) ? static_cast<int>(k) : 0;
      slot.driveLength[h] = 200 + 10 * static_cast<int>(k) + h;
      slot.holeFlags[h] = (h % 4 == 0) ? HOLE_FAIRWAY : 0;
    }
    slot.courseHandicap = 10 + static_cast<int>(k);
    slot.teeIndex = 0;
    // A different value for each player, which lets a test see whether this field survives an edit
    // in its own slot.
    slot.reserved = 0x5A5A0000 + static_cast<int>(k);
  }
  return round;
}

void EditorTest::SetUp() {
  ASSERT_TRUE(LcWinOpenGolfDatabase(folder_.File("golf.gdb").c_str()));
  LcWinProcessPilotUser(0);
}

void EditorTest::TearDown() { LcWinCloseGolfDatabase(); }

// Returns the dialog's own result and leaves the number of answered dialogs in the member
// answered. The drive step goes first because the editor opens before any dialog it raises. The
// editor works on the caller's buffer.
int EditorTest::RunRoundEditor(RoundRecord* buffer, int addMode, std::function<void(HWND)> drive,
                               std::vector<DialogStep> more) {
  std::vector<DialogStep> steps{{"Round", std::move(drive)}};
  for (DialogStep& step : more) steps.push_back(std::move(step));
  int result = -1;
  answered = WithDialogs(steps, [&] { result = RoundEditorDialog(nullptr, buffer, addMode); });
  return result;
}

int EditorTest::RunScoresEditor(RoundRecord* round, std::function<void(HWND)> drive,
                                std::vector<DialogStep> more) {
  std::vector<DialogStep> steps{{"Pinvale Player Scores", std::move(drive)}};
  for (DialogStep& step : more) steps.push_back(std::move(step));
  int result = -1;
  answered = WithDialogs(steps, [&] { result = ScoresEditorDialog(nullptr, round); });
  return result;
}

// Looks up the focus again for each character, since a dialog may move it on after one is typed.
// Without a focus the assertion ends only this function, not the calling test.
void Type(const char* text) {
  for (const char* c = text; *c; ++c) {
    HWND focus = GetFocus();
    ASSERT_NE(focus, nullptr) << "no focus for '" << *c << "'";
    SendMessageA(focus, WM_CHAR, static_cast<unsigned char>(*c), 1);
  }
}

// Selecting the whole content makes the next typed character replace it.
void FocusBox(HWND dialog, int id) {
  HWND box = GetDlgItem(dialog, id);
  SetFocus(box);
  SendMessageA(box, EM_SETSEL, 0, -1);
}

int FocusId() {
  HWND focus = GetFocus();
  return focus ? GetDlgCtrlID(focus) : 0;
}

// CB_SETCURSEL does not notify the parent, so the selection change is sent by hand; without it the
// dialog would not react to the new choice.
void ChooseComboItem(HWND dialog, int id, int item) {
  HWND combo = GetDlgItem(dialog, id);
  SendMessageA(combo, CB_SETCURSEL, item, 0);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
}

// LB_SETCURSEL is just as silent as its combo box counterpart, so the notification follows here
// too.
void ChooseListBoxItem(HWND dialog, int id, int item) {
  HWND list = GetDlgItem(dialog, id);
  SendMessageA(list, LB_SETCURSEL, item, 0);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

void SelectListRow(HWND dialog, int id, int row) {
  HWND list = GetDlgItem(dialog, id);
  // Clears focus along with selection on all rows, so that the target row ends up as the only one
  // with either.
  ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void Click(HWND dialog, int id) {
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

std::vector<std::string> ListRows(HWND dialog, int id) {
  HWND list = GetDlgItem(dialog, id);
  std::vector<std::string> rows;
  const int count = ListView_GetItemCount(list);
  for (int i = 0; i < count; ++i) {
    char text[128] = "";
    ListView_GetItemText(list, i, 0, text, sizeof text);
    rows.push_back(text);
  }
  return rows;
}

std::vector<std::string> ComboItems(HWND dialog, int id) {
  HWND combo = GetDlgItem(dialog, id);
  std::vector<std::string> items;
  const int count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char text[128] = "";
    SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    items.push_back(text);
  }
  return items;
}

// Gives CB_ERR, which is -1, when nothing is selected.
int ComboSelection(HWND dialog, int id) {
  return static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0));
}

std::string Text(HWND dialog, int id) { return ControlText(dialog, id); }
// The indeterminate state of a three-state box counts as not checked.
bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
bool Enabled(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != 0; }
// Also false while the dialog itself is hidden, because IsWindowVisible takes the parents into
// account.
bool Visible(HWND dialog, int id) { return IsWindowVisible(GetDlgItem(dialog, id)) != 0; }

// The text must not be null and must live until the box has been answered.
DialogStep RecordMessage(std::string* text) {
  return {"Pinvale", [text](HWND box) {
            *text = MessageBoxText(box);
            PressButton(box, IDOK);
          }};
}
