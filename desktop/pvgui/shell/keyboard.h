// The main window's keys, seen before they are dispatched: the menus' shortcut keys,
// F6 and Shift+F6 between the panes of the shown tab, Ctrl+Tab between the tabs, and
// Tab and Shift+Tab through every control of the shown tab and its panes, as in a
// dialog.
#pragma once

#include <windows.h>

// Loads the shortcut keys (once, before the message loop runs).
void LoadMainWindowKeys(HINSTANCE instance);
// For the message loop: nonzero when the message was a key of the main window and has
// been handled (and dispatched) here.
int HandleMainWindowKey(MSG* message);

// The pane after (or before) the one with the focus on the shown tab gets the focus:
// the tab control, each list and panel of the tab in the order they lie, and in a
// panel made of groups (the Statistics tab) each group.
void FocusNextPane(HWND mainWindow, bool backwards);
