// The statistics page, compared whole with a page written out by hand, and the pieces
// that depend on the totals and on missing records.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "bounded_text.h"
#include "page_fixture.h"
#include "stats/stats_compute.h"
#include "stats/stats_page_text.h"

namespace {

// The front nine of a par-36 course, and one hole of everything a player can do on it.
constexpr std::array<int, 9> kPars = {4, 4, 3, 5, 4, 4, 3, 4, 5};
// One row of the score table below. The fields are filled by position, so their order must match
// the columns of kNine. flags is a bit set of HOLE_ values, and a drive of 0 stands for a hole
// without a measured drive.
struct Hole {
  int strokes, putts, flags, drive, penalties;
};
// Indexed in step with kPars, so entry h is played on a hole of par kPars[h]. The rows add up to
// 40 strokes against par 36, 15 putts and 3 penalty strokes. The numbers in kAnnsStatistics are
// worked out from these rows, so a change to any value here has to be carried through to that page
// by hand.
constexpr std::array<Hole, 9> kNine = {{
    {4, 2, HOLE_FAIRWAY, 250, 0},                   // par, green in regulation
    {5, 2, 0, 230, 0},                              // bogey
    {3, 2, HOLE_FAIRWAY, 150, 0},                   // par 3: fairway and drive not counted
    {4, 1, HOLE_FAIRWAY, 270, 0},                   // birdie on a par 5, one putt
    {6, 3, HOLE_BUNKER, 0, 1},                      // double bogey from the sand, no drive
    {4, 1, HOLE_BUNKER | HOLE_SAND_SAVE | HOLE_FAIRWAY, 240, 0},  // sand save
    {2, 0, 0, 0, 0},                                // chip-in birdie
    {7, 2, 0, 220, 2},                              // triple bogey with penalties
    {5, 2, HOLE_FAIRWAY, 260, 0},                   // par 5 in regulation
}};

// Fixture that stores one course, one player and one nine-hole round, each linked to the next by
// record id, and starts with empty totals. A test normally calls Count to fill the totals and then
// Page to get the text. The totals are kept outside the fixture object, which is why they are
// cleared both before and after each test.
class StatsPageTest : public PageDatabaseTest {
 protected:
  void SetUp() override {
    // The override replaces the base version, so the base set-up has to be called by hand, and it
    // comes before the first record is written.
    PageDatabaseTest::SetUp();
    SetFieldText(course_.name, "Linden Hills");
    SetFieldText(course_.teeName[0], "White");
    // kPars holds only nine values, so the back nine gets par 4 throughout and the whole course is
    // par 72. That leaves two par 3s and two par 5s in a full round, which the eagle test relies
    // on for its 1 in 12.
    for (int h = 0; h < HOLE_COUNT; ++h) course_.holePar[0][h] = h < 9 ? kPars[h] : 4;
    // Storing the record also sets its recordId, which the round needs further down. A failed
    // ASSERT in SetUp ends the set-up, and gtest then skips the test body.
    ASSERT_TRUE(LcWinNewRecord(RECORD_COURSE, &course_));
    SetFieldText(player_.fullName, "Ann Example");
    SetFieldText(player_.shortName, "Ann");
    ASSERT_TRUE(LcWinNewRecord(RECORD_PLAYER, &player_));

    // The ids are copied here, so the course and the player must already have been stored. Moved
    // above those calls, this would link the round to id 0.
    round_.courseId = course_.recordId;
    round_.startTime = kJune15;
    // This makes the round count as one with putts tracked, the second number in "1    (1 with
    // putts tracked)" on the expected page.
    round_.puttsTracked = 1;
    // A reference, so the loop writes into round_ itself. Only the first slot is used; the others
    // keep the zeros from round_{}.
    RoundPlayer& slot = round_.players[0];
    slot.playerId = player_.recordId;
    // Only the front nine is filled. Holes 10 to 18 keep 0 strokes, so this counts as a nine-hole
    // round: the Low 9 and High 9 rows get values while the Low 18 and High 18 rows stay empty.
    for (int h = 0; h < 9; ++h) {
      slot.strokes[h] = kNine[h].strokes;
      // Together with the strokes these decide the greens in regulation: strokes less putts may be
      // at most par less 2. The first hole has 4 - 2 = 2 on a par 4 and counts; the second has 5 -
      // 2 = 3 and does not. Four of the nine holes pass, shown as 44 %.
      slot.putts[h] = kNine[h].putts;
      // Five holes carry the fairway flag, but the one on a par 3 is left out, so the page shows 4
      // fairways from the 7 longer holes, or 57 %.
      slot.holeFlags[h] = kNine[h].flags;
      // A length of 0 is left out of the average instead of pulling it down. The par 4s have 250,
      // 230, 0, 240 and 220, which gives 940 / 4 = 235 and not 940 / 5 = 188.
      slot.driveLength[h] = kNine[h].drive;
      // The penalty percentage counts strokes and not holes: 1 + 2 = 3 strokes over nine holes is
      // 33 %, though only two holes had a penalty.
      slot.penalties[h] = kNine[h].penalties;
    }
    // The round is stored as well as kept in round_, because both are used: Count is handed the
    // struct, while the page goes back to the stored record for the date and course of a low or
    // high mark.
    ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &round_));
    // With yards chosen, the average drives on the page are in the same unit as the lengths in
    // kNine, such as 235 for the par 4s.
    StatsSetUnitsYards(true);
    // The test without rounds never calls Count, so it depends on this reset for its empty totals.
    StatsReset();
  }
  // Clears the totals so that the rounds of one test are not still counted when the next one
  // begins.
  void TearDown() override { StatsReset(); }

  // The totals of the given rounds, as the view leaves them.
  void Count(std::initializer_list<const RoundRecord*> rounds) {
    // Starting from empty totals makes each call replace the previous count instead of adding to
    // it.
    StatsReset();
    // Each pointer is one round to add, and the same round may be passed several times to be
    // counted several times. ASSERT_TRUE is possible because Count returns void; a failure leaves
    // Count only, not the test that called it.
    for (const RoundRecord* round : rounds) ASSERT_TRUE(StatsAddRound(player_.recordId, *round));
    // Runs once, after the last round is in, since the averages are worked out from the finished
    // totals.
    StatsComputeAverages();
  }
  // The report date is a fixed text, so the expected page does not depend on the day the test
  // runs. ProgramTexts() yields a function from a text id to its string, which one test below
  // replaces with its own.
  std::string Page(int playerId) { return StatsPageText(playerId, "12/21/2026", ProgramTexts()); }

  // The braces zero every field that SetUp does not fill. gtest builds a new fixture object for
  // each test, so a test may change these records without affecting another.
  CourseRecord course_{};
  PlayerRecord player_{};
  RoundRecord round_{};
};

// Written out by hand from the nine holes above.
const char* const kAnnsStatistics = R"(
<h2>Pinvale Statistics</h2>
<p>
<font size=+1><b>Ann Example</b></font><br>
<table cellpadding=1 cellspacing=0 border=0>
<tr><td><b>Date of report</b></td><td>&nbsp;&nbsp;</td><td>12/21/2026</td></tr>
<tr><td><b>Rounds played</b></td><td>&nbsp;&nbsp;</td><td>6/15/2024 to 6/15/2024</td></tr>
<tr><td><b>Total rounds</b></td><td>&nbsp;&nbsp;</td><td>1    (1 with putts tracked)</td></tr></table>
<p>
<div class="card">
<table border=1 cellpadding=1 cellspacing=0><tr>
<td><b><font size=+1>&nbsp;Score&nbsp;Statistics&nbsp;</font></b></td>
<td><b><font size=+1>&nbsp;Date&nbsp;</font></b></td>
<td align=right>&nbsp;&nbsp;<b><font size=+1>&nbsp;Par&nbsp;</font></b></td>
<td align=right>&nbsp;&nbsp;<b><font size=+1>&nbsp;Score&nbsp;</font></b></td>
<td align=right>&nbsp;&nbsp;<b><font size=+1>&nbsp;vs.&nbsp;Par&nbsp;</font></b></td>
<td><b><font size=+1>&nbsp;Course&nbsp;</font></b></td>
</tr>
<tr><td><b>&nbsp;Low&nbsp;18&nbsp;vs.&nbsp;par&nbsp;</b></td>
</tr>
<tr><td><b>&nbsp;High&nbsp;18&nbsp;vs.&nbsp;par&nbsp;</b></td>
</tr>
<tr><td><b>&nbsp;Low&nbsp;9&nbsp;vs.&nbsp;par&nbsp;</b></td>
<td>&nbsp;6/15/2024&nbsp;</td>
<td align=right>&nbsp;36&nbsp;</td>
<td align=right>&nbsp;40&nbsp;</td>
<td align=right>&nbsp;4&nbsp;</td>
<td>&nbsp;Linden Hills&nbsp;</td>
</tr>
<tr><td><b>&nbsp;High&nbsp;9&nbsp;vs.&nbsp;par&nbsp;</b></td>
<td>&nbsp;6/15/2024&nbsp;</td>
<td align=right>&nbsp;36&nbsp;</td>
<td align=right>&nbsp;40&nbsp;</td>
<td align=right>&nbsp;4&nbsp;</td>
<td>&nbsp;Linden Hills&nbsp;</td>
</tr>
<tr><td><b>&nbsp;Ave.&nbsp;18&nbsp;hole&nbsp;score&nbsp;</b></td>
<td>&nbsp;</td><td>&nbsp;</td><td align=right>&nbsp;80.00&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td></tr>
<tr><td><b>&nbsp;Ave.&nbsp;9&nbsp;hole&nbsp;score&nbsp;</b></td>
<td>&nbsp;</td><td>&nbsp;</td><td align=right>&nbsp;40.00&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td></tr>
</table>
</div>
<p>
<div class="card">
<table border=1 cellpadding=1 cellspacing=0><tr>
<td><b><font size=+1>&nbsp;Performance&nbsp;Statistics&nbsp;&nbsp;</font></b></td>
<td align=right>&nbsp;&nbsp;&nbsp;<b><font size=+1>&nbsp;Par&nbsp;3&nbsp;&nbsp;</font></b></td>
<td align=right>&nbsp;&nbsp;&nbsp;<b><font size=+1>&nbsp;Par&nbsp;4&nbsp;&nbsp;</font></b></td>
<td align=right>&nbsp;&nbsp;&nbsp;<b><font size=+1>&nbsp;Par&nbsp;5&nbsp;&nbsp;</font></b></td>
<td align=right>&nbsp;&nbsp;&nbsp;<b><font size=+1>&nbsp;All&nbsp;&nbsp;</font></b></td>
<td><b><font size=+1>&nbsp;All&nbsp;graph&nbsp;&nbsp;</font></b></td>
</tr>
<tr><td><b>&nbsp;Ave.&nbsp;Score&nbsp;</b></td>
<td align=right valign=center>&nbsp; 2.50&nbsp;</td>
<td align=right valign=center>&nbsp; 5.20&nbsp;</td>
<td align=right valign=center>&nbsp; 4.50&nbsp;</td>
<td align=right valign=center>&nbsp; 4.44&nbsp;</td>
<td>&nbsp;</td>
</tr>
<tr><td><b>&nbsp;Ave.&nbsp;Score&nbsp;vs.&nbsp;par&nbsp;</b></td>
<td align=right valign=center>&nbsp;-0.50&nbsp;</td>
<td align=right valign=center>&nbsp; 1.20&nbsp;</td>
<td align=right valign=center>&nbsp;-0.50&nbsp;</td>
<td align=right valign=center>&nbsp; 0.44&nbsp;</td>
<td>&nbsp;</td>
</tr>
<tr><td><b>&nbsp;Ave.&nbsp;Putts&nbsp;</b></td>
<td align=right valign=center>&nbsp; 1.00&nbsp;</td>
<td align=right valign=center>&nbsp; 2.00&nbsp;</td>
<td align=right valign=center>&nbsp; 1.50&nbsp;</td>
<td align=right valign=center>&nbsp; 1.67&nbsp;</td>
<td>&nbsp;</td>
</tr>
<tr><td><b>&nbsp;Ave.&nbsp;Putts,&nbsp;green&nbsp;in&nbsp;reg.&nbsp;</b></td>
<td align=right valign=center>&nbsp; 2.00&nbsp;</td>
<td align=right valign=center>&nbsp; 2.00&nbsp;</td>
<td align=right valign=center>&nbsp; 1.50&nbsp;</td>
<td align=right valign=center>&nbsp; 1.75&nbsp;</td>
<td>&nbsp;</td>
</tr>
<tr><td><b>&nbsp;Ave.&nbsp;Drive&nbsp;length&nbsp;</b></td>
<td>&nbsp;</td>
<td align=right valign=center>&nbsp;  235&nbsp;</td>
<td align=right valign=center>&nbsp;  265&nbsp;</td>
<td align=right valign=center>&nbsp;  245&nbsp;</td>
<td>&nbsp;</td>
</tr>
<tr><td><b>&nbsp;Ave.&nbsp;Penalty&nbsp;strokes&nbsp;</b></td>
<td align=right valign=center>&nbsp; 0.00&nbsp;</td>
<td align=right valign=center>&nbsp; 0.60&nbsp;</td>
<td align=right valign=center>&nbsp; 0.00&nbsp;</td>
<td align=right valign=center>&nbsp; 0.33&nbsp;</td>
<td>&nbsp;</td>
</tr>
<tr><td><b>&nbsp;&nbsp;</b></td>
<td>&nbsp;</td>
<td>&nbsp;</td>
<td>&nbsp;</td>
<td>&nbsp;</td>
<td>&nbsp;</td>
</tr>
<tr><td><b>&nbsp;Percentages:&nbsp;</b></td>
<td>&nbsp;</td>
<td>&nbsp;</td>
<td>&nbsp;</td>
<td>&nbsp;</td>
<td>&nbsp;</td>
</tr>
<tr><td><b>&nbsp;Greens&nbsp;in&nbsp;regulation&nbsp;</b></td>
<td align=right valign=center>&nbsp;   50&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   20&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;  100&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   44&nbsp;%&nbsp;</td>
<td><table width="100%" cellpadding=0 cellspacing=0 border=0><tr>
<td width="44%" bgcolor=black>&nbsp;</td>
<td>&nbsp;</td></tr></table>
</td>
</tr>
<tr><td><b>&nbsp;Fairways&nbsp;hit&nbsp;</b></td>
<td>&nbsp;</td>
<td align=right valign=center>&nbsp;   40&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;  100&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   57&nbsp;%&nbsp;</td>
<td><table width="100%" cellpadding=0 cellspacing=0 border=0><tr>
<td width="57%" bgcolor=black>&nbsp;</td>
<td>&nbsp;</td></tr></table>
</td>
</tr>
<tr><td><b>&nbsp;Sand&nbsp;saves&nbsp;</b></td>
<td>&nbsp;</td>
<td align=right valign=center>&nbsp;   50&nbsp;%&nbsp;</td>
<td>&nbsp;</td>
<td align=right valign=center>&nbsp;   50&nbsp;%&nbsp;</td>
<td><table width="100%" cellpadding=0 cellspacing=0 border=0><tr>
<td width="50%" bgcolor=black>&nbsp;</td>
<td>&nbsp;</td></tr></table>
</td>
</tr>
<tr><td><b>&nbsp;Greenside&nbsp;bunkers&nbsp;</b></td>
<td align=right valign=center>&nbsp;    0&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   40&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;    0&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   22&nbsp;%&nbsp;</td>
<td><table width="100%" cellpadding=0 cellspacing=0 border=0><tr>
<td width="22%" bgcolor=black>&nbsp;</td>
<td>&nbsp;</td></tr></table>
</td>
</tr>
<tr><td><b>&nbsp;Penalty&nbsp;strokes&nbsp;</b></td>
<td align=right valign=center>&nbsp;    0&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   60&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;    0&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   33&nbsp;%&nbsp;</td>
<td><table width="100%" cellpadding=0 cellspacing=0 border=0><tr>
<td width="33%" bgcolor=black>&nbsp;</td>
<td>&nbsp;</td></tr></table>
</td>
</tr>
<tr><td><b>&nbsp;Eagles&nbsp;</b></td>
<td align=right valign=center>&nbsp;    0&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;    0&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;    0&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;    0&nbsp;%&nbsp;</td>
<td>&nbsp;</td>
</tr>
<tr><td><b>&nbsp;Birdies&nbsp;</b></td>
<td align=right valign=center>&nbsp;   50&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;    0&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   50&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   22&nbsp;%&nbsp;</td>
<td><table width="100%" cellpadding=0 cellspacing=0 border=0><tr>
<td width="22%" bgcolor=black>&nbsp;</td>
<td>&nbsp;</td></tr></table>
</td>
</tr>
<tr><td><b>&nbsp;Pars&nbsp;</b></td>
<td align=right valign=center>&nbsp;   50&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   40&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   50&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   44&nbsp;%&nbsp;</td>
<td><table width="100%" cellpadding=0 cellspacing=0 border=0><tr>
<td width="44%" bgcolor=black>&nbsp;</td>
<td>&nbsp;</td></tr></table>
</td>
</tr>
<tr><td><b>&nbsp;Bogeys&nbsp;</b></td>
<td align=right valign=center>&nbsp;    0&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   20&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;    0&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   11&nbsp;%&nbsp;</td>
<td><table width="100%" cellpadding=0 cellspacing=0 border=0><tr>
<td width="11%" bgcolor=black>&nbsp;</td>
<td>&nbsp;</td></tr></table>
</td>
</tr>
<tr><td><b>&nbsp;Double&nbsp;Bogeys&nbsp;</b></td>
<td align=right valign=center>&nbsp;    0&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   20&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;    0&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   11&nbsp;%&nbsp;</td>
<td><table width="100%" cellpadding=0 cellspacing=0 border=0><tr>
<td width="11%" bgcolor=black>&nbsp;</td>
<td>&nbsp;</td></tr></table>
</td>
</tr>
<tr><td><b>&nbsp;Triple&nbsp;Bogeys&nbsp;or&nbsp;more&nbsp;</b></td>
<td align=right valign=center>&nbsp;    0&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   20&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;    0&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   11&nbsp;%&nbsp;</td>
<td><table width="100%" cellpadding=0 cellspacing=0 border=0><tr>
<td width="11%" bgcolor=black>&nbsp;</td>
<td>&nbsp;</td></tr></table>
</td>
</tr>
<tr><td><b>&nbsp;Zero&nbsp;Putts&nbsp;(chip-ins)&nbsp;</b></td>
<td align=right valign=center>&nbsp;   50&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;    0&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;    0&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   11&nbsp;%&nbsp;</td>
<td><table width="100%" cellpadding=0 cellspacing=0 border=0><tr>
<td width="11%" bgcolor=black>&nbsp;</td>
<td>&nbsp;</td></tr></table>
</td>
</tr>
<tr><td><b>&nbsp;One&nbsp;Putts&nbsp;</b></td>
<td align=right valign=center>&nbsp;    0&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   20&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   50&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   22&nbsp;%&nbsp;</td>
<td><table width="100%" cellpadding=0 cellspacing=0 border=0><tr>
<td width="22%" bgcolor=black>&nbsp;</td>
<td>&nbsp;</td></tr></table>
</td>
</tr>
<tr><td><b>&nbsp;Two&nbsp;Putts&nbsp;</b></td>
<td align=right valign=center>&nbsp;   50&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   60&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   50&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   56&nbsp;%&nbsp;</td>
<td><table width="100%" cellpadding=0 cellspacing=0 border=0><tr>
<td width="55%" bgcolor=black>&nbsp;</td>
<td>&nbsp;</td></tr></table>
</td>
</tr>
<tr><td><b>&nbsp;Three&nbsp;Putts&nbsp;or&nbsp;more&nbsp;</b></td>
<td align=right valign=center>&nbsp;    0&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   20&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;    0&nbsp;%&nbsp;</td>
<td align=right valign=center>&nbsp;   11&nbsp;%&nbsp;</td>
<td><table width="100%" cellpadding=0 cellspacing=0 border=0><tr>
<td width="11%" bgcolor=black>&nbsp;</td>
<td>&nbsp;</td></tr></table>
</td>
</tr>
<tr><td><b>&nbsp;&nbsp;</b></td>
<td>&nbsp;</td>
<td>&nbsp;</td>
<td>&nbsp;</td>
<td>&nbsp;</td>
<td>&nbsp;</td>
</tr>
<tr><td><b>&nbsp;Totals:&nbsp;</b></td>
<td>&nbsp;</td>
<td>&nbsp;</td>
<td>&nbsp;</td>
<td>&nbsp;</td>
<td>&nbsp;</td>
</tr>
<tr><td><b>&nbsp;Greens&nbsp;in&nbsp;regulation&nbsp;</b></td>
<td align=right valign=center>&nbsp;    1&nbsp;</td>
<td align=right valign=center>&nbsp;    1&nbsp;</td>
<td align=right valign=center>&nbsp;    2&nbsp;</td>
<td align=right valign=center>&nbsp;    4&nbsp;</td>
<td>&nbsp;</td>
</tr>
<tr><td><b>&nbsp;Fairways&nbsp;hit&nbsp;</b></td>
<td>&nbsp;</td>
<td align=right valign=center>&nbsp;    2&nbsp;</td>
<td align=right valign=center>&nbsp;    2&nbsp;</td>
<td align=right valign=center>&nbsp;    4&nbsp;</td>
<td>&nbsp;</td>
</tr>
<tr><td><b>&nbsp;Sand&nbsp;saves&nbsp;</b></td>
<td align=right valign=center>&nbsp;    0&nbsp;</td>
<td align=right valign=center>&nbsp;    1&nbsp;</td>
<td align=right valign=center>&nbsp;    0&nbsp;</td>
<td align=right valign=center>&nbsp;    1&nbsp;</td>
<td>&nbsp;</td>
</tr>
<tr><td><b>&nbsp;Greenside&nbsp;bunkers&nbsp;</b></td>
<td align=right valign=center>&nbsp;    0&nbsp;</td>
<td align=right valign=center>&nbsp;    2&nbsp;</td>
<td align=right valign=center>&nbsp;    0&nbsp;</td>
<td align=right valign=center>&nbsp;    2&nbsp;</td>
<td>&nbsp;</td>
</tr>
<tr><td><b>&nbsp;Penalty&nbsp;strokes&nbsp;</b></td>
<td align=right valign=center>&nbsp;    0&nbsp;</td>
<td align=right valign=center>&nbsp;    3&nbsp;</td>
<td align=right valign=center>&nbsp;    0&nbsp;</td>
<td align=right valign=center>&nbsp;    3&nbsp;</td>
<td>&nbsp;</td>
</tr>
<tr><td><b>&nbsp;Eagles&nbsp;</b></td>
<td align=right valign=center>&nbsp;    0&nbsp;</td>
<td align=right valign=center>&nbsp;    0&nbsp;</td>
<td align=right valign=center>&nbsp;    0&nbsp;</td>
<td align=right valign=center>&nbsp;    0&nbsp;</td>
<td>&nbsp;</td>
</tr>
<tr><td><b>&nbsp;Birdies&nbsp;</b></td>
<td align=right valign=center>&nbsp;    1&nbsp;</td>
<td align=right valign=center>&nbsp;    0&nbsp;</td>
<td align=right valign=center>&nbsp;    1&nbsp;</td>
<td align=right valign=center>&nbsp;    2&nbsp;</td>
<td>&nbsp;</td>
</tr>
<tr><td><b>&nbsp;Pars&nbsp;</b></td>
<td align=right valign=center>&nbsp;    1&nbsp;</td>
<td align=right valign=center>&nbsp;    2&nbsp;</td>
<td align=right valign=center>&nbsp;    1&nbsp;</td>
<td align=right valign=center>&nbsp;    4&nbsp;</td>
<td>&nbsp;</td>
</tr>
<tr><td><b>&nbsp;Bogeys&nbsp;</b></td>
<td align=right valign=center>&nbsp;    0&nbsp;</td>
<td align=right valign=center>&nbsp;    1&nbsp;</td>
<td align=right valign=center>&nbsp;    0&nbsp;</td>
<td align=right valign=center>&nbsp;    1&nbsp;</td>
<td>&nbsp;</td>
</tr>
<tr><td><b>&nbsp;Double&nbsp;Bogeys&nbsp;</b></td>
<td align=right valign=center>&nbsp;    0&nbsp;</td>
<td align=right valign=center>&nbsp;    1&nbsp;</td>
<td align=right valign=center>&nbsp;    0&nbsp;</td>
<td align=right valign=center>&nbsp;    1&nbsp;</td>
<td>&nbsp;</td>
</tr>
<tr><td><b>&nbsp;Triple&nbsp;Bogeys&nbsp;or&nbsp;more&nbsp;</b></td>
<td align=right valign=center>&nbsp;    0&nbsp;</td>
<td align=right valign=center>&nbsp;    1&nbsp;</td>
<td align=right valign=center>&nbsp;    0&nbsp;</td>
<td align=right valign=center>&nbsp;    1&nbsp;</td>
<td>&nbsp;</td>
</tr>
<tr><td><b>&nbsp;Zero&nbsp;Putts&nbsp;(chip-ins)&nbsp;</b></td>
<td align=right valign=center>&nbsp;    1&nbsp;</td>
<td align=right valign=center>&nbsp;    0&nbsp;</td>
<td align=right valign=center>&nbsp;    0&nbsp;</td>
<td align=right valign=center>&nbsp;    1&nbsp;</td>
<td>&nbsp;</td>
</tr>
<tr><td><b>&nbsp;One&nbsp;Putts&nbsp;</b></td>
<td align=right valign=center>&nbsp;    0&nbsp;</td>
<td align=right valign=center>&nbsp;    1&nbsp;</td>
<td align=right valign=center>&nbsp;    1&nbsp;</td>
<td align=right valign=center>&nbsp;    2&nbsp;</td>
<td>&nbsp;</td>
</tr>
<tr><td><b>&nbsp;Two&nbsp;Putts&nbsp;</b></td>
<td align=right valign=center>&nbsp;    1&nbsp;</td>
<td align=right valign=center>&nbsp;    3&nbsp;</td>
<td align=right valign=center>&nbsp;    1&nbsp;</td>
<td align=right valign=center>&nbsp;    5&nbsp;</td>
<td>&nbsp;</td>
</tr>
<tr><td><b>&nbsp;Three&nbsp;Putts&nbsp;or&nbsp;more&nbsp;</b></td>
<td align=right valign=center>&nbsp;    0&nbsp;</td>
<td align=right valign=center>&nbsp;    1&nbsp;</td>
<td align=right valign=center>&nbsp;    0&nbsp;</td>
<td align=right valign=center>&nbsp;    1&nbsp;</td>
<td>&nbsp;</td>
</tr>
</table>
</div>
</body>
</html>
)";

// Compares the page in one piece, so any change in wording, order, spacing or rounding shows up
// here. The tests after it look only at the lines they are about.
TEST_F(StatsPageTest, TheStatisticsOfANineHoleRoundAreWrittenWhole) {
  Count({&round_});
  const std::string page = Page(player_.recordId);
  // The + 1 skips the newline that follows the opening of the raw string, which is there only so
  // that the page can start on a line of its own.
  EXPECT_EQ(BodyLines(page), std::string(kAnnsStatistics + 1));
  // The expected text has bare newlines, so the carriage returns are checked on the page as it was
  // returned, at its very end.
  EXPECT_EQ(page.substr(page.size() - 2), "\r\n");
}

// Counts the places where piece begins. The search resumes one character after each hit and not
// after the whole piece, so overlapping hits count too: "aa" is found twice in "aaa".
size_t CountOf(const std::string& text, const std::string& piece) {
  size_t n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

// Count is deliberately absent: the page is made from the totals as SetUp's reset left them, with
// a valid player.
TEST_F(StatsPageTest, WithNoRoundsCountedOnlyTheTotalRowsShowNumbers) {
  const std::string lines = Lines(Page(player_.recordId));
  // With nothing counted, the range of dates is still written, and both ends come out as 1/1/1900.
  EXPECT_NE(lines.find("<td>1/1/1900 to 1/1/1900</td></tr>\n"), std::string::npos);
  // Both counts are written as 0; the line is not left out.
  EXPECT_NE(lines.find("<td>0    (0 with putts tracked)</td></tr></table>\n"), std::string::npos);
  // Every score row has only its title cell.
  EXPECT_NE(lines.find("<tr><td><b>&nbsp;Low&nbsp;9&nbsp;vs.&nbsp;par&nbsp;</b></td>\n</tr>\n"),
            std::string::npos);
  // The average rows differ from the low and high rows when empty: they keep five blank cells
  // after the title, where a low or high row closes straight away.
  EXPECT_NE(lines.find("<tr><td><b>&nbsp;Ave.&nbsp;18&nbsp;hole&nbsp;score&nbsp;</b></td>\n"
                       "<td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td>\n"
                       "</tr>\n"),
            std::string::npos);
  // The fifteen total rows show 0 in every class but par 3s' fairways, which have none;
  // nothing else has a value or a bar.
  EXPECT_EQ(CountOf(lines, "<td align=right valign=center>"), 15u * 4 - 1);
  // The same 59 as the count above, this time with the 0 spelled out. The two together show that
  // every cell of this kind is a plain total of 0. A percentage cell could not match, since it has
  // a % before its closing tag.
  EXPECT_EQ(CountOf(lines, "<td align=right valign=center>&nbsp;    0&nbsp;</td>"), 15u * 4 - 1);
  // A bar is a table cell with a black background, so finding no such colour means that no row has
  // drawn one.
  EXPECT_EQ(lines.find("bgcolor=black"), std::string::npos);
}

// The totals are the same for all three pages; only the id handed to Page changes. This shows that
// the name is read from the player record when the page is made, and that the page is still
// written when there is no such record.
TEST_F(StatsPageTest, ThePlayerLineNeedsAPlayerThatCanBeRead) {
  Count({&round_});
  const std::string nameLine = "<p>\n<font size=+1><b>Ann Example</b></font><br>\n";
  // Checked first with the valid id, so that the missing name below is known to come from the id
  // and not from a changed layout.
  EXPECT_NE(Lines(Page(player_.recordId)).find(nameLine), std::string::npos);
  // 0 is the id of a record that was never stored, and 9999 is far above the ids handed out in
  // this test.
  for (int playerId : {0, 9999}) {
    const std::string lines = Lines(Page(playerId));
    // The table follows the heading directly, so the paragraph tag goes away together with the
    // name and leaves no empty line behind.
    EXPECT_NE(lines.find("<h2>Pinvale Statistics</h2>\n<table cellpadding=1"), std::string::npos)
        << playerId;
    // Only the name line has the font tag outside the bold tag. The column titles have them the
    // other way round, so they do not match this.
    EXPECT_EQ(lines.find("<font size=+1><b>"), std::string::npos) << playerId;
  }
}

TEST_F(StatsPageTest, RecordTextsAreEscaped) {
  // The name mixes the characters that HTML must have escaped with a percent sign, which must come
  // through unchanged.
  SetFieldText(player_.fullName, "<Ann & \"Bo\"> 100%");
  // The page gets only a player id, so the new name has to be written to the stored record to be
  // seen.
  ASSERT_TRUE(LcWinUpdateRecord(RECORD_PLAYER, &player_, 0));
  // The conversions %s and %d would be replaced, or read arguments that are not there, if the
  // course name were ever used as a format string.
  SetFieldText(course_.name, "Oak & Ash <Links> %s%d");
  ASSERT_TRUE(LcWinUpdateRecord(RECORD_COURSE, &course_, 0));
  Count({&round_});
  const std::string page = Page(player_.recordId);
  EXPECT_NE(page.find("<font size=+1><b>&lt;Ann &amp; &quot;Bo&quot;&gt; 100%</b></font>"),
            std::string::npos);
  // Two hits, because the only round is both the lowest and the highest nine, and each of those
  // rows names the course.
  EXPECT_EQ(CountOf(page, "<td>&nbsp;Oak &amp; Ash &lt;Links&gt; %s%d&nbsp;</td>"), 2u);
  // The escaped form being present does not rule out a raw copy elsewhere on the page, so that is
  // checked separately, here and for the course.
  EXPECT_EQ(page.find("<Ann"), std::string::npos);
  EXPECT_EQ(page.find("<Links>"), std::string::npos);
}

TEST_F(StatsPageTest, TableTextsArePutInAsTheyStandNeverFormatted) {
  Count({&round_});
  // Replaces three texts by id and passes every other id on to the normal ones. Each branch
  // returns std::string, because a lambda without a stated return type needs the same type from
  // all its returns.
  const PageTexts texts = [](int id) {
    if (id == 61) return std::string("Date %s%n of report");
    // A plain label with conversions in it; it must reach the page exactly as it stands.
    if (id == 65) return std::string("%d rounds, %d%% with putts %x");
    // A column title. Its spaces turn into &nbsp; on the page, but the %d must stay.
    if (id == 21) return std::string("Score %d Statistics");
    return ProgramTexts()(id);
  };
  // Calls StatsPageText directly, because Page always passes the normal texts. The date argument
  // carries a %n as well, to show that it is not formatted either.
  const std::string lines = Lines(StatsPageText(player_.recordId, "today %n", texts));
  EXPECT_NE(lines.find("<tr><td><b>Date %s%n of report</b></td><td>&nbsp;&nbsp;</td>"
                       "<td>today %n</td></tr>\n"),
            std::string::npos);
  // This text does have places for numbers: the first %d takes the rounds and the second the
  // rounds with putts tracked, both 1 here, and %% becomes a single %. The %x has no number of its
  // own and stays as written.
  EXPECT_NE(lines.find("<td>1 rounds, 1% with putts %x</td></tr></table>\n"), std::string::npos);
  EXPECT_NE(lines.find("&nbsp;Score&nbsp;%d&nbsp;Statistics&nbsp;"), std::string::npos);
}

// The order matters: the round is counted while it exists and deleted before the page is made.
// Par, score and difference are kept with the totals, so they survive, while the date and the
// course are looked up through the round and turn into blank cells.
TEST_F(StatsPageTest, AMarkWhoseRoundIsGoneKeepsItsNumbersOnly) {
  Count({&round_});
  ASSERT_TRUE(LcWinMarkRecordDeleted(RECORD_ROUND, round_.recordId));
  const std::string lines = Lines(Page(player_.recordId));
  // The piece starts at the blank date cell and runs to the end of the row, so all five cells are
  // checked together. It is found twice, once for Low 9 and once for High 9, as one round holds
  // both marks.
  EXPECT_EQ(CountOf(lines, "<td>&nbsp;</td>\n<td align=right>&nbsp;36&nbsp;</td>\n"
                           "<td align=right>&nbsp;40&nbsp;</td>\n<td align=right>&nbsp;4&nbsp;</td>\n"
                           "<td>&nbsp;</td>\n</tr>\n"),
            2u);
}

TEST_F(StatsPageTest, ABarIsCutWhereTheCellIsRounded) {
  // Three sand saves from eight bunkers over a full round: 37.5%.
  RoundRecord round = round_;
  // The copy brings along the id of round_, which is already stored. It is cleared before the copy
  // is stored as a record of its own.
  round.recordId = 0;
  for (int h = 0; h < HOLE_COUNT; ++h) {
    round.players[0].strokes[h] = 4;
    // A plain assignment, so the flags copied from kNine are wiped out; otherwise their sand and
    // fairway marks would mix with the ones set here.
    round.players[0].holeFlags[h] = h < 8 ? HOLE_BUNKER : 0;
    // Added with |= so that the hole keeps its bunker flag: a save is counted against the holes
    // with a bunker, giving 3 of 8. The third hole is a par 3 and counts too; without the par 3s
    // it would be 2 of 6, or 33 %.
    if (h < 3) round.players[0].holeFlags[h] |= HOLE_SAND_SAVE;
  }
  ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &round));
  Count({&round});
  const std::string lines = Lines(Page(player_.recordId));
  // This title stands on the page twice, under the percentages and under the totals. find returns
  // the first, which is the percentage row with the bar.
  const size_t row = lines.find("<tr><td><b>&nbsp;Sand&nbsp;saves&nbsp;</b></td>\n");
  ASSERT_NE(row, std::string::npos);
  // Cuts out this one row. The bar's inner table also closes a row, but there </tr> is followed by
  // </table> and not by a newline, so the cut falls at the end of the outer row.
  const std::string sand = lines.substr(row, lines.find("</tr>\n", row) - row);
  // Followed directly by the bar's table, this has to be the cell for all holes, the last one
  // before the graph. 37.5 is rounded up to 38 here.
  EXPECT_NE(sand.find("&nbsp;   38&nbsp;%&nbsp;</td>\n<td><table"), std::string::npos) << sand;
  // The bar's width drops the fraction, so the same 37.5 gives 37 %. The whole page above has the
  // same pair for two putts: 5 of 9 is 55.6 %, with 56 in the cell and a bar of 55 %.
  EXPECT_NE(sand.find("<td width=\"37%\" bgcolor=black>"), std::string::npos) << sand;
}

TEST_F(StatsPageTest, AShareUnderOnePercentGetsNoBar) {
  // One eagle in 108 holes: 0.9%, which rounds to 1 in its cell.
  RoundRecord round = round_;
  round.recordId = 0;
  // Four strokes on each hole is a bogey on the par 3s, a par on the par 4s and a birdie on the
  // par 5s, so these rounds hold no eagle at all.
  for (int h = 0; h < HOLE_COUNT; ++h) round.players[0].strokes[h] = 4;
  ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &round));
  // Copied after round was stored, so it shares that record's id. It is not stored itself: the
  // strokes are counted from the struct passed to Count.
  RoundRecord eagle = round;
  // Index 3 is the fourth hole, a par 5 in kPars, so 3 strokes is two under par.
  eagle.players[0].strokes[3] = 3;  // on a par 5
  // Six rounds of 18 holes make the 108, by counting the plain round five times. Each round has
  // two par 5s, hence the 12 in the row below, where 1 of 12 is 8.3 and shows as 8.
  Count({&eagle, &round, &round, &round, &round, &round});
  const std::string lines = Lines(Page(player_.recordId));
  const size_t row = lines.find("<tr><td><b>&nbsp;Eagles&nbsp;</b></td>\n");
  ASSERT_NE(row, std::string::npos);
  // The whole row is compared so that its last cell is covered: 0.9 loses its fraction and would
  // give a bar of width 0, so a blank cell stands there although the cell beside it says 1 %.
  EXPECT_EQ(lines.substr(row, lines.find("</tr>\n", row) - row),
            "<tr><td><b>&nbsp;Eagles&nbsp;</b></td>\n"
            "<td align=right valign=center>&nbsp;    0&nbsp;%&nbsp;</td>\n"
            "<td align=right valign=center>&nbsp;    0&nbsp;%&nbsp;</td>\n"
            "<td align=right valign=center>&nbsp;    8&nbsp;%&nbsp;</td>\n"  // 1 of 12 par 5s
            "<td align=right valign=center>&nbsp;    1&nbsp;%&nbsp;</td>\n"
            "<td>&nbsp;</td>\n");
}

}  // namespace
