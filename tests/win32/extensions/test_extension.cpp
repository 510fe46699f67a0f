// One source for every test extension; the build picks the behaviour with defines:
//   ACCEPT_200, ACCEPT_100    versions it accepts
//   FAULT_REGISTER_200        faults when offered 200 (then answers 100 as told)
//   FAULT_REGISTER_ALL        faults whenever it is asked
//   FAULT_EXPORT_ACCESS       its first ExportRound writes through a null pointer
//   FAULT_EXPORT_DIVIDE       its first ExportRound divides by zero
//   FAULT_DLLMAIN             faults while it is being loaded
//   EMPTY_MENU                leaves the menu text empty
//   LONG_TEXTS                fills both text buffers to the last byte, no 0
//   CALLEE_CLEANS             stdcall entry points (the default is cdecl)
//   REENTER                   ExportRound sends the first extension command and a close
//                             to its owner before it returns
// Each call is logged, one line each, to NAME.log beside the library; ExportRound
// writes the bytes it received to NAME.dump.
#include <windows.h>

#include <cstdio>
#include <cstring>

#ifdef CALLEE_CLEANS
#define ENTRY __stdcall
#else
#define ENTRY __cdecl
#endif

namespace {
HMODULE g_self;
int g_version;
int g_exports;
volatile int g_zero;

void SidePath(char* path, const char* suffix) {
  char module[MAX_PATH] = "";
  GetModuleFileNameA(g_self, module, MAX_PATH);
  char* dot = std::strrchr(module, '.');
  if (dot) *dot = 0;
  std::snprintf(path, MAX_PATH, "%s%s", module, suffix);
}

void Log(const char* line) {
  char path[MAX_PATH];
  SidePath(path, ".log");
  if (FILE* file = std::fopen(path, "ab")) {
    std::fprintf(file, "%s\n", line);
    std::fclose(file);
  }
}

void Fill(char* buffer, int size, const char* text) {
#ifdef LONG_TEXTS
  std::memset(buffer, 'x', static_cast<size_t>(size));
  (void)text;
#else
  if (size > 0) lstrcpynA(buffer, text, size);
#endif
}
}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) {
    g_self = instance;
#ifdef FAULT_DLLMAIN
    *reinterpret_cast<volatile int*>(static_cast<uintptr_t>(g_zero)) = 1;
#endif
  }
  if (reason == DLL_PROCESS_DETACH) Log("detach");
  return TRUE;
}

extern "C" __declspec(dllexport) int ENTRY RegisterExportRound(int version, char* menuText,
                                                                int menuSize, char* helpText,
                                                                int helpSize) {
  char line[64];
  std::snprintf(line, sizeof line, "register %d %d %d", version, menuSize, helpSize);
  Log(line);
#if defined(FAULT_REGISTER_ALL)
  return 100 / g_zero;
#endif
#if defined(FAULT_REGISTER_200)
  if (version == 200) return 100 / g_zero;
#endif
#ifdef EMPTY_MENU
  Fill(menuText, menuSize, "");
#else
  Fill(menuText, menuSize, EXTENSION_NAME " export");
#endif
  Fill(helpText, helpSize, "Help of " EXTENSION_NAME);
  bool accepted = false;
#ifdef ACCEPT_200
  accepted = accepted || version == 200;
#endif
#ifdef ACCEPT_100
  accepted = accepted || version == 100;
#endif
  if (accepted) g_version = version;
  return accepted ? 1 : 0;
}

extern "C" __declspec(dllexport) int ENTRY ExportRound(HWND owner, int count, const void* records) {
  char line[96];
  std::snprintf(line, sizeof line, "export %d owner %s", count, IsWindow(owner) ? "window" : "none");
  Log(line);
  ++g_exports;
#if defined(FAULT_EXPORT_ACCESS)
  if (g_exports == 1) *reinterpret_cast<volatile int*>(static_cast<uintptr_t>(g_zero)) = 1;
#elif defined(FAULT_EXPORT_DIVIDE)
  if (g_exports == 1) return 100 / g_zero;
#endif
#ifdef REENTER
  SendMessageA(owner, WM_COMMAND, 5000, 0);
  Log("nested done");
  SendMessageA(owner, WM_CLOSE, 0, 0);
  Log("closed");
  return 0;
#endif
  const size_t recordSize = g_version == 200 ? 2376 : 1552;
  char path[MAX_PATH];
  SidePath(path, ".dump");
  if (FILE* file = std::fopen(path, "wb")) {
    std::fwrite(records, recordSize, static_cast<size_t>(count), file);
    std::fclose(file);
  }
  return 7;
}
