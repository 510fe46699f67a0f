// The hole rules and settlement rules that the game table names, one family per file:
// skins and stroke, nassau, awards and Stableford; the shared settlements beside them.
#pragma once

#include "game_engine.h"

// Skins and stroke (skins_stroke_rules.cpp).
void SkinsHole(const RoundRecord& round, const GameEntry& game, int seat, int hole, int* value,
               int* carry);
void TeamSkinsTotalHole(const RoundRecord& round, const GameEntry& game, int seat, int hole,
                        int* value, int* carry);
void TeamSkinsLowBallHole(const RoundRecord& round, const GameEntry& game, int seat, int hole,
                          int* value, int* carry);
void StrokeHole(const RoundRecord& round, const GameEntry& game, int seat, int hole, int* value,
                int* carry);

// Nassau (nassau_rules.cpp).
void NassauHole(const RoundRecord& round, const GameEntry& game, int seat, int hole, int* value,
                int* carry);
void NassauTeamTotalHole(const RoundRecord& round, const GameEntry& game, int seat, int hole,
                         int* value, int* carry);
void NassauLowBallHole(const RoundRecord& round, const GameEntry& game, int seat, int hole,
                       int* value, int* carry);
void NassauHighBallHole(const RoundRecord& round, const GameEntry& game, int seat, int hole,
                        int* value, int* carry);
void NassauLowTotalHole(const RoundRecord& round, const GameEntry& game, int seat, int hole,
                        int* value, int* carry);
void NassauLowHighHole(const RoundRecord& round, const GameEntry& game, int seat, int hole,
                       int* value, int* carry);
// Front nine, back nine and eighteen; or one bet over the range of a press.
GameResult SettleNassau(const RoundRecord& round, const GameEntry& game, const GameType& type,
                        int seat, int endHole);

// SettleNassau for every seat at once; seats outside get 0/1.
void SettleNassauAllSeats(const RoundRecord& round, const GameEntry& game, const GameType& type,
                          GameResult results[ROUND_MAX_PLAYERS]);

// Awards and Stableford (award_rules.cpp).
void GreenieHole(const RoundRecord& round, const GameEntry& game, int seat, int hole, int* value,
                 int* carry);
void NicklausHole(const RoundRecord& round, const GameEntry& game, int seat, int hole,
                  int* value, int* carry);
void BingoBangoBongoHole(const RoundRecord& round, const GameEntry& game, int seat, int hole,
                         int* value, int* carry);
void SandieHole(const RoundRecord& round, const GameEntry& game, int seat, int hole, int* value,
                int* carry);
void StablefordHole(const RoundRecord& round, const GameEntry& game, int seat, int hole,
                    int* value, int* carry);
void BritishStablefordHole(const RoundRecord& round, const GameEntry& game, int seat, int hole,
                           int* value, int* carry);

// Settlements shared by several games (settlement_rules.cpp).
GameResult SettleRunningTotal(const RoundRecord& round, const GameEntry& game,
                              const GameType& type, int seat, int endHole);
GameResult SettleBestTotal(const RoundRecord& round, const GameEntry& game, const GameType& type,
                           int seat, int endHole);
GameResult SettleDifference(const RoundRecord& round, const GameEntry& game,
                            const GameType& type, int seat, int endHole);
GameResult SettlePoints(const RoundRecord& round, const GameEntry& game, const GameType& type,
                        int seat, int endHole);

// Every seat's result of one game, as the game's settlement gives it seat by seat, with
// the walks that the comparing settlements share done once. Seats outside get 0/1.
void SettleAllSeats(const RoundRecord& round, const GameEntry& game, const GameType& type,
                    int endHole, GameResult results[ROUND_MAX_PLAYERS]);
