// The seventeen game types, indexed by a game entry's gameType.
#include <array>

#include "game_engine.h"
#include "game_rules.h"

namespace {

// WalkGameCard clears the values before each hole of a type with this flag, so a cell holds that
// hole's points alone and the nines are added up; without it the values run on and the nines are
// read from holes 9 and 18.
constexpr uint32_t POINTS = GAMETYPE_HOLE_POINTS;
constexpr uint32_t STROKE = GAMETYPE_HOLE_POINTS | GAMETYPE_LOW_WINS;
constexpr uint32_t TEAMS = GAMETYPE_TEAMS;

// Row order is fixed by the gameType in the records: moving a row would settle them as another
// game. The last column must walk the same scoring as the row's hole rule, and SettleNassau picks
// the team form by that rule, playing pair matches when none fits.
constexpr std::array<GameType, GAME_TYPE_COUNT> GAME_TABLE = {{
    {"skins", 0, SkinsHole, SettleRunningTotal, SumHolesWith<SkinsHole>},
    {"skins low total", TEAMS, TeamSkinsTotalHole, SettleRunningTotal, SumHolesWith<TeamSkinsTotalHole>},
    {"skins low ball", TEAMS, TeamSkinsLowBallHole, SettleRunningTotal, SumHolesWith<TeamSkinsLowBallHole>},
    {"stroke", STROKE, StrokeHole, SettleBestTotal, SumPointsWith<StrokePoints>},
    {"stroke diff.", STROKE, StrokeHole, SettleDifference, SumPointsWith<StrokePoints>},
    {"nassau", 0, NassauHole, SettleNassau, SumHolesWith<NassauHole>},
    {"nassau low total", TEAMS, NassauTeamTotalHole, SettleNassau, SumHolesWith<NassauTeamTotalHole>},
    {"nassau low ball", TEAMS, NassauLowBallHole, SettleNassau, SumHolesWith<NassauLowBallHole>},
    {"nassau high ball", TEAMS, NassauHighBallHole, SettleNassau, SumHolesWith<NassauHighBallHole>},
    {"nassau low/total", TEAMS, NassauLowTotalHole, SettleNassau, SumHolesWith<NassauLowTotalHole>},
    {"nassau low/high", TEAMS, NassauLowHighHole, SettleNassau, SumHolesWith<NassauLowHighHole>},
    {"greenies", POINTS, GreenieHole, SettlePoints, SumHolesWith<GreenieHole>},
    {"nicklauses", POINTS, NicklausHole, SettlePoints, SumHolesWith<NicklausHole>},
    {"bingobangobongo", POINTS, BingoBangoBongoHole, SettlePoints, SumPointsWith<BingoBangoBongoPoints>},
    {"stableford", POINTS, StablefordHole, SettleDifference, SumPointsWith<StablefordPoints>},
    {"british stableford", POINTS, BritishStablefordHole, SettleBestTotal, SumPointsWith<BritishStablefordPoints>},
    {"sandies", POINTS, SandieHole, SettlePoints, SumPointsWith<SandiePoints>},
}};

}  // namespace

const GameType* FindGameType(int index) {
  // The index comes from a record and may hold any int: 16 gives sandies, while -1 or 17 gives
  // nullptr, which callers must check.
  if (index < 0 || index >= GAME_TYPE_COUNT) return nullptr;
  return &GAME_TABLE[static_cast<size_t>(index)];
}

const char* GameTypeName(int index) {
  const GameType* type = FindGameType(index);
  return type ? type->name : "";
}
