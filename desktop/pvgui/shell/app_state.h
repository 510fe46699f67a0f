// Process-wide state of the program: the open database's path, the instance handle and
// the main window, owner of the program's dialogs.
#pragma once

#include <windows.h>

#include <string_view>

constexpr int DATABASE_PATH_SIZE = 260;

// Path of the open database, shown in the status bar and stored as "Last Open File".
// Wide, so that a folder named in any language opens.
extern wchar_t CurrentDatabasePath[DATABASE_PATH_SIZE];

// Replaces CurrentDatabasePath, cut to fit.
void SetCurrentDatabasePath(std::wstring_view path);
// The same from a UTF-8 path (tools and tests that hold paths as bytes).
void SetCurrentDatabasePath(std::string_view utf8Path);

HINSTANCE AppInstance();
void SetAppInstance(HINSTANCE instance);

// The main window, null before it exists and after it is gone.
HWND MainWindow();
void SetMainWindow(HWND window);
