/*
 * Places test extensions in the suite's own folder, adds courses, players and rounds to the
 * database, and reads back what the extensions wrote and what the menu shows. An extension leaves
 * its .log and .dump beside itself under its own base name, which is how the readers find them.
 * Libraries must be placed before LoadExtensions runs, and their logs read before the
 * PlacedExtensions object goes, since its destructor unloads everything and deletes the files.
 * ShowRounds works on rounds already in the database, and the selection it leaves is what the
 * export commands walk.
 */
#include "extensions_test_support.h"

#include <cstring>
#include <fstream>
#include <sstream>

#include "extensions/extension_hooks.h"
#include "extensions/extension_list.h"
#include "records.h"
#include "resources/resource.h"
#include "rounds/rounds_view.h"
#include "shell/tab_view.h"

namespace {
// Cuts at the last dot, so "x.pvxold" gives "x". Full paths work too, as long as the file name
// itself has a dot.
std::string BaseOf(const std::string& fileName) {
  const size_t dot = fileName.rfind('.');
  return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

// A file that cannot be opened reads as an empty string, so callers cannot tell a missing log or
// dump from an empty one.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}
}  // namespace

// Keeps the closing backslash, so callers append a file name directly.
std::string SuiteFolder() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder = path;
  return folder.substr(0, folder.find_last_of("\\/") + 1);
}

PlacedExtensions::~PlacedExtensions() {
  // The unload comes first: a loaded library cannot be deleted, and its detach would write the log
  // again after it was removed.
  UnloadExtensions();
  for (const std::string& file : files_) {
    DeleteFileA(file.c_str());
    DeleteFileA((BaseOf(file) + ".log").c_str());
    DeleteFileA((BaseOf(file) + ".dump").c_str());
  }
}

std::string PlacedExtensions::Place(const std::string& name, const std::string& fileName) {
  const std::string target = SuiteFolder() + (fileName.empty() ? name + ".pvx" : fileName);
  const std::string source = std::string(PV_TEST_EXTENSION_DIR) + "\\" + name + ".pvx";
  EXPECT_TRUE(CopyFileA(source.c_str(), target.c_str(), FALSE)) << source;
  // Clears what an earlier run may have left, so the log and dump hold only this run's entries.
  // They follow the target's name, not the source's.
  DeleteFileA((BaseOf(target) + ".log").c_str());
  DeleteFileA((BaseOf(target) + ".dump").c_str());
  files_.push_back(target);
  return target;
}

std::string PlacedExtensions::PlaceBytes(const std::string& fileName, const std::string& bytes) {
  const std::string target = SuiteFolder() + fileName;
  // The temporary stream closes at the end of this statement, so the bytes are on disk before a
  // load can look at them.
  std::ofstream(target, std::ios::binary) << bytes;
  files_.push_back(target);
  return target;
}

std::vector<std::string> ExtensionLog(const std::string& baseName) {
  std::vector<std::string> lines;
  std::istringstream in(ReadAll(SuiteFolder() + baseName + ".log"));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string ExtensionDump(const std::string& baseName) {
  return ReadAll(SuiteFolder() + baseName + ".dump");
}

// Counts along the loader's own list from 0, which is the number added to IDC_EXTENSION_FIRST for
// the command id. Case is ignored, and -1 means the library is not loaded.
int LoadedPosition(const std::string& fileName) {
  wchar_t path[MAX_PATH];
  int position = 0;
  for (const ExtensionEntry* entry = NextExtensionModule(nullptr, path, MAX_PATH); entry;
       entry = NextExtensionModule(entry, path, MAX_PATH), ++position) {
    const std::wstring wide = path;
    const std::string full(wide.begin(), wide.end());  // the suites' folders are ASCII
    const std::string name = full.substr(full.find_last_of("\\/") + 1);
    if (lstrcmpiA(name.c_str(), fileName.c_str()) == 0) return position;
  }
  return -1;
}

int AddTestCourse(const char* name) {
  CourseRecord course{};
  // The record starts as zeros and one byte is held back, so a name that is too long is cut but
  // still ends in a zero.
  std::strncpy(course.name, name, sizeof course.name - 1);
  std::strcpy(course.teeName[0], "White");
  for (int h = 0; h < HOLE_COUNT; ++h) {
    course.holePar[0][h] = 4;
    course.holeLength[0][h] = 350 + h;
    course.holeHandicap[0][h] = h + 1;
  }
  course.rating[0][0] = 705;
  course.slope[0][0] = 125;
  // The id is read from the record after the call; 0 tells the caller that nothing was stored.
  return LcWinNewRecord(RECORD_COURSE, &course) ? course.recordId : 0;
}

int AddTestPlayer(const char* name, int sex) {
  PlayerRecord player{};
  std::strncpy(player.fullName, name, sizeof player.fullName - 1);
  player.sex = sex;
  return LcWinNewRecord(RECORD_PLAYER, &player) ? player.recordId : 0;
}

int AddTestRound(int courseId, const std::vector<int>& players, int day) {
  RoundRecord round{};
  round.courseId = courseId;
  // Day 1 gives 45001 * 86400 + 32400 = 3888118800, nine in the morning. That is too large for a
  // signed 32-bit number, hence the unsigned arithmetic.
  round.startTime = static_cast<uint32_t>(45000 + day) * 86400u + 9 * 3600;
  round.finishTime = round.startTime + 4 * 3600;
  // A round has room for four players here; further ids are ignored.
  for (size_t s = 0; s < players.size() && s < 4; ++s) {
    round.players[s].playerId = players[s];
    round.players[s].courseHandicap = 12;
    for (int h = 0; h < HOLE_COUNT; ++h) {
      // Strokes run through 4, 5 and 6, shifted by day and player: the first player on day 1
      // starts 5, 6, 4 and the second 6, 4, 5. Mixed-up holes or neighbouring players therefore
      // change the records.
      round.players[s].strokes[h] = 4 + (h + day + static_cast<int>(s)) % 3;
      round.players[s].putts[h] = 2;
    }
  }
  return LcWinNewRecord(RECORD_ROUND, &round) ? round.recordId : 0;
}

void ExtensionsWindowTest::TearDown() {
  UnloadExtensions();
  MainWindowTest::TearDown();
}

// The numbers in selected are positions in ids, not rows: with ids {17, 18, 19}, {0, 2} selects
// the rows showing 17 and 19. An empty selected leaves no row selected.
void ExtensionsWindowTest::ShowRounds(const std::vector<int>& ids,
                                      const std::vector<int>& selected) {
  // The view lists what the database holds; each wanted round is found by its id.
  ClickTab(TAB_ROUNDS);
  RoundsTabView.refresh();
  HWND list = RoundsTabView.list();
  ASSERT_NE(list, nullptr);
  // Index -1 means all rows. Selecting them all lets RoundsNextSelected report each row with its
  // id; the selection is then cleared before the wanted rows are set.
  ListView_SetItemState(list, -1, LVIS_SELECTED, LVIS_SELECTED);
  std::vector<std::pair<int, int>> rows;  // (row, id)
  int id = 0;
  for (int row = RoundsNextSelected(-1, &id); row >= 0; row = RoundsNextSelected(row, &id))
    rows.push_back({row, id});
  ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
  for (int index : selected) {
    const int wanted = ids[static_cast<size_t>(index)];
    bool found = false;
    for (const auto& [row, rowId] : rows) {
      if (rowId != wanted) continue;
      ListView_SetItemState(list, row, LVIS_SELECTED, LVIS_SELECTED);
      found = true;
    }
    EXPECT_TRUE(found) << "round " << wanted << " is not listed";
  }
}

// Everything below the save-for-web item counts as an extension item, a separator included, so a
// test that expects one item also rules out stray entries there.
std::vector<ExtensionsWindowTest::Item> ExtensionsWindowTest::ExtensionItems() {
  HMENU popup = OpenBarPopup(1);  // the tab popup sits second on the menu bar
  std::vector<Item> items;
  bool after = false;
  for (int i = 0; i < GetMenuItemCount(popup); ++i) {
    const UINT id = GetMenuItemID(popup, i);
    if (after) {
      char text[64] = "";
      GetMenuStringA(popup, i, text, sizeof text, MF_BYPOSITION);
      items.push_back({id, text, !(GetMenuState(popup, i, MF_BYPOSITION) & MF_GRAYED)});
    }
    // Checked after the item is handled, so the marker itself is not collected.
    if (id == IDC_ROUNDS_SAVE_WEB) after = true;
  }
  return items;
}
