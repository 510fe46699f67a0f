#include "startup.h"

#include "app_state.h"
#include "courses/course_import.h"
#include "database_open.h"
#include "extensions/extension_hooks.h"
#include "kit/fault_guard.h"
#include "file_commands.h"
#include "keyboard.h"
#include "lcreg.h"
#include "lcwin.h"
#include "main_window.h"
#include "kit/message_box.h"
#include "open_problem.h"
#include "print/print_job.h"
#include "quoted_path.h"
#include "resources/resource.h"

#ifndef PV_SUPPORT_EMAIL
#define PV_SUPPORT_EMAIL "support@pinvale.example"
#endif

void RecoveryDialogue(int openResult) {
  const int answer = ShowOpenProblem(nullptr, CurrentDatabasePath, openResult, IDS_ASK_OPEN_OR_NEW,
                                     MB_YESNO | MB_ICONQUESTION);
  if (answer == IDYES) {
    if (OpenDatabaseCommand(nullptr)) return;
    ShowResMessage(nullptr, IDS_MSG_NONE_OPENED, MB_OK | MB_ICONWARNING);
  }
  if (!NewDatabaseCommand(nullptr))
    ShowFilledMessage(nullptr, IDS_MSG_CANNOT_CREATE, PV_SUPPORT_EMAIL,
                           MB_OK | MB_ICONWARNING);
}

int CommandLineImport(HWND runningCopy, const wchar_t* importPath) {
  // A file that cannot be imported is said before the running copy is disturbed.
  const std::wstring_view shown = UnquotedPath(std::wstring_view(importPath));
  LcWinImportReport report{};
  if (!LcWinCheckGolfFileW(importPath, &report)) {
    ShowImportProblem(runningCopy, shown, report.problem);
    return 0;
  }
  // The running copy lets go of the file while this process works on it.
  if (runningCopy) SendMessageW(runningCopy, UM_CLOSE_DATABASE, 0, 0);
  const int opened = OpenDatabaseGuarded(CurrentDatabasePath);
  if (!DatabaseOpened(opened)) {
    if (runningCopy) SendMessageW(runningCopy, UM_REOPEN_DATABASE, 0, 0);
    ShowOpenProblem(runningCopy, CurrentDatabasePath, opened, IDS_IMPORT_NEEDS_DATABASE,
                    MB_OK | MB_ICONWARNING);
    return 0;
  }
  const bool imported = LcWinImportGolfFileW(importPath, &report) != 0;
  if (imported) ImportResultDialog(runningCopy, report);
  LcWinCloseGolfDatabase();
  if (runningCopy) SendMessageW(runningCopy, UM_REOPEN_DATABASE, 0, 0);
  if (!imported) ShowImportProblem(runningCopy, shown, report.problem);
  return imported ? 1 : 0;
}

int PinvaleMain(HINSTANCE instance, const wchar_t* commandLine, int showCommand) {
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

  LoadMainWindowKeys(instance);
  const LoopResult loop = RunGuardedMessageLoop(HandleMainWindowKey);
  if (loop.faulted) {
    LcWinCloseGolfDatabase();
    ShowResMessage(nullptr, IDS_MSG_ABNORMAL_END, MB_OK | MB_ICONERROR);
  }
  UnloadExtensions();
  return loop.exitCode;
}
