// Games whose holes earn points: greenies, nicklauses, bingo-bango-bongo and sandies
// from the hole marks, and the two Stableford tables on net score against par.
#include <array>

#include "game_math.h"
#include "game_rules.h"
#include "hole_scoring.h"

namespace {

constexpr std::array<int, 6> STABLEFORD_POINTS = {8, 5, 2, 0, -1, -3};
constexpr std::array<int, 5> BRITISH_STABLEFORD_POINTS = {4, 3, 2, 1, 0};

bool HasMark(const RoundRecord& round, int seat, int hole, int32_t mask) {
  return (round.players[seat].holeFlags[hole] & mask) != 0;
}

// The seats that hold the mark on the hole, one bit each.
uint32_t MarkedSeats(const RoundRecord& round, int hole, int32_t mask) {
  uint32_t seats = 0;
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat)
    seats |= static_cast<uint32_t>(HasMark(round, seat, hole, mask)) << seat;
  return seats;
}

// The award goes to every seat in the game that holds it on a hole it scored, worth the
// points carried since it was last won; unclaimed, it carries when the game says so.
// Which holes play the award depends on the par of each seat's own tee. Every seat is
// worked out, the ones the award passes by adding nothing.
template <typename Plays>
void AwardWithCarry(const GameHoles& holes, int hole, SeatValues& values, SeatValues& carry,
                    int32_t mask, Plays&& playsOn) {
  const uint32_t marked = MarkedSeats(*holes.round, hole, mask);
  const bool claimed = (marked & holes.ScoredOn(hole)) != 0;
  const int carries = (holes.game->options & GAME_OPT_CARRYOVERS) ? 1 : 0;
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    const int plays = holes.Plays(seat) & playsOn(holes.Par(seat, hole));
    const int won = plays & claimed & holes.Scored(seat, hole) & (marked >> seat & 1u);
    values[seat] = WrapAdd(values[seat], won * (carry[seat] + 1));
    // Claimed, the seats it plays for start again; unclaimed, they carry if the game does.
    carry[seat] = claimed ? carry[seat] * (1 - plays) : carry[seat] + plays * carries;
  }
}

// Points of a table indexed by net score against par, offset and held to the table.
template <size_t N>
int TablePoints(const std::array<int, N>& table, int64_t netToPar, int offset) {
  int64_t d = netToPar + offset;
  if (d < 0) d = 0;
  if (d > static_cast<int64_t>(N) - 1) d = static_cast<int64_t>(N) - 1;
  return table[static_cast<size_t>(d)];
}

}  // namespace

void GreenieHole(const GameHoles& holes, int hole, SeatValues& values, SeatValues& carry) {
  AwardWithCarry(holes, hole, values, carry, HOLE_GREENIE, [](int par) { return par == 3; });
}

void NicklausHole(const GameHoles& holes, int hole, SeatValues& values, SeatValues& carry) {
  AwardWithCarry(holes, hole, values, carry, HOLE_NICKLAUS, [](int par) { return par > 3; });
}

// One point for each of the three marks held.
int BingoBangoBongoPoints(const GameHoles& holes, int seat, int hole) {
  const uint32_t marks = static_cast<uint32_t>(holes.round->players[seat].holeFlags[hole]);
  return static_cast<int>((marks >> 3 & 1u) + (marks >> 4 & 1u) + (marks >> 7 & 1u));
}

// Gross strokes: the handicap plays no part in a sandie.
int SandiePoints(const GameHoles& holes, int seat, int hole) {
  const RoundRecord& round = *holes.round;
  return HasMark(round, seat, hole, HOLE_IN_BUNKER_MASK) &
         (round.players[seat].strokes[hole] <= holes.Par(seat, hole));
}

int StablefordPoints(const GameHoles& holes, int seat, int hole) {
  const int64_t toPar = int64_t{holes.Net(seat, hole)} - holes.Par(seat, hole);
  return TablePoints(STABLEFORD_POINTS, toPar, 3);
}

int BritishStablefordPoints(const GameHoles& holes, int seat, int hole) {
  const int64_t toPar = int64_t{holes.Net(seat, hole)} - holes.Par(seat, hole);
  return TablePoints(BRITISH_STABLEFORD_POINTS, toPar, 2);
}

void BingoBangoBongoHole(const GameHoles& holes, int hole, SeatValues& values,
                         SeatValues& /*carry*/) {
  AddHolePoints<BingoBangoBongoPoints>(holes, hole, values);
}

void SandieHole(const GameHoles& holes, int hole, SeatValues& values, SeatValues& /*carry*/) {
  AddHolePoints<SandiePoints>(holes, hole, values);
}

void StablefordHole(const GameHoles& holes, int hole, SeatValues& values, SeatValues& /*carry*/) {
  AddHolePoints<StablefordPoints>(holes, hole, values);
}

void BritishStablefordHole(const GameHoles& holes, int hole, SeatValues& values,
                           SeatValues& /*carry*/) {
  AddHolePoints<BritishStablefordPoints>(holes, hole, values);
}

template SeatValues SumHolesWith<GreenieHole>(const GameHoles&, int);
template SeatValues SumHolesWith<NicklausHole>(const GameHoles&, int);
template SeatValues SumPointsWith<BingoBangoBongoPoints>(const GameHoles&, int);
template SeatValues SumPointsWith<SandiePoints>(const GameHoles&, int);
template SeatValues SumPointsWith<StablefordPoints>(const GameHoles&, int);
template SeatValues SumPointsWith<BritishStablefordPoints>(const GameHoles&, int);
