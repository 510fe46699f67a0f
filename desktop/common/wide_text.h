// Paths are wide texts in the program (any letter of any user's folder); record and
// string-table texts are in the ANSI code page. These turn one into the other where they
// meet. Win32 only.
#pragma once

#include <string>
#include <string_view>

std::wstring WideFromAnsi(std::string_view ansi);
std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);
