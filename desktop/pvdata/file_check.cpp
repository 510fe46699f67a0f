#include "file_check.h"

#include <cstring>

namespace pvdata {

namespace {
uint32_t BigEndian32(std::string_view bytes, size_t offset) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + offset);
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
}  // namespace

bool IsPinvaleDatabaseHeader(std::string_view header, uint64_t fileSize, bool hotJournal) {
  static constexpr char kMagic[16] = "SQLite format 3";  // with its 0 byte
  if (header.size() < kHeaderSize || fileSize < kHeaderSize) return false;
  if (std::memcmp(header.data(), kMagic, sizeof kMagic) != 0) return false;
  if (BigEndian32(header, 68) != static_cast<uint32_t>(kApplicationId)) return false;
  if (BigEndian32(header, 60) != static_cast<uint32_t>(kFormatVersion)) return false;
  // Rollback-journal files only: a WAL file would make SQLite create -wal and -shm files.
  if (header[18] != 1 || header[19] != 1) return false;
  // Page size: a power of two from 512 to 65536 (1 stands for 65536).
  uint32_t pageSize = (static_cast<unsigned char>(header[16]) << 8) |
                      static_cast<unsigned char>(header[17]);
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return false;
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

}  // namespace pvdata
