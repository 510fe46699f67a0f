// Texts from outside the ANSI code page made into record texts, which stay in it: the
// names of a UTF-8 course file, the login name for the owner player.
#pragma once

#include <string>
#include <string_view>

namespace pvdata {

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(std::string_view bytes);

// The UTF-8 text in the ANSI code page. A character the code page lacks becomes its
// closest letter ("Ł" gives "L") or "?"; *changed (may be null) says whether any did.
// Ill-formed bytes count as characters the code page lacks.
std::string AnsiFromUtf8(std::string_view utf8, bool* changed);

// Appends the character's UTF-8 bytes.
void AppendUtf8(char32_t c, std::string* out);

// The bytes of one character in the ANSI code page; false when the code page lacks it.
// (Platform part: the system's code page on Windows, Windows-1252 elsewhere.)
bool AppendAnsiChar(char32_t c, std::string* out);

}  // namespace pvdata
