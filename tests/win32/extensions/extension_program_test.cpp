// The real pinvale.exe, copied into a scratch folder with test extensions beside it:
// it starts past libraries that fault or are no libraries, registers the rest in
// order, and unloads every one of them when it closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extensions_test_support.h"
#include "shell_test_support.h"

namespace {

class ProgramWithExtensions : public ::testing::Test {
 protected:
  // A failed ASSERT_TRUE leaves this helper only; the test is marked as failed but goes on with
  // the file missing.
  void Copy(const std::string& from, const std::string& name) {
    ASSERT_TRUE(CopyFileA(from.c_str(), folder_.File(name.c_str()).c_str(), FALSE)) << from;
  }
  // Takes only lines that end in a newline: "a\nb" gives just "a". An empty text gives no lines.
  std::vector<std::string> Log(const char* base) {
    std::vector<std::string> lines;
    std::string text = ReadFileBytes(folder_.File((std::string(base) + ".log").c_str()));
    for (size_t from = 0, end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
      lines.push_back(text.substr(from, end - from));
    return lines;
  }
  CleanSettingsKey key_;
  ScratchFolder folder_;
};

TEST_F(ProgramWithExtensions, StartsRegistersInOrderAndUnloadsAtTheEnd) {
  const std::string bin = PV_BIN_DIR;
  const std::string tests = PV_TEST_EXTENSION_DIR;
  Copy(bin + "\\pinvale.exe", "pinvale.exe");
  Copy(bin + "\\pvdata.dll", "pvdata.dll");
  for (const char* name : {"dump200", "refuse200", "fault200", "refuseboth", "faultmain"})
    Copy(tests + "\\" + name + ".pvx", std::string(name) + ".pvx");
  Copy(tests + "\\dump200.pvx", "x.pvxold");
  // Begins like a Windows executable but has no headers, so loading it must fail.
  WriteFileBytes(folder_.File("junk.pvx"), "MZ but nothing else");
  const std::string database = folder_.File("golf.gdb");
  ASSERT_TRUE(MakeDatabase(database));
  CreateSettingsKey();
  WriteSettingsText("Last Open File", database);

  const std::string command = "\"" + folder_.File("pinvale.exe") + "\"";
  // CreateProcessA takes the command line as a writable buffer, hence the copy with its own
  // closing zero. The quotes keep a path with spaces in one piece.
  std::vector<char> line(command.begin(), command.end());
  line.push_back(0);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  Started app;
  app.ok = CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          folder_.path.c_str(), &startup, &app.process) != 0;
  ASSERT_TRUE(app.ok);
  HWND main = WaitForProcessWindow(app.process.dwProcessId, "pinvale", "Pinvale", 15000);
  ASSERT_NE(main, nullptr) << "the program did not survive its extensions";
  // No round is selected: the commands reach no extension.
  for (UINT id = 5000; id <= 5003; ++id) SendMessageA(main, WM_COMMAND, id, 0);
  // Posted, not sent, so the test does not hang if closing does; WaitForExit sets the limit. The
  // commands before it were sent and are already handled.
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForExit(&app, 15000), 0);

  const std::string offer200 = "register 200 32 80", offer100 = "register 100 32 80";
  // The logs are read after the exit, when the detach lines are written. Whole logs are compared,
  // so an export line caused by the commands above would fail the test.
  const std::vector<std::string> accepted = {offer200, "detach"};
  const std::vector<std::string> secondTry = {offer200, offer100, "detach"};
  EXPECT_EQ(Log("dump200"), accepted);
  EXPECT_EQ(Log("refuse200"), secondTry);
  EXPECT_EQ(Log("fault200"), secondTry);
  EXPECT_EQ(Log("refuseboth"), secondTry);
  EXPECT_TRUE(Log("x").empty());
}

}  // namespace
