// The seventeen game types, indexed by a game entry's gameType.
#include <array>

#include "game_engine.h"
#include "game_rules.h"

namespace {

constexpr uint32_t kPoints = GAMETYPE_HOLE_POINTS;
constexpr uint32_t kStroke = GAMETYPE_HOLE_POINTS | GAMETYPE_LOW_WINS;
constexpr uint32_t kTeams = GAMETYPE_TEAMS;

constexpr std::array<GameType, GAME_TYPE_COUNT> kGameTable = {{
    {"skins", 0, SkinsHole, SettleRunningTotal, SumHolesWith<SkinsHole>},
    {"skins low total", kTeams, TeamSkinsTotalHole, SettleRunningTotal, SumHolesWith<TeamSkinsTotalHole>},
    {"skins low ball", kTeams, TeamSkinsLowBallHole, SettleRunningTotal, SumHolesWith<TeamSkinsLowBallHole>},
    {"stroke", kStroke, StrokeHole, SettleBestTotal, SumHolesWith<StrokeHole>},
    {"stroke diff.", kStroke, StrokeHole, SettleDifference, SumHolesWith<StrokeHole>},
    {"nassau", 0, NassauHole, SettleNassau, SumHolesWith<NassauHole>},
    {"nassau low total", kTeams, NassauTeamTotalHole, SettleNassau, SumHolesWith<NassauTeamTotalHole>},
    {"nassau low ball", kTeams, NassauLowBallHole, SettleNassau, SumHolesWith<NassauLowBallHole>},
    {"nassau high ball", kTeams, NassauHighBallHole, SettleNassau, SumHolesWith<NassauHighBallHole>},
    {"nassau low/total", kTeams, NassauLowTotalHole, SettleNassau, SumHolesWith<NassauLowTotalHole>},
    {"nassau low/high", kTeams, NassauLowHighHole, SettleNassau, SumHolesWith<NassauLowHighHole>},
    {"greenies", kPoints, GreenieHole, SettlePoints, SumHolesWith<GreenieHole>},
    {"nicklauses", kPoints, NicklausHole, SettlePoints, SumHolesWith<NicklausHole>},
    {"bingobangobongo", kPoints, BingoBangoBongoHole, SettlePoints, SumHolesWith<BingoBangoBongoHole>},
    {"stableford", kPoints, StablefordHole, SettleDifference, SumHolesWith<StablefordHole>},
    {"british stableford", kPoints, BritishStablefordHole, SettleBestTotal, SumHolesWith<BritishStablefordHole>},
    {"sandies", kPoints, SandieHole, SettlePoints, SumHolesWith<SandieHole>},
}};

}  // namespace

const GameType* FindGameType(int index) {
  if (index < 0 || index >= GAME_TYPE_COUNT) return nullptr;
  return &kGameTable[static_cast<size_t>(index)];
}

const char* GameTypeName(int index) {
  const GameType* type = FindGameType(index);
  return type ? type->name : "";
}
