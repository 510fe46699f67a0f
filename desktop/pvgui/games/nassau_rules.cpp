// Nassau: match play by holes up, each nine starting level, settled as front nine, back
// nine and eighteen; a press is one more bet over a later stretch. Every pair of players
// in the individual game plays its own nassau; the team forms play side against side.
#include "game_math.h"
#include "game_rules.h"
#include "hole_scoring.h"

namespace {

int Sign(int64_t value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

bool StartsNine(int hole) { return hole == 0 || hole == 9; }

// The comparisons of each team form, in the order they are made on a hole.
struct TeamForm {
  HoleRule rule;
  TeamScore first;
  bool twoWay;
  TeamScore second;
};

const TeamForm kTeamTotal{NassauTeamTotalHole, TeamScore::kTotal, false, TeamScore::kTotal};
const TeamForm kLowBall{NassauLowBallHole, TeamScore::kLowBall, false, TeamScore::kLowBall};
const TeamForm kHighBall{NassauHighBallHole, TeamScore::kHighBall, false, TeamScore::kHighBall};
const TeamForm kLowTotal{NassauLowTotalHole, TeamScore::kLowBall, true, TeamScore::kTotal};
const TeamForm kLowHigh{NassauLowHighHole, TeamScore::kLowBall, true, TeamScore::kHighBall};

// Team A's points on the hole: one per comparison it wins, minus one per comparison lost.
int TeamPoints(const GameHoles& holes, int hole, const TeamForm& form) {
  int points = TeamHoleWinner(holes, hole, form.first);
  if (form.twoWay) points += TeamHoleWinner(holes, hole, form.second);
  return points;
}

void TeamNassauHole(const GameHoles& holes, int hole, SeatValues& values, const TeamForm& form) {
  if (!HasOpponents(holes)) return;
  const int points = TeamPoints(holes, hole, form);
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    if (!holes.Plays(seat)) continue;
    if (StartsNine(hole)) values[seat] = 0;
    values[seat] += points * TeamSign(seat);
  }
}

const TeamForm* FindTeamForm(HoleRule rule) {
  for (const TeamForm* form : {&kTeamTotal, &kLowBall, &kHighBall, &kLowTotal, &kLowHigh})
    if (form->rule == rule) return form;
  return nullptr;
}

struct Stretch {
  int first;
  int last;
};

// The bets of the game: the three of a full nassau, or the one of a press or of a game
// that starts later, its range held to the card.
int Bets(const GameEntry& game, Stretch stretches[2]) {
  if (game.firstHole == 0) {
    stretches[0] = {0, 8};
    stretches[1] = {9, 17};
    return 2;
  }
  stretches[0] = {game.firstHole < 0 ? 0 : game.firstHole,
                  game.lastHole > HOLE_COUNT - 1 ? HOLE_COUNT - 1 : game.lastHole};
  return 1;
}

// Units won from the stretch standings: one bet per stretch, and with two stretches one
// more for the eighteen.
int64_t BetUnits(const int64_t* standing, int stretches) {
  if (stretches == 1) return Sign(standing[0]);
  return Sign(standing[0]) + Sign(standing[1]) + Sign(standing[0] + standing[1]);
}

// One match between two seats over every hole of each stretch, scored or not (the
// standing starts again on holes 1 and 10, as the card shows it); the winner's units.
int64_t PairUnits(const GameHoles& holes, int a, int b, const Stretch* stretches, int count) {
  int64_t standing[2] = {0, 0};
  for (int s = 0; s < count; ++s) {
    int64_t value = 0;
    for (int hole = stretches[s].first; hole <= stretches[s].last; ++hole) {
      if (StartsNine(hole)) value = 0;
      value += CompareSeats(holes, a, b, hole);
    }
    standing[s] = value;
  }
  return BetUnits(standing, count);
}

}  // namespace

void NassauHole(const GameHoles& holes, int hole, SeatValues& values, SeatValues& /*carry*/) {
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    if (!holes.Plays(seat)) continue;
    if (StartsNine(hole)) values[seat] = 0;
    for (int other = 0; other < ROUND_MAX_PLAYERS; ++other)
      if (other != seat && holes.Plays(other))
        values[seat] += CompareSeats(holes, seat, other, hole);
  }
}

void NassauTeamTotalHole(const GameHoles& holes, int hole, SeatValues& values,
                         SeatValues& /*carry*/) {
  TeamNassauHole(holes, hole, values, kTeamTotal);
}

void NassauLowBallHole(const GameHoles& holes, int hole, SeatValues& values,
                       SeatValues& /*carry*/) {
  TeamNassauHole(holes, hole, values, kLowBall);
}

void NassauHighBallHole(const GameHoles& holes, int hole, SeatValues& values,
                        SeatValues& /*carry*/) {
  TeamNassauHole(holes, hole, values, kHighBall);
}

void NassauLowTotalHole(const GameHoles& holes, int hole, SeatValues& values,
                        SeatValues& /*carry*/) {
  TeamNassauHole(holes, hole, values, kLowTotal);
}

void NassauLowHighHole(const GameHoles& holes, int hole, SeatValues& values,
                       SeatValues& /*carry*/) {
  TeamNassauHole(holes, hole, values, kLowHigh);
}

// Its own walk: every hole of each bet's range in hole order, whether or not anyone
// scored there; the round's start and end hole play no part.
void SettleNassau(const GameHoles& holes, const GameType& type, int /*endHole*/,
                  GameShares* shares) {
  Stretch stretches[2];
  const int count = Bets(*holes.game, stretches);
  if (const TeamForm* form = FindTeamForm(type.holeRule)) {
    if (!HasOpponents(holes)) return;
    int64_t standing[2] = {0, 0};
    for (int s = 0; s < count; ++s) {
      int64_t value = 0;
      for (int hole = stretches[s].first; hole <= stretches[s].last; ++hole) {
        if (StartsNine(hole)) value = 0;
        value += TeamPoints(holes, hole, *form);
      }
      standing[s] = value;
    }
    const int64_t units = BetUnits(standing, count);
    for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat)
      if (holes.Plays(seat))
        shares->numerator[seat] = units * TeamSign(seat) * SideFactor(holes, seat);
    return;
  }
  // The individual game: a seat's result is the sum of its matches.
  for (int a = 0; a < ROUND_MAX_PLAYERS; ++a) {
    if (!holes.Plays(a)) continue;
    for (int b = a + 1; b < ROUND_MAX_PLAYERS; ++b) {
      if (!holes.Plays(b)) continue;
      const int64_t units = PairUnits(holes, a, b, stretches, count);
      shares->numerator[a] += units;
      shares->numerator[b] -= units;
    }
  }
}

template SeatValues SumHolesWith<NassauHole>(const GameHoles&, int);
template SeatValues SumHolesWith<NassauTeamTotalHole>(const GameHoles&, int);
template SeatValues SumHolesWith<NassauLowBallHole>(const GameHoles&, int);
template SeatValues SumHolesWith<NassauHighBallHole>(const GameHoles&, int);
template SeatValues SumHolesWith<NassauLowTotalHole>(const GameHoles&, int);
template SeatValues SumHolesWith<NassauLowHighHole>(const GameHoles&, int);
