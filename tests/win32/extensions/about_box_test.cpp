// The About box with the real main window: its texts, the module list, the licence
// text, the version texts of modules and the browser command.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "shell/about_box.h"
#include "extensions/extension_hooks.h"
#include "extensions_test_support.h"
#include "resources/resource.h"

namespace {

std::string Lower(std::string text) {
  // tolower is undefined for negative values, which a plain char above 127 can be, hence the cast
  // to unsigned char.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Cell(HWND list, int row, int column) {
  char text[MAX_PATH] = "";
  ListView_GetItemText(list, row, column, text, sizeof text);
  return text;
}

// The mask asks for the text alone. The buffer and its size go in with the request, and a failed
// call leaves the title empty.
std::string ColumnTitle(HWND list, int column) {
  char text[64] = "";
  LVCOLUMNA info{};
  info.mask = LVCF_TEXT;
  info.pszText = text;
  info.cchTextMax = sizeof text;
  SendMessageA(list, LVM_GETCOLUMNA, column, reinterpret_cast<LPARAM>(&info));
  return text;
}

// Joins the two 32-bit halves into one size. A file that cannot be read gives 0, because data
// starts zeroed.
unsigned long long FileSize(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data);
  return (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// The size as the user's locale groups it (its grouping here is threes).
std::string Grouped(unsigned long long value) {
  char separator[8] = "";
  GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, separator, sizeof separator);
  std::string digits = std::to_string(value), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // Counts the digits still to come: 1234567 gets separators before the 2 and the 5, with six
    // and three left. The test on i keeps one from leading a number such as 123456.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

// A snapshot of the box, needed because its controls are gone once it closes.
struct AboutView {
  std::string product, version, legal, user, web, licence;
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> titles;
  bool fullRow = false, labelTips = false;
  int columnsWidth = 0, listWidth = 0;
};

class AboutBox : public ExtensionsWindowTest {
 protected:
  void SetUp() override {
    ExtensionsWindowTest::SetUp();
    // Loading the library registers the rich edit window class, without which a dialog holding
    // such a control cannot be created.
    LoadLibraryA("RICHED32.DLL");  // as the program does at start-up
    // The box looks for license.txt in the current directory, so each test runs inside its own
    // folder, and the old directory is kept for TearDown.
    GetCurrentDirectoryA(MAX_PATH, previous_);
    SetCurrentDirectoryA(folder_.path.c_str());
  }
  void TearDown() override {
    // Goes first because Windows will not delete a folder that is still a process's current
    // directory.
    SetCurrentDirectoryA(previous_);
    ExtensionsWindowTest::TearDown();
  }
  // Opens the box, reads it, then closes it with the button given.
  AboutView Open(int closeWith = IDOK) {
    AboutView view;
    const int answered = WithDialogs(
        {{"About Pinvale",
          [&](HWND box) {
            view.product = ControlText(box, IDC_ABOUT_PRODUCT);
            view.version = ControlText(box, IDC_ABOUT_VERSION);
            view.legal = ControlText(box, IDC_ABOUT_LEGAL);
            view.user = ControlText(box, IDC_ABOUT_USER);
            view.web = ControlText(box, IDC_ABOUT_WEB);
            HWND licence = GetDlgItem(box, IDC_ABOUT_LICENSE);
            // One extra character for the terminator GetWindowTextA writes; taking c_str() below
            // drops it again.
            std::string text(static_cast<size_t>(GetWindowTextLengthA(licence)) + 1, '\0');
            GetWindowTextA(licence, text.data(), static_cast<int>(text.size()));
            view.licence = text.c_str();
            HWND list = GetDlgItem(box, IDC_ABOUT_MODULES);
            view.fullRow = (ListView_GetExtendedListViewStyle(list) & LVS_EX_FULLROWSELECT) != 0;
            view.labelTips = (ListView_GetExtendedListViewStyle(list) & LVS_EX_LABELTIP) != 0;
            for (int c = 0; c < 3; ++c) view.columnsWidth += ListView_GetColumnWidth(list, c);
            RECT client{};
            GetClientRect(list, &client);
            view.listWidth = client.right;
            for (int c = 0; c < 3; ++c) view.titles.push_back(ColumnTitle(list, c));
            for (int r = 0; r < ListView_GetItemCount(list); ++r)
              view.rows.push_back({Cell(list, r, 0), Cell(list, r, 1), Cell(list, r, 2)});
            PressButton(box, closeWith);
          }}},
        [&] { AboutDialog(MainWindow()); });
    // One dialog must have been answered. Otherwise the view would be empty and the later failures
    // misleading.
    EXPECT_EQ(answered, 1);
    return view;
  }
  char previous_[MAX_PATH] = "";
};

TEST_F(AboutBox, ShowsTheProductTheModulesAndTheLicence) {
  // The extension has to be in place before LoadExtensions, or it would not get a row.
  placed_.Place("dump200");
  LoadExtensions();
  std::string licence;
  // Fifty characters more than the 10000 the box shows. The running alphabet makes a shifted or
  // damaged text differ, not just one of the wrong length.
  for (int i = 0; i < 10050; ++i) licence += static_cast<char>('a' + i % 26);
  WriteFileBytes(folder_.File("license.txt"), licence);

  const AboutView view = Open();
  // rfind from position 0 tests for a prefix; the next check makes sure that something follows it.
  EXPECT_EQ(view.product.rfind("Pinvale - ", 0), 0u) << view.product;
  EXPECT_GT(view.product.size(), std::string("Pinvale - ").size());
  EXPECT_EQ(view.version, "Version 3.5");
  EXPECT_FALSE(view.legal.empty());
  EXPECT_FALSE(view.web.empty());
  EXPECT_EQ(view.licence, licence.substr(0, 10000));
  EXPECT_TRUE(view.fullRow);
  EXPECT_EQ(view.titles, (std::vector<std::string>{"Module", "Version", "Size"}));

  char self[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  const std::vector<std::string> paths = {self, SuiteFolder() + "pvdata.dll",
                                          SuiteFolder() + "dump200.pvx"};
  // Fatal because the loop below indexes the rows. Their order is fixed too: the program, its data
  // library, then extensions.
  ASSERT_EQ(view.rows.size(), paths.size()) << "no pvcond.dll here, so no row for it";
  for (size_t r = 0; r < paths.size(); ++r) {
    EXPECT_EQ(view.rows[r][0], Lower(paths[r])) << r;
    EXPECT_EQ(view.rows[r][2], Grouped(FileSize(paths[r]))) << r;
  }
  EXPECT_EQ(view.rows[0][1], "3.5");      // the program's FileVersion string
  EXPECT_EQ(view.rows[1][1], "1.0.0.1");  // the library's
  EXPECT_EQ(view.rows[2][1], "");         // an extension without a version resource
  EXPECT_NE(view.rows[0][2].find_first_of(",. "), std::string::npos) << "sizes are grouped";
  // The suite's long paths give way: the versions and sizes are in view, a path whole in
  // its tip.
  EXPECT_LE(view.columnsWidth, view.listWidth);
  EXPECT_TRUE(view.labelTips);
}

TEST_F(AboutBox, TheCompanionLibraryHasItsRowAndAMissingLicenceLeavesTheTextEmpty) {
  const std::string companion = SuiteFolder() + "pvcond.dll";
  // A copy of the data library serves as the companion; FALSE lets it replace a file left by an
  // earlier run.
  ASSERT_TRUE(CopyFileA((SuiteFolder() + "pvdata.dll").c_str(), companion.c_str(), FALSE));
  // Closing with Cancel covers the other way out of the box.
  const AboutView view = Open(IDCANCEL);
  // Removed before the first fatal check, so a failure here cannot leave the file behind for the
  // test that expects no such row.
  DeleteFileA(companion.c_str());
  ASSERT_EQ(view.rows.size(), 3u);
  EXPECT_EQ(view.rows[2][0], Lower(companion));
  EXPECT_EQ(view.licence, "");
}

// Covers modules with version information, one without it and a missing file. The last two must
// give an empty text.
TEST_F(AboutBox, VersionTextsComeFromTheStringOrTheFixedProductVersion) {
  struct Case {
    std::string path;
    const char* text;
  };
  placed_.Place("version3521");
  placed_.Place("version3500");
  placed_.Place("dump200");
  const std::string here = SuiteFolder();
  for (const Case& c : {Case{std::string(PV_BIN_DIR) + "\\pvcsv.pvx", "3.5"},
                        Case{here + "pvdata.dll", "1.0.0.1"},
                        Case{here + "version3521.pvx", "3.5.2.1"},
                        Case{here + "version3500.pvx", "3.5"},
                        Case{here + "dump200.pvx", ""},
                        Case{here + "missing.dll", ""}}) {
    // Filled beforehand so that a call which leaves the buffer alone is caught in the cases
    // expecting an empty text.
    char text[32] = "stale";
    // Widens the path one char at a time, which is right for plain ASCII paths.
    ModuleVersionText(std::wstring(c.path.begin(), c.path.end()).c_str(), text, sizeof text);
    EXPECT_STREQ(text, c.text) << c.path;
  }
  char small[3] = "";
  const std::string small3521 = here + "version3521.pvx";
  ModuleVersionText(std::wstring(small3521.begin(), small3521.end()).c_str(), small, sizeof small);
  EXPECT_STREQ(small, "3.");
}

// The result tells whether the template had a slot, even one without an argument: %2 with a single
// argument expands to nothing yet counts. A doubled percent sign gives one, and a stray one is
// dropped.
TEST(CommandTemplate, SlotsPercentSignsAndBounds) {
  struct Case {
    const char* commandTemplate;
    const char* expanded;
    bool inserted;
  };
  const char* const arguments[] = {"https://x.example/"};
  for (const Case& c : {Case{"browser.exe \"%1\"", "browser.exe \"https://x.example/\"", true},
                        Case{"browser.exe", "browser.exe", false},
                        Case{"", "", false},
                        Case{"100%% sure %1", "100% sure https://x.example/", true},
                        Case{"a%xb", "axb", false},
                        Case{"end%", "end", false},
                        Case{"two %2 slots", "two  slots", true}}) {
    char out[64] = "stale";
    // Starts as the opposite of the expected answer, here and in the tight case below, so the
    // function has to set it.
    bool fits = false;
    EXPECT_EQ(ExpandCommandTemplate(out, sizeof out, c.commandTemplate, arguments, 1, &fits),
              c.inserted)
        << c.commandTemplate;
    EXPECT_STREQ(out, c.expanded) << c.commandTemplate;
    EXPECT_TRUE(fits) << c.commandTemplate;
  }
  // Ten bytes hold nine characters and the terminator, so the text ends at "browser.e".
  char tight[10];
  bool fits = true;
  ExpandCommandTemplate(tight, sizeof tight, "browser.exe %1", arguments, 1, &fits);
  EXPECT_FALSE(fits);
  EXPECT_STREQ(tight, "browser.e");
}

// The ".html" class as the system registers it, replaced for one test and put back.
struct SavedHtmlClass {
  SavedHtmlClass() {
    // The size is in bytes and is overwritten with the length read. Failure means there was no
    // value to save, and had stays false.
    LONG size = sizeof saved;
    had = RegQueryValueA(HKEY_CLASSES_ROOT, ".html", saved, &size) == ERROR_SUCCESS;
  }
  ~SavedHtmlClass() {
    if (had)
      RegSetValueA(HKEY_CLASSES_ROOT, ".html", REG_SZ, saved, 0);
    else
      RegDeleteKeyA(HKEY_CLASSES_ROOT, ".html");
    // The deepest key goes first, since RegDeleteKey refuses a key that still has subkeys.
    RegDeleteKeyA(HKEY_CLASSES_ROOT, "PvTestBrowser\\shell\\open\\command");
    RegDeleteKeyA(HKEY_CLASSES_ROOT, "PvTestBrowser\\shell\\open");
    RegDeleteKeyA(HKEY_CLASSES_ROOT, "PvTestBrowser\\shell");
    RegDeleteKeyA(HKEY_CLASSES_ROOT, "PvTestBrowser");
  }
  char saved[256] = "";
  bool had = false;
};

// Points ".html" at a test class and stores the command under it. The type matters: REG_EXPAND_SZ
// marks a command whose environment variables are to be expanded.
void RegisterBrowser(const std::string& command, DWORD type) {
  RegSetValueA(HKEY_CLASSES_ROOT, ".html", REG_SZ, "PvTestBrowser", 0);
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyA(HKEY_CLASSES_ROOT, "PvTestBrowser\\shell\\open\\command", &key),
            ERROR_SUCCESS);
  // The byte count includes the terminator, as registry strings should be stored with theirs.
  RegSetValueExA(key, nullptr, 0, type, reinterpret_cast<const BYTE*>(command.c_str()),
                 static_cast<DWORD>(command.size() + 1));
  RegCloseKey(key);
}

const std::string kEcho = std::string(PV_TEST_EXTENSION_DIR) + "\\echo_args.exe";
const std::string kArgs = std::string(PV_TEST_EXTENSION_DIR) + "\\args.txt";

// What the stand-in browser was started with ("" when it was not started).
std::string StartedBrowserWith() {
  for (int i = 0; i < 100 && !FileExists(kArgs); ++i) Sleep(50);
  // The file can exist before its text is complete; this short pause lets the writer finish.
  Sleep(50);
  const std::string args = ReadFileBytes(kArgs);
  // Otherwise the next wait would end at once with the old command line.
  DeleteFileA(kArgs.c_str());
  return args;
}

TEST_F(AboutBox, TheWebButtonOpensTheMakersPageAndLeavesTheBoxOpen) {
  SavedHtmlClass saved;
  DeleteFileA(kArgs.c_str());
  RegisterBrowser("\"" + kEcho + "\" %1", REG_SZ);
  bool stillOpen = false;
  WithDialogs({{"About Pinvale",
                [&](HWND box) {
                  // SendMessage returns after the handler has run, so the visibility read next
                  // shows whether the click closed the box.
                  SendMessageA(box, WM_COMMAND, MAKEWPARAM(IDC_ABOUT_WEB, BN_CLICKED),
                               reinterpret_cast<LPARAM>(GetDlgItem(box, IDC_ABOUT_WEB)));
                  stillOpen = IsWindowVisible(box) != 0;
                  PressButton(box, IDOK);
                }}},
              [&] { SendMessageA(MainWindow(), WM_COMMAND, IDC_HELP_ABOUT, 0); });
  EXPECT_TRUE(stillOpen);
  const std::string args = StartedBrowserWith();
  // Checks no more than the start of the address, so the page itself can change without breaking
  // the test.
  EXPECT_EQ(args.rfind("\"" + kEcho + "\" http", 0), 0u) << args;
}

class RegisteredBrowser : public ::testing::Test {
 protected:
  void SetUp() override { DeleteFileA(kArgs.c_str()); }
  // As a member it is built before the test and destroyed after it, so the old class returns even
  // when a check fails.
  SavedHtmlClass saved_;
};

// Three forms of command: a quoted slot that receives the address, no slot, where the address
// follows after a space, and a path with an environment variable to expand.
TEST_F(RegisteredBrowser, TheAddressGoesIntoItsSlotOrAfterTheCommand) {
  struct Case {
    std::string command;
    DWORD type;
    std::string expected;
  };
  const std::string address = "https://www.example.test/page";
  // Set in this process because the third command names it and the launch must expand it.
  SetEnvironmentVariableA("PV_ECHO_DIR", PV_TEST_EXTENSION_DIR);
  for (const Case& c :
       {Case{"\"" + kEcho + "\" --url \"%1\"", REG_SZ, "\"" + kEcho + "\" --url \"" + address + "\""},
        Case{"\"" + kEcho + "\" --new", REG_SZ, "\"" + kEcho + "\" --new " + address},
        Case{"\"%PV_ECHO_DIR%\\echo_args.exe\" %1", REG_EXPAND_SZ, "\"" + kEcho + "\" " + address}}) {
    RegisterBrowser(c.command, c.type);
    BrowserLaunch(address.c_str());
    EXPECT_EQ(StartedBrowserWith(), c.expected) << c.command;
  }
}

TEST_F(RegisteredBrowser, WithoutARegisteredCommandNothingStarts) {
  // The class exists but has no open command, so the lookup fails at its second step rather than
  // its first.
  RegSetValueA(HKEY_CLASSES_ROOT, ".html", REG_SZ, "PvTestBrowser", 0);  // no command key
  BrowserLaunch("https://www.example.test/");
  // A process that should not start gives nothing to wait for, so a fixed pause allows time for a
  // wrong launch to show.
  Sleep(500);
  EXPECT_FALSE(FileExists(kArgs));
}

}  // namespace
