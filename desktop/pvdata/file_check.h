// Recognises a Pinvale database, and a rollback journal fit to be played back into it,
// from their bytes, before SQLite may touch either: anything else (text, another
// program's SQLite file, a cut-off or empty file, a journal that would grow, shrink or
// replace the file with something foreign) is refused and so never modified.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pvdata {

// PRAGMA application_id ("PVDB") and user_version of the format written here; files of
// an older version are read and upgraded (format_upgrade.h).
constexpr int32_t APPLICATION_ID = 0x50564442;
constexpr int32_t FORMAT_VERSION = 2;
constexpr int32_t OLDEST_FORMAT_VERSION = 1;
// From this version on a round's data column holds its compact form (compact_record.h).
constexpr int32_t COMPACT_ROUNDS_VERSION = 2;
constexpr size_t HEADER_SIZE = 100;

// The database header's fields that the checks below use.
struct DatabaseHeader {
  uint32_t pageSize = 0;
  int32_t version = 0;  // the format version, OLDEST_FORMAT_VERSION to FORMAT_VERSION
};

// header: the first bytes of the file (at least HEADER_SIZE to pass); fileSize: its size.
// hotJournal: a rollback journal lies beside it, so the file may be mid-transaction and
// its size is checked against the journal (IsSaneJournal) instead of its own header.
bool IsPinvaleDatabaseHeader(std::string_view header, uint64_t fileSize, bool hotJournal,
                             DatabaseHeader* fields = nullptr);

// Reads `size` bytes of the journal at `offset`; false when they are not all there.
using JournalReader = std::function<bool(uint64_t offset, size_t size, std::string* bytes)>;

// Whether SQLite takes the journal up when it opens the file: it is not empty and its
// first byte is set (a zeroed header marks a finished transaction).
bool IsHotJournal(std::string_view journalStart, uint64_t journalSize);
// Whether it would play anything of it back: a hot journal that begins with the journal
// magic. (One whose header is torn or not yet written holds nothing synced: SQLite only
// deletes it, and the file is checked as it lies.)
constexpr size_t JOURNAL_MAGIC_SIZE = 8;
bool IsPlayableJournal(std::string_view journalStart);

// A hot journal may be played back into the file when its page size is the file's, the
// size it puts the file back to lies within the file as it is, it names no other journal,
// and the first page it would restore is a Pinvale header again.
bool IsSaneJournal(const DatabaseHeader& database, uint64_t fileSize, uint64_t journalSize,
                   const JournalReader& read);

}  // namespace pvdata
