// Settings store: every preference is one value under HKEY_CURRENT_USER\Software\Pinvale.
// No cache: each access opens the key, does one value and closes it again. Failures are
// never shown; they reach TraceError and yield the default.
#pragma once

#include <cstdint>

constexpr const char* SETTINGS_KEY = "Software\\Pinvale";
constexpr int SETTINGS_PATH_SIZE = 260;

int32_t SettingsReadInt(const char* name, int32_t defaultValue);
// 1/0 from the stored number; the default when the value is missing; 0 without the key.
int SettingsReadFlag(const char* name, int defaultValue);
int SettingsWriteInt(const char* name, int32_t value);
int SettingsWriteFlag(const char* name, int value);

// "Last Open File" into a buffer of SETTINGS_PATH_SIZE; 0 (buffer untouched) without the key.
// The path is read and written wide: the registry keeps it in Unicode, and any letter of
// a user's folder survives.
int SettingsReadLastOpenFile(wchar_t* buffer);
int SettingsWriteLastOpenFile(const wchar_t* path);

enum ListKind {
  LIST_ROUNDS = 0,
  LIST_COURSES = 1,
  LIST_PLAYERS = 2,
  LIST_STATS_ROUNDS = 3,
  LIST_STATS_SCORES = 4,
  LIST_STATS_PERF = 5,
};
// Element i is read with itself as the default; both return 1.
int SettingsReadColumnWidths(ListKind list, int32_t* widths, int count);
int SettingsWriteColumnWidths(ListKind list, const int32_t* widths, int count);

struct WindowRect {
  int32_t left, top, right, bottom;
};
// Defaults 0,0,600,400; a side shorter than 100 pixels is replaced by the default span.
WindowRect SettingsReadWindowRect();
int SettingsWriteWindowRect(const WindowRect& rect);
// 1 when any of the four values is stored (the window was placed before), else 0.
int SettingsWindowRectStored();

int32_t SettingsReadTabIndex();
int SettingsWriteTabIndex(int32_t index);
int SettingsReadShowToolbar();
int SettingsWriteShowToolbar(int show);
int SettingsReadShowStatus();
int SettingsWriteShowStatus(int show);
int SettingsReadPrintGameResults();
int SettingsWritePrintGameResults(int on);
int SettingsReadPrintInColor();
int SettingsWritePrintInColor(int on);
int32_t SettingsReadPurgePilotRecords();  // 0 ask, 1 delete without asking, 2 never
int SettingsWritePurgePilotRecords(int32_t mode);
int SettingsReadPurgeRounds();
int SettingsWritePurgeRounds(int on);
int SettingsReadPurgeCourses();
int SettingsWritePurgeCourses(int on);
int SettingsReadPurgePlayers();
int SettingsWritePurgePlayers(int on);
int SettingsReadConfirmDeletes();
int SettingsWriteConfirmDeletes(int on);

// Names read and written by their users through SettingsReadInt/SettingsWriteInt.
constexpr const char* SETTING_STATISTICS_UNITS = "Statistics Units";      // 0 yards, 1 meters
constexpr const char* SETTING_COURSE_SPLIT = "Course Window Split";       // default 500
constexpr const char* SETTING_ROUND_SPLIT = "Round Window Split";         // default 333
constexpr const char* SETTING_STATS_SPLIT = "Stats Window Split";
