// The scorecard page, compared whole with a page written out by hand, and the pieces
// that depend on bad or missing records.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "bounded_text.h"
#include "games/game_engine.h"
#include "page_fixture.h"
#include "scorecard/scorecard_page_text.h"

namespace {

using Holes = std::array<int, HOLE_COUNT>;

// Par 72: par 3s on holes 3, 7, 12, 16; par 5s on 5, 9, 14, 18.
constexpr Holes kPars = {4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5};
// Bob takes 38 out and 37 in, 75 in all, three over par. Against Ann's pars he wins holes 1 and 14
// and loses 3, 4, 9, 11 and 15. The expected game rows rest on these differences, so a change here
// alters the whole-page text as well.
constexpr Holes kBobStrokes = {3, 4, 4, 5, 5, 4, 3, 4, 6, 4, 5, 3, 4, 4, 5, 3, 4, 5};
// Strokes less putts tell whether a green was hit: the ball has to be on it with two strokes of
// par left. Hole 1 counts (3 - 1 = 2, par 4), hole 4 does not (5 - 2 = 3, par 4). That gives 6
// greens out and 7 in, 13 of 18, shown as 72%.
constexpr Holes kBobPutts = {1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2};

// Only the first tee is filled; the other tees stay zeroed. Each nine measures 3050: two par 3s at
// 150, five par 4s at 350 and two par 5s at 500. Hole 1 has stroke index 1 and hole 10 index 2, so
// a player with two handicap strokes receives one on each nine.
CourseRecord LindenHills() {
  CourseRecord c{};
  SetFieldText(c.name, "Linden Hills");
  SetFieldText(c.city, "Springfield");
  SetFieldText(c.teeName[0], "Blue");
  for (int h = 0; h < HOLE_COUNT; ++h) {
    c.holePar[0][h] = kPars[h];
    c.holeLength[0][h] = kPars[h] == 3 ? 150 : kPars[h] == 4 ? 350 : 500;
    // Odd stroke indexes on the front nine, even ones on the back.
    c.holeHandicap[0][h] = h < 9 ? 2 * h + 1 : 2 * (h - 9) + 2;
  }
  return c;
}

// Stores a player and returns the id that the database wrote into the record. The check is an
// EXPECT because a fatal ASSERT can only be used in a function that returns nothing.
int StorePlayer(const char* shortName, const char* fullName = "") {
  PlayerRecord p{};
  SetFieldText(p.shortName, shortName);
  SetFieldText(p.fullName, fullName);
  EXPECT_TRUE(LcWinNewRecord(RECORD_PLAYER, &p));
  return p.recordId;
}

// Seats and holes count from 0 and the last hole is included, so 13 to 17 means holes 14 to 18.
// The stake is one whole unit, and options and handicaps stay 0 unless the caller sets them.
GameEntry Game(int type, std::initializer_list<int> seats, int firstHole = 0, int lastHole = 17) {
  GameEntry g{};
  g.gameType = type;
  for (int seat : seats) g.seatFlags[seat] = 1;
  g.firstHole = firstHole;
  g.lastHole = lastHole;
  g.wagerWhole = 1;
  return g;
}

// Ann plays every hole in par; Bob, with two handicap strokes, has every detail row.
RoundRecord AnnAndBob(int courseId, int ann, int bob) {
  // Zeroing the record matters: a recordId of 0 tells Page that the round is not stored yet, and
  // Ann's zero putts, flags and penalties leave her card without detail rows.
  RoundRecord r{};
  r.courseId = courseId;
  r.startTime = kJune15;
  r.players[0].playerId = ann;
  r.players[1].playerId = bob;
  // This handicap fills the HCP and NET cells of Bob's own row, 2 and 75 - 2 = 73. The stroke game
  // carries its own handicap below.
  r.players[1].courseHandicap = 2;
  for (int h = 0; h < HOLE_COUNT; ++h) {
    r.players[0].strokes[h] = kPars[h];
    r.players[1].strokes[h] = kBobStrokes[h];
    r.players[1].putts[h] = kBobPutts[h];
  }
  RoundPlayer& bobSlot = r.players[1];
  // The flag on hole 3 is there to be ignored, as a par 3 has no fairway to drive. Five of the
  // fourteen par 4s and 5s remain, 35.7 per cent, which the page cuts to 35%.
  for (int h : {0, 1, 2, 4, 9, 13}) bobSlot.holeFlags[h] |= HOLE_FAIRWAY;  // 2 is a par 3
  // Three kinds of bunker mark: a bunker without a save on hole 7 shows a small o, while a save
  // alone on hole 12 and both flags on hole 16 each show a dot. A save alone still counts as an
  // attempt, so the row comes to 2 of 3, cut to 66%.
  bobSlot.holeFlags[6] |= HOLE_BUNKER;
  bobSlot.holeFlags[11] |= HOLE_SAND_SAVE;
  bobSlot.holeFlags[15] |= HOLE_BUNKER | HOLE_SAND_SAVE;
  bobSlot.penalties[8] = 1;
  bobSlot.penalties[10] = 2;

  // The nassau row is Bob's running lead in holes, started afresh on the tenth: he stands at -2
  // after the front nine and -1 after the back, and the total is -3. Ann takes front, back and
  // whole, three units.
  r.games[0] = Game(5, {0, 1});  // nassau
  r.games[1] = Game(3, {0, 1});  // stroke, Bob off 2
  // With this option the strokes come off at the holes of index 1 and 2: hole 1 goes from 3 to 2
  // and hole 10 from 4 to 3, so the row totals 73. Ann's 72 still wins, which is the fourth unit
  // of Bob's $4.00.
  r.games[1].options = GAME_OPT_HANDICAP;
  r.games[1].handicap[1] = 2;
  // A game with only Ann in it gives a row on her card and none on Bob's, and no money changes
  // hands.
  r.games[2] = Game(0, {0});  // skins without Bob
  // Played over holes 14 to 18 only, so the cells before them stay blank. Bob wins 14 and loses
  // 15, which leaves it level and adds nothing to the totals.
  r.games[3] = Game(5, {0, 1}, 13, 17);
  r.games[3].options = GAME_OPT_PRESS;
  r.gameCount = 4;
  return r;
}

// Each test starts with a stored course, two stored players and a round that is filled in but not
// yet stored. A test changes round_ first and then calls Page, which stores it and has the page
// written from the record ids.
class ScorecardPageTest : public PageDatabaseTest {
 protected:
  void SetUp() override {
    // The base class goes first because the records need its database. The course and players are
    // stored before the round is filled in, as the round refers to their ids.
    PageDatabaseTest::SetUp();
    course_ = LindenHills();
    ASSERT_TRUE(LcWinNewRecord(RECORD_COURSE, &course_));
    ann_ = StorePlayer("Ann");
    bob_ = StorePlayer("Bob");
    round_ = AnnAndBob(course_.recordId, ann_, bob_);
  }
  // Stores the round as it stands and writes its page.
  std::string Page(int seat) {
    // The first call adds the round and, with its recordId then set, later calls rewrite the same
    // record. That lets a test change round_ in a loop and ask for the page again.
    if (round_.recordId == 0)
      EXPECT_TRUE(LcWinNewRecord(RECORD_ROUND, &round_));
    else
      EXPECT_TRUE(LcWinUpdateRecord(RECORD_ROUND, &round_, 0));
    return ScorecardPageText(round_.recordId, course_.recordId, seat, ProgramTexts());
  }

  CourseRecord course_;
  int ann_ = 0;
  int bob_ = 0;
  RoundRecord round_;
};

// Written out by hand from the fixture above.
const char* const kBobsCard = R"(
<h1>Linden Hills</h1>
<p>Springfield</p>
<p><b>Date&nbsp;&nbsp;6/15/2024</b></p>
<div class="card">
<table bgcolor="white" border=1 cellpadding=1 cellspacing=0>
<tr>
<td bgcolor=#339933>HOLE</td>
<td bgcolor=#339933 align=center>1</td>
<td bgcolor=#339933 align=center>2</td>
<td bgcolor=#339933 align=center>3</td>
<td bgcolor=#339933 align=center>4</td>
<td bgcolor=#339933 align=center>5</td>
<td bgcolor=#339933 align=center>6</td>
<td bgcolor=#339933 align=center>7</td>
<td bgcolor=#339933 align=center>8</td>
<td bgcolor=#339933 align=center>9</td>
<td bgcolor=#339933 align=center>OUT</td>
<td bgcolor=#339933 align=center>10</td>
<td bgcolor=#339933 align=center>11</td>
<td bgcolor=#339933 align=center>12</td>
<td bgcolor=#339933 align=center>13</td>
<td bgcolor=#339933 align=center>14</td>
<td bgcolor=#339933 align=center>15</td>
<td bgcolor=#339933 align=center>16</td>
<td bgcolor=#339933 align=center>17</td>
<td bgcolor=#339933 align=center>18</td>
<td bgcolor=#339933 align=center>IN</td>
<td bgcolor=#339933 align=center>TOT</td>
<td bgcolor=#339933 align=center>HCP</td>
<td bgcolor=#339933 align=center>NET</td>
</tr>
<tr>
<td bgcolor=#339933>Blue</td>
<td bgcolor=#339933 align="center">350</td>
<td bgcolor=#339933 align="center">350</td>
<td bgcolor=#339933 align="center">150</td>
<td bgcolor=#339933 align="center">350</td>
<td bgcolor=#339933 align="center">500</td>
<td bgcolor=#339933 align="center">350</td>
<td bgcolor=#339933 align="center">150</td>
<td bgcolor=#339933 align="center">350</td>
<td bgcolor=#339933 align="center">500</td>
<td bgcolor=#339933 align="center">3050</td>
<td bgcolor=#339933 align="center">350</td>
<td bgcolor=#339933 align="center">350</td>
<td bgcolor=#339933 align="center">150</td>
<td bgcolor=#339933 align="center">350</td>
<td bgcolor=#339933 align="center">500</td>
<td bgcolor=#339933 align="center">350</td>
<td bgcolor=#339933 align="center">150</td>
<td bgcolor=#339933 align="center">350</td>
<td bgcolor=#339933 align="center">500</td>
<td bgcolor=#339933 align="center">3050</td>
<td bgcolor=#339933 align="center">6100</td>
<td bgcolor=#339933>&nbsp;</td>
<td bgcolor=#339933>&nbsp;</td>
</tr>
<tr>
<td bgcolor=white>Ann</td>
<td bgcolor=white align="right">4&nbsp;</td>
<td bgcolor=white align="right">4&nbsp;</td>
<td bgcolor=white align="right">3&nbsp;</td>
<td bgcolor=white align="right">4&nbsp;</td>
<td bgcolor=white align="right">5&nbsp;</td>
<td bgcolor=white align="right">4&nbsp;</td>
<td bgcolor=white align="right">3&nbsp;</td>
<td bgcolor=white align="right">4&nbsp;</td>
<td bgcolor=white align="right">5&nbsp;</td>
<td bgcolor=white align="right">36&nbsp;</td>
<td bgcolor=white align="right">4&nbsp;</td>
<td bgcolor=white align="right">4&nbsp;</td>
<td bgcolor=white align="right">3&nbsp;</td>
<td bgcolor=white align="right">4&nbsp;</td>
<td bgcolor=white align="right">5&nbsp;</td>
<td bgcolor=white align="right">4&nbsp;</td>
<td bgcolor=white align="right">3&nbsp;</td>
<td bgcolor=white align="right">4&nbsp;</td>
<td bgcolor=white align="right">5&nbsp;</td>
<td bgcolor=white align="right">36&nbsp;</td>
<td bgcolor=white align="right">72&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
</tr>
<tr>
<td bgcolor=white><b>Bob</b></td>
<td bgcolor=white align="right">3&nbsp;</td>
<td bgcolor=white align="right">4&nbsp;</td>
<td bgcolor=white align="right">4&nbsp;</td>
<td bgcolor=white align="right">5&nbsp;</td>
<td bgcolor=white align="right">5&nbsp;</td>
<td bgcolor=white align="right">4&nbsp;</td>
<td bgcolor=white align="right">3&nbsp;</td>
<td bgcolor=white align="right">4&nbsp;</td>
<td bgcolor=white align="right">6&nbsp;</td>
<td bgcolor=white align="right">38&nbsp;</td>
<td bgcolor=white align="right">4&nbsp;</td>
<td bgcolor=white align="right">5&nbsp;</td>
<td bgcolor=white align="right">3&nbsp;</td>
<td bgcolor=white align="right">4&nbsp;</td>
<td bgcolor=white align="right">4&nbsp;</td>
<td bgcolor=white align="right">5&nbsp;</td>
<td bgcolor=white align="right">3&nbsp;</td>
<td bgcolor=white align="right">4&nbsp;</td>
<td bgcolor=white align="right">5&nbsp;</td>
<td bgcolor=white align="right">37&nbsp;</td>
<td bgcolor=white align="right">75&nbsp;</td>
<td bgcolor=white align="right">2&nbsp;</td>
<td bgcolor=white align="right">73&nbsp;</td>
</tr>
<tr><td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
</tr>
<tr><td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
</tr>
<tr>
<td bgcolor=#339933>PAR</td>
<td bgcolor=#339933 align="right">4&nbsp;</td>
<td bgcolor=#339933 align="right">4&nbsp;</td>
<td bgcolor=#339933 align="right">3&nbsp;</td>
<td bgcolor=#339933 align="right">4&nbsp;</td>
<td bgcolor=#339933 align="right">5&nbsp;</td>
<td bgcolor=#339933 align="right">4&nbsp;</td>
<td bgcolor=#339933 align="right">3&nbsp;</td>
<td bgcolor=#339933 align="right">4&nbsp;</td>
<td bgcolor=#339933 align="right">5&nbsp;</td>
<td bgcolor=#339933 align="right">36&nbsp;</td>
<td bgcolor=#339933 align="right">4&nbsp;</td>
<td bgcolor=#339933 align="right">4&nbsp;</td>
<td bgcolor=#339933 align="right">3&nbsp;</td>
<td bgcolor=#339933 align="right">4&nbsp;</td>
<td bgcolor=#339933 align="right">5&nbsp;</td>
<td bgcolor=#339933 align="right">4&nbsp;</td>
<td bgcolor=#339933 align="right">3&nbsp;</td>
<td bgcolor=#339933 align="right">4&nbsp;</td>
<td bgcolor=#339933 align="right">5&nbsp;</td>
<td bgcolor=#339933 align="right">36&nbsp;</td>
<td bgcolor=#339933 align="right">72&nbsp;</td>
<td bgcolor=#339933>&nbsp;</td>
<td bgcolor=#339933>&nbsp;</td>
</tr>
<tr>
<td bgcolor=#339933>HANDICAP</td>
<td bgcolor=#339933 align="right">1&nbsp;</td>
<td bgcolor=#339933 align="right">3&nbsp;</td>
<td bgcolor=#339933 align="right">5&nbsp;</td>
<td bgcolor=#339933 align="right">7&nbsp;</td>
<td bgcolor=#339933 align="right">9&nbsp;</td>
<td bgcolor=#339933 align="right">11&nbsp;</td>
<td bgcolor=#339933 align="right">13&nbsp;</td>
<td bgcolor=#339933 align="right">15&nbsp;</td>
<td bgcolor=#339933 align="right">17&nbsp;</td>
<td bgcolor=#339933>&nbsp;</td>
<td bgcolor=#339933 align="right">2&nbsp;</td>
<td bgcolor=#339933 align="right">4&nbsp;</td>
<td bgcolor=#339933 align="right">6&nbsp;</td>
<td bgcolor=#339933 align="right">8&nbsp;</td>
<td bgcolor=#339933 align="right">10&nbsp;</td>
<td bgcolor=#339933 align="right">12&nbsp;</td>
<td bgcolor=#339933 align="right">14&nbsp;</td>
<td bgcolor=#339933 align="right">16&nbsp;</td>
<td bgcolor=#339933 align="right">18&nbsp;</td>
<td bgcolor=#339933>&nbsp;</td>
<td bgcolor=#339933>&nbsp;</td>
<td bgcolor=#339933>&nbsp;</td>
<td bgcolor=#339933>&nbsp;</td>
</tr>
<tr>
<td bgcolor=white>Putts</td>
<td bgcolor=white align="right">1&nbsp;</td>
<td bgcolor=white align="right">2&nbsp;</td>
<td bgcolor=white align="right">2&nbsp;</td>
<td bgcolor=white align="right">2&nbsp;</td>
<td bgcolor=white align="right">2&nbsp;</td>
<td bgcolor=white align="right">2&nbsp;</td>
<td bgcolor=white align="right">2&nbsp;</td>
<td bgcolor=white align="right">2&nbsp;</td>
<td bgcolor=white align="right">2&nbsp;</td>
<td bgcolor=white align="right">17&nbsp;</td>
<td bgcolor=white align="right">2&nbsp;</td>
<td bgcolor=white align="right">2&nbsp;</td>
<td bgcolor=white align="right">2&nbsp;</td>
<td bgcolor=white align="right">2&nbsp;</td>
<td bgcolor=white align="right">1&nbsp;</td>
<td bgcolor=white align="right">2&nbsp;</td>
<td bgcolor=white align="right">2&nbsp;</td>
<td bgcolor=white align="right">2&nbsp;</td>
<td bgcolor=white align="right">2&nbsp;</td>
<td bgcolor=white align="right">17&nbsp;</td>
<td bgcolor=white align="right">34&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
</tr>
<tr>
<td bgcolor=white>Greens hit</td>
<td bgcolor=white align="center">&#149;</td>
<td bgcolor=white align="center">&#149;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white align="center">&#149;</td>
<td bgcolor=white align="center">&#149;</td>
<td bgcolor=white align="center">&#149;</td>
<td bgcolor=white align="center">&#149;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white align="right">6&nbsp;</td>
<td bgcolor=white align="center">&#149;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white align="center">&#149;</td>
<td bgcolor=white align="center">&#149;</td>
<td bgcolor=white align="center">&#149;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white align="center">&#149;</td>
<td bgcolor=white align="center">&#149;</td>
<td bgcolor=white align="center">&#149;</td>
<td bgcolor=white align="right">7&nbsp;</td>
<td bgcolor=white align="right">13&nbsp;</td>
<td bgcolor=white align="center">72%</td>
<td bgcolor=white>&nbsp;</td>
</tr>
<tr>
<td bgcolor=white>Fairways driven</td>
<td bgcolor=white align="center">&#149;</td>
<td bgcolor=white align="center">&#149;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white align="center">&#149;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white align="right">3&nbsp;</td>
<td bgcolor=white align="center">&#149;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white align="center">&#149;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white align="right">2&nbsp;</td>
<td bgcolor=white align="right">5&nbsp;</td>
<td bgcolor=white align="center">35%</td>
<td bgcolor=white>&nbsp;</td>
</tr>
<tr>
<td bgcolor=white>Sand saves</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white align="center"><font size=-1>o</font></td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white align="right">0&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white align="center">&#149;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white align="center">&#149;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white align="right">2&nbsp;</td>
<td bgcolor=white align="right">2&nbsp;</td>
<td bgcolor=white align="center">66%</td>
<td bgcolor=white>&nbsp;</td>
</tr>
<tr>
<td bgcolor=white>Penalty strokes</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white align="right">1&nbsp;</td>
<td bgcolor=white align="right">1&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white align="right">2&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white align="right">2&nbsp;</td>
<td bgcolor=white align="right">3&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
</tr>
<tr><td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
</tr>
<tr>
<td bgcolor=white>nassau</td>
<td bgcolor=white align="right">+1&nbsp;</td>
<td bgcolor=white align="right">+1&nbsp;</td>
<td bgcolor=white align="right">0&nbsp;</td>
<td bgcolor=white align="right">-1&nbsp;</td>
<td bgcolor=white align="right">-1&nbsp;</td>
<td bgcolor=white align="right">-1&nbsp;</td>
<td bgcolor=white align="right">-1&nbsp;</td>
<td bgcolor=white align="right">-1&nbsp;</td>
<td bgcolor=white align="right">-2&nbsp;</td>
<td bgcolor=white align="right">-2&nbsp;</td>
<td bgcolor=white align="right">0&nbsp;</td>
<td bgcolor=white align="right">-1&nbsp;</td>
<td bgcolor=white align="right">-1&nbsp;</td>
<td bgcolor=white align="right">-1&nbsp;</td>
<td bgcolor=white align="right">0&nbsp;</td>
<td bgcolor=white align="right">-1&nbsp;</td>
<td bgcolor=white align="right">-1&nbsp;</td>
<td bgcolor=white align="right">-1&nbsp;</td>
<td bgcolor=white align="right">-1&nbsp;</td>
<td bgcolor=white align="right">-1&nbsp;</td>
<td bgcolor=white align="right">-3&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
</tr>
<tr>
<td bgcolor=white>stroke</td>
<td bgcolor=white align="right">2&nbsp;</td>
<td bgcolor=white align="right">4&nbsp;</td>
<td bgcolor=white align="right">4&nbsp;</td>
<td bgcolor=white align="right">5&nbsp;</td>
<td bgcolor=white align="right">5&nbsp;</td>
<td bgcolor=white align="right">4&nbsp;</td>
<td bgcolor=white align="right">3&nbsp;</td>
<td bgcolor=white align="right">4&nbsp;</td>
<td bgcolor=white align="right">6&nbsp;</td>
<td bgcolor=white align="right">37&nbsp;</td>
<td bgcolor=white align="right">3&nbsp;</td>
<td bgcolor=white align="right">5&nbsp;</td>
<td bgcolor=white align="right">3&nbsp;</td>
<td bgcolor=white align="right">4&nbsp;</td>
<td bgcolor=white align="right">4&nbsp;</td>
<td bgcolor=white align="right">5&nbsp;</td>
<td bgcolor=white align="right">3&nbsp;</td>
<td bgcolor=white align="right">4&nbsp;</td>
<td bgcolor=white align="right">5&nbsp;</td>
<td bgcolor=white align="right">36&nbsp;</td>
<td bgcolor=white align="right">73&nbsp;</td>
<td bgcolor=white align="right">2&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
</tr>
<tr>
<td bgcolor=white>&nbsp;&nbsp;press</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white align="right">+1&nbsp;</td>
<td bgcolor=white align="right">0&nbsp;</td>
<td bgcolor=white align="right">0&nbsp;</td>
<td bgcolor=white align="right">0&nbsp;</td>
<td bgcolor=white align="right">0&nbsp;</td>
<td bgcolor=white align="right">0&nbsp;</td>
<td bgcolor=white align="right">0&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
<td bgcolor=white>&nbsp;</td>
</tr>
</table>
</div>
<br>
<table bgcolor="white" border=1 cellpadding=1 cellspacing=0>
<tr>
<td bgcolor=#339933>Game Totals</td>
<td bgcolor=#339933>&nbsp;</td>
<td bgcolor=#339933>&nbsp;</td>
</tr>
<tr>
<td bgcolor=white>Ann</td>
<td bgcolor=white>Won</td>
<td bgcolor=white align="right">$4.00&nbsp;</td>
</tr>
<tr>
<td bgcolor=white>Bob</td>
<td bgcolor=white>Lost</td>
<td bgcolor=white align="right">$4.00&nbsp;</td>
</tr>
<tr>
<td bgcolor=white colspan=3>Bob pays Ann $4.00</td>
</tr>
</table>
</body>
</html>
)";

// Bob's card brings together his name in bold, HCP and NET, the five detail rows and the games he
// is in. The comparison is exact, so a change in markup or row order has to be made in kBobsCard
// as well.
TEST_F(ScorecardPageTest, TheCardOfTheSecondSeatIsWrittenWhole) {
  const std::string page = Page(1);
  // The raw string opens with a line break right after its bracket, and adding 1 skips it.
  // BodyLines has turned each CR LF into LF and marked stray ones, so a wrong line end would show
  // up as a difference.
  EXPECT_EQ(BodyLines(page), std::string(kBobsCard + 1));
  // Every line ends in CR LF, as the text mode of Windows writes it.
  EXPECT_EQ(page.substr(page.size() - 2), "\r\n");
}

// The first cell of every row of the card, in order ("&nbsp;" for a blank row); the
// card is the page's first table.
std::vector<std::string> RowLabels(const std::string& page) {
  // A label is the text between the end of the first cell's opening tag and its closing tag.
  // Attributes are skipped but inner markup stays, so the bold tags around a name are part of the
  // label.
  std::vector<std::string> labels;
  // Stopping at the first closing table tag keeps the money table's rows out. On a page without
  // rows the first search gives npos, the loop does not start and the list is empty.
  const size_t end = page.find("</table>");
  for (size_t at = page.find("<tr>"); at < end; at = page.find("<tr>", at + 4)) {
    const size_t open = page.find('>', page.find("<td", at));
    const size_t close = page.find("</td>", open);
    labels.push_back(page.substr(open + 1, close - open - 1));
  }
  return labels;
}

// One row of the card, from its label to its end, with LF line ends.
std::string RowOf(const std::string& page, const std::string& labelCell) {
  const std::string lines = Lines(page);
  // The label cell has to come right after the row tag and a line end. Blank rows put their first
  // cell on the same line as the row tag, so they cannot match.
  const size_t start = lines.find("<tr>\n" + labelCell);
  if (start == std::string::npos) return "";
  // The 6 is the length of the closing row tag with its line feed, which the returned text
  // includes; patterns that end in that tag therefore pin the last cells of the row.
  return lines.substr(start, lines.find("</tr>\n", start) + 6 - start);
}

using Labels = std::vector<std::string>;
// Index 1 is the tee, and 2 and 3 are the two players; tests below pick labels by these positions.
// Bob's name is bold here because the card is for his seat.
const Labels kTop = {"HOLE", "Blue", "Ann", "<b>Bob</b>", "&nbsp;", "&nbsp;", "PAR", "HANDICAP"};
// On the first seat's card neither name is bold.
const Labels kTopSeat0 = {"HOLE", "Blue", "Ann", "Bob", "&nbsp;", "&nbsp;", "PAR", "HANDICAP"};
const Labels kBobsDetails = {"Putts", "Greens hit", "Fairways driven", "Sand saves",
                             "Penalty strokes"};

Labels Join(Labels a, const Labels& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Checks the order below the handicap row: details, one blank row, then games in the order of the
// round's list. The blank row comes between them only if both are there, and when fewer than two
// rows would follow, blank ones bring the number to two.
TEST_F(ScorecardPageTest, RowsBelowTheCardFollowTheSeatAndItsGames) {
  struct Case {
    const char* name;
    int seat;
    int gameCount;
    Labels rows;
  };
  const Case cases[] = {
      // Ann has no detail rows: her games follow the handicap row directly.
      {"first seat", 0, 4,
       Join(kTopSeat0, {"nassau", "stroke", "skins", "&nbsp;&nbsp;press"})},
      {"seat outside the round reads as the first", 7, 4,
       Join(kTopSeat0, {"nassau", "stroke", "skins", "&nbsp;&nbsp;press"})},
      {"negative seat reads as the first", -1, 4,
       Join(kTopSeat0, {"nassau", "stroke", "skins", "&nbsp;&nbsp;press"})},
      // A single row below the card is followed by a blank one.
      {"one game row", 0, 1, Join(kTopSeat0, {"nassau", "&nbsp;"})},
      {"no games, no details: two blank rows", 0, 0, Join(kTopSeat0, {"&nbsp;", "&nbsp;"})},
      {"a negative game count is no games", 0, -3, Join(kTopSeat0, {"&nbsp;", "&nbsp;"})},
      {"details without games", 1, 0, Join(kTop, kBobsDetails)},
      {"details, a blank row, then the seat's games", 1, 4,
       Join(Join(kTop, kBobsDetails), {"&nbsp;", "nassau", "stroke", "&nbsp;&nbsp;press"})},
  };
  for (const Case& c : cases) {
    // Only the count changes. The four entries stay in place, so a count of 0 or -3 also shows
    // that leftover games are not read.
    round_.gameCount = c.gameCount;
    EXPECT_EQ(RowLabels(Page(c.seat)), c.rows) << c.name;
  }
}

// The rows of the money table below the card: each row's cells as text, "|" between.
std::vector<std::string> MoneyRows(const std::string& page) {
  // Joining the cells lets a whole row be compared as one string. The sentence that says who pays
  // is a single cell spanning three columns and so comes back without a bar.
  std::vector<std::string> rows;
  // The search starts behind the card, so the second table is the one found. Without a second
  // table the list stays empty, which is what the case without games expects.
  const size_t table = page.find("<table", page.find("</table>"));
  if (table == std::string::npos) return rows;
  const size_t end = page.find("</table>", table);
  for (size_t at = page.find("<tr>", table); at < end; at = page.find("<tr>", at + 4)) {
    std::string row;
    const size_t close = page.find("</tr>", at);
    for (size_t td = page.find("<td", at); td < close; td = page.find("<td", td + 3)) {
      const size_t open = page.find('>', td);
      if (!row.empty()) row += "|";
      row += page.substr(open + 1, page.find("</td>", open) - open - 1);
    }
    rows.push_back(row);
  }
  return rows;
}

// Cy is a third player with one stroke over par on each hole, 90 in all, and a name that needs
// escaping in both the result rows and the payment lines. Games are netted per player before
// payments are listed, while the result rows stay in seat order.
TEST_F(ScorecardPageTest, TheGameTotalsSayWhoPaysWhom) {
  const int cy = StorePlayer("C&<y");
  RoundRecord& r = round_;
  r.players[2].playerId = cy;
  for (int h = 0; h < HOLE_COUNT; ++h) r.players[2].strokes[h] = kPars[h] + 1;
  struct Case {
    const char* name;
    std::vector<GameEntry> games;
    std::vector<std::string> rows;
  };
  // Stroke among the three: Ann's 72 wins a unit from each; the skin of hole 1 between
  // Ann and Cy goes to Ann; Ann and Bob halve hole 2.
  GameEntry quarters = Game(3, {0, 1, 2});
  // The whole part is cleared so that the stake is 25 cents alone. Ann wins it from both others,
  // $0.50, and the two equal payments come in seat order.
  quarters.wagerWhole = 0;
  quarters.wagerCents = 25;
  const std::string head = "Game Totals|&nbsp;|&nbsp;";
  const std::string cyName = "C&amp;&lt;y";
  // In the first case Ann's three units are two from the stroke game and one from the skin. Cy
  // owes 2 and Bob 1, so Cy's line comes first although Cy sits behind Bob.
  const Case cases[] = {
      {"two losers pay the winner, largest first", {Game(3, {0, 1, 2}), Game(0, {0, 2}, 0, 0)},
       {head, "Ann|Won|$3.00&nbsp;", "Bob|Lost|$1.00&nbsp;", cyName + "|Lost|$2.00&nbsp;",
        cyName + " pays Ann $2.00", "Bob pays Ann $1.00"}},
      {"cents", {quarters},
       {head, "Ann|Won|$0.50&nbsp;", "Bob|Lost|$0.25&nbsp;", cyName + "|Lost|$0.25&nbsp;",
        "Bob pays Ann $0.25", cyName + " pays Ann $0.25"}},
      {"nothing moves", {Game(0, {0, 1}, 1, 1)},
       {head, "Ann|Even|$0.00&nbsp;", "Bob|Even|$0.00&nbsp;", "All square"}},
      {"no games, no table", {}, {}},
  };
  for (const Case& c : cases) {
    // Entries from an earlier case may remain in the array past the new count; setting the count
    // together with the games keeps them out of the totals.
    r.gameCount = static_cast<int>(c.games.size());
    for (size_t k = 0; k < c.games.size(); ++k) r.games[k] = c.games[k];
    EXPECT_EQ(MoneyRows(Page(0)), c.rows) << c.name;
  }
}

TEST_F(ScorecardPageTest, AGameCountAboveFifteenReadsFifteenGames) {
  // Every slot of the array is filled, so each entry that is read gives one skins row and the
  // number of rows tells how many were read.
  for (GameEntry& game : round_.games) game = Game(0, {0, 1});
  round_.gameCount = 99;
  const Labels labels = RowLabels(Page(0));
  EXPECT_EQ(std::count(labels.begin(), labels.end(), "skins"), ROUND_MAX_GAMES);
}

TEST_F(ScorecardPageTest, TheFirstSeatsStrokeRowShowsAHandicapOfZero) {
  const std::string row = RowOf(Page(0), "<td bgcolor=white>stroke</td>");
  ASSERT_FALSE(row.empty());
  // Ann's entry in the stroke game has no handicap strokes, and the HCP cell has to say 0 and not
  // be left blank. The pattern runs to the end of the row, so it matches the HCP cell with the
  // blank NET cell after it and not an earlier cell.
  EXPECT_NE(row.find("<td bgcolor=white align=\"right\">0&nbsp;</td>\n"
                     "<td bgcolor=white>&nbsp;</td>\n</tr>\n"),
            std::string::npos)
      << row;
}

TEST_F(ScorecardPageTest, APlayerWhoCannotBeReadIsNamedBySeatNumber) {
  // No player in the fresh database has this id, so the name falls back to table text 1, filled
  // with the seat counted from 1.
  round_.players[1].playerId = 9999;
  const Labels labels = RowLabels(Page(1));
  ASSERT_GE(labels.size(), 4u);
  EXPECT_EQ(labels[3], "<b>Player 2</b>");
  // The table text is filled by hand, never handed to a formatter.
  const PageTexts hostile = [](int id) { return id == 1 ? std::string("%n%s#%d%x") : ProgramTexts()(id); };
  // Called directly because Page passes the ordinary texts; Page(1) above has already stored the
  // round. The single value 2 goes to the string placeholder, the number placeholder after it gets
  // nothing, and the n and x forms stay as written.
  const std::string page = ScorecardPageText(round_.recordId, course_.recordId, 1, hostile);
  EXPECT_EQ(RowLabels(page)[3], "<b>%n2#%x</b>");
}

// For each field the page has to hold the escaped text in its proper place and the raw text
// nowhere. Percent signs are mixed in to show that they pass through unchanged.
TEST_F(ScorecardPageTest, RecordTextsAreEscaped) {
  struct Case {
    const char* field;
    // Lambdas without captures convert to this plain function pointer, so each case can name the
    // one field it sets.
    void (*set)(CourseRecord&, PlayerRecord&, const char*);
    const char* text;
    const char* html;
  };
  const Case cases[] = {
      {"course name", [](CourseRecord& c, PlayerRecord&, const char* t) { SetFieldText(c.name, t); },
       "Oak & Ash <Links> 100%", "<h1>Oak &amp; Ash &lt;Links&gt; 100%</h1>"},
      {"city", [](CourseRecord& c, PlayerRecord&, const char* t) { SetFieldText(c.city, t); },
       "\"Fair\" <Oaks>", "<p>&quot;Fair&quot; &lt;Oaks&gt;</p>"},
      {"state", [](CourseRecord& c, PlayerRecord&, const char* t) { SetFieldText(c.state, t); },
       "A&M %s%d", "<p>Springfield, A&amp;M %s%d</p>"},
      {"tee name", [](CourseRecord& c, PlayerRecord&, const char* t) { SetFieldText(c.teeName[0], t); },
       "<Blue>&\"", "<td bgcolor=#339933>&lt;Blue&gt;&amp;&quot;</td>"},
      {"short name", [](CourseRecord&, PlayerRecord& p, const char* t) { SetFieldText(p.shortName, t); },
       "<&\"%>", "<td bgcolor=white><b>&lt;&amp;&quot;%&gt;</b></td>"},
  };
  for (const Case& c : cases) {
    // Starting from a fresh course undoes the field set by the case before; the stored id is
    // copied over so that the update reaches the same record.
    CourseRecord course = LindenHills();
    course.recordId = course_.recordId;
    PlayerRecord bob{};
    ASSERT_TRUE(LcWinGetRecordByID(RECORD_PLAYER, &bob, bob_));
    c.set(course, bob, c.text);
    ASSERT_TRUE(LcWinUpdateRecord(RECORD_COURSE, &course, 0));
    ASSERT_TRUE(LcWinUpdateRecord(RECORD_PLAYER, &bob, 0));
    const std::string page = Page(1);
    EXPECT_NE(page.find(c.html), std::string::npos) << c.field;
    // This holds only for texts that escaping changes, so a new case needs at least one ampersand,
    // angle bracket or double quote.
    EXPECT_EQ(page.find(c.text), std::string::npos) << c.field;
  }
}

TEST_F(ScorecardPageTest, TextFieldsWithoutTheirEndAreReadToTheirSize) {
  PlayerRecord bob{};
  ASSERT_TRUE(LcWinGetRecordByID(RECORD_PLAYER, &bob, bob_));
  std::memcpy(bob.shortName, "ABCDEFG", sizeof bob.shortName);  // no 0 byte
  ASSERT_TRUE(LcWinUpdateRecord(RECORD_PLAYER, &bob, 0));
  CourseRecord course = course_;
  std::memset(course.teeName[0], 'T', sizeof course.teeName[0]);  // runs into the next tee
  // With a name in the next tee, a read past the end of the field would show up as Red behind the
  // row of T's.
  SetFieldText(course.teeName[1], "Red");
  ASSERT_TRUE(LcWinUpdateRecord(RECORD_COURSE, &course, 0));
  const Labels labels = RowLabels(Page(1));
  // 13 is the full size of a tee name, so no letter may be lost and none taken from the tee that
  // follows.
  EXPECT_EQ(labels[1], std::string(13, 'T'));
  EXPECT_EQ(labels[3], "<b>ABCDEFG</b>");
}

TEST_F(ScorecardPageTest, ATeeTheCourseCannotHoldIsAnEmptyTee) {
  // The card uses the tee of the seat it is written for: Ann is still on the first tee, yet the
  // tee row has no name and no lengths.
  round_.players[1].teeIndex = 7;
  const std::string page = Page(1);
  const std::string lines = Lines(page);
  // The tee, par and handicap rows of an empty tee: no name, every value 0.
  std::string tee = "<tr>\n<td bgcolor=#339933></td>\n";
  // The 21 cells are the 18 holes with OUT, IN and TOT. HCP and NET are blank cells in this row
  // and are not part of the pattern.
  for (int cell = 0; cell < 21; ++cell) tee += "<td bgcolor=#339933 align=\"center\">0</td>\n";
  EXPECT_NE(lines.find(tee), std::string::npos);
  EXPECT_NE(RowOf(page, "<td bgcolor=#339933>PAR</td>").find("<td bgcolor=#339933 align=\"right\">0&nbsp;</td>\n"
                                                         "<td bgcolor=#339933 align=\"right\">0&nbsp;</td>\n"),
            std::string::npos);
  // No par: no green hit, no fairway to drive, no handicap strokes.
  EXPECT_NE(RowOf(page, "<td bgcolor=white>Greens hit</td>").find(">0%</td>"), std::string::npos);
  // Bob's fairway flags are still set, but without a hole of par 4 or 5 there is nothing to count
  // them against, so the whole row is left out.
  EXPECT_EQ(lines.find("Fairways driven"), std::string::npos);
  EXPECT_NE(RowOf(page, "<td bgcolor=white><b>Bob</b></td>")
                .find("75&nbsp;</td>\n<td bgcolor=white>&nbsp;</td>\n<td bgcolor=white>&nbsp;</td>\n</tr>"),
            std::string::npos);
  // A negative tee is as empty.
  round_.players[1].teeIndex = -1;
  EXPECT_NE(Lines(Page(1)).find(tee), std::string::npos);
}

TEST_F(ScorecardPageTest, ACourseThatCannotBeReadLeavesItsLinesOutAndTheNetScoresEmpty) {
  // Stored directly, since Page would pass the real course. The round still names that course,
  // which shows that the page goes by the id it is given and not by the round's courseId.
  ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &round_));
  const std::string page = ScorecardPageText(round_.recordId, 9999, 1, ProgramTexts());
  const std::string lines = Lines(page);
  EXPECT_EQ(lines.find("<h1>"), std::string::npos);
  // No course lines: the date, then the card.
  EXPECT_EQ(BodyLines(page).rfind("<p><b>Date&nbsp;&nbsp;6/15/2024</b></p>\n<div class=\"card\">\n"
                                  "<table bgcolor=\"white\" border=1 cellpadding=1 cellspacing=0>\n",
                                  0),
            0u);
  EXPECT_EQ(RowLabels(page)[1], "");
  // The strokes come from the round and still add up to 75, but the handicap and net cells stay
  // blank without a course.
  EXPECT_NE(RowOf(page, "<td bgcolor=white><b>Bob</b></td>")
                .find("75&nbsp;</td>\n<td bgcolor=white>&nbsp;</td>\n<td bgcolor=white>&nbsp;</td>\n</tr>"),
            std::string::npos);
  // The page leaves no scoring course behind.
  EXPECT_EQ(ScoringCourse(), nullptr);
}

TEST_F(ScorecardPageTest, ARoundThatCannotBeReadGivesOnlyTheFrameOfThePage) {
  // The course id is valid here, so the missing round alone empties the page: no course name, no
  // date and no table.
  const std::string page = ScorecardPageText(9999, course_.recordId, 0, ProgramTexts());
  EXPECT_EQ(BodyLines(page), "</body>\n</html>\n");
  EXPECT_EQ(Lines(page).rfind("<html>\n<head>\n", 0), 0u);
}

TEST_F(ScorecardPageTest, TheScoringCourseInstalledBeforeIsPutBack) {
  CourseRecord other = LindenHills();
  InstallScoringCourse(&other);
  Page(1);
  // Compared by address, because other holds the same layout as the fixture's course and a
  // comparison of contents would prove little.
  EXPECT_EQ(ScoringCourse(), &other);
  // The installed pointer refers to a local, so it has to be removed before the test ends;
  // otherwise later code could reach a course that no longer exists.
  RemoveScoringCourse();
}

}  // namespace
