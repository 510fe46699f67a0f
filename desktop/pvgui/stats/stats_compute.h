// Score and performance statistics of one player over a set of rounds: the one
// accumulator of the program, the rows the statistics view, report and page show, and
// the text of every cell. Platform-free.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "records.h"
#include "core/util.h"

// Index of a counter: par-3 holes, par-4 holes, par 5 or more, all holes.
enum ParClass : int {
  PAR_CLASS_3 = 0,
  PAR_CLASS_4 = 1,
  PAR_CLASS_5 = 2,
  PAR_CLASS_ALL = 3,
};
constexpr int PAR_CLASS_COUNT = 4;

using StatsCounter = std::array<int32_t, PAR_CLASS_COUNT>;

// A best or worst round or nine; set exactly when par is not 0.
struct ScoreMark {
  int32_t overPar;
  int32_t par;
  int32_t roundId;
};

struct StatsTotals {
  StatsCounter holeCount, strokeSum, overParSum, fairwayChances;
  StatsCounter eagles, birdies, pars, bogeys, doubleBogeys, triplePlus;
  StatsCounter puttHoleCount, puttSum, zeroPutts, onePutts, twoPutts, threePutts;
  StatsCounter greensHit, girPuttSum, fairwaysHit, bunkerHoles, sandSaves;
  StatsCounter driveCount, driveSum, penaltySum;
  int32_t roundCount, puttRoundCount;
  RecordTime firstDate, lastDate;  // 0 = none yet
  ScoreMark low18, high18, low9, high9;
  double average18, average9;
  bool statsInYards;     // drive lengths in yards (else meters); kept by StatsReset
  StatsCounter unitOne;  // 1 in every class: the denominator of the total rows
  StatsCounter fairwayUnit;  // 1 in the classes whose holes have a fairway (not par 3)
};

// The accumulator, read by the view, the report and the page.
const StatsTotals& StatsCurrent();
// Yards (true, the default) or meters for drive lengths; the view sets it at a reload.
void StatsSetUnitsYards(bool yards);

void StatsReset();
// Counts the round for the player, reading its course through the database library.
// 0 when the player is in no slot, the course cannot be read or the player's tee index
// is not one of the course's five.
int StatsAddRound(int playerId, const RoundRecord& round);
// The same on a course the caller has read.
int StatsAddRoundOnCourse(int playerId, const RoundRecord& round, const CourseRecord& course);
void StatsComputeAverages();

// Rows of the score statistics table.
struct ScoreRow {
  int titleId;
  ScoreMark StatsTotals::*mark;  // or nullptr for an average row
  double StatsTotals::*average;  // or nullptr for a mark row
};
constexpr int SCORE_ROW_COUNT = 6;
const std::array<ScoreRow, SCORE_ROW_COUNT>& ScoreRows();

// Rows of the performance statistics table; label and blank rows have no counters.
struct PerfRow {
  int titleId;  // 0 = no title
  bool percent;
  StatsCounter StatsTotals::*numerator;
  StatsCounter StatsTotals::*denominator;
  const char* format;
};
constexpr int PERF_ROW_COUNT = 40;
const std::array<PerfRow, PERF_ROW_COUNT>& PerfRows();

// Text of one cell (row 0..39, ParClass); empty where there is nothing to divide.
// Whole-number cells round a value exactly halfway away from zero (12.5 % -> "13 %").
// Returns the length; a text that does not fit is left empty.
int PerfCellText(int row, int parClass, char* text, size_t textSize);
// The all-holes bar of a percentage row: nonzero with the fraction when it has one.
int PerfBarFraction(int row, int* numerator, int* denominator);

struct ScoreRowText {
  char date[32];
  char par[16];
  char score[16];
  char vsPar[16];
  char course[40];
};
// The five cells of a score row (0..5), records read through the database library.
// Returns 0 for a row index outside the table (cells then empty).
int ScoreRowCells(int row, ScoreRowText* cells);
