// ScoreCardExtent and GamesPanelExtent: what the card and the panel need, in pixels.
#include <algorithm>
#include <iterator>

#include "games/game_engine.h"
#include "games/payments.h"
#include "lcwin.h"
#include "scorecard.h"

namespace {

template <size_t N>
bool AnyMasked(const int32_t (&values)[N], int32_t mask) {
  return std::any_of(std::begin(values), std::end(values),
                     [mask](int32_t v) { return (v & mask) != 0; });
}

// Rows below the handicap row: detail rows, the separating blank row and game rows.
int SeatExtraRows(const RoundRecord& round, int seat, int withGames) {
  const RoundPlayer& player = round.players[seat];
  int count = 0;
  if (AnyMasked(player.putts, ~0)) count += 2;
  if (AnyMasked(player.holeFlags, HOLE_FAIRWAY)) ++count;
  if (AnyMasked(player.holeFlags, HOLE_IN_BUNKER_MASK)) ++count;
  if (AnyMasked(player.penalties, ~0)) ++count;
  const int games = RoundGameCount(round);
  // The blank row that separates details from games exists only when games are drawn.
  if (withGames && games > 0) {
    if (count > 0) ++count;
    for (int k = 0; k < games; ++k)
      if (round.games[k].seatFlags[seat] != 0) ++count;
  }
  return count;
}

// The payment lines under the Game Totals: one a payment, or the one "All square".
int PaymentLines(const RoundRecord& round) {
  CourseRecord course{};
  const bool haveCourse = round.courseId != 0 &&
                          LcWinGetRecordByID(RECORD_COURSE, &course, round.courseId) != 0;
  ScopedScoringCourse scoring(haveCourse ? &course : nullptr);
  RoundSettlement settled;
  SettleRound(round, -1, &settled);
  return std::max<int>(1, static_cast<int>(RoundPayments(settled).size()));
}

}  // namespace

int ScoreCardExtent(int roundId, int courseId, int seat, int cw, int ch, int withGames,
                    int* width, int* height) {
  if (seat < 0 || seat >= ROUND_MAX_PLAYERS) seat = 0;
  const int pitch = ch + 2;
  int h = 7 * pitch + 3;
  RoundRecord round{};
  if (roundId != 0 && LcWinGetRecordByID(RECORD_ROUND, &round, roundId)) {
    h += pitch * (std::max(SeatExtraRows(round, seat, withGames), 2) + 1) + 2;
  } else {
    CourseRecord course{};
    if (courseId != 0 && LcWinGetRecordByID(RECORD_COURSE, &course, courseId)) {
      for (int t = 0; t < COURSE_MAX_TEES; ++t)
        if (course.teeName[t][0] != 0) h += pitch;
    }
    h += 2 * pitch;
  }
  if (width) *width = CardWidth(cw);
  if (height) *height = h;
  return 1;
}

int GamesPanelExtent(int roundId, int cw, int ch, int* width, int* height) {
  int h = 0;
  RoundRecord round{};
  if (roundId != 0 && LcWinGetRecordByID(RECORD_ROUND, &round, roundId)) {
    const int games = RoundGameCount(round);
    if (games > 0) {
      int seats = 0;
      for (int s = 0; s < ROUND_MAX_PLAYERS; ++s) {
        for (int k = 0; k < games; ++k) {
          if (round.games[k].seatFlags[s] != 0) {
            ++seats;
            break;
          }
        }
      }
      // The totals block: a line a player in the games, then the payments.
      const int totals = seats > 0 ? seats + PaymentLines(round) : 0;
      h = (std::max(games, totals) + 1) * (ch + 2);
    }
  }
  if (width) *width = CardWidth(cw);
  if (height) *height = h;
  return 1;
}
