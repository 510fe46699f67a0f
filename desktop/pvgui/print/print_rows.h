// Printing a tab's list: every row, or only the selected ones when the user chose
// Selection in the print dialog.
#pragma once

#include <windows.h>

#include <functional>

// Opens a job named `name` (Selection offered when rows are selected), hands each chosen
// row of the list to printRow in list order, and ends the job.
void PrintListRows(HWND owner, const char* name, HWND list,
                   const std::function<void(int row)>& printRow);
