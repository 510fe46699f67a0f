#include "pattern_text.h"

std::string FillPattern(std::string_view pattern, std::initializer_list<std::string_view> values) {
  return FillPattern(pattern, values.begin(), values.size());
}

std::string FillPattern(std::string_view pattern, const std::string_view* values, size_t count) {
  std::string out;
  out.reserve(pattern.size());
  const std::string_view* next = values;
  const std::string_view* end = values + count;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    const char following = i + 1 < pattern.size() ? pattern[i + 1] : 0;
    if (c == '%' && (following == 'd' || following == 's')) {
      if (next != end) out += *next++;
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
