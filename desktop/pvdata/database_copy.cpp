#include "database_copy.h"

#include "platform_file.h"

namespace pvdata {

bool WriteDatabaseCopy(sqlite3* source, const std::string& path) {
  const std::string temp = path + ".pvtmp";
  RemoveFile(temp);
  sqlite3* copy = nullptr;
  bool ok = sqlite3_open_v2(temp.c_str(), &copy,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
            sqlite3_exec(copy, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
    ok = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
  }
  ok = sqlite3_close(copy) == SQLITE_OK && ok;
  // A journal left beside the file being replaced belongs to the old file: SQLite would
  // play it into the copy.
  if (ok) RemoveFile(path + "-journal");
  ok = ok && MoveFileOver(temp, path);
  if (!ok) {
    RemoveFile(temp);
    RemoveFile(temp + "-journal");
  }
  return ok;
}

}  // namespace pvdata
