// A layer over SQLite's file system that gathers the writes to a rollback journal into
// large ones. SQLite writes three pieces for every page it journals, and under Wine each
// write is a round trip to the server: 10,000 rounds deleted at once touched 10,000
// pages, 30,000 writes and two seconds. The gathered bytes reach the file before any
// sync, read, truncation, size query or close of the journal, so the journal is durable
// exactly when SQLite asks for it, and the database is never written before that.
#pragma once

namespace pvdata {

// The layer's name for sqlite3_open_v2, over the file system that is the default now
// (the layer follows a new default at the next call); null when it cannot be had.
const char* JournalBufferVfs();

}  // namespace pvdata
