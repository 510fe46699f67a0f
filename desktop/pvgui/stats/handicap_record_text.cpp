/*
 * Turns a built handicap record into strings for display, without recomputing an index or judging
 * a round. HandicapRecordViewOf is the entry for the whole view: it composes the title, summary
 * and basis line, then adds three tables from the record's recent rounds, revisions and left-out
 * rounds. Values in tenths pass through IndexTenthsText, and wording comes from the PageTexts
 * handed in, with patterns filled by Fill. HandicapRecordPlainText then works from the finished
 * view alone, so the text it gives has the same cells as the tables. NumberColumns also judges
 * finished cells, by their text and not by their source.
 */
#include "handicap_record_text.h"

#include <algorithm>
#include <array>

#include "core/util.h"
#include "pattern_text.h"
#include "record_readings.h"
#include "resources/handicap_ids.h"

namespace {

std::string DateText(uint32_t time) {
  std::array<char, 64> text{};
  FormatRecordDate(text.data(), static_cast<int>(text.size()), time);
  return text.data();
}

// A revision stores a day number, while the date formatter takes seconds, so the day's first
// second is formatted.
std::string DayText(uint32_t day) { return DateText(day * SECONDS_PER_DAY); }

std::string Number(int64_t n) { return std::to_string(n); }

std::string Fill(const PageTexts& texts, int id, std::initializer_list<std::string_view> values) {
  return FillPattern(texts(id), values);
}

std::vector<std::string> Headers(const PageTexts& texts, std::initializer_list<int> ids) {
  std::vector<std::string> headers;
  for (int id : ids) headers.push_back(texts(id));
  return headers;
}

// Up to two parts joined by a space: the total reduction the round carries, then the one its own
// score set off. Both are stored as positive tenths and negated here, so 10 in each gives "-1.0"
// followed by the exceptional pattern filled with "-1.0". With neither above zero the cell stays
// empty.
std::string ReductionText(const HandicapRound& r, const PageTexts& texts) {
  std::string text;
  if (r.reductionTenths > 0) text = IndexTenthsText(-r.reductionTenths);
  if (r.exceptionalTenths > 0) {
    if (!text.empty()) text += ' ';
    text += Fill(texts, IDS_HREC_EXCEPTIONAL, {IndexTenthsText(-r.exceptionalTenths)});
  }
  return text;
}

RecordTable RecentTable(const HandicapRecord& record, const PageTexts& texts) {
  RecordTable table;
  table.title = texts(IDS_HREC_RECENT);
  table.headers = Headers(texts, {IDS_HREC_COL_DATE, IDS_HREC_COL_COURSE, IDS_HREC_COL_TEE, IDS_HREC_COL_GROSS,
                                  IDS_HREC_COL_ADJUSTED, IDS_HREC_COL_RATING, IDS_HREC_COL_DIFFERENTIAL,
                                  IDS_HREC_COL_USED, IDS_HREC_COL_REDUCTION});
  // The rounds arrive newest first already, so this table walks forward where the other two walk
  // backward. The pointers refer to rounds held by the record, which must outlive the loop.
  for (const HandicapRound* r : RecentCountingRounds(record)) {
    table.rows.push_back({DateText(r->startTime), std::string(CourseNameOf(record, *r)),
                          std::string(TeeNameOf(record, *r)), Number(r->gross), Number(r->adjustedGross),
                          IndexTenthsText(r->ratingTenths) + " / " + Number(r->slope),
                          IndexTenthsText(r->differentialTenths), r->used ? texts(IDS_HREC_USED) : std::string(),
                          ReductionText(*r, texts)});
  }
  return table;
}

RecordTable RevisionsTable(const HandicapRecord& record, const PageTexts& texts) {
  RecordTable table;
  table.title = texts(IDS_HREC_REVISIONS);
  table.headers = Headers(texts, {IDS_HREC_COL_DATE, IDS_HREC_COL_ROUNDS, IDS_HREC_COL_COMPUTED, IDS_HREC_COL_LOW,
                                  IDS_HREC_COL_CAP, IDS_HREC_COL_INDEX});
  // Revisions are stored oldest first; the reverse walk puts the current one in the top row.
  for (auto it = record.revisions.rbegin(); it != record.revisions.rend(); ++it) {
    table.rows.push_back({DayText(it->day), Number(it->roundsCounting), IndexTenthsText(it->computedTenths),
                          it->hasLow ? IndexTenthsText(it->lowTenths) : std::string(), HandicapCapText(*it, texts),
                          IndexTenthsText(it->indexTenths)});
  }
  return table;
}

RecordTable LeftOutTable(const HandicapRecord& record, const PageTexts& texts) {
  RecordTable table;
  table.title = texts(IDS_HREC_LEFT_OUT);
  table.headers = Headers(texts, {IDS_HREC_COL_DATE, IDS_HREC_COL_COURSE, IDS_HREC_COL_TEE, IDS_HREC_COL_HOLES,
                                  IDS_HREC_COL_REASON});
  for (auto it = record.notCounting.rbegin(); it != record.notCounting.rend(); ++it) {
    // The reason's value is the offset into a run of consecutive string ids, so renumbering
    // HandicapReason or adding to it needs the string table changed in step.
    table.rows.push_back({DateText(it->startTime), std::string(CourseNameOf(record, *it)),
                          std::string(TeeNameOf(record, *it)), Number(it->holesScored),
                          texts(IDS_HANDICAP_REASON + it->reason)});
  }
  return table;
}

// "-12.3": an optional minus, digits, an optional point and digits.
bool IsDecimal(std::string_view text) {
  // After the sign is removed, a lone "-" leaves nothing and fails in digits. Only the first point
  // splits the text, so "1.2.3" leaves "2.3" as its second part and fails on the remaining point.
  // ".5" and "5." fail too, because both sides need a digit.
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  const size_t point = text.find('.');
  const auto digits = [](std::string_view part) {
    return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (point == std::string_view::npos) return digits(text);
  return digits(text.substr(0, point)) && digits(text.substr(point + 1));
}

// Accepts one decimal or two joined by " / ". "72.3 / 136" splits into "72.3" and "136", which
// both pass. The separator includes its spaces, so a date written with bare slashes is not split
// and fails as a single decimal.
bool IsNumberCell(std::string_view text) {
  constexpr std::string_view PAIR = " / ";
  const size_t pair = text.find(PAIR);
  if (pair == std::string_view::npos) return IsDecimal(text);
  return IsDecimal(text.substr(0, pair)) && IsDecimal(text.substr(pair + PAIR.size()));
}

}  // namespace

// The result has one entry per header. Rows shorter than the header and empty cells are skipped,
// so a gap does not spoil a number column, but a column with nothing filled stays false. One cell
// that is not a number is enough to make its column false.
std::vector<bool> NumberColumns(const RecordTable& table) {
  std::vector<bool> numbers(table.headers.size(), false);
  for (size_t c = 0; c < numbers.size(); ++c) {
    bool filled = false, all = true;
    for (const auto& row : table.rows) {
      if (c >= row.size() || row[c].empty()) continue;
      filled = true;
      all = all && IsNumberCell(row[c]);
    }
    numbers[c] = filled && all;
  }
  return numbers;
}

// The whole part has to come as text with its sign: for -5 tenths the integer part is 0, which
// alone would lose the minus of "-0.5".
std::string IndexTenthsText(int32_t tenths) {
  const TenthsParts parts = SplitTenths(tenths);
  return parts.whole + "." + parts.tenth;
}

// The default case covers CAP_NONE, where a difference between the two values is put down to the
// 54.0 limit: 560 computed and 540 kept fills the limit pattern with "56.0" and "54.0". A soft or
// hard cap is tested first, so its wording wins when the limit applied as well.
std::string HandicapCapText(const HandicapRevision& revision, const PageTexts& texts) {
  const std::string computed = IndexTenthsText(revision.computedTenths), kept = IndexTenthsText(revision.indexTenths);
  switch (revision.cap) {
    case CAP_SOFT: return Fill(texts, IDS_HREC_SOFT_CAP, {computed, kept});
    case CAP_HARD: return Fill(texts, IDS_HREC_HARD_CAP, {computed, kept});
    default:
      return revision.computedTenths != revision.indexTenths ? Fill(texts, IDS_HREC_LIMIT, {computed, kept})
                                                             : std::string();
  }
}

std::string HandicapBasisText(const HandicapRecord& record, const PageTexts& texts, int bestId, int bestLessId) {
  if (!record.hasIndex || record.revisions.empty()) return {};
  const HandicapRevision& now = record.revisions.back();
  // The number looked at stops at INDEX_WINDOW however many rounds count, while a shorter history
  // shows its real size.
  const std::string used = Number(now.used), lookedAt = Number(std::min<size_t>(record.counting.size(), INDEX_WINDOW));
  // The adjustment is negated because the pattern itself says "less": -20 tenths is shown as
  // "2.0".
  return now.adjustmentTenths == 0 ? Fill(texts, bestId, {used, lookedAt})
                                   : Fill(texts, bestLessId, {used, lookedAt, IndexTenthsText(-now.adjustmentTenths)});
}

// The order of the table pushes is a contract, as RECORD_TABLE_RECENT, RECORD_TABLE_REVISIONS and
// RECORD_TABLE_LEFT_OUT index into the vector. All three are added even without rows. A record
// with hasIndex set must hold at least one revision, since the last one is read directly.
HandicapRecordView HandicapRecordViewOf(const HandicapRecord& record, std::string_view playerName,
                                        const PageTexts& texts) {
  HandicapRecordView view;
  view.title = Fill(texts, IDS_HREC_TITLE, {playerName});
  if (record.hasIndex) {
    const HandicapRevision& now = record.revisions.back();
    view.summary = Fill(texts, IDS_HREC_INDEX, {IndexTenthsText(now.indexTenths)});
    // With a low index the brackets show it together with the cap or the "no cap" text. Without
    // one they appear only if HandicapCapText has something to say.
    if (now.hasLow) {
      const std::string cap = HandicapCapText(now, texts);
      view.summary += "  (" + Fill(texts, IDS_HREC_LOW, {IndexTenthsText(now.lowTenths)}) + "; " +
                      (cap.empty() ? texts(IDS_HREC_NO_CAP) : cap) + ")";
    } else if (const std::string limit = HandicapCapText(now, texts); !limit.empty()) {
      view.summary += "  (" + limit + ")";
    }
    view.basis = HandicapBasisText(record, texts, IDS_HREC_BEST, IDS_HREC_BEST_LESS);
  } else {
    view.summary = Fill(texts, IDS_HREC_NO_INDEX, {Number(static_cast<int64_t>(record.counting.size()))});
  }
  view.tables.push_back(RecentTable(record, texts));
  view.tables.push_back(RevisionsTable(record, texts));
  view.tables.push_back(LeftOutTable(record, texts));
  view.notCarried = texts(IDS_HREC_NOT_CARRIED);
  return view;
}

std::string HandicapRecordPlainText(const HandicapRecordView& view) {
  constexpr char END[] = "\r\n";
  std::string text = view.title + END + view.summary + END;
  // An empty basis is left out altogether, so a player without an index gets no blank line in the
  // summary.
  if (!view.basis.empty()) text += view.basis + END;
  const auto line = [&](const std::vector<std::string>& cells) {
    for (size_t i = 0; i < cells.size(); ++i) {
      // Tabs go between cells only, and an empty cell still gets its tab, so later cells keep
      // their columns when pasted.
      if (i) text += '\t';
      text += cells[i];
    }
    text += END;
  };
  for (const RecordTable& table : view.tables) {
    text += END + table.title + END;
    line(table.headers);
    for (const auto& row : table.rows) line(row);
  }
  text += END + view.notCarried + END;
  return text;
}
