// The seventeen game types, indexed by a game entry's gameType.
#include <array>

#include "game_engine.h"
#include "game_rules.h"

namespace {

constexpr uint32_t kPoints = GAMETYPE_HOLE_POINTS;
constexpr uint32_t kStroke = GAMETYPE_HOLE_POINTS | GAMETYPE_LOW_WINS;

constexpr std::array<GameType, GAME_TYPE_COUNT> kGameTable = {{
    {"skins", 0, SkinsHole, SettleRunningTotal},
    {"skins low total", 0, TeamSkinsTotalHole, SettleRunningTotal},
    {"skins low ball", 0, TeamSkinsLowBallHole, SettleRunningTotal},
    {"stroke", kStroke, StrokeHole, SettleBestTotal},
    {"stroke diff.", kStroke, StrokeHole, SettleDifference},
    {"nassau", 0, NassauHole, SettleNassau},
    {"nassau low total", 0, NassauTeamTotalHole, SettleNassau},
    {"nassau low ball", 0, NassauLowBallHole, SettleNassau},
    {"nassau high ball", 0, NassauHighBallHole, SettleNassau},
    {"nassau low/total", 0, NassauLowTotalHole, SettleNassau},
    {"nassau low/high", 0, NassauLowHighHole, SettleNassau},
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
