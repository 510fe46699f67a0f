#include "compact_record.h"

#include <cstdint>
#include <cstring>

namespace pvdata {

namespace {

// A run of zeros shorter than this stays inside the bytes around it: a segment's
// header costs four bytes, and more segments make a slower read.
constexpr size_t SHORTEST_SKIP = 8;

void PutU16(std::vector<unsigned char>* out, size_t value) {
  out->push_back(static_cast<unsigned char>(value & 0xFF));
  out->push_back(static_cast<unsigned char>(value >> 8));
}

size_t GetU16(const unsigned char* at) { return static_cast<size_t>(at[0]) | (static_cast<size_t>(at[1]) << 8); }

}  // namespace

void CompactRecord(const void* record, size_t size, std::vector<unsigned char>* out) {
  out->clear();
  const auto* bytes = static_cast<const unsigned char*>(record);
  size_t pos = 0;  // the first byte not yet in the form
  while (pos < size) {
    // The zeros before the next stretch of bytes.
    size_t start = pos;
    while (start < size && bytes[start] == 0) ++start;
    if (start == size) break;  // only zeros left: implied
    // The stretch ends at a run of SHORTEST_SKIP zeros or at the record's end.
    size_t end = start;
    size_t zeros = 0;
    while (end < size && zeros < SHORTEST_SKIP) {
      zeros = bytes[end] == 0 ? zeros + 1 : 0;
      ++end;
    }
    if (zeros >= SHORTEST_SKIP) end -= zeros;
    while (end > start && bytes[end - 1] == 0) --end;  // trailing zeros of the record
    PutU16(out, start - pos);
    PutU16(out, end - start);
    out->insert(out->end(), bytes + start, bytes + end);
    pos = end;
  }
}

bool ExpandRecord(const unsigned char* compact, size_t length, void* record, size_t size) {
  auto* bytes = static_cast<unsigned char*>(record);
  // Each byte is written once: the zeros of a skip, then the segment's bytes.
  size_t pos = 0, at = 0;
  bool whole = true;
  while (at < length) {
    if (length - at < 4) {
      whole = false;
      break;
    }
    const size_t skip = GetU16(compact + at);
    const size_t count = GetU16(compact + at + 2);
    at += 4;
    if (skip > size - pos || count > size - pos - skip || count > length - at) {
      whole = false;
      break;
    }
    if (skip > 0) std::memset(bytes + pos, 0, skip);
    pos += skip;
    if (count > 0) std::memcpy(bytes + pos, compact + at, count);
    pos += count;
    at += count;
  }
  if (!whole) pos = 0;
  if (size > pos) std::memset(bytes + pos, 0, size - pos);
  return whole;
}

}  // namespace pvdata
