/*
 * Fills and runs the modal About box. AboutDialog starts the dialog, whose WM_INITDIALOG writes
 * the product texts, the user line, the licence and the module list before the box is placed over
 * its owner. The module list takes the program file, its companion files in the same folder and
 * the extension modules through one row function, and sets the column widths once the rows are in.
 * A user or licence that can't be read, or a module file that isn't there, leaves its part out and
 * the box still opens.
 */
#include "about_box.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

#include "app_state.h"
#include "bounded_text.h"
#include "kit/art_images.h"
#include "kit/dpi_scale.h"
#include "extensions/extension_list.h"
#include "lcwin.h"
#include "record_readings.h"
#include "records.h"
#include "kit/res_text.h"
#include "resources/resource.h"
#include "resources/web_site.h"

#ifndef PV_EDITION
// A build may define its own edition and legal notice. The edition must be a string literal, since
// PRODUCT_LINE joins it to the text before it at compile time.
#define PV_EDITION "Standard Edition"
#endif
#ifndef PV_LEGAL_NOTICE
#define PV_LEGAL_NOTICE "Copyright (C) 2026 the Pinvale developers"
#endif

namespace {
constexpr char PRODUCT_LINE[] = "Pinvale - " PV_EDITION;
constexpr char PRODUCT_VERSION[] = "3.5";
constexpr char LICENSE_FILE[] = "license.txt";
constexpr size_t LICENSE_LIMIT = 10000;
// Widths at 96 dpi. COLUMN_TITLES runs parallel to this array: one index picks the width and the
// title, so a new column needs an entry in both.
constexpr std::array<int, 3> COLUMN_WIDTHS = {150, 60, 60};
constexpr int SIZE_COLUMN = 2;
constexpr int HEADING_PADDING = 16;  // a heading's margins around its text (96 dpi)
constexpr std::array<UINT, 3> COLUMN_TITLES = {IDS_ABOUT_COL_MODULE, IDS_ABOUT_COL_VERSION,
                                               IDS_ABOUT_COL_SIZE};
constexpr std::array<const wchar_t*, 2> COMPANION_FILES = {L"pvdata.dll", L"pvcond.dll"};

// The buffer starts as zeros, so a text that loads nothing comes back as an empty string.
std::string ResText(UINT id) {
  std::array<char, 256> text{};
  LoadResText(id, text.data(), static_cast<int>(text.size()));
  return text.data();
}

void ShowLicence(HWND dialog) {
  // One byte more than is ever read, so the closing 0 has room even after a full read of 10000
  // bytes. A longer licence is shown up to that limit.
  std::array<char, LICENSE_LIMIT + 1> text{};
  FILE* file = std::fopen(LICENSE_FILE, "rb");
  if (!file) return;
  const size_t read = std::fread(text.data(), 1, LICENSE_LIMIT, file);
  std::fclose(file);
  text[read] = 0;
  SetDlgItemTextA(dialog, IDC_ABOUT_LICENSE, text.data());
}

void ShowUserLine(HWND dialog) {
  PlayerRecord owner{};
  std::string line;
  if (LcWinGetRecordByID(RECORD_PLAYER, &owner, OWNER_PLAYER_ID)) {
    const std::string name(PlayerDisplayName(owner));
    if (!name.empty()) line = FillResText(IDS_ABOUT_USER, name);
  }
  // Written even when the line is empty, so that no text from the dialog template remains when
  // there is no owner record or the owner has no name.
  SetDlgItemTextA(dialog, IDC_ABOUT_USER, line.c_str());
}

// Wide: the program may be installed in a folder named in any language.
void AddModuleRow(HWND list, const wchar_t* path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  // A file that doesn't exist gets no row, so the companion files can be tried without checking
  // for them first.
  if (!GetFileAttributesExW(path, GetFileExInfoStandard, &data)) return;
  std::array<wchar_t, MAX_PATH> lower{};
  lstrcpynW(lower.data(), path, static_cast<int>(lower.size()));
  CharLowerW(lower.data());
  std::array<char, 64> version{}, size{};
  ModuleVersionText(path, version.data(), static_cast<int>(version.size()));
  // The size comes in two 32-bit halves: high 1 and low 0 make 4294967296 bytes. Without the cast
  // the shift would lose the high half.
  const unsigned long long bytes =
      (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  FormatWholeNumber(bytes, size.data(), static_cast<int>(size.size()));

  LVITEMW item{};
  item.mask = LVIF_TEXT;
  item.iItem = ListView_GetItemCount(list);
  item.pszText = lower.data();
  // The wide message goes with the wide item, which keeps letters outside the user's code page.
  // The row it returns is the one the version and size belong to.
  const int row = static_cast<int>(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
  if (row < 0) return;
  ListView_SetItemText(list, row, 1, version.data());
  ListView_SetItemText(list, row, 2, size.data());
}

void FillModuleList(HWND list) {
  // A path cut to fit its column shows whole in a tip under the pointer.
  ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT | LVS_EX_LABELTIP);
  for (int c = 0; c < static_cast<int>(COLUMN_WIDTHS.size()); ++c) {
    std::string title = ResText(COLUMN_TITLES[c]);
    LVCOLUMNA column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
    column.fmt = c == SIZE_COLUMN ? LVCFMT_RIGHT : LVCFMT_LEFT;  // sizes are numbers
    column.cx = ScaleForWindow(list, COLUMN_WIDTHS[c]);
    column.pszText = title.data();
    SendMessageA(list, LVM_INSERTCOLUMNA, c, reinterpret_cast<LPARAM>(&column));
  }
  std::array<wchar_t, MAX_PATH> program{};
  const DWORD length = GetModuleFileNameW(nullptr, program.data(), MAX_PATH);
  if (length > 0 && length < MAX_PATH) {
    AddModuleRow(list, program.data());
    // Index just past the last separator: for "C:\Golf\pv.exe" it is 8, so copying 8 characters
    // keeps the folder with its backslash.
    size_t folderEnd = 0;
    for (size_t i = 0; program[i]; ++i)
      if (program[i] == '\\' || program[i] == '/') folderEnd = i + 1;
    for (const wchar_t* name : COMPANION_FILES) {
      std::array<wchar_t, MAX_PATH> path{};
      // Counts the closing 0: a folder of 249 characters and "pvdata.dll" need 249 + 10 + 1 = 260
      // and just fit. One more and the file is skipped.
      if (folderEnd + std::wcslen(name) + 1 > path.size()) continue;
      std::wmemcpy(path.data(), program.data(), folderEnd);
      std::wmemcpy(path.data() + folderEnd, name, std::wcslen(name) + 1);
      AddModuleRow(list, path.data());
    }
  }
  std::array<wchar_t, MAX_PATH> path{};
  // Null asks for the first entry, and each entry leads to the next until null comes back. An
  // entry with an empty path gets no row.
  for (const ExtensionEntry* entry = NextExtensionModule(nullptr, path.data(), MAX_PATH); entry;
       entry = NextExtensionModule(entry, path.data(), MAX_PATH))
    if (path[0]) AddModuleRow(list, path.data());
  // Autosizing measures the rows present, so it has to come after the last one is added.
  ListView_SetColumnWidth(list, 0, LVSCW_AUTOSIZE);
  // Sized to the widest size, but never narrower than its heading.
  ListView_SetColumnWidth(list, SIZE_COLUMN, LVSCW_AUTOSIZE);
  const std::string heading = ResText(IDS_ABOUT_COL_SIZE);
  const int headingWidth = ListView_GetStringWidth(list, heading.c_str()) + ScaleForWindow(list, HEADING_PADDING);
  if (ListView_GetColumnWidth(list, SIZE_COLUMN) < headingWidth)
    ListView_SetColumnWidth(list, SIZE_COLUMN, headingWidth);
  // The versions and sizes stay in view: a long path gives way (down to the module
  // column's own width), cut with an ellipsis.
  RECT client{};
  GetClientRect(list, &client);
  // With a client width of 400 and columns of 60 and 70, 270 remain, and a path column of 350 is
  // cut to 270. If only 100 remained, it would stay at 150 (at 96 dpi) and the list would scroll
  // sideways.
  const int room = client.right - ListView_GetColumnWidth(list, 1) - ListView_GetColumnWidth(list, SIZE_COLUMN);
  if (ListView_GetColumnWidth(list, 0) > room)
    ListView_SetColumnWidth(list, 0, std::max(room, ScaleForWindow(list, COLUMN_WIDTHS[0])));
}

// Over the middle of the owner: left = owner left + owner width / 2 - own width / 2.
void CentreOverOwner(HWND dialog) {
  // Without an owner window the dialog stays where the system put it. Example: an owner from 100
  // to 900 and a dialog 300 wide give left = 100 + 400 - 150 = 350.
  HWND owner = GetWindow(dialog, GW_OWNER);
  RECT self{}, frame{};
  if (!owner || !GetWindowRect(owner, &frame) || !GetWindowRect(dialog, &self)) return;
  const int left = frame.left + (frame.right - frame.left) / 2 - (self.right - self.left) / 2;
  const int top = frame.top + (frame.bottom - frame.top) / 2 - (self.bottom - self.top) / 2;
  SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FillDialog(HWND dialog) {
  SetDlgItemTextA(dialog, IDC_ABOUT_PRODUCT, PRODUCT_LINE);
  SetDlgItemTextA(dialog, IDC_ABOUT_VERSION,
                  FillResText(IDS_ABOUT_VERSION, PRODUCT_VERSION).c_str());
  SetDlgItemTextA(dialog, IDC_ABOUT_LEGAL, PV_LEGAL_NOTICE);
  SetDlgItemTextA(dialog, IDC_ABOUT_WEB, PV_WEB_SITE_NAME);
  ShowUserLine(dialog);
  ShowLicence(dialog);
  FillModuleList(GetDlgItem(dialog, IDC_ABOUT_MODULES));
}

INT_PTR CALLBACK AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      FillDialog(dialog);
      ShowAppIconForDpi(dialog);
      CentreOverOwner(dialog);
      return TRUE;  // the system sets the focus
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDOK:
        // Enter, Esc and the close box arrive as one of these two ids, so they all end the dialog
        // here.
        case IDCANCEL: EndDialog(dialog, 1); return TRUE;
        // Opening the web page leaves the box open.
        case IDC_ABOUT_WEB: BrowserLaunch(PV_WEB_ADDRESS); return TRUE;
      }
      break;
  }
  return FALSE;
}
}  // namespace

void AboutDialog(HWND owner) {
  DialogBoxParamA(AppInstance(), MAKEINTRESOURCEA(IDD_ABOUT), owner, AboutProc, 0);
}
