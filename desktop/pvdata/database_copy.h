// A consistent copy of an open database written to a path: made beside it and moved into
// place once whole, so the path holds the complete copy or what it held before.
#pragma once

#include <string>

#include "sqlite3.h"

namespace pvdata {

bool WriteDatabaseCopy(sqlite3* source, const std::string& path);

}  // namespace pvdata
