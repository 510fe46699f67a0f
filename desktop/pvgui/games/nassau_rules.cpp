// Nassau: match play by holes up, each nine starting level, settled as front nine, back
// nine and eighteen; a press is one more bet over a later stretch. Every pair of players
// in the individual game plays its own nassau; the team forms play side against side.
#include <array>

#include "game_math.h"
#include "game_rules.h"
#include "hole_scoring.h"

namespace {

int Sign(int64_t value) { return (value > 0) - (value < 0); }

bool StartsNine(int hole) { return hole == 0 || hole == 9; }

struct Stretch {
  int first;
  int last;
};

// The standing starts again on holes 1 and 10 (as the card shows it), so a stretch's
// standing is made on its holes from the last such start on.
int CountsFrom(const Stretch& stretch) {
  return stretch.first <= 9 && stretch.last >= 9 ? 9 : stretch.first;
}

// Team A's points on the hole: one per comparison it wins, minus one per comparison lost.
template <TeamScore First, bool TwoWay, TeamScore Second>
int TeamPoints(const GameHoles& holes, int hole) {
  int points = TeamHoleWinner(holes, hole, First);
  if (TwoWay) points += TeamHoleWinner(holes, hole, Second);
  return points;
}

// Team A's standing at the end of each stretch.
template <TeamScore First, bool TwoWay, TeamScore Second>
void TeamStandings(const GameHoles& holes, const Stretch* stretches, int count,
                   int64_t* standing) {
  for (int s = 0; s < count; ++s)
    for (int hole = CountsFrom(stretches[s]); hole <= stretches[s].last; ++hole)
      standing[s] += TeamPoints<First, TwoWay, Second>(holes, hole);
}

// The comparisons of each team form, in the order they are made on a hole, compiled into
// the form's hole points and its standings.
struct TeamForm {
  HoleRule rule;
  int (*points)(const GameHoles& holes, int hole);
  void (*standings)(const GameHoles& holes, const Stretch* stretches, int count,
                    int64_t* standing);
};

template <TeamScore First, bool TwoWay = false, TeamScore Second = First>
constexpr TeamForm MakeForm(HoleRule rule) {
  return {rule, TeamPoints<First, TwoWay, Second>, TeamStandings<First, TwoWay, Second>};
}

const TeamForm kTeamTotal = MakeForm<TeamScore::kTotal>(NassauTeamTotalHole);
const TeamForm kLowBall = MakeForm<TeamScore::kLowBall>(NassauLowBallHole);
const TeamForm kHighBall = MakeForm<TeamScore::kHighBall>(NassauHighBallHole);
const TeamForm kLowTotal = MakeForm<TeamScore::kLowBall, true, TeamScore::kTotal>(NassauLowTotalHole);
const TeamForm kLowHigh = MakeForm<TeamScore::kLowBall, true, TeamScore::kHighBall>(NassauLowHighHole);

void TeamNassauHole(const GameHoles& holes, int hole, SeatValues& values, const TeamForm& form) {
  if (!HasOpponents(holes)) return;
  const int points = form.points(holes, hole);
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

// Every match between two players in the game over every hole of each stretch, scored
// or not; each pair's standings are kept hole by hole, each seat's score read once a hole.
void PlayMatches(const GameHoles& holes, const Stretch* stretches, int count,
                 GameShares* shares) {
  constexpr int MAX_PAIRS = ROUND_MAX_PLAYERS * (ROUND_MAX_PLAYERS - 1) / 2;
  std::array<int, MAX_PAIRS> first{};
  std::array<int, MAX_PAIRS> second{};
  int pairs = 0;
  for (int a = 0; a < ROUND_MAX_PLAYERS; ++a)
    for (int b = a + 1; b < ROUND_MAX_PLAYERS; ++b)
      if (holes.Plays(a) && holes.Plays(b)) {
        first[pairs] = a;
        second[pairs] = b;
        ++pairs;
      }
  std::array<std::array<int64_t, 2>, MAX_PAIRS> standing{};
  for (int s = 0; s < count; ++s) {
    for (int hole = CountsFrom(stretches[s]); hole <= stretches[s].last; ++hole) {
      std::array<int64_t, ROUND_MAX_PLAYERS> keys;
      for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) keys[seat] = ScoreKey(holes, seat, hole);
      for (int p = 0; p < pairs; ++p) standing[p][s] += CompareKeys(keys[first[p]], keys[second[p]]);
    }
  }
  for (int p = 0; p < pairs; ++p) {
    const int64_t units = BetUnits(standing[p].data(), count);
    shares->numerator[first[p]] += units;
    shares->numerator[second[p]] -= units;
  }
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
    form->standings(holes, stretches, count, standing);
    const int64_t units = BetUnits(standing, count);
    for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat)
      if (holes.Plays(seat))
        shares->numerator[seat] = units * TeamSign(seat) * SideFactor(holes, seat);
    return;
  }
  // The individual game: a seat's result is the sum of its matches.
  PlayMatches(holes, stretches, count, shares);
}

template SeatValues SumHolesWith<NassauHole>(const GameHoles&, int);
template SeatValues SumHolesWith<NassauTeamTotalHole>(const GameHoles&, int);
template SeatValues SumHolesWith<NassauLowBallHole>(const GameHoles&, int);
template SeatValues SumHolesWith<NassauHighBallHole>(const GameHoles&, int);
template SeatValues SumHolesWith<NassauLowTotalHole>(const GameHoles&, int);
template SeatValues SumHolesWith<NassauLowHighHole>(const GameHoles&, int);
