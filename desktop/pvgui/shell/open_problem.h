// Why a database could not be opened, said the way a user reads it: not chosen yet,
// missing, a folder, unreadable, another program's file, or damaged.
#pragma once

#include <windows.h>

// The string-table sentence for the database at the path (its %s takes the path), from
// what is at the path and the library's open result (PVDATA_OPEN_*).
UINT WhyDatabaseNotOpened(const wchar_t* path, int openResult);

// Shows that sentence, a blank line and the string-table text `then`; returns the button.
int ShowOpenProblem(HWND owner, const wchar_t* path, int openResult, UINT then, UINT flags);
