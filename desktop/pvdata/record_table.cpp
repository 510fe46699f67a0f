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

void RecordTable::ReadPart(size_t slot, size_t offset, void* out, size_t n) const {
  const Where& p = places_[slot];
  ReadCompactBytes(&chunks_[p.chunk][p.offset], p.length, offset, out, n);
}

size_t RecordTable::SlotFor(int32_t id, unsigned char state) {
  const bool appends = Appends(id);
  size_t slot = appends ? NONE : Find(id);
  if (slot == NONE) {
    if (uint64_t{ids_.size() + 1} > MAX_TABLE_BYTES / size_) throw std::bad_alloc();
    if (appends) {  // as every record of a load
      slot = ids_.size();
      ids_.push_back(id);
      state_.push_back(state);
      places_.push_back(Where{0, 0, 0, 0});
      return slot;
    }
    slot = After(id);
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
unsigned char* RecordTable::Place(int32_t id, size_t length, unsigned char state) {
  const size_t existing = Appends(id) ? NONE : Find(id);
  const bool moves = existing == NONE || length > places_[existing].room;
  if (moves && (chunks_.empty() || length > CHUNK_BYTES - chunkUsed_)) {
    Chunk chunk(static_cast<unsigned char*>(std::malloc(CHUNK_BYTES)));
    if (!chunk) throw std::bad_alloc();
    chunks_.push_back(std::move(chunk));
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
  p.length = static_cast<uint32_t>(length);
  return &chunks_[p.chunk][p.offset];
}

void RecordTable::Put(int32_t id, const void* record, unsigned char state) {
  CompactRecord(record, size_, &scratch_, HELD_SHORTEST_SKIP);
  unsigned char* to = Place(id, scratch_.size(), state);
  if (!scratch_.empty()) std::memcpy(to, scratch_.data(), scratch_.size());
}

bool RecordTable::PutCompact(int32_t id, const unsigned char* compact, size_t length,
                             unsigned char state) {
  const size_t most = MaxCompactSize(size_) + JOIN_SLACK;
  size_t joined = 0;
  if (Appends(id) && !chunks_.empty() && CHUNK_BYTES - chunkUsed_ >= most) {
    // Joined straight into the free end of the last chunk, where Place then keeps it (as
    // at a load, where records come in ascending id).
    if (!JoinSegments(compact, length, size_, HELD_SHORTEST_SKIP, &chunks_.back()[chunkUsed_], &joined))
      return false;
    Place(id, joined, state);
    return true;
  }
  scratch_.resize(most);
  if (!JoinSegments(compact, length, size_, HELD_SHORTEST_SKIP, scratch_.data(), &joined)) return false;
  unsigned char* to = Place(id, joined, state);
  if (joined > 0) std::memcpy(to, scratch_.data(), joined);
  return true;
}

void RecordTable::Remove(size_t slot) {
  const auto at = static_cast<std::ptrdiff_t>(slot);
  ids_.erase(ids_.begin() + at);
  state_.erase(state_.begin() + at);
  places_.erase(places_.begin() + at);
}

}  // namespace pvdata
