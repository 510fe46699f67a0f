#include "record_table.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "compact_record.h"

namespace pvdata {

namespace {
// The most bytes one table may take: half the address space, whatever the file claims.
constexpr uint64_t MAX_TABLE_BYTES = std::numeric_limits<size_t>::max() / 2;
}  // namespace

bool RecordTable::Reserve(uint64_t count) {
  if (size_ == 0 || count > MAX_TABLE_BYTES / size_) return false;
  ids_.reserve(static_cast<size_t>(count));
  state_.reserve(static_cast<size_t>(count));
  places_.reserve(static_cast<size_t>(count));
  return true;
}

size_t RecordTable::Find(int32_t id) const {
  // Ids of a sound file run 1, 2, 3 ... (deleted records keep their slot): most lookups
  // hit their slot at once.
  const auto guess = static_cast<size_t>(id) - 1;
  if (id >= 1 && guess < ids_.size() && ids_[guess] == id) return guess;
  const auto it = std::lower_bound(ids_.begin(), ids_.end(), id);
  return it != ids_.end() && *it == id ? static_cast<size_t>(it - ids_.begin()) : NONE;
}

size_t RecordTable::After(int32_t id) const {
  return static_cast<size_t>(std::upper_bound(ids_.begin(), ids_.end(), id) - ids_.begin());
}

void RecordTable::Read(size_t slot, void* out) const {
  const Where& p = places_[slot];
  ExpandRecord(&chunks_[p.chunk][p.offset], p.length, out, size_);
}

size_t RecordTable::SlotFor(int32_t id, unsigned char state) {
  size_t slot = Find(id);
  if (slot == NONE) {
    if (uint64_t{ids_.size() + 1} > MAX_TABLE_BYTES / size_) throw std::bad_alloc();
    slot = ids_.empty() || ids_.back() < id ? ids_.size() : After(id);
    const auto at = static_cast<std::ptrdiff_t>(slot);
    ids_.insert(ids_.begin() + at, id);
    state_.insert(state_.begin() + at, state);
    places_.insert(places_.begin() + at, Where{0, 0, 0, 0});
  }
  state_[slot] = state;
  return slot;
}

// A form that fits where the slot's last one lay goes there; any other goes to the end
// of the last chunk, or of a new one. The chunk is had before any slot changes, so a
// Put that runs out of memory changes nothing.
void RecordTable::Place(int32_t id, const unsigned char* compact, size_t length, unsigned char state) {
  const size_t existing = Find(id);
  const bool moves = existing == NONE || length > places_[existing].room;
  if (moves && length > CHUNK_BYTES - chunkUsed_) {
    chunks_.push_back(std::make_unique<unsigned char[]>(CHUNK_BYTES));
    chunkUsed_ = 0;
  }
  const size_t slot = SlotFor(id, state);
  Where& p = places_[slot];
  if (moves) {
    p.chunk = static_cast<uint32_t>(chunks_.size() - 1);
    p.offset = static_cast<uint32_t>(chunkUsed_);
    p.room = static_cast<uint32_t>(length);
    chunkUsed_ += length;
  }
  if (length > 0) std::memcpy(&chunks_[p.chunk][p.offset], compact, length);
  p.length = static_cast<uint32_t>(length);
}

void RecordTable::Put(int32_t id, const void* record, unsigned char state) {
  CompactRecord(record, size_, &scratch_);
  Place(id, scratch_.data(), scratch_.size(), state);
}

void RecordTable::PutCompact(int32_t id, const unsigned char* compact, size_t length,
                             unsigned char state) {
  if (length <= MaxCompactSize(size_)) {
    Place(id, compact, length, state);
    return;
  }
  // A whole form padded with empty segments (a crafted file): kept as this table makes it.
  std::vector<unsigned char> record(size_);
  ExpandRecord(compact, length, record.data(), size_);
  Put(id, record.data(), state);
}

void RecordTable::Remove(size_t slot) {
  const auto at = static_cast<std::ptrdiff_t>(slot);
  ids_.erase(ids_.begin() + at);
  state_.erase(state_.begin() + at);
  places_.erase(places_.begin() + at);
}

}  // namespace pvdata
