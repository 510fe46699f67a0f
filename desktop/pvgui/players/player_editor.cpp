/*
 * Runs a modal dialog over a player record that belongs to the caller. Opening it in edit mode
 * copies the record into the controls, and OK copies the controls back; in between the buffer
 * stays untouched, which is what makes Cancel harmless. A small state block on the caller's stack
 * travels through the creation parameter into DWLP_USER, where later messages find it. The chosen
 * handicap kind governs whether the value may be taken from the player's rounds, and the two
 * handicap record buttons work from the sex chosen in the open dialog, not the stored one.
 */
#include "player_editor.h"

#include <array>
#include <string>

#include "shell/app_state.h"
#include "bounded_text.h"
#include "kit/center_window.h"
#include "kit/number_field.h"
#include "core/handicap_entry.h"
#include "pattern_text.h"
#include "record_readings.h"
#include "kit/res_text.h"
#include "resources/resource.h"
#include "kit/page_file.h"
#include "players/handicap_record_dialog.h"
#include "stats/handicap_record_text.h"

namespace {
constexpr int FULL_NAME_LIMIT = 19;
constexpr int SHORT_NAME_LIMIT = 6;
constexpr int VALUE_LIMIT = 4;
// EM_LIMITTEXT holds back typing but not text the program sets, so a value filled in by FromRounds
// or ShowPlayer may be longer than VALUE_LIMIT.
constexpr int VALUE_READ = 9;  // what OK reads of the value text, typed or not
// A text's position here becomes its list item's index, and OnOk stores that index as
// handicapKind, so the order must follow the HANDICAP_KIND values.
constexpr std::array<UINT, HANDICAP_KIND_COUNT> KIND_TEXTS = {
    IDS_KIND_HANDICAP, IDS_KIND_USGA_INDEX, IDS_KIND_AVERAGE};

// Lives on PlayerEditorDialog's stack; the pointer kept in the dialog stays valid because the
// modal call returns only after the dialog is gone.
struct EditorState {
  PlayerRecord* player;
  PlayerEditorMode mode;
};

void FillKindList(HWND dialog) {
  HWND kinds = GetDlgItem(dialog, IDC_PLAYER_KIND);
  SendMessageA(kinds, CB_RESETCONTENT, 0, 0);
  for (UINT id : KIND_TEXTS) {
    std::array<char, 64> text;
    LoadResText(id, text.data(), static_cast<int>(text.size()));
    // Item index and kind agree only while the list keeps insertion order; a sorted combo box
    // style would break the match.
    SendMessageA(kinds, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.data()));
  }
  SendMessageA(kinds, CB_SETCURSEL, HANDICAP_KIND_HANDICAP, 0);
}

void SetText(HWND dialog, int id, std::string_view text) {
  // A string_view need not end in a 0, which the Windows call requires, hence the copy.
  const std::string copy(text);
  SetDlgItemTextA(dialog, id, copy.c_str());
}

// The field's text, control characters (from a paste) dropped.
std::string GetText(HWND dialog, int id, int limit) {
  // One more than the limit is asked for, capped at 32: the full name's 19 gives 20, the value's 9
  // gives 10.
  return ReadPlainText(dialog, id, limit + 1 < 32 ? limit + 1 : 32);
}

// "From Rounds" is offered while the kind is the USGA index.
void EnableFromRounds(HWND dialog) {
  // With nothing selected CB_GETCURSEL gives -1, which matches no kind, so the button is disabled.
  const LRESULT kind = SendDlgItemMessageA(dialog, IDC_PLAYER_KIND, CB_GETCURSEL, 0, 0);
  EnableWindow(GetDlgItem(dialog, IDC_PLAYER_FROM_ROUNDS), kind == HANDICAP_KIND_USGA_INDEX);
}

std::string FromRoundsNote(const HandicapRecord& record) {
  const PageTexts texts = ProgramPageTexts();
  // Without an index the note carries the number of counting rounds found so far.
  if (!record.hasIndex) return FillPattern(texts(IDS_FROM_ROUNDS_NEEDS), {std::to_string(record.counting.size())});
  std::string note = HandicapBasisText(record, texts, IDS_FROM_ROUNDS_BEST, IDS_FROM_ROUNDS_BEST_LESS);
  // The last revision is the one behind the current index, so back() relies on a record with an
  // index holding at least one revision. A cap is appended after a semicolon only when there is
  // one to report.
  if (const std::string cap = HandicapCapText(record.revisions.back(), texts); !cap.empty()) note += "; " + cap;
  return note;
}

// The sex as chosen in the open dialog: the record is of the player being edited.
int32_t ChosenSex(HWND dialog) { return IsDlgButtonChecked(dialog, IDC_PLAYER_FEMALE) == BST_CHECKED ? 1 : 0; }

// Fills the value with the current index of the player's handicap record, and says how
// it was found or why there is none. Nothing of the stored handicap enters it: net
// double bogey comes from the index in force on each day of the record itself.
void FromRounds(HWND dialog, const PlayerRecord& player) {
  const HandicapRecord record = ReadHandicapRecord(player.recordId, ChosenSex(dialog));
  // Without an index the value field keeps what it had; only the note below changes.
  if (record.hasIndex)
    SetText(dialog, IDC_PLAYER_HANDICAP_VALUE, HandicapValueText(HANDICAP_KIND_USGA_INDEX, CurrentIndex(record)));
  SetText(dialog, IDC_PLAYER_FROM_ROUNDS_NOTE, FromRoundsNote(record));
}

// The record of the player as edited, over the editor.
void ShowRecord(HWND dialog, const PlayerRecord& player) {
  // Works on a copy, so looking at the record with a half-edited name or sex leaves the caller's
  // buffer alone if the editor is then cancelled.
  PlayerRecord shown = player;
  SetFieldText(shown.fullName, GetText(dialog, IDC_PLAYER_FULL_NAME, FULL_NAME_LIMIT));
  shown.sex = ChosenSex(dialog);
  HandicapRecordDialog(dialog, shown);
}

void ShowPlayer(HWND dialog, const PlayerRecord& player) {
  // The owner's full name and sync flag are locked. Disabled controls still hold their contents,
  // so OnOk reads the same values back.
  const BOOL editable = player.recordId != OWNER_PLAYER_ID;
  EnableWindow(GetDlgItem(dialog, IDC_PLAYER_FULL_NAME), editable);
  EnableWindow(GetDlgItem(dialog, IDC_PLAYER_SYNC), editable);
  SetText(dialog, IDC_PLAYER_FULL_NAME, FieldText(player.fullName));
  SetText(dialog, IDC_PLAYER_SHORT_NAME, FieldText(player.shortName));
  CheckRadioButton(dialog, IDC_PLAYER_MALE, IDC_PLAYER_FEMALE,
                   player.sex != 0 ? IDC_PLAYER_FEMALE : IDC_PLAYER_MALE);
  CheckDlgButton(dialog, IDC_PLAYER_SYNC, player.syncFlag ? BST_CHECKED : BST_UNCHECKED);
  SetText(dialog, IDC_PLAYER_HANDICAP_VALUE, HandicapValueText(player.handicapKind, player.handicapValue));
  // A kind beyond the list selects nothing rather than reading past it.
  SendMessageA(GetDlgItem(dialog, IDC_PLAYER_KIND), CB_SETCURSEL,
               static_cast<WPARAM>(HandicapKindItem(player.handicapKind)), 0);
}

// The order matters: the kind list must be filled before ShowPlayer can select in it, and
// EnableFromRounds comes last because it reads that selection. The sync box is checked as the
// default for a new player; in edit mode ShowPlayer replaces it with the stored flag.
void OnInit(HWND dialog, EditorState* state) {
  SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
  FillKindList(dialog);
  CheckDlgButton(dialog, IDC_PLAYER_SYNC, BST_CHECKED);
  SendDlgItemMessageA(dialog, IDC_PLAYER_FULL_NAME, EM_LIMITTEXT, FULL_NAME_LIMIT, 0);
  SendDlgItemMessageA(dialog, IDC_PLAYER_SHORT_NAME, EM_LIMITTEXT, SHORT_NAME_LIMIT, 0);
  SendDlgItemMessageA(dialog, IDC_PLAYER_HANDICAP_VALUE, EM_LIMITTEXT, VALUE_LIMIT, 0);
  if (state->mode == PLAYER_EDIT) {
    ShowPlayer(dialog, *state->player);
  } else {
    CheckRadioButton(dialog, IDC_PLAYER_MALE, IDC_PLAYER_FEMALE, IDC_PLAYER_MALE);
  }
  EnableFromRounds(dialog);
  CenterOverOwner(dialog);
}

// Overwrites just the edited fields of the caller's record; recordId in particular stays, so the
// caller can still store it under the same id.
void OnOk(HWND dialog, const EditorState& state) {
  PlayerRecord& player = *state.player;
  SetFieldText(player.fullName, GetText(dialog, IDC_PLAYER_FULL_NAME, FULL_NAME_LIMIT));
  SetFieldText(player.shortName, GetText(dialog, IDC_PLAYER_SHORT_NAME, SHORT_NAME_LIMIT));
  std::string value = GetText(dialog, IDC_PLAYER_HANDICAP_VALUE, VALUE_READ);
  // An emptied field counts as zero, so the parsers below get a number.
  if (value.empty()) value = "0";
  player.handicapKind = static_cast<int32_t>(
      SendDlgItemMessageA(dialog, IDC_PLAYER_KIND, CB_GETCURSEL, 0, 0));
  // The kind has to be read first, because it picks the parser: an index has its own text form,
  // the other kinds are whole numbers.
  player.handicapValue = player.handicapKind == HANDICAP_KIND_USGA_INDEX
                             ? ParseUsgaIndexText(value)
                             : ParseIntegerText(value);
  player.sex = IsDlgButtonChecked(dialog, IDC_PLAYER_MALE) == BST_CHECKED ? 0 : 1;
  player.syncFlag = IsDlgButtonChecked(dialog, IDC_PLAYER_SYNC) == BST_CHECKED ? 1 : 0;
  EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK EditorProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null until WM_INITDIALOG has stored it; some messages, such as WM_SETFONT, arrive earlier, so
  // the command cases test it.
  auto* state = reinterpret_cast<EditorState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      OnInit(dialog, reinterpret_cast<EditorState*>(lParam));
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
          if (state) OnOk(dialog, *state);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, IDCANCEL);
          return TRUE;
        case IDC_PLAYER_FROM_ROUNDS:
          if (state && HIWORD(wParam) == BN_CLICKED) FromRounds(dialog, *state->player);
          return TRUE;
        case IDC_PLAYER_HANDICAP_RECORD:
          if (state && HIWORD(wParam) == BN_CLICKED) ShowRecord(dialog, *state->player);
          return TRUE;
        case IDC_PLAYER_KIND:
          if (HIWORD(wParam) == CBN_SELCHANGE) EnableFromRounds(dialog);
          return TRUE;
        default:
          return FALSE;
      }
    default:
      return FALSE;
  }
}
}  // namespace

int PlayerEditorDialog(HWND owner, PlayerRecord* buffer, PlayerEditorMode mode) {
  if (!buffer) return 0;
  EditorState state{buffer, mode};
  const INT_PTR result = DialogBoxParamA(AppInstance(), MAKEINTRESOURCEA(IDD_PLAYER), owner,
                                         EditorProc, reinterpret_cast<LPARAM>(&state));
  // A dialog that could not be created returns 0 or -1, which counts as cancelled here.
  return result == IDOK;
}
