// The settlements that turn the seats' running values into fractions of the wager,
// every seat of a game at once. Each adds up to 0 over the seats in the game.
#include <algorithm>

#include "game_math.h"
#include "game_rules.h"
#include "hole_scoring.h"

namespace {

bool LowWins(const GameType& type) { return (type.flags & GAMETYPE_LOW_WINS) != 0; }

// How far a total is behind the best, in the game's direction.
int64_t Behind(int64_t total, int64_t best, bool lowWins) {
  return lowWins ? total - best : best - total;
}

struct TotalBest {
  SeatValues totals{};
  int best = 0;
  int countAtBest = 0;  // seats in the game at the best
  int countOthers = 0;  // seats in the game behind it
};

TotalBest BestTotal(const GameHoles& holes, const GameType& type, int endHole) {
  TotalBest out;
  const bool lowWins = LowWins(type);
  out.totals = SumSeatHoles(holes, type, endHole);
  out.best = lowWins ? 32767 : -32768;
  // Every seat is compared; those outside the game keep the best as it was.
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    const int total = out.totals[seat];
    const int better = lowWins ? std::min(total, out.best) : std::max(total, out.best);
    out.best = holes.Plays(seat) ? better : out.best;
  }
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    const int plays = holes.Plays(seat);
    const int atBest = out.totals[seat] == out.best;
    out.countAtBest += plays & atBest;
    out.countOthers += plays & (1 - atBest);
  }
  return out;
}

}  // namespace

void SettleRunningTotal(const GameHoles& holes, const GameType& type, int endHole,
                        GameShares* shares) {
  // The running value already counts units won or lost; in the team games a side of one
  // carries both of its places.
  const SeatValues values = SumSeatHoles(holes, type, endHole);
  const bool teams = (type.flags & GAMETYPE_TEAMS) != 0;
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat)
    if (holes.Plays(seat))
      shares->numerator[seat] = int64_t{values[seat]} * (teams ? SideFactor(holes, seat) : 1);
}

// Everyone off the best pays one unit, shared by those at the best.
void SettleBestTotal(const GameHoles& holes, const GameType& type, int endHole,
                     GameShares* shares) {
  const TotalBest totals = BestTotal(holes, type, endHole);
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    if (!holes.Plays(seat)) continue;
    if (totals.totals[seat] == totals.best) {
      shares->numerator[seat] = totals.countOthers;
      shares->denominator[seat] = totals.countAtBest;
    } else {
      shares->numerator[seat] = -1;
    }
  }
}

// Each seat pays the winners one unit per stroke or point behind; the winners share.
void SettleDifference(const GameHoles& holes, const GameType& type, int endHole,
                      GameShares* shares) {
  const TotalBest totals = BestTotal(holes, type, endHole);
  if (totals.countAtBest == 0) return;
  const bool lowWins = LowWins(type);
  int64_t owed = 0;
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat)
    if (holes.Plays(seat)) owed += Behind(totals.totals[seat], totals.best, lowWins);
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    if (!holes.Plays(seat)) continue;
    if (totals.totals[seat] == totals.best) {
      shares->numerator[seat] = owed;
      shares->denominator[seat] = totals.countAtBest;
    } else {
      shares->numerator[seat] = -Behind(totals.totals[seat], totals.best, lowWins);
    }
  }
}

// One unit from each other seat per point ahead of it, one to it per point behind.
void SettlePoints(const GameHoles& holes, const GameType& type, int endHole,
                  GameShares* shares) {
  const SeatValues points = SumSeatHoles(holes, type, endHole);
  int64_t sum = 0;
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat)
    if (holes.Plays(seat)) sum += points[seat];
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat)
    if (holes.Plays(seat))
      shares->numerator[seat] = int64_t{holes.playerCount} * points[seat] - sum;
}

GameShares SettleGameShares(const RoundRecord& round, const GameEntry& game, int endHole) {
  RoundHoles shared(round, ScoringCourse());
  return SettleGameShares(game, endHole, &shared);
}

GameShares SettleGameShares(const GameEntry& game, int endHole, RoundHoles* round) {
  GameShares shares;
  const GameType* type = FindGameType(game.gameType);
  if (!type || !type->settleRule) return shares;
  GameHoles holes;
  MakeGameHoles(game, round, &holes);
  type->settleRule(holes, *type, endHole, &shares);
  return shares;
}
