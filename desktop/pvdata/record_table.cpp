#include "record_table.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace pvdata {

namespace {
// The most bytes one table may take: half the address space, whatever the file claims.
constexpr uint64_t kMaxTableBytes = std::numeric_limits<size_t>::max() / 2;
}  // namespace

bool RecordTable::Reserve(uint64_t count) {
  if (size_ == 0 || count > kMaxTableBytes / size_) return false;
  ids_.reserve(static_cast<size_t>(count));
  state_.reserve(static_cast<size_t>(count));
  bytes_.reserve(static_cast<size_t>(count * size_));
  return true;
}

size_t RecordTable::Find(int32_t id) const {
  // Ids of a sound file run 1, 2, 3 ... (deleted records keep their slot): most lookups
  // hit their slot at once.
  const auto guess = static_cast<size_t>(id) - 1;
  if (id >= 1 && guess < ids_.size() && ids_[guess] == id) return guess;
  const auto it = std::lower_bound(ids_.begin(), ids_.end(), id);
  return it != ids_.end() && *it == id ? static_cast<size_t>(it - ids_.begin()) : kNone;
}

size_t RecordTable::After(int32_t id) const {
  return static_cast<size_t>(std::upper_bound(ids_.begin(), ids_.end(), id) - ids_.begin());
}

void RecordTable::Put(int32_t id, const void* record, unsigned char state) {
  size_t slot = Find(id);
  if (slot == kNone) {
    if (uint64_t{ids_.size() + 1} > kMaxTableBytes / size_) throw std::bad_alloc();
    slot = ids_.empty() || ids_.back() < id ? ids_.size() : After(id);
    ids_.insert(ids_.begin() + static_cast<std::ptrdiff_t>(slot), id);
    state_.insert(state_.begin() + static_cast<std::ptrdiff_t>(slot), state);
    bytes_.insert(bytes_.begin() + static_cast<std::ptrdiff_t>(slot * size_), size_, 0);
  }
  std::memcpy(&bytes_[slot * size_], record, size_);
  state_[slot] = state;
}

void RecordTable::Remove(size_t slot) {
  ids_.erase(ids_.begin() + static_cast<std::ptrdiff_t>(slot));
  state_.erase(state_.begin() + static_cast<std::ptrdiff_t>(slot));
  const auto at = bytes_.begin() + static_cast<std::ptrdiff_t>(slot * size_);
  bytes_.erase(at, at + static_cast<std::ptrdiff_t>(size_));
}

}  // namespace pvdata
