// The shipped CSV extension, loaded by the real loader: it takes version 200, asks
// where to save over the main window with "rounds.csv" offered, and writes the rows.
#include <string>
#include <vector>

#include "extensions/extension_hooks.h"
#include "extensions/csv/csv_rows.h"
#include "extensions/extension_list.h"
#include "extensions/records/export_builders.h"
#include "extensions_test_support.h"
#include "resources/resource.h"
#include "rounds/rounds_view.h"

namespace {

constexpr int FILE_NAME_FIELDS[] = {0x47c, 0x480};  // cmb13 or edt1 by dialog style

// Tries the two ids in turn and reads the first control that exists. With neither present the
// result is an empty string, so the comparison with "rounds.csv" fails instead of the lookup
// stopping the test.
std::string FileNameField(HWND dialog) {
  for (int id : FILE_NAME_FIELDS)
    if (GetDlgItem(dialog, id)) return ControlText(dialog, id);
  return "";
}

class CsvExtension : public ExtensionsWindowTest {
 protected:
  // The library must be in the suite's folder before LoadExtensions looks there. The names are
  // chosen to need care in a CSV file: the course holds a comma and quotes, and one player starts
  // with an equals sign.
  void SetUp() override {
    ExtensionsWindowTest::SetUp();
    const std::string shipped = std::string(PV_BIN_DIR) + "\\pvcsv.pvx";
    target_ = SuiteFolder() + "pvcsv.pvx";
    ASSERT_TRUE(CopyFileA(shipped.c_str(), target_.c_str(), FALSE));
    const int course = AddTestCourse("Harbour, \"Old\" Links");
    const int ann = AddTestPlayer("=Ann Baker", 1);
    const int bob = AddTestPlayer("Bob Carter", 0);
    ShowRounds({AddTestRound(course, {ann, bob}, 1), AddTestRound(course, {bob}, 2)}, {0, 1});
    LoadExtensions();
  }
  // Windows refuses to delete a library file while it is loaded, so the unload comes before
  // DeleteFileA.
  void TearDown() override {
    UnloadExtensions();
    DeleteFileA(target_.c_str());
    ExtensionsWindowTest::TearDown();
  }
  std::string target_;
};

TEST_F(CsvExtension, WritesTheSelectedRoundsWhereTheUserSays) {
  ASSERT_EQ(LoadedPosition("pvcsv.pvx"), 0);
  EXPECT_EQ(ExtensionAt(0)->version, EXPORT_VERSION_200);
  const std::vector<Item> items = ExtensionItems();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].text, "Export to &CSV...");  // shown as "Export to CSV...", C its key

  const std::string saved = folder_.File("my rounds.csv");
  std::string offered;
  HWND owner = nullptr;
  // SendMessageA returns only when the command has been handled, so the file is complete by the
  // time it is read below. The result counts the dialogs that were answered.
  const int answered = WithDialogs({{"Export Rounds to CSV",
                                     [&](HWND dialog) {
                                       offered = FileNameField(dialog);
                                       owner = GetWindow(dialog, GW_OWNER);
                                       ChooseFile(dialog, saved);
                                     }}},
                                   [&] { SendMessageA(MainWindow(), WM_COMMAND, items[0].id, 0); });
  ASSERT_EQ(answered, 1);
  EXPECT_EQ(offered, "rounds.csv");
  EXPECT_EQ(owner, MainWindow());

  // The expected rows come from the same selection the command walked, so both selected rounds
  // must appear, in the same order.
  std::vector<ExportRoundV200> records;
  const int count = BuildExportRecordsV200(RoundsNextSelected, &records);
  ASSERT_EQ(count, 2);
  CsvTexts texts;
  texts.header = {"Date", "Start", "Course", "Tee", "Player", "Sex", "Course Handicap"};
  for (int h = 1; h <= 18; ++h) texts.header.push_back(std::to_string(h));
  for (const char* title :
       {"Out", "In", "Total", "Putts", "Penalties", "Fairways Hit", "Greens in Regulation"})
    texts.header.push_back(title);
  texts.male = "M";
  texts.female = "F";
  const std::string written = ReadFileBytes(saved);
  EXPECT_EQ(written, CsvRows(records.data(), count, texts));
  // These two literals hold without relying on CsvRows: a field with commas or quotes is wrapped
  // and its quotes doubled, and a leading equals sign gets an apostrophe before it.
  EXPECT_NE(written.find("\"Harbour, \"\"Old\"\" Links\""), std::string::npos);
  EXPECT_NE(written.find(",'=Ann Baker,F,"), std::string::npos);
}

TEST_F(CsvExtension, CancellingTheDialogWritesNothing) {
  const std::string saved = folder_.File("rounds.csv");
  const int answered =
      WithDialogs({{"Export Rounds to CSV", [](HWND dialog) { PressButton(dialog, IDCANCEL); }}},
                  [&] { RunExtensionCommand(MainWindow(), IDC_EXTENSION_FIRST, RoundsNextSelected); });
  // One answered dialog shows that the command did get as far as asking, so the missing file is
  // not due to a command that did nothing.
  EXPECT_EQ(answered, 1);
  EXPECT_FALSE(FileExists(saved));
}

}  // namespace
