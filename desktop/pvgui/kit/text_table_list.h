// A report list that shows a table of texts its dialog keeps: the columns as wide as
// their widest text in the list's font, and the rows given as the list asks for them
// (a table of thousands of rows would take seconds to insert row by row under Wine).
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

using TextRows = std::vector<std::vector<std::string>>;

// Sets the columns (right-aligned where `rightAligned` says, `pad` pixels beside the
// widest text) and the row count of an owner-data list.
void ShowTextTable(HWND list, const std::vector<std::string>& headers, const TextRows& rows,
                   const std::vector<bool>& rightAligned, int pad);
// Answers LVN_GETDISPINFOA from the rows (an empty text for a cell they do not have).
void GiveTextCell(const TextRows& rows, NMLVDISPINFOA* info);
