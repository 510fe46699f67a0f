// Hands arbitrary bytes, as a round with its course and player, to every reader of round
// records: the records come from a file, where any value can stand in any field. The
// sanitizers watch for a read out of bounds and for signed overflow; the checks below
// hold the results to what their callers rely on.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/util.h"
#include "games/game_engine.h"
#include "record_readings.h"
#include "records.h"
#include "stats/handicap_index.h"
#include "stats/handicap_record.h"
#include "stats/stats_compute.h"
#include "stats/trend_chart.h"

namespace {

// Aborting turns a wrong result into a crash, so the fuzzer stops and keeps the input just as it
// does for a sanitizer report.
void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

// The input as the records: a round, then its course, then a player; missing bytes 0.
struct Inputs {
  // The input is copied over the whole struct at once, so the order of these members decides which
  // bytes reach which record. Reordering them gives every saved input another meaning.
  RoundRecord round;
  CourseRecord course;
  PlayerRecord player;
};

void Games(const RoundRecord& round, const CourseRecord& course) {
  // A named object, so the course stays set until the function returns. The money totals and the
  // settlement below need it as much as the games do.
  ScopedScoringCourse scoring(&course);
  char text[64];
  for (int g = 0; g < RoundGameCount(round); ++g) {
    const GameEntry& game = round.games[g];
    GameResult all[ROUND_MAX_PLAYERS];
    // End -1 here must match the end of the seat by seat calls that are compared with it. Ends 8
    // and 17 have no counterpart in this array and are run for the sanitizers and the text length.
    GetGameResults(round, game, -1, all);
    for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
      for (int end : {-1, 8, 17}) {
        SumGameHoles(round, game, seat, end);
        const GameResult result = GetGameResult(round, game, seat, end);
        if (end == -1) Check(result == all[seat], "results seat by seat and all at once agree");
        Check(FormatGameResult(result, text, sizeof text) < static_cast<int>(sizeof text),
              "a result's text fits");
      }
      int perHole[HOLE_COUNT], totals[3];
      // No result is checked here. Odd pars, strokes and tees only have to pass through without a
      // fault, and so do the totals when they are formatted.
      WalkGameCard(round, &course, game, seat, perHole, totals);
      for (int value : totals) FormatCardValue(value, text, sizeof text, true);
    }
  }
  int amounts[ROUND_MAX_PLAYERS];
  GetMoneyTotals(round, -1, amounts);
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    Check(GetMoneyTotal(round, seat, -1, text, sizeof text) == amounts[seat],
          "money seat by seat and all at once agree");
  }
  RoundSettlement settlement;
  SettleRound(round, -1, &settlement);
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    Check(settlement.money[seat] == amounts[seat], "the settlement's money agrees");
  }
}

void Statistics(const RoundRecord& round, const CourseRecord& course) {
  // The statistics add up across calls, so without the reset the rounds of earlier inputs would
  // count too and a failure could not be repeated from its input alone.
  StatsReset();
  for (const RoundPlayer& slot : round.players) {
    if (slot.playerId != 0) StatsAddRoundOnCourse(slot.playerId, round, course);
  }
  // The owner gets the round even when no slot names a player, so the rows below do not depend on
  // the slots being filled. The averages must come after the last round added and before any cell
  // is read.
  StatsAddRoundOnCourse(OWNER_PLAYER_ID, round, course);
  StatsComputeAverages();
  char text[64];
  for (int row = 0; row < PERF_ROW_COUNT; ++row) {
    for (int parClass = 0; parClass < PAR_CLASS_COUNT; ++parClass) {
      const int length = PerfCellText(row, parClass, text, sizeof text);
      Check(length >= 0 && length < static_cast<int>(sizeof text), "a cell's text fits");
    }
    int numerator = 0, denominator = 0;
    if (PerfBarFraction(row, &numerator, &denominator)) {
      // Penalty strokes may outnumber the holes: only the denominator is bounded.
      Check(denominator > 0 && numerator != 0, "a bar has a fraction to draw");
    }
  }
  for (int row = 0; row < SCORE_ROW_COUNT; ++row) {
    ScoreRowText cells;
    ScoreRowCells(row, &cells);
  }
}

void Handicap(const Inputs& in) {
  const int32_t playerId = in.round.players[0].playerId;
  std::vector<HandicapRoundInput> rounds;
  // Four copies of one round, a day apart, give the handicap record some history. The recordId
  // stays the same in all of them.
  RoundRecord later = in.round;
  for (int copy = 0; copy < 4; ++copy) {
    HandicapRoundInput input;
    if (HandicapRoundInputOf(playerId, later, &in.course, &input)) rounds.push_back(input);
    later.startTime += 86400u;
  }
  const HandicapRecord record = BuildHandicapRecord(playerId, in.player.sex, rounds);
  int32_t index = 0;
  // Asks for the index in the middle of the history: a round on day 100 has copies on days 100 to
  // 103, and this asks after day 102, with one copy still to come.
  IndexAfterDay(record, in.round.startTime / 86400u + 2, &index);
  // Runs one step past each end of the tee arrays, as a teeIndex from a file can hold such values.
  for (int tee = -1; tee <= COURSE_MAX_TEES; ++tee) {
    CourseHandicapFor(in.player, in.course, tee);
    TeeParForDisplay(in.course, tee);
  }
  for (const RoundPlayer& slot : in.round.players) StrokesReceived(slot.courseHandicap, slot.teeIndex);

  // The trend of the player over this round and its copies.
  PlayerRecord player = in.player;
  // The player takes the id seated first in the round. The id in the input's own player bytes
  // would seldom match it.
  player.recordId = playerId;
  std::vector<TrendPoint> points;
  later = in.round;
  for (int copy = 0; copy < 6; ++copy) {
    TrendPoint point;
    if (TrendPointOf(player, later, &point)) points.push_back(point);
    later.startTime += 86400u;
    // Added as unsigned because the id is arbitrary: 0x7fffffff plus 1 would overflow a signed
    // int, and the sanitizer would report this harness instead of the code under test.
    later.recordId = static_cast<int32_t>(static_cast<uint32_t>(later.recordId) + 1);
  }
  // The record comes from at most four copies and the points from up to six, so the two need not
  // match one to one.
  AddHandicapRecord(&points, record);
  OrderTrendPoints(&points);
  const TrendMetrics metrics{14, 30, 60};
  // An ordinary window, and one smaller than each of the metrics, where a careless layout would
  // get negative sizes or divide by zero.
  for (const TrendRect& client : {TrendRect{0, 0, 640, 480}, TrendRect{0, 0, 3, 2}}) {
    const TrendLayout layout = LayoutTrend(points, client, metrics);
    for (int i = 0; i < layout.count; ++i) {
      const int x = TrendPointX(layout, i);
      // Any point will do, not just i: in the client 3 pixels wide several of the six points can
      // share one x.
      Check(TrendNearestPoint(layout, x) >= 0, "a point is found at its own place");
      TrendValueY(layout.scores, layout.scoreScale, points[static_cast<size_t>(i)].gross * 10);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Inputs in;
  // Clears the padding as well as the fields, so a short input gives the same records on each run.
  // An input that ends inside the round leaves the course and player all zero, and bytes beyond
  // the struct are ignored.
  std::memset(&in, 0, sizeof in);
  std::memcpy(&in, data, size < sizeof in ? size : sizeof in);
  RoundScore(in.round);
  for (const RoundPlayer& slot : in.round.players) PlayerRoundScore(slot.playerId, in.round);
  Games(in.round, in.course);
  Statistics(in.round, in.course);
  Handicap(in);
  return 0;
}
