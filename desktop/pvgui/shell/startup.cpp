#include "startup.h"

#include "app_state.h"
#include "courses/course_import.h"
#include "extensions/extension_hooks.h"
#include "kit/fault_guard.h"
#include "file_commands.h"
#include "keyboard.h"
#include "lcreg.h"
#include "lcwin.h"
#include "main_window.h"
#include "kit/message_box.h"
#include "print/print_job.h"
#include "resources/resource.h"

#ifndef PV_SUPPORT_EMAIL
#define PV_SUPPORT_EMAIL "support@pinvale.example"
#endif

void RecoveryDialogue() {
  const int answer = ShowResMessageWithText(nullptr, IDS_MSG_NOT_A_DATABASE, CurrentDatabasePath,
                                            MB_YESNO | MB_ICONQUESTION);
  if (answer == IDYES) {
    if (OpenDatabaseCommand(nullptr)) return;
    ShowResMessage(nullptr, IDS_MSG_NONE_OPENED, MB_OK | MB_ICONWARNING);
  }
  if (!NewDatabaseCommand(nullptr))
    ShowResMessageWithText(nullptr, IDS_MSG_CANNOT_CREATE, PV_SUPPORT_EMAIL,
                           MB_OK | MB_ICONWARNING);
}

int CommandLineImport(HWND runningCopy, const char* importPath) {
  // The running copy lets go of the file while this process works on it.
  if (runningCopy) SendMessageA(runningCopy, UM_CLOSE_DATABASE, 0, 0);
  if (!LcWinOpenGolfDatabase(CurrentDatabasePath)) {
    if (runningCopy) SendMessageA(runningCopy, UM_REOPEN_DATABASE, 0, 0);
    return 0;
  }
  int added = 0, ignored = 0;
  if (LcWinImportGolfFile(importPath, &added, &ignored))
    ImportResultDialog(runningCopy, PackImportCounts(added, ignored));
  LcWinCloseGolfDatabase();
  if (runningCopy) SendMessageA(runningCopy, UM_REOPEN_DATABASE, 0, 0);
  return 1;
}

int PinvaleMain(HINSTANCE instance, const char* commandLine, int showCommand) {
  SetAppInstance(instance);
  HWND runningCopy = FindWindowA(MAIN_WINDOW_CLASS, MAIN_WINDOW_TITLE);
  SettingsReadLastOpenFile(CurrentDatabasePath);

  if (commandLine && *commandLine) return CommandLineImport(runningCopy, commandLine);

  if (runningCopy) {
    ShowWindow(runningCopy, SW_SHOWNORMAL);
    SetForegroundWindow(runningCopy);
    return 1;
  }

  if (!LcWinOpenGolfDatabase(CurrentDatabasePath)) RecoveryDialogue();
  LcWinProcessPilotUser(0);

  if (!RegisterMainWindowClass(instance)) return 0;
  if (!CreateMainWindow(instance, showCommand)) return 0;

  LoadLibraryA("RICHED32.DLL");  // the About box's rich-edit class; kept until the end
  SettingsWriteLastOpenFile(CurrentDatabasePath);
  InitPrinterDefaults();
  LoadExtensions();

  LoadMainWindowKeys(instance);
  const LoopResult loop = RunGuardedMessageLoop(HandleMainWindowKey);
  if (loop.faulted) {
    LcWinCloseGolfDatabase();
    ShowResMessage(nullptr, IDS_MSG_ABNORMAL_END, MB_OK | MB_ICONERROR);
  }
  UnloadExtensions();
  return loop.exitCode;
}
