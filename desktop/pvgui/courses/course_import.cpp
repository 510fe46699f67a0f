/*
 * Brings courses in from an exchange file and puts selected ones on the clipboard as text. The
 * import command clears a shared path buffer, runs a modal dialog that fills it, and hands the
 * path to the library. On success the views are refreshed before the counts from the library's
 * report are shown; on failure the report's problem code picks the message. The path stays in the
 * buffer afterwards, which is how ImportPath can return it once the dialog is gone.
 */
#include "course_import.h"

#include <commdlg.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "shell/app_state.h"
#include "shell/database_open.h"
#include "shell/tab_view.h"
#include "kit/art_images.h"
#include "kit/center_window.h"
#include "kit/clipboard_text.h"
#include "core/exchange_text.h"
#include "kit/file_dialog.h"
#include "kit/message_box.h"
#include "quoted_path.h"
#include "lcwin.h"
#include "resources/resource.h"

namespace {
constexpr int IMPORT_PATH_SIZE = 260;
std::array<wchar_t, IMPORT_PATH_SIZE> g_importPath;

void BrowseForImportFile(HWND dialog) {
  std::array<wchar_t, IMPORT_PATH_SIZE> path{};
  const FileDialogRequest request{dialog, IDS_FILTER_IMPORT, IDS_TITLE_OPEN_IMPORT, L"gdx",
                                  OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, false};
  // A false result leaves the field alone, so a path already typed is kept.
  if (RunFileDialog(request, path.data(), static_cast<int>(path.size())))
    SetDlgItemTextW(dialog, IDC_IMPORT_PATH, path.data());
}

INT_PTR CALLBACK ImportDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      ShowAppIconForDpi(dialog);
      CenterOverOwner(dialog);
      // One less than the buffer: 259 typed letters and the terminating null fill its 260 places,
      // so GetDlgItemTextW has nothing to cut.
      SendDlgItemMessageA(dialog, IDC_IMPORT_PATH, EM_LIMITTEXT, IMPORT_PATH_SIZE - 1, 0);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
          // Copied before EndDialog, while the edit field still exists, and on Cancel as well as
          // OK; ImportPath then gives what the field held in both cases.
          GetDlgItemTextW(dialog, IDC_IMPORT_PATH, g_importPath.data(), IMPORT_PATH_SIZE);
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
      const auto* report = reinterpret_cast<const LcWinImportReport*>(lParam);
      ShowAppIconForDpi(dialog);
      SetDlgItemInt(dialog, IDC_RESULT_ADDED, static_cast<UINT>(report->added), FALSE);
      SetDlgItemInt(dialog, IDC_RESULT_IGNORED, static_cast<UINT>(report->ignored), FALSE);
      SetDlgItemInt(dialog, IDC_RESULT_CHANGED, static_cast<UINT>(report->changedNames), FALSE);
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

void ImportResultDialog(HWND owner, const LcWinImportReport& report) {
  DialogBoxParamW(AppInstance(), MAKEINTRESOURCEW(IDD_IMPORT_RESULT), owner, ResultDialogProc,
                  reinterpret_cast<LPARAM>(&report));
}

void ShowImportProblem(HWND owner, std::wstring_view path, int problem) {
  // A true result from ReportReadOnlyDatabase ends here, so the user does not get a second, vaguer
  // message for the same failure.
  if (problem == LCWIN_IMPORT_NOT_STORED && ReportReadOnlyDatabase(owner)) return;
  // Stays in force for LCWIN_IMPORT_NOT_STORED and for a code the switch does not list.
  UINT id = IDS_IMPORT_NOT_STORED;
  switch (problem) {
    case LCWIN_IMPORT_NO_FILE: id = IDS_IMPORT_NO_FILE; break;
    case LCWIN_IMPORT_NO_FOLDER: id = IDS_IMPORT_NO_FOLDER; break;
    case LCWIN_IMPORT_FOLDER: id = IDS_IMPORT_FOLDER; break;
    case LCWIN_IMPORT_UNREADABLE: id = IDS_IMPORT_UNREADABLE; break;
    case LCWIN_IMPORT_TOO_LARGE: id = IDS_IMPORT_TOO_LARGE; break;
    case LCWIN_IMPORT_NO_COURSES: id = IDS_IMPORT_NO_COURSES; break;
  }
  ShowResMessageWithPaths(owner, id, {path}, MB_OK | MB_ICONWARNING);
}

const wchar_t* ImportPath() { return g_importPath.data(); }

int ImportCoursesCommand(HWND mainWindow) {
  g_importPath[0] = 0;
  const INT_PTR button =
      // A wide dialog: its edit field keeps every letter of a path.
      DialogBoxParamW(AppInstance(), MAKEINTRESOURCEW(IDD_IMPORT), mainWindow, ImportDialogProc, 0);
  // Cancel and an empty path both end quietly, without calling the library or showing a message.
  if (button != IDOK || !g_importPath[0]) return 1;
  LcWinImportReport report{};
  if (LcWinImportGolfFileW(g_importPath.data(), &report)) {
    RefreshAllViews();
    ImportResultDialog(mainWindow, report);
  } else {
    ShowImportProblem(mainWindow, UnquotedPath(std::wstring_view(g_importPath.data())),
                      report.problem);
  }
  return 1;
}

void CopyCoursesCommand(HWND mainWindow, const std::vector<int32_t>& ids) {
  // Caps the number passed on, not the list: of 300 ids the first 250 are written, in the order
  // given.
  const int count = std::min(static_cast<int>(ids.size()), COPY_COURSES_MAX);
  if (count == 0) {
    ClearClipboard(mainWindow);
    return;
  }
  PutClipboardText(mainWindow, WriteCourseExchangeText(ids.data(), count));
}
