// The round editor on a real database: opened as the Rounds view opens it, driven by
// messages, and the buffer read back field by field.
#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <string>

#include "bounded_text.h"
#include "courses/course_combo.h"
#include "drawn_pixels.h"
#include "editor_fixture.h"
#include "lcwin.h"
#include "record_readings.h"
#include "resources/resource.h"
#include "rounds/round_editor.h"
#include "core/util.h"

namespace {

// Fixture for the round editor's tests. Set-up stores two courses and five players next to the
// owner and keeps their ids, so a test can build a round in memory, hand it to the dialog and
// compare the bytes that come back. The dialog runs inside the RunRoundEditor call: the first
// lambda drives it, further steps answer the dialogs it opens, and the buffer is checked after the
// call returns. Expected handicaps are worked out from the slopes of MakeCourse and the values
// stored here, so changing either shifts numbers in many tests.
class RoundEditorTest : public EditorTest {
 protected:
  // The base set-up has to come first, because the records below are read and stored through the
  // library. A failed ASSERT here keeps the test body from running.
  void SetUp() override {
    EditorTest::SetUp();
    // The owner plays off a USGA index of 12.3.
    PlayerRecord owner{};
    ASSERT_TRUE(LcWinGetRecordByID(RECORD_PLAYER, &owner, OWNER_PLAYER_ID));
    // The copy below brings 11 characters and no terminator. Clearing the field first supplies the
    // zero and removes what is left of a longer earlier name.
    std::memset(owner.fullName, 0, sizeof owner.fullName);
    std::memcpy(owner.fullName, "Olive Owner", 11);
    owner.handicapKind = HANDICAP_KIND_USGA_INDEX;
    // Index values are held in tenths: 123 is 12.3, and Bob's 200 below is 20.0.
    owner.handicapValue = 123;
    ASSERT_TRUE(LcWinUpdateRecord(RECORD_PLAYER, &owner, 1));
    three = StoreCourse(MakeCourse("Three Tees", 3));
    one = StoreCourse(MakeCourse("Alder One", 1));
    ann = StorePlayer("Ann Avery", HANDICAP_KIND_HANDICAP, 8);
    bob = StorePlayer("Bob Brook", HANDICAP_KIND_USGA_INDEX, 200);
    cy = StorePlayer("Cy Cole", HANDICAP_KIND_AVERAGE, 90);
    // The last argument puts Di on the women's slopes, 120 on tee 0 where the men have 113.
    di = StorePlayer("Di Dale", HANDICAP_KIND_USGA_INDEX, 55, 1);
    ed = StorePlayer("Ed Eames", HANDICAP_KIND_HANDICAP, 20);
    // An id of 0 counts as a failed store. Without this check a test would run with an empty slot
    // where it expects a player.
    ASSERT_TRUE(three && one && ann && bob && cy && di && ed);
  }

  // Index of the course list item with the text.
  static int CourseItem(HWND dialog, const char* name) {
    // The items are compared in list order, so with two courses of one name the first listed is
    // returned; -1 means no item has the name.
    const auto items = ComboItems(dialog, IDC_RE_COURSE);
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i] == name) return static_cast<int>(i);
    return -1;
  }
  static void ChooseCourse(HWND dialog, const char* name) {
    const int item = CourseItem(dialog, name);
    // A failed ASSERT leaves just this helper. The calling lambda goes on and still reaches the
    // button that ends its dialog.
    ASSERT_GE(item, 0) << name;
    ChooseComboItem(dialog, IDC_RE_COURSE, item);
  }

  // Record ids, given by the library when SetUp stores the records. Tests use these and not fixed
  // numbers.
  int three = 0, one = 0, ann = 0, bob = 0, cy = 0, di = 0, ed = 0;
};

// Follows a new round from the blank dialog to the stored record: first the defaults, then a
// course, a tee and a second player, and last the whole record byte by byte.
TEST_F(RoundEditorTest, NewRoundOpensEmptyAndTakesCourseTeeAndPlayers) {
  RoundRecord buffer;
  std::memset(&buffer, 0xAB, sizeof buffer);  // add mode clears whatever the view held
  const RecordTime today = RecordTimeToday();
  char todayText[32];
  FormatRecordDate(todayText, sizeof todayText, today);
  const int result = RunRoundEditor(&buffer, 1, [&](HWND d) {
    EXPECT_EQ(Text(d, IDC_RE_DATE), todayText);
    EXPECT_TRUE(Checked(d, IDC_RE_FRONT9));
    EXPECT_FALSE(Checked(d, IDC_RE_BACK9));
    EXPECT_TRUE(Checked(d, IDC_RE_YARDS));
    EXPECT_FALSE(Checked(d, IDC_RE_SYNC));
    EXPECT_EQ(ListRows(d, IDC_RE_GROUP), std::vector<std::string>{"Olive Owner"});
    EXPECT_EQ(
        ListRows(d, IDC_RE_AVAILABLE),
        (std::vector<std::string>{"Ann Avery", "Bob Brook", "Cy Cole", "Di Dale", "Ed Eames"}));
    EXPECT_EQ(ComboItems(d, IDC_RE_COURSE), (std::vector<std::string>{"Alder One", "Three Tees"}));
    // With no course chosen there is nothing to fill the tee list from, which is why the next
    // check expects it empty.
    EXPECT_EQ(ComboSelection(d, IDC_RE_COURSE), -1);
    EXPECT_TRUE(ComboItems(d, IDC_RE_TEES).empty());
    EXPECT_FALSE(Enabled(d, IDC_RE_ADD));
    EXPECT_FALSE(Enabled(d, IDC_RE_REMOVE));

    ChooseCourse(d, "Three Tees");
    EXPECT_EQ(ComboItems(d, IDC_RE_TEES), (std::vector<std::string>{"Tee1", "Tee2", "Tee3"}));
    EXPECT_EQ(ComboSelection(d, IDC_RE_TEES), 0);
    // With no group row selected a tee choice only picks the tee for the next player.
    ChooseComboItem(d, IDC_RE_TEES, 1);
    // Choosing a row in the available list is what enables Add, which was disabled when the dialog
    // opened.
    SelectListRow(d, IDC_RE_AVAILABLE, 1);  // Bob
    EXPECT_TRUE(Enabled(d, IDC_RE_ADD));
    Click(d, IDC_RE_ADD);
    EXPECT_EQ(ListRows(d, IDC_RE_GROUP), (std::vector<std::string>{"Olive Owner", "Bob Brook"}));
    EXPECT_EQ(ListRows(d, IDC_RE_AVAILABLE).size(), 4u);
    // Setting the check states this way sends the dialog no click notification, so the values
    // expected below have to be picked up from the controls themselves.
    CheckDlgButton(d, IDC_RE_SYNC, BST_CHECKED);
    CheckRadioButton(d, IDC_RE_FRONT9, IDC_RE_BACK9, IDC_RE_BACK9);
    CheckRadioButton(d, IDC_RE_YARDS, IDC_RE_METERS, IDC_RE_METERS);
    PressButton(d, IDOK);
  });
  ASSERT_EQ(result, 1);
  // Starts from all zeros, so each byte not set below must be zero in the buffer too. Any 0xAB
  // left from the fill makes the comparison fail.
  RoundRecord expected{};
  expected.syncFlag = 1;
  expected.courseId = three;
  expected.startTime = today;
  // The back nine is stored as start hole 9; the front nine is 0.
  expected.startHole = 9;
  expected.flags = ROUND_DRIVE_METERS;
  expected.players[0].playerId = OWNER_PLAYER_ID;
  expected.players[0].courseHandicap = 12;  // (113 * 123 / 113 + 5) / 10 on tee 0
  expected.players[1].playerId = bob;
  expected.players[1].teeIndex = 1;
  // Bob was added while tee 1 was chosen, so his handicap is for tee 1 and not for the owner's tee
  // 0.
  expected.players[1].courseHandicap = CourseHandicap(bob, three, 1);
  // Pins the library's figure to plain arithmetic: 123 * 200 / 113 is 217 in whole numbers, plus 5
  // is 222, and a tenth of that is 22.
  EXPECT_EQ(expected.players[1].courseHandicap, (123 * 200 / 113 + 5) / 10);
  EXPECT_EQ(std::memcmp(&buffer, &expected, sizeof buffer), 0);
  EXPECT_EQ(buffer.players[0].courseHandicap, 12);
}

// Makes one change of each kind, to course, group, date and sync flag, then cancels. The second
// run does the same with scores that the inner dialog had already accepted.
TEST_F(RoundEditorTest, CancelLeavesTheBufferAsItWas) {
  RoundRecord buffer = MakeRound(three, {OWNER_PLAYER_ID, ann, bob});
  buffer.recordId = StoreRound(buffer);
  // The copy is taken after the record id is set, so the id is part of what must stay the same.
  const RoundRecord before = buffer;
  const int result = RunRoundEditor(&buffer, 0, [&](HWND d) {
    ChooseCourse(d, "Alder One");
    SelectListRow(d, IDC_RE_GROUP, 1);
    Click(d, IDC_RE_REMOVE);
    SendDlgItemMessageA(d, IDC_RE_DATE_SPIN, WM_KEYDOWN, VK_UP, 0);
    CheckDlgButton(d, IDC_RE_SYNC, BST_CHECKED);
    PressButton(d, IDCANCEL);
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(std::memcmp(&buffer, &before, sizeof buffer), 0);
  // Cancel after the scores editor's OK drops the typed scores as well.
  const int second = RunRoundEditor(&buffer, 0, [](HWND d) { PressButton(d, IDC_RE_SCORES); },
                                    {{"Pinvale Player Scores",
                                      [](HWND s) {
                                        FocusBox(s, IDC_SE_STROKES_FIRST);
                                        Type("9");
                                        PressButton(s, IDOK);
                                      }},
                                     {"Round", [](HWND d) { PressButton(d, IDCANCEL); }}});
  // The round editor, the scores editor, then the round editor again. Without this count an
  // unchanged buffer could also mean that the scores editor never opened.
  EXPECT_EQ(answered, 3);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(std::memcmp(&buffer, &before, sizeof buffer), 0);
}

// Scores pass through two dialogs: OK in the scores editor hands them to the round editor, and OK
// there writes them to the caller's buffer.
TEST_F(RoundEditorTest, ScoresTypedInTheScoresEditorReachTheBufferOnOk) {
  RoundRecord buffer = MakeRound(three, {OWNER_PLAYER_ID, ann});
  const RoundRecord before = buffer;
  const int result = RunRoundEditor(&buffer, 0, [](HWND d) { PressButton(d, IDC_RE_SCORES); },
                                    {{"Pinvale Player Scores",
                                      [](HWND s) {
                                        // The player is chosen before typing, because the score
                                        // boxes show one player at a time. List item 1 is Ann in
                                        // slot 1.
                                        ChooseListBoxItem(s, IDC_SE_PLAYER, 1);
                                        FocusBox(s, IDC_SE_STROKES_FIRST + 1);
                                        Type("6");
                                        PressButton(s, IDOK);
                                      }},
                                     {"Round", [](HWND d) { PressButton(d, IDOK); }}});
  ASSERT_EQ(result, 1);
  RoundRecord expected = before;
  expected.players[1].strokes[1] = 6;
  // The scores editor's OK also clears the drive lengths on the par 3 holes, and it does so for
  // both players although just Ann's score was typed. Holes count from 1 and the array from 0,
  // hence hole - 1.
  for (int slot : {0, 1})
    for (int hole : {3, 8, 12, 17}) expected.players[slot].driveLength[hole - 1] = 0;
  EXPECT_EQ(std::memcmp(&buffer, &expected, sizeof buffer), 0);
}

TEST_F(RoundEditorTest, AFifthPlayerIsRefusedWithAWarning) {
  RoundRecord buffer = MakeRound(three, {OWNER_PLAYER_ID, ann, bob, cy});
  const RoundRecord before = buffer;
  std::string message;
  const int result = RunRoundEditor(
      &buffer, 0,
      [&](HWND d) {
        // The available list leaves out whoever is in the group, so four of the six people are
        // missing from it.
        EXPECT_EQ(ListRows(d, IDC_RE_AVAILABLE), (std::vector<std::string>{"Di Dale", "Ed Eames"}));
        SelectListRow(d, IDC_RE_AVAILABLE, 0);
        // The click is sent, not posted, so it returns after the message box has been answered.
        // The two lists can then be checked at once.
        Click(d, IDC_RE_ADD);  // the warning is answered by the next step
        EXPECT_EQ(ListRows(d, IDC_RE_GROUP).size(), 4u);
        EXPECT_EQ(ListRows(d, IDC_RE_AVAILABLE).size(), 2u);
        PressButton(d, IDOK);
      },
      {RecordMessage(&message)});
  EXPECT_EQ(message, "A round can have at most four players.");
  ASSERT_EQ(result, 1);
  // The refused player must leave no trace, neither in a slot nor in the game seats.
  EXPECT_EQ(std::memcmp(&buffer, &before, sizeof buffer), 0);
}

// A double click on a row as the list reports it: the list view tells its parent.
void DoubleClickRow(HWND dialog, int id, int row) {
  HWND list = GetDlgItem(dialog, id);
  SelectListRow(dialog, id, row);
  // The label's rectangle is in the list's client coordinates, the same that the mouse message
  // takes. The point 4 pixels in from the left and halfway down lies on the row's text.
  RECT rect{};
  ListView_GetItemRect(list, row, &rect, LVIR_LABEL);
  SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON,
               MAKELPARAM(rect.left + 4, (rect.top + rect.bottom) / 2));
}

TEST_F(RoundEditorTest, DoubleClicksAddAndRemoveGroupMembers) {
  RoundRecord buffer = MakeRound(three, {OWNER_PLAYER_ID, ann});
  const int result = RunRoundEditor(&buffer, 0, [&](HWND d) {
    DoubleClickRow(d, IDC_RE_AVAILABLE, 2);  // Di (Ann is in the group)
    EXPECT_EQ(ListRows(d, IDC_RE_GROUP),
              (std::vector<std::string>{"Olive Owner", "Ann Avery", "Di Dale"}));
    // Row 1 is Ann. Removing her moves Di from slot 2 to slot 1, which is where the checks after
    // the dialog look for her.
    DoubleClickRow(d, IDC_RE_GROUP, 1);
    EXPECT_EQ(ListRows(d, IDC_RE_GROUP), (std::vector<std::string>{"Olive Owner", "Di Dale"}));
    DoubleClickRow(d, IDC_RE_GROUP, 0);  // the first player stays
    EXPECT_EQ(ListRows(d, IDC_RE_GROUP).size(), 2u);
    PressButton(d, IDOK);
  });
  ASSERT_EQ(result, 1);
  EXPECT_EQ(buffer.players[1].playerId, di);
  EXPECT_EQ(buffer.players[1].courseHandicap, CourseHandicap(di, three, 0));
  // A player id of 0 marks an empty slot, so the place Di moved out of must have been cleared.
  EXPECT_EQ(buffer.players[2].playerId, 0);
}

// A slot number ties together the player, a bit in puttsTracked and a seat in each game. Removing
// a player has to shift all three in step, or the others would end up with someone else's games.
TEST_F(RoundEditorTest, RemovingTheSecondOfFourMovesTheOthersUpWithTheirGames) {
  RoundRecord buffer = MakeRound(three, {OWNER_PLAYER_ID, ann, bob, cy});
  buffer.players[2].teeIndex = 2;
  buffer.players[3].teeIndex = 1;
  buffer.puttsTracked = 0xD;  // slots 0, 2, 3
  buffer.gameCount = 2;
  for (int k = 0; k < 4; ++k) {
    buffer.games[0].seatFlags[k] = 1;
    buffer.games[0].handicap[k] = 5 + k;
    // Seat 1 sits out of the second game and seat 3 carries the tie mark, so the seats differ and
    // a wrong shift shows.
    buffer.games[1].seatFlags[k] = k == 1 ? 0 : (k == 3 ? 1 | GAME_SEAT_TIE_WINNER : 1);
    buffer.games[1].handicap[k] = 20 + k;
  }
  const RoundRecord before = buffer;
  const int result = RunRoundEditor(&buffer, 0, [&](HWND d) {
    SelectListRow(d, IDC_RE_GROUP, 0);
    EXPECT_FALSE(Enabled(d, IDC_RE_REMOVE));
    // Pressed although the button is disabled. The group must keep its four rows even then.
    Click(d, IDC_RE_REMOVE);  // the first row never leaves
    EXPECT_EQ(ListRows(d, IDC_RE_GROUP).size(), 4u);
    SelectListRow(d, IDC_RE_GROUP, 1);
    EXPECT_TRUE(Enabled(d, IDC_RE_REMOVE));
    Click(d, IDC_RE_REMOVE);
    EXPECT_EQ(ListRows(d, IDC_RE_GROUP),
              (std::vector<std::string>{"Olive Owner", "Bob Brook", "Cy Cole"}));
    EXPECT_FALSE(Enabled(d, IDC_RE_REMOVE));  // nothing selected after the refill
    PressButton(d, IDOK);
  });
  ASSERT_EQ(result, 1);
  RoundRecord expected = before;
  expected.players[1] = before.players[2];
  expected.players[2] = before.players[3];
  expected.players[3] = RoundPlayer{};
  // Bits 0, 2 and 3 were set (1101). With slot 1 gone, bits 2 and 3 become bits 1 and 2, giving
  // 0111.
  expected.puttsTracked = 0x7;
  for (int g = 0; g < 2; ++g) {
    // Seats 1 and 2 take over from seats 2 and 3. The first game's handicaps 5, 6, 7, 8 become 5,
    // 7, 8 and a cleared 0.
    for (int k = 1; k < 3; ++k) {
      expected.games[g].seatFlags[k] = before.games[g].seatFlags[k + 1];
      expected.games[g].handicap[k] = before.games[g].handicap[k + 1];
    }
    expected.games[g].seatFlags[3] = expected.games[g].handicap[3] = 0;
  }
  // The narrower checks come before the comparison of the whole record, so a failure tells which
  // part went wrong.
  EXPECT_EQ(std::memcmp(&buffer.players, &expected.players, sizeof buffer.players), 0);
  EXPECT_EQ(buffer.puttsTracked, expected.puttsTracked);
  EXPECT_EQ(buffer.games[1].seatFlags[2], 1 | GAME_SEAT_TIE_WINNER);  // Cy's tie mark went with him
  EXPECT_EQ(std::memcmp(&buffer, &expected, sizeof buffer), 0);
}

// Times are unsigned 32-bit seconds, and a step of a day that would leave that range must do
// nothing. Each case lists the keys with the time expected after each one.
TEST_F(RoundEditorTest, DateSpinMovesByDaysAndNeverWrapsPastTheRange) {
  struct Step {
    WPARAM key;
    uint32_t expected;  // startTime after the key
  };
  struct Case {
    uint32_t start;
    std::vector<Step> steps;
  };
  // An ordinary time with odd seconds, far from both ends. It shows that whole days are added and
  // the time of day is kept.
  const uint32_t morning = 3900000000u + 9 * 3600 + 125;
  // One more day would overflow: 3600 seconds are left and a day has 86400. The second VK_UP in
  // that case therefore expects the same value again, and the key down still works afterwards.
  const uint32_t last = UINT32_MAX - 3600;  // the last day the range reaches, 05:28:15
  const Case cases[] = {
      {morning,
       {{VK_UP, morning + SECONDS_PER_DAY},
        {VK_UP, morning + 2 * SECONDS_PER_DAY},
        {VK_DOWN, morning + SECONDS_PER_DAY},
        {VK_DOWN, morning},
        {VK_DOWN, morning - SECONDS_PER_DAY}}},
      {last - SECONDS_PER_DAY, {{VK_UP, last}, {VK_UP, last}, {VK_DOWN, last - SECONDS_PER_DAY}}},
      {SECONDS_PER_DAY + 3600, {{VK_DOWN, 3600}, {VK_DOWN, 3600}, {VK_UP, SECONDS_PER_DAY + 3600}}},
  };
  for (const Case& c : cases) {
    RoundRecord buffer = MakeRound(three, {OWNER_PLAYER_ID});
    buffer.startTime = c.start;
    const int result = RunRoundEditor(&buffer, 0, [&](HWND d) {
      HWND spin = GetDlgItem(d, IDC_RE_DATE_SPIN);
      for (const Step& step : c.steps) {
        SendMessageA(spin, WM_KEYDOWN, step.key, 0);
        SendMessageA(spin, WM_KEYUP, step.key, 0);
        char expectedText[32];
        FormatRecordDate(expectedText, sizeof expectedText, step.expected);
        // The text is checked after each key, so a step that moved wrongly is named even if a
        // later key brings the date back.
        EXPECT_EQ(Text(d, IDC_RE_DATE), expectedText) << c.start << " to " << step.expected;
      }
      PressButton(d, IDOK);
    });
    ASSERT_EQ(result, 1);
    // Compares the stored seconds, which must match to the second and not just show the same day.
    EXPECT_EQ(buffer.startTime, c.steps.back().expected) << c.start;
  }
}

// A tee choice changes the tee and leaves a stored handicap alone, whereas choosing a course
// computes the handicaps of the group anew, even when it is the course already set.
TEST_F(RoundEditorTest, TeeChoiceKeepsTheHandicapAndChoosingTheCourseAgainRecomputesIt) {
  RoundRecord buffer = MakeRound(three, {OWNER_PLAYER_ID, bob});
  // A figure the formula gives for none of the three tees (20, 22 and 24 for Bob), so it is plain
  // whether the handicap was kept or computed.
  buffer.players[1].courseHandicap = 77;
  int result = RunRoundEditor(&buffer, 0, [&](HWND d) {
    SelectListRow(d, IDC_RE_GROUP, 1);
    ChooseComboItem(d, IDC_RE_TEES, 2);
    SelectListRow(d, IDC_RE_GROUP, 0);
    // The tee box follows the selected group row: the owner's tee here, and Bob's new one when his
    // row is selected again.
    EXPECT_EQ(ComboSelection(d, IDC_RE_TEES), 0);
    SelectListRow(d, IDC_RE_GROUP, 1);
    EXPECT_EQ(ComboSelection(d, IDC_RE_TEES), 2);
    PressButton(d, IDOK);
  });
  ASSERT_EQ(result, 1);
  EXPECT_EQ(buffer.players[1].teeIndex, 2);
  EXPECT_EQ(buffer.players[1].courseHandicap, 77);
  EXPECT_EQ(buffer.players[0].teeIndex, 0);

  // Runs on the buffer the first run left, so Bob starts on tee 2 with 77.
  result = RunRoundEditor(&buffer, 0, [&](HWND d) {
    ChooseCourse(d, "Three Tees");
    PressButton(d, IDOK);
  });
  ASSERT_EQ(result, 1);
  EXPECT_EQ(buffer.players[1].courseHandicap, CourseHandicap(bob, three, 2));
  // On tee 2 the slope is 133: 133 * 200 / 113 is 235, plus 5 is 240, which gives 24.
  EXPECT_EQ(buffer.players[1].courseHandicap, (133 * 200 / 113 + 5) / 10);
  EXPECT_EQ(buffer.players[0].courseHandicap, 12);
}

// Tees 2, 1 and 0 are all set beforehand, so the test covers indexes beyond the new course's
// single tee as well as one that still fits.
TEST_F(RoundEditorTest, ACourseWithFewerTeesPutsTheSlotsOnTeeZero) {
  RoundRecord buffer = MakeRound(three, {OWNER_PLAYER_ID, bob, di});
  buffer.players[0].teeIndex = 2;
  buffer.players[1].teeIndex = 1;
  buffer.players[2].teeIndex = 0;
  const int result = RunRoundEditor(&buffer, 0, [&](HWND d) {
    // With no row selected the tee box shows the tee of slot 0.
    EXPECT_EQ(ComboSelection(d, IDC_RE_TEES), 2);
    ChooseCourse(d, "Alder One");
    EXPECT_EQ(ComboItems(d, IDC_RE_TEES), std::vector<std::string>{"Tee1"});
    EXPECT_EQ(ComboSelection(d, IDC_RE_TEES), 0);
    PressButton(d, IDOK);
  });
  ASSERT_EQ(result, 1);
  EXPECT_EQ(buffer.courseId, one);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(buffer.players[k].teeIndex, 0) << k;
    EXPECT_EQ(buffer.players[k].courseHandicap, CourseHandicap(buffer.players[k].playerId, one, 0))
        << k;
  }
  // 120 * 55 / 113 is 58, plus 5 is 63, which gives 6.
  EXPECT_EQ(buffer.players[2].courseHandicap, (120 * 55 / 113 + 5) / 10);  // her slope
}

// The counterpart of the test above: a tee that does not fit is shown as 0 but must not be
// overwritten while the user is still choosing. It is settled by the course that stands when OK is
// pressed.
TEST_F(RoundEditorTest, PassingOverACourseWithFewerTeesKeepsThePlayersTees) {
  RoundRecord buffer = MakeRound(three, {OWNER_PLAYER_ID, bob, di});
  buffer.players[1].teeIndex = 2;
  buffer.players[2].teeIndex = 1;
  const int result = RunRoundEditor(&buffer, 0, [&](HWND d) {
    ChooseCourse(d, "Alder One");  // as arrowing through the list does
    SelectListRow(d, IDC_RE_GROUP, 2);
    EXPECT_EQ(ComboSelection(d, IDC_RE_TEES), 0);
    ChooseCourse(d, "Three Tees");
    // Di's row was selected before the course changed and her tee is 1, so a 0 shows that the box
    // went back to the first slot.
    EXPECT_EQ(ComboSelection(d, IDC_RE_TEES), 0);  // slot 0's tee
    SelectListRow(d, IDC_RE_GROUP, 1);
    EXPECT_EQ(ComboSelection(d, IDC_RE_TEES), 2);
    PressButton(d, IDOK);
  });
  ASSERT_EQ(result, 1);
  EXPECT_EQ(buffer.players[1].teeIndex, 2);
  EXPECT_EQ(buffer.players[2].teeIndex, 1);
  EXPECT_EQ(buffer.players[1].courseHandicap, CourseHandicap(bob, three, 2));
  EXPECT_EQ(buffer.players[2].courseHandicap, CourseHandicap(di, three, 1));
}

// The list leaves out empty slots, so a row number is not a slot number: rows 0, 1 and 2 stand for
// slots 0, 2 and 3. Using the row as the slot would edit or remove the wrong player.
TEST_F(RoundEditorTest, AGapInTheSlotsEditsAndRemovesTheRightPlayers) {
  // From the handheld: slot 1 empty, Cy in slot 2, Di in slot 3.
  RoundRecord buffer = MakeRound(three, {OWNER_PLAYER_ID, ann, cy, di});
  buffer.players[1] = RoundPlayer{};
  buffer.players[1].teeIndex = 1;  // left over in the empty slot
  buffer.players[2].teeIndex = 1;
  buffer.players[3].teeIndex = 0;
  buffer.puttsTracked = 0x9;  // owner and Di
  const RoundRecord before = buffer;

  int result = RunRoundEditor(&buffer, 0, [&](HWND d) {
    EXPECT_EQ(ListRows(d, IDC_RE_GROUP),
              (std::vector<std::string>{"Olive Owner", "Cy Cole", "Di Dale"}));
    SelectListRow(d, IDC_RE_GROUP, 2);
    // Reading slot 2 for row 2 would give Cy's tee 1 here.
    EXPECT_EQ(ComboSelection(d, IDC_RE_TEES), 0);  // Di's tee
    SelectListRow(d, IDC_RE_GROUP, 1);
    EXPECT_EQ(ComboSelection(d, IDC_RE_TEES), 1);  // Cy's tee
    ChooseComboItem(d, IDC_RE_TEES, 2);
    PressButton(d, IDOK);
  });
  ASSERT_EQ(result, 1);
  RoundRecord expected = before;
  // This is the one change expected. The empty slot keeps its leftover tee 1, since the editor
  // must not tidy up what the user did not touch.
  expected.players[2].teeIndex = 2;
  EXPECT_EQ(std::memcmp(&buffer, &expected, sizeof buffer), 0);

  result = RunRoundEditor(&buffer, 0, [&](HWND d) {
    SelectListRow(d, IDC_RE_GROUP, 1);  // Cy
    Click(d, IDC_RE_REMOVE);
    EXPECT_EQ(ListRows(d, IDC_RE_GROUP), (std::vector<std::string>{"Olive Owner", "Di Dale"}));
    PressButton(d, IDOK);
  });
  ASSERT_EQ(result, 1);
  // Just the slots behind the removed one move up. Slot 1 stays empty, so the gap is kept and Di
  // lands in slot 2.
  expected.players[2] = before.players[3];
  expected.players[3] = RoundPlayer{};
  expected.puttsTracked = 0x5;  // Di's bit moved with her from slot 3 to slot 2
  EXPECT_EQ(std::memcmp(&buffer, &expected, sizeof buffer), 0);
}

TEST_F(RoundEditorTest, ARoundWithDeletedCourseAndPlayerOpensAndNeedsACourse) {
  // Neither id belongs to a stored record. The round must still open, with the course box
  // unselected and the player named after the slot, counted from 1.
  RoundRecord buffer = MakeRound(999, {OWNER_PLAYER_ID, 555, ann});
  std::string message;
  const int result = RunRoundEditor(
      &buffer, 0,
      [&](HWND d) {
        EXPECT_EQ(ComboSelection(d, IDC_RE_COURSE), -1);
        EXPECT_TRUE(ComboItems(d, IDC_RE_TEES).empty());
        EXPECT_EQ(ListRows(d, IDC_RE_GROUP),
                  (std::vector<std::string>{"Olive Owner", "Player 2", "Ann Avery"}));
        Click(d, IDOK);  // refused, the dialog stays
        EXPECT_TRUE(IsWindow(d));
        // The click above returned after the box was answered, so the text has already been
        // recorded.
        EXPECT_EQ(message, "Choose the course the round was played on.");
        ChooseCourse(d, "Alder One");
        PressButton(d, IDOK);
      },
      {RecordMessage(&message)});
  ASSERT_EQ(result, 1);
  EXPECT_EQ(buffer.courseId, one);
  EXPECT_EQ(buffer.players[1].playerId, 555);
  EXPECT_EQ(buffer.players[1].courseHandicap, 0);  // unreadable player
  // Ann's stored handicap of 8 comes out as 8 on this course. One unreadable player does not stop
  // the others from being computed.
  EXPECT_EQ(buffer.players[2].courseHandicap, 8);
}

// The box opens on the first course with the round's name, which may be the wrong twin. The
// round's own id must survive as long as the user chooses no course.
TEST_F(RoundEditorTest, SameNamedCoursesSelectTheFirstButKeepTheRoundsCourse) {
  const int twins[2] = {StoreCourse(MakeCourse("Twin Oaks", 2)),
                        StoreCourse(MakeCourse("Twin Oaks", 1))};
  // Which twin the sorted list shows first is the list's affair; the round is on the other.
  int listedFirst = 0;
  RoundRecord probe = MakeRound(twins[0], {OWNER_PLAYER_ID});
  // A first run, cancelled, just to learn which twin is listed first. The item data of a course
  // row holds the course id.
  RunRoundEditor(&probe, 0, [&](HWND d) {
    HWND courses = GetDlgItem(d, IDC_RE_COURSE);
    const int item = CourseItem(d, "Twin Oaks");
    listedFirst = static_cast<int>(SendMessageA(courses, CB_GETITEMDATA, item, 0));
    PressButton(d, IDCANCEL);
  });
  const int roundCourse = listedFirst == twins[0] ? twins[1] : twins[0];
  RoundRecord buffer = MakeRound(roundCourse, {OWNER_PLAYER_ID});
  const int result = RunRoundEditor(&buffer, 0, [&](HWND d) {
    HWND courses = GetDlgItem(d, IDC_RE_COURSE);
    EXPECT_EQ(ComboSelection(d, IDC_RE_COURSE), CourseItem(d, "Twin Oaks"));
    EXPECT_EQ(SelectedCourseId(courses), listedFirst);
    // A course made from the editor is found by its id, never by its name.
    EXPECT_GE(SelectCourseById(courses, roundCourse), 0);
    EXPECT_EQ(SelectedCourseId(courses), roundCourse);
    EXPECT_EQ(SelectCourseById(courses, 4242), -1);
    EXPECT_EQ(SelectedCourseId(courses), roundCourse);
    // Puts the selection back on the twin the dialog opened with, so OK is pressed in the state a
    // user would see.
    SelectCourseById(courses, listedFirst);
    PressButton(d, IDOK);
  });
  ASSERT_EQ(result, 1);
  // The box showed the other twin when OK was pressed, and the id from the buffer still won.
  EXPECT_EQ(buffer.courseId, roundCourse);
}

// The New buttons open the real course and player editors; cancelled, nothing changes.
TEST_F(RoundEditorTest, NewButtonsCancelledChangeNothing) {
  RoundRecord buffer = MakeRound(three, {OWNER_PLAYER_ID, ann});
  const RoundRecord before = buffer;
  const auto cancel = [](HWND editor) { PressButton(editor, IDCANCEL); };
  const int result = RunRoundEditor(
      &buffer, 0,
      [&](HWND d) {
        const auto courses = ComboItems(d, IDC_RE_COURSE);
        const int course = ComboSelection(d, IDC_RE_COURSE);
        const auto available = ListRows(d, IDC_RE_AVAILABLE);
        // Each click returns when its editor has closed, so the steps are answered in this order:
        // the course editor, then the player editor.
        Click(d, IDC_RE_NEW_COURSE);
        Click(d, IDC_RE_NEW_PLAYER);
        EXPECT_EQ(ComboItems(d, IDC_RE_COURSE), courses);
        EXPECT_EQ(ComboSelection(d, IDC_RE_COURSE), course);
        EXPECT_EQ(ListRows(d, IDC_RE_AVAILABLE), available);
        PressButton(d, IDOK);
      },
      {{"Course", cancel}, {"Player", cancel}});
  ASSERT_EQ(result, 1);
  EXPECT_EQ(answered, 3) << "the round editor, then the course and the player editor";
  EXPECT_EQ(std::memcmp(&buffer, &before, sizeof buffer), 0);
}

// A course made through New is chosen by its new id, even beside one of the same name.
TEST_F(RoundEditorTest, ANewCourseMadeFromTheEditorIsChosenByItsId) {
  RoundRecord buffer = MakeRound(three, {OWNER_PLAYER_ID});
  CourseRecord existing{};
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_COURSE, &existing, three));
  const std::string sameName(FieldText(existing.name));
  int chosen = 0;
  const int result = RunRoundEditor(
      &buffer, 0,
      [&](HWND d) {
        Click(d, IDC_RE_NEW_COURSE);
        // Read right after the click returns, when the new course has been stored and selected.
        chosen = SelectedCourseId(GetDlgItem(d, IDC_RE_COURSE));
        PressButton(d, IDOK);
      },
      {{"Course",
        [&](HWND editor) {
          SetDlgItemTextA(editor, IDC_COURSE_NAME, sameName.c_str());
          // Posted so that this step can return before the tee dialog opens. That dialog is
          // answered by the next step, and the one after it finds the course editor again and
          // accepts it.
          PostMessageA(editor, WM_COMMAND, MAKEWPARAM(IDC_COURSE_NEW_TEE, BN_CLICKED),
                       reinterpret_cast<LPARAM>(GetDlgItem(editor, IDC_COURSE_NEW_TEE)));
        }},
       {"Course Tee Information", [](HWND tee) { PressButton(tee, IDOK); }},
       {"Course", [](HWND editor) { PressButton(editor, IDOK); }}});
  ASSERT_EQ(result, 1);
  // The round editor, the course editor, the tee dialog and the course editor once more.
  ASSERT_EQ(answered, 4);
  CourseRecord made{};
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_COURSE, &made, chosen));
  EXPECT_NE(chosen, three) << "chosen by name";
  EXPECT_EQ(FieldText(made.name), sameName);
  EXPECT_EQ(buffer.courseId, chosen);
}

// Feeds values outside their ranges through both dialogs. Whatever the user does not change should
// come back as it was, apart from the start hole, which the radio buttons can give only as 0 or 9.
TEST_F(RoundEditorTest, ADamagedRoundFromTheHandheldNeverCrashesEitherEditor) {
  RoundRecord buffer = MakeRound(three, {OWNER_PLAYER_ID, ann, bob});
  buffer.gameCount = 400;
  buffer.startHole = 5;
  buffer.players[0].teeIndex = 99;
  buffer.players[1].teeIndex = -7;
  // Marks seat 2 in each entry of the array, whatever gameCount says, so that the check at the end
  // can follow the shift through all of them.
  for (GameEntry& game : buffer.games) game.seatFlags[2] = 1;
  const int result =
      RunRoundEditor(&buffer, 0,
                     [&](HWND d) {
                       // Tee 99 does not exist on a course with three tees, so the box falls back
                       // to the first. Ann's -7 is treated the same way below.
                       EXPECT_EQ(ComboSelection(d, IDC_RE_TEES), 0);
                       EXPECT_TRUE(Checked(d, IDC_RE_BACK9));
                       SelectListRow(d, IDC_RE_GROUP, 1);
                       EXPECT_EQ(ComboSelection(d, IDC_RE_TEES), 0);
                       // Takes out Ann, so Bob moves to slot 1 and is the player chosen in the
                       // scores editor.
                       Click(d, IDC_RE_REMOVE);
                       PressButton(d, IDC_RE_SCORES);
                     },
                     {{"Pinvale Player Scores",
                       [](HWND s) {
                         EXPECT_EQ(Text(s, IDC_SE_PAR_FIRST + 2), "3");  // tee 0's pars
                         ChooseListBoxItem(s, IDC_SE_PLAYER, 1);
                         PressButton(s, IDOK);
                       }},
                      {"Round", [](HWND d) { PressButton(d, IDOK); }}});
  ASSERT_EQ(result, 1);
  EXPECT_EQ(buffer.startHole, 9);
  EXPECT_EQ(buffer.gameCount, 400);
  EXPECT_EQ(buffer.players[0].teeIndex, 99);  // kept until the user picks a tee
  EXPECT_EQ(buffer.players[1].playerId, bob);
  EXPECT_EQ(buffer.players[2].playerId, 0);
  // Bob's mark moved from seat 2 to seat 1 in each entry, so the shift covers the array and does
  // not depend on the damaged count.
  for (const GameEntry& game : buffer.games) EXPECT_EQ(game.seatFlags[1], 1);
}

}  // namespace

namespace {

// Both editors open over the middle of their owner: its centre minus half their size,
// each half rounded toward zero.
TEST_F(RoundEditorTest, BothEditorsOpenCentredOverTheirOwner) {
  RoundRecord buffer = MakeRound(three, {OWNER_PLAYER_ID});
  // Owners of both parities, so an odd dialog size shows how its half is rounded.
  for (const SIZE size : {SIZE{700, 500}, SIZE{701, 503}}) {
    const int width = size.cx, height = size.cy;
    HWND owner = CreateWindowExA(0, "STATIC", "owner", WS_POPUP | WS_VISIBLE, 37, 21, width, height,
                                 nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    std::vector<RECT> placed;
    // Records where each dialog opened, in order: the round editor first, then the scores editor.
    auto note = [&placed](HWND d) {
      RECT rect{};
      GetWindowRect(d, &rect);
      placed.push_back(rect);
    };
    WithDialogs({{"Round",
                  [&](HWND d) {
                    note(d);
                    PressButton(d, IDC_RE_SCORES);
                  }},
                 {"Pinvale Player Scores",
                  [&](HWND s) {
                    note(s);
                    PressButton(s, IDCANCEL);
                  }},
                 {"Round", [](HWND d) { PressButton(d, IDCANCEL); }}},
                [&] { RoundEditorDialog(owner, &buffer, 0); });
    // Both rectangles are needed below, where the first one also serves as the owner of the
    // second.
    ASSERT_EQ(placed.size(), 2u);
    // The scores editor's owner is the round editor, where it stood.
    const RECT owners[2] = {{37, 21, 37 + width, 21 + height}, placed[0]};
    for (int i = 0; i < 2; ++i) {
      const RECT& outer = owners[i];
      const RECT& self = placed[i];
      const int w = self.right - self.left, h = self.bottom - self.top;
      // The halves are taken separately. For an owner 700 wide and a dialog 401 wide the offset is
      // 350 - 200 = 150, while halving the difference would give 149.
      EXPECT_EQ(self.left, outer.left + (outer.right - outer.left) / 2 - w / 2)
          << width << "x" << height << " " << i;
      EXPECT_EQ(self.top, outer.top + (outer.bottom - outer.top) / 2 - h / 2)
          << width << "x" << height << " " << i;
    }
    DestroyWindow(owner);
  }
}

}  // namespace

namespace {

// The course box's field as the dialog draws it on WM_DRAWITEM.
void DrawCourseField(HWND d, const Drawing& drawing, int item, UINT state) {
  HWND combo = GetDlgItem(d, IDC_RE_COURSE);
  DRAWITEMSTRUCT draw{};
  draw.CtlType = ODT_COMBOBOX;
  draw.CtlID = IDC_RE_COURSE;
  // An empty field has item -1, which turns into the largest unsigned value, as Windows passes it
  // in this structure.
  draw.itemID = static_cast<UINT>(item);
  draw.itemAction = ODA_DRAWENTIRE;
  // ODS_COMBOBOXEDIT tells the field from a row of the dropped list, so the drawing code can treat
  // the two differently.
  draw.itemState = state | ODS_COMBOBOXEDIT;
  draw.hwndItem = combo;
  draw.hDC = drawing.dc();
  draw.rcItem = drawing.All();
  // Goes to the dialog and not to the box, since the parent draws owner-drawn controls. It is
  // sent, so the pixels can be counted as soon as it returns.
  SendMessageA(d, WM_DRAWITEM, IDC_RE_COURSE, reinterpret_cast<LPARAM>(&draw));
}

}  // namespace

// Checks the drawing by counting pixels of system colours in off-screen pictures. The limits are
// loose, so fonts and themes may vary while a missing bar or heading still shows.
TEST_F(RoundEditorTest, AnEmptyCourseBoxHasNoBarAndTheListTitlesStandApartFromTheNames) {
  RoundRecord buffer{};
  RunRoundEditor(&buffer, 1, [&](HWND d) {
    HWND combo = GetDlgItem(d, IDC_RE_COURSE);
    // Owner drawing alone would make the box keep no text; CBS_HASSTRINGS has it store the names,
    // which reading the items as text relies on.
    EXPECT_EQ(GetWindowLongA(combo, GWL_STYLE) & (CBS_OWNERDRAWFIXED | CBS_HASSTRINGS),
              CBS_OWNERDRAWFIXED | CBS_HASSTRINGS);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    {
      // Empty with the focus: the focus rectangle's dots, no selection bar.
      Drawing field(120, 16);
      DrawCourseField(d, field, -1, ODS_FOCUS);
      EXPECT_EQ(field.Count(field.All(), highlight), 0);
      EXPECT_GT(field.Count(field.All(), RGB(0, 0, 0)), 0);
      EXPECT_GT(field.Count({2, 2, 118, 14}, GetSysColor(COLOR_WINDOW)), 100);
    }
    {
      // A course chosen, with the focus: the bar behind its name, as any box shows it.
      Drawing field(120, 16);
      // Item 0 is the first course in the list. It is drawn directly, without being chosen in the
      // dialog.
      DrawCourseField(d, field, 0, ODS_FOCUS | ODS_SELECTED);
      EXPECT_GT(field.Count(field.All(), highlight), 400);
      EXPECT_GT(field.Count(field.All(), GetSysColor(COLOR_HIGHLIGHTTEXT)), 0);
    }
    // Each list's title drawn as a raised heading on the button face.
    for (int id : {IDC_RE_GROUP, IDC_RE_AVAILABLE}) {
      HWND header = ListView_GetHeader(GetDlgItem(d, id));
      ASSERT_NE(header, nullptr);
      RECT cell{};
      ASSERT_TRUE(Header_GetItemRect(header, 0, &cell));
      Drawing heading(cell.right + 20, cell.bottom);
      // Has the header paint itself into the given picture, so the result does not depend on what
      // covers the window.
      SendMessageA(header, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(heading.dc()), PRF_CLIENT);
      const int height = cell.bottom - cell.top;
      // A strip 3 pixels wide near the left edge, ahead of most of the title. More than half of it
      // must be button face: with a height of 17 that is over 19 of 39 pixels.
      EXPECT_GT(heading.Count({cell.left + 2, 2, cell.left + 5, height - 2}, GetSysColor(COLOR_BTNFACE)),
                3 * (height - 4) / 2)
          << id;
      EXPECT_GT(heading.Count(cell, GetSysColor(COLOR_BTNTEXT)), 0) << id;  // its title
      // The two bottom rows may use either shadow colour, so both are counted and added. For a
      // cell from 0 to 100, more than 50 of the 200 pixels must be shadow.
      EXPECT_GT(heading.Count({cell.left, cell.bottom - 2, cell.right, cell.bottom},
                              GetSysColor(COLOR_BTNSHADOW)) +
                    heading.Count({cell.left, cell.bottom - 2, cell.right, cell.bottom},
                                  GetSysColor(COLOR_3DDKSHADOW)),
                cell.right / 2)
          << id;  // the raised edge below it
    }
    PressButton(d, IDCANCEL);
  });
}
