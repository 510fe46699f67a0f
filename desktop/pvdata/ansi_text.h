// Record texts are ANSI strings (the program's code page). Texts from elsewhere meet them
// here, at the library's edge: the file keeps its text columns in UTF-8, so that any
// SQLite tool reads them; the names of a UTF-8 course file and the login name for the
// owner player become record texts. The record bytes themselves are stored as they are.
#pragma once

#include <string>
#include <string_view>

namespace pvdata {

// The text in UTF-8. Windows converts from the ANSI code page; elsewhere (the native test
// build) the text is read as Windows-1252, the code page the program ships for.
std::string AnsiToUtf8(std::string_view text);

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(std::string_view bytes);

// The UTF-8 text in the ANSI code page. A character the code page lacks becomes its
// closest letter ("\xC5\x81" gives "L") or "?"; *changed (may be null) says whether any
// did. Ill-formed bytes count as characters the code page lacks.
std::string AnsiFromUtf8(std::string_view utf8, bool* changed);

// Appends the character's UTF-8 bytes.
void AppendUtf8(char32_t c, std::string* out);

// The bytes of one character in the ANSI code page; false when the code page lacks it.
// (Platform part: the system's code page on Windows, Windows-1252 elsewhere.)
bool AppendAnsiChar(char32_t c, std::string* out);

}  // namespace pvdata
