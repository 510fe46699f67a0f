// Saving a web page: the save dialog for .htm files, and the page written to its file
// as a whole or not at all.
#pragma once

#include <windows.h>

#include <string_view>

#include "core/html_writer.h"

// The system's save dialog for an .htm page with the string-table title; path holds
// the initial name and receives the choice. Nonzero when the user chose a file.
int AskPagePath(HWND owner, UINT titleId, wchar_t* path, int pathSize);

// Writes the page under a temporary name beside the target and then puts it in the
// target's place, so that a page that cannot be written whole leaves no partial file
// (and an existing file as it was). On failure shows the "Pinvale" warning with the
// path and returns 0.
int SavePageFile(HWND owner, const wchar_t* path, std::string_view bytes);

// The program's string-table texts, for the page builders.
PageTexts ProgramPageTexts();
