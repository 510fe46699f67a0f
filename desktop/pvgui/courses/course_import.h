// Courses to and from other users: Copy puts the selected courses on the clipboard as
// course exchange text; Import adds the courses of an exchange file (.gdx).
#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "lcwin.h"

constexpr int COPY_COURSES_MAX = 250;

// Handed the selected courses' record ids; the first COPY_COURSES_MAX are copied (none:
// the clipboard is emptied).
void CopyCoursesCommand(HWND mainWindow, const std::vector<int32_t>& ids);
// Always returns 1.
int ImportCoursesCommand(HWND mainWindow);

// The result dialog, modal; owner may be null (or a running copy's main window).
void ImportResultDialog(HWND owner, const LcWinImportReport& report);
// Says why the course file at the path was not imported (an LcWinImportProblem).
void ShowImportProblem(HWND owner, std::wstring_view path, int problem);

// Path typed or browsed in the last import dialog.
const wchar_t* ImportPath();
