#include "shutdown.h"

#include <windows.h>

#include "extensions/extension_hooks.h"
#include "help.h"
#include "lcwin.h"
#include "main_window.h"

namespace {
bool g_done;  // the end of the session and the window's destruction both end here
}

void ArmShutdown() { g_done = false; }

void RunShutdown() {
  if (g_done) return;
  g_done = true;
  LcWinCloseGolfDatabase();
  UnloadExtensions();
  DestroySplitCursors();
  SaveWindowState();
  DestroyViews();
  CloseHelp();
  RemoveDialogHelpKey();
  PostQuitMessage(0);
}
