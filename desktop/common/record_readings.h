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

// A rating in tenths as "%4.1f" (725 -> "72.5", 0 -> " 0.0"); taken unsigned.
std::string FormatRating(int32_t ratingTenths);

// Handicap strokes a player receives on a tee from his stored handicap.
int CourseHandicapFor(const PlayerRecord& player, const CourseRecord& course, int tee);

// The same, reading both records through the database library; 0 if either is missing.
int CourseHandicap(int playerId, int courseId, int tee);
