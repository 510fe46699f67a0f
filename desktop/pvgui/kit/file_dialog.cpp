/*
 * Fills an OPENFILENAMEW from the request and string-table texts, then runs the system's save or
 * open dialog, which writes the choice straight into the caller's path buffer.
 */
#include "file_dialog.h"

#include <commdlg.h>

#include <array>

#include "shell/app_state.h"

int RunFileDialog(const FileDialogRequest& request, wchar_t* path, int pathSize) {
  std::array<wchar_t, 256> filter{};
  std::array<wchar_t, 128> title{};
  std::array<wchar_t, MAX_PATH> fileTitle{};
  // The filter's parts end in '|' in the string table; the dialog wants 0 characters.
  LoadStringW(AppInstance(), request.filterId, filter.data(), static_cast<int>(filter.size()) - 1);
  // The array starts zeroed and the load never reaches its last character, so the list ends in the
  // two 0 characters the dialog needs: "Pages|*.htm|" becomes "Pages", 0, "*.htm", 0, 0.
  for (wchar_t& c : filter)
    if (c == L'|') c = 0;
  LoadStringW(AppInstance(), request.titleId, title.data(), static_cast<int>(title.size()));

  OPENFILENAMEW dialog{};
  dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400W;  // the classic structure
  dialog.hwndOwner = request.owner;
  dialog.hInstance = AppInstance();
  dialog.lpstrFilter = filter.data();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path;
  dialog.nMaxFile = static_cast<DWORD>(pathSize);
  dialog.lpstrFileTitle = fileTitle.data();
  dialog.nMaxFileTitle = static_cast<DWORD>(fileTitle.size());
  dialog.lpstrTitle = title.data();
  dialog.lpstrDefExt = request.defaultExtension;
  dialog.Flags = request.flags;
  const BOOL chosen = request.save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
  // Cancelling and a dialog error both come back as 0.
  return chosen ? 1 : 0;
}
