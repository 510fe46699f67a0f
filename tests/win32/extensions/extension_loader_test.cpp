// The real loader, menus and commands in this process with the real main window; the
// test extensions sit beside the suite, where the loader looks.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "extensions/extension_hooks.h"
#include "extensions/extension_list.h"
#include "extensions/records/export_builders.h"
#include "extensions_test_support.h"
#include "resources/resource.h"
#include "rounds/rounds_view.h"

namespace {

// The whole text is compared, so the path must be spelled exactly as Place returns it, folder
// included.
std::string FaultWarning(const std::string& path) {
  return "The extension " + path +
         " ran into an error. Pinvale stopped it and goes on working.\n\nIf this keeps "
         "happening, ask the maker of the extension for help.";
}

// Keeps the order of the registration attempts and drops other entries such as "detach", so the
// offers can be compared as one list. Calling rfind with position 0 matches at the start of the
// line only.
std::vector<std::string> Registered(const std::vector<std::string>& log) {
  std::vector<std::string> lines;
  for (const std::string& line : log)
    if (line.rfind("register", 0) == 0) lines.push_back(line);
  return lines;
}

// Matches by prefix, so "export 2" also counts a line reading "export 2 owner window". Each
// comparison adds 0 or 1.
int Count(const std::vector<std::string>& log, const std::string& prefix) {
  int n = 0;
  for (const std::string& line : log) n += line.rfind(prefix, 0) == 0;
  return n;
}

class ExtensionLoader : public ExtensionsWindowTest {
 protected:
  // Three rounds in the list, the first and the last selected.
  void SelectTwoRounds() {
    const int course = AddTestCourse("Harbour Links");
    const int ann = AddTestPlayer("Ann Baker", 1);
    const int bob = AddTestPlayer("Bob Carter", 0);
    rounds_ = {AddTestRound(course, {ann, bob}, 1), AddTestRound(course, {bob}, 2),
               AddTestRound(course, {ann}, 3)};
    ShowRounds(rounds_, {0, 2});
  }
  // Gives the raw bytes the builder makes for the current selection, to be compared with what an
  // extension dumped. Record is deduced from the builder passed in, so the byte count follows the
  // right record size for either version. The selection must not change between this call and the
  // command.
  template <typename Record>
  std::string BuiltBytes(int (*build)(SelectedRoundWalk, std::vector<Record>*)) {
    std::vector<Record> records;
    const int count = build(RoundsNextSelected, &records);
    return std::string(reinterpret_cast<const char*>(records.data()), count * sizeof(Record));
  }
  std::vector<int> rounds_;
};

// With nothing loaded, the first id is as unknown as one past the last: no help text, no command
// run, and the walk ends at once.
TEST_F(ExtensionLoader, WithoutExtensionsNothingIsAddedOrKnown) {
  LoadExtensions();
  wchar_t path[MAX_PATH];
  EXPECT_EQ(NextExtensionModule(nullptr, path, MAX_PATH), nullptr);
  EXPECT_TRUE(ExtensionItems().empty());
  char help[80] = "unchanged";
  EXPECT_FALSE(GetExtensionHelpText(IDC_EXTENSION_FIRST, help, sizeof help));
  EXPECT_FALSE(RunExtensionCommand(MainWindow(), IDC_EXTENSION_FIRST, RoundsNextSelected));
  EXPECT_FALSE(RunExtensionCommand(MainWindow(), IDC_EXTENSION_LAST + 1, RoundsNextSelected));
}

// Each case places one library, loads, and compares the logged offers. A refusal or a fault at 200
// leads to one more offer at 100; failing that too drops the library. An accepted 200 ends the
// offers, so dump200 logs a single registration.
TEST_F(ExtensionLoader, VersionsAreOfferedTwoHundredFirstAndFaultsCountAsRefusals) {
  struct Case {
    const char* name;
    std::vector<std::string> offers;
    int version;  // 0: dropped
  };
  const std::string offer200 = "register 200 32 80", offer100 = "register 100 32 80";
  for (const Case& c : {Case{"dump200", {offer200}, 200},
                        Case{"refuse200", {offer200, offer100}, 100},
                        Case{"fault200", {offer200, offer100}, 100},
                        Case{"refuseboth", {offer200, offer100}, 0},
                        Case{"faultboth", {offer200, offer100}, 0}}) {
    // Lives for one pass of the loop: its destructor unloads and deletes the library, so the next
    // case finds only its own file and can expect position 0.
    PlacedExtensions placed;
    placed.Place(c.name);
    LoadExtensions();
    const std::vector<std::string> log = ExtensionLog(c.name);
    EXPECT_EQ(Registered(log), c.offers) << c.name;
    const int position = LoadedPosition(std::string(c.name) + ".pvx");
    if (c.version == 0) {
      EXPECT_EQ(position, -1) << c.name;
      EXPECT_EQ(Count(log, "detach"), 1) << c.name << ": a dropped library is unloaded";
    } else {
      ASSERT_EQ(position, 0) << c.name;
      EXPECT_EQ(ExtensionAt(0)->version, c.version) << c.name;
      EXPECT_EQ(Count(log, "detach"), 0) << c.name;
    }
    UnloadExtensions();
    // For a dropped library the count was already 1 before this unload, so it also shows that the
    // library is not detached a second time.
    EXPECT_EQ(Count(ExtensionLog(c.name), "detach"), 1) << c.name;
  }
}

// The bytes the extension wrote down must equal what the builder makes for the same selection.
// refuse200 stands for the older layout, since it turns down 200 and is then sent records of
// version 100.
TEST_F(ExtensionLoader, TheExtensionGetsTheBuildersBytesInEitherConvention) {
  SelectTwoRounds();
  struct Case {
    const char* name;
    int version;
  };
  for (const Case& c : {Case{"dump200", 200}, Case{"dump200_callee", 200}, Case{"refuse200", 100}}) {
    PlacedExtensions placed;
    placed.Place(c.name);
    LoadExtensions();
    ASSERT_EQ(LoadedPosition(std::string(c.name) + ".pvx"), 0) << c.name;
    const std::string expected = c.version == 200 ? BuiltBytes(BuildExportRecordsV200)
                                                  : BuiltBytes(BuildExportRecordsV100);
    // Two rounds are selected, so the expected size is 2 * 2376 = 4752 bytes for version 200 and 2
    // * 1552 = 3104 for version 100. A change in a record's size stops the test here, before any
    // dump is compared.
    ASSERT_EQ(expected.size(), 2u * (c.version == 200 ? 2376 : 1552));
    // Twice: a stack left wrong by the first call would show in the second.
    for (int run = 0; run < 2; ++run) {
      EXPECT_TRUE(RunExtensionCommand(MainWindow(), IDC_EXTENSION_FIRST, RoundsNextSelected)) << c.name;
      EXPECT_EQ(ExtensionDump(c.name), expected) << c.name << " run " << run;
    }
    EXPECT_EQ(Count(ExtensionLog(c.name), "export 2 owner window"), 2) << c.name;
  }
}

TEST_F(ExtensionLoader, RoundsWithoutTheirCourseAreLeftOutAndNoneLeftMeansNoCall) {
  const int course = AddTestCourse("Gone Course");
  const int player = AddTestPlayer("Cy Dunn", 0);
  // An id 100 above the only course added here points to no course, yet the round itself is still
  // listed and can be selected.
  const int orphan = AddTestRound(course + 100, {player}, 4);
  ShowRounds({orphan}, {0});
  placed_.Place("dump200");
  LoadExtensions();
  // The command counts as handled although the extension is not called: the id belongs to a loaded
  // extension, and only the records are lacking.
  EXPECT_TRUE(RunExtensionCommand(MainWindow(), IDC_EXTENSION_FIRST, RoundsNextSelected));
  EXPECT_EQ(Count(ExtensionLog("dump200"), "export"), 0);
}

// The first command must bring up one warning and leave no dump; the second must run without a
// warning. A fault therefore costs one call, not the extension.
TEST_F(ExtensionLoader, AFaultInExportIsReportedAndTheNextCallWorks) {
  SelectTwoRounds();
  for (const char* name : {"faultaccess", "faultdivide"}) {
    PlacedExtensions placed;
    const std::string path = placed.Place(name);
    LoadExtensions();
    std::string shown;
    const int answered = WithDialogs({{"Pinvale", [&](HWND box) {
                                         shown = MessageBoxText(box);
                                         PressButton(box, IDOK);
                                       }}},
                                     [&] { RunExtensionCommand(MainWindow(), IDC_EXTENSION_FIRST, RoundsNextSelected); });
    EXPECT_EQ(answered, 1) << name;
    EXPECT_EQ(shown, FaultWarning(path)) << name;
    EXPECT_TRUE(ExtensionDump(name).empty()) << name;
    // Still loaded, and the second call (which does not fault) delivers the records.
    const int second = WithDialogs({{"Pinvale", [](HWND box) { PressButton(box, IDOK); }}},
                                   [&] { RunExtensionCommand(MainWindow(), IDC_EXTENSION_FIRST, RoundsNextSelected); });
    // WithDialogs is given an answer for the warning in case it appears, so a repeated fault gives
    // a count of 1 here rather than a box left waiting.
    EXPECT_EQ(second, 0) << name;
    EXPECT_FALSE(ExtensionDump(name).empty()) << name;
    // Both calls are in the log, the faulting one too, because the extension writes its export
    // line before it faults.
    EXPECT_EQ(Count(ExtensionLog(name), "export 2"), 2) << name;
  }
}

// An extension with an empty menu text gets no item but keeps its position, and ids are counted by
// position. If emptymenu is at 0 and dump200 at 1, the single item has IDC_EXTENSION_FIRST + 1.
// The positions are looked up, not assumed, so the test holds for either load order.
TEST_F(ExtensionLoader, ItemsFollowThePositionsSkipEmptyTextsAndAreNeverDoubled) {
  const int course = AddTestCourse("Lake Course");
  const int round = AddTestRound(course, {AddTestPlayer("Di Evans", 1)}, 5);
  ShowRounds({round}, {});
  placed_.Place("emptymenu");
  placed_.Place("dump200");
  LoadExtensions();
  const int empty = LoadedPosition("emptymenu.pvx");
  const int dump = LoadedPosition("dump200.pvx");
  ASSERT_GE(empty, 0);
  ASSERT_GE(dump, 0);

  // The menu is opened twice, and the second reading must still show one item; items added again
  // on each opening would give two.
  ExtensionItems();  // shown once before
  const std::vector<Item> grayed = ExtensionItems();
  ASSERT_EQ(grayed.size(), 1u);
  EXPECT_EQ(grayed[0].id, static_cast<UINT>(IDC_EXTENSION_FIRST + dump));
  EXPECT_EQ(grayed[0].text, "dump200 export");
  EXPECT_FALSE(grayed[0].enabled) << "no round selected";

  ShowRounds({round}, {0});
  const std::vector<Item> enabled = ExtensionItems();
  ASSERT_EQ(enabled.size(), 1u);
  EXPECT_TRUE(enabled[0].enabled);
  // The menu command reaches the second extension, by way of the main window.
  SendMessageA(MainWindow(), WM_COMMAND, enabled[0].id, 0);
  EXPECT_EQ(Count(ExtensionLog("dump200"), "export 1"), 1);
  EXPECT_EQ(Count(ExtensionLog("emptymenu"), "export"), 0);

  // Other tabs get no items; the help text belongs to the id.
  char help[80] = "";
  EXPECT_TRUE(GetExtensionHelpText(IDC_EXTENSION_FIRST + dump, help, sizeof help));
  EXPECT_STREQ(help, "Help of dump200");
  // Two libraries are loaded, at positions 0 and 1, so position 2 is the first without help text.
  EXPECT_FALSE(GetExtensionHelpText(IDC_EXTENSION_FIRST + 2, help, sizeof help));
  HMENU players = CreatePopupMenu();
  AppendMenuA(players, MF_STRING, IDC_ROUNDS_SAVE_WEB, "x");
  AddExtensionMenuItems(players, TAB_PLAYERS);
  // The count of 1 is the item appended above, so nothing was added for this tab.
  EXPECT_EQ(GetMenuItemCount(players), 1);
  DestroyMenu(players);
}

TEST_F(ExtensionLoader, NoCommandIsMadePastTheLastId) {
  // The id range includes both ends, so it holds LAST - FIRST + 1 commands; one more library than
  // that leaves exactly one without an id.
  constexpr int kLoaded = IDC_EXTENSION_LAST - IDC_EXTENSION_FIRST + 2;  // one too many
  for (int i = 0; i < kLoaded; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "cap%03d.pvx", i);
    // The same library is copied under a new name each time, so every copy is a separate module
    // with its own log.
    placed_.Place("dump200", name);
  }
  LoadExtensions();
  wchar_t path[MAX_PATH];
  int loaded = 0;
  for (const ExtensionEntry* e = NextExtensionModule(nullptr, path, MAX_PATH); e;
       e = NextExtensionModule(e, path, MAX_PATH))
    ++loaded;
  // The limit applies to commands, not to loading: the surplus library is loaded like the others,
  // and only its menu item, help text and command are missing.
  ASSERT_EQ(loaded, kLoaded);
  const std::vector<Item> items = ExtensionItems();
  ASSERT_EQ(items.size(), static_cast<size_t>(kLoaded - 1));
  EXPECT_EQ(items.back().id, static_cast<UINT>(IDC_EXTENSION_LAST));
  char help[80];
  EXPECT_TRUE(GetExtensionHelpText(IDC_EXTENSION_LAST, help, sizeof help));
  EXPECT_FALSE(GetExtensionHelpText(IDC_EXTENSION_LAST + 1, help, sizeof help));
  EXPECT_FALSE(RunExtensionCommand(MainWindow(), IDC_EXTENSION_LAST + 1, RoundsNextSelected));
}

// The extension fills its text buffers without a closing zero. They hold 32 and 80 bytes, the
// sizes in the "register 200 32 80" log line, so 31 and 79 characters remain once the last byte is
// a zero.
TEST_F(ExtensionLoader, TextsWithoutTheirZeroEndInsideTheirBuffers) {
  placed_.Place("longtexts");
  LoadExtensions();
  ASSERT_EQ(LoadedPosition("longtexts.pvx"), 0);
  const ExtensionEntry* entry = ExtensionAt(0);
  EXPECT_EQ(std::string(entry->menuText), std::string(31, 'x'));
  EXPECT_EQ(std::string(entry->helpText), std::string(79, 'x'));
  // A caller's smaller buffer is respected as well: 10 bytes take 9 characters and the zero.
  char cut[10];
  EXPECT_TRUE(GetExtensionHelpText(IDC_EXTENSION_FIRST, cut, sizeof cut));
  EXPECT_EQ(std::string(cut), std::string(9, 'x'));
  const std::vector<Item> items = ExtensionItems();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].text, std::string(31, 'x'));
  // The status bar shows the help text of the item under the mouse.
  SendMessageA(MainWindow(), WM_MENUSELECT, MAKEWPARAM(IDC_EXTENSION_FIRST, MF_STRING | MF_HILITE),
               reinterpret_cast<LPARAM>(GetSubMenu(GetMenu(MainWindow()), 1)));
  EXPECT_EQ(StatusPart(0), std::string(79, 'x'));
}

// Four files are placed and one may stay: faultmain fails while loading, junk.pvx is no library,
// and x.pvxold matches the search only by its short name. dump200.pvx must be first in the walk
// and have nothing after it.
TEST_F(ExtensionLoader, OnlyLoadableLongNamesEndingInPvxAreKept) {
  placed_.Place("faultmain");
  placed_.Place("dump200", "x.pvxold");  // the search sees it as X~1.PVX
  placed_.PlaceBytes("junk.pvx", "this is not a library\r\n");
  placed_.Place("dump200");
  LoadExtensions();
  wchar_t path[MAX_PATH];
  const ExtensionEntry* first = NextExtensionModule(nullptr, path, MAX_PATH);
  ASSERT_NE(first, nullptr);
  const std::string folder = SuiteFolder();  // ASCII
  EXPECT_EQ(std::wstring(path), std::wstring(folder.begin(), folder.end()) + L"dump200.pvx");
  EXPECT_EQ(NextExtensionModule(first, path, MAX_PATH), nullptr);
  // A log is named after the library's file without its extension, so x.pvxold would have written
  // x.log.
  EXPECT_TRUE(ExtensionLog("x").empty()) << "x.pvxold was loaded";
}

// The list must be empty after the unload even though one library faulted in it. That library logs
// its detach before faulting, so its count is 1 as well.
TEST_F(ExtensionLoader, ALibraryThatFaultsWhileUnloadingIsSurvived) {
  placed_.Place("faultdetach");
  placed_.Place("dump200");
  LoadExtensions();
  ASSERT_GE(LoadedPosition("faultdetach.pvx"), 0);
  UnloadExtensions();
  wchar_t path[MAX_PATH];
  EXPECT_EQ(NextExtensionModule(nullptr, path, MAX_PATH), nullptr);
  EXPECT_EQ(Count(ExtensionLog("faultdetach"), "detach"), 1);
  EXPECT_EQ(Count(ExtensionLog("dump200"), "detach"), 1) << "the others are unloaded too";
  // And the program goes on: the next load works.
  LoadExtensions();
  EXPECT_GE(LoadedPosition("dump200.pvx"), 0);
}

// The extension sends a command and a close from inside its export call. A single export line
// shows the nested command was dropped, and "detach" after "closed" shows the unload was put off.
TEST_F(ExtensionLoader, AShutdownDuringTheCallWaitsForItAndNestedCommandsAreDropped) {
  SelectTwoRounds();
  placed_.Place("reenter");
  LoadExtensions();
  ASSERT_EQ(LoadedPosition("reenter.pvx"), 0);
  EXPECT_TRUE(RunExtensionCommand(MainWindow(), IDC_EXTENSION_FIRST, RoundsNextSelected));
  const std::vector<std::string> log = ExtensionLog("reenter");
  // Its own command from inside the call did nothing; the close it sent unloaded the
  // library only after the call had returned.
  const std::vector<std::string> expected = {"register 200 32 80", "export 2 owner window",
                                             "nested done", "closed", "detach"};
  EXPECT_EQ(log, expected);
  wchar_t path[MAX_PATH];
  // The test has not called UnloadExtensions itself, so the empty list shows that the delayed
  // unload was done by the time RunExtensionCommand returned.
  EXPECT_EQ(NextExtensionModule(nullptr, path, MAX_PATH), nullptr);
}

}  // namespace
