#include "lcreg.h"

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <initializer_list>

#include "trace.h"

namespace {

constexpr const char* MODULE = "desktop\\common\\lcreg";

// The settings key, opened for one access and closed again.
class SettingsKey {
 public:
  // For reading: opens an existing key only.
  static SettingsKey ForRead() {
    HKEY key = nullptr;
    const LONG rc = RegOpenKeyExA(HKEY_CURRENT_USER, SETTINGS_KEY, 0, KEY_READ, &key);
    if (rc != ERROR_SUCCESS) {
      TraceError(MODULE, __LINE__, static_cast<unsigned long>(rc));
      key = nullptr;
    }
    return SettingsKey(key);
  }
  // For writing: creates the key when it does not exist.
  static SettingsKey ForWrite() {
    HKEY key = nullptr;
    DWORD disposition = 0;
    const LONG rc = RegCreateKeyExA(HKEY_CURRENT_USER, SETTINGS_KEY, 0, nullptr,
                                    REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &key,
                                    &disposition);
    if (rc != ERROR_SUCCESS) {
      TraceError(MODULE, __LINE__, static_cast<unsigned long>(rc));
      key = nullptr;
    }
    return SettingsKey(key);
  }
  SettingsKey(SettingsKey&& other) noexcept : key_(other.key_) { other.key_ = nullptr; }
  SettingsKey(const SettingsKey&) = delete;
  SettingsKey& operator=(const SettingsKey&) = delete;
  ~SettingsKey() {
    if (key_) RegCloseKey(key_);
  }
  explicit operator bool() const { return key_ != nullptr; }
  HKEY get() const { return key_; }

 private:
  explicit SettingsKey(HKEY key) : key_(key) {}
  HKEY key_;
};

// Any value whose data fits in 4 bytes reads as a number, whatever its stored type.
bool ReadNumber(const SettingsKey& key, const char* name, int32_t* value) {
  BYTE data[4] = {};
  DWORD size = sizeof data;
  if (RegQueryValueExA(key.get(), name, nullptr, nullptr, data, &size) != ERROR_SUCCESS)
    return false;
  int32_t number = 0;
  std::memcpy(&number, data, sizeof number);
  *value = number;
  return true;
}

int WriteValue(const char* name, DWORD type, const void* data, DWORD size) {
  SettingsKey key = SettingsKey::ForWrite();
  if (!key) return 0;
  if (RegSetValueExA(key.get(), name, 0, type, static_cast<const BYTE*>(data), size) !=
      ERROR_SUCCESS) {
    TraceError(MODULE, __LINE__, 0);
    return 0;
  }
  return 1;
}

const char* const kListNames[] = {"Round Width",       "Course Width",      "Player Width",
                                  "Stats Round Width", "Stats Score Width", "Stats Perf Width"};

void ColumnValueName(ListKind list, int column, char* name, size_t size) {
  const int kind = static_cast<int>(list);
  const char* listName = kind >= 0 && kind < 6 ? kListNames[kind] : "";
  std::snprintf(name, size, "%s %d", listName, column);
}

}  // namespace

int32_t SettingsReadInt(const char* name, int32_t defaultValue) {
  SettingsKey key = SettingsKey::ForRead();
  int32_t value = defaultValue;
  if (key && ReadNumber(key, name, &value)) return value;
  return defaultValue;
}

int SettingsReadFlag(const char* name, int defaultValue) {
  SettingsKey key = SettingsKey::ForRead();
  if (!key) return 0;
  int32_t value = 0;
  if (!ReadNumber(key, name, &value)) return defaultValue;
  return value != 0 ? 1 : 0;
}

int SettingsWriteInt(const char* name, int32_t value) {
  return WriteValue(name, REG_DWORD, &value, sizeof value);
}

int SettingsWriteFlag(const char* name, int value) {
  const int32_t flag = value != 0 ? 1 : 0;
  return WriteValue(name, REG_DWORD, &flag, sizeof flag);
}

int SettingsReadLastOpenFile(wchar_t* buffer) {
  SettingsKey key = SettingsKey::ForRead();
  if (!key) return 0;
  wchar_t path[SETTINGS_PATH_SIZE] = {};
  DWORD size = sizeof path;
  DWORD type = 0;
  const LONG rc = RegQueryValueExW(key.get(), L"Last Open File", nullptr, &type,
                                   reinterpret_cast<BYTE*>(path), &size);
  if (rc == ERROR_SUCCESS && size > 0) {
    path[SETTINGS_PATH_SIZE - 1] = 0;  // stored text need not carry its terminator
    std::memcpy(buffer, path, sizeof path);
    return 1;
  }
  if (GetFullPathNameW(L"golf.gdb", SETTINGS_PATH_SIZE, buffer, nullptr) - 1 >=
      SETTINGS_PATH_SIZE - 1)
    lstrcpynW(buffer, L"golf.gdb", SETTINGS_PATH_SIZE);
  return 1;
}

int SettingsWriteLastOpenFile(const wchar_t* path) {
  const size_t length = wcsnlen(path, SETTINGS_PATH_SIZE - 1);
  wchar_t text[SETTINGS_PATH_SIZE] = {};
  std::memcpy(text, path, length * sizeof(wchar_t));
  SettingsKey key = SettingsKey::ForWrite();
  if (!key) return 0;
  if (RegSetValueExW(key.get(), L"Last Open File", 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                     static_cast<DWORD>((length + 1) * sizeof(wchar_t))) != ERROR_SUCCESS) {
    TraceError(MODULE, __LINE__, 0);
    return 0;
  }
  return 1;
}

int SettingsReadColumnWidths(ListKind list, int32_t* widths, int count) {
  char name[64];
  for (int i = 0; i < count; ++i) {
    ColumnValueName(list, i, name, sizeof name);
    widths[i] = SettingsReadInt(name, widths[i]);
  }
  return 1;
}

int SettingsWriteColumnWidths(ListKind list, const int32_t* widths, int count) {
  char name[64];
  for (int i = 0; i < count; ++i) {
    ColumnValueName(list, i, name, sizeof name);
    SettingsWriteInt(name, widths[i]);
  }
  return 1;
}

WindowRect SettingsReadWindowRect() {
  WindowRect rect;
  rect.top = SettingsReadInt("Window Rect Top", 0);
  rect.bottom = SettingsReadInt("Window Rect Bottom", 400);
  rect.left = SettingsReadInt("Window Rect Left", 0);
  rect.right = SettingsReadInt("Window Rect Right", 600);
  // 64-bit differences: stored extremes must not wrap into a "large enough" span.
  if (static_cast<int64_t>(rect.bottom) - rect.top < 100) {
    rect.top = 0;
    rect.bottom = 400;
  }
  if (static_cast<int64_t>(rect.right) - rect.left < 100) {
    rect.left = 0;
    rect.right = 600;
  }
  return rect;
}

int SettingsWindowRectStored() {
  SettingsKey key = SettingsKey::ForRead();
  if (!key) return 0;
  for (const char* name :
       {"Window Rect Left", "Window Rect Top", "Window Rect Right", "Window Rect Bottom"}) {
    int32_t value = 0;
    if (ReadNumber(key, name, &value)) return 1;
  }
  return 0;
}

int SettingsWriteWindowRect(const WindowRect& rect) {
  int ok = SettingsWriteInt("Window Rect Top", rect.top);
  ok &= SettingsWriteInt("Window Rect Bottom", rect.bottom);
  ok &= SettingsWriteInt("Window Rect Left", rect.left);
  ok &= SettingsWriteInt("Window Rect Right", rect.right);
  return ok;
}

int32_t SettingsReadTabIndex() { return SettingsReadInt("Tab Index", 0); }
int SettingsWriteTabIndex(int32_t index) { return SettingsWriteInt("Tab Index", index); }
int SettingsReadShowToolbar() { return SettingsReadFlag("Show Toolbar", 1); }
int SettingsWriteShowToolbar(int show) { return SettingsWriteFlag("Show Toolbar", show); }
int SettingsReadShowStatus() { return SettingsReadFlag("Show Status", 1); }
int SettingsWriteShowStatus(int show) { return SettingsWriteFlag("Show Status", show); }
int SettingsReadPrintGameResults() { return SettingsReadFlag("Print Game Results", 1); }
int SettingsWritePrintGameResults(int on) { return SettingsWriteFlag("Print Game Results", on); }
int SettingsReadPrintInColor() { return SettingsReadFlag("Print In Color", 0); }
int SettingsWritePrintInColor(int on) { return SettingsWriteFlag("Print In Color", on); }
int32_t SettingsReadPurgePilotRecords() { return SettingsReadInt("Purge Pilot Records", 0); }
int SettingsWritePurgePilotRecords(int32_t mode) {
  return SettingsWriteInt("Purge Pilot Records", mode);
}
int SettingsReadPurgeRounds() { return SettingsReadFlag("Purge Rounds During Hotsync", 1); }
int SettingsWritePurgeRounds(int on) {
  return SettingsWriteFlag("Purge Rounds During Hotsync", on);
}
int SettingsReadPurgeCourses() { return SettingsReadFlag("Purge Courses During Hotsync", 0); }
int SettingsWritePurgeCourses(int on) {
  return SettingsWriteFlag("Purge Courses During Hotsync", on);
}
int SettingsReadPurgePlayers() { return SettingsReadFlag("Purge Players During Hotsync", 0); }
int SettingsWritePurgePlayers(int on) {
  return SettingsWriteFlag("Purge Players During Hotsync", on);
}
int SettingsReadConfirmDeletes() { return SettingsReadFlag("Confirm Deletes", 1); }
int SettingsWriteConfirmDeletes(int on) { return SettingsWriteFlag("Confirm Deletes", on); }
