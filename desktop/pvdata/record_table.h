// The records of one type in memory: one slot per record, in ascending id. Ids come from
// the file and are never used as indexes: a slot is found by its id, and memory grows
// only with the records really read or added.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pvdata {

enum : unsigned char { kLive = 1, kDeleted = 2 };

class RecordTable {
 public:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  RecordTable() = default;
  explicit RecordTable(size_t recordSize) : size_(recordSize) {}

  size_t RecordBytes() const { return size_; }
  size_t Count() const { return ids_.size(); }
  // Room for this many records; false when their bytes would not fit the address space.
  bool Reserve(uint64_t count);

  // The slot of an id, kNone when it holds no record (live or deleted).
  size_t Find(int32_t id) const;
  // The first slot whose id is above `id`; Count() when there is none.
  size_t After(int32_t id) const;
  int32_t IdAt(size_t slot) const { return ids_[slot]; }
  unsigned char StateAt(size_t slot) const { return state_[slot]; }
  const unsigned char* BytesAt(size_t slot) const { return &bytes_[slot * size_]; }

  // Stores the record's bytes under the id, in its slot or a new one (records that come
  // in ascending id are appended). Throws std::bad_alloc when memory is short.
  void Put(int32_t id, const void* record, unsigned char state);
  void SetState(size_t slot, unsigned char state) { state_[slot] = state; }
  void Remove(size_t slot);

 private:
  size_t size_ = 0;
  std::vector<int32_t> ids_;
  std::vector<unsigned char> state_;
  std::vector<unsigned char> bytes_;
};

}  // namespace pvdata
