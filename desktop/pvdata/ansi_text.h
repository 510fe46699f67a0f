// Record texts are ANSI strings (the program's code page); the file keeps its text
// columns in UTF-8, so that any SQLite tool reads them. The conversion happens here, at
// the library's edge; the record bytes themselves are stored as they are.
#pragma once

#include <string>
#include <string_view>

namespace pvdata {

// The text in UTF-8. Windows converts from the ANSI code page; elsewhere (the native test
// build) the text is read as Windows-1252, the code page the program ships for.
std::string AnsiToUtf8(std::string_view text);

}  // namespace pvdata
