#include "compact_record.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace pvdata {

namespace {

void PutU16(std::vector<unsigned char>* out, size_t value) {
  out->push_back(static_cast<unsigned char>(value & 0xFF));
  out->push_back(static_cast<unsigned char>(value >> 8));
}

void SetU16(unsigned char* at, size_t value) {
  at[0] = static_cast<unsigned char>(value & 0xFF);
  at[1] = static_cast<unsigned char>(value >> 8);
}

// Most segments and skips are a few dozen bytes: they are copied and cleared in moves of
// a fixed size (two that overlap), not by a call into the C library, which costs more
// than such a copy under some runtimes.
template <size_t N>
void Move(unsigned char* to, const unsigned char* from) {
  unsigned char bytes[N];
  std::memcpy(bytes, from, N);
  std::memcpy(to, bytes, N);
}

void CopyBytes(unsigned char* to, const unsigned char* from, size_t n) {
  if (n > 32) {
    std::memcpy(to, from, n);
  } else if (n >= 16) {
    Move<16>(to, from);
    Move<16>(to + n - 16, from + n - 16);
  } else if (n >= 8) {
    Move<8>(to, from);
    Move<8>(to + n - 8, from + n - 8);
  } else if (n >= 4) {
    Move<4>(to, from);
    Move<4>(to + n - 4, from + n - 4);
  } else if (n > 0) {
    to[0] = from[0];
    to[n / 2] = from[n / 2];
    to[n - 1] = from[n - 1];
  }
}

constexpr unsigned char ZEROS[32] = {};

void ClearBytes(unsigned char* to, size_t n) {
  if (n > 32) {
    std::memset(to, 0, n);
  } else {
    CopyBytes(to, ZEROS, n);
  }
}

size_t GetU16(const unsigned char* at) { return static_cast<size_t>(at[0]) | (static_cast<size_t>(at[1]) << 8); }

// Calls visit(pos, skip, bytes, count) for each segment of the form in order, pos being
// where its zeros start in the record, until visit returns false; false at the first
// segment that does not fit the record or the form.
template <typename Visit>
bool EachSegment(const unsigned char* compact, size_t length, size_t size, Visit visit) {
  size_t pos = 0, at = 0;
  while (at < length) {
    if (length - at < 4) return false;
    const size_t skip = GetU16(compact + at);
    const size_t count = GetU16(compact + at + 2);
    at += 4;
    if (skip > size - pos || count > size - pos - skip || count > length - at) return false;
    if (!visit(pos, skip, compact + at, count)) return true;
    pos += skip + count;
    at += count;
  }
  return true;
}

}  // namespace

void CompactRecord(const void* record, size_t size, std::vector<unsigned char>* out,
                   size_t shortestSkip) {
  out->clear();
  const auto* bytes = static_cast<const unsigned char*>(record);
  size_t pos = 0;  // the first byte not yet in the form
  while (pos < size) {
    // The zeros before the next stretch of bytes.
    size_t start = pos;
    while (start < size && bytes[start] == 0) ++start;
    if (start == size) break;  // only zeros left: implied
    // The stretch ends at a run of shortestSkip zeros or at the record's end.
    size_t end = start;
    size_t zeros = 0;
    while (end < size && zeros < shortestSkip) {
      zeros = bytes[end] == 0 ? zeros + 1 : 0;
      ++end;
    }
    if (zeros >= shortestSkip) end -= zeros;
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
  size_t end = 0;
  const bool whole = EachSegment(compact, length, size,
                                 [&](size_t pos, size_t skip, const unsigned char* from, size_t count) {
                                   ClearBytes(bytes + pos, skip);
                                   CopyBytes(bytes + pos + skip, from, count);
                                   end = pos + skip + count;
                                   return true;
                                 });
  if (!whole) end = 0;
  if (size > end) std::memset(bytes + end, 0, size - end);
  return whole;
}

bool JoinSegments(const unsigned char* compact, size_t length, size_t size, size_t shortestSkip,
                  unsigned char* out, size_t* joined) {
  unsigned char* const first = out;
  unsigned char* header = nullptr;  // of the segment being lengthened
  size_t count = 0;                 // its bytes so far
  size_t zeros = 0;                 // since its end
  const unsigned char* const formEnd = compact + length;
  // Each segment after the first follows a skip of at least shortestSkip zeros, more than
  // its header: the joined form never outgrows MaxCompactSize(size). A load joins every
  // stored round, mostly of short segments: those are moved in fixed sizes into the room
  // after the form (JOIN_SLACK), where later bytes or nothing count.
  const auto join = [&](size_t, size_t skip, const unsigned char* bytes, size_t n) {
    zeros += skip;
    if (n == 0) return true;  // an empty segment only adds to the zeros
    if (header && zeros < shortestSkip) {
      if (zeros <= sizeof ZEROS) {
        std::memcpy(out, ZEROS, sizeof ZEROS);
      } else {
        ClearBytes(out, zeros);
      }
      out += zeros;
      count += zeros + n;
    } else {
      header = out;
      SetU16(header, zeros);
      out += 4;
      count = n;
    }
    if (n <= 64 && static_cast<size_t>(formEnd - bytes) >= 64) {
      std::memcpy(out, bytes, 64);
    } else {
      CopyBytes(out, bytes, n);
    }
    out += n;
    SetU16(header + 2, count);
    zeros = 0;
    return true;
  };
  const bool whole = EachSegment(compact, length, size, join);
  *joined = static_cast<size_t>(out - first);
  return whole;
}

void ReadCompactBytes(const unsigned char* compact, size_t length, size_t offset, void* out,
                      size_t n) {
  auto* to = static_cast<unsigned char*>(out);
  const size_t end = offset + n;
  size_t done = offset;  // the bytes before it are in out
  EachSegment(compact, length, MAX_COMPACT_RECORD,
              [&](size_t pos, size_t skip, const unsigned char* bytes, size_t count) {
                const size_t first = std::max(pos + skip, offset);
                const size_t last = std::min(pos + skip + count, end);
                if (first < last) {
                  ClearBytes(to + (done - offset), first - done);
                  CopyBytes(to + (first - offset), bytes + (first - pos - skip), last - first);
                  done = last;
                }
                return pos + skip + count < end;
              });
  ClearBytes(to + (done - offset), end - done);
}

}  // namespace pvdata
