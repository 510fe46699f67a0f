// Shift ranges in the Rounds list without the list's slow start. Before a shift-click or a
// shift key selects its range, the list control unselects all its rows, and when any row
// is selected it does so row by row over the whole list: under Wine that alone takes
// about as long as selecting every row. When few rows are selected they are unselected
// here first, one by one, so the control finds none selected and walks only the range.
// Everything else (the range, the anchor, the focus, the scrolling, its notifications)
// is still the control's own doing.
#pragma once

#include <windows.h>

// Hands a message to the list's own procedure `own`. When it is a shift range (a
// shift-click on a row; shift with Home, End, Page Up, Page Down, Up or Down) and at most
// a quarter of the rows are selected, those rows are unselected first with `quiet` set
// (the view drops the list's row notifications while it is), and the parent is told once,
// as the control tells it when it unselects every row. Should the control then make no
// range after all, the rows are selected again.
LRESULT ForwardClearingRangeStart(WNDPROC own, HWND list, UINT message, WPARAM wParam, LPARAM lParam,
                                  bool& quiet);

// Off, every message goes to the control as it is (the suites compare the two). Returns
// the previous setting.
bool SetRangeStartCleared(bool on);

// How many shift ranges have started with the selected rows cleared here (the suites
// check which inputs take this way).
int ClearedRangeStarts();
