// Shift ranges in the Rounds list: the selected rows unselected before the control makes
// the range (see range_selection.h).
#include "range_selection.h"

#include <commctrl.h>
#include <windowsx.h>

#include <vector>

namespace {
bool g_on = true;
int g_cleared;

// Asked of the control's own procedure: a message sent to the list would come back to
// the view's procedure, and so here.
LRESULT Ask(WNDPROC own, HWND list, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return CallWindowProcA(own, list, message, wParam, lParam);
}

// Whether the control will make a shift range for the message. A shift key moves the
// focus, and makes a range, only when the focus has somewhere to go; with ctrl held too
// the control may keep the other rows' selection, so that is left to it.
bool MakesShiftRange(WNDPROC own, HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_LBUTTONDOWN && message != WM_KEYDOWN) return false;
  if (GetWindowLongA(list, GWL_STYLE) & LVS_SINGLESEL) return false;
  const int count = static_cast<int>(Ask(own, list, LVM_GETITEMCOUNT));
  if (count <= 0) return false;
  if (message == WM_LBUTTONDOWN) {
    if (!(wParam & MK_SHIFT) || (wParam & MK_CONTROL)) return false;
    LVHITTESTINFO hit{};
    hit.pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const int item = static_cast<int>(Ask(own, list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    const bool checkBox = (Ask(own, list, LVM_GETEXTENDEDLISTVIEWSTYLE) & LVS_EX_CHECKBOXES) &&
                          (hit.flags & LVHT_ONITEMSTATEICON);
    return item >= 0 && item < count && (hit.flags & LVHT_ONITEM) && !checkBox;
  }
  if (GetKeyState(VK_SHIFT) >= 0 || GetKeyState(VK_CONTROL) < 0) return false;
  const int focused = static_cast<int>(Ask(own, list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
  if (focused < 0) return false;
  switch (wParam) {
    case VK_HOME: return focused != 0;
    case VK_END: return focused != count - 1;
    case VK_UP:
    case VK_DOWN: {
      const int next = static_cast<int>(
          Ask(own, list, LVM_GETNEXTITEM, static_cast<WPARAM>(focused), wParam == VK_UP ? LVNI_ABOVE : LVNI_BELOW));
      return next >= 0 && next < count && next != focused;  // below the last row is past the end
    }
    case VK_PRIOR: return focused > 0 && Ask(own, list, LVM_GETCOUNTPERPAGE) > 1;
    case VK_NEXT: return focused < count - 1 && Ask(own, list, LVM_GETCOUNTPERPAGE) > 1;
    default: return false;
  }
}

// The selected rows, when there are no more than `limit`.
bool FewSelected(WNDPROC own, HWND list, int limit, std::vector<int>* rows) {
  const int selected = static_cast<int>(Ask(own, list, LVM_GETSELECTEDCOUNT));
  if (selected > limit) return false;
  rows->reserve(static_cast<size_t>(selected));
  for (int item = -1; static_cast<int>(rows->size()) < selected;) {
    item = static_cast<int>(Ask(own, list, LVM_GETNEXTITEM, static_cast<WPARAM>(item), LVNI_SELECTED));
    if (item < 0) break;
    rows->push_back(item);
  }
  return true;
}

void SetSelected(WNDPROC own, HWND list, const std::vector<int>& rows, UINT state, bool& quiet) {
  const bool was = quiet;
  quiet = true;
  LVITEMA item{};
  item.stateMask = LVIS_SELECTED;
  item.state = state;
  for (int row : rows) Ask(own, list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  quiet = was;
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
}  // namespace

LRESULT ForwardClearingRangeStart(WNDPROC own, HWND list, UINT message, WPARAM wParam, LPARAM lParam,
                                  bool& quiet) {
  std::vector<int> rows;
  // Unselecting a row by itself costs a few times a row of the control's own pass.
  if (!g_on || !MakesShiftRange(own, list, message, wParam, lParam) ||
      !FewSelected(own, list, static_cast<int>(Ask(own, list, LVM_GETITEMCOUNT) / 4), &rows) || rows.empty())
    return Ask(own, list, message, wParam, lParam);
  ++g_cleared;
  SetSelected(own, list, rows, 0, quiet);
  TellParent(list, LVN_ITEMCHANGED, -1, -1, LVIS_SELECTED, 0);
  const LRESULT result = Ask(own, list, message, wParam, lParam);
  if (Ask(own, list, LVM_GETSELECTEDCOUNT) == 0) {  // no range after all: as it was
    SetSelected(own, list, rows, LVIS_SELECTED, quiet);
    TellParent(list, LVN_ODSTATECHANGED, rows.front(), rows.back(), 0, LVIS_SELECTED);
  }
  return result;
}

bool SetRangeStartCleared(bool on) {
  const bool was = g_on;
  g_on = on;
  return was;
}

int ClearedRangeStarts() { return g_cleared; }
