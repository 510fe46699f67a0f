// The system's open and save dialogs with a filter from the string table.
#pragma once

#include <windows.h>
#include <commdlg.h>

struct FileDialogRequest {
  HWND owner;
  UINT filterId;  // string-table filter, parts separated by '|'
  UINT titleId;
  const wchar_t* defaultExtension;
  DWORD flags;
  bool save;
};

// Runs the dialog on the path buffer (its contents are the initial file name); returns
// nonzero when the user chose a file. A choice that does not fit the buffer counts as
// cancelled. Paths are wide: a folder may be named in any language.
int RunFileDialog(const FileDialogRequest& request, wchar_t* path, int pathSize);
