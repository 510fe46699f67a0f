#include "pattern_text.h"

std::string FillPattern(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string out;
  out.reserve(pattern.size());
  auto next = values.begin();
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    const char following = i + 1 < pattern.size() ? pattern[i + 1] : 0;
    if (c == '%' && (following == 'd' || following == 's')) {
      if (next != values.end()) out += *next++;
      ++i;
    } else if (c == '%' && following == '%') {
      out += '%';
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}
