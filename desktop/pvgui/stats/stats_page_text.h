// The text of the statistics page: the player, the summary, the score statistics and the
// performance statistics with their bars, from the totals as last computed.
// Platform-free; records are read through the database library.
#pragma once

#include <string>
#include <string_view>

#include "core/html_writer.h"

// playerId: the player chosen in the view (0 = none); today: the date of the report.
std::string StatsPageText(int playerId, std::string_view today, const PageTexts& texts);
