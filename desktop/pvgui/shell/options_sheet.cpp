/*
 * Builds the two-page Options sheet and moves its settings between the registry-style settings
 * calls and the page controls. Each page fills its controls on WM_INITDIALOG and writes them back
 * when the sheet sends PSN_APPLY; in between the controls alone hold the user's choices, so Cancel
 * needs no undo. PageMessage carries the handling both pages share and receives each page's store
 * routine as a parameter.
 */
#include "options_sheet.h"

#include <commctrl.h>
#include <prsht.h>

#include <array>

#include "app_state.h"
#include "lcreg.h"
#include "kit/res_text.h"
#include "resources/resource.h"
#include "tab_view.h"

namespace {
// A button's index here is the stored setting: 0 asks, 1 deletes, 2 never deletes. Reordering the
// array would change the meaning of values already stored.
constexpr std::array<int, 3> PURGE_BUTTONS = {IDC_PURGE_ASK, IDC_PURGE_DELETE, IDC_PURGE_NEVER};
constexpr std::array<int, 4> PURGE_TARGETS = {IDC_PURGE_GROUP, IDC_PURGE_ROUNDS, IDC_PURGE_COURSES,
                                              IDC_PURGE_PLAYERS};

bool Checked(HWND page, int id) { return IsDlgButtonChecked(page, id) == BST_CHECKED; }

void Check(HWND page, int id, bool on) { CheckDlgButton(page, id, on ? BST_CHECKED : BST_UNCHECKED); }

// The records-to-delete group follows "Never delete"; its check marks stay as they are.
void ApplyEnableRule(HWND page) {
  const bool enabled = !Checked(page, IDC_PURGE_NEVER);
  for (int id : PURGE_TARGETS) EnableWindow(GetDlgItem(page, id), enabled);
}

void CentreOnScreen(HWND sheet) {
  RECT frame{};
  if (!GetWindowRect(sheet, &frame)) return;
  // Half of the space left over goes on each side: a sheet 400 wide on a 1920 wide screen starts
  // at 760. The metrics are those of the primary screen.
  const int left = (GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left)) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top)) / 2;
  SetWindowPos(sheet, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void InitSyncPage(HWND page) {
  const int32_t mode = SettingsReadPurgePilotRecords();
  // Exactly one button is checked for a mode of 0 to 2, and none for another value.
  for (int i = 0; i < static_cast<int>(PURGE_BUTTONS.size()); ++i) Check(page, PURGE_BUTTONS[i], mode == i);
  Check(page, IDC_PURGE_ROUNDS, SettingsReadPurgeRounds() != 0);
  Check(page, IDC_PURGE_COURSES, SettingsReadPurgeCourses() != 0);
  Check(page, IDC_PURGE_PLAYERS, SettingsReadPurgePlayers() != 0);
  // Must follow the loop above, as it reads the "Never delete" button just set.
  ApplyEnableRule(page);
  // The page's parent is the sheet itself. It is centred from here because the sheet starts on
  // this page.
  CentreOnScreen(GetParent(page));
}

void StoreSyncPage(HWND page) {
  // Stays 0, the "ask" choice, when no button is checked.
  int32_t mode = 0;
  for (int i = 0; i < static_cast<int>(PURGE_BUTTONS.size()); ++i)
    if (Checked(page, PURGE_BUTTONS[i])) {
      mode = i;
      break;
    }
  SettingsWritePurgePilotRecords(mode);
  // The marks are stored even while the group is greyed, so they return when "Never delete" is
  // taken back.
  SettingsWritePurgeRounds(Checked(page, IDC_PURGE_ROUNDS) ? 1 : 0);
  SettingsWritePurgeCourses(Checked(page, IDC_PURGE_COURSES) ? 1 : 0);
  SettingsWritePurgePlayers(Checked(page, IDC_PURGE_PLAYERS) ? 1 : 0);
}

void InitDesktopPage(HWND page) {
  Check(page, IDC_CONFIRM_DELETES, SettingsReadConfirmDeletes() != 0);
  const bool meters = SettingsReadInt(SETTING_STATISTICS_UNITS, 0) != 0;
  // The two buttons are set as opposites from one setting; on storing, only the meters button is
  // read.
  Check(page, IDC_UNITS_METERS, meters);
  Check(page, IDC_UNITS_YARDS, !meters);
}

void StoreDesktopPage(HWND page) {
  SettingsWriteConfirmDeletes(Checked(page, IDC_CONFIRM_DELETES) ? 1 : 0);
  SettingsWriteInt(SETTING_STATISTICS_UNITS, Checked(page, IDC_UNITS_METERS) ? 1 : 0);
  // The averages follow the unit at once.
  if (StatisticsTabView.refresh) StatisticsTabView.refresh();
}

INT_PTR Applied(HWND page) {
  // A dialog procedure passes a notification's answer through DWLP_MSGRESULT; the TRUE returned
  // says only that the message was handled.
  SetWindowLongPtrA(page, DWLP_MSGRESULT, PSNRET_NOERROR);
  return TRUE;
}

// What both pages do alike; `store` runs on apply, `onClick` on a button click.
INT_PTR PageMessage(HWND page, UINT message, WPARAM wParam, LPARAM lParam, void (*store)(HWND),
                    void (*onClick)(HWND)) {
  switch (message) {
    case WM_COMMAND:
      // Clicks carry notification code 0; other codes, such as focus changes, must not mark the
      // page as changed.
      if (HIWORD(wParam) != 0) return FALSE;
      if (onClick) onClick(page);
      // Enables the Apply button. Filling the controls at the start does not come through here,
      // since CheckDlgButton sends no click.
      PropSheet_Changed(GetParent(page), page);
      return TRUE;
    case WM_HELP:
    case WM_CONTEXTMENU: return TRUE;
    case WM_NOTIFY: {
      const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->code == PSN_APPLY) {
        store(page);
        return Applied(page);
      }
      return TRUE;
    }
  }
  return FALSE;
}

INT_PTR CALLBACK SyncPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    InitSyncPage(page);
    return TRUE;
  }
  if (message == WM_NOTIFY) {
    const UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
    // These two are left to the default handling, where PageMessage would report them as handled.
    if (code == PSN_SETACTIVE || code == PSN_RESET) return FALSE;
  }
  return PageMessage(page, message, wParam, lParam, StoreSyncPage, ApplyEnableRule);
}

INT_PTR CALLBACK DesktopPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    InitDesktopPage(page);
    return TRUE;
  }
  return PageMessage(page, message, wParam, lParam, StoreDesktopPage, nullptr);
}

// No title is given, so the tab's caption comes from the dialog template.
PROPSHEETPAGEA Page(int dialog, DLGPROC procedure) {
  PROPSHEETPAGEA page{};
  page.dwSize = sizeof page;
  page.hInstance = AppInstance();
  page.pszTemplate = MAKEINTRESOURCEA(dialog);
  page.pfnDlgProc = procedure;
  return page;
}
}  // namespace

void OptionsSheet(HWND owner) {
  std::array<PROPSHEETPAGEA, 2> pages = {Page(IDD_OPTIONS_SYNC, SyncPageProc),
                                         Page(IDD_OPTIONS_DESKTOP, DesktopPageProc)};
  std::array<char, 64> title{};
  LoadResText(IDS_OPTIONS_TITLE, title.data(), static_cast<int>(title.size()));
  PROPSHEETHEADERA sheet{};
  sheet.dwSize = sizeof sheet;
  sheet.dwFlags = PSH_PROPSHEETPAGE | PSH_NOCONTEXTHELP;
  sheet.hwndParent = owner;
  sheet.hInstance = AppInstance();
  sheet.pszCaption = title.data();
  sheet.nPages = static_cast<UINT>(pages.size());
  sheet.nStartPage = 0;
  sheet.ppsp = pages.data();
  // The call is modal and returns when the sheet closes, so the pages and title may live on this
  // stack frame.
  PropertySheetA(&sheet);
}
