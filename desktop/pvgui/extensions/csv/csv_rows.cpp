/*
 * Turns version 200 round records into CSV text, one row for each player slot that has a name.
 * CsvRows writes the titles, then hands each slot to PlayerRow, which takes its totals from Sum
 * and gathers the cells in a Row. A hole without strokes still takes up a cell, so the later
 * columns keep their place. The cells PlayerRow adds have to stay in step with the order of the
 * titles and with the number CsvColumnCount gives.
 */
#include "csv_rows.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr int HOLES = 18;
constexpr int FIXED_BEFORE_HOLES = 7;  // date, start, course, tee, player, sex, handicap
constexpr int FIXED_AFTER_HOLES = 7;   // out, in, total, putts, penalties, fairways, greens
constexpr int HOLE_FAIRWAY_FLAG = 0x01;

// A text that fills its whole field has no terminator; the search stops at N and the view then
// covers all N characters. The view points into the record, so it must not outlive it.
template <size_t N>
std::string_view Bounded(const char (&field)[N]) {
  const void* end = std::memchr(field, 0, N);
  return {field, end ? static_cast<size_t>(static_cast<const char*>(end) - field) : N};
}

bool NeedsQuotes(std::string_view text) {
  return text.find_first_of(",\"\r\n") != std::string_view::npos;
}

void AddNumber(std::string* row, long long value) {
  char text[24];
  std::snprintf(text, sizeof text, "%lld", value);
  *row += text;
}

class Row {
 public:
  void Text(std::string_view text) { Cell(CsvTextCell(text)); }
  // Goes past CsvTextCell, so a handicap of -2 stays the number -2 and gets no apostrophe.
  void Number(long long value) {
    Next();
    AddNumber(&line_, value);
  }
  void Empty() { Next(); }
  void Cell(const std::string& cell) {
    Next();
    line_ += cell;
  }
  std::string Done() { return line_ + "\r\n"; }

 private:
  // The flag is needed because an empty first cell leaves line_ empty, yet the second cell must
  // still get its comma.
  void Next() {
    if (started_) line_ += ',';
    started_ = true;
  }
  std::string line_;
  bool started_ = false;
};

struct PlayerSums {
  long long out = 0, in = 0, putts = 0, penalties = 0, fairways = 0, greens = 0;
  bool playedOut = false, playedIn = false, puttsRecorded = false, parsKnown = false;
};

PlayerSums Sum(const ExportRoundV200& round, const ExportPlayerV200& player) {
  PlayerSums sums;
  const int tee = player.teeIndex;
  sums.parsKnown = tee >= 0 && tee < EXPORT_V200_TEES;
  // Needs a pass of its own: the greens test on the first hole already depends on whether a later
  // hole has putts.
  for (int h = 0; h < HOLES; ++h) if (player.putts[h] != 0) sums.puttsRecorded = true;
  for (int h = 0; h < HOLES; ++h) {
    const long long strokes = player.strokes[h];
    sums.penalties += player.penalties[h];
    sums.putts += player.putts[h];
    if (strokes == 0) continue;
    (h < 9 ? sums.out : sums.in) += strokes;
    (h < 9 ? sums.playedOut : sums.playedIn) = true;
    const long long par = sums.parsKnown ? round.holePar[tee][h] : 0;
    // Par is 0 when the tee is out of range, so such a player collects no fairways or greens.
    if (par < 3) continue;
    if (par != 3 && (player.holeFlags[h] & HOLE_FAIRWAY_FLAG)) ++sums.fairways;
    // On a par 4, 4 strokes with 2 putts leave 2, which is within 4 - 2 and counts; 5 strokes with
    // 2 putts leave 3 and do not.
    if (sums.puttsRecorded && strokes - player.putts[h] <= par - 2) ++sums.greens;
  }
  return sums;
}

std::string PlayerRow(const ExportRoundV200& round, const ExportPlayerV200& player,
                      const CsvTexts& texts) {
  Row row;
  char text[32];
  const ExportSystemTime& start = round.startTime;
  std::snprintf(text, sizeof text, "%04u-%02u-%02u", unsigned{start.year}, unsigned{start.month},
                unsigned{start.day});
  row.Text(text);
  std::snprintf(text, sizeof text, "%02u:%02u", unsigned{start.hour}, unsigned{start.minute});
  row.Text(text);
  row.Text(Bounded(round.courseName));
  const int tee = player.teeIndex;
  if (tee >= 0 && tee < EXPORT_V200_TEES)
    row.Text(Bounded(round.teeName[tee]));
  else
    row.Empty();
  row.Text(Bounded(player.name));
  row.Text(player.sex == 1 ? texts.female : texts.male);
  row.Number(player.courseHandicap);
  for (int h = 0; h < HOLES; ++h) {
    if (player.strokes[h] != 0)
      row.Number(player.strokes[h]);
    else
      row.Empty();  // a hole without strokes was not played
  }
  const PlayerSums sums = Sum(round, player);
  if (sums.playedOut) row.Number(sums.out); else row.Empty();
  if (sums.playedIn) row.Number(sums.in); else row.Empty();
  if (sums.playedOut || sums.playedIn) row.Number(sums.out + sums.in); else row.Empty();
  if (sums.puttsRecorded) row.Number(sums.putts); else row.Empty();
  row.Number(sums.penalties);
  if (sums.parsKnown) row.Number(sums.fairways); else row.Empty();
  if (sums.parsKnown && sums.puttsRecorded) row.Number(sums.greens); else row.Empty();
  return row.Done();
}
}  // namespace

int CsvColumnCount() { return FIXED_BEFORE_HOLES + HOLES + FIXED_AFTER_HOLES; }

std::string CsvTextCell(std::string_view text) {
  std::string cell;
  // The apostrophe goes in before the quote test, so it ends up inside the quotes: =A1,B1 becomes
  // "'=A1,B1".
  if (!text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos) cell += '\'';
  cell.append(text.data(), text.size());
  if (!NeedsQuotes(cell)) return cell;
  std::string quoted = "\"";
  for (char c : cell) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string CsvRows(const ExportRoundV200* rounds, int count, const CsvTexts& texts) {
  Row header;
  for (const std::string& title : texts.header) header.Text(title);
  std::string out = header.Done();
  // With null rounds or a count of 0 the result is the header row alone.
  for (int r = 0; rounds && r < count; ++r) {
    for (const ExportPlayerV200& player : rounds[r].players) {
      // An empty slot is all zero, so it has no name.
      if (Bounded(player.name).empty()) continue;
      out += PlayerRow(rounds[r], player, texts);
    }
  }
  return out;
}
