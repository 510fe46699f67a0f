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

enum class TeamScore { kTotal, kLowBall };

void TeamSkinsHole(const RoundRecord& round, const GameEntry& game, int seat, int hole,
                   int* value, int* carry, TeamScore kind) {
  const std::array<int, ROUND_MAX_PLAYERS> nets = AllNets(round, game, hole);
  int64_t teamA, teamB;
  if (kind == TeamScore::kTotal) {
    teamA = int64_t{nets[0]} + nets[1];
    teamB = int64_t{nets[2]} + nets[3];
  } else {
    teamA = nets[0] < nets[1] ? nets[0] : nets[1];
    teamB = nets[2] < nets[3] ? nets[2] : nets[3];
  }
  const int sign = TeamSign(seat);
  const int skins = *carry + 1;
  if (teamA != teamB) {
    *value = WrapAdd(*value, teamA < teamB ? skins * sign : -skins * sign);
    *carry = 0;
    return;
  }
  if (IsLastHole(round, hole)) {
    // Only the skins carried so far change hands on a halved last hole.
    const int winner = TieWinnerSeat(game);
    if (winner < 0) return;
    const int carried = WrapMul(*carry, sign);
    *value = winner < 2 ? WrapAdd(*value, carried) : WrapSub(*value, carried);
    return;
  }
  if (CarriesOver(game)) ++*carry;
}

}  // namespace

void SkinsHole(const RoundRecord& round, const GameEntry& game, int seat, int hole, int* value,
               int* carry) {
  const HoleBest hb = BestOnHole(round, game, hole);
  const int skins = *carry + 1;
  const int won = (hb.participants - 1) * skins;
  if (hb.countAtBest == 1) {
    *value = hb.nets[seat] == hb.best ? WrapAdd(*value, won) : WrapSub(*value, skins);
    *carry = 0;
    return;
  }
  if (hb.countAtBest == 0) return;  // nobody under the starting best of 100
  if (IsLastHole(round, hole)) {
    // The flagged seat takes a halved last hole, tied or not; carry or no carry.
    const int winner = TieWinnerSeat(game);
    if (winner < 0) return;
    *value = winner == seat ? WrapAdd(*value, won) : WrapSub(*value, skins);
    return;
  }
  if (CarriesOver(game)) ++*carry;
}

void TeamSkinsTotalHole(const RoundRecord& round, const GameEntry& game, int seat, int hole,
                        int* value, int* carry) {
  TeamSkinsHole(round, game, seat, hole, value, carry, TeamScore::kTotal);
}

void TeamSkinsLowBallHole(const RoundRecord& round, const GameEntry& game, int seat, int hole,
                          int* value, int* carry) {
  TeamSkinsHole(round, game, seat, hole, value, carry, TeamScore::kLowBall);
}

void StrokeHole(const RoundRecord& round, const GameEntry& game, int seat, int hole, int* value,
                int* /*carry*/) {
  *value = WrapAdd(*value, NetScore(round, game, hole, seat));
}
