// Readings of the records that several views, editors and reports share.
#pragma once

#include <string>
#include <string_view>

#include "records.h"

// Named tees counted from index 0, stopping at the first empty name.
int TeeCount(const CourseRecord& course);

// Sum of the hole pars of a tee: the par the editors show (not the stored teePar).
int TeeParForDisplay(const CourseRecord& course, int tee);

// fullName when it is not empty, else shortName.
std::string_view PlayerDisplayName(const PlayerRecord& player);

// The handicap column text; empty for an unknown kind.
std::string FormatHandicap(const PlayerRecord& player);

// The patterns of the three handicap texts, each with "%d" slots filled by hand:
// the handicap and the average score one slot, the USGA index two (whole, tenth).
struct HandicapPatterns {
  std::string_view handicap;   // "Handicap: %d"
  std::string_view usgaIndex;  // "USGA index: %d.%d"
  std::string_view average;    // "Average score: %d"
};
// FormatHandicap with the caller's patterns (the string table's texts).
std::string FormatHandicapWith(const PlayerRecord& player, const HandicapPatterns& patterns);

// Whole part (with its sign) and tenth digit of a value in tenths: -5 gives "-0" and
// "5", so a plus index reads "-0.5" and never wraps to a huge unsigned number.
struct TenthsParts {
  std::string whole;
  std::string tenth;
};
TenthsParts SplitTenths(int32_t tenths);

// A rating in tenths with one decimal and no padding (725 -> "72.5", 70 -> "7.0",
// 0 -> "0.0"), as the editors show it and read it back; taken unsigned.
std::string FormatRating(int32_t ratingTenths);

// Handicap strokes a player receives on a tee from his stored handicap.
int CourseHandicapFor(const PlayerRecord& player, const CourseRecord& course, int tee);

// The same, reading both records through the database library; 0 if either is missing.
int CourseHandicap(int playerId, int courseId, int tee);
