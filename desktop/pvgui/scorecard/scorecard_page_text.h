// The text of the scorecard page: the course, the card of the round for one seat with
// its detail and game rows, and the date. Platform-free; records are read through the
// database library.
#pragma once

#include <string>

#include "core/html_writer.h"

// The whole page as written to the file. A seat outside 0..3 is seat 0.
std::string ScorecardPageText(int roundId, int courseId, int seat, const PageTexts& texts);
