// Real faults raised while a message is handled: the guarded loop survives them, and
// the program closes its database before it says it is terminating.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "shell/app_state.h"
#include "kit/fault_guard.h"
#include "lcwin.h"
#include "shell/main_window.h"
#include "records.h"
#include "shell_test_support.h"
#include "shell/startup.h"

namespace {
constexpr UINT FAULT_ACCESS = WM_APP + 1;
constexpr UINT FAULT_DIVIDE = WM_APP + 2;
// Stays zero, so dividing by it faults. Being volatile it is read at run time, and the compiler
// cannot work the division out beforehand.
volatile int g_divisor;

LRESULT CALLBACK FaultingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The sender picks the address through wParam; the test posts 8, which lies in the unmapped
  // lowest page, so the write is an access violation.
  if (message == FAULT_ACCESS) *reinterpret_cast<volatile int*>(static_cast<uintptr_t>(wParam)) = 1;
  if (message == FAULT_DIVIDE) return 100 / g_divisor;
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeFaultingWindow() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = FaultingProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "PvFaulting";
  RegisterClassA(&windowClass);
  return CreateWindowA("PvFaulting", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                       GetModuleHandleA(nullptr), nullptr);
}
}  // namespace

TEST(FaultGuard, EndsTheLoopOnAFaultAndLaterLoopsRunNormally) {
  HWND window = MakeFaultingWindow();
  ASSERT_NE(window, nullptr);
  struct Case {
    UINT message;
    DWORD code;
  };
  // Both faults go to the same window, so the second round also shows that the window and the
  // thread's queue still work after the first fault.
  for (const Case& c : {Case{FAULT_ACCESS, EXCEPTION_ACCESS_VIOLATION},
                        Case{FAULT_DIVIDE, EXCEPTION_INT_DIVIDE_BY_ZERO}}) {
    // Posted rather than sent, so the fault happens while the guarded loop dispatches the message
    // and not inside this call.
    PostMessageA(window, c.message, 8, 0);
    const LoopResult result = RunGuardedMessageLoop();
    EXPECT_TRUE(result.faulted);
    EXPECT_EQ(result.faultCode, c.code);
  }
  // With a quit message in the queue the loop ends the ordinary way and hands back its code, 5.
  PostQuitMessage(5);
  const LoopResult normal = RunGuardedMessageLoop();
  EXPECT_FALSE(normal.faulted);
  EXPECT_EQ(normal.exitCode, 5);
  DestroyWindow(window);
}

namespace {
HHOOK g_hook;
// Starts as true so that the test fails if the message box never appears and its handler never
// clears this.
bool g_databaseOpenAtBox = true;
std::string g_boxText;

// Once the main window exists, it gets a notification whose header is not there: the
// main window procedure faults reading it.
LRESULT CALLBACK WatchCreation(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE) {
    HWND window = reinterpret_cast<HWND>(wParam);
    char cls[32] = "";
    GetClassNameA(window, cls, sizeof cls);
    // The main window can be activated again, for instance after a message box, so the static flag
    // keeps it to a single faulting message.
    static bool posted;
    if (!posted && !std::strcmp(cls, MAIN_WINDOW_CLASS)) {
      posted = true;
      PostMessageA(window, WM_NOTIFY, 0, 0x10);
    }
  }
  return CallNextHookEx(g_hook, code, wParam, lParam);
}
}  // namespace

TEST(FaultGuard, ProgramClosesTheDatabaseThenSaysItIsTerminating) {
  CleanSettingsKey key;
  ScratchFolder folder;
  const std::string database = folder.File("golf.gdb");
  ASSERT_TRUE(MakeDatabase(database));
  WriteSettingsText("Last Open File", database);
  ASSERT_EQ(FindWindowA(MAIN_WINDOW_CLASS, MAIN_WINDOW_TITLE), nullptr);

  g_hook = SetWindowsHookExA(WH_CBT, WatchCreation, nullptr, GetCurrentThreadId());
  int exitCode = -1;
  const int answered =
      WithDialogs({{"Pinvale",
                    [](HWND box) {
                      PlayerRecord owner{};
                      // Looking up the owner while the box is still up proves the order: the
                      // lookup must already fail, because the database was closed before the box
                      // came.
                      g_databaseOpenAtBox = LcWinGetRecordByID(RECORD_PLAYER, &owner, 1) != 0;
                      g_boxText = MessageBoxText(box);
                      PressButton(box, IDOK);
                    }}},
                  [&] { exitCode = PinvaleMain(GetModuleHandleA(nullptr), L"", SW_SHOW); });
  UnhookWindowsHookEx(g_hook);
  EXPECT_EQ(answered, 1);
  EXPECT_EQ(g_boxText, "Pinvale ran into an error it cannot recover from and will close now. Every record stored before the error is kept.");
  EXPECT_FALSE(g_databaseOpenAtBox);
  EXPECT_EQ(exitCode, 0);
  // Settings are not saved on this path.
  EXPECT_EQ(ReadSettingsDword("Tab Index", 42), 42u);
  // Nothing left by the aborted run may reach later tests on this thread: the window goes, then
  // the queue is emptied, a pending quit message included.
  if (HWND left = MainWindow()) DestroyWindow(left);
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
  }
  LcWinCloseGolfDatabase();
}
