// Helpers of the extension suites: test extensions placed beside the suite (the folder
// the loader searches), their logs and dumps, rounds in the database and in the list.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "main_window_fixture.h"

// The suite's own folder, with a trailing backslash.
std::string SuiteFolder();

// Copies built test extensions beside the suite; unloads and removes them (with their
// logs and dumps) again when it ends.
class PlacedExtensions {
 public:
  PlacedExtensions() = default;
  ~PlacedExtensions();
  PlacedExtensions(const PlacedExtensions&) = delete;
  PlacedExtensions& operator=(const PlacedExtensions&) = delete;
  // Places test_extensions\NAME.pvx as fileName (NAME.pvx when empty); returns its path.
  std::string Place(const std::string& name, const std::string& fileName = "");
  // Writes a file of the given bytes beside the suite.
  std::string PlaceBytes(const std::string& fileName, const std::string& bytes);

 private:
  std::vector<std::string> files_;
};

// NAME.log beside the suite as lines, and NAME.dump as bytes ("" when missing).
std::vector<std::string> ExtensionLog(const std::string& baseName);
std::string ExtensionDump(const std::string& baseName);

// The position of the loaded extension whose file is FILE (lower or any case), or -1.
int LoadedPosition(const std::string& fileName);

// Records through the library.
int AddTestCourse(const char* name);
int AddTestPlayer(const char* name, int sex);
int AddTestRound(int courseId, const std::vector<int>& players, int day);

class ExtensionsWindowTest : public MainWindowTest {
 protected:
  void TearDown() override;
  // Shows the Rounds tab, its list refreshed from the database, with the rounds
  // ids[i] for each i in `selected` selected (and no other).
  void ShowRounds(const std::vector<int>& ids, const std::vector<int>& selected);
  // The extension items of the Rounds popup as shown now: (id, text, enabled).
  struct Item {
    UINT id;
    std::string text;
    bool enabled;
  };
  std::vector<Item> ExtensionItems();

  PlacedExtensions placed_;
};
