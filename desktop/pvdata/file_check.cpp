#include "file_check.h"

#include <cstring>

namespace pvdata {

namespace {
uint32_t BigEndian32(std::string_view bytes, size_t offset) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + offset);
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

bool PowerOfTwoIn(uint32_t value, uint32_t low, uint32_t high) {
  return value >= low && value <= high && (value & (value - 1)) == 0;
}

// The rollback journal's layout: a header at the start of each sector-aligned segment,
// then records of page number, page and checksum.
constexpr unsigned char JOURNAL_MAGIC[JOURNAL_MAGIC_SIZE] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
constexpr size_t JOURNAL_HEADER_BYTES = 28;
constexpr uint32_t RECORDS_TO_END = 0xffffffff;  // nRec when the journal was not synced
}  // namespace

bool IsPinvaleDatabaseHeader(std::string_view header, uint64_t fileSize, bool hotJournal,
                             DatabaseHeader* fields) {
  static constexpr char MAGIC[16] = "SQLite format 3";  // with its 0 byte
  if (header.size() < HEADER_SIZE || fileSize < HEADER_SIZE) return false;
  if (std::memcmp(header.data(), MAGIC, sizeof MAGIC) != 0) return false;
  if (BigEndian32(header, 68) != static_cast<uint32_t>(APPLICATION_ID)) return false;
  const auto version = static_cast<int32_t>(BigEndian32(header, 60));
  if (version < OLDEST_FORMAT_VERSION || version > FORMAT_VERSION) return false;
  // Rollback-journal files only: a WAL file would make SQLite create -wal and -shm files.
  if (header[18] != 1 || header[19] != 1) return false;
  // Never auto-vacuumed: SQLite would look for pointer-map pages this library never writes.
  if (BigEndian32(header, 52) != 0 || BigEndian32(header, 64) != 0) return false;
  // Page size: a power of two from 512 to 65536 (1 stands for 65536).
  uint32_t pageSize = (static_cast<unsigned char>(header[16]) << 8) |
                      static_cast<unsigned char>(header[17]);
  if (pageSize == 1) pageSize = 65536;
  if (!PowerOfTwoIn(pageSize, 512, 65536)) return false;
  if (fields) *fields = DatabaseHeader{pageSize, version};
  if (hotJournal) return true;
  // A whole number of pages, at least as many as the header counts when that count is
  // valid (its change counter matches): a cut-off file is refused.
  if (fileSize % pageSize != 0) return false;
  const uint32_t pages = BigEndian32(header, 28);
  if (BigEndian32(header, 24) == BigEndian32(header, 92) && pages != 0 &&
      fileSize < static_cast<uint64_t>(pages) * pageSize) {
    return false;
  }
  return true;
}

bool IsHotJournal(std::string_view journalStart, uint64_t journalSize) {
  return journalSize > 0 && !journalStart.empty() && journalStart[0] != 0;
}

bool IsPlayableJournal(std::string_view journalStart) {
  return journalStart.size() >= sizeof JOURNAL_MAGIC &&
         std::memcmp(journalStart.data(), JOURNAL_MAGIC, sizeof JOURNAL_MAGIC) == 0;
}

bool IsSaneJournal(const DatabaseHeader& database, uint64_t fileSize, uint64_t journalSize,
                   const JournalReader& read) {
  std::string bytes;
  if (journalSize < JOURNAL_HEADER_BYTES || !read(0, JOURNAL_HEADER_BYTES, &bytes)) return false;
  if (std::memcmp(bytes.data(), JOURNAL_MAGIC, sizeof JOURNAL_MAGIC) != 0) return false;
  const uint32_t originalPages = BigEndian32(bytes, 16);
  const uint32_t sectorSize = BigEndian32(bytes, 20);
  const uint32_t pageSize = BigEndian32(bytes, 24);
  // SQLite takes the page size from the journal and cuts or extends the file to the size
  // the first header gives: both must fit the file as it lies here.
  if (pageSize != database.pageSize || !PowerOfTwoIn(sectorSize, 32, 65536)) return false;
  if (originalPages == 0 || uint64_t{originalPages} * pageSize > fileSize) return false;
  // A journal that names another (super) journal ends with the journal magic.
  if (journalSize >= sizeof JOURNAL_MAGIC &&
      (!read(journalSize - sizeof JOURNAL_MAGIC, sizeof JOURNAL_MAGIC, &bytes) ||
       std::memcmp(bytes.data(), JOURNAL_MAGIC, sizeof JOURNAL_MAGIC) == 0)) {
    return false;
  }
  // Every segment's records; the page-1 image, wherever it is, must be ours.
  const uint64_t recordBytes = uint64_t{pageSize} + 8;
  uint64_t segment = 0;
  while (segment + JOURNAL_HEADER_BYTES <= journalSize) {
    if (!read(segment, JOURNAL_HEADER_BYTES, &bytes) ||
        std::memcmp(bytes.data(), JOURNAL_MAGIC, sizeof JOURNAL_MAGIC) != 0) {
      break;  // SQLite stops at the first header that is not one
    }
    const uint64_t first = segment + sectorSize;
    const uint64_t room = journalSize > first ? (journalSize - first) / recordBytes : 0;
    uint64_t records = BigEndian32(bytes, 8);
    if (records == RECORDS_TO_END || records > room) records = room;
    for (uint64_t r = 0; r < records; ++r) {
      const uint64_t at = first + r * recordBytes;
      if (!read(at, 4, &bytes)) return false;
      const uint32_t page = BigEndian32(bytes, 0);
      if (page == 0) return true;  // the end of what SQLite plays back
      if (page != 1) continue;
      std::string image;
      if (!read(at + 4, HEADER_SIZE, &image)) return false;
      DatabaseHeader restored;
      if (!IsPinvaleDatabaseHeader(image, fileSize, true, &restored) ||
          restored.pageSize != pageSize) {
        return false;
      }
    }
    const uint64_t end = first + records * recordBytes;
    segment = (end + sectorSize - 1) / sectorSize * sectorSize;
    if (records == 0) break;
  }
  return true;
}

}  // namespace pvdata
