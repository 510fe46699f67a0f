// The handicap record as texts: the summary with the low index and any cap in words, the
// table of the most recent counting rounds, the revisions and the rounds that do not
// count. The dialog shows these tables, Copy puts them on the clipboard as text, Print
// prints them. Platform-free; the string table's texts are handed in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/html_writer.h"
#include "stats/handicap_record.h"

// A value in tenths as "12.3", "-0.5".
std::string IndexTenthsText(int32_t tenths);

// The cap of a revision in words ("soft cap: 21.4 kept as 19.9"), the 54.0 limit the
// same way, or "" when the index is the computed value.
std::string HandicapCapText(const HandicapRevision& revision, const PageTexts& texts);

// How the current index was found, by the patterns given (the dialog's wording or the
// player editor's): "%d used of the last %d", or with the adjustment of few rounds
// "... less %s". Empty without an index.
std::string HandicapBasisText(const HandicapRecord& record, const PageTexts& texts, int bestId, int bestLessId);

struct RecordTable {
  std::string title;
  std::vector<std::string> headers;
  std::vector<std::vector<std::string>> rows;
};

// For each column, whether every filled cell of it is a number ("12", "-0.5", a rating and
// slope "72.3 / 136") and one at least is filled: those columns stand right-aligned
// wherever the table is shown.
std::vector<bool> NumberColumns(const RecordTable& table);

enum { RECORD_TABLE_RECENT = 0, RECORD_TABLE_REVISIONS = 1, RECORD_TABLE_LEFT_OUT = 2, RECORD_TABLE_COUNT = 3 };

struct HandicapRecordView {
  std::string title;                      // "Handicap Record - name"
  std::string summary;                    // the current index, low index and cap
  std::string basis;                      // how many rounds made it
  std::vector<RecordTable> tables;        // RECORD_TABLE_COUNT, in that order
  std::string notCarried;
};

// The record's texts: recent counting rounds and revisions newest first, the rounds
// that do not count newest first.
HandicapRecordView HandicapRecordViewOf(const HandicapRecord& record, std::string_view playerName,
                                        const PageTexts& texts);

// The whole view as plain text: the title, the summary lines, then each table under its
// title with its columns separated by tabs. Lines end with CR LF.
std::string HandicapRecordPlainText(const HandicapRecordView& view);
