#include "course_import.h"

#include <commdlg.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "shell/app_state.h"
#include "kit/center_window.h"
#include "kit/clipboard_text.h"
#include "courses_view.h"
#include "core/exchange_text.h"
#include "kit/file_dialog.h"
#include "lcwin.h"
#include "shell/main_window.h"
#include "resources/resource.h"

namespace {
constexpr int IMPORT_PATH_SIZE = 260;
std::array<char, IMPORT_PATH_SIZE> g_importPath;

void BrowseForImportFile(HWND dialog) {
  std::array<char, IMPORT_PATH_SIZE> path{};
  const FileDialogRequest request{
      dialog, IDS_FILTER_IMPORT, IDS_TITLE_OPEN_IMPORT, "gdx", OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
      false};
  if (RunFileDialog(request, path.data(), static_cast<int>(path.size())))
    SetDlgItemTextA(dialog, IDC_IMPORT_PATH, path.data());
}

INT_PTR CALLBACK ImportDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      CenterOverOwner(dialog);
      SendDlgItemMessageA(dialog, IDC_IMPORT_PATH, EM_LIMITTEXT, IMPORT_PATH_SIZE - 1, 0);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
          GetDlgItemTextA(dialog, IDC_IMPORT_PATH, g_importPath.data(), IMPORT_PATH_SIZE);
          EndDialog(dialog, LOWORD(wParam));
          return TRUE;
        case IDC_IMPORT_BROWSE: BrowseForImportFile(dialog); return TRUE;
      }
      break;
  }
  return FALSE;
}

INT_PTR CALLBACK ResultDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      std::array<char, 16> count;
      std::snprintf(count.data(), count.size(), "%d", static_cast<int>(LOWORD(lParam)));
      SetDlgItemTextA(dialog, IDC_RESULT_ADDED, count.data());
      std::snprintf(count.data(), count.size(), "%d", static_cast<int>(HIWORD(lParam)));
      SetDlgItemTextA(dialog, IDC_RESULT_IGNORED, count.data());
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, 1);
        return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

LPARAM PackImportCounts(int added, int ignored) {
  const uint32_t packed =
      ((static_cast<uint32_t>(ignored) & 0xFFFF) << 16) | (static_cast<uint32_t>(added) & 0xFFFF);
  return static_cast<LPARAM>(packed);
}

void ImportResultDialog(HWND owner, LPARAM packedCounts) {
  DialogBoxParamA(AppInstance(), MAKEINTRESOURCEA(IDD_IMPORT_RESULT), owner, ResultDialogProc,
                  packedCounts);
}

const char* ImportPath() { return g_importPath.data(); }

int ImportCoursesCommand(HWND mainWindow) {
  g_importPath[0] = 0;
  const INT_PTR button =
      DialogBoxParamA(AppInstance(), MAKEINTRESOURCEA(IDD_IMPORT), mainWindow, ImportDialogProc, 0);
  if (button != IDOK || !g_importPath[0]) return 1;
  int added = 0, ignored = 0;
  if (LcWinImportGolfFile(g_importPath.data(), &added, &ignored)) {
    RefreshAllViews();
    ImportResultDialog(mainWindow, PackImportCounts(added, ignored));
  }
  return 1;
}

void CopyCoursesCommand(HWND mainWindow) {
  std::array<int, COPY_COURSES_MAX> ids{};
  const int count = CoursesSelectedIds(ids.data(), COPY_COURSES_MAX);
  if (count == 0) {
    ClearClipboard(mainWindow);
    return;
  }
  PutClipboardText(mainWindow, WriteCourseExchangeText(ids.data(), count));
}
