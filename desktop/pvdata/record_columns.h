// The columns the library keeps beside each record's bytes (a course's name, city and
// state, a player's full name, a round's courseId): computed from the record alone, texts
// in UTF-8, so that every statement that writes them, and the format upgrade, agree.
#pragma once

#include <string_view>

#include "sqlite3.h"

namespace pvdata {

// Binds an ANSI text as the UTF-8 the text columns hold.
void BindUtf8Text(sqlite3_stmt* stmt, int index, std::string_view ansi);

// Binds the type's columns of the record as parameters 2, 3 ... (1 is the id); returns the
// next free parameter index.
int BindRecordColumns(int type, sqlite3_stmt* stmt, const void* record);

// "UPDATE <table> SET <columns>=?2... WHERE id=?1" for the type: the columns alone.
const char* RecordColumnsUpdateSql(int type);

}  // namespace pvdata
