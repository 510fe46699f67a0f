// The player scores editor on a real database, driven by typed keys.
#include <windows.h>
#include <commctrl.h>

#include <cstring>

#include "editor_fixture.h"
#include "lcwin.h"
#include "resources/resource.h"

namespace {

// Drives the scores dialog with real keystrokes and control messages, then compares the edited
// round and the dialog's controls with expected values. SetUp stores one course and two players
// that the tests build their rounds from. The callback given to RunScoresEditor acts while the
// dialog is open and ends by pressing OK or Cancel; checks on the stored round mostly follow its
// return. The dialog edits the round passed to it in place, and switching players writes the slot
// being left into that round. Tests therefore copy the round first when they need the old values.
class ScoresEditorTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    CourseRecord course = MakeCourse("Three Tees", 3);
    // The first index is the tee and the second the hole, both from zero. One hole whose par
    // differs between tees gives the tee-change test something to see.
    course.holePar[1][2] = 4;  // hole 3 is a par 4 from the second tee
    courseId = StoreCourse(course);
    ann = StorePlayer("Ann Avery", HANDICAP_KIND_HANDICAP, 8);
    bob = StorePlayer("Bob Brook", HANDICAP_KIND_HANDICAP, 14);
    // A fatal failure in SetUp keeps the test body from running, so no test builds a round on an
    // id of zero.
    ASSERT_TRUE(courseId && ann && bob);
  }
  int courseId = 0, ann = 0, bob = 0;
};

// Counts on the 18 control ids of a row being consecutive: hole 3 is first + 2 and hole 18 is
// first + 17.
int Hole(int first, int hole) { return first + hole - 1; }  // hole 1..18

// One typing step: the keys go to box, and expectedFocus is the control that must hold the focus
// afterwards, which is box itself when the editor should wait for more.
struct TypingCase {
  const char* name;
  int box;
  const char* typed;
  int expectedFocus;
  // Rows that leave this out run with the penalties row off, which decides where putts 18 leads.
  bool penaltiesOn = false;
};

// A digit that could still grow into a likely score must wait: 1 may become 12, while 4 is taken
// as complete. Drives wait for the third digit. The end of a row leads to the next usable control,
// passing over hidden boxes.
TEST_F(ScoresEditorTest, TypingAPlausibleValueMovesOnAndAShortOneWaits) {
  const TypingCase cases[] = {
      {"4 in strokes 3", Hole(IDC_SE_STROKES_FIRST, 3), "4", Hole(IDC_SE_STROKES_FIRST, 4)},
      {"1 in strokes 3 waits", Hole(IDC_SE_STROKES_FIRST, 3), "1", Hole(IDC_SE_STROKES_FIRST, 3)},
      {"0 in strokes 3 waits", Hole(IDC_SE_STROKES_FIRST, 3), "0", Hole(IDC_SE_STROKES_FIRST, 3)},
      {"12 in strokes 3", Hole(IDC_SE_STROKES_FIRST, 3), "12", Hole(IDC_SE_STROKES_FIRST, 4)},
      {"strokes 18 to the putts box", Hole(IDC_SE_STROKES_FIRST, 18), "5", IDC_SE_PUTTS_BOX},
      {"2 in putts 5", Hole(IDC_SE_PUTTS_FIRST, 5), "2", Hole(IDC_SE_PUTTS_FIRST, 6)},
      {"0 in putts 5 waits", Hole(IDC_SE_PUTTS_FIRST, 5), "0", Hole(IDC_SE_PUTTS_FIRST, 5)},
      {"putts 18 to the penalties box, row off", Hole(IDC_SE_PUTTS_FIRST, 18), "2",
       IDC_SE_PENALTIES_BOX},
      {"1 in penalties 4", Hole(IDC_SE_PENALTIES_FIRST, 4), "1", Hole(IDC_SE_PENALTIES_FIRST, 5),
       true},
      {"penalties 18 to bunker 1", Hole(IDC_SE_PENALTIES_FIRST, 18), "1", IDC_SE_BUNKER_FIRST,
       true},
      {"250 in drive 5", Hole(IDC_SE_DRIVE_FIRST, 5), "250", Hole(IDC_SE_DRIVE_FIRST, 6)},
      {"25 in drive 5 waits", Hole(IDC_SE_DRIVE_FIRST, 5), "25", Hole(IDC_SE_DRIVE_FIRST, 5)},
      {"drive 2 skips the par 3's hidden box", Hole(IDC_SE_DRIVE_FIRST, 2), "250",
       Hole(IDC_SE_DRIVE_FIRST, 4)},
      {"drive 16 skips hidden 17", Hole(IDC_SE_DRIVE_FIRST, 16), "199",
       Hole(IDC_SE_DRIVE_FIRST, 18)},
      {"drive 18 to strokes 1", Hole(IDC_SE_DRIVE_FIRST, 18), "300", IDC_SE_STROKES_FIRST},
      {"handicap never moves on", IDC_SE_HANDICAP, "12", IDC_SE_HANDICAP},
  };
  // One dialog for the whole table: each case starts from a box whose text it selects.
  RoundRecord round = MakeRound(courseId, {OWNER_PLAYER_ID, ann});
  // Bit 0 belongs to slot 0, the owner shown first. Without it the putts boxes would be disabled
  // and could not take the focus for their cases.
  round.puttsTracked = 0x1;
  RunScoresEditor(&round, [&](HWND s) {
    for (const TypingCase& c : cases) {
      // CheckDlgButton changes the mark but sends no click notification, so the Click that follows
      // is what makes the dialog enable or disable the row.
      CheckDlgButton(s, IDC_SE_PENALTIES_BOX, c.penaltiesOn ? BST_CHECKED : BST_UNCHECKED);
      Click(s, IDC_SE_PENALTIES_BOX);
      FocusBox(s, c.box);
      Type(c.typed);
      EXPECT_EQ(FocusId(), c.expectedFocus) << c.name;
      HWND target = GetFocus();
      char cls[16] = "";
      GetClassNameA(target, cls, sizeof cls);
      // The selection is checked just for edit boxes that were moved to. A waiting box has its
      // caret after the typed text, and targets such as the putts check box have no text to
      // select.
      if (FocusId() != c.box && lstrcmpiA(cls, "Edit") == 0) {
        // The box moved to has its whole text selected.
        const DWORD selection = static_cast<DWORD>(SendMessageA(target, EM_GETSEL, 0, 0));
        // EM_GETSEL packs the start into the low word and the end into the high word, so a whole
        // selection reads as 0 and the text length.
        EXPECT_EQ(LOWORD(selection), 0) << c.name;
        EXPECT_EQ(HIWORD(selection), GetWindowTextLengthA(target)) << c.name;
      }
    }
    PressButton(s, IDCANCEL);
  });
}

// Compares the whole record with a copy changed by hand, so a stray write to another player, hole
// or game entry fails as well.
TEST_F(ScoresEditorTest, OkStoresTheTypedHoleWithTotalsFollowing) {
  RoundRecord round = MakeRound(courseId, {OWNER_PLAYER_ID, ann});
  round.puttsTracked = 0x1;
  const RoundRecord before = round;
  int strokesSum = 0;
  // The sum is taken before the dialog opens, as the expected value for the total it shows first.
  for (int s : round.players[0].strokes) strokesSum += s;
  std::string totalBefore, totalAfter, puttsTotal;
  const int result = RunScoresEditor(&round, [&](HWND s) {
    totalBefore = Text(s, IDC_SE_STROKES_TOTAL);
    FocusBox(s, Hole(IDC_SE_STROKES_FIRST, 1));
    Type("9");  // was 3
    // No box is focused here: the 9 was complete by itself and moved the focus on, so this key
    // also tests the advance.
    Type("2");  // putts? no: now in strokes 2 (was 4)
    totalAfter = Text(s, IDC_SE_STROKES_TOTAL);
    FocusBox(s, Hole(IDC_SE_PUTTS_FIRST, 1));
    Type("3");
    puttsTotal = Text(s, IDC_SE_PUTTS_TOTAL);
    PressButton(s, IDOK);
  });
  // The dialog returns 1 for OK. The comparisons below mean nothing if it ended another way, hence
  // the fatal check.
  ASSERT_EQ(result, 1);
  EXPECT_EQ(totalBefore, std::to_string(strokesSum));
  // Hole 1 goes from 3 to 9, which adds 6, and hole 2 from 4 to 2, which takes off 2, so the total
  // rises by 4.
  EXPECT_EQ(totalAfter, std::to_string(strokesSum + 6 - 2));
  int puttsSum = 0;
  for (int p : before.players[0].putts) puttsSum += p;
  // Hole 1 had 1 putt and now has 3. The total must follow while typing, before anything is
  // stored.
  EXPECT_EQ(puttsTotal, std::to_string(puttsSum - 1 + 3));
  RoundRecord expected = before;
  expected.players[0].strokes[0] = 9;
  expected.players[0].strokes[1] = 2;
  expected.players[0].putts[0] = 3;
  // Par 3s (holes 3, 8, 12, 17) have no drive: their stored lengths become 0.
  for (int hole : {3, 8, 12, 17}) expected.players[0].driveLength[hole - 1] = 0;
  EXPECT_EQ(std::memcmp(&round, &expected, sizeof round), 0);
}

// A par 3 has no drive to measure and no fairway to hit, so both boxes are hidden while the bunker
// box stays. The drive length is dropped on storing, but the fairway flag survives.
TEST_F(ScoresEditorTest, ParThreeHolesHideTheDriveAndFairwayBoxes) {
  RoundRecord round = MakeRound(courseId, {OWNER_PLAYER_ID});
  round.players[0].holeFlags[16] = HOLE_FAIRWAY;  // hole 17, a par 3
  RunScoresEditor(&round, [&](HWND s) {
    for (int hole = 1; hole <= 18; ++hole) {
      const bool par3 = hole == 3 || hole == 8 || hole == 12 || hole == 17;
      EXPECT_EQ(Visible(s, Hole(IDC_SE_DRIVE_FIRST, hole)), !par3) << hole;
      EXPECT_EQ(Visible(s, Hole(IDC_SE_FAIRWAY_FIRST, hole)), !par3) << hole;
      EXPECT_TRUE(Visible(s, Hole(IDC_SE_BUNKER_FIRST, hole))) << hole;
      // The round still holds the par 3 lengths at this point; the box is already empty, and the
      // zero is written when OK stores the slot.
      EXPECT_EQ(Text(s, Hole(IDC_SE_DRIVE_FIRST, hole)),
                par3 ? "" : std::to_string(round.players[0].driveLength[hole - 1]));
      EXPECT_EQ(Text(s, Hole(IDC_SE_PAR_FIRST, hole)), par3                        ? "3"
                                                       : (hole == 5 || hole == 14) ? "5"
                                                                                   : "4");
    }
    PressButton(s, IDOK);
  });
  EXPECT_EQ(round.players[0].driveLength[2], 0);
  // Hole 4 is a par 4, so its length passes through the dialog unchanged.
  EXPECT_EQ(round.players[0].driveLength[3], 203);
  EXPECT_EQ(round.players[0].holeFlags[16], HOLE_FAIRWAY);  // the hidden box kept its state
}

TEST_F(ScoresEditorTest, UncheckingPuttsClearsTheSlotsBitAndKeepsThePutts) {
  RoundRecord round = MakeRound(courseId, {OWNER_PLAYER_ID, ann, bob});
  // Bits 0 to 2 are set, one for each of the three players.
  round.puttsTracked = 0x7;
  const RoundRecord before = round;
  RunScoresEditor(&round, [&](HWND s) {
    EXPECT_TRUE(Enabled(s, IDC_SE_PUTTS_FIRST));
    ChooseListBoxItem(s, IDC_SE_PLAYER, 2);
    EXPECT_TRUE(Checked(s, IDC_SE_PUTTS_BOX));
    // Clearing the mark needs the Click after it, or the dialog would leave the putts row enabled.
    CheckDlgButton(s, IDC_SE_PUTTS_BOX, BST_UNCHECKED);
    Click(s, IDC_SE_PUTTS_BOX);
    for (int hole = 1; hole <= 18; ++hole) EXPECT_FALSE(Enabled(s, Hole(IDC_SE_PUTTS_FIRST, hole)));
    PressButton(s, IDOK);
  });
  // Slot 2 owns bit 2, so 0b111 becomes 0b011 and the other two players stay tracked.
  EXPECT_EQ(round.puttsTracked, 0x3);
  EXPECT_EQ(
      std::memcmp(round.players[2].putts, before.players[2].putts, sizeof before.players[2].putts),
      0);
}

// No stored bit says whether penalties are tracked. The box is ticked when the shown player has a
// penalty, so it has to be worked out again on each switch; putts follow puttsTracked instead.
TEST_F(ScoresEditorTest, PenaltiesBoxFollowsTheStoredPenalties) {
  RoundRecord round = MakeRound(courseId, {OWNER_PLAYER_ID, ann});  // only slot 1 has one
  RunScoresEditor(&round, [&](HWND s) {
    EXPECT_FALSE(Checked(s, IDC_SE_PENALTIES_BOX));
    EXPECT_FALSE(Enabled(s, IDC_SE_PENALTIES_FIRST));
    EXPECT_FALSE(Checked(s, IDC_SE_PUTTS_BOX));
    EXPECT_FALSE(Enabled(s, IDC_SE_PUTTS_FIRST));
    ChooseListBoxItem(s, IDC_SE_PLAYER, 1);
    EXPECT_TRUE(Checked(s, IDC_SE_PENALTIES_BOX));
    EXPECT_TRUE(Enabled(s, Hole(IDC_SE_PENALTIES_FIRST, 18)));
    EXPECT_EQ(Text(s, IDC_SE_PENALTIES_TOTAL), "1");
    PressButton(s, IDCANCEL);
  });
}

// A tee change refreshes pars and drive boxes but must not reload the slot, or the unsaved 8 would
// be lost. The course handicap is kept too, not worked out again for the new tee.
TEST_F(ScoresEditorTest, ChangingTheTeeKeepsTypedScoresAndFollowsTheNewPars) {
  RoundRecord round = MakeRound(courseId, {OWNER_PLAYER_ID});
  round.players[0].courseHandicap = 17;
  RunScoresEditor(&round, [&](HWND s) {
    EXPECT_EQ(ComboItems(s, IDC_SE_TEES), (std::vector<std::string>{"Tee1", "Tee2", "Tee3"}));
    EXPECT_FALSE(Visible(s, Hole(IDC_SE_DRIVE_FIRST, 3)));
    FocusBox(s, Hole(IDC_SE_STROKES_FIRST, 1));
    Type("8");
    ChooseComboItem(s, IDC_SE_TEES, 1);
    EXPECT_EQ(Text(s, Hole(IDC_SE_STROKES_FIRST, 1)), "8");
    EXPECT_EQ(Text(s, Hole(IDC_SE_PAR_FIRST, 3)), "4");
    // Hole 3 is a par 4 from the second tee, so its drive box comes back.
    EXPECT_TRUE(Visible(s, Hole(IDC_SE_DRIVE_FIRST, 3)));
    EXPECT_EQ(Text(s, IDC_SE_HANDICAP), "17");
    PressButton(s, IDOK);
  });
  EXPECT_EQ(round.players[0].teeIndex, 1);
  EXPECT_EQ(round.players[0].strokes[0], 8);
  EXPECT_EQ(round.players[0].courseHandicap, 17);
}

TEST_F(ScoresEditorTest, SwitchingPlayersKeepsWhatWasTyped) {
  RoundRecord round = MakeRound(courseId, {OWNER_PLAYER_ID, ann});
  const RoundRecord before = round;
  RunScoresEditor(&round, [&](HWND s) {
    FocusBox(s, Hole(IDC_SE_STROKES_FIRST, 1));
    Type("7");
    ChooseListBoxItem(s, IDC_SE_PLAYER, 1);
    // The second player's own score must show, not the 7 just typed for the first.
    EXPECT_EQ(Text(s, Hole(IDC_SE_STROKES_FIRST, 1)), std::to_string(before.players[1].strokes[0]));
    EXPECT_EQ(Text(s, IDC_SE_HANDICAP), std::to_string(before.players[1].courseHandicap));
    ChooseListBoxItem(s, IDC_SE_PLAYER, 0);
    EXPECT_EQ(Text(s, Hole(IDC_SE_STROKES_FIRST, 1)), "7");
    PressButton(s, IDCANCEL);
  });
  // Cancel keeps what switching players stored already.
  EXPECT_EQ(round.players[0].strokes[0], 7);
}

// Fairway, bunker and sand save are the flags with boxes here. Storing has to merge them into the
// old value, since writing the boxes' state alone would erase the others.
TEST_F(ScoresEditorTest, OnlyTheThreeEditedFlagBitsChange) {
  RoundRecord round = MakeRound(courseId, {OWNER_PLAYER_ID});
  round.players[0].holeFlags[0] = 0x86;  // nicklaus, greenie, a bingo point
  round.players[0].holeFlags[1] = HOLE_GREENIE | HOLE_BUNKER | HOLE_SAND_SAVE;
  RunScoresEditor(&round, [&](HWND s) {
    EXPECT_FALSE(Checked(s, IDC_SE_FAIRWAY_FIRST));
    EXPECT_TRUE(Checked(s, Hole(IDC_SE_BUNKER_FIRST, 2)));
    EXPECT_TRUE(Checked(s, Hole(IDC_SE_SAND_SAVE_FIRST, 2)));
    CheckDlgButton(s, IDC_SE_FAIRWAY_FIRST, BST_CHECKED);
    CheckDlgButton(s, Hole(IDC_SE_BUNKER_FIRST, 2), BST_UNCHECKED);
    CheckDlgButton(s, Hole(IDC_SE_SAND_SAVE_FIRST, 2), BST_UNCHECKED);
    // Ticks bunker alone; the fairway flag expected for this hole was already in the round.
    CheckDlgButton(s, Hole(IDC_SE_BUNKER_FIRST, 5), BST_CHECKED);
    PressButton(s, IDOK);
  });
  // 0x86 with the fairway bit 0x01 added gives 0x87, so the three bits that have no box here are
  // intact.
  EXPECT_EQ(round.players[0].holeFlags[0], 0x87);
  EXPECT_EQ(round.players[0].holeFlags[1], HOLE_GREENIE);
  EXPECT_EQ(round.players[0].holeFlags[4], HOLE_FAIRWAY | HOLE_BUNKER);
}

// Two guards are tested: the edit box's length limit, which cuts a pasted 123 to 12, and the range
// applied on storing, which turns 123456 into 99. Reading stops at the first character that is not
// part of a number, so 7x gives 7 and x7 gives 0.
TEST_F(ScoresEditorTest, PastedTextIsReadAsANumberHeldToTheBoxesRange) {
  // A box's text as stored: strokes, putts and penalties 0..99, drives 0..999,
  // handicaps -9..99.
  struct PasteCase {
    int box;
    const char* text;
    // Edit controls apply their length limit to typing and pasting but not to text set by a
    // program, so setting it is the way to reach the range check with long text.
    bool paste;  // else set as the window text, past the length limit
    int expected;
  };
  const PasteCase cases[] = {
      {Hole(IDC_SE_STROKES_FIRST, 1), "7x", true, 7},
      {Hole(IDC_SE_STROKES_FIRST, 1), "x7", true, 0},
      {Hole(IDC_SE_STROKES_FIRST, 1), "-5", true, 0},
      {Hole(IDC_SE_STROKES_FIRST, 1), "123", true, 12},
      {Hole(IDC_SE_STROKES_FIRST, 1), "123456", false, 99},
      {Hole(IDC_SE_STROKES_FIRST, 1), "-3", false, 0},
      {Hole(IDC_SE_DRIVE_FIRST, 1), "99999999999", false, 999},
      {Hole(IDC_SE_DRIVE_FIRST, 1), "2500", true, 250},
      {IDC_SE_HANDICAP, "-3", true, -3},
      {IDC_SE_HANDICAP, "-40", false, -9},
      {IDC_SE_HANDICAP, "ab", true, 0},
      {IDC_SE_HANDICAP, "+7", true, 7},
  };
  RoundRecord round = MakeRound(courseId, {OWNER_PLAYER_ID, ann});
  RunScoresEditor(&round, [&](HWND s) {
    for (const PasteCase& c : cases) {
      FocusBox(s, c.box);
      if (c.paste) {
        // As a user does: the box emptied, then the text pasted in.
        SetDlgItemTextA(s, c.box, "");
        ASSERT_TRUE(PutOnClipboard(c.text));
        SendMessageA(GetDlgItem(s, c.box), WM_PASTE, 0, 0);
      } else {
        SetDlgItemTextA(s, c.box, c.text);
      }
      // Switching players stores the slot into the round being edited.
      ChooseListBoxItem(s, IDC_SE_PLAYER, 1);
      ChooseListBoxItem(s, IDC_SE_PLAYER, 0);
      // A reference into the round the dialog is editing, so it shows what the switch has just
      // stored.
      const RoundPlayer& slot = round.players[0];
      const int stored = c.box == IDC_SE_HANDICAP      ? slot.courseHandicap
                         : c.box == IDC_SE_DRIVE_FIRST ? slot.driveLength[0]
                                                       : slot.strokes[0];
      EXPECT_EQ(stored, c.expected)
          << '"' << c.text << "\" in " << c.box << (c.paste ? " pasted" : " set");
    }
    PressButton(s, IDCANCEL);
  });
}

// The range is applied to edited boxes alone. Opening a round and pressing OK must not alter
// out-of-range values the user never touched.
TEST_F(ScoresEditorTest, ValuesBeyondTheBoxesRangeStayUntilTheyAreEdited) {
  RoundRecord round = MakeRound(courseId, {OWNER_PLAYER_ID, ann});
  RoundPlayer& owner = round.players[0];
  owner.strokes[0] = 120;  // as the handheld may send them
  owner.putts[1] = -2;
  owner.driveLength[0] = 1500;
  owner.courseHandicap = 105;
  RunScoresEditor(&round, [&](HWND s) {
    EXPECT_EQ(Text(s, IDC_SE_STROKES_FIRST), "120");
    // The owner's boxes are untouched so far, so this store has to leave 120, -2, 1500 and 105 as
    // they are.
    ChooseListBoxItem(s, IDC_SE_PLAYER, 1);  // stores the owner's slot
    EXPECT_EQ(owner.strokes[0], 120);
    EXPECT_EQ(owner.putts[1], -2);
    EXPECT_EQ(owner.driveLength[0], 1500);
    EXPECT_EQ(owner.courseHandicap, 105);
    ChooseListBoxItem(s, IDC_SE_PLAYER, 0);
    FocusBox(s, IDC_SE_STROKES_FIRST);
    Type("7");
    // The new text begins with the stored 105, so it must be recognised as an edit by its whole
    // length; it is then held to 99.
    SetDlgItemTextA(s, IDC_SE_HANDICAP, "1055");
    PressButton(s, IDOK);
  });
  EXPECT_EQ(owner.strokes[0], 7);
  EXPECT_EQ(owner.courseHandicap, 99);
  EXPECT_EQ(owner.putts[1], -2);
}

// List rows and slots differ when a middle slot is empty: the rows are slots 0 and 2, so row 1 has
// to edit slot 2.
TEST_F(ScoresEditorTest, AGapInTheSlotsEditsTheRightPlayer) {
  RoundRecord round = MakeRound(courseId, {OWNER_PLAYER_ID, ann, bob});
  round.players[1] = RoundPlayer{};
  const RoundRecord before = round;
  RunScoresEditor(&round, [&](HWND s) {
    EXPECT_EQ(SendDlgItemMessageA(s, IDC_SE_PLAYER, LB_GETCOUNT, 0, 0), 2);
    ChooseListBoxItem(s, IDC_SE_PLAYER, 1);
    EXPECT_EQ(Text(s, IDC_SE_HANDICAP), std::to_string(before.players[2].courseHandicap));
    FocusBox(s, Hole(IDC_SE_STROKES_FIRST, 1));
    Type("9");
    PressButton(s, IDOK);
  });
  RoundRecord expected = before;
  expected.players[2].strokes[0] = 9;
  // Both shown slots were stored: their par 3s lose the drive lengths.
  for (int slot : {0, 2})
    for (int hole : {3, 8, 12, 17}) expected.players[slot].driveLength[hole - 1] = 0;
  EXPECT_EQ(std::memcmp(&round, &expected, sizeof round), 0);
}

// Neither the course nor the second player is in the database. The editor falls back to par 4 for
// every hole, an empty tee list and a name made from the slot number.
TEST_F(ScoresEditorTest, ARoundWithoutItsCourseOrPlayersStillOpens) {
  RoundRecord round = MakeRound(777, {OWNER_PLAYER_ID, 555});
  round.players[1].teeIndex = 99;
  RunScoresEditor(&round, [&](HWND s) {
    char row[64] = "";
    SendDlgItemMessageA(s, IDC_SE_PLAYER, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(row));
    EXPECT_STREQ(row, "Player 2");
    EXPECT_TRUE(ComboItems(s, IDC_SE_TEES).empty());
    ChooseListBoxItem(s, IDC_SE_PLAYER, 1);
    for (int hole = 1; hole <= 18; ++hole) {
      EXPECT_EQ(Text(s, Hole(IDC_SE_PAR_FIRST, hole)), "4");
      EXPECT_TRUE(Visible(s, Hole(IDC_SE_DRIVE_FIRST, hole)));
    }
    PressButton(s, IDOK);
  });
  // With no tees to choose from, the stored index is kept rather than reset to 0.
  EXPECT_EQ(round.players[1].teeIndex, 99);
  // Hole 3 counts as a par 4 without its course, so its drive length is not cleared.
  EXPECT_EQ(round.players[1].driveLength[2], 212);
}

// The hole boxes have no text; the editor marks the focused one itself.
TEST_F(ScoresEditorTest, TheFocusedHoleBoxIsMarkedAndTheMarkGoesWithTheFocus) {
  RoundRecord round = MakeRound(courseId, {OWNER_PLAYER_ID});
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  int markedWhileFocused = 0, markedAfter = 0, markedAfterPaint = 0;
  RunScoresEditor(&round, [&](HWND s) {
    HWND box = GetDlgItem(s, Hole(IDC_SE_BUNKER_FIRST, 4));
    RECT mark{};
    GetWindowRect(box, &mark);
    // Treats the rectangle as two points and turns screen coordinates into the dialog's own, which
    // GetPixel needs.
    MapWindowPoints(nullptr, s, reinterpret_cast<POINT*>(&mark), 2);
    // The mark lies just outside the box, 2 pixels to each side and 1 above and below.
    InflateRect(&mark, 2, 1);
    // Pixels of the mark's outline that differ from the dialog's face.
    auto count = [&] {
      HDC dc = GetDC(s);
      int n = 0;
      for (int x = mark.left; x < mark.right; ++x)
        n += (GetPixel(dc, x, mark.top) != face) + (GetPixel(dc, x, mark.bottom - 1) != face);
      ReleaseDC(s, dc);
      return n;
    };
    // Finishes pending painting first, so that a late repaint cannot change the pixels between
    // SetFocus and the count.
    UpdateWindow(s);
    SetFocus(box);
    markedWhileFocused = count();
    // Erases and repaints the whole dialog, which would wipe a mark drawn just once when the focus
    // arrived.
    RedrawWindow(s, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    markedAfterPaint = count();
    SetFocus(GetDlgItem(s, IDC_SE_STROKES_FIRST));
    markedAfter = count();
    PressButton(s, IDCANCEL);
  });
  // A lower bound, not an exact count, leaves the outline's pattern and width open.
  EXPECT_GT(markedWhileFocused, 4);
  EXPECT_GT(markedAfterPaint, 4);
  EXPECT_EQ(markedAfter, 0);
}

}  // namespace
