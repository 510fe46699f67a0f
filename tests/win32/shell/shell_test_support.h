// Helpers of the shell suites: a clean settings key, scratch folders, dialogs answered
// by the test itself (in this process and in a started pinvale.exe), database fixtures.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// Clears HKCU\Software\Pinvale on construction and again on destruction.
struct CleanSettingsKey {
  CleanSettingsKey();
  ~CleanSettingsKey();
};
void DeleteSettingsKey();
void CreateSettingsKey();
DWORD ReadSettingsDword(const char* name, DWORD fallback);
std::string ReadSettingsText(const char* name);
void WriteSettingsDword(const char* name, DWORD value);
void WriteSettingsText(const char* name, const std::string& value);

// A scratch folder, removed with everything in it; leaf names its innermost folder (in
// UTF-8, like every path of these helpers, which go through the wide calls).
struct ScratchFolder {
  std::string path;
  explicit ScratchFolder(const std::string& leaf = "");
  ~ScratchFolder();
  std::string File(const char* name) const { return path + "\\" + name; }

 private:
  std::string outer_;
};

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);

// ---- dialogs of this process, answered from a timer while the code under test waits
struct DialogStep {
  std::string caption;               // top-level dialog of this thread with this caption
  std::function<void(HWND)> answer;  // must end the dialog (or lead to the next one)
};
// Runs body while the steps are answered in order; returns how many were answered.
int WithDialogs(const std::vector<DialogStep>& steps, const std::function<void()>& body);

// Puts the text on the clipboard, as a user's copy does.
bool PutOnClipboard(const char* text);
// Pastes the text into a dialog's edit control as a user does: emptied, then pasted.
void PasteText(HWND dialog, int id, const char* text);

// Text of a message box (its static text) or of any dialog control, in UTF-8.
std::string ControlText(HWND dialog, int id);
std::string MessageBoxText(HWND box);
// The clipboard's text, "(no clipboard)" when it cannot be opened.
std::string ClipboardText();
void PressButton(HWND dialog, int id);
// Types a path into a file dialog's name field and presses its OK button.
void ChooseFile(HWND fileDialog, const std::string& path);

// ---- a started pinvale.exe
struct Started {
  PROCESS_INFORMATION process{};
  bool ok = false;
  ~Started();
};
// Starts bin\pinvale.exe with the command-line text (after the program name) in folder.
void StartPinvale(Started* started, const std::string& arguments, const std::string& folder);
// Exit code, or -1 when the process did not end in time (it is then killed).
int WaitForExit(Started* started, int milliseconds);
// A visible top-level window of the process with the class and caption, or null.
HWND WaitForProcessWindow(DWORD processId, const char* windowClass, const char* caption,
                          int milliseconds);
int CountWindows(const char* windowClass, const char* caption);

// ---- database fixtures, through the library
bool MakeDatabase(const std::string& path);
int CountCourses(const std::string& path);
// Adds a course to the open database; returns its id (0 on failure).
int AddCourse(const char* name, const char* city);
// Writes an exchange file with one course per name.
void WriteExchangeFile(const std::string& path, const std::vector<std::string>& names);
