// Texts from the string table with "%d" slots, filled by hand so that such a text is
// never handed to a formatter.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Replaces the first "%d" slots of the pattern, in order, with the pieces; slots
// without a piece are dropped, pieces without a slot are ignored.
inline std::string FillPattern(std::string_view pattern,
                               std::initializer_list<std::string_view> pieces) {
  std::string text;
  text.reserve(pattern.size() + 16);
  auto piece = pieces.begin();
  for (size_t at = pattern.find("%d"); at != std::string_view::npos; at = pattern.find("%d")) {
    text.append(pattern.substr(0, at));
    if (piece != pieces.end()) text.append(*piece++);
    pattern.remove_prefix(at + 2);
  }
  text.append(pattern);
  return text;
}
