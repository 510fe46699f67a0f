// The settlements that turn the seats' running values into a fraction of the wager.
#include "game_math.h"
#include "game_rules.h"
#include "hole_scoring.h"

namespace {

bool LowWins(const GameType& type) { return (type.flags & GAMETYPE_LOW_WINS) != 0; }

// How far a total is behind the best, in the game's direction.
int64_t Behind(int64_t total, int64_t best, bool lowWins) {
  return lowWins ? total - best : best - total;
}

// Everyone off the best pays one unit, shared by those at the best.
GameResult BestTotalResult(const TotalBest& totals, int seat) {
  if (totals.totals[seat] == totals.best)
    return MakeGameResult(totals.countOthers, totals.countAtBest);
  return MakeGameResult(-1, 1);
}

// Each seat pays the winners one unit per stroke or point behind; the winners share.
GameResult DifferenceResult(const GameEntry& game, const TotalBest& totals, bool lowWins,
                            int seat) {
  if (totals.countAtBest == 0) return GAME_RESULT_EMPTY;
  if (totals.totals[seat] != totals.best)
    return MakeGameResult(SaturateNumerator(-Behind(totals.totals[seat], totals.best, lowWins)),
                          1);
  int64_t owed = 0;
  for (int other = 0; other < ROUND_MAX_PLAYERS; ++other)
    if (TakesPart(game, other)) owed += Behind(totals.totals[other], totals.best, lowWins);
  return MakeGameResult(SaturateNumerator(owed), totals.countAtBest);
}

struct PointSums {
  std::array<int64_t, ROUND_MAX_PLAYERS> points{};
  int64_t sum = 0;
  int players = 0;
};

PointSums SumPoints(const RoundRecord& round, const GameEntry& game, int endHole) {
  PointSums p;
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    if (!TakesPart(game, seat)) continue;
    p.points[seat] = SumGameHoles(round, game, seat, endHole);
    p.sum += p.points[seat];
    ++p.players;
  }
  return p;
}

// One unit from each other seat per point ahead of it, one to it per point behind.
GameResult PointsResult(const PointSums& p, int seat) {
  return MakeGameResult(SaturateNumerator(p.players * p.points[seat] - p.sum), 1);
}

}  // namespace

GameResult SettleRunningTotal(const RoundRecord& round, const GameEntry& game,
                              const GameType& /*type*/, int seat, int endHole) {
  if (!ValidSeat(seat) || !TakesPart(game, seat)) return GAME_RESULT_EMPTY;
  // The running value already counts units won or lost.
  return MakeGameResult(SumGameHoles(round, game, seat, endHole), 1);
}

GameResult SettleBestTotal(const RoundRecord& round, const GameEntry& game,
                           const GameType& type, int seat, int endHole) {
  if (!ValidSeat(seat) || !TakesPart(game, seat)) return GAME_RESULT_EMPTY;
  return BestTotalResult(BestTotal(round, game, endHole, LowWins(type)), seat);
}

GameResult SettleDifference(const RoundRecord& round, const GameEntry& game,
                            const GameType& type, int seat, int endHole) {
  if (!ValidSeat(seat) || !TakesPart(game, seat)) return GAME_RESULT_EMPTY;
  const bool lowWins = LowWins(type);
  return DifferenceResult(game, BestTotal(round, game, endHole, lowWins), lowWins, seat);
}

GameResult SettlePoints(const RoundRecord& round, const GameEntry& game, const GameType& /*type*/,
                        int seat, int endHole) {
  if (!ValidSeat(seat) || !TakesPart(game, seat)) return GAME_RESULT_EMPTY;
  return PointsResult(SumPoints(round, game, endHole), seat);
}

void SettleAllSeats(const RoundRecord& round, const GameEntry& game, const GameType& type,
                    int endHole, GameResult results[ROUND_MAX_PLAYERS]) {
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) results[seat] = GAME_RESULT_EMPTY;
  // The settlements that compare the seats share one walk of each seat.
  if (type.settleRule == SettleBestTotal || type.settleRule == SettleDifference) {
    const bool lowWins = LowWins(type);
    const TotalBest totals = BestTotal(round, game, endHole, lowWins);
    for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
      if (!TakesPart(game, seat)) continue;
      results[seat] = type.settleRule == SettleBestTotal
                          ? BestTotalResult(totals, seat)
                          : DifferenceResult(game, totals, lowWins, seat);
    }
    return;
  }
  if (type.settleRule == SettlePoints) {
    const PointSums points = SumPoints(round, game, endHole);
    for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat)
      if (TakesPart(game, seat)) results[seat] = PointsResult(points, seat);
    return;
  }
  if (type.settleRule == SettleNassau) {
    SettleNassauAllSeats(round, game, type, results);
    return;
  }
  if (!type.settleRule) return;
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat)
    if (TakesPart(game, seat)) results[seat] = type.settleRule(round, game, type, seat, endHole);
}
