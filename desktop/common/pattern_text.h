// Texts with placeholders ("Player %d") filled in by hand, so that no string-table text
// is ever handed to a formatter. Platform-free.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Each "%d" or "%s" of the pattern takes the next value (empty once they run out); "%%"
// is one percent sign; any other percent sign stays as it is.
std::string FillPattern(std::string_view pattern, std::initializer_list<std::string_view> values);
// The same with the values as an array of count.
std::string FillPattern(std::string_view pattern, const std::string_view* values, size_t count);
// The same for wide texts (messages that name a path).
std::wstring FillPattern(std::wstring_view pattern, const std::wstring_view* values, size_t count);
