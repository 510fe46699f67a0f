#include "shutdown.h"

#include <windows.h>

#include "extensions/extension_hooks.h"
#include "help.h"
#include "kit/splitter.h"
#include "lcwin.h"

namespace {
bool g_done;  // the end of the session and the window's destruction both end here
}

void ArmShutdown() { g_done = false; }

void RunShutdown(void (*closeWindow)()) {
  if (g_done) return;
  g_done = true;
  LcWinCloseGolfDatabase();
  UnloadExtensions();
  DestroySplitCursors();
  if (closeWindow) closeWindow();
  CloseHelp();
  RemoveDialogHelpKey();
  PostQuitMessage(0);
}
