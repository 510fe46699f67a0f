// Show and layout of a view whose only pane is one list in the tab's display area.
#pragma once

#include <windows.h>

// Shows the list; selects and scrolls to the first row when none is selected; focus.
void ShowListPane(HWND list);
// Places the list (or any pane) 4 pixels (at 96 dpi) inside the tab's display area.
void LayoutListPane(HWND list, int left, int top, int right, int bottom, int headerHeight);
