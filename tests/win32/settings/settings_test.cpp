/*
 * Checks the settings functions against the real registry of the current user. Most tests write
 * through one function and read through another, or put raw values in place, so that the stored
 * form is tested along with the result. Much depends on whether the settings key exists: flags and
 * the last open file answer differently without it, so several tests first write the tab index
 * just to create it. Tests that run at the same time under one user would disturb each other,
 * because they share that one key.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "lcreg.h"

namespace {

// Each test starts without the settings key and leaves none behind.
class Settings : public ::testing::Test {
 protected:
  // Deleting a key that isn't there only returns an error code, which is ignored, so a first run
  // needs no special case.
  void SetUp() override { RegDeleteTreeA(HKEY_CURRENT_USER, SETTINGS_KEY); }
  void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, SETTINGS_KEY); }

  // Writes a value with a type and size of the test's choosing, so the readers can be given data
  // that the settings writers wouldn't store.
  static void PutRaw(const char* name, DWORD type, const void* data, DWORD size) {
    HKEY key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, SETTINGS_KEY, 0, nullptr, 0, KEY_WRITE,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size),
              ERROR_SUCCESS);
    RegCloseKey(key);
  }
  static bool KeyExists() {
    HKEY key;
    // Opening a key never creates it, unlike RegCreateKeyExA, so the check doesn't change what it
    // reports.
    if (RegOpenKeyExA(HKEY_CURRENT_USER, SETTINGS_KEY, 0, KEY_READ, &key) != ERROR_SUCCESS)
      return false;
    RegCloseKey(key);
    return true;
  }
};

TEST_F(Settings, FlagsReadZeroWithoutTheKeyAndTheirDefaultOnceItExists) {
  EXPECT_EQ(SettingsReadShowToolbar(), 0);
  EXPECT_EQ(SettingsReadShowStatus(), 0);
  EXPECT_EQ(SettingsReadInt("Tab Index", 3), 3);  // numbers keep their default
  // The reads above must not have created the key as a side effect.
  EXPECT_FALSE(KeyExists());
  ASSERT_EQ(SettingsWriteTabIndex(2), 1);  // any write creates the key
  EXPECT_TRUE(KeyExists());
  // The toolbar flag now gives its default of 1, although nothing has been stored for it.
  EXPECT_EQ(SettingsReadShowToolbar(), 1);
  EXPECT_EQ(SettingsReadPrintInColor(), 0);
  EXPECT_EQ(SettingsReadTabIndex(), 2);
}

TEST_F(Settings, FlagWriterStoresOneForAnyNonzeroValue) {
  ASSERT_EQ(SettingsWriteFlag("Confirm Deletes", 42), 1);
  EXPECT_EQ(SettingsReadInt("Confirm Deletes", -1), 1);
  // A raw 7 gets past the flag writer, which shows that the reader also turns any nonzero value
  // into 1.
  ASSERT_EQ(SettingsWriteInt("Confirm Deletes", 7), 1);
  EXPECT_EQ(SettingsReadConfirmDeletes(), 1);
  ASSERT_EQ(SettingsWriteInt("Confirm Deletes", 0), 1);
  EXPECT_EQ(SettingsReadConfirmDeletes(), 0);
}

TEST_F(Settings, ValuesReadAsNumbersOnlyWhenTheyFitInFourBytes) {
  // The bytes 0x31 and 0x00 are taken as a little-endian number, 49, which is the code of '1'.
  PutRaw("Tab Index", REG_SZ, "1", 2);  // "1\0" fits: read as the bytes' number
  EXPECT_EQ(SettingsReadInt("Tab Index", 9), '1');
  PutRaw("Tab Index", REG_SZ, "hello", 6);  // longer: counts as missing
  EXPECT_EQ(SettingsReadInt("Tab Index", 9), 9);
  EXPECT_EQ(SettingsReadFlag("Tab Index", 1), 1);
}

TEST_F(Settings, LastOpenFileNeedsTheKeyAndFallsBackToGolfGdbInTheCurrentFolder) {
  wchar_t buffer[SETTINGS_PATH_SIZE];
  lstrcpyW(buffer, L"untouched");
  // Without the key the call returns 0 and leaves the caller's buffer as it was.
  EXPECT_EQ(SettingsReadLastOpenFile(buffer), 0);
  EXPECT_STREQ(buffer, L"untouched");

  SettingsWriteTabIndex(0);
  ASSERT_EQ(SettingsReadLastOpenFile(buffer), 1);
  wchar_t expected[MAX_PATH];
  // The default is a full path built from the current folder, so the expected text is worked out
  // the same way and not written down.
  GetFullPathNameW(L"golf.gdb", MAX_PATH, expected, nullptr);
  EXPECT_STREQ(buffer, expected);

  ASSERT_EQ(SettingsWriteLastOpenFile(L"C:\\golf\\mine.gdb"), 1);
  ASSERT_EQ(SettingsReadLastOpenFile(buffer), 1);
  EXPECT_STREQ(buffer, L"C:\\golf\\mine.gdb");
}

TEST_F(Settings, LastOpenFileKeepsLettersOutsideTheCodePage) {
  // A user folder named as Windows names a Polish user's profile.
  const wchar_t* path = L"C:\\users\\\u0141ukasz\\Kursy \u0141\u00F3d\u017A\\golf.gdb";
  ASSERT_EQ(SettingsWriteLastOpenFile(path), 1);
  // Stored as Unicode text, as any other program reads it.
  HKEY key = nullptr;
  // The value is read with plain registry calls, so a writer and reader that shared the same wrong
  // encoding couldn't hide it from each other.
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Pinvale", 0, KEY_READ, &key), ERROR_SUCCESS);
  wchar_t stored[SETTINGS_PATH_SIZE] = L"";
  // The registry counts this size in bytes, not in characters.
  DWORD size = sizeof stored, type = 0;
  EXPECT_EQ(RegQueryValueExW(key, L"Last Open File", nullptr, &type,
                             reinterpret_cast<BYTE*>(stored), &size),
            ERROR_SUCCESS);
  RegCloseKey(key);
  EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  EXPECT_STREQ(stored, path);
  wchar_t buffer[SETTINGS_PATH_SIZE];
  ASSERT_EQ(SettingsReadLastOpenFile(buffer), 1);
  EXPECT_STREQ(buffer, path);
}

TEST_F(Settings, LastOpenFileThatDoesNotFitIsReplacedByTheDefault) {
  // The path has 3 + 400 + 4 = 407 characters, more than the settings buffer holds.
  const std::string tooLong = "C:\\" + std::string(400, 'a') + ".gdb";
  PutRaw("Last Open File", REG_SZ, tooLong.c_str(), static_cast<DWORD>(tooLong.size() + 1));
  wchar_t buffer[SETTINGS_PATH_SIZE];
  ASSERT_EQ(SettingsReadLastOpenFile(buffer), 1);
  EXPECT_LT(wcslen(buffer), static_cast<size_t>(SETTINGS_PATH_SIZE));
  EXPECT_NE(wcsstr(buffer, L"golf.gdb"), nullptr);
  // Writing a path that long stores it cut to the buffer size, terminated.
  const std::wstring wideTooLong(tooLong.begin(), tooLong.end());
  ASSERT_EQ(SettingsWriteLastOpenFile(wideTooLong.c_str()), 1);
  ASSERT_EQ(SettingsReadLastOpenFile(buffer), 1);
  // One place of the buffer goes to the terminator, so the longest path that comes back has
  // SETTINGS_PATH_SIZE - 1 characters.
  EXPECT_EQ(wcslen(buffer), static_cast<size_t>(SETTINGS_PATH_SIZE - 1));
}

TEST_F(Settings, WindowRectSizeRule) {
  WindowRect rect = SettingsReadWindowRect();
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.right, 600);
  EXPECT_EQ(rect.bottom, 400);

  // Each direction is judged alone: the height of 50 is too small and falls back to 0 and 400,
  // while the width of 780 is kept.
  ASSERT_EQ(SettingsWriteWindowRect({120, 200, 900, 250}), 1);  // 50 pixels high
  rect = SettingsReadWindowRect();
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.bottom, 400);
  EXPECT_EQ(rect.left, 120);
  EXPECT_EQ(rect.right, 900);

  // The true width is -4294967275, which doesn't fit in 32 bits. The horizontal pair must fall
  // back, while the height of 490 stands.
  ASSERT_EQ(SettingsWriteWindowRect({INT32_MAX - 10, 10, INT32_MIN + 10, 500}), 1);
  rect = SettingsReadWindowRect();  // a wrapped difference must not pass for wide
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.right, 600);
  EXPECT_EQ(rect.top, 10);
  EXPECT_EQ(rect.bottom, 500);
}

TEST_F(Settings, AWindowRectIsStoredOnceAnyOfItsValuesIs) {
  EXPECT_EQ(SettingsWindowRectStored(), 0);  // no key
  SettingsWriteInt("Tab Index", 1);
  EXPECT_EQ(SettingsWindowRectStored(), 0);  // the key, but no place
  for (const char* name :
       {"Window Rect Left", "Window Rect Top", "Window Rect Right", "Window Rect Bottom"}) {
    // The key is removed before each name, so exactly one of the four values is present when the
    // check runs.
    RegDeleteTreeA(HKEY_CURRENT_USER, SETTINGS_KEY);
    // Zero is written on purpose: what counts is that the value is there, not what it is.
    SettingsWriteInt(name, 0);
    EXPECT_EQ(SettingsWindowRectStored(), 1) << name;
  }
}

TEST_F(Settings, ColumnWidthsAreOneValuePerColumnWithTheArrayAsDefaults) {
  int32_t widths[4] = {10, 20, 30, 40};
  ASSERT_EQ(SettingsWriteColumnWidths(LIST_ROUNDS, widths, 4), 1);
  EXPECT_EQ(SettingsReadInt("Round Width 0", 0), 10);
  EXPECT_EQ(SettingsReadInt("Round Width 3", 0), 40);
  // Four widths fill indexes 0 to 3, so index 4 must not have been written.
  EXPECT_EQ(SettingsReadInt("Round Width 4", -1), -1);

  SettingsWriteInt("Course Width 1", 77);
  int32_t course[3] = {5, 6, 7};
  // The array is input and output at once: only column 1 has a stored value, so 5 and 7 stay as
  // passed in.
  ASSERT_EQ(SettingsReadColumnWidths(LIST_COURSES, course, 3), 1);
  EXPECT_EQ(course[0], 5);
  EXPECT_EQ(course[1], 77);
  EXPECT_EQ(course[2], 7);
}

TEST_F(Settings, NamedSettingsKeepTheirDefaults) {
  // Creates the key, because without it flags read 0 whatever their default is.
  SettingsWriteTabIndex(0);
  EXPECT_EQ(SettingsReadPrintGameResults(), 1);
  EXPECT_EQ(SettingsReadPurgePilotRecords(), 0);
  EXPECT_EQ(SettingsReadPurgeRounds(), 1);
  EXPECT_EQ(SettingsReadPurgeCourses(), 0);
  EXPECT_EQ(SettingsReadPurgePlayers(), 0);
  EXPECT_EQ(SettingsReadConfirmDeletes(), 1);
  // The unusual 333 can only come from the caller, which shows that nothing is stored under this
  // name.
  EXPECT_EQ(SettingsReadInt(SETTING_ROUND_SPLIT, 333), 333);
}

}  // namespace
