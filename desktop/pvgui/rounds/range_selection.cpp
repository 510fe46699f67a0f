// Shift ranges in the Rounds list made with fewer row changes than the control makes
// (see range_selection.h).
#include "range_selection.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <array>
#include <vector>

namespace {
bool g_on = true;
std::array<int, 3> g_made{};

// Rows first to last; none when first > last.
struct Rows {
  int first, last;
  int Size() const { return std::max(0, last - first + 1); }
};

// Asked of the control's own procedure: a message sent to the list would come back to
// the view's procedure, and so here.
LRESULT Ask(WNDPROC own, HWND list, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return CallWindowProcA(own, list, message, wParam, lParam);
}

int AskInt(WNDPROC own, HWND list, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return static_cast<int>(Ask(own, list, message, wParam, lParam));
}

int Focused(WNDPROC own, HWND list) {
  return AskInt(own, list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED);
}

// The row the control takes a shift range to for the message: the clicked row, or where
// the key moves the focus (for Page Up and Page Down about a page away: only what the
// quicker ways cost depends on it). -1 when the control makes no shift range: with ctrl
// held too, it may keep the other rows' selection, so that is left to it; a shift key
// makes a range only when the focus has somewhere to go.
int RangeTarget(WNDPROC own, HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_LBUTTONDOWN && message != WM_KEYDOWN) return -1;
  if (GetWindowLongA(list, GWL_STYLE) & LVS_SINGLESEL) return -1;
  const int count = AskInt(own, list, LVM_GETITEMCOUNT);
  if (count <= 0) return -1;
  if (message == WM_LBUTTONDOWN) {
    if (!(wParam & MK_SHIFT) || (wParam & MK_CONTROL)) return -1;
    LVHITTESTINFO hit{};
    hit.pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const int item = AskInt(own, list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    const bool checkBox = (Ask(own, list, LVM_GETEXTENDEDLISTVIEWSTYLE) & LVS_EX_CHECKBOXES) &&
                          (hit.flags & LVHT_ONITEMSTATEICON);
    return item >= 0 && item < count && (hit.flags & LVHT_ONITEM) && !checkBox ? item : -1;
  }
  if (GetKeyState(VK_SHIFT) >= 0 || GetKeyState(VK_CONTROL) < 0) return -1;
  const int focused = Focused(own, list);
  if (focused < 0) return -1;
  const int page = AskInt(own, list, LVM_GETCOUNTPERPAGE);
  int target = -1;
  switch (wParam) {
    case VK_HOME: target = 0; break;
    case VK_END: target = count - 1; break;
    case VK_UP:
    case VK_DOWN:
      // Below the last row is past the end.
      target = AskInt(own, list, LVM_GETNEXTITEM, static_cast<WPARAM>(focused), wParam == VK_UP ? LVNI_ABOVE : LVNI_BELOW);
      if (target >= count) target = -1;
      break;
    case VK_PRIOR: target = page > 1 ? std::max(0, focused - page) : -1; break;
    case VK_NEXT: target = page > 1 ? std::min(count - 1, focused + page) : -1; break;
    default: break;
  }
  return target != focused ? target : -1;
}

void SetRowState(WNDPROC own, HWND list, int row, UINT mask, UINT state) {
  LVITEMA item{};
  item.stateMask = mask;
  item.state = state;
  Ask(own, list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

// Selects or unselects rows one by one, with `quiet` set.
template <typename Each>
void ChangeQuietly(bool& quiet, Each each) {
  const bool was = quiet;
  quiet = true;
  each();
  quiet = was;
}

void SetSelected(WNDPROC own, HWND list, const std::vector<int>& rows, UINT state, bool& quiet) {
  ChangeQuietly(quiet, [&] {
    for (int row : rows) SetRowState(own, list, row, LVIS_SELECTED, state);
  });
}

// Tells the parent of a change to many rows as the owner-data control does: every row
// unselected (row -1), or the rows from..to selected.
void TellParent(HWND list, UINT code, int from, int to, UINT oldState, UINT newState) {
  NMLISTVIEW change{};
  NMLVODSTATECHANGE range{};
  NMHDR& header = code == LVN_ODSTATECHANGED ? range.hdr : change.hdr;
  header.hwndFrom = list;
  header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(list));
  header.code = code;
  change.iItem = -1;
  change.uChanged = LVIF_STATE;
  change.uOldState = oldState;
  change.uNewState = newState;
  range.iFrom = from;
  range.iTo = to;
  range.uOldState = oldState;
  range.uNewState = newState;
  SendMessageA(GetParent(list), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

// The selected rows, when there are no more than `limit`.
bool FewSelected(WNDPROC own, HWND list, int selected, int limit, std::vector<int>* rows) {
  if (selected > limit) return false;
  rows->reserve(static_cast<size_t>(selected));
  for (int item = -1; static_cast<int>(rows->size()) < selected;) {
    item = AskInt(own, list, LVM_GETNEXTITEM, static_cast<WPARAM>(item), LVNI_SELECTED);
    if (item < 0) break;
    rows->push_back(item);
  }
  return true;
}

// The selection when it is one run of rows: `selected` rows from the first selected one
// with none selected after them.
bool SelectedRun(WNDPROC own, HWND list, int selected, Rows* run) {
  const int first = AskInt(own, list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
  if (first < 0) return false;
  *run = {first, first + selected - 1};
  return AskInt(own, list, LVM_GETNEXTITEM, static_cast<WPARAM>(run->last), LVNI_SELECTED) < 0;
}

// The pieces of `from` outside `to` (unselected) and of `to` outside `from` (selected).
std::array<std::pair<Rows, UINT>, 4> Difference(Rows from, Rows to) {
  return {{{{from.first, std::min(from.last, to.first - 1)}, 0},
           {{std::max(from.first, to.last + 1), from.last}, 0},
           {{to.first, std::min(to.last, from.first - 1)}, LVIS_SELECTED},
           {{std::max(to.first, from.last + 1), to.last}, LVIS_SELECTED}}};
}

int DifferenceSize(Rows from, Rows to) {
  int rows = 0;
  for (const auto& piece : Difference(from, to)) rows += piece.first.Size();
  return rows;
}

// The few selected rows unselected, then the message handed to the control. Should it
// make no range after all, the rows are selected again.
LRESULT ClearFirst(WNDPROC own, HWND list, UINT message, WPARAM wParam, LPARAM lParam,
                   const std::vector<int>& rows, bool& quiet) {
  SetSelected(own, list, rows, 0, quiet);
  TellParent(list, LVN_ITEMCHANGED, -1, -1, LVIS_SELECTED, 0);
  const LRESULT result = Ask(own, list, message, wParam, lParam);
  if (Ask(own, list, LVM_GETSELECTEDCOUNT) == 0) {
    SetSelected(own, list, rows, LVIS_SELECTED, quiet);
    TellParent(list, LVN_ODSTATECHANGED, rows.front(), rows.back(), 0, LVIS_SELECTED);
  }
  return result;
}

// The run of selected rows made the range from the anchor to where the input takes the
// focus, changing only the rows that differ.
LRESULT ChangeDifference(WNDPROC own, HWND list, UINT message, WPARAM wParam, LPARAM lParam, Rows run,
                         int mark, int target, bool& quiet) {
  LRESULT result = 0;
  int focus = target;
  if (message == WM_KEYDOWN) {
    const int before = Focused(own, list);
    std::array<BYTE, 256> keys{};
    GetKeyboardState(keys.data());
    std::array<BYTE, 256> focusOnly = keys;
    focusOnly[VK_SHIFT] = focusOnly[VK_LSHIFT] = focusOnly[VK_RSHIFT] = 0;
    focusOnly[VK_CONTROL] = 0x80;
    SetKeyboardState(focusOnly.data());
    result = Ask(own, list, message, wParam, lParam);
    SetKeyboardState(keys.data());
    focus = Focused(own, list);
    if (focus < 0 || focus == before) return result;  // the focus stays: no range
  }
  const Rows to{std::min(mark, focus), std::max(mark, focus)};
  ChangeQuietly(quiet, [&] {
    for (const auto& [rows, state] : Difference(run, to))
      for (int row = rows.first; row <= rows.last; ++row) SetRowState(own, list, row, LVIS_SELECTED, state);
  });
  TellParent(list, LVN_ODSTATECHANGED, to.first, to.last, 0, LVIS_SELECTED);
  if (message == WM_LBUTTONDOWN) {  // as the control: the focus to the row, and to the list
    SetRowState(own, list, focus, LVIS_FOCUSED, LVIS_FOCUSED);
    if (GetFocus() != list) SetFocus(list);
  }
  return result;
}
}  // namespace

LRESULT ForwardShiftRange(WNDPROC own, HWND list, UINT message, WPARAM wParam, LPARAM lParam, bool& quiet) {
  const int target = g_on ? RangeTarget(own, list, message, wParam, lParam) : -1;
  if (target < 0) return Ask(own, list, message, wParam, lParam);
  const int count = AskInt(own, list, LVM_GETITEMCOUNT);
  const int selected = AskInt(own, list, LVM_GETSELECTEDCOUNT);
  // A row changed by itself costs about three rows of the control's own pass, which
  // walks every row when any is selected, then the range.
  std::vector<int> rows;
  if (selected > 0 && FewSelected(own, list, selected, count / 4, &rows)) {
    ++g_made[static_cast<size_t>(RangeWay::cleared)];
    return ClearFirst(own, list, message, wParam, lParam, rows, quiet);
  }
  const int mark = AskInt(own, list, LVM_GETSELECTIONMARK);
  Rows run{};
  if (selected > 0 && mark >= 0 && mark < count && SelectedRun(own, list, selected, &run)) {
    const Rows to{std::min(mark, target), std::max(mark, target)};
    if (3 * DifferenceSize(run, to) < count + to.Size()) {
      ++g_made[static_cast<size_t>(RangeWay::changed)];
      return ChangeDifference(own, list, message, wParam, lParam, run, mark, target, quiet);
    }
  }
  ++g_made[static_cast<size_t>(RangeWay::control)];
  return Ask(own, list, message, wParam, lParam);
}

bool SetQuickShiftRanges(bool on) {
  const bool was = g_on;
  g_on = on;
  return was;
}

int ShiftRangesMade(RangeWay way) { return g_made[static_cast<size_t>(way)]; }
