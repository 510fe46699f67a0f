// The betting games of a round: the table of game types, the hole walk, packed results
// and money. Platform-free; the rules live beside this file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "records.h"

constexpr int GAME_TYPE_COUNT = 17;

// Game type kind flags.
constexpr uint32_t GAMETYPE_HOLE_POINTS = 0x01;  // each hole stands alone; totals are sums
constexpr uint32_t GAMETYPE_LOW_WINS = 0x02;     // lowest total is best
constexpr uint32_t GAMETYPE_TEAMS = 0x04;        // seats 0 and 1 play seats 2 and 3

// A result as a fraction of the wager: signed 16-bit numerator in the low half,
// signed 16-bit denominator in the high half. The empty result is 0/1.
using GameResult = uint32_t;
constexpr GameResult MakeGameResult(int numerator, int denominator) {
  return (static_cast<uint32_t>(static_cast<uint16_t>(denominator)) << 16) |
         static_cast<uint16_t>(numerator);
}
constexpr int ResultNumerator(GameResult r) { return static_cast<int16_t>(r & 0xFFFF); }
constexpr int ResultDenominator(GameResult r) { return static_cast<int16_t>(r >> 16); }
constexpr GameResult GAME_RESULT_EMPTY = 0x00010000;

struct GameType;
struct GameHoles;
struct GameShares;
using SeatValues = std::array<int, ROUND_MAX_PLAYERS>;

// Called once per hole of the game's walk for every seat at once, with the game's
// net-score table: may change each seat's running value and carry count.
using HoleRule = void (*)(const GameHoles& holes, int hole, SeatValues& values,
                          SeatValues& carry);
// Every seat's exact result of the game; endHole -1 = the whole round.
using SettleRule = void (*)(const GameHoles& holes, const GameType& type, int endHole,
                            GameShares* shares);
// Every seat's running value after walking the game's holes with its hole rule.
using HoleSum = SeatValues (*)(const GameHoles& holes, int endHole);

struct GameType {
  const char* name;
  uint32_t flags;
  HoleRule holeRule;
  SettleRule settleRule;
  HoleSum sumHoles;  // the walk with holeRule (or its points summed, where holes only add up)
};

// Name of a game type; "" outside 0..16.
const char* GameTypeName(int index);
// The table row, or nullptr outside 0..16.
const GameType* FindGameType(int index);

// The used game entries of a round: gameCount clamped to 0..15.
int RoundGameCount(const RoundRecord& round);

// Running value of the seat after walking its holes; 0 if it does not take part.
int SumGameHoles(const RoundRecord& round, const GameEntry& game, int seat, int endHole);
GameResult GetGameResult(const RoundRecord& round, const GameEntry& game, int seat, int endHole);
// One scorecard game row: 18 hole values and the OUT, IN, TOT totals. A course given
// here is the scoring course for the walk (the installed one is put back after);
// nullptr walks on the installed one.
void WalkGameCard(const RoundRecord& round, const CourseRecord* course, const GameEntry& game,
                  int seat, int perHole[HOLE_COUNT], int totals[3]);
// Money of the seat over all games, in hundredths (signed); text = |amount| as currency.
// Each game's money is shared out to the cent, so the seats of a game add up to 0.
int GetMoneyTotal(const RoundRecord& round, int seat, int endHole, char* text, size_t textSize);

// Every seat at once, with the same answers as the calls above seat by seat; cheaper
// where a game's settlement compares the seats (the results panel settles them all).
void GetGameResults(const RoundRecord& round, const GameEntry& game, int endHole,
                    GameResult results[ROUND_MAX_PLAYERS]);
void GetMoneyTotals(const RoundRecord& round, int endHole, int amounts[ROUND_MAX_PLAYERS]);

// Every game of the round settled once for every seat: the results (0/1 past the used
// entries, for unknown types and for seats outside a game), each game's money per seat
// in hundredths, and each seat's money over the round.
struct RoundSettlement {
  GameResult results[ROUND_MAX_GAMES][ROUND_MAX_PLAYERS];
  int gameMoney[ROUND_MAX_GAMES][ROUND_MAX_PLAYERS];
  int money[ROUND_MAX_PLAYERS];
};
void SettleRound(const RoundRecord& round, int endHole, RoundSettlement* settlement);

// Texts; each returns the length written.
int FormatGameResult(GameResult result, char* text, size_t textSize);
int FormatCardValue(int value, char* text, size_t textSize, bool isSigned);
int FormatMoney(char* text, size_t textSize, int whole, int cents);

// The scoring course supplies pars and stroke indexes to the rules while a card, panel
// or page is computed. Without one every par and handicap stroke reads as 0.
void InstallScoringCourse(const CourseRecord* course);
void RemoveScoringCourse();
const CourseRecord* ScoringCourse();

// Installs a course (nullptr: none) for the length of a scope and puts back the one
// installed before.
class ScopedScoringCourse {
 public:
  explicit ScopedScoringCourse(const CourseRecord* course) : previous_(ScoringCourse()) {
    InstallScoringCourse(course);
  }
  ~ScopedScoringCourse() { InstallScoringCourse(previous_); }
  ScopedScoringCourse(const ScopedScoringCourse&) = delete;
  ScopedScoringCourse& operator=(const ScopedScoringCourse&) = delete;

 private:
  const CourseRecord* previous_;
};
