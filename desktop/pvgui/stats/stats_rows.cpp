// The rows of the two statistics tables and the text of their cells.
#include <cmath>
#include <cstdio>

#include "bounded_text.h"
#include "lcwin.h"
#include "stats_compute.h"

namespace {

using T = StatsTotals;

// Each row names either a mark (a single round) or an average and leaves the other null.
// ScoreRowCells picks its path by that, so a row with both would show only the average.
constexpr std::array<ScoreRow, SCORE_ROW_COUNT> SCORE_ROWS = {{
    {29, &T::low18, nullptr},
    {30, &T::high18, nullptr},
    {31, &T::low9, nullptr},
    {32, &T::high9, nullptr},
    {33, nullptr, &T::average18},
    {34, nullptr, &T::average9},
}};

// PerfCellText recognises averages by comparing this pointer, not the text behind it. A row that
// should keep its two decimals has to use this constant, as a separate literal of the same text
// may be rounded to a whole number.
constexpr const char* AVERAGE = "%5.2f";
constexpr const char* PERCENT = "%5.0f %%";
constexpr const char* COUNT = "%5.0f";

// These three numbers describe LEAD_ROWS by position: rows 8 to 22 are the percentages and 25 is
// its length. Adding or moving a row there means changing them too.
constexpr int FIRST_PERCENT_ROW = 8;  // "Greens in regulation"
constexpr int PERCENT_ROW_COUNT = 15;
constexpr int FIRST_TOTAL_ROW = 25;

// In display order. A row without numerator and denominator has no numbers, and title 0 makes it a
// spacer. A percentage row needs both, because PerfBarFraction reads them without a null check.
constexpr std::array<PerfRow, FIRST_TOTAL_ROW> LEAD_ROWS = {{
    {35, false, &T::strokeSum, &T::holeCount, AVERAGE},
    {36, false, &T::overParSum, &T::holeCount, AVERAGE},
    {37, false, &T::puttSum, &T::puttHoleCount, AVERAGE},
    {38, false, &T::girPuttSum, &T::greensHit, AVERAGE},
    {67, false, &T::driveSum, &T::driveCount, "%5.0f"},
    {39, false, &T::penaltySum, &T::holeCount, AVERAGE},
    {0, false, nullptr, nullptr, nullptr},
    {54, false, nullptr, nullptr, nullptr},  // "Percentages:"
    {40, true, &T::greensHit, &T::puttHoleCount, PERCENT},
    {41, true, &T::fairwaysHit, &T::fairwayChances, PERCENT},
    {17, true, &T::sandSaves, &T::bunkerHoles, PERCENT},
    {66, true, &T::bunkerHoles, &T::holeCount, PERCENT},
    {14, true, &T::penaltySum, &T::holeCount, PERCENT},
    {43, true, &T::eagles, &T::holeCount, PERCENT},
    {44, true, &T::birdies, &T::holeCount, PERCENT},
    {45, true, &T::pars, &T::holeCount, PERCENT},
    {52, true, &T::bogeys, &T::holeCount, PERCENT},
    {46, true, &T::doubleBogeys, &T::holeCount, PERCENT},
    {47, true, &T::triplePlus, &T::holeCount, PERCENT},
    {48, true, &T::zeroPutts, &T::puttHoleCount, PERCENT},
    {49, true, &T::onePutts, &T::puttHoleCount, PERCENT},
    {50, true, &T::twoPutts, &T::puttHoleCount, PERCENT},
    {51, true, &T::threePutts, &T::puttHoleCount, PERCENT},
    {0, false, nullptr, nullptr, nullptr},
    {55, false, nullptr, nullptr, nullptr},  // "Totals:"
}};

// The total rows repeat the percentage rows as bare counts; par 3s have no fairway, so
// their fairway count stays empty as its percentage does.
constexpr std::array<PerfRow, PERF_ROW_COUNT> BuildPerfRows() {
  // Copies the lead rows, then adds one count row for each of the 15 percentage rows, so
  // PERF_ROW_COUNT must be at least 40. Row 9, the fairways, returns as row 26. Counts go through
  // the same division as other cells, which is why they need a unit as denominator.
  std::array<PerfRow, PERF_ROW_COUNT> rows{};
  for (int i = 0; i < FIRST_TOTAL_ROW; ++i) rows[i] = LEAD_ROWS[i];
  for (int i = 0; i < PERCENT_ROW_COUNT; ++i) {
    const PerfRow& percent = LEAD_ROWS[FIRST_PERCENT_ROW + i];
    const auto unit = percent.numerator == &T::fairwaysHit ? &T::fairwayUnit : &T::unitOne;
    rows[FIRST_TOTAL_ROW + i] = {percent.titleId, false, percent.numerator, unit, COUNT};
  }
  return rows;
}

constexpr std::array<PerfRow, PERF_ROW_COUNT> PERF_ROWS = BuildPerfRows();

// A number cut short would read as another number: a text that does not fit is empty.
int Finish(char* text, size_t size, int written) {
  // snprintf returns the length the full text would need, without the ending zero. A result equal
  // to size is therefore already cut: 8 characters do not fit in 8 bytes.
  if (written >= 0 && static_cast<size_t>(written) < size) return written;
  text[0] = 0;
  return 0;
}

// Ends each text at its first byte, so a caller may pass a struct it has not initialised.
void ClearCells(ScoreRowText* cells) {
  cells->date[0] = cells->par[0] = cells->score[0] = cells->vsPar[0] = cells->course[0] = 0;
}

}  // namespace

const std::array<ScoreRow, SCORE_ROW_COUNT>& ScoreRows() { return SCORE_ROWS; }

const std::array<PerfRow, PERF_ROW_COUNT>& PerfRows() { return PERF_ROWS; }

// Writes one cell and returns its length, 0 for an empty one. A zero denominator leaves the cell
// empty, while a zero numerator prints as 0. For 3 of 8 in a percentage row, 37.5 is rounded to 38
// and printed with its sign.
int PerfCellText(int row, int parClass, char* text, size_t textSize) {
  if (!text || textSize == 0) return 0;
  text[0] = 0;
  if (row < 0 || row >= PERF_ROW_COUNT || parClass < 0 || parClass >= PAR_CLASS_COUNT) return 0;
  const PerfRow& r = PERF_ROWS[row];
  if (!r.numerator || !r.denominator) return 0;
  const StatsTotals& t = StatsCurrent();
  const int32_t denominator = (t.*r.denominator)[parClass];
  if (denominator == 0) return 0;
  double value = static_cast<double>((t.*r.numerator)[parClass]) / denominator;
  if (r.percent) value *= 100;
  // Whole-number cells (percentages, drive lengths, counts) round a value exactly
  // halfway away from zero: 12.5 % reads "13 %". The rule is fixed here, not left to
  // printf, whose choice for ties differs between C libraries.
  if (r.format != AVERAGE) value = std::round(value);
  return Finish(text, textSize, std::snprintf(text, textSize, r.format, value));
}

// Gives the raw counts over all pars for a row's bar. It returns 0 for rows that are not
// percentages and when either count is zero, and then leaves both outputs untouched, so callers
// set them first.
int PerfBarFraction(int row, int* numerator, int* denominator) {
  if (row < 0 || row >= PERF_ROW_COUNT) return 0;
  const PerfRow& r = PERF_ROWS[row];
  if (!r.percent) return 0;
  const StatsTotals& t = StatsCurrent();
  const int32_t num = (t.*r.numerator)[PAR_CLASS_ALL];
  const int32_t den = (t.*r.denominator)[PAR_CLASS_ALL];
  if (num == 0 || den == 0) return 0;
  if (numerator) *numerator = num;
  if (denominator) *denominator = den;
  return 1;
}

// Returns 1 for a valid row even if its cells stay empty, and 0 only for a null pointer or a row
// out of range. A mark's round and course are read from the database on each call.
int ScoreRowCells(int row, ScoreRowText* cells) {
  if (!cells) return 0;
  ClearCells(cells);
  if (row < 0 || row >= SCORE_ROW_COUNT) return 0;
  const ScoreRow& r = SCORE_ROWS[row];
  const StatsTotals& t = StatsCurrent();
  if (r.average) {
    const double value = t.*r.average;
    if (value != 0) Finish(cells->score, sizeof cells->score,
                           std::snprintf(cells->score, sizeof cells->score, "%5.2f", value));
    return 1;
  }
  const ScoreMark& mark = t.*r.mark;
  // Par 0 means that no round has set this mark, so the cells stay empty.
  if (mark.par == 0) return 1;
  std::snprintf(cells->par, sizeof cells->par, "%d", mark.par);
  // The mark holds the par and the difference, and the score is their sum: par 72 and -3 give 69.
  // It is added in 64 bits so that it can't overflow.
  std::snprintf(cells->score, sizeof cells->score, "%lld",
                static_cast<long long>(mark.par) + mark.overPar);
  std::snprintf(cells->vsPar, sizeof cells->vsPar, "%d", mark.overPar);
  RoundRecord round;
  // If the round can't be read, the numbers already written stay and only the date and course are
  // missing.
  if (!LcWinGetRecordByID(RECORD_ROUND, &round, mark.roundId)) return 1;
  FormatRecordDate(cells->date, static_cast<int>(sizeof cells->date), round.startTime);
  CourseRecord course;
  if (LcWinGetRecordByID(RECORD_COURSE, &course, round.courseId))
    CopyText(cells->course, sizeof cells->course, FieldText(course.name));
  return 1;
}
