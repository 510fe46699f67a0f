/*
 * Holds the open database's path, the instance handle and the main window in globals with plain
 * setters.
 */
#include "app_state.h"

#include <string>

#include "wide_text.h"

wchar_t CurrentDatabasePath[DATABASE_PATH_SIZE];

namespace {
HINSTANCE g_instance;
HWND g_main;
}

void SetCurrentDatabasePath(std::wstring_view path) {
  // At most 259 characters are copied, which leaves the last place for the closing 0.
  const size_t n = path.size() < DATABASE_PATH_SIZE - 1 ? path.size() : DATABASE_PATH_SIZE - 1;
  path.copy(CurrentDatabasePath, n);
  CurrentDatabasePath[n] = 0;
}

void SetCurrentDatabasePath(std::string_view utf8Path) {
  SetCurrentDatabasePath(std::wstring_view(WideFromUtf8(utf8Path)));
}

// Before SetAppInstance, the running program's own module serves.
HINSTANCE AppInstance() { return g_instance ? g_instance : GetModuleHandleA(nullptr); }

void SetAppInstance(HINSTANCE instance) { g_instance = instance; }

HWND MainWindow() { return g_main; }
void SetMainWindow(HWND window) { g_main = window; }
