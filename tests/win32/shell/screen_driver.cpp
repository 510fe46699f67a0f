// Drives a running pinvale.exe for the screenshot script: one action per run, by
// posted messages only (nothing that needs pointers across processes).
//   wait         wait for the main window, bring it to the front, print its rectangle
//   tab N        select tab N as a click would (the tab control notifies its parent)
//   menu C       open the menu bar popup with the mnemonic C
//   escape       close open menus and dialogs
//   command N    send the main window command N, as its menu item does
//   close        close the main window
//   click ID     press the button ID of the dialog in front
//   choose ID N  select item N of the drop-down list ID of the open dialog
//   page N       show page N of the open property sheet
//   listkey N    press the key with virtual-key code N in the visible list
//   place X Y W H  move and resize the main window
//   stats-click ROW...  click the check box of each row of the Statistics tab's rounds
//   stats-split DX      drag the Statistics tab's divider DX pixels across
//   button C N   press button N of the open dialog whose caption is C
//   choose-view ID N  the same in a view of the main window (the Statistics player box)
//   key-class C K     the virtual key K (a number) for the program's window of class C
//   select-rows N     select the first N rows of the visible list, and no others
//   texts C      (any program) wait for the top-level window captioned C and print, one
//                a line in UTF-8, its caption and the texts of every window in it
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
HWND FindMain() { return FindWindowA("pinvale", "Pinvale"); }

HWND WaitForMain(int milliseconds) {
  for (int waited = 0; waited < milliseconds; waited += 100) {
    if (HWND window = FindMain(); window && IsWindowVisible(window)) return window;
    Sleep(100);
  }
  return nullptr;
}

void PostKey(HWND window, WPARAM key) {
  PostMessageA(window, WM_KEYDOWN, key, 1);
  PostMessageA(window, WM_KEYUP, key, 0xC0000001);
}
// The Statistics tab: a click on the check box of a row of its rounds list. Row
// heights come from the list's own estimate for one and two rows (no pointers).
// The Statistics tab's dialog: the child dialog of the main window that holds the
// statistics rounds list (the round panel is a child dialog too).
HWND StatsDialog(HWND main) {
  for (HWND d = FindWindowExA(main, nullptr, "#32770", nullptr); d;
       d = FindWindowExA(main, d, "#32770", nullptr)) {
    if (GetDlgItem(d, 3012)) return d;
  }
  return nullptr;
}

bool ClickStatsRow(HWND main, int row) {
  HWND dialog = StatsDialog(main);
  HWND list = dialog ? GetDlgItem(dialog, 3012) : nullptr;
  if (!list) return false;
  const LPARAM any = MAKELPARAM(-1, -1);
  const DWORD one = static_cast<DWORD>(SendMessageA(list, LVM_APPROXIMATEVIEWRECT, 1, any));
  const DWORD two = static_cast<DWORD>(SendMessageA(list, LVM_APPROXIMATEVIEWRECT, 2, any));
  const int rowHeight = HIWORD(two) - HIWORD(one);
  RECT header{};
  GetWindowRect(reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0)), &header);
  const int top = static_cast<int>(SendMessageA(list, LVM_GETTOPINDEX, 0, 0));
  const int y = (header.bottom - header.top) + (row - top) * rowHeight + rowHeight / 2;
  if (rowHeight <= 0 || row < top) return false;
  PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, y));
  PostMessageA(list, WM_LBUTTONUP, 0, MAKELPARAM(5, y));
  Sleep(100);
  return true;
}

// Drags the Statistics tab's divider (left of the score table) by dx: the press starts
// the drag loop, which then takes the move and the release from the queue.
bool DragStatsDivider(HWND main, int dx) {
  HWND dialog = StatsDialog(main);
  HWND scores = dialog ? GetDlgItem(dialog, 3013) : nullptr;
  if (!scores) return false;
  RECT rect{};
  GetWindowRect(scores, &rect);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
  const int x = rect.left - 2, y = rect.top + 10;
  PostMessageA(dialog, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  PostMessageA(dialog, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + dx, y));
  PostMessageA(dialog, WM_LBUTTONUP, 0, MAKELPARAM(x + dx, y));
  return true;
}

// Selects the one row of the program's list whose data is the id. List messages that
// carry a structure need it in the program's own memory.
bool SelectRowById(HWND list, int id) {
  DWORD processId = 0;
  GetWindowThreadProcessId(list, &processId);
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
  if (!process) return false;
  void* remote = VirtualAllocEx(process, nullptr, 4096, MEM_COMMIT, PAGE_READWRITE);
  bool found = false;
  if (remote) {
    LVFINDINFOA find{};
    find.flags = LVFI_PARAM;
    find.lParam = id;
    WriteProcessMemory(process, remote, &find, sizeof find, nullptr);
    const int row = static_cast<int>(SendMessageA(list, LVM_FINDITEMA, static_cast<WPARAM>(-1),
                                                  reinterpret_cast<LPARAM>(remote)));
    if (row >= 0) {
      LVITEMA state{};
      state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
      WriteProcessMemory(process, remote, &state, sizeof state, nullptr);
      SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(remote));
      state.state = LVIS_SELECTED | LVIS_FOCUSED;
      WriteProcessMemory(process, remote, &state, sizeof state, nullptr);
      SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(remote));
      SendMessageA(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
      found = true;
    }
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  }
  CloseHandle(process);
  return found;
}

// Selects the list's first rows, count of them, and nothing else.
bool SelectFirstRows(HWND list, int count) {
  DWORD processId = 0;
  GetWindowThreadProcessId(list, &processId);
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
  if (!process) return false;
  void* remote = VirtualAllocEx(process, nullptr, 4096, MEM_COMMIT, PAGE_READWRITE);
  if (remote) {
    LVITEMA state{};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    WriteProcessMemory(process, remote, &state, sizeof state, nullptr);
    SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(remote));
    state.stateMask = LVIS_SELECTED;
    state.state = LVIS_SELECTED;
    WriteProcessMemory(process, remote, &state, sizeof state, nullptr);
    for (int row = 0; row < count; ++row)
      SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(remote));
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  }
  CloseHandle(process);
  return remote != nullptr;
}

}  // namespace

// WM_GETTEXT is carried across processes, unlike a plain GetWindowText of a control.
void PrintText(HWND window) {
  wchar_t text[1024] = L"";
  DWORD_PTR ignored = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                      2000, &ignored);
  text[1023] = 0;
  char utf8[4096] = "";
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
  if (utf8[0]) std::printf("%s\n", utf8);
}

BOOL CALLBACK PrintChild(HWND window, LPARAM) {
  PrintText(window);
  return TRUE;
}

int PrintWindowTexts(const char* caption) {
  for (int waited = 0; waited < 30000; waited += 100) {
    if (HWND window = FindWindowA(nullptr, caption); window && IsWindowVisible(window)) {
      Sleep(500);  // the page is filled in after it appears
      PrintText(window);
      EnumChildWindows(window, PrintChild, 0);
      return 0;
    }
    Sleep(100);
  }
  std::fprintf(stderr, "no window \"%s\"\n", caption);
  return 1;
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  if (std::strcmp(argv[1], "texts") == 0) return argc > 2 ? PrintWindowTexts(argv[2]) : 2;
  HWND main = WaitForMain(std::strcmp(argv[1], "wait") == 0 ? 30000 : 2000);
  if (!main) {
    std::fprintf(stderr, "no Pinvale window\n");
    return 1;
  }
  const char* action = argv[1];
  if (std::strcmp(action, "wait") == 0) {
    SetForegroundWindow(main);
    Sleep(1000);
    RECT r{};
    GetWindowRect(main, &r);
    std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
  } else if (std::strcmp(action, "tab") == 0 && argc > 2) {
    HWND tabs = FindWindowExA(main, nullptr, WC_TABCONTROLA, nullptr);
    if (!tabs) return 1;
    PostMessageA(tabs, TCM_SETCURFOCUS, std::atoi(argv[2]), 0);
  } else if (std::strcmp(action, "menu") == 0 && argc > 2) {
    SetForegroundWindow(main);
    PostMessageA(main, WM_SYSCOMMAND, SC_KEYMENU, static_cast<unsigned char>(argv[2][0]));
  } else if (std::strcmp(action, "escape") == 0) {
    HWND menu = FindWindowA("#32768", nullptr);
    PostKey(menu ? menu : main, VK_ESCAPE);
    PostKey(main, VK_ESCAPE);
    if (HWND dialog = FindWindowA("#32770", nullptr)) PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  } else if (std::strcmp(action, "page") == 0 && argc > 2) {
    HWND sheet = FindWindowA("#32770", "Options");
    if (!sheet) return 1;
    PostMessageA(sheet, PSM_SETCURSEL, std::atoi(argv[2]), 0);
  } else if (std::strcmp(action, "command") == 0 && argc > 2) {
    PostMessageA(main, WM_COMMAND, std::atoi(argv[2]), 0);
  } else if (std::strcmp(action, "click") == 0 && argc > 2) {
    HWND dialog = GetForegroundWindow();
    if (!dialog || dialog == main) dialog = FindWindowA("#32770", nullptr);
    if (!dialog) return 1;
    const int id = std::atoi(argv[2]);
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
  } else if (std::strcmp(action, "choose") == 0 && argc > 3) {
    HWND dialog = FindWindowA("#32770", nullptr);
    if (!dialog) return 1;
    const int id = std::atoi(argv[2]);
    HWND list = GetDlgItem(dialog, id);
    PostMessageA(list, CB_SETCURSEL, std::atoi(argv[3]), 0);
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
  } else if (std::strcmp(action, "listkey") == 0 && argc > 2) {
    HWND list = nullptr;
    while ((list = FindWindowExA(main, list, WC_LISTVIEWA, nullptr)) && !IsWindowVisible(list)) {
    }
    if (!list) return 1;
    PostKey(list, static_cast<WPARAM>(std::atoi(argv[2])));
  } else if (std::strcmp(action, "select-id") == 0 && argc > 2) {
    HWND list = nullptr;
    while ((list = FindWindowExA(main, list, WC_LISTVIEWA, nullptr)) && !IsWindowVisible(list)) {
    }
    if (!list || !SelectRowById(list, std::atoi(argv[2]))) return 1;
  } else if (std::strcmp(action, "select-rows") == 0 && argc > 2) {
    HWND list = nullptr;
    while ((list = FindWindowExA(main, list, WC_LISTVIEWA, nullptr)) && !IsWindowVisible(list)) {
    }
    if (!list || !SelectFirstRows(list, std::atoi(argv[2]))) return 1;
  } else if (std::strcmp(action, "choose-view") == 0 && argc > 3) {
    const int id = std::atoi(argv[2]);
    HWND view = nullptr, list = nullptr;
    while (!list && (view = FindWindowExA(main, view, "#32770", nullptr)) != nullptr) list = GetDlgItem(view, id);
    if (!list) return 1;
    PostMessageA(list, CB_SETCURSEL, std::atoi(argv[3]), 0);
    PostMessageA(view, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
  } else if (std::strcmp(action, "key-class") == 0 && argc > 3) {
    // A key for a window of the program that is no dialog, found by its class.
    HWND window = FindWindowA(argv[2], nullptr);
    if (!window) return 1;
    PostKey(window, static_cast<WPARAM>(std::atoi(argv[3])));
  } else if (std::strcmp(action, "close") == 0) {
    PostMessageA(main, WM_CLOSE, 0, 0);
  } else if (std::strcmp(action, "place") == 0 && argc > 5) {
    SetWindowPos(main, nullptr, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                 std::atoi(argv[5]), SWP_NOZORDER | SWP_NOACTIVATE);
  } else if (std::strcmp(action, "stats-split") == 0 && argc > 2) {
    if (!DragStatsDivider(main, std::atoi(argv[2]))) return 1;
  } else if (std::strcmp(action, "stats-click") == 0 && argc > 2) {
    for (int i = 2; i < argc; ++i)
      if (!ClickStatsRow(main, std::atoi(argv[i]))) return 1;
  } else if (std::strcmp(action, "button") == 0 && argc > 3) {
    HWND dialog = FindWindowA("#32770", argv[2]);
    if (!dialog) return 1;
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(std::atoi(argv[3]), BN_CLICKED), 0);
  } else {
    return 2;
  }
  Sleep(800);  // let the window paint before the picture is taken
  return 0;
}
