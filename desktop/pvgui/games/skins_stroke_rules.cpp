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

// The hole is decided once for the game; each seat in it then takes its part.
void TeamSkinsHole(const GameHoles& holes, int hole, SeatValues& values, SeatValues& carry,
                   TeamScore kind) {
  if (!HasOpponents(holes)) return;
  const int winner = TeamHoleWinner(holes, hole, kind);
  if (winner != 0) {
    for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
      const bool plays = holes.Plays(seat);
      const int won = winner * (carry[seat] + 1) * TeamSign(seat);
      values[seat] = plays ? WrapAdd(values[seat], won) : values[seat];
      carry[seat] = plays ? 0 : carry[seat];
    }
  } else if (IsLastHole(*holes.round, hole)) {
    // Only the skins carried so far change hands on a halved last hole.
    const int tieWinner = TieWinnerSeat(*holes.game);
    if (tieWinner < 0) return;
    for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
      const int carried = WrapMul(carry[seat], TeamSign(seat));
      const int value = tieWinner < 2 ? WrapAdd(values[seat], carried)
                                      : WrapSub(values[seat], carried);
      values[seat] = holes.Plays(seat) ? value : values[seat];
    }
  } else if (CarriesOver(*holes.game)) {
    for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) carry[seat] += holes.Plays(seat);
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
  if (winner < 0) {
    if (!CarriesOver(*holes.game)) return;
    for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) carry[seat] += holes.Plays(seat);
    return;
  }
  // Every other player in the game pays the skin, whether he scored here or not.
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
    const bool plays = holes.Plays(seat);
    const int skins = carry[seat] + 1;
    const int won = WrapMul(holes.playerCount - 1, skins);
    const int value = winner == seat ? WrapAdd(values[seat], won) : WrapSub(values[seat], skins);
    values[seat] = plays ? value : values[seat];
    carry[seat] = plays && !lastTie ? 0 : carry[seat];
  }
}

void TeamSkinsTotalHole(const GameHoles& holes, int hole, SeatValues& values, SeatValues& carry) {
  TeamSkinsHole(holes, hole, values, carry, TeamScore::kTotal);
}

void TeamSkinsLowBallHole(const GameHoles& holes, int hole, SeatValues& values,
                          SeatValues& carry) {
  TeamSkinsHole(holes, hole, values, carry, TeamScore::kLowBall);
}

int StrokePoints(const GameHoles& holes, int seat, int hole) { return holes.Net(seat, hole); }

void StrokeHole(const GameHoles& holes, int hole, SeatValues& values, SeatValues& /*carry*/) {
  AddHolePoints<StrokePoints>(holes, hole, values);
}

template SeatValues SumHolesWith<SkinsHole>(const GameHoles&, int);
template SeatValues SumHolesWith<TeamSkinsTotalHole>(const GameHoles&, int);
template SeatValues SumHolesWith<TeamSkinsLowBallHole>(const GameHoles&, int);
template SeatValues SumPointsWith<StrokePoints>(const GameHoles&, int);
