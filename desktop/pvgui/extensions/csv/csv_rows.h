// The CSV text of version 200 export records: one row per player of each round, cells
// quoted as RFC 4180 asks, text that a spreadsheet would run as a formula defused.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "extensions/records/export_records.h"

// Column titles and the two sex marks, from the extension's string table.
struct CsvTexts {
  std::vector<std::string> header;  // one title per column, as many as CsvColumnCount()
  std::string male, female;
};

int CsvColumnCount();

// One cell of text as it goes into the file: a leading '=', '+', '-' or '@' gets a "'"
// before it; a cell with a comma, quote, CR or LF is quoted with its quotes doubled.
std::string CsvTextCell(std::string_view text);

// The header row and the rows of every player of the records, lines ended by CR LF.
std::string CsvRows(const ExportRoundV200* rounds, int count, const CsvTexts& texts);
