// The menu bar's tab popup, the item states when a popup opens, and context menus.
#pragma once

#include <windows.h>

// Puts the selected tab's popup at position 1 of the main window's menu bar.
void MergeTabMenu(HWND mainWindow);
// For the init-menu-popup message: states of the tab popup and the View popup.
void InitMenuPopup(HWND mainWindow, HMENU popup);
void EnableTabMenuItems(HMENU popup);
void EnableViewMenuItems(HMENU popup);
// The selected tab's popup at the mouse position (Rounds, Courses and Players only),
// its commands sent to the main window.
void ShowContextMenu(HWND mainWindow);
// Resource of a tab's popup, 0 outside 0..3.
UINT TabPopupResource(int tab);
