#include "round_rows.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "bounded_text.h"
#include "lcwin.h"
#include "record_readings.h"
#include "kit/res_text.h"
#include "resources/resource.h"
#include "scorecard/card_text.h"
#include "core/util.h"

namespace {
std::string ResText(UINT id) {
  std::array<char, 256> text{};
  LoadResText(id, text.data(), static_cast<int>(text.size()));
  return text.data();
}

std::string SortKey(const std::string& text) {
  const LCID locale = GetThreadLocale();
  const int size = LCMapStringA(locale, LCMAP_SORTKEY, text.c_str(), -1, nullptr, 0);
  std::string key(static_cast<size_t>(std::max(size, 0)), '\0');
  if (size > 0) LCMapStringA(locale, LCMAP_SORTKEY, text.c_str(), -1, key.data(), size);
  return key;
}

// Each distinct text is keyed once for the life of the program (many rounds share a
// course or a group, and a refill brings the same texts again); the keys never move.
std::unordered_map<std::string, std::string> g_sortKeys;

void MakeSortKeys(std::vector<RoundRow>& rows, int column) {
  for (RoundRow& row : rows) {
    if (row.sortKey[column]) continue;
    const std::string& text = row.text[column];
    auto found = g_sortKeys.find(text);
    if (found == g_sortKeys.end()) found = g_sortKeys.emplace(text, SortKey(text)).first;
    row.sortKey[column] = &found->second;
  }
}

bool KeyLess(const RoundRow& a, const RoundRow& b, int column, int direction) {
  const int order = a.sortKey[column]->compare(*b.sortKey[column]);
  return direction > 0 ? order < 0 : order > 0;
}
}  // namespace

const RoundRowReader::Name& RoundRowReader::Lookup(std::unordered_map<int32_t, Name>& cache,
                                                   int type, int32_t id) {
  if (const auto found = cache.find(id); found != cache.end()) return found->second;
  Name name{false, {}};
  if (type == RECORD_COURSE) {
    CourseRecord course{};
    if (LcWinGetRecordByID(RECORD_COURSE, &course, id)) {
      name.known = true;
      name.text = std::string(FieldText(course.name));
    }
  } else {
    PlayerRecord player{};
    if (LcWinGetRecordByID(RECORD_PLAYER, &player, id)) {
      name.known = true;
      name.text = std::string(PlayerDisplayName(player));
    }
  }
  return cache.emplace(id, std::move(name)).first->second;
}

const std::string& RoundRowReader::DateText(uint32_t startTime) {
  // The date depends on the day alone, and many rounds share one.
  const uint32_t day = startTime / SECONDS_PER_DAY;
  if (const auto found = dates_.find(day); found != dates_.end()) return found->second;
  std::array<char, 64> date{};
  FormatRecordDate(date.data(), static_cast<int>(date.size()), startTime);
  return dates_.emplace(day, date.data()).first->second;
}

std::string RoundRowReader::PlayersText(const RoundRecord& round) {
  std::string text;
  for (int slot = 0; slot < ROUND_MAX_PLAYERS; ++slot) {
    const int32_t id = round.players[slot].playerId;
    if (id == 0) continue;
    if (!text.empty()) text += ", ";
    const Name& name = Lookup(players_, RECORD_PLAYER, id);
    if (name.known)
      text += name.text;
    else
      text += SeatPlayerName(round, slot).View();  // "Player %d" with the slot number
  }
  return text;
}

RoundRow RoundRowReader::Read(const RoundRecord& round) {
  RoundRow row;
  row.recordId = round.recordId;
  row.synced = round.syncFlag != 0;
  row.startTime = round.startTime;
  row.score = RoundScore(round);
  row.text[ROUND_COL_DATE] = DateText(round.startTime);
  std::array<char, 16> score{};
  const auto end = std::to_chars(score.data(), score.data() + score.size() - 1, row.score).ptr;
  row.text[ROUND_COL_SCORE].assign(score.data(), end);
  const Name& course = Lookup(courses_, RECORD_COURSE, round.courseId);
  row.courseKnown = course.known;
  row.text[ROUND_COL_COURSE] = course.known ? course.text : ResText(IDS_UNKNOWN_COURSE);
  row.text[ROUND_COL_PLAYERS] = PlayersText(round);
  return row;
}

std::vector<RoundRow> ReadAllRoundRows(size_t expected) {
  std::vector<RoundRow> rows;
  rows.reserve(expected);
  RoundRowReader reader;
  RoundRecord round{};
  for (int more = LcWinGetFirstRecord(RECORD_ROUND, &round); more;
       more = LcWinGetNextRecord(RECORD_ROUND, &round))
    rows.push_back(reader.Read(round));
  return rows;
}

void RecheckRoundRows(std::vector<RoundRow>& rows) {
  RoundRecord round{};
  for (RoundRow& row : rows) {
    row.readable = LcWinGetRecordByID(RECORD_ROUND, &round, row.recordId) != 0;
    if (!row.readable) continue;
    row.startTime = round.startTime;
    row.score = RoundScore(round);
  }
}

void SortRoundRows(std::vector<RoundRow>& rows, std::vector<int>& order, int column,
                   int direction) {
  if (column == ROUND_COL_COURSE || column == ROUND_COL_PLAYERS) MakeSortKeys(rows, column);
  // Rows without a key go last in a fixed place, so the order stays strict and weak.
  const auto hasKey = [&](const RoundRow& row) {
    return row.readable && (column != ROUND_COL_COURSE || row.courseKnown);
  };
  std::stable_sort(order.begin(), order.end(), [&](int ia, int ib) {
    const RoundRow& a = rows[ia];
    const RoundRow& b = rows[ib];
    const bool keyA = hasKey(a), keyB = hasKey(b);
    if (!keyA || !keyB) return keyA && !keyB;
    switch (column) {
      case ROUND_COL_DATE:
        return direction > 0 ? a.startTime > b.startTime : a.startTime < b.startTime;
      case ROUND_COL_SCORE: return direction > 0 ? a.score > b.score : a.score < b.score;
      case ROUND_COL_COURSE:
      case ROUND_COL_PLAYERS: return KeyLess(a, b, column, direction);
      default: return false;
    }
  });
}
