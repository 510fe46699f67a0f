// Games whose holes earn points: greenies, nicklauses, bingo-bango-bongo and sandies
// from the hole marks, and the two Stableford tables on net score against par.
#include <array>

#include "game_math.h"
#include "game_rules.h"
#include "hole_scoring.h"

namespace {

constexpr std::array<int, 6> kStablefordPoints = {8, 5, 2, 0, -1, -3};
constexpr std::array<int, 5> kBritishStablefordPoints = {4, 3, 2, 1, 0};

bool HasMark(const RoundRecord& round, int seat, int hole, int32_t mask) {
  return (round.players[seat].holeFlags[hole] & mask) != 0;
}

// The award goes to every seat in the game that holds it on the hole, worth the points
// carried since it was last won; unclaimed, it carries when the game says so.
void AwardWithCarry(const RoundRecord& round, const GameEntry& game, int seat, int hole,
                    int* value, int* carry, int32_t mask) {
  int holders = 0;
  for (int k = 0; k < ROUND_MAX_PLAYERS; ++k)
    if (TakesPart(game, k) && HasMark(round, k, hole, mask)) ++holders;
  if (holders > 0) {
    if (HasMark(round, seat, hole, mask)) *value = WrapAdd(*value, *carry + 1);
    *carry = 0;
  } else if (game.options & GAME_OPT_CARRYOVERS) {
    ++*carry;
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

void GreenieHole(const RoundRecord& round, const GameEntry& game, int seat, int hole, int* value,
                 int* carry) {
  if (HolePar(round, seat, hole) != 3) return;
  AwardWithCarry(round, game, seat, hole, value, carry, HOLE_GREENIE);
}

void NicklausHole(const RoundRecord& round, const GameEntry& game, int seat, int hole,
                  int* value, int* carry) {
  if (HolePar(round, seat, hole) <= 3) return;
  AwardWithCarry(round, game, seat, hole, value, carry, HOLE_NICKLAUS);
}

void BingoBangoBongoHole(const RoundRecord& round, const GameEntry& game, int seat, int hole,
                         int* value, int* /*carry*/) {
  if (!TakesPart(game, seat)) return;
  for (int32_t bit : {0x08, 0x80, 0x10})
    if (HasMark(round, seat, hole, bit)) *value = WrapAdd(*value, 1);
}

void SandieHole(const RoundRecord& round, const GameEntry& /*game*/, int seat, int hole,
                int* value, int* /*carry*/) {
  // Gross strokes: the handicap plays no part in a sandie.
  if (HasMark(round, seat, hole, HOLE_IN_BUNKER_MASK) &&
      round.players[seat].strokes[hole] <= HolePar(round, seat, hole))
    *value = WrapAdd(*value, 1);
}

void StablefordHole(const RoundRecord& round, const GameEntry& game, int seat, int hole,
                    int* value, int* /*carry*/) {
  const int64_t toPar = int64_t{NetScore(round, game, hole, seat)} - HolePar(round, seat, hole);
  *value = WrapAdd(*value, TablePoints(kStablefordPoints, toPar, 3));
}

void BritishStablefordHole(const RoundRecord& round, const GameEntry& game, int seat, int hole,
                           int* value, int* /*carry*/) {
  const int64_t toPar = int64_t{NetScore(round, game, hole, seat)} - HolePar(round, seat, hole);
  *value = WrapAdd(*value, TablePoints(kBritishStablefordPoints, toPar, 2));
}
