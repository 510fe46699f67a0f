/*
 * Turns a failed open into a message. The path is judged first and the library's result only once
 * a file is known to be there, so a missing file or a folder is named as such whatever the result
 * was.
 */
#include "open_problem.h"

#include <string>

#include "kit/message_box.h"
#include "pvdata_open.h"
#include "resources/resource.h"

UINT WhyDatabaseNotOpened(const wchar_t* path, int openResult) {
  if (!path || !*path) return IDS_WHY_NO_DATABASE_CHOSEN;
  const DWORD attributes = GetFileAttributesW(path);
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    // Read at once, before another call can replace it. Denied access or a sharing violation says
    // nothing about the file being absent, so these count as unreadable.
    const DWORD error = GetLastError();
    // A missing file alone would have been made: its folder is missing too.
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION
               ? IDS_WHY_DATABASE_UNREADABLE
               : IDS_WHY_DATABASE_MISSING;
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return IDS_WHY_DATABASE_FOLDER;
  // The library looked at the file before refusing it.
  if (openResult == PVDATA_OPEN_DAMAGED) return IDS_WHY_DATABASE_DAMAGED;
  if (openResult == PVDATA_OPEN_NOT_A_DATABASE) return IDS_WHY_NOT_A_DATABASE;
  return IDS_WHY_DATABASE_UNREADABLE;
}

int ShowOpenProblem(HWND owner, const wchar_t* path, int openResult, UINT then, UINT flags) {
  const std::wstring text =
      FormatResMessage(WhyDatabaseNotOpened(path, openResult), {path ? path : L""}) +
                            L"\n\n" + FormatResMessage(then, {});
  return ShowMessage(owner, text.c_str(), flags);
}
