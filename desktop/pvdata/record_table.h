// The records of one type in memory: one slot per record, in ascending id. Ids come from
// the file and are never used as indexes: a slot is found by its id, and memory grows
// only with the records really read or added.
//
// Each record is kept in its compact form (most of a round is zeros, runs of fewer than
// HELD_SHORTEST_SKIP zeros kept inside segments) in chunks of a megabyte: a hundred
// thousand rounds take about 107 MB, not 246, and the table grows a chunk at a time,
// never by a copy of everything it holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace pvdata {

enum : unsigned char { kLive = 1, kDeleted = 2 };

class RecordTable {
 public:
  static constexpr size_t NONE = static_cast<size_t>(-1);

  RecordTable() = default;
  explicit RecordTable(size_t recordSize) : size_(recordSize) {}

  size_t RecordBytes() const { return size_; }
  size_t Count() const { return ids_.size(); }
  // Room for this many records; false when their bytes would not fit the address space.
  bool Reserve(uint64_t count);

  // The slot of an id, NONE when it holds no record (live or deleted).
  size_t Find(int32_t id) const;
  // The first slot whose id is above `id`; Count() when there is none.
  size_t After(int32_t id) const;
  int32_t IdAt(size_t slot) const { return ids_[slot]; }
  unsigned char StateAt(size_t slot) const { return state_[slot]; }
  // The record's bytes into out (RecordBytes() of them).
  void Read(size_t slot, void* out) const;
  // Bytes [offset, offset + n) of the record into out.
  void ReadPart(size_t slot, size_t offset, void* out, size_t n) const;

  // Stores the record's bytes under the id, in its slot or a new one (records that come
  // in ascending id are appended). Throws std::bad_alloc when memory is short.
  void Put(int32_t id, const void* record, unsigned char state);
  // The same with the record in a compact form (a file's); false, changing nothing, when
  // the form is not a whole one of a record of RecordBytes().
  bool PutCompact(int32_t id, const unsigned char* compact, size_t length, unsigned char state);
  void SetState(size_t slot, unsigned char state) { state_[slot] = state; }
  void Remove(size_t slot);

 private:
  static constexpr size_t CHUNK_BYTES = size_t{1} << 20;
  // Where a slot's compact form lies: chunk, offset in it, its length and the room there.
  struct Where {
    uint32_t chunk;
    uint32_t offset;
    uint32_t length;
    uint32_t room;
  };
  // Chunks are written before they are read: left as allocated, not cleared.
  struct FreeChunk {
    void operator()(unsigned char* chunk) const { std::free(chunk); }
  };
  using Chunk = std::unique_ptr<unsigned char[], FreeChunk>;
  // Whether the id comes after every id held (a new slot at the end).
  bool Appends(int32_t id) const { return ids_.empty() || ids_.back() < id; }
  size_t SlotFor(int32_t id, unsigned char state);
  // Room for the id's compact form of `length` bytes, to be written there.
  unsigned char* Place(int32_t id, size_t length, unsigned char state);

  size_t size_ = 0;
  std::vector<int32_t> ids_;
  std::vector<unsigned char> state_;
  std::vector<Where> places_;
  std::vector<Chunk> chunks_;
  size_t chunkUsed_ = CHUNK_BYTES;  // bytes used in the last chunk (none yet: full)
  std::vector<unsigned char> scratch_;
};

}  // namespace pvdata
