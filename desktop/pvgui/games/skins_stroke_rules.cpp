// Games decided on net scores: skins every man for himself, the two team skins and
// stroke play.
#include "game_math.h"
#include "game_rules.h"
#include "hole_scoring.h"

namespace {

// The seat that wins a tie on the round's last hole, or -1.
int TieWinnerSeat(const GameEntry& game) {
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat)
    if (game.seatFlags[seat] & GAME_SEAT_TIE_WINNER) return seat;
  return -1;
}

bool CarriesOver(const GameEntry& game) { return (game.options & GAME_OPT_CARRYOVERS) != 0; }

void TeamSkinsHole(const GameHoles& holes, int hole, SeatValues& values, SeatValues& carry,
                   TeamScore kind) {
  if (!HasOpponents(holes)) return;
  const int winner = TeamHoleWinner(holes, hole, kind);
  const bool last = winner == 0 && IsLastHole(*holes.round, hole);
  const int tieWinner = last ? TieWinnerSeat(*holes.game) : -1;
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    if (!holes.Plays(seat)) continue;
    const int sign = TeamSign(seat);
    const int skins = carry[seat] + 1;
    if (winner != 0) {
      values[seat] = WrapAdd(values[seat], winner * skins * sign);
      carry[seat] = 0;
    } else if (last) {
      // Only the skins carried so far change hands on a halved last hole.
      if (tieWinner < 0) continue;
      const int carried = WrapMul(carry[seat], sign);
      values[seat] = tieWinner < 2 ? WrapAdd(values[seat], carried) : WrapSub(values[seat], carried);
    } else if (CarriesOver(*holes.game)) {
      ++carry[seat];
    }
  }
}

}  // namespace

void SkinsHole(const GameHoles& holes, int hole, SeatValues& values, SeatValues& carry) {
  const HoleBest hb = BestOnHole(holes, hole);
  if (hb.countAtBest == 0) return;  // nobody in the game scored here
  // A halved last hole goes to the flagged seat, tied or not, carry or no carry; but a
  // seat without a score there cannot take it.
  int winner = hb.countAtBest == 1 ? hb.bestSeat : -1;
  const bool lastTie = winner < 0 && IsLastHole(*holes.round, hole);
  if (lastTie) {
    winner = TieWinnerSeat(*holes.game);
    if (winner < 0 || !(holes.ScoredOn(hole) >> winner & 1u)) return;
  }
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    if (!holes.Plays(seat)) continue;
    const int skins = carry[seat] + 1;
    if (winner < 0) {
      if (CarriesOver(*holes.game)) ++carry[seat];
      continue;
    }
    // Every other player in the game pays the skin, whether he scored here or not.
    const int won = WrapMul(holes.playerCount - 1, skins);
    values[seat] = winner == seat ? WrapAdd(values[seat], won) : WrapSub(values[seat], skins);
    if (!lastTie) carry[seat] = 0;
  }
}

void TeamSkinsTotalHole(const GameHoles& holes, int hole, SeatValues& values, SeatValues& carry) {
  TeamSkinsHole(holes, hole, values, carry, TeamScore::kTotal);
}

void TeamSkinsLowBallHole(const GameHoles& holes, int hole, SeatValues& values,
                          SeatValues& carry) {
  TeamSkinsHole(holes, hole, values, carry, TeamScore::kLowBall);
}

void StrokeHole(const GameHoles& holes, int hole, SeatValues& values, SeatValues& /*carry*/) {
  const uint32_t seats = holes.ScoredOn(hole);
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat)
    if (seats >> seat & 1u) values[seat] = WrapAdd(values[seat], holes.Net(seat, hole));
}

template SeatValues SumHolesWith<SkinsHole>(const GameHoles&, int);
template SeatValues SumHolesWith<TeamSkinsTotalHole>(const GameHoles&, int);
template SeatValues SumHolesWith<TeamSkinsLowBallHole>(const GameHoles&, int);
template SeatValues SumHolesWith<StrokeHole>(const GameHoles&, int);
