// The money part of the scorecard page: the Game Totals of every player in the round's
// games and, under them, who pays whom. Platform-free.
#pragma once

#include "core/html_writer.h"
#include "records.h"

// Writes the totals table of a round with games (nothing without them), settled on the
// scoring course installed by the caller.
void WriteMoneyTable(HtmlPage& page, const RoundRecord& round, const PageTexts& texts);
