// Records in their compact form: most of a round's 2,456 bytes are zeros (empty seats,
// unused games), so the form keeps only the stretches between long runs of zeros.
// Reading a record back is one clear and a few copies, about as quick as copying the
// whole record; the form takes about 40 % of the bytes of a demo round.
//
// The form: segments of [zeros to skip: 2 bytes][bytes that follow: 2 bytes][those
// bytes], little-endian, in order; everything after the last segment is zero.
#pragma once

#include <cstddef>
#include <vector>

namespace pvdata {

// Records up to this size have a compact form.
constexpr size_t MAX_COMPACT_RECORD = 65535;

// The compact form of the record (size <= MAX_COMPACT_RECORD), replacing out's content.
void CompactRecord(const void* record, size_t size, std::vector<unsigned char>* out);

// Size of the compact form of the record, at most MaxCompactSize(size).
constexpr size_t MaxCompactSize(size_t size) { return size + 4; }

// The record of `size` bytes back from its compact form; false, with the record
// cleared, when the form is damaged (a segment past the record's end or the form's).
bool ExpandRecord(const unsigned char* compact, size_t length, void* record, size_t size);

}  // namespace pvdata
