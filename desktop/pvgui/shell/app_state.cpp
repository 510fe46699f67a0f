#include "app_state.h"

#include "bounded_text.h"

char CurrentDatabasePath[DATABASE_PATH_SIZE];

namespace {
HINSTANCE g_instance;
}

void SetCurrentDatabasePath(std::string_view path) {
  CopyText(CurrentDatabasePath, sizeof CurrentDatabasePath, path);
}

HINSTANCE AppInstance() { return g_instance ? g_instance : GetModuleHandleA(nullptr); }

void SetAppInstance(HINSTANCE instance) { g_instance = instance; }
