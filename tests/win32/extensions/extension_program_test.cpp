// The real pinvale.exe, copied into a scratch folder with test extensions beside it:
// it starts past libraries that fault or are no libraries, registers the rest in
// order, and unloads every one of them when it closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <cstring>

#include "extensions/csv/csv_rows.h"
#include "extensions/records/export_builders.h"
#include "extensions_test_support.h"
#include "lcwin.h"
#include "shell_test_support.h"

namespace {

class ProgramWithExtensions : public ::testing::Test {
 protected:
  void Copy(const std::string& from, const std::string& name) {
    ASSERT_TRUE(CopyFileA(from.c_str(), folder_.File(name.c_str()).c_str(), FALSE)) << from;
  }
  std::vector<std::string> Log(const char* base) {
    std::vector<std::string> lines;
    std::string text = ReadFileBytes(folder_.File((std::string(base) + ".log").c_str()));
    for (size_t from = 0, end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
      lines.push_back(text.substr(from, end - from));
    return lines;
  }
  // Copies the program and its library, writes the database it opens, starts it.
  HWND Start(Started* app) {
    const std::string bin = PV_BIN_DIR;
    Copy(bin + "\\pinvale.exe", "pinvale.exe");
    Copy(bin + "\\pvdata.dll", "pvdata.dll");
    const std::string command = "\"" + folder_.File("pinvale.exe") + "\"";
    std::vector<char> line(command.begin(), command.end());
    line.push_back(0);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    app->ok = CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             folder_.path.c_str(), &startup, &app->process) != 0;
    if (!app->ok) return nullptr;
    return WaitForProcessWindow(app->process.dwProcessId, "pinvale", "Pinvale", 15000);
  }
  void UseDatabase() {
    CreateSettingsKey();
    WriteSettingsText("Last Open File", database_);
  }
  CleanSettingsKey key_;
  ScratchFolder folder_;
  std::string database_ = folder_.File("golf.gdb");
};

// The visible list of the main window (the current tab's).
HWND VisibleList(HWND main) {
  for (HWND list = FindWindowExA(main, nullptr, "SysListView32", nullptr); list;
       list = FindWindowExA(main, list, "SysListView32", nullptr))
    if (IsWindowVisible(list)) return list;
  return nullptr;
}

// A click on the first row, as the user selects it.
void ClickFirstRow(HWND list) {
  RECT header{};
  GetWindowRect(FindWindowExA(list, nullptr, "SysHeader32", nullptr), &header);
  const LPARAM at = MAKELPARAM(30, (header.bottom - header.top) + 6);
  PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageA(list, WM_LBUTTONUP, 0, at);
  Sleep(500);
}

bool WaitForFile(const std::string& path) {
  for (int i = 0; i < 100 && !FileExists(path); ++i) Sleep(100);
  Sleep(200);
  return FileExists(path);
}

TEST_F(ProgramWithExtensions, StartsRegistersInOrderAndUnloadsAtTheEnd) {
  const std::string tests = PV_TEST_EXTENSION_DIR;
  for (const char* name : {"dump200", "refuse200", "fault200", "refuseboth", "faultmain"})
    Copy(tests + "\\" + name + ".pvx", std::string(name) + ".pvx");
  Copy(tests + "\\dump200.pvx", "x.pvxold");
  WriteFileBytes(folder_.File("junk.pvx"), "MZ but nothing else");
  ASSERT_TRUE(MakeDatabase(database_));
  UseDatabase();
  Started app;
  HWND main = Start(&app);
  ASSERT_NE(main, nullptr) << "the program did not survive its extensions";
  // No round is selected: the commands reach no extension.
  for (UINT id = 5000; id <= 5003; ++id) SendMessageA(main, WM_COMMAND, id, 0);
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForExit(&app, 15000), 0);

  const std::string offer200 = "register 200 32 80", offer100 = "register 100 32 80";
  const std::vector<std::string> accepted = {offer200, "detach"};
  const std::vector<std::string> secondTry = {offer200, offer100, "detach"};
  EXPECT_EQ(Log("dump200"), accepted);
  EXPECT_EQ(Log("refuse200"), secondTry);
  EXPECT_EQ(Log("fault200"), secondTry);
  EXPECT_EQ(Log("refuseboth"), secondTry);
  EXPECT_TRUE(Log("x").empty());
}

TEST_F(ProgramWithExtensions, ASelectedRoundReachesBothExtensionsFromTheRoundsTab) {
  const std::string tests = PV_TEST_EXTENSION_DIR;
  Copy(tests + "\\dump200.pvx", "dump200.pvx");
  Copy(std::string(PV_BIN_DIR) + "\\pvcsv.pvx", "pvcsv.pvx");
  ASSERT_TRUE(MakeDatabase(database_));
  ASSERT_TRUE(LcWinOpenGolfDatabase(database_.c_str()));
  const int course = AddTestCourse("Seaside Links");
  const int round = AddTestRound(course, {AddTestPlayer("Ann Baker", 1), AddTestPlayer("Bob Carter", 0)}, 9);
  ASSERT_NE(round, 0);
  RoundRecord stored{};
  CourseRecord links{};
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_ROUND, &stored, round));
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_COURSE, &links, course));
  ExportRoundV200 expected{};
  FillExportRoundV200(stored, links, &expected);
  LcWinCloseGolfDatabase();
  UseDatabase();

  Started app;
  HWND main = Start(&app);
  ASSERT_NE(main, nullptr);
  HWND list = VisibleList(main);
  ASSERT_NE(list, nullptr);
  ClickFirstRow(list);
  const std::string csv = folder_.File("exported.csv");
  const std::string dump = folder_.File("dump200.dump");
  for (UINT id = 5000; id <= 5001; ++id) {
    PostMessageA(main, WM_COMMAND, id, 0);
    // One of the two is the CSV extension, which asks where to save.
    if (HWND dialog = WaitForProcessWindow(app.process.dwProcessId, "#32770",
                                           "Export Rounds to CSV", 3000)) {
      ChooseFile(dialog, csv);
      EXPECT_TRUE(WaitForFile(csv));
    } else {
      EXPECT_TRUE(WaitForFile(dump));
    }
  }
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForExit(&app, 15000), 0);

  EXPECT_EQ(ReadFileBytes(dump),
            std::string(reinterpret_cast<const char*>(&expected), sizeof expected));
  const std::string rows = ReadFileBytes(csv);
  const size_t header = rows.find("\r\n");
  ASSERT_NE(header, std::string::npos);
  CsvTexts texts;
  texts.male = "M";
  texts.female = "F";
  const std::string body = CsvRows(&expected, 1, texts).substr(2);  // without the empty header
  EXPECT_EQ(rows.substr(header + 2), body);
  EXPECT_NE(body.find("Seaside Links,White,Ann Baker,F,12,"), std::string::npos) << body;
}

}  // namespace
