#include "startup.h"

#include "app_state.h"
#include "courses/course_import.h"
#include "database_open.h"
#include "extensions/extension_hooks.h"
#include "kit/fault_guard.h"
#include "file_commands.h"
#include "lcreg.h"
#include "lcwin.h"
#include "main_window.h"
#include "kit/message_box.h"
#include "print/print_job.h"
#include "resources/resource.h"

#ifndef PV_SUPPORT_EMAIL
#define PV_SUPPORT_EMAIL "support@pinvale.example"
#endif

void RecoveryDialogue(int openResult) {
  const UINT message =
      RefusedFileMessage(openResult, IDS_MSG_NOT_A_DATABASE, IDS_MSG_DAMAGED_DATABASE);
  const int answer =
      ShowResMessageWithText(nullptr, message, CurrentDatabasePath, MB_YESNO | MB_ICONQUESTION);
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
  if (!DatabaseOpened(OpenDatabaseGuarded(CurrentDatabasePath))) {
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

  // Whatever the last file holds, its open cannot end the program: a refused file leads
  // to the Open or New choice, never to a fault at every start.
  const int opened = OpenDatabaseGuarded(CurrentDatabasePath);
  if (DatabaseOpened(opened)) {
    ReportDamagedRecords(nullptr, opened, CurrentDatabasePath);
  } else {
    RecoveryDialogue(opened);
  }
  LcWinProcessPilotUser(0);

  if (!RegisterMainWindowClass(instance)) return 0;
  if (!CreateMainWindow(instance, showCommand)) return 0;

  LoadLibraryA("RICHED32.DLL");  // the About box's rich-edit class; kept until the end
  SettingsWriteLastOpenFile(CurrentDatabasePath);
  InitPrinterDefaults();
  LoadExtensions();

  const LoopResult loop = RunGuardedMessageLoop();
  if (loop.faulted) {
    LcWinCloseGolfDatabase();
    ShowResMessage(nullptr, IDS_MSG_ABNORMAL_END, MB_OK | MB_ICONERROR);
  }
  UnloadExtensions();
  return loop.exitCode;
}
