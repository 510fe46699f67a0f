// The main window's status bar: the current list's count and the database path, and
// the help text of the highlighted menu item while a menu is open.
#pragma once

#include <windows.h>

HWND CreateMainStatusBar(HWND mainWindow, int shown);
void DestroyMainStatusBar();
// The message font and the count part's width for dpi.
void SetStatusBarDpi(UINT dpi);
HWND MainStatusBar();

int StatusBarShown();
void SetStatusBarShown(int shown);

void UpdateStatusText();
// For every menu-select notification: item and flags as the notification gives them.
void ShowMenuHelp(UINT item, UINT flags, HMENU menu);
