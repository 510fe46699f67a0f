// Courses to and from other users: Copy puts the selected courses on the clipboard as
// course exchange text; Import adds the courses of an exchange file (.gdx).
#pragma once

#include <windows.h>

#include <cstdint>

constexpr int COPY_COURSES_MAX = 250;

void CopyCoursesCommand(HWND mainWindow);
// Always returns 1.
int ImportCoursesCommand(HWND mainWindow);

// The two counts of an import, 16 bits each, as the result dialog takes them.
LPARAM PackImportCounts(int added, int ignored);
// The result dialog, modal; owner may be null (or a running copy's main window).
void ImportResultDialog(HWND owner, LPARAM packedCounts);

// Path typed or browsed in the last import dialog.
const char* ImportPath();
