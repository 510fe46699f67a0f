// The main window's toolbar: Print, Toggle Sync State, Add, Edit, Delete.
#pragma once

#include <windows.h>
#include <commctrl.h>

// Creates the toolbar and shows or hides it by the flag; null on failure.
HWND CreateMainToolbar(HWND mainWindow, int shown);
void DestroyMainToolbar();
// The buttons' pictures (16, 24 or 32 pixels) and sizes for dpi.
void SetToolbarDpi(UINT dpi);
HWND MainToolbar();

int ToolbarShown();
void SetToolbarShown(int shown);
// Height the toolbar needs for its buttons, without the layout's extra 2 pixels.
int ToolbarHeight();

void EnableToolbarButton(int command, int enabled);
// Button states for the selected tab and the current list's selection.
void UpdateToolbarButtons();
// Fills a tooltip's text for the button's command on the selected tab.
void ToolbarNeedText(NMTTDISPINFOA* info);
