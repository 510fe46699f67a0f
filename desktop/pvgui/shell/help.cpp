#include "help.h"

#include <array>
#include <cstring>
#include <string>

#include "kit/message_box.h"
#include "resources/resource.h"
#include "wide_text.h"

namespace {

using HtmlHelpFunction = HWND(WINAPI*)(HWND, LPCWSTR, UINT, DWORD_PTR);
constexpr UINT HH_DISPLAY_TOPIC_COMMAND = 0x0000;
constexpr UINT HH_CLOSE_ALL_COMMAND = 0x0012;

HMODULE g_viewer;
HtmlHelpFunction g_htmlHelp;
HHOOK g_keyHook;
std::wstring g_lastRequest;

struct DialogPage {
  DWORD helpId;
  const char* page;
};
// Dialogs by resource number, which their templates carry as their help id.
constexpr std::array<DialogPage, 16> DIALOG_PAGES = {{
    {IDD_IMPORT, "exchange_format.htm"},
    {IDD_IMPORT_RESULT, "exchange_format.htm"},
    {IDD_PLAYER, "player_editor.htm"},
    {IDD_COURSE_EDITOR, "course_editor.htm"},
    {IDD_TEE_EDITOR, "tee_editor.htm"},
    {IDD_ROUND_EDITOR, "round_editor.htm"},
    {IDD_SCORES_EDITOR, "scores_editor.htm"},
    {IDD_OPTIONS_SYNC, "options.htm"},
    {IDD_OPTIONS_DESKTOP, "options.htm"},
    {IDD_PRINT_ROUNDS, "printing.htm"},
    {IDD_CONFIRM_HANDHELD, "getting_started.htm"},
    {IDD_ABOUT, "index.htm"},
    {IDD_ROUND_PANEL, "rounds_tab.htm"},
    {IDD_STATISTICS, "statistics_tab.htm"},
    {IDD_HANDICAP_RECORD, "handicap_record.htm"},
    {IDD_SETTLE_UP, "settle_up.htm"},
}};

constexpr std::array<const char*, 4> TAB_PAGES = {"rounds_tab.htm", "statistics_tab.htm",
                                                  "courses_tab.htm", "players_tab.htm"};

// The help file: beside the program's own file.
// Wide: the program may be installed in a folder named in any language.
std::wstring HelpFilePath() {
  const std::wstring name = WideFromAnsi(HELP_FILE_NAME);
  std::array<wchar_t, MAX_PATH> path{};
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  if (length == 0 || length >= path.size()) return name;
  std::wstring folder(path.data(), length);
  const size_t slash = folder.find_last_of(L"\\/");
  folder.erase(slash == std::wstring::npos ? 0 : slash + 1);
  return folder + name;
}

bool LoadViewer() {
  if (g_htmlHelp) return true;
  if (!g_viewer) {
    const UINT previous = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    g_viewer = LoadLibraryA("hhctrl.ocx");
    SetErrorMode(previous);
  }
  if (g_viewer) {
    g_htmlHelp = reinterpret_cast<HtmlHelpFunction>(
        reinterpret_cast<void*>(GetProcAddress(g_viewer, "HtmlHelpW")));
  }
  return g_htmlHelp != nullptr;
}

// The page of the dialog that holds the window: the innermost window up to the dialog's
// top level that carries a help id (property sheet pages carry their own).
const char* PageForWindow(HWND window) {
  const HWND root = GetAncestor(window, GA_ROOT);
  for (HWND w = window; w; w = (w == root) ? nullptr : GetAncestor(w, GA_PARENT)) {
    if (const char* page = HelpPageForDialog(GetWindowContextHelpId(w))) return page;
  }
  return nullptr;
}

LRESULT CALLBACK DialogKeyFilter(int code, WPARAM wParam, LPARAM lParam) {
  if (code == MSGF_DIALOGBOX && lParam) {
    const MSG* message = reinterpret_cast<const MSG*>(lParam);
    if (message->message == WM_KEYDOWN && message->wParam == VK_F1) {
      if (const char* page = PageForWindow(message->hwnd)) {
        ShowHelpPage(GetAncestor(message->hwnd, GA_ROOT), page);
        return 1;  // taken: the dialog does not see the key
      }
    }
  }
  return CallNextHookEx(g_keyHook, code, wParam, lParam);
}

}  // namespace

int ShowHelpPage(HWND owner, const char* page) {
  const std::wstring file = HelpFilePath();
  g_lastRequest = file;
  if (page) g_lastRequest.append(L"::/").append(WideFromAnsi(page));
  if (GetFileAttributesW(file.c_str()) == INVALID_FILE_ATTRIBUTES) {
    ShowResMessageWithPaths(owner, IDS_MSG_HELP_FILE_MISSING, {file}, MB_OK | MB_ICONWARNING);
    return 0;
  }
  if (!LoadViewer()) {
    ShowResMessage(owner, IDS_MSG_HELP_VIEWER_MISSING, MB_OK | MB_ICONWARNING);
    return 0;
  }
  // The desktop as the caller keeps the viewer a window of its own, in front of the
  // program but never holding it up.
  return g_htmlHelp(GetDesktopWindow(), g_lastRequest.c_str(), HH_DISPLAY_TOPIC_COMMAND, 0) !=
         nullptr;
}

void ShowHelpTopics(HWND owner) { ShowHelpPage(owner, nullptr); }

const char* HelpPageForTab(int tab) {
  return tab >= 0 && tab < static_cast<int>(TAB_PAGES.size()) ? TAB_PAGES[static_cast<size_t>(tab)]
                                                               : nullptr;
}

const char* HelpPageForDialog(DWORD helpId) {
  if (helpId == 0) return nullptr;
  for (const DialogPage& entry : DIALOG_PAGES) {
    if (entry.helpId == helpId) return entry.page;
  }
  return nullptr;
}

void InstallDialogHelpKey() {
  if (!g_keyHook) g_keyHook = SetWindowsHookExA(WH_MSGFILTER, DialogKeyFilter, nullptr,
                                                GetCurrentThreadId());
}

void RemoveDialogHelpKey() {
  if (g_keyHook) UnhookWindowsHookEx(g_keyHook);
  g_keyHook = nullptr;
}

void CloseHelp() {
  if (g_htmlHelp) g_htmlHelp(nullptr, nullptr, HH_CLOSE_ALL_COMMAND, 0);
}

std::string LastHelpRequest() { return Utf8FromWide(g_lastRequest); }
