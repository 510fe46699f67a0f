// Records in their compact form: most of a round's 2,456 bytes are zeros (empty seats,
// unused games), so the form keeps only the stretches between long runs of zeros.
// Reading a record back is one clear and a few copies, about as quick as copying the
// whole record; the form takes about 40 % of the bytes of a demo round.
//
// The form: segments of [zeros to skip: 2 bytes][bytes that follow: 2 bytes][those
// bytes], little-endian, in order; everything after the last segment is zero. Any
// split of the record into segments is the same record: a file holds the tightest
// (runs of 8 zeros split it), memory fewer, longer segments (quicker to read back).
#pragma once

#include <cstddef>
#include <vector>

namespace pvdata {

// Records up to this size have a compact form.
constexpr size_t MAX_COMPACT_RECORD = 65535;

// Runs of zeros shorter than this stay inside the bytes around them: in a file, where
// a segment's header costs four bytes ...
constexpr size_t STORED_SHORTEST_SKIP = 8;
// ... and in memory, where each segment is a copy at every read (a demo round: about
// 6 segments instead of 17, for 13 % more bytes).
constexpr size_t HELD_SHORTEST_SKIP = 32;

// The compact form of the record (size <= MAX_COMPACT_RECORD), replacing out's content.
void CompactRecord(const void* record, size_t size, std::vector<unsigned char>* out,
                   size_t shortestSkip = STORED_SHORTEST_SKIP);

// Size of the compact form of the record, at most MaxCompactSize(size).
constexpr size_t MaxCompactSize(size_t size) { return size + 4; }

// The record of `size` bytes back from its compact form; false, with the record
// cleared, when the form is damaged (a segment past the record's end or the form's).
bool ExpandRecord(const unsigned char* compact, size_t length, void* record, size_t size);

// Bytes JoinSegments may write after the joined form, as scratch.
constexpr size_t JOIN_SLACK = 64;
// The same record as a whole form of a record of `size` bytes, with every run of zeros
// shorter than shortestSkip (4 or more) between two segments joined into one segment,
// written to out (*joined bytes, at most MaxCompactSize(size); out has room for
// JOIN_SLACK more); false when the form is not whole (what ExpandRecord refuses).
bool JoinSegments(const unsigned char* compact, size_t length, size_t size, size_t shortestSkip,
                  unsigned char* out, size_t* joined);

// Bytes [offset, offset + n) of the record in a whole form, without expanding the rest.
void ReadCompactBytes(const unsigned char* compact, size_t length, size_t offset, void* out,
                      size_t n);

}  // namespace pvdata
