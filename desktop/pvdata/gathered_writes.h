// A layer over SQLite's file system that gathers the writes to the database and its
// rollback journal into writes of up to 64 KB. SQLite writes three pieces for every page
// it journals and one call for every page of the database, and under Wine each call is a
// round trip to the server: 10,000 rounds deleted at once made 40,000 calls and took
// three seconds. The gathered bytes reach the file before any sync, read, mapped read,
// truncation, size query, lock change or close of that file, so the journal is durable
// exactly when SQLite asks for it and the database is written only after it, as before.
#pragma once

namespace pvdata {

// The layer's name for sqlite3_open_v2, over the file system that is the default now
// (the layer follows a new default at the next call); null when it cannot be had.
const char* GatheredWritesVfs();

}  // namespace pvdata
