/*
 * Puts a layer between SQLite and its default VFS that can fail a chosen file operation or
 * simulate a power cut at it. Writes, truncations, syncs and deletes pass through Step, which
 * counts them and decides their fate, and through Done, which carries out a cut that is due after
 * the operation. Between syncs, the bytes that get overwritten are logged for each path, and a cut
 * plays that log back to return the files to their last synced state. Install must run first; then
 * Arm picks the mode and the operation, and Disarm ends it.
 */
#include "fault_vfs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "sqlite3.h"

namespace faultvfs {

namespace {

// What a file held at its last sync: the writes since then, to be undone at a power cut.
struct Undo {
  sqlite3_int64 offset;
  // Empty when the write lay wholly past the end of the file, where there was nothing to save.
  std::vector<unsigned char> old;
};
// The undo entries stand in the order of the writes, and syncedSize is the length to go back to.
struct FileLog {
  sqlite3_int64 syncedSize = 0;
  std::vector<Undo> undo;
};
struct LastWrite {
  std::string path;
  sqlite3_int64 offset = 0;
  std::vector<unsigned char> data;
};

// All connections share this one state, so operations are counted across all files together.
struct State {
  sqlite3_vfs* base = nullptr;
  sqlite3_vfs vfs{};
  Mode mode = Mode::Off;
  // The number of the operation to hit, counted from 1 after Arm.
  int target = 0;
  int count = 0;
  int writeError = SQLITE_FULL;
  bool injected = false;
  // Set by a power cut; from then on each counted operation fails until Arm clears it.
  bool dead = false;
  bool cutPending = false;  // CutAfter: the power goes once the operation is done
  std::map<std::string, FileLog> logs;
  LastWrite last;
  std::string liveDir, imageDir;
};
State g;

// SQLite allocates this as raw memory and sees only its start, so base must stay the first member.
// The string is not constructed by that allocation: Open builds it in place and Close destroys it
// by hand.
struct File {
  sqlite3_file base;  // our methods
  sqlite3_file* real;
  std::string path;
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

void RestoreFile(const std::string& path, const FileLog& log) {
  // Works on the file directly, so the repair is neither counted nor logged. Without O_CREAT, a
  // file that is already deleted stays deleted.
  const int fd = ::open(path.c_str(), O_RDWR);
  if (fd < 0) return;
  // Newest first matters when writes overlap: if a byte went from A to B to C, the log holds A
  // then B, and undoing backwards ends at A.
  for (auto it = log.undo.rbegin(); it != log.undo.rend(); ++it) {
    if (!it->old.empty()) {
      (void)!::pwrite(fd, it->old.data(), it->old.size(), static_cast<off_t>(it->offset));
    }
  }
  (void)!::ftruncate(fd, static_cast<off_t>(log.syncedSize));
  // After the undo, part of the last unsynced write is put back. Of 4096 bytes the first 3840
  // return, seven and a half sectors of 512; a write of 100 bytes returns 50.
  if (g.mode == Mode::TornCut && g.last.path == path && !g.last.data.empty()) {
    // The drive wrote the sectors of the last write in order and lost power halfway
    // through its last one.
    size_t keep = g.last.data.size() >= 512 ? g.last.data.size() - 256 : g.last.data.size() / 2;
    (void)!::pwrite(fd, g.last.data.data(), keep, static_cast<off_t>(g.last.offset));
  }
  ::close(fd);
}

void CopyFiles(const std::string& from, const std::string& to) {
  namespace fs = std::filesystem;
  std::error_code error;
  // The target is emptied first, so a file that no longer exists in the source does not linger
  // there.
  for (const auto& entry : fs::directory_iterator(to, error)) fs::remove(entry.path(), error);
  for (const auto& entry : fs::directory_iterator(from, error)) {
    if (entry.is_regular_file(error)) {
      fs::copy_file(entry.path(), fs::path(to) / entry.path().filename(), error);
    }
  }
}

void PowerCut() {
  for (auto& [path, log] : g.logs) {
    RestoreFile(path, log);
    log.undo.clear();
  }
  // The copy is taken before the failing call returns, so nothing the connection does afterwards
  // can reach the image.
  if (!g.liveDir.empty()) CopyFiles(g.liveDir, g.imageDir);
  g.last = LastWrite{};
  g.dead = true;
  g.injected = true;
}

// Counts one operation; returns the error it must fail with, or SQLITE_OK to go on.
int Step(int failCode) {
  // After a cut the operation fails without being counted, so the count stays at the point of the
  // cut.
  if (g.dead) return SQLITE_IOERR;
  ++g.count;
  // Counting also goes on in Off mode, so a run without faults gives the number of operations it
  // makes.
  if (g.mode == Mode::Off || g.count < g.target) return SQLITE_OK;
  switch (g.mode) {
    case Mode::PowerCut:
    case Mode::TornCut:
      if (g.count == g.target) {
        PowerCut();
        return SQLITE_IOERR;
      }
      return SQLITE_OK;
    case Mode::CutAfter:
      // Only a note is made here; the operation still runs, and Done cuts the power after it.
      g.cutPending = g.count == g.target;
      return SQLITE_OK;
    case Mode::FailOnce:
      // An operation that passes SQLITE_OK as its code has no failure to give. If the target falls
      // on one, nothing is injected.
      if (g.count != g.target || failCode == SQLITE_OK) return SQLITE_OK;
      g.injected = true;
      return failCode;
    // Unlike FailOnce, this fails each operation from the target on, as a disk that stays full
    // would.
    case Mode::DiskFull:
      if (failCode == SQLITE_OK) return SQLITE_OK;
      g.injected = true;
      return failCode;
    case Mode::Off:
      break;
  }
  return SQLITE_OK;
}

// Ends an operation: in CutAfter mode the power goes now, the operation done.
int Done(int rc) {
  if (g.cutPending) {
    g.cutPending = false;
    PowerCut();
  }
  return rc;
}

int Close(sqlite3_file* f) {
  File* file = reinterpret_cast<File*>(f);
  // SQLite frees the File itself, but the real file was allocated in Open and has to be freed
  // here, after it is closed.
  const int rc = file->real->pMethods ? file->real->pMethods->xClose(file->real) : SQLITE_OK;
  sqlite3_free(file->real);
  file->path.~basic_string();
  return rc;
}

// Reads are not counted and still work after a cut.
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
  return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}

int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
  File* file = reinterpret_cast<File*>(f);
  // The step comes before the logging, so a cut at this write leaves it out entirely, and a torn
  // cut tears the write before it.
  if (const int rc = Step(g.writeError)) return rc;
  // A file without a name cannot be opened again by path, so its writes are counted but not
  // logged.
  if (!file->path.empty()) {
    sqlite3_int64 size = 0;
    file->real->pMethods->xFileSize(file->real, &size);
    Undo undo{offset, {}};
    if (offset < size) {
      // Saves the overwritten bytes only up to the current end: with a size of 100, writing 50
      // bytes at 80 saves 20. The rest is new and goes when the file is cut back to its synced
      // size.
      const sqlite3_int64 end = offset + amount < size ? offset + amount : size;
      undo.old.resize(static_cast<size_t>(end - offset));
      file->real->pMethods->xRead(file->real, undo.old.data(), static_cast<int>(undo.old.size()),
                                  offset);
    }
    g.logs[file->path].undo.push_back(std::move(undo));
    g.last.path = file->path;
    g.last.offset = offset;
    const auto* bytes = static_cast<const unsigned char*>(buffer);
    g.last.data.assign(bytes, bytes + amount);
  }
  return Done(file->real->pMethods->xWrite(file->real, buffer, amount, offset));
}

int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  File* file = reinterpret_cast<File*>(f);
  if (const int rc = Step(SQLITE_IOERR_TRUNCATE)) return rc;
  if (!file->path.empty()) {
    sqlite3_int64 current = 0;
    file->real->pMethods->xFileSize(file->real, &current);
    // Shrinking from 300 to 100 saves the 200 bytes that go, at offset 100. Growing needs no
    // entry, since a cut sets the size back anyway.
    if (size < current) {
      Undo undo{size, std::vector<unsigned char>(static_cast<size_t>(current - size))};
      file->real->pMethods->xRead(file->real, undo.old.data(), static_cast<int>(undo.old.size()),
                                  size);
      g.logs[file->path].undo.push_back(std::move(undo));
    }
  }
  return Done(file->real->pMethods->xTruncate(file->real, size));
}

int Sync(sqlite3_file* f, int) {
  File* file = reinterpret_cast<File*>(f);
  // A sync that fails here leaves the log as it is, so the writes before it are still lost at a
  // later cut.
  if (const int rc = Step(SQLITE_IOERR_FSYNC)) return rc;
  if (!file->path.empty()) {
    FileLog& log = g.logs[file->path];
    // The real file is not synced: forgetting the undo entries and noting the size is what makes
    // the writes lasting here. Since this happens before Done, a cut right after the sync keeps
    // them.
    log.undo.clear();
    file->real->pMethods->xFileSize(file->real, &log.syncedSize);
    if (g.last.path == file->path) g.last = LastWrite{};
  }
  return Done(SQLITE_OK);
}

int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int del) { return Real(f)->pMethods->xShmUnmap(Real(f), del); }
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) {
  return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
}

const sqlite3_io_methods kMethods = {
    3,        Close,     Read,       Write,       Truncate,    Sync,
    FileSize, Lock,      Unlock,     CheckReservedLock,        FileControl,
    SectorSize,          DeviceCharacteristics,   ShmMap,      ShmLock,
    ShmBarrier,          ShmUnmap,   Fetch,       Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  File* file = reinterpret_cast<File*>(f);
  // SQLite calls xClose on a file whose pMethods is set, even if opening failed. It stays null
  // until all the rest has worked, so the error returns must free what they allocated.
  file->base.pMethods = nullptr;
  file->real = static_cast<sqlite3_file*>(sqlite3_malloc(g.base->szOsFile));
  if (!file->real) return SQLITE_NOMEM;
  std::memset(file->real, 0, static_cast<size_t>(g.base->szOsFile));
  const int rc = g.base->xOpen(g.base, name, file->real, flags, outFlags);
  if (rc != SQLITE_OK) {
    sqlite3_free(file->real);
    return rc;
  }
  new (&file->path) std::string(name ? name : "");
  if (name) {
    // A file with no unsynced write is on the disk as it is now.
    FileLog& log = g.logs[file->path];
    // With unsynced writes pending from an earlier handle, the old synced size has to stay, or a
    // cut would keep the length those writes gave the file.
    if (log.undo.empty()) file->real->pMethods->xFileSize(file->real, &log.syncedSize);
  }
  file->base.pMethods = &kMethods;
  return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  // Passing SQLITE_OK means that FailOnce and DiskFull let deletes through; a cut can still hit
  // one.
  if (const int rc = Step(SQLITE_OK)) return rc;
  // A delete counts as lasting at once. The log goes first, so that a cut in Done does not try to
  // restore the file.
  g.logs.erase(name);
  if (g.last.path == name) g.last = LastWrite{};
  return Done(g.base->xDelete(g.base, name, syncDir));
}

int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return g.base->xAccess(g.base, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return g.base->xFullPathname(g.base, name, size, out);
}
int Randomness(sqlite3_vfs*, int size, char* out) { return g.base->xRandomness(g.base, size, out); }
int Sleep(sqlite3_vfs*, int micros) { return g.base->xSleep(g.base, micros); }
int CurrentTime(sqlite3_vfs*, double* out) { return g.base->xCurrentTime(g.base, out); }
int GetLastError(sqlite3_vfs*, int size, char* out) {
  return g.base->xGetLastError(g.base, size, out);
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
  return g.base->xCurrentTimeInt64(g.base, out);
}

}  // namespace

void Install() {
  // Once registered, this VFS is the default itself. A second run would find it as its own base,
  // and each call would then forward to itself without end.
  if (g.base) return;
  g.base = sqlite3_vfs_find(nullptr);
  g.vfs.iVersion = 2;
  g.vfs.szOsFile = static_cast<int>(sizeof(File));
  g.vfs.mxPathname = g.base->mxPathname;
  g.vfs.zName = "pvfault";
  g.vfs.xOpen = Open;
  g.vfs.xDelete = Delete;
  g.vfs.xAccess = Access;
  g.vfs.xFullPathname = FullPathname;
  g.vfs.xRandomness = Randomness;
  g.vfs.xSleep = Sleep;
  g.vfs.xCurrentTime = CurrentTime;
  g.vfs.xGetLastError = GetLastError;
  g.vfs.xCurrentTimeInt64 = CurrentTimeInt64;
  // The 1 makes it the default, so connections that name no VFS go through it too.
  sqlite3_vfs_register(&g.vfs, 1);
}

// Resets the count and the flags but keeps the logs, so writes left unsynced before arming are
// still undone by a cut.
void Arm(Mode mode, int n, int writeError) {
  g.mode = mode;
  g.target = n;
  g.count = 0;
  g.writeError = writeError;
  g.injected = false;
  g.dead = false;
  g.cutPending = false;
}

void Disarm() {
  Arm(Mode::Off, 0, SQLITE_FULL);
  // The synced sizes go with the logs and are noted again at a file's next Open or Sync.
  g.logs.clear();
  g.last = LastWrite{};
}
int Operations() { return g.count; }

void SetCrashImage(const std::string& liveDir, const std::string& imageDir) {
  g.liveDir = liveDir;
  // With an empty liveDir, a cut takes no image and RestoreCrashImage does nothing.
  g.imageDir = imageDir;
  std::filesystem::create_directories(imageDir);
}

void RestoreCrashImage() {
  // Replaces the content of the live folder with the image, dropping what was written there since
  // the cut.
  if (!g.liveDir.empty()) CopyFiles(g.imageDir, g.liveDir);
}
bool Injected() { return g.injected; }
bool Dead() { return g.dead; }

}  // namespace faultvfs
