// The main window: toolbar, tab control with the four views, status bar; it routes
// commands and list notifications to the view of the selected tab.
#pragma once

#include <windows.h>

#include "app_state.h"
#include "tab_view.h"

// The identity a second start looks for; neither ever changes while the program runs.
constexpr const char* MAIN_WINDOW_CLASS = "pinvale";
constexpr const char* MAIN_WINDOW_TITLE = "Pinvale";

// Messages from an importing second process.
constexpr UINT UM_CLOSE_DATABASE = WM_USER + 1;
constexpr UINT UM_REOPEN_DATABASE = WM_USER + 2;

constexpr int TAB_CONTROL_ID = 1;

int RegisterMainWindowClass(HINSTANCE instance);
// Creates, fills and shows the main window (MainWindow() then names it); 0 when it
// cannot be created.
int CreateMainWindow(HINSTANCE instance, int showCommand);

void LayoutMainWindow();
void LayoutTabArea(int left, int top, int right, int bottom);
void SaveWindowState();
// Destroys the views and the tab control (at shutdown, after SaveWindowState).
void DestroyViews();

// Insert, Delete and F1; nonzero when the key was handled.
int HandleViewKey(WPARAM key);

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
