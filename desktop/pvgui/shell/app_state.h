// Process-wide state of the program: the open database's path and the instance handle.
#pragma once

#include <windows.h>

#include <string_view>

constexpr int DATABASE_PATH_SIZE = 260;

// Path of the open database, shown in the status bar and stored as "Last Open File".
extern char CurrentDatabasePath[DATABASE_PATH_SIZE];

// Replaces CurrentDatabasePath, cut to fit.
void SetCurrentDatabasePath(std::string_view path);

HINSTANCE AppInstance();
void SetAppInstance(HINSTANCE instance);
