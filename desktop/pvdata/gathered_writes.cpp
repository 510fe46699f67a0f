/*
 * Puts an SQLite VFS over the default one that holds back adjoining writes to a main database or
 * its journal and hands them down as one. Open builds a File in memory SQLite supplies, and the
 * methods in IO_METHODS forward to the lower layer's file behind it. Write appends while an offset
 * continues the current run; calls that depend on the file's contents go through Flush first, so a
 * failed held-back write surfaces there. GatheredWritesVfs fills g_vfs, whose pAppData is the
 * layer below, before files can be opened through it.
 */
#include "gathered_writes.h"

#include <cstring>
#include <new>
#include <vector>

#include "sqlite3.h"

namespace pvdata {

namespace {

// Below what every file system layer writes in one call (SQLite's own for Unix writes at
// most 128 KB at once).
constexpr size_t GATHER_BYTES = size_t{64} << 10;

// SQLite allocates szOsFile raw bytes and sees only an sqlite3_file, so base must stay the first
// member; Open constructs the rest in place.
struct File {
  sqlite3_file base;  // IO_METHODS
  sqlite3_file* real;
  bool gathers = false;  // the database or its journal
  sqlite3_int64 start = 0;  // where the gathered bytes go
  std::vector<unsigned char> gathered;
};
// The file of the layer below lies after ours, in the same allocation.
constexpr size_t REAL_OFFSET = (sizeof(File) + 15) / 16 * 16;

sqlite3_vfs g_vfs;
sqlite3_vfs* Below() { return static_cast<sqlite3_vfs*>(g_vfs.pAppData); }

File* Of(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
sqlite3_file* Real(sqlite3_file* f) { return Of(f)->real; }
const sqlite3_io_methods& RealMethods(sqlite3_file* f) { return *Real(f)->pMethods; }

// Writes what is gathered. When the write fails the bytes stay, and every later call
// that needs them tries again: SQLite was told they were written, and a rollback reads
// them back to put its cached pages right (it fails, and drops its cache, when they
// still cannot be had).
int Flush(sqlite3_file* f) {
  File* file = Of(f);
  if (file->gathered.empty()) return SQLITE_OK;
  const int rc = RealMethods(f).xWrite(file->real, file->gathered.data(),
                                       static_cast<int>(file->gathered.size()), file->start);
  if (rc == SQLITE_OK) file->gathered.clear();
  return rc;
}

// SQLite frees the memory without running destructors, hence the explicit ~File. The lower file is
// closed even when the flush fails, and the flush error is reported first because those bytes are
// lost.
int Close(sqlite3_file* f) {
  const int flushed = Flush(f);
  Of(f)->gathered.clear();
  const int closed = RealMethods(f).xClose(Real(f));
  Of(f)->~File();
  return flushed != SQLITE_OK ? flushed : closed;
}

int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  if (const int rc = Flush(f)) return rc;
  return RealMethods(f).xRead(Real(f), buffer, amount, offset);
}

// Success may mean only that the bytes are held. For example 4 bytes at 512 start a run, 4,096 at
// 516 (512 + 4) and 4 at 4,612 (512 + 4,100) extend it, and one write of 4,104 bytes at 512 goes
// down later.
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
  File* file = Of(f);
  const auto size = static_cast<size_t>(amount);
  if (!file->gathers || amount <= 0) return RealMethods(f).xWrite(file->real, buffer, amount, offset);
  const auto* bytes = static_cast<const unsigned char*>(buffer);
  // A run may reach exactly 64 KB: sixteen 4,096-byte pages fit, the seventeenth starts a new run.
  const bool follows = !file->gathered.empty() &&
                       offset == file->start + static_cast<sqlite3_int64>(file->gathered.size()) &&
                       file->gathered.size() + size <= GATHER_BYTES;
  if (follows) {
    file->gathered.insert(file->gathered.end(), bytes, bytes + size);
    return SQLITE_OK;
  }
  // The older run goes down first, or it could later overwrite newer bytes at the same place. If
  // that fails, the new bytes are not taken.
  if (const int rc = Flush(f)) return rc;
  if (size >= GATHER_BYTES) return RealMethods(f).xWrite(file->real, buffer, amount, offset);
  // SQLite's C code cannot take an exception. Reserving the full size here also means that the
  // append above never has to allocate.
  try {
    file->gathered.reserve(GATHER_BYTES);
    file->gathered.assign(bytes, bytes + size);
  } catch (const std::bad_alloc&) {
    file->gathered.clear();
    return RealMethods(f).xWrite(file->real, buffer, amount, offset);
  }
  file->start = offset;
  return SQLITE_OK;
}

// Bytes flushed after the cut could make the file longer again.
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (const int rc = Flush(f)) return rc;
  return RealMethods(f).xTruncate(Real(f), size);
}

// A failed flush fails the sync too, so SQLite does not take a journal for durable while part of
// it is still in memory.
int Sync(sqlite3_file* f, int flags) {
  if (const int rc = Flush(f)) return rc;
  return RealMethods(f).xSync(Real(f), flags);
}

int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  if (const int rc = Flush(f)) return rc;
  return RealMethods(f).xFileSize(Real(f), size);
}

int Lock(sqlite3_file* f, int level) {
  if (const int rc = Flush(f)) return rc;
  return RealMethods(f).xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
  // What another connection reads once the lock is gone must be in the file.
  if (const int rc = Flush(f)) return rc;
  return RealMethods(f).xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) { return RealMethods(f).xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) {
  if (const int rc = Flush(f)) return rc;
  return RealMethods(f).xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return RealMethods(f).xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return RealMethods(f).xDeviceCharacteristics(Real(f)); }

// Shared memory and mapped reads, where the layer below has them.
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  // IO_METHODS claims version 3 whatever lies below, so the wrappers check: shared memory methods
  // exist from version 2, mapping ones from version 3.
  if (RealMethods(f).iVersion < 2) return SQLITE_IOERR_SHMMAP;
  return RealMethods(f).xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  if (RealMethods(f).iVersion < 2) return SQLITE_IOERR_SHMLOCK;
  return RealMethods(f).xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
  if (RealMethods(f).iVersion >= 2) RealMethods(f).xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int remove) {
  if (RealMethods(f).iVersion < 2) return SQLITE_OK;
  return RealMethods(f).xShmUnmap(Real(f), remove);
}
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  *out = nullptr;
  if (const int rc = Flush(f)) return rc;
  if (RealMethods(f).iVersion < 3) return SQLITE_OK;  // no map: SQLite reads instead
  return RealMethods(f).xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
  if (RealMethods(f).iVersion < 3) return SQLITE_OK;
  return RealMethods(f).xUnfetch(Real(f), offset, page);
}

const sqlite3_io_methods IO_METHODS = {
    3,           Close,        Read,       Write,       Truncate, Sync, FileSize, Lock, Unlock,
    CheckReservedLock,         FileControl, SectorSize, DeviceCharacteristics,   ShmMap,  ShmLock,
    ShmBarrier,  ShmUnmap,     Fetch,      Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  // SQLite calls xClose even after a failed open if pMethods is set; it stays null until File is
  // constructed, so Close never meets raw memory.
  f->pMethods = nullptr;
  auto* real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<unsigned char*>(f) + REAL_OFFSET);
  std::memset(real, 0, static_cast<size_t>(Below()->szOsFile));
  const int rc = Below()->xOpen(Below(), name, real, flags, outFlags);
  if (rc != SQLITE_OK) {
    if (real->pMethods) real->pMethods->xClose(real);
    return rc;
  }
  File* file = new (f) File{};
  file->real = real;
  file->gathers = (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL)) != 0;
  f->pMethods = &IO_METHODS;
  return SQLITE_OK;
}

// The calls by name pass Below() on, not the VFS SQLite gave, because the lower layer expects its
// own structure there.
int Delete(sqlite3_vfs*, const char* name, int syncDir) { return Below()->xDelete(Below(), name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return Below()->xAccess(Below(), name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return Below()->xFullPathname(Below(), name, size, out);
}
int Randomness(sqlite3_vfs*, int size, char* out) { return Below()->xRandomness(Below(), size, out); }
int Sleep(sqlite3_vfs*, int micros) { return Below()->xSleep(Below(), micros); }
int CurrentTime(sqlite3_vfs*, double* out) { return Below()->xCurrentTime(Below(), out); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return Below()->xGetLastError(Below(), size, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
  // The integer clock exists from version 2. Otherwise the Julian day is turned into milliseconds:
  // 2,440,587.5 days times 86,400,000 give 210,866,760,000,000.
  if (Below()->iVersion < 2 || !Below()->xCurrentTimeInt64) {
    double days = 0;
    const int rc = Below()->xCurrentTime(Below(), &days);
    *out = static_cast<sqlite3_int64>(days * 86400000.0);
    return rc;
  }
  return Below()->xCurrentTimeInt64(Below(), out);
}

}  // namespace

const char* GatheredWritesVfs() {
  sqlite3_vfs* below = sqlite3_vfs_find(nullptr);
  // When the layer is itself the default it must not be stacked on itself, or each call would
  // forward to itself without end.
  if (!below || below == &g_vfs) return below ? g_vfs.zName : nullptr;
  if (g_vfs.pAppData == below) return g_vfs.zName;
  // SQLite's list of VFSs links through this structure, so it has to leave the list before it is
  // overwritten.
  if (g_vfs.pAppData) sqlite3_vfs_unregister(&g_vfs);
  g_vfs = sqlite3_vfs{};
  g_vfs.iVersion = 2;
  g_vfs.szOsFile = static_cast<int>(REAL_OFFSET) + below->szOsFile;
  g_vfs.mxPathname = below->mxPathname;
  g_vfs.zName = "pvjournal";
  g_vfs.pAppData = below;
  g_vfs.xOpen = Open;
  g_vfs.xDelete = Delete;
  g_vfs.xAccess = Access;
  g_vfs.xFullPathname = FullPathname;
  g_vfs.xRandomness = Randomness;
  g_vfs.xSleep = Sleep;
  g_vfs.xCurrentTime = CurrentTime;
  g_vfs.xGetLastError = GetLastError;
  g_vfs.xCurrentTimeInt64 = CurrentTimeInt64;
  // Registered by name only, not as the default. On failure the cleared pAppData lets the next
  // call try again.
  if (sqlite3_vfs_register(&g_vfs, 0) != SQLITE_OK) {
    g_vfs = sqlite3_vfs{};
    return nullptr;
  }
  return g_vfs.zName;
}

}  // namespace pvdata
