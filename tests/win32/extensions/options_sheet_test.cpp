// The Options sheet with the real main window: what each page shows from the stored
// settings, the enable rule, and what OK, Apply and Cancel store.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <functional>
#include <string>

#include "extensions_test_support.h"
#include "shell/options_sheet.h"
#include "resources/resource.h"

namespace {

// Tests seed stored settings where they need them, open the real sheet through Run and work its
// pages from a callback while the sheet is still up. What the controls show is checked in that
// callback, and what was stored is mostly read back once the sheet has closed. The Synchronization
// page is there at once, the Desktop page only after ShowDesktop selects it, and that decides
// which settings OK and Apply write.
constexpr DWORD ABSENT = 0xBADF00D;
constexpr int APPLY_BUTTON = 0x3021;
const char* const kMode = "Purge Pilot Records";
const char* const kRounds = "Purge Rounds During Hotsync";
const char* const kCourses = "Purge Courses During Hotsync";
const char* const kPlayers = "Purge Players During Hotsync";
const char* const kConfirm = "Confirm Deletes";
const char* const kUnits = "Statistics Units";

// False covers more than a cleared box: an id that is not on the given page reads as unchecked
// here and as disabled in Enabled.
bool Checked(HWND page, int id) { return IsDlgButtonChecked(page, id) == BST_CHECKED; }
bool Enabled(HWND page, int id) { return IsWindowEnabled(GetDlgItem(page, id)) != 0; }
// BM_CLICK is sent, not posted, so the page has already reacted when the next line looks at its
// controls.
void Click(HWND page, int id) { SendMessageA(GetDlgItem(page, id), BM_CLICK, 0, 0); }
HWND Page(HWND sheet) { return PropSheet_GetCurrentPageHwnd(sheet); }
// A click on Apply, handled before this returns (the sheet's own button-press message
// may only post it).
void PressApply(HWND sheet) {
  SendMessageA(sheet, WM_COMMAND, MAKEWPARAM(APPLY_BUTTON, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(sheet, APPLY_BUTTON)));
}
// The index counts from 0, so 1 is the second page. Its handle can only be asked for after the
// selection, because Page returns whichever page is current.
HWND ShowDesktop(HWND sheet) {
  PropSheet_SetCurSel(sheet, nullptr, 1);
  return Page(sheet);
}

class OptionsSheetTest : public ExtensionsWindowTest {
 protected:
  // Opens the sheet; `steps` works on it and must end it.
  void Run(const std::function<void(HWND)>& steps) {
    // The count proves that the sheet really appeared and was handled; without it, a sheet that
    // never opened would skip every check in the steps unnoticed.
    const int answered =
        WithDialogs({{"Options", steps}}, [&] { OptionsSheet(MainWindow()); });
    EXPECT_EQ(answered, 1);
  }
  // ABSENT is the fallback for a name with no value, which keeps "never stored" apart from a
  // stored 0.
  static DWORD Stored(const char* name) { return ReadSettingsDword(name, ABSENT); }
};

TEST_F(OptionsSheetTest, TheSynchronizationPageShowsTheStoredModeAndGraysByIt) {
  struct Case {
    DWORD mode;
    int checked;  // the radio button checked, 0 for none
    bool groupEnabled;
  };
  // Only mode 2 grays the group. Mode 7 matches no radio button, so none is checked, yet the group
  // stays enabled.
  for (const Case& c : {Case{0, IDC_PURGE_ASK, true}, Case{1, IDC_PURGE_DELETE, true},
                        Case{2, IDC_PURGE_NEVER, false}, Case{7, 0, true}}) {
    WriteSettingsDword(kMode, c.mode);
    // Rounds off and Courses on are the reverse of the defaults, so the checks below can only pass
    // if the page read the store.
    WriteSettingsDword(kRounds, 0);
    WriteSettingsDword(kCourses, 1);
    WriteSettingsDword(kPlayers, 1);
    Run([&](HWND sheet) {
      HWND page = Page(sheet);
      for (int id : {IDC_PURGE_ASK, IDC_PURGE_DELETE, IDC_PURGE_NEVER})
        EXPECT_EQ(Checked(page, id), id == c.checked) << c.mode << " " << id;
      for (int id : {IDC_PURGE_GROUP, IDC_PURGE_ROUNDS, IDC_PURGE_COURSES, IDC_PURGE_PLAYERS})
        EXPECT_EQ(Enabled(page, id), c.groupEnabled) << c.mode << " " << id;
      // These hold for mode 2 as well: graying a box leaves its check mark alone.
      EXPECT_FALSE(Checked(page, IDC_PURGE_ROUNDS));
      EXPECT_TRUE(Checked(page, IDC_PURGE_COURSES));
      EXPECT_TRUE(Checked(page, IDC_PURGE_PLAYERS));
      EXPECT_FALSE(Enabled(sheet, APPLY_BUTTON)) << "nothing changed yet";
      PropSheet_PressButton(sheet, PSBTN_CANCEL);
    });
    // For mode 7 this also shows that an unknown value is not replaced merely by being displayed.
    EXPECT_EQ(Stored(kMode), c.mode) << "Cancel stores nothing";
  }
}

TEST_F(OptionsSheetTest, NeverDeleteGraysTheChecksAtOnceAndOkStoresThemAsTheyAre) {
  WriteSettingsDword(kMode, 0);
  WriteSettingsDword(kRounds, 1);
  WriteSettingsDword(kCourses, 0);
  WriteSettingsDword(kPlayers, 0);
  Run([&](HWND sheet) {
    HWND page = Page(sheet);
    // Clicked while mode 0 still leaves the box enabled. It goes from 0 to 1, and the 1 must
    // survive the graying that the next click causes.
    Click(page, IDC_PURGE_PLAYERS);
    Click(page, IDC_PURGE_NEVER);
    EXPECT_TRUE(Checked(page, IDC_PURGE_NEVER));
    EXPECT_FALSE(Enabled(page, IDC_PURGE_ROUNDS));
    EXPECT_FALSE(Enabled(page, IDC_PURGE_GROUP));
    EXPECT_TRUE(Enabled(sheet, APPLY_BUTTON));
    PropSheet_PressButton(sheet, PSBTN_OK);
  });
  EXPECT_EQ(Stored(kMode), 2u);
  EXPECT_EQ(Stored(kRounds), 1u);
  EXPECT_EQ(Stored(kCourses), 0u);
  EXPECT_EQ(Stored(kPlayers), 1u);
  // The Desktop page was never shown: it stored nothing.
  EXPECT_EQ(Stored(kConfirm), ABSENT);
  EXPECT_EQ(Stored(kUnits), ABSENT);
}

TEST_F(OptionsSheetTest, TheDesktopPageReadsAnyNonzeroUnitAsMetersAndApplyStoresAtOnce) {
  // 5 is neither of the values the page writes itself: it shows as meters, and Apply then stores
  // it as 1.
  WriteSettingsDword(kUnits, 5);
  WriteSettingsDword(kConfirm, 1);
  WriteSettingsDword(kMode, 1);
  Run([&](HWND sheet) {
    HWND page = ShowDesktop(sheet);
    EXPECT_TRUE(Checked(page, IDC_UNITS_METERS));
    EXPECT_FALSE(Checked(page, IDC_UNITS_YARDS));
    EXPECT_TRUE(Checked(page, IDC_CONFIRM_DELETES));
    Click(page, IDC_CONFIRM_DELETES);
    ASSERT_TRUE(Enabled(sheet, APPLY_BUTTON));
    PressApply(sheet);
    EXPECT_TRUE(IsWindow(sheet)) << "Apply keeps the sheet open";
    // Read while the sheet is still open, so the values must come from Apply and not from closing.
    EXPECT_EQ(Stored(kUnits), 1u);
    EXPECT_EQ(Stored(kConfirm), 0u);
    EXPECT_EQ(Stored(kMode), 1u);  // the first page was created, so it stored too
    // A change made after Apply and then cancelled; the unit must still be 1 afterwards.
    Click(page, IDC_UNITS_YARDS);
    PropSheet_PressButton(sheet, PSBTN_CANCEL);
  });
  EXPECT_EQ(Stored(kUnits), 1u) << "Cancel after Apply keeps what Apply stored";
  EXPECT_EQ(Stored(kConfirm), 0u);
}

// Relies on the test starting with none of these settings stored.
TEST_F(OptionsSheetTest, DefaultsShowWhenNothingIsStoredAndOkStoresBothPages) {
  Run([&](HWND sheet) {
    HWND sync = Page(sheet);
    EXPECT_TRUE(Checked(sync, IDC_PURGE_ASK));
    EXPECT_TRUE(Checked(sync, IDC_PURGE_ROUNDS));
    EXPECT_FALSE(Checked(sync, IDC_PURGE_COURSES));
    // Showing the page is what makes OK store its settings too; a page never shown writes nothing.
    HWND desktop = ShowDesktop(sheet);
    EXPECT_TRUE(Checked(desktop, IDC_CONFIRM_DELETES));
    EXPECT_TRUE(Checked(desktop, IDC_UNITS_YARDS));
    Click(desktop, IDC_UNITS_METERS);
    PropSheet_PressButton(sheet, PSBTN_OK);
  });
  // Defaults the user did not touch are written out as real values, here 0, 1 and 1; only the unit
  // was changed.
  EXPECT_EQ(Stored(kMode), 0u);
  EXPECT_EQ(Stored(kRounds), 1u);
  EXPECT_EQ(Stored(kConfirm), 1u);
  EXPECT_EQ(Stored(kUnits), 1u);
}

TEST_F(OptionsSheetTest, TheViewMenuCommandOpensTheSheetCentredOnTheScreen) {
  // Filled inside the callback, because the sheet's window no longer exists once Run returns.
  RECT frame{};
  Run([&](HWND sheet) {
    GetWindowRect(sheet, &frame);
    PropSheet_PressButton(sheet, PSBTN_CANCEL);
  });
  // Opened once more through the menu command, as a user does.
  const int answered = WithDialogs({{"Options", [](HWND sheet) { PropSheet_PressButton(sheet, PSBTN_CANCEL); }}},
                                   [&] { SendMessageA(MainWindow(), WM_COMMAND, IDC_VIEW_OPTIONS, 0); });
  EXPECT_EQ(answered, 1);
  // Centring uses the whole primary screen, not the main window: a sheet 400 wide on a screen 1920
  // wide has its left edge at 760.
  const int width = frame.right - frame.left, height = frame.bottom - frame.top;
  EXPECT_EQ(frame.left, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
  EXPECT_EQ(frame.top, (GetSystemMetrics(SM_CYSCREEN) - height) / 2);
}

}  // namespace
