// A path as a command line may carry it: blanks and one pair of quotes around it.
#pragma once

#include <string_view>

template <typename Char>
std::basic_string_view<Char> UnquotedPath(std::basic_string_view<Char> p) {
  auto trim = [&p] {
    while (!p.empty() && (p.front() == ' ' || p.front() == '\t')) p.remove_prefix(1);
    while (!p.empty() && (p.back() == ' ' || p.back() == '\t' || p.back() == '\r' ||
                          p.back() == '\n')) {
      p.remove_suffix(1);
    }
  };
  trim();
  if (!p.empty() && p.front() == '"') {
    p.remove_prefix(1);
    if (!p.empty() && p.back() == '"') p.remove_suffix(1);
    trim();
  }
  return p;
}
