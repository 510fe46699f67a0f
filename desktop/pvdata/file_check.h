// Recognises a Pinvale database from its first bytes, before SQLite may touch the file:
// anything else (text, another program's SQLite file, a cut-off or empty file) is refused
// and so never modified.
#pragma once

#include <cstdint>
#include <string_view>

namespace pvdata {

// PRAGMA application_id ("PVDB") and user_version of the format written here.
constexpr int32_t kApplicationId = 0x50564442;
constexpr int32_t kFormatVersion = 1;
constexpr size_t kHeaderSize = 100;

// header: the first bytes of the file (at least kHeaderSize to pass); fileSize: its size.
// hotJournal: a rollback journal lies beside it, so the file may be mid-transaction and
// its page count is not checked against the size (SQLite rolls it back on open).
bool IsPinvaleDatabaseHeader(std::string_view header, uint64_t fileSize, bool hotJournal);

}  // namespace pvdata
