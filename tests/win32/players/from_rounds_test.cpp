// The player editor's "From Rounds": the index the player's own rounds give, filled into
// the value box with a note of how it was found, or a note of why there is none.
#include "bounded_text.h"
#include "core/util.h"
#include "lcwin.h"
#include "players/player_editor.h"
#include "players_fixture.h"
#include "resources/resource.h"

namespace {
// Par 72 (all par 4), rating 72.0 and slope 113 on tee 0.
int AddRatedCourse() {
  CourseRecord course{};
  SetFieldText(course.name, "Linden Hills");
  SetFieldText(course.teeName[0], "White");
  course.rating[0][0] = 720;
  course.slope[0][0] = 113;
  for (int h = 0; h < HOLE_COUNT; ++h) {
    course.holePar[0][h] = 4;
    course.holeHandicap[0][h] = h + 1;
  }
  return LcWinNewRecord(RECORD_COURSE, &course) ? course.recordId : 0;
}

// A complete round of the player: five on the first `bogeys` holes, par on the rest.
bool AddRoundOf(int playerId, int courseId, int bogeys, uint32_t startTime) {
  RoundRecord round{};
  round.courseId = courseId;
  round.startTime = startTime;
  round.players[0].playerId = OWNER_PLAYER_ID;
  round.players[1].playerId = playerId;
  for (int slot = 0; slot < 2; ++slot)
    for (int h = 0; h < HOLE_COUNT; ++h) round.players[slot].strokes[h] = h < bogeys ? 5 : 4;
  return LcWinNewRecord(RECORD_ROUND, &round) != 0;
}

void Key(HWND control, WPARAM key) {
  SendMessageA(control, WM_KEYDOWN, key, 1);
  SendMessageA(control, WM_KEYUP, key, 0xC0000001);
}

struct FromRoundsSeen {
  bool enabledAtOpen = false, enabledAsHandicap = true, enabledAsIndex = false;
  std::string value, note;
};

// Opens on the player, walks the kind list by keys, presses From Rounds, then OK.
DialogStep PressFromRounds(FromRoundsSeen* seen) {
  return {"Player", [seen](HWND dialog) {
            HWND button = GetDlgItem(dialog, IDC_PLAYER_FROM_ROUNDS);
            HWND kinds = GetDlgItem(dialog, IDC_PLAYER_KIND);
            seen->enabledAtOpen = IsWindowEnabled(button) != 0;
            SetFocus(kinds);
            Key(kinds, VK_HOME);  // Handicap
            seen->enabledAsHandicap = IsWindowEnabled(button) != 0;
            Key(kinds, VK_DOWN);  // USGA Index
            seen->enabledAsIndex = IsWindowEnabled(button) != 0;
            SetFocus(button);
            Key(button, VK_SPACE);
            seen->value = ControlText(dialog, IDC_PLAYER_HANDICAP_VALUE);
            seen->note = ControlText(dialog, IDC_PLAYER_FROM_ROUNDS_NOTE);
            PressEnter(dialog);
          }};
}
}  // namespace

TEST_F(PlayersTest, FromRoundsFillsTheIndexOfThePlayersRounds) {
  const int course = AddRatedCourse();
  const int id = AddPlayer({"Fay Finch", "Fay", HANDICAP_KIND_USGA_INDEX, 100});
  ASSERT_NE(course, 0);
  ASSERT_NE(id, 0);
  // Differentials 18.0, 16.0 and 17.0: three rounds give the lowest less 2.0.
  ASSERT_TRUE(AddRoundOf(id, course, 18, 1000));
  ASSERT_TRUE(AddRoundOf(id, course, 16, 2000));
  ASSERT_TRUE(AddRoundOf(id, course, 17, 3000));
  PlayerRecord buffer{};
  ASSERT_TRUE(ReadPlayer(id, &buffer));
  FromRoundsSeen seen;
  int result = -1;
  ASSERT_EQ(WithDialogs({PressFromRounds(&seen)},
                        [&] { result = PlayerEditorDialog(MainWindow(), &buffer, PLAYER_EDIT); }),
            1);
  EXPECT_TRUE(seen.enabledAtOpen);
  EXPECT_FALSE(seen.enabledAsHandicap);
  EXPECT_TRUE(seen.enabledAsIndex);
  EXPECT_EQ(seen.value, "14.0");
  EXPECT_EQ(seen.note, "best 1 of the last 3 rounds, less 2.0");
  // Stored only by OK, as a typed value would be; the database is left alone.
  ASSERT_EQ(result, 1);
  EXPECT_EQ(buffer.handicapKind, HANDICAP_KIND_USGA_INDEX);
  EXPECT_EQ(buffer.handicapValue, 140);
  PlayerRecord stored{};
  ASSERT_TRUE(ReadPlayer(id, &stored));
  EXPECT_EQ(stored.handicapValue, 100);
}

TEST_F(PlayersTest, FromRoundsSaysWhyThereIsNoIndex) {
  const int course = AddRatedCourse();
  const int id = AddPlayer({"Guy Gale", "Guy", HANDICAP_KIND_HANDICAP, 7});
  ASSERT_TRUE(AddRoundOf(id, course, 3, 1000));
  // An incomplete round does not count.
  RoundRecord part{};
  part.courseId = course;
  part.players[0].playerId = id;
  for (int h = 0; h < 9; ++h) part.players[0].strokes[h] = 4;
  ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &part));
  PlayerRecord buffer{};
  ASSERT_TRUE(ReadPlayer(id, &buffer));
  FromRoundsSeen seen;
  int result = -1;
  ASSERT_EQ(WithDialogs({PressFromRounds(&seen)},
                        [&] { result = PlayerEditorDialog(MainWindow(), &buffer, PLAYER_EDIT); }),
            1);
  EXPECT_FALSE(seen.enabledAtOpen);
  EXPECT_TRUE(seen.enabledAsIndex);
  EXPECT_EQ(seen.value, "7");  // left as it was
  EXPECT_EQ(seen.note, "needs 3 counting rounds (1 found)");
  // A new player has no rounds at all.
  PlayerRecord fresh{};
  seen = FromRoundsSeen{};
  ASSERT_EQ(WithDialogs({PressFromRounds(&seen)},
                        [&] { PlayerEditorDialog(MainWindow(), &fresh, PLAYER_ADD); }),
            1);
  EXPECT_EQ(seen.note, "needs 3 counting rounds (0 found)");
  EXPECT_EQ(seen.value, "");
}

TEST_F(PlayersTest, FromRoundsReadsTheRecordWhateverHandicapIsStored) {
  // Three rounds of par on 17 holes and a 10 on the 18th (stroke index 18), before
  // the player had any index: each hole at most par + 5, so 77 and 5.0 each, and the
  // index 5.0 less 2.0. What the player has stored (the kind or its value) has no part
  // in it (net double bogey of a stored 0.0 would make them 74, of 36.0 76).
  const int course = AddRatedCourse();
  ASSERT_NE(course, 0);
  const PlayerFields stored[] = {
      {"Hal Hart", "Hal", HANDICAP_KIND_HANDICAP, 30},
      {"Ida Ives", "Ida", HANDICAP_KIND_USGA_INDEX, 0},
      {"Jon Jupp", "Jon", HANDICAP_KIND_USGA_INDEX, 360},
      {"Kit Kemp", "Kit", HANDICAP_KIND_AVERAGE, 95},
  };
  for (const PlayerFields& fields : stored) {
    SCOPED_TRACE(fields.fullName);
    const int id = AddPlayer(fields);
    ASSERT_NE(id, 0);
    for (uint32_t day = 1; day <= 3; ++day) {
      RoundRecord round{};
      round.courseId = course;
      round.startTime = day * SECONDS_PER_DAY;
      round.players[0].playerId = id;
      for (int h = 0; h < HOLE_COUNT; ++h) round.players[0].strokes[h] = h == 17 ? 10 : 4;
      ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &round));
    }
    PlayerRecord buffer{};
    ASSERT_TRUE(ReadPlayer(id, &buffer));
    FromRoundsSeen seen;
    ASSERT_EQ(WithDialogs({PressFromRounds(&seen)}, [&] { PlayerEditorDialog(MainWindow(), &buffer, PLAYER_EDIT); }),
              1);
    EXPECT_EQ(seen.value, "3.0");
    EXPECT_EQ(seen.note, "best 1 of the last 3 rounds, less 2.0");
    EXPECT_EQ(buffer.handicapKind, HANDICAP_KIND_USGA_INDEX);
    EXPECT_EQ(buffer.handicapValue, 30);
  }
}
