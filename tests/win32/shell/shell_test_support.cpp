/*
 * Gives tests control over settings, files, dialogs and a started program. Settings live in one
 * registry key under HKEY_CURRENT_USER, files in scratch folders below the temp folder, and both
 * are cleared away by destructors. Dialogs on the test's own thread are answered from a timer,
 * with the step list and the position in it held in two globals, while windows of a started
 * process are found by polling. The database helpers share the one database the library has open:
 * MakeDatabase and CountCourses open and close it themselves, but AddCourse needs it open already.
 */
#include "shell_test_support.h"

#include <shlwapi.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "bounded_text.h"
#include "core/exchange_text.h"
#include "lcwin.h"
#include "records.h"
#include "wide_text.h"

namespace {
constexpr const char* KEY = "Software\\Pinvale";

// Closes the key on every return path; a null key, left by a failed open, is skipped.
struct KeyHandle {
  HKEY key = nullptr;
  ~KeyHandle() {
    if (key) RegCloseKey(key);
  }
};

// Works depth first, because RemoveDirectoryW only removes an empty folder. A path that does not
// exist falls through harmlessly, so callers need not check first.
void RemoveTree(const std::wstring& path) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((path + L"\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      if (!wcscmp(found.cFileName, L".") || !wcscmp(found.cFileName, L"..")) continue;
      const std::wstring child = path + L"\\" + found.cFileName;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(child);
      } else {
        // DeleteFileW refuses a read-only file, so the attributes are reset first.
        SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileW(child.c_str());
      }
    } while (FindNextFileW(search, &found));
    // An open search handle keeps the folder in use, so it must be closed before the folder is
    // removed.
    FindClose(search);
  }
  RemoveDirectoryW(path.c_str());
}

// ---- the in-process dialog answerer
const std::vector<DialogStep>* g_steps;
// Index of the step waiting for its dialog, and so also the number of steps answered so far.
size_t g_next;

struct FindRequest {
  const char* caption;
  HWND found;
};

// #32770 is the window class of standard dialogs and message boxes. Returning FALSE ends the
// enumeration at the first match.
BOOL CALLBACK MatchDialog(HWND window, LPARAM param) {
  auto* request = reinterpret_cast<FindRequest*>(param);
  char caption[256] = "";
  char cls[64] = "";
  GetClassNameA(window, cls, sizeof cls);
  GetWindowTextA(window, caption, sizeof caption);
  if (IsWindowVisible(window) && !std::strcmp(cls, "#32770") &&
      !std::strcmp(caption, request->caption)) {
    request->found = window;
    return FALSE;
  }
  return TRUE;
}

// Runs from whatever message loop the thread is in, including the modal loop of the dialog it is
// to answer. A step whose dialog is not up yet is tried again at the next tick, and later steps
// wait behind it.
void CALLBACK AnswerTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (!g_steps || g_next >= g_steps->size()) return;
  const DialogStep& step = (*g_steps)[g_next];
  FindRequest request{step.caption.c_str(), nullptr};
  EnumThreadWindows(GetCurrentThreadId(), MatchDialog, reinterpret_cast<LPARAM>(&request));
  if (!request.found) return;
  // Advanced before the answer runs: an answer that pumps messages can let the timer fire again,
  // and that tick must look for the next step, not repeat this one.
  ++g_next;
  step.answer(request.found);
}
}  // namespace

CleanSettingsKey::CleanSettingsKey() { DeleteSettingsKey(); }
CleanSettingsKey::~CleanSettingsKey() { DeleteSettingsKey(); }

// SHDeleteKeyA removes subkeys and values as well. Its result is ignored, so a key that is not
// there is no error.
void DeleteSettingsKey() { SHDeleteKeyA(HKEY_CURRENT_USER, KEY); }

void CreateSettingsKey() {
  KeyHandle handle;
  RegCreateKeyExA(HKEY_CURRENT_USER, KEY, 0, nullptr, 0, KEY_WRITE, nullptr, &handle.key, nullptr);
}

DWORD ReadSettingsDword(const char* name, DWORD fallback) {
  DWORD value = 0, size = sizeof value, type = 0;
  KeyHandle handle;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, KEY, 0, KEY_READ, &handle.key) != ERROR_SUCCESS)
    return fallback;
  // The fallback also covers a value of another type and one too large for the four bytes offered.
  if (RegQueryValueExA(handle.key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
          ERROR_SUCCESS ||
      type != REG_DWORD)
    return fallback;
  return value;
}

std::string ReadSettingsText(const char* name) {
  wchar_t text[1024] = L"";
  // One character is held back from the size offered, so there is room for a terminator.
  DWORD size = sizeof text - sizeof text[0], type = 0;
  KeyHandle handle;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, KEY, 0, KEY_READ, &handle.key) != ERROR_SUCCESS) return "";
  if (RegQueryValueExW(handle.key, WideFromUtf8(name).c_str(), nullptr, &type,
                       reinterpret_cast<BYTE*>(text), &size) != ERROR_SUCCESS)
    return "";
  // A registry string may be stored without its terminator, so one is put after the bytes
  // received: four bytes give index 2.
  text[size / sizeof text[0] < 1024 ? size / sizeof text[0] : 1023] = 0;
  return Utf8FromWide(text);
}

void WriteSettingsDword(const char* name, DWORD value) {
  KeyHandle handle;
  // Opens the key or creates it when missing, so writing any setting also ends the state in which
  // the program finds no key.
  RegCreateKeyExA(HKEY_CURRENT_USER, KEY, 0, nullptr, 0, KEY_WRITE, nullptr, &handle.key, nullptr);
  RegSetValueExA(handle.key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                 sizeof value);
}

void WriteSettingsText(const char* name, const std::string& value) {
  KeyHandle handle;
  RegCreateKeyExA(HKEY_CURRENT_USER, KEY, 0, nullptr, 0, KEY_WRITE, nullptr, &handle.key, nullptr);
  const std::wstring wide = WideFromUtf8(value);
  // The size is in bytes and counts the terminator: two characters take (2 + 1) * 2 = 6 bytes.
  RegSetValueExW(handle.key, WideFromUtf8(name).c_str(), 0, REG_SZ,
                 reinterpret_cast<const BYTE*>(wide.c_str()),
                 static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
}

ScratchFolder::ScratchFolder(const std::string& leaf) {
  static int counter;
  wchar_t temp[MAX_PATH] = L"";
  GetTempPathW(MAX_PATH, temp);
  char name[64];
  // The process id keeps test programs running side by side apart, and the counter keeps folders
  // within one program apart, as in pvshell-1234-1 and pvshell-1234-2.
  std::snprintf(name, sizeof name, "pvshell-%lu-%d", GetCurrentProcessId(), ++counter);
  // GetTempPathW ends its result with a backslash, so the name is joined on directly.
  path = Utf8FromWide(temp) + name;
  if (!leaf.empty()) {
    CreateDirectoryW(WideFromUtf8(path).c_str(), nullptr);
    // With a leaf the numbered folder becomes the outer one, kept so that the destructor can
    // remove it too.
    outer_ = path;
    path += "\\" + leaf;
  }
  // Process ids are reused, so a folder of the same name may be left from an earlier run.
  RemoveTree(WideFromUtf8(path));
  CreateDirectoryW(WideFromUtf8(path).c_str(), nullptr);
}

ScratchFolder::~ScratchFolder() {
  RemoveTree(WideFromUtf8(path));
  if (!outer_.empty()) RemoveTree(WideFromUtf8(outer_));
}

std::string ReadFileBytes(const std::string& path) {
  std::string bytes;
  // Binary mode keeps line ends and zero bytes as stored. A file that cannot be opened reads as
  // empty, so callers that need content must check for it.
  FILE* file = _wfopen(WideFromUtf8(path).c_str(), L"rb");
  if (!file) return bytes;
  char chunk[4096];
  for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, got);
  std::fclose(file);
  return bytes;
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  FILE* file = _wfopen(WideFromUtf8(path).c_str(), L"wb");
  if (!file) return;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

bool FileExists(const std::string& path) {
  // Also true for a folder.
  return GetFileAttributesW(WideFromUtf8(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

int WithDialogs(const std::vector<DialogStep>& steps, const std::function<void()>& body) {
  g_steps = &steps;
  g_next = 0;
  // Without a window the id passed in is ignored and SetTimer returns a new one, which KillTimer
  // needs. Ticks arrive only while body runs a message loop.
  const UINT_PTR timer = SetTimer(nullptr, 0, 60, AnswerTimer);
  body();
  KillTimer(nullptr, timer);
  g_steps = nullptr;
  return static_cast<int>(g_next);
}

std::string ControlText(HWND dialog, int id) {
  wchar_t text[2048] = L"";
  GetDlgItemTextW(dialog, id, text, 2048);
  return Utf8FromWide(text);
}

// 0xFFFF is the control id a message box gives its text.
std::string MessageBoxText(HWND box) { return ControlText(box, 0xFFFF); }

std::string ClipboardText() {
  std::string text;
  if (!OpenClipboard(nullptr)) return "(no clipboard)";
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    // The clipboard owns this memory, so the text is copied out before the clipboard is closed.
    if (const char* bytes = static_cast<const char*>(GlobalLock(data))) {
      text = bytes;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}


void PressButton(HWND dialog, int id) {
  // Posted, not sent, so the caller does not block while the dialog handles the button, which may
  // itself open another dialog.
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

void ChooseFile(HWND fileDialog, const std::string& path) {
  // The Explorer-style dialogs name their file field cmb13 or edt1.
  for (int id : {0x47c, 0x480}) {
    if (HWND field = GetDlgItem(fileDialog, id)) {
      SetWindowTextW(field, WideFromUtf8(path).c_str());
      // Only one field is filled: 0x480 is tried only when the dialog has no control 0x47c.
      break;
    }
  }
  PressButton(fileDialog, IDOK);
}

Started::~Started() {
  // Without a successful start there are no handles to wait on or close.
  if (!ok) return;
  // A zero wait only asks whether the process still runs. A test that stops early thus leaves no
  // copy behind to disturb the next one.
  if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT)
    TerminateProcess(process.hProcess, 99);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
}

void StartPinvale(Started* started, const std::string& arguments, const std::string& folder) {
  // The program path is quoted because the folder may hold spaces; the arguments are added as
  // given, so any quotes around them are the caller's.
  std::string command = std::string("\"") + PV_BIN_DIR + "\\pinvale.exe\"";
  if (!arguments.empty()) command += " " + arguments;
  std::wstring line = WideFromUtf8(command);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // CreateProcessW may write into its command line, hence the modifiable buffer. A failed start
  // shows only in ok.
  started->ok = CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr,
                               WideFromUtf8(folder).c_str(), &startup, &started->process) != 0;
}

int WaitForExit(Started* started, int milliseconds) {
  if (!started->ok) return -1;
  if (WaitForSingleObject(started->process.hProcess, milliseconds) != WAIT_OBJECT_0) {
    TerminateProcess(started->process.hProcess, 99);
    // TerminateProcess returns before the process is gone; waiting lets its files be released.
    WaitForSingleObject(started->process.hProcess, 5000);
    return -1;
  }
  DWORD code = 0;
  GetExitCodeProcess(started->process.hProcess, &code);
  return static_cast<int>(code);
}

namespace {
struct ProcessWindowRequest {
  DWORD processId;
  const char* windowClass;
  const char* caption;
  HWND found;
};

BOOL CALLBACK MatchProcessWindow(HWND window, LPARAM param) {
  auto* request = reinterpret_cast<ProcessWindowRequest*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  // Hidden windows are passed over, so a window counts only once it is shown.
  if (owner != request->processId || !IsWindowVisible(window)) return TRUE;
  char cls[64] = "", caption[256] = "";
  GetClassNameA(window, cls, sizeof cls);
  GetWindowTextA(window, caption, sizeof caption);
  if (!std::strcmp(cls, request->windowClass) && !std::strcmp(caption, request->caption)) {
    request->found = window;
    return FALSE;
  }
  return TRUE;
}

struct CountRequest {
  const char* windowClass;
  const char* caption;
  int count;
};

// Counts matches in every process, hidden ones included, and so never stops the enumeration early.
BOOL CALLBACK CountWindow(HWND window, LPARAM param) {
  auto* request = reinterpret_cast<CountRequest*>(param);
  char cls[64] = "", caption[256] = "";
  GetClassNameA(window, cls, sizeof cls);
  GetWindowTextA(window, caption, sizeof caption);
  if (!std::strcmp(cls, request->windowClass) && !std::strcmp(caption, request->caption))
    ++request->count;
  return TRUE;
}
}  // namespace

HWND WaitForProcessWindow(DWORD processId, const char* windowClass, const char* caption,
                          int milliseconds) {
  // Looks at once and then every 50 ms: 300 ms gives seven looks, at 0, 50 and so on up to 300.
  for (int waited = 0; waited <= milliseconds; waited += 50) {
    ProcessWindowRequest request{processId, windowClass, caption, nullptr};
    EnumWindows(MatchProcessWindow, reinterpret_cast<LPARAM>(&request));
    if (request.found) return request.found;
    Sleep(50);
  }
  return nullptr;
}

int CountWindows(const char* windowClass, const char* caption) {
  CountRequest request{windowClass, caption, 0};
  EnumWindows(CountWindow, reinterpret_cast<LPARAM>(&request));
  return request.count;
}

bool MakeDatabase(const std::string& path) {
  if (!LcWinOpenGolfDatabaseW(WideFromUtf8(path).c_str())) return false;
  LcWinProcessPilotUser(0);
  LcWinCloseGolfDatabase();
  return true;
}

int CountCourses(const std::string& path) {
  // -1 keeps a database that would not open apart from one without courses.
  if (!LcWinOpenGolfDatabaseW(WideFromUtf8(path).c_str())) return -1;
  CourseRecord course{};
  int count = 0;
  for (int more = LcWinGetFirstRecord(RECORD_COURSE, &course); more;
       more = LcWinGetNextRecord(RECORD_COURSE, &course))
    ++count;
  LcWinCloseGolfDatabase();
  return count;
}

int AddCourse(const char* name, const char* city) {
  CourseRecord course{};
  SetFieldText(course.name, name);
  SetFieldText(course.city, city);
  SetFieldText(course.teeName[0], "White");
  for (int h = 0; h < HOLE_COUNT; ++h) course.holePar[0][h] = 4;
  if (!LcWinNewRecord(RECORD_COURSE, &course)) return 0;
  // The record starts zeroed, so the id returned is the one LcWinNewRecord stored in it.
  return course.recordId;
}

void WriteExchangeFile(const std::string& path, const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) {
    CourseRecord course{};
    SetFieldText(course.name, name);
    SetFieldText(course.city, "Pinvale");
    SetFieldText(course.teeName[0], "White");
    for (int h = 0; h < HOLE_COUNT; ++h) {
      course.holePar[0][h] = 4;
      // Handicaps run from 1 up, so no two holes share one.
      course.holeHandicap[0][h] = h + 1;
      course.holeLength[0][h] = 350;
    }
    AppendCourseExchangeText(course, &text);
  }
  WriteFileBytes(path, text);
}

bool PutOnClipboard(const char* text) {
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  // CF_TEXT ends at a zero byte, so the terminator is copied too.
  const size_t size = std::strlen(text) + 1;
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  std::memcpy(GlobalLock(memory), text, size);
  GlobalUnlock(memory);
  const bool ok = SetClipboardData(CF_TEXT, memory) != nullptr;
  CloseClipboard();
  return ok;
}

void PasteText(HWND dialog, int id, const char* text) {
  SetDlgItemTextA(dialog, id, "");
  // Sent, so the paste is done on return. When the clipboard cannot be filled, the control stays
  // empty.
  if (PutOnClipboard(text)) SendMessageA(GetDlgItem(dialog, id), WM_PASTE, 0, 0);
}
