// Shared pieces of the page suites: the program's texts under their ids, a fresh
// database per test, and pages read with their line ends shown as LF.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/html_writer.h"
#include "lcwin.h"
#include "pvdata/pvdata_test_util.h"
#include "scratch_database.h"

// The string-table texts the pages read, as the program's resources hold them.
inline PageTexts ProgramTexts() {
  static const std::map<int, std::string> texts = {
      {1, "Player %d"},  {13, "Putts"},  {14, "Penalty strokes"},  {15, "Greens hit"},
      {16, "Fairways driven"},  {17, "Sand saves"},  {18, "Date"},  {19, "Score"},
      {20, "Course"},  {21, "Score Statistics"},  {22, "Par"},  {23, "vs. Par"},
      {24, "Performance Statistics"},  {25, "Par 3"},  {26, "Par 4"},  {27, "Par 5"},
      {28, "All"},  {29, "Low 18 vs. par"},  {30, "High 18 vs. par"},  {31, "Low 9 vs. par"},
      {32, "High 9 vs. par"},  {33, "Ave. 18 hole score"},  {34, "Ave. 9 hole score"},
      {35, "Ave. Score"},  {36, "Ave. Score vs. par"},  {37, "Ave. Putts"},
      {38, "Ave. Putts, green in reg."},  {39, "Ave. Penalty strokes"},
      {40, "Greens in regulation"},  {41, "Fairways hit"},  {43, "Eagles"},
      {44, "Birdies"},  {45, "Pars"},  {46, "Double Bogeys"},
      {47, "Triple Bogeys or more"},  {48, "Zero Putts (chip-ins)"},  {49, "One Putts"},
      {50, "Two Putts"},  {51, "Three Putts or more"},  {52, "Bogeys"},  {53, "All graph"},
      {54, "Percentages:"},  {55, "Totals:"},  {61, "Date of report"},
      {62, "Rounds played"},  {63, " to "},  {64, "Total rounds"},
      {65, "%d    (%d with putts tracked)"},  {66, "Greenside bunkers"},
      {67, "Ave. Drive length"},
      {2, "Game Totals"},  {10, "Even"},  {11, "Won"},  {12, "Lost"},
      {1740, "%s pays %s %s"},  {1741, "All square"},
      {1742, "Rounds selected: %d; with games: %d"},  {1743, "Player"},  {1744, "Rounds"},
      {1745, "Result"},  {1746, "Amount"},  {1750, "Nobody played a game in these rounds."},
  };
  return [](int id) {
    const auto found = texts.find(id);
    return found == texts.end() ? std::string() : found->second;
  };
}

// A page as the reader sees it: every CR LF shown as LF. A bare LF or CR is kept
// visibly marked, so it cannot pass for a line end.
inline std::string Lines(const std::string& page) {
  std::string out;
  for (size_t i = 0; i < page.size(); ++i) {
    if (page[i] == '\r' && i + 1 < page.size() && page[i + 1] == '\n') {
      out += '\n';
      ++i;
    } else if (page[i] == '\n') {
      out += "<bare LF>";
    } else if (page[i] == '\r') {
      out += "<bare CR>";
    } else {
      out += page[i];
    }
  }
  return out;
}

// The page's lines after its head (from the line after "<body>"); "" without a body.
inline std::string BodyLines(const std::string& page) {
  const std::string lines = Lines(page);
  const size_t body = lines.find("</head>\n<body>\n");
  return body == std::string::npos ? "" : lines.substr(body + 15);
}

// A fresh, empty database for each test.
class PageDatabaseTest : public ScratchDatabaseTest {};

// 2024-06-15 07:30 as a record time: 45,456 days after 1900-01-01.
constexpr uint32_t kJune15 = 45456u * 86400u + 7 * 3600 + 30 * 60;
