/*
 * Carries out Open, New and Save As, each of which replaces the one database the program has open.
 * Each asks for a path, closes the current database, opens the chosen one and then hands the path
 * to AdoptDatabasePath. CurrentDatabasePath changes only in that last step, so until then it still
 * names the former database, which Save As uses to go back after a failed open.
 */
#include "file_commands.h"

#include <commdlg.h>

#include <array>

#include "app_state.h"
#include "database_open.h"
#include "kit/file_dialog.h"
#include "lcreg.h"
#include "lcwin.h"
#include "open_problem.h"
#include "kit/message_box.h"
#include "resources/resource.h"
#include "status_bar.h"
#include "tab_view.h"

namespace {
constexpr const wchar_t* DATABASE_EXTENSION = L"gdb";
using PathBuffer = std::array<wchar_t, DATABASE_PATH_SIZE>;

int AskForFile(HWND owner, UINT titleId, bool save, PathBuffer& path) {
  // Saving asks before it replaces a file; opening takes only files that exist.
  const DWORD flags =
      save ? OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
  const FileDialogRequest request{owner, IDS_FILTER_DATABASE, titleId, DATABASE_EXTENSION, flags,
                                  save};
  return RunFileDialog(request, path.data(), static_cast<int>(path.size()));
}

// Every success ends the same way: the path is shown, remembered and the views reload.
void AdoptDatabasePath(const wchar_t* path, bool refresh) {
  SetCurrentDatabasePath(path);
  UpdateStatusText();
  SettingsWriteLastOpenFile(CurrentDatabasePath);
  if (refresh) RefreshAllViews();
}

// Ignores case, so "C:\Golf\A.gdb" and "c:\golf\a.gdb" count as one path.
bool SamePath(const wchar_t* a, const wchar_t* b) { return lstrcmpiW(a, b) == 0; }
}  // namespace

int OpenDatabaseCommand(HWND owner) {
  const PathBuffer previous = [] {
    PathBuffer copy{};
    lstrcpynW(copy.data(), CurrentDatabasePath, static_cast<int>(copy.size()));
    return copy;
  }();
  LcWinCloseGolfDatabase();
  PathBuffer chosen{};
  int opened = 0;
  for (;;) {
    if (!AskForFile(owner, IDS_TITLE_OPEN_DATABASE, false, chosen)) {
      // The database was closed before the dialog, so cancelling has to open it again. At start-up
      // there may be no previous path, and then nothing is opened.
      if (previous[0]) OpenDatabaseGuarded(previous.data());
      return 0;
    }
    opened = OpenDatabaseGuarded(chosen.data());
    if (DatabaseOpened(opened)) break;
    ShowOpenProblem(owner, chosen.data(), opened, IDS_OPEN_ANOTHER, MB_OK | MB_ICONWARNING);
  }
  AdoptDatabasePath(chosen.data(), true);
  ReportDamagedRecords(owner, opened, chosen.data());
  return 1;
}

int NewDatabaseCommand(HWND owner) {
  PathBuffer chosen{};
  if (!AskForFile(owner, IDS_TITLE_NEW_DATABASE, true, chosen)) return 0;
  // Closing comes before deleting, because the chosen file may be the one that is open.
  LcWinCloseGolfDatabase();
  DeleteFileW(chosen.data());  // the dialog asked before replacing it; a failure is ignored
  if (!LcWinOpenGolfDatabaseW(chosen.data())) return 0;
  LcWinProcessPilotUser(0);
  // Without an owner the views are not reloaded, as at start-up when there is no main window yet.
  AdoptDatabasePath(chosen.data(), owner != nullptr);
  return 1;
}

void SaveDatabaseAsCommand(HWND owner) {
  PathBuffer chosen{};
  if (!AskForFile(owner, IDS_TITLE_SAVE_DATABASE_AS, true, chosen)) return;
  // Copying the open file onto itself would only put it at risk.
  if (!SamePath(chosen.data(), CurrentDatabasePath) && !LcWinSaveGolfDatabaseAsW(chosen.data())) {
    // The copy was not made: keep working on the open database and say so.
    ShowResMessageWithPaths(owner, IDS_MSG_SAVE_AS_FAILED, {chosen.data()}, MB_OK | MB_ICONWARNING);
    return;
  }
  LcWinCloseGolfDatabase();
  // Work goes on in the copy. Choosing the open file's own path skips the copying and simply opens
  // it again.
  if (!DatabaseOpened(OpenDatabaseGuarded(chosen.data()))) {
    OpenDatabaseGuarded(CurrentDatabasePath);
    ShowResMessageWithPaths(owner, IDS_MSG_SAVE_AS_FAILED, {chosen.data()}, MB_OK | MB_ICONWARNING);
    RefreshAllViews();
    return;
  }
  AdoptDatabasePath(chosen.data(), true);
}
