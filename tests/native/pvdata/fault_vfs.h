// A file layer for SQLite that wraps the default one and, on command, makes the disk
// fail or the power go: the Nth write, sync or truncate fails (once, or from then on, as a
// full disk does), or at the Nth operation (before it, or just after it) every write not
// yet synced is dropped (and, in the torn mode, the last unsynced write lands only half),
// after which the "machine" is dead and nothing more reaches the disk until the layer is
// reset.
//
// Syncs are recorded, not passed on: durability is what this layer models, so the sweeps
// run at memory speed.
#pragma once

#include <string>

namespace faultvfs {

enum class Mode {
  Off,        // count operations only
  FailOnce,   // operation N fails, the later ones work
  DiskFull,   // operation N and every later one fail
  PowerCut,   // before operation N: unsynced writes are lost, then nothing reaches the disk
  TornCut,    // as PowerCut, but the last unsynced write lands half
  CutAfter,   // operation N is carried out (a sync of it is durable), then the power goes
};

// Installs the layer as SQLite's default file layer (once per process).
void Install();
// Arms a fault at the nth counted operation (1-based) from now, with SQLite's error code
// for a failing write (SQLITE_FULL or SQLITE_IOERR_WRITE; syncs and truncates fail with
// their own I/O error codes). Mode Off disarms and clears the dead state and the count.
void Arm(Mode mode, int n, int writeError);
void Disarm();
// Counted operations (writes, syncs, truncates, deletes) since the last Arm or Disarm.
int Operations();
// True once a fault was injected since the last Arm.
bool Injected();
// True after a power cut: the disk takes nothing more.
bool Dead();
// At a power cut the files of the live folder, as the disk then holds them, are copied to
// the image folder: what the program does after the cut outside SQLite (removing or
// renaming files) never happened on a machine that lost power. RestoreCrashImage puts
// the image back in place of the live folder's files.
void SetCrashImage(const std::string& liveDir, const std::string& imageDir);
void RestoreCrashImage();

}  // namespace faultvfs
