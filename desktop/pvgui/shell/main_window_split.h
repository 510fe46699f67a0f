// The main window's side of the splitter: the bar of the Rounds or Courses tab.
#pragma once

#include <windows.h>

// For the set-cursor message: the splitter cursor over the bar; nonzero when set.
int SetMainSplitCursor(HWND mainWindow);
// Left button down at a client point (and the Split command): when the point is on the
// bar, drags it within the tab's display area; a move is stored as the tab's split
// ("Round Window Split", "Course Window Split") and handed to its view. Nonzero when
// the split changed: the main window is then laid out again.
int SplitterHitTest(HWND mainWindow, POINT point);
// The Split command: the mouse goes to the bar's centre and the drag starts there;
// nonzero when the split changed.
int SplitCommand(HWND mainWindow);
