// The seventeen game types, indexed by a game entry's gameType.
#include <array>

#include "game_engine.h"
#include "game_rules.h"

namespace {

constexpr uint32_t kPoints = GAMETYPE_HOLE_POINTS;
constexpr uint32_t kStroke = GAMETYPE_HOLE_POINTS | GAMETYPE_LOW_WINS;
constexpr uint32_t kTeams = GAMETYPE_TEAMS;

constexpr std::array<GameType, GAME_TYPE_COUNT> kGameTable = {{
    {"skins", 0, SkinsHole, SettleRunningTotal},
    {"skins low total", kTeams, TeamSkinsTotalHole, SettleRunningTotal},
    {"skins low ball", kTeams, TeamSkinsLowBallHole, SettleRunningTotal},
    {"stroke", kStroke, StrokeHole, SettleBestTotal},
    {"stroke diff.", kStroke, StrokeHole, SettleDifference},
    {"nassau", 0, NassauHole, SettleNassau},
    {"nassau low total", kTeams, NassauTeamTotalHole, SettleNassau},
    {"nassau low ball", kTeams, NassauLowBallHole, SettleNassau},
    {"nassau high ball", kTeams, NassauHighBallHole, SettleNassau},
    {"nassau low/total", kTeams, NassauLowTotalHole, SettleNassau},
    {"nassau low/high", kTeams, NassauLowHighHole, SettleNassau},
    {"greenies", kPoints, GreenieHole, SettlePoints},
    {"nicklauses", kPoints, NicklausHole, SettlePoints},
    {"bingobangobongo", kPoints, BingoBangoBongoHole, SettlePoints},
    {"stableford", kPoints, StablefordHole, SettleDifference},
    {"british stableford", kPoints, BritishStablefordHole, SettleBestTotal},
    {"sandies", kPoints, SandieHole, SettlePoints},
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
