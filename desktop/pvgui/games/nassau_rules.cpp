// Nassau: match play by holes up, each nine starting level, settled as front nine, back
// nine and eighteen; a press is one more bet over a later stretch.
#include "game_math.h"
#include "game_rules.h"
#include "hole_scoring.h"

namespace {

enum class Compare { kTeamTotal, kLowBall, kHighBall };

int Sign(int64_t value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

void StartNine(int hole, int* value) {
  if (hole == 0 || hole == 9) *value = 0;
}

// Against the field: every seat that did not win the hole alone loses it.
int FieldPoint(const HoleBest& hb, int seat) {
  if (hb.countAtBest != 1) return 0;
  return hb.nets[seat] == hb.best ? 1 : -1;
}

// One team comparison on the four nets: +1 for the seat's side when its team is lower.
int TeamPoint(const std::array<int, ROUND_MAX_PLAYERS>& nets, int seat, Compare kind) {
  int64_t teamA, teamB;
  switch (kind) {
    case Compare::kTeamTotal:
      teamA = int64_t{nets[0]} + nets[1];
      teamB = int64_t{nets[2]} + nets[3];
      break;
    case Compare::kLowBall:
      teamA = nets[0] < nets[1] ? nets[0] : nets[1];
      teamB = nets[2] < nets[3] ? nets[2] : nets[3];
      break;
    default:
      teamA = nets[0] > nets[1] ? nets[0] : nets[1];
      teamB = nets[2] > nets[3] ? nets[2] : nets[3];
      break;
  }
  return teamA < teamB ? TeamSign(seat) : teamA > teamB ? -TeamSign(seat) : 0;
}

// The comparisons of each team form, in the order they are made on a hole.
struct TeamForm {
  HoleRule rule;
  Compare first;
  bool twoWay;
  Compare second;
};

int TeamHolePoints(const std::array<int, ROUND_MAX_PLAYERS>& nets, int seat,
                   const TeamForm& form) {
  int points = TeamPoint(nets, seat, form.first);
  if (form.twoWay) points += TeamPoint(nets, seat, form.second);
  return points;
}

// The nets are taken once and serve both comparisons of a two-way hole.
void TeamNassauHole(const RoundRecord& round, const GameEntry& game, int seat, int hole,
                    int* value, const TeamForm& form) {
  const std::array<int, ROUND_MAX_PLAYERS> nets = AllNets(round, game, hole);
  StartNine(hole, value);
  *value += TeamHolePoints(nets, seat, form);
}

const TeamForm kTeamTotal{NassauTeamTotalHole, Compare::kTeamTotal, false, Compare::kTeamTotal};
const TeamForm kLowBall{NassauLowBallHole, Compare::kLowBall, false, Compare::kLowBall};
const TeamForm kHighBall{NassauHighBallHole, Compare::kHighBall, false, Compare::kHighBall};
const TeamForm kLowTotal{NassauLowTotalHole, Compare::kLowBall, true, Compare::kTeamTotal};
const TeamForm kLowHigh{NassauLowHighHole, Compare::kLowBall, true, Compare::kHighBall};

const TeamForm* FindTeamForm(HoleRule rule) {
  for (const TeamForm* form : {&kTeamTotal, &kLowBall, &kHighBall, &kLowTotal, &kLowHigh})
    if (form->rule == rule) return form;
  return nullptr;
}

using Values = std::array<int, ROUND_MAX_PLAYERS>;

// Every seat's standing over first..last at once: each hole is looked at once for all.
Values NassauStretchAll(const RoundRecord& round, const GameEntry& game, const GameType& type,
                        int first, int last) {
  if (first < 0) first = 0;
  if (last > HOLE_COUNT - 1) last = HOLE_COUNT - 1;
  Values values{};
  const TeamForm* form = FindTeamForm(type.holeRule);
  for (int hole = first; hole <= last; ++hole) {
    if (form) {
      const std::array<int, ROUND_MAX_PLAYERS> nets = AllNets(round, game, hole);
      for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
        StartNine(hole, &values[seat]);
        values[seat] += TeamHolePoints(nets, seat, *form);
      }
    } else if (type.holeRule == NassauHole) {
      const HoleBest hb = BestOnHole(round, game, hole);
      for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
        StartNine(hole, &values[seat]);
        values[seat] += FieldPoint(hb, seat);
      }
    } else {
      int unusedCarry = 0;
      for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat)
        type.holeRule(round, game, seat, hole, &values[seat], &unusedCarry);
    }
  }
  return values;
}

// Calls the hole rule on every hole of first..last (held to the card), scored or not.
int NassauStretch(const RoundRecord& round, const GameEntry& game, const GameType& type,
                  int seat, int first, int last) {
  if (first < 0) first = 0;
  if (last > HOLE_COUNT - 1) last = HOLE_COUNT - 1;
  int value = 0;
  int unusedCarry = 0;
  for (int hole = first; hole <= last; ++hole)
    type.holeRule(round, game, seat, hole, &value, &unusedCarry);
  return value;
}

}  // namespace

void NassauHole(const RoundRecord& round, const GameEntry& game, int seat, int hole, int* value,
                int* /*carry*/) {
  const HoleBest hb = BestOnHole(round, game, hole);
  StartNine(hole, value);
  *value += FieldPoint(hb, seat);
}

void NassauTeamTotalHole(const RoundRecord& round, const GameEntry& game, int seat, int hole,
                         int* value, int* /*carry*/) {
  TeamNassauHole(round, game, seat, hole, value, kTeamTotal);
}

void NassauLowBallHole(const RoundRecord& round, const GameEntry& game, int seat, int hole,
                       int* value, int* /*carry*/) {
  TeamNassauHole(round, game, seat, hole, value, kLowBall);
}

void NassauHighBallHole(const RoundRecord& round, const GameEntry& game, int seat, int hole,
                        int* value, int* /*carry*/) {
  TeamNassauHole(round, game, seat, hole, value, kHighBall);
}

void NassauLowTotalHole(const RoundRecord& round, const GameEntry& game, int seat, int hole,
                        int* value, int* /*carry*/) {
  TeamNassauHole(round, game, seat, hole, value, kLowTotal);
}

void NassauLowHighHole(const RoundRecord& round, const GameEntry& game, int seat, int hole,
                       int* value, int* /*carry*/) {
  TeamNassauHole(round, game, seat, hole, value, kLowHigh);
}

GameResult SettleNassau(const RoundRecord& round, const GameEntry& game, const GameType& type,
                        int seat, int /*endHole*/) {
  if (!ValidSeat(seat) || !TakesPart(game, seat) || !type.holeRule) return GAME_RESULT_EMPTY;
  if (game.firstHole != 0) {
    // A press, or a bet that starts later: one unit over its own stretch.
    return MakeGameResult(Sign(NassauStretch(round, game, type, seat, game.firstHole,
                                             game.lastHole)), 1);
  }
  const int front = NassauStretch(round, game, type, seat, 0, 8);
  const int back = NassauStretch(round, game, type, seat, 9, 17);
  return MakeGameResult(Sign(front) + Sign(back) + Sign(int64_t{front} + back), 1);
}

void SettleNassauAllSeats(const RoundRecord& round, const GameEntry& game, const GameType& type,
                          GameResult results[ROUND_MAX_PLAYERS]) {
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) results[seat] = GAME_RESULT_EMPTY;
  if (!type.holeRule) return;
  if (game.firstHole != 0) {
    const Values values = NassauStretchAll(round, game, type, game.firstHole, game.lastHole);
    for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat)
      if (TakesPart(game, seat)) results[seat] = MakeGameResult(Sign(values[seat]), 1);
    return;
  }
  const Values front = NassauStretchAll(round, game, type, 0, 8);
  const Values back = NassauStretchAll(round, game, type, 9, 17);
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat)
    if (TakesPart(game, seat))
      results[seat] = MakeGameResult(
          Sign(front[seat]) + Sign(back[seat]) + Sign(int64_t{front[seat]} + back[seat]), 1);
}
