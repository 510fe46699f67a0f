// Files of an older format version are upgraded once, when they are opened: every change
// from their version to FORMAT_VERSION runs inside one transaction that also sets the new
// version. A copy of the old file is kept beside it until that transaction is committed;
// a failed upgrade leaves the file as it was.
#pragma once

#include <string>

#include "sqlite3.h"

namespace pvdata {

// Where the old version is kept while it is upgraded: "golf.gdb" -> "golf.gdb.v1".
std::string KeptVersionPath(const std::string& path, int version);

// Removes the copies an upgrade keeps: called on a file of the current version, whose
// upgrade (if it had one) is committed.
void DropKeptVersions(const std::string& path);

// db: a read-write connection to the file at path, no transaction open, of format
// version fromVersion (older than FORMAT_VERSION).
bool UpgradeFormat(sqlite3* db, const std::string& path, int fromVersion);

}  // namespace pvdata
