#include "file_dialog.h"

#include <commdlg.h>

#include <array>

#include "shell/app_state.h"
#include "res_text.h"

int RunFileDialog(const FileDialogRequest& request, char* path, int pathSize) {
  std::array<char, 256> filter{};
  std::array<char, 128> title{};
  std::array<char, MAX_PATH> fileTitle{};
  // The filter's parts end in '|' in the string table; the dialog wants 0 bytes.
  LoadResText(request.filterId, filter.data(), static_cast<int>(filter.size()) - 1);
  for (char& c : filter)
    if (c == '|') c = 0;
  LoadResText(request.titleId, title.data(), static_cast<int>(title.size()));

  OPENFILENAMEA dialog{};
  dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400A;  // the classic structure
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
  const BOOL chosen = request.save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog);
  return chosen ? 1 : 0;
}
