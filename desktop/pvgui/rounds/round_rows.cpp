#include "round_rows.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <deque>

#include "bounded_text.h"
#include "lcwin.h"
#include "record_readings.h"
#include "kit/res_text.h"
#include "resources/resource.h"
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

// The pool of row texts, for the life of the program (a refill brings the same texts
// again). Its strings never move, so the index can look at them.
struct TextPool {
  std::deque<std::string> texts{std::string()};
  std::unordered_map<std::string_view, uint32_t> index{{std::string_view(), 0}};
  // The system's sort key of each entry ranked so far, the ranked entries in that
  // order, and each entry's place in it (equal keys share a rank).
  std::vector<std::string> keys;
  std::vector<uint32_t> sorted;
  std::vector<uint32_t> rank;
  // Entries whose players text waits to be made, by entry (ascending), with their seats;
  // per entry, whether it still waits; and the entry that waits for each group of seats,
  // which every fill until then shares (whatever database or names they are read with).
  std::vector<std::pair<uint32_t, RoundRowReader::Seats>> waiting;
  std::vector<char> waits{0};
  std::unordered_map<RoundRowReader::Seats, uint32_t, RoundRowReader::GroupHash> waitingFor;
};
TextPool g_pool;

// The reader of the fills, which makes their players texts when first read.
RoundRowReader& FillReader() {
  static RoundRowReader reader(true);
  return reader;
}

void MakeWaitingText(uint32_t entry) {
  TextPool& p = g_pool;
  if (entry >= p.waits.size() || !p.waits[entry]) return;
  const auto at = std::lower_bound(p.waiting.begin(), p.waiting.end(), entry,
                                   [](const auto& w, uint32_t e) { return w.first < e; });
  p.texts[entry] = FillReader().PlayersText(at->second);
  p.waits[entry] = 0;
  p.waitingFor.erase(at->second);
  p.index.emplace(std::string_view(p.texts[entry]), entry);  // unless the text is there already
}

uint32_t WaitingPlayersText(const RoundRowReader::Seats& ids) {
  TextPool& p = g_pool;
  if (const auto found = p.waitingFor.find(ids); found != p.waitingFor.end()) return found->second;
  const auto entry = static_cast<uint32_t>(p.texts.size());
  p.texts.emplace_back();
  p.waits.push_back(1);
  p.waiting.emplace_back(entry, ids);
  p.waitingFor.emplace(ids, entry);
  return entry;
}

// Ranks the entries added since the last sort by a text column. A few new texts (an
// edit, an add) go into their places; many (a fill of new data) sort everything again.
void EnsureRanks() {
  TextPool& p = g_pool;
  const size_t ranked = p.keys.size();
  const size_t count = p.texts.size();
  if (ranked == count) return;
  for (size_t entry = ranked; entry < count; ++entry) {
    MakeWaitingText(static_cast<uint32_t>(entry));
    // A players text made again after the names were read anew is mostly one the pool
    // has ranked already: its key is that one's.
    const auto same = p.index.find(p.texts[entry]);
    if (same != p.index.end() && same->second < entry)
      p.keys.push_back(p.keys[same->second]);
    else
      p.keys.push_back(SortKey(p.texts[entry]));
  }
  const auto keyLess = [&p](uint32_t a, uint32_t b) { return p.keys[a] < p.keys[b]; };
  if (count - ranked > 64) {
    for (size_t entry = ranked; entry < count; ++entry) p.sorted.push_back(static_cast<uint32_t>(entry));
    std::sort(p.sorted.begin(), p.sorted.end(), keyLess);
  } else {
    for (size_t entry = ranked; entry < count; ++entry) {
      const auto e = static_cast<uint32_t>(entry);
      p.sorted.insert(std::upper_bound(p.sorted.begin(), p.sorted.end(), e, keyLess), e);
    }
  }
  p.rank.resize(count);
  uint32_t rank = 0;
  for (size_t i = 0; i < p.sorted.size(); ++i) {
    if (i > 0 && p.keys[p.sorted[i - 1]] != p.keys[p.sorted[i]]) ++rank;
    p.rank[p.sorted[i]] = rank;
  }
}

// The 32-bit key of a row in a column; ascending keys give the column's order for
// direction +1.
uint32_t ColumnKey(const RoundRow& row, int column) {
  switch (column) {
    case ROUND_COL_DATE: return ~row.startTime;  // newest first
    case ROUND_COL_SCORE: return ~(static_cast<uint32_t>(row.score) ^ 0x80000000u);  // highest first
    default: return g_pool.rank[row.text[static_cast<size_t>(column)]];
  }
}
}  // namespace

std::string_view RoundText(uint32_t entry) {
  if (entry >= g_pool.texts.size()) return {};
  MakeWaitingText(entry);
  return g_pool.texts[entry];
}

uint32_t InternRoundText(std::string_view text) {
  if (const auto found = g_pool.index.find(text); found != g_pool.index.end()) return found->second;
  const auto entry = static_cast<uint32_t>(g_pool.texts.size());
  g_pool.texts.emplace_back(text);
  g_pool.waits.push_back(0);
  g_pool.index.emplace(std::string_view(g_pool.texts.back()), entry);
  return entry;
}

size_t RoundRowReader::GroupHash::operator()(const std::array<int32_t, ROUND_MAX_PLAYERS>& ids) const {
  uint64_t h = 0;
  for (int32_t id : ids) h = (h ^ static_cast<uint32_t>(id)) * 0x100000001B3ULL;
  return static_cast<size_t>(h ^ (h >> 29));
}

RoundRowReader::Name RoundRowReader::ReadName(int type, int32_t id) {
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
  return name;
}

const RoundRowReader::Name& RoundRowReader::Lookup(std::unordered_map<int32_t, Name>& cache,
                                                   int type, int32_t id) {
  if (const auto found = cache.find(id); found != cache.end()) return found->second;
  return cache.emplace(id, ReadName(type, id)).first->second;
}

std::string RoundRowReader::FormatDate(uint32_t startTime) {
  std::array<char, 64> date{};
  FormatRecordDate(date.data(), static_cast<int>(date.size()), startTime);
  return date.data();
}

uint32_t RoundRowReader::DateEntry(uint32_t startTime) {
  // The date depends on the day alone, and many rounds share one.
  const uint32_t day = startTime / SECONDS_PER_DAY;
  if (const auto found = dates_.find(day); found != dates_.end()) return found->second;
  const uint32_t entry = InternRoundText(FormatDate(startTime));
  if (dates_.empty()) dateSample_ = {startTime, entry};
  return dates_.emplace(day, entry).first->second;
}

namespace {
RoundRowReader::Seats SeatsOf(const RoundRecord& round) {
  RoundRowReader::Seats ids{};
  for (int slot = 0; slot < ROUND_MAX_PLAYERS; ++slot) ids[static_cast<size_t>(slot)] = round.players[slot].playerId;
  return ids;
}
}  // namespace

std::string RoundRowReader::PlayersText(const RoundRecord& round) { return PlayersText(SeatsOf(round)); }

std::string RoundRowReader::PlayersText(const Seats& ids) {
  std::string text;
  for (int slot = 0; slot < ROUND_MAX_PLAYERS; ++slot) {
    const int32_t id = ids[static_cast<size_t>(slot)];
    if (id == 0) continue;
    if (!text.empty()) text += ", ";
    const Name& name = Lookup(players_, RECORD_PLAYER, id);
    if (name.known) {
      text += name.text;
    } else {
      text += FillResText(IDS_PLAYER_N, slot + 1);  // as the seat of an unknown player reads
    }
  }
  return text;
}

// The players text depends on the four slots' ids alone.
uint32_t RoundRowReader::PlayersEntry(const RoundRecord& round) {
  const Seats ids = SeatsOf(round);
  if (const auto found = groups_.find(ids); found != groups_.end()) return found->second;
  return groups_.emplace(ids, playersWhenShown_ ? WaitingPlayersText(ids) : InternRoundText(PlayersText(ids)))
      .first->second;
}

RoundRow RoundRowReader::Read(const RoundRecord& round) {
  RoundRow row;
  row.recordId = round.recordId;
  row.synced = round.syncFlag != 0;
  row.startTime = round.startTime;
  row.score = RoundScore(round);
  row.text[ROUND_COL_DATE] = DateEntry(round.startTime);
  if (const auto found = scores_.find(row.score); found != scores_.end()) {
    row.text[ROUND_COL_SCORE] = found->second;
  } else {
    std::array<char, 16> score{};
    const auto end = std::to_chars(score.data(), score.data() + score.size() - 1, row.score).ptr;
    row.text[ROUND_COL_SCORE] = scores_.emplace(row.score, InternRoundText(std::string_view(
                                                               score.data(), static_cast<size_t>(end - score.data()))))
                                    .first->second;
  }
  const Name& course = Lookup(courses_, RECORD_COURSE, round.courseId);
  row.courseKnown = course.known;
  // The course's entry is had once per course, not hashed again for every round.
  auto entry = courseEntries_.find(round.courseId);
  if (entry == courseEntries_.end())
    entry = courseEntries_
                .emplace(round.courseId, InternRoundText(course.known ? course.text : ResText(IDS_UNKNOWN_COURSE)))
                .first;
  row.text[ROUND_COL_COURSE] = entry->second;
  row.text[ROUND_COL_PLAYERS] = PlayersEntry(round);
  return row;
}

void RoundRowReader::Recheck() {
  const auto changed = [this](std::unordered_map<int32_t, Name>& cache, int type) {
    for (const auto& [id, name] : cache) {
      Name now = ReadName(type, id);
      if (now.known != name.known || now.text != name.text) return true;
    }
    return false;
  };
  if (changed(courses_, RECORD_COURSE)) {
    courses_.clear();
    courseEntries_.clear();
  }
  if (changed(players_, RECORD_PLAYER)) {
    players_.clear();
    groups_.clear();
  }
  if (!dates_.empty() && FormatDate(dateSample_.first) != RoundText(dateSample_.second)) dates_.clear();
}

std::vector<RoundRow> ReadAllRoundRows(size_t expected) {
  std::vector<RoundRow> rows;
  rows.reserve(expected);
  // Most of a fill's texts are those of the last one: the groups of players and the
  // days are made once, not once per fill.
  RoundRowReader& reader = FillReader();
  reader.Recheck();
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

namespace {
// A row's place in a column's order: rows without a key last, then the column's key
// (inverted for direction -1); 33 bits.
uint64_t SortKey(const RoundRow& row, int column, int direction) {
  const bool hasKey = row.readable && (column != ROUND_COL_COURSE || row.courseKnown);
  uint32_t key = 0;
  if (hasKey) key = direction > 0 ? ColumnKey(row, column) : ~ColumnKey(row, column);
  return (static_cast<uint64_t>(hasKey ? 0 : 1) << 32) | key;
}
}  // namespace

void SortRoundRows(const std::vector<RoundRow>& rows, std::vector<int>& order, int column,
                   int direction) {
  if (column < 0 || column >= ROUND_COL_COUNT) return;
  if (column == ROUND_COL_COURSE || column == ROUND_COL_PLAYERS) EnsureRanks();
  // One integer per row: its sort key, then the present position, which keeps the sort
  // stable.
  std::vector<uint64_t> keyed(order.size());
  for (size_t i = 0; i < order.size(); ++i)
    keyed[i] = (SortKey(rows[static_cast<size_t>(order[i])], column, direction) << 31) | i;
  std::sort(keyed.begin(), keyed.end());
  std::vector<int> sorted(order.size());
  for (size_t i = 0; i < keyed.size(); ++i) sorted[i] = order[static_cast<size_t>(keyed[i] & 0x7FFFFFFFu)];
  order.swap(sorted);
}

void InsertRoundRow(const std::vector<RoundRow>& rows, std::vector<int>& order, int row, int column,
                    int direction) {
  const bool sorts = column >= 0 && column < ROUND_COL_COUNT;
  if (sorts && (column == ROUND_COL_COURSE || column == ROUND_COL_PLAYERS)) EnsureRanks();
  const auto key = [&](int index) {
    return sorts ? SortKey(rows[static_cast<size_t>(index)], column, direction) : 0;
  };
  const uint64_t placed = key(row);
  const auto at = std::lower_bound(order.begin(), order.end(), row, [&](int index, int) {
    const uint64_t k = key(index);
    return k < placed || (k == placed && index < row);
  });
  order.insert(at, row);
}
