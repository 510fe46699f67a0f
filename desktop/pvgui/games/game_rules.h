// The hole rules and settlement rules that the game table names, one family per file:
// skins and stroke, nassau, awards and Stableford; the shared settlements beside them.
// Every rule works on the game's net-score table for all four seats at once.
#pragma once

#include "game_engine.h"
#include "game_holes.h"

// Skins and stroke (skins_stroke_rules.cpp).
void SkinsHole(const GameHoles& holes, int hole, SeatValues& values, SeatValues& carry);
void TeamSkinsTotalHole(const GameHoles& holes, int hole, SeatValues& values, SeatValues& carry);
void TeamSkinsLowBallHole(const GameHoles& holes, int hole, SeatValues& values,
                          SeatValues& carry);
void StrokeHole(const GameHoles& holes, int hole, SeatValues& values, SeatValues& carry);
int StrokePoints(const GameHoles& holes, int seat, int hole);  // the net score

// Nassau (nassau_rules.cpp). The individual game's standing of a seat is its holes up
// summed over its matches against every other player.
void NassauHole(const GameHoles& holes, int hole, SeatValues& values, SeatValues& carry);
void NassauTeamTotalHole(const GameHoles& holes, int hole, SeatValues& values,
                         SeatValues& carry);
void NassauLowBallHole(const GameHoles& holes, int hole, SeatValues& values, SeatValues& carry);
void NassauHighBallHole(const GameHoles& holes, int hole, SeatValues& values,
                        SeatValues& carry);
void NassauLowTotalHole(const GameHoles& holes, int hole, SeatValues& values,
                        SeatValues& carry);
void NassauLowHighHole(const GameHoles& holes, int hole, SeatValues& values, SeatValues& carry);
// Front nine, back nine and eighteen; or one bet over the range of a press. With more
// than two players every pair plays its own nassau.
void SettleNassau(const GameHoles& holes, const GameType& type, int endHole, GameShares* shares);

// Awards and Stableford (award_rules.cpp).
void GreenieHole(const GameHoles& holes, int hole, SeatValues& values, SeatValues& carry);
void NicklausHole(const GameHoles& holes, int hole, SeatValues& values, SeatValues& carry);
void BingoBangoBongoHole(const GameHoles& holes, int hole, SeatValues& values,
                         SeatValues& carry);
void SandieHole(const GameHoles& holes, int hole, SeatValues& values, SeatValues& carry);
void StablefordHole(const GameHoles& holes, int hole, SeatValues& values, SeatValues& carry);
void BritishStablefordHole(const GameHoles& holes, int hole, SeatValues& values,
                           SeatValues& carry);
// The points of the four games above whose holes only add up (AddHolePoints).
int BingoBangoBongoPoints(const GameHoles& holes, int seat, int hole);
int SandiePoints(const GameHoles& holes, int seat, int hole);
int StablefordPoints(const GameHoles& holes, int seat, int hole);
int BritishStablefordPoints(const GameHoles& holes, int seat, int hole);

// Settlements shared by several games (settlement_rules.cpp).
void SettleRunningTotal(const GameHoles& holes, const GameType& type, int endHole,
                        GameShares* shares);
void SettleBestTotal(const GameHoles& holes, const GameType& type, int endHole,
                     GameShares* shares);
void SettleDifference(const GameHoles& holes, const GameType& type, int endHole,
                      GameShares* shares);
void SettlePoints(const GameHoles& holes, const GameType& type, int endHole, GameShares* shares);

// The game settled for every seat: its table built on the installed scoring course (or
// the round's, shared by its games) and the type's settlement run on it. Seats outside
// the game, unknown types: 0/1.
GameShares SettleGameShares(const RoundRecord& round, const GameEntry& game, int endHole);
GameShares SettleGameShares(const GameEntry& game, int endHole, RoundHoles* round);
// A result packed into a GameResult, its numerator held to 16 bits.
inline GameResult PackShare(const GameShares& shares, int seat) {
  return MakeGameResult(SaturateNumerator(shares.numerator[seat]), shares.denominator[seat]);
}

// The walks with each hole rule, or with the points of a game whose holes only add up,
// instantiated in the rule's own file.
extern template SeatValues SumHolesWith<SkinsHole>(const GameHoles&, int);
extern template SeatValues SumHolesWith<TeamSkinsTotalHole>(const GameHoles&, int);
extern template SeatValues SumHolesWith<TeamSkinsLowBallHole>(const GameHoles&, int);
extern template SeatValues SumPointsWith<StrokePoints>(const GameHoles&, int);
extern template SeatValues SumHolesWith<NassauHole>(const GameHoles&, int);
extern template SeatValues SumHolesWith<NassauTeamTotalHole>(const GameHoles&, int);
extern template SeatValues SumHolesWith<NassauLowBallHole>(const GameHoles&, int);
extern template SeatValues SumHolesWith<NassauHighBallHole>(const GameHoles&, int);
extern template SeatValues SumHolesWith<NassauLowTotalHole>(const GameHoles&, int);
extern template SeatValues SumHolesWith<NassauLowHighHole>(const GameHoles&, int);
extern template SeatValues SumHolesWith<GreenieHole>(const GameHoles&, int);
extern template SeatValues SumHolesWith<NicklausHole>(const GameHoles&, int);
extern template SeatValues SumPointsWith<BingoBangoBongoPoints>(const GameHoles&, int);
extern template SeatValues SumPointsWith<SandiePoints>(const GameHoles&, int);
extern template SeatValues SumPointsWith<StablefordPoints>(const GameHoles&, int);
extern template SeatValues SumPointsWith<BritishStablefordPoints>(const GameHoles&, int);
