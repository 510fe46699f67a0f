// The round panel: start, finish and duration texts, the player list and the seat it
// stands for, the card's place, and damaged rounds from the handheld.
#include <windows.h>
#include <commctrl.h>

#include <array>

#include "bounded_text.h"
#include "lcwin.h"
#include "kit/res_text.h"
#include "rounds_fixture.h"
#include "scorecard/round_panel.h"
#include "scorecard/scorecard.h"

namespace {
// GetDlgItem finds the panel's controls by these numbers, so they must stay equal to the ids the
// panel gives them.
constexpr int PLAYERS = 3001, CARD = 3002, START = 3004, DURATION = 3005, FINISH = 3006;

// Makes the expected texts with Windows' own formatting for the user's locale, so they follow the
// machine's settings. A duration is passed as a time of day, 4 h 15 min as 4:15, which works only
// below 24 hours. The date merely has to be valid.
std::string TimeText(int hour, int minute, DWORD flags) {
  SYSTEMTIME st{};
  st.wYear = 1998;
  st.wMonth = 5;
  st.wDay = 1;
  st.wHour = static_cast<WORD>(hour);
  st.wMinute = static_cast<WORD>(minute);
  char text[64] = "";
  GetTimeFormatA(LOCALE_USER_DEFAULT, flags, &st, nullptr, text, sizeof text);
  return text;
}
constexpr DWORD CLOCK = TIME_NOSECONDS;
// Without the time marker and with 24 hours forced, a duration cannot read like "4:15 AM".
constexpr DWORD SPAN = TIME_FORCE24HOURFORMAT | TIME_NOTIMEMARKER | TIME_NOSECONDS;

// Puts a round panel of its own into the main window that RoundsTest sets up. It is created after
// the base's SetUp and destroyed before the base's TearDown, because that window is its parent.
class RoundPanelTest : public RoundsTest {
 protected:
  void SetUp() override {
    RoundsTest::SetUp();
    ASSERT_TRUE(CreateRoundPanel(GetModuleHandleA(nullptr), MainWindow(), &panel_));
    MoveWindow(panel_, 0, 0, 600, 300, TRUE);
    course_ = AddCourse("Pine Hollow", "Pinvale");
  }
  void TearDown() override {
    DestroyWindow(panel_);
    RoundsTest::TearDown();
  }
  std::string Item(int index) {
    // CB_GETLBTEXT takes no buffer size, so the items must stay below 64 characters.
    char text[64] = "";
    SendMessageA(GetDlgItem(panel_, PLAYERS), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
    return text;
  }
  int ItemCount() { return static_cast<int>(SendMessageA(GetDlgItem(panel_, PLAYERS), CB_GETCOUNT, 0, 0)); }
  // CB_SETCURSEL sends no notification, so the CBN_SELCHANGE that a user's choice causes is sent
  // by hand; without it the panel would not hear of the new row.
  void Choose(int index) {
    HWND players = GetDlgItem(panel_, PLAYERS);
    SendMessageA(players, CB_SETCURSEL, index, 0);
    SendMessageA(panel_, WM_COMMAND, MAKEWPARAM(PLAYERS, CBN_SELCHANGE), reinterpret_cast<LPARAM>(players));
  }
  HWND panel_ = nullptr;
  int course_ = 0;
};

TEST_F(RoundPanelTest, StartFinishAndDurationTexts) {
  struct Case {
    const char* name;
    RecordTime start, finish;
    std::string startText, finishText, durationText;
  };
  // The first case runs from 8:05 to 12:20, which is 4:15. A start at midnight counts as a date
  // without a time: it is not shown, yet the duration is still reckoned from 0:00, giving 2:30.
  // The last case lasts 25 hours.
  const std::array<Case, 6> cases = {{
      {"morning round", MakeTime(1998, 5, 1, 8, 5), MakeTime(1998, 5, 1, 12, 20), TimeText(8, 5, CLOCK),
       TimeText(12, 20, CLOCK), TimeText(4, 15, SPAN)},
      {"no start", 0, MakeTime(1998, 5, 1, 12, 20), "", "", ""},
      {"no finish", MakeTime(1998, 5, 1, 8, 5), 0, TimeText(8, 5, CLOCK), "", ""},
      {"started at midnight", MakeTime(1998, 5, 1), MakeTime(1998, 5, 1, 2, 30), "",
       TimeText(2, 30, CLOCK), TimeText(2, 30, SPAN)},
      // No duration for a finish before the start or a day and more after it.
      {"finish before start", MakeTime(1998, 5, 1, 12, 0), MakeTime(1998, 5, 1, 8, 0),
       TimeText(12, 0, CLOCK), TimeText(8, 0, CLOCK), ""},
      {"finish the next day", MakeTime(1998, 5, 1, 8, 0), MakeTime(1998, 5, 2, 9, 0),
       TimeText(8, 0, CLOCK), TimeText(9, 0, CLOCK), ""},
  }};
  // A fixed text checks the helper itself, since the cases below compare only with what it
  // returns.
  EXPECT_EQ(TimeText(4, 15, SPAN), "4:15");  // the 24-hour form without seconds
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int id = AddRoundRecord({course_, {OWNER_PLAYER_ID}, c.start, c.finish});
    ShowRoundInPanel(panel_, id, course_);
    EXPECT_EQ(ControlText(panel_, START), c.startText);
    EXPECT_EQ(ControlText(panel_, FINISH), c.finishText);
    EXPECT_EQ(ControlText(panel_, DURATION), c.durationText);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(panel_, PLAYERS)));
  }
  // Nothing to show: empty texts, an empty and disabled list.
  for (int id : {0, 4242}) {
    ShowRoundInPanel(panel_, id, course_);
    EXPECT_EQ(ControlText(panel_, START), "");
    EXPECT_EQ(ControlText(panel_, FINISH), "");
    EXPECT_EQ(ItemCount(), 0);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(panel_, PLAYERS)));
    // The card is given the id even when no round has it.
    EXPECT_EQ(GetWindowLongA(GetDlgItem(panel_, CARD), CARD_ROUND_ID), id);
  }
}

// A row's index is not its seat once a slot is empty: with slots {owner, 0, Cy, 5555} row 1 is Cy
// in seat 2. Id 5555 has no player record, so that row is named after its slot, "Player 4".
TEST_F(RoundPanelTest, ListRowsStandForTheirSeatsAlsoWithAnEmptySlot) {
  const int bo = AddPlayerNamed("Bo Brown", "Bo");
  const int cy = AddPlayerNamed("Cy Young", "Cy");
  PlayerRecord owner{};
  // The owner's short name is read from the database, as it is not fixed by this test.
  LcWinGetRecordByID(RECORD_PLAYER, &owner, OWNER_PLAYER_ID);
  const std::string ownerShort(FieldText(owner.shortName));
  struct Case {
    const char* name;
    std::vector<int> slots;
    std::vector<std::string> items;
    std::vector<int> seats;  // the seat of each item
  };
  const std::array<Case, 3> cases = {{
      {"full group", {OWNER_PLAYER_ID, bo, cy, 5555}, {ownerShort, "Bo", "Cy", "Player 4"}, {0, 1, 2, 3}},
      {"empty second slot", {OWNER_PLAYER_ID, 0, cy, 5555}, {ownerShort, "Cy", "Player 4"}, {0, 2, 3}},
      {"empty first slot", {0, bo}, {"Bo"}, {1}},
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int id = AddRoundRecord({course_, c.slots, MakeTime(1998, 5, 1, 8, 0)});
    // Set to the last seat beforehand, so that the panel's return to the first occupied one can be
    // seen.
    SetSelectedSeat(3);
    ShowRoundInPanel(panel_, id, course_);
    ASSERT_EQ(ItemCount(), static_cast<int>(c.items.size()));
    EXPECT_EQ(SendMessageA(GetDlgItem(panel_, PLAYERS), CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(GetSelectedSeat(), c.seats[0]) << "a new round starts on its first player";
    for (size_t i = 0; i < c.items.size(); ++i) {
      EXPECT_EQ(Item(static_cast<int>(i)), c.items[i]);
      Choose(static_cast<int>(i));
      EXPECT_EQ(GetSelectedSeat(), c.seats[i]) << "item " << i;
    }
  }
}

TEST_F(RoundPanelTest, TheCardFillsThePanelBelowThePlayerRow) {
  for (auto [width, height] : std::array<std::pair<int, int>, 2>{{{600, 300}, {420, 180}}}) {
    // The second, smaller size shows that the card follows when the panel is resized.
    MoveWindow(panel_, 0, 0, width, height, TRUE);
    RECT client{};
    GetClientRect(panel_, &client);
    // The card's frame (its border, whatever the dialog made of it) lies just outside
    // the area below the player row.
    HWND card = GetDlgItem(panel_, CARD);
    RECT frame{};
    GetWindowRect(card, &frame);
    // The rectangle is mapped as two points, from screen to panel coordinates.
    MapWindowPoints(nullptr, panel_, reinterpret_cast<POINT*>(&frame), 2);
    RECT expected{0, DialogXToPixels(24), client.right, client.bottom};
    // Grows the wanted inner area by the border that the card's styles call for, so the comparison
    // holds for different border widths.
    AdjustWindowRectEx(&expected, GetWindowLongA(card, GWL_STYLE), FALSE,
                       GetWindowLongA(card, GWL_EXSTYLE));
    EXPECT_TRUE(EqualRect(&frame, &expected));
    // The side borders lie beyond the panel's edges and are clipped, so the card's inner area
    // spans the full width.
    EXPECT_LT(frame.left, 0);
    EXPECT_GT(frame.right, client.right);
  }
}

// The library stores such values unchecked, so the panel, the card and the list must cope with
// them: a game count of 400, tee indexes of 99 and -4, and strokes that alternate between 99 and
// -3.
TEST_F(RoundPanelTest, DamagedRoundsFromTheHandheldShowWithoutHarm) {
  RoundRecord round{};
  round.courseId = course_;
  round.startTime = MakeTime(1998, 5, 1, 8, 0);
  // An hour before the start, which is why no duration is expected below.
  round.finishTime = MakeTime(1998, 5, 1, 7, 0);
  round.gameCount = 400;
  round.startHole = 5;
  round.players[0].playerId = OWNER_PLAYER_ID;
  round.players[0].teeIndex = 99;
  round.players[2].playerId = 31337;
  round.players[2].teeIndex = -4;
  for (int h = 0; h < HOLE_COUNT; ++h) round.players[0].strokes[h] = h % 2 ? -3 : 99;
  ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &round));
  ShowRoundInPanel(panel_, round.recordId, course_);
  // UpdateWindow paints before it returns, so trouble in drawing shows up at this point in the
  // test.
  UpdateWindow(GetDlgItem(panel_, CARD));  // paints now
  ASSERT_EQ(ItemCount(), 2);
  // Slots 0 and 2 are taken, so the second row is slot 2, and its unknown player is called "Player
  // 3".
  EXPECT_EQ(Item(1), "Player 3");
  Choose(1);
  EXPECT_EQ(GetSelectedSeat(), 2);
  // Painted again with seat 2 selected, the one whose tee index is -4.
  UpdateWindow(GetDlgItem(panel_, CARD));
  EXPECT_EQ(ControlText(panel_, DURATION), "");
  // And in the list of the view, with its course gone as well.
  round.courseId = 4321;
  // The first insert filled in the id; with 0 this becomes a second round.
  round.recordId = 0;
  ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &round));
  Refill();
  ASSERT_EQ(ListView_GetItemCount(List()), 2);
  for (int item = 0; item < 2; ++item) {
    Select({item});
    EXPECT_EQ(PanelRound(), IdAt(item));
    UpdateWindow(GetDlgItem(Panel(), CARD));
  }
  // Both rounds start at the same time, so the row is found by its id and no order is assumed;
  // round now holds the second round's id.
  EXPECT_EQ(Text(IdAt(0) == round.recordId ? 0 : 1, 2), "Unknown Course");
}
}  // namespace
