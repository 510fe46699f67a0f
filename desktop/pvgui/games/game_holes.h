// The net-score table of one game: every seat's net score on every hole, worked out once
// for the game and read by all of its hole rules and its settlement; and the walk of the
// game's holes that hands them to the hole rule for every seat at once.
#pragma once

#include <array>
#include <cstdint>

#include "game_engine.h"
#include "game_math.h"

struct GameHoles {
  const RoundRecord* round = nullptr;
  const GameEntry* game = nullptr;
  const CourseRecord* course = nullptr;  // the scoring course; nullptr: none installed
  // Of every seat in a team game (team scores take every ball), else of the seats in the
  // game only (the others hold no scores here): bit h of scored for a score on hole h,
  // and the net scores, 0 without a score (the strokes themselves without a handicap).
  std::array<uint32_t, ROUND_MAX_PLAYERS> scored;
  std::array<const int32_t*, ROUND_MAX_PLAYERS> nets;  // into the round's, or netBuffer
  // Every seat's pars, of the tee it played on the scoring course (0 without one). Every
  // seat's nets and pars point at a table (of zeros where there is none), so that a rule
  // may read all four seats and keep the answers of those that count.
  std::array<const int32_t*, ROUND_MAX_PLAYERS> pars;
  // Bit h: the seat takes part and scored on hole h of the game's range.
  std::array<uint32_t, ROUND_MAX_PLAYERS> counted;
  uint32_t walked = 0;  // bit h: a seat in the game scored on hole h of the range
  // Bit s: seat s takes part and scored on a hole of the game's range. A seat flagged
  // in the game without any such score takes part in nothing and pays nothing.
  uint32_t players = 0;
  int playerCount = 0;

  bool Scored(int seat, int hole) const { return (scored[seat] >> hole) & 1u; }
  bool Plays(int seat) const { return (players >> seat) & 1u; }
  int Net(int seat, int hole) const { return nets[seat][hole]; }
  int Par(int seat, int hole) const { return pars[seat][hole]; }
  // Bit s: seat s plays and scored on the hole.
  uint32_t ScoredOn(int hole) const {
    return ((counted[0] >> hole) & 1u) | ((counted[1] >> hole) & 1u) << 1 |
           ((counted[2] >> hole) & 1u) << 2 | ((counted[3] >> hole) & 1u) << 3;
  }

  std::array<std::array<int32_t, HOLE_COUNT>, ROUND_MAX_PLAYERS> netBuffer;
};

// What the games of one round share: which holes each seat scored, and the seats' net
// scores for each handicap the games give them (a seat plays most of its games off one
// or two), each worked out once for the round on the scoring course given.
class RoundHoles {
 public:
  RoundHoles(const RoundRecord& round, const CourseRecord* course);
  const RoundRecord& Round() const { return round_; }
  const CourseRecord* Course() const { return course_; }
  uint32_t Scored(int seat) const { return scored_[seat]; }
  // The pars of the seat's tee on the course; zeros without one.
  const int32_t* Pars(int seat) const { return pars_[seat]; }
  // The seat's net scores off the handicap; valid until the seat is asked for a third
  // handicap other than the last two.
  const int32_t* Nets(int seat, int handicap) {
    if (handicap == 0 || !indexes_[seat]) return round_.players[seat].strokes;
    return HandicapNets(seat, handicap);
  }

 private:
  const int32_t* HandicapNets(int seat, int handicap);
  struct Cached {
    int handicap;
    std::array<int32_t, HOLE_COUNT> nets;
  };
  const RoundRecord& round_;
  const CourseRecord* course_;
  std::array<uint32_t, ROUND_MAX_PLAYERS> scored_;
  std::array<const int32_t*, ROUND_MAX_PLAYERS> pars_;
  // The stroke indexes of the seat's tee; nullptr where no handicap can give a stroke.
  std::array<const int32_t*, ROUND_MAX_PLAYERS> indexes_;
  struct Filled {
    int count = 0;  // entries in use
    int next = 0;   // the entry to fill next
  };
  std::array<std::array<Cached, 2>, ROUND_MAX_PLAYERS> cache_;
  std::array<Filled, ROUND_MAX_PLAYERS> filled_{};
};

// The table of one game of the round.
void MakeGameHoles(const GameEntry& game, RoundHoles* round, GameHoles* holes);
// The same for a game on its own, on the given scoring course.
void MakeGameHoles(const RoundRecord& round, const GameEntry& game, const CourseRecord* course,
                   GameHoles* holes);

// Exact results of one game seat by seat, as fractions of the wager: numerator over a
// denominator of 1 to 4. Seats outside the game hold 0/1.
struct GameShares {
  std::array<int64_t, ROUND_MAX_PLAYERS> numerator{};
  std::array<int, ROUND_MAX_PLAYERS> denominator{{1, 1, 1, 1}};
};

// A seat's net score on a hole as a key that orders every net score, or NO_SCORE, worse
// than any, where the seat has none there.
constexpr int64_t NO_SCORE = INT64_MAX;
// Made without a branch on the score bit: which seats scored is what a hole decides.
inline int64_t ScoreKey(const GameHoles& holes, int seat, int hole) {
  const int64_t scored = holes.Scored(seat, hole);
  return (int64_t{holes.Net(seat, hole)} & -scored) | (NO_SCORE & (scored - 1));
}

// The best net score on a hole among the seats that play and scored there. A seat
// without a score can neither win nor tie a hole.
struct HoleBest {
  int best = 100;
  int countAtBest = 0;  // 0: nobody in the game scored below 100
  int bestSeat = -1;    // the lowest seat at the best
};
inline HoleBest BestOnHole(const GameHoles& holes, int hole) {
  // The best starts at 100, as the handheld's does: nets of 100 or more never win.
  const uint32_t seats = holes.ScoredOn(hole);
  int best = 100;
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    const int net = holes.Net(seat, hole);
    best = (seats >> seat & 1u) && net < best ? net : best;
  }
  uint32_t atBest = 0;
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat)
    atBest |= static_cast<uint32_t>(holes.Net(seat, hole) == best) << seat;
  atBest &= seats;
  HoleBest out;
  out.best = best;
  out.countAtBest = SeatCount(atBest);
  out.bestSeat = atBest ? __builtin_ctz(atBest) : -1;
  return out;
}

// +1 when key a is the better (lower), -1 when key b is, 0 when they are the same.
inline int CompareKeys(int64_t a, int64_t b) { return (a < b) - (a > b); }
// Who wins a hole between two seats: +1 when seat a is better, -1 when b is; a seat
// that scored beats one that did not, and two seats without a score halve it.
inline int CompareSeats(const GameHoles& holes, int a, int b, int hole) {
  return CompareKeys(ScoreKey(holes, a, hole), ScoreKey(holes, b, hole));
}

// Team scores of a hole from the nets of all four seats. A ball without a score is worse
// than any: a team total or high ball with a missing ball has no score, and a team with
// no score loses to one that has, halving with another without.
enum class TeamScore { kTotal, kLowBall, kHighBall };
inline int64_t TeamScoreOf(const GameHoles& holes, int first, int hole, TeamScore kind) {
  const int64_t a = ScoreKey(holes, first, hole);
  const int64_t b = ScoreKey(holes, first + 1, hole);
  if (kind == TeamScore::kLowBall) return a < b ? a : b;
  if (kind == TeamScore::kHighBall) return a > b ? a : b;
  return a == NO_SCORE || b == NO_SCORE ? NO_SCORE : a + b;
}
// +1 when team A (seats 0 and 1) has the better score on the hole, -1 when team B has.
inline int TeamHoleWinner(const GameHoles& holes, int hole, TeamScore kind) {
  return CompareKeys(TeamScoreOf(holes, 0, hole, kind), TeamScoreOf(holes, 2, hole, kind));
}

// Team games need a player on each side. A side of one plays for both places: the
// seat carries the other side's two shares, so the game still adds up to 0.
inline bool HasOpponents(const GameHoles& holes) {
  return (holes.players & 0x3u) != 0 && (holes.players & 0xCu) != 0;
}
inline int SideFactor(const GameHoles& holes, int seat) {
  const int own = SeatCount(holes.players & (seat < 2 ? 0x3u : 0xCu));
  const int other = SeatCount(holes.players & (seat < 2 ? 0xCu : 0x3u));
  // Sides of one or two; none without a player on each.
  return (own != 0 && other != 0) * (own < other ? 2 : 1);
}

// The game's walk: from the round's starting hole, wrapping after hole 18, every hole of
// the game's range on which a seat in the game scored, up to and including the end hole
// (-1: the last hole of the round; one that is not a hole: a whole lap). One lap at most.
int ResolveEndHole(const RoundRecord& round, int endHole);
inline int WalkStart(const RoundRecord& round) {
  return ValidHole(round.startHole) ? round.startHole : 0;
}
// The holes of the walk, one bit each.
inline uint32_t WalkedHoles(const GameHoles& holes, int endHole) {
  constexpr uint32_t ALL = (1u << HOLE_COUNT) - 1u;
  const int first = WalkStart(*holes.round);
  const int end = ResolveEndHole(*holes.round, endHole);
  if (!ValidHole(end)) return holes.walked;
  const uint32_t fromFirst = ALL & ~((1u << first) - 1u);
  const uint32_t toEnd = (2u << end) - 1u;
  return holes.walked & (end >= first ? fromFirst & toEnd : fromFirst | toEnd);
}
template <typename Visit>
void WalkGameHoles(const GameHoles& holes, int endHole, Visit&& visit) {
  const uint32_t walk = WalkedHoles(holes, endHole);
  const uint32_t fromFirst = ~((1u << WalkStart(*holes.round)) - 1u);
  for (uint32_t left = walk & fromFirst; left != 0; left &= left - 1) visit(__builtin_ctz(left));
  for (uint32_t left = walk & ~fromFirst; left != 0; left &= left - 1) visit(__builtin_ctz(left));
}

// Points a seat earns on a hole where it scored, in the games whose holes only add up.
using HolePoints = int (*)(const GameHoles& holes, int seat, int hole);

// The hole rule of such a game: every seat in the game that scored on the hole adds its
// points. The points of the other seats are worked out too, on their empty tables, and
// dropped: the hole does not branch on who scored.
template <HolePoints Points>
void AddHolePoints(const GameHoles& holes, int hole, SeatValues& values) {
  const uint32_t seats = holes.ScoredOn(hole);
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    const int points = Points(holes, seat, hole);
    values[seat] = WrapAdd(values[seat], (seats >> seat & 1u) ? points : 0);
  }
}

// Every seat's running value after the walk (0 for seats outside the game).
SeatValues SumSeatHoles(const GameHoles& holes, const GameType& type, int endHole);

// The walk with one hole rule, instantiated beside the rule so that the rule and what it
// calls are inlined in it (flatten: the optimiser would keep the rule a call of its own,
// its seats' values in memory); the game table holds it for SumSeatHoles.
template <HoleRule Rule>
[[gnu::flatten]] SeatValues SumHolesWith(const GameHoles& holes, int endHole) {
  SeatValues values{};
  SeatValues carry{};
  WalkGameHoles(holes, endHole, [&](int hole) { Rule(holes, hole, values, carry); });
  return values;
}

// The walk of a game whose holes only add up: each seat's points over the holes of the
// walk it scored on, seat by seat (wrapping sums come out the same in any order).
template <HolePoints Points>
[[gnu::flatten]] SeatValues SumPointsWith(const GameHoles& holes, int endHole) {
  const uint32_t walk = WalkedHoles(holes, endHole);
  SeatValues values{};
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    const uint32_t counted = holes.counted[seat] & walk;
    if (counted == 0) continue;  // not in the game, or no hole of the walk scored
    int sum = 0;
    for (int hole = 0; hole < HOLE_COUNT; ++hole) {
      const int points = Points(holes, seat, hole);
      sum = WrapAdd(sum, (counted >> hole & 1u) ? points : 0);
    }
    values[seat] = sum;
  }
  return values;
}
