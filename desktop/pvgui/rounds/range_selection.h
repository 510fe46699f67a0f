// Shift ranges in the Rounds list without the list control's slow start. Before a
// shift-click or a shift key selects its range, the control unselects all its rows, and
// when any row is selected it does so row by row over the whole list: under Wine that
// alone takes about as long as selecting every row. Two quicker ways, picked by what
// they cost:
// - Few rows selected: they are unselected here first, one by one. The control then finds
//   none selected and walks only the range, and does all the rest itself (the anchor,
//   the focus, the scrolling, its notifications).
// - The selection one run of rows that the new range mostly shares (shift+Up after
//   shift+End): only the rows that change are changed here. A key moves the focus as the
//   control moves it for the same key with ctrl held instead of shift (the focus alone,
//   scrolled into view); a click moves it to the clicked row. The parent is told of the
//   range once. The anchor stays where it is, as with the control.
#pragma once

#include <windows.h>

// Hands a message to the list's own procedure `own`, making a shift range one of the
// quicker ways when one of them costs less. `quiet` is set while rows change here one by
// one (the view drops the list's row notifications while it is).
LRESULT ForwardShiftRange(WNDPROC own, HWND list, UINT message, WPARAM wParam, LPARAM lParam, bool& quiet);

// Off, every message goes to the control as it is (the suites compare the two). Returns
// the previous setting.
bool SetQuickShiftRanges(bool on);

// How many shift ranges were made each way (the suites check which inputs take which).
enum class RangeWay { control, cleared, changed };
int ShiftRangesMade(RangeWay way);
