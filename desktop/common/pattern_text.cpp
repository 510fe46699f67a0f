/*
 * Replaces the placeholders of a pattern in one pass from left to right, with one template serving
 * narrow and wide texts. Inserted values are not scanned again, so a "%d" inside a value stays as
 * it is.
 */
#include "pattern_text.h"

namespace {
template <typename Char>
std::basic_string<Char> Fill(std::basic_string_view<Char> pattern,
                             const std::basic_string_view<Char>* values, size_t count) {
  std::basic_string<Char> out;
  out.reserve(pattern.size());
  const auto* next = values;
  const auto* end = values + count;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const Char c = pattern[i];
    // The zero stands in after the last character, so a lone "%" at the end is copied.
    const Char following = i + 1 < pattern.size() ? pattern[i + 1] : Char(0);
    if (c == '%' && (following == 'd' || following == 's')) {
      // A placeholder without a value vanishes; values left over are ignored.
      if (next != end) out += *next++;
      ++i;
    } else if (c == '%' && following == '%') {
      out += Char('%');
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}
}  // namespace

std::string FillPattern(std::string_view pattern, std::initializer_list<std::string_view> values) {
  return Fill(pattern, values.begin(), values.size());
}

std::string FillPattern(std::string_view pattern, const std::string_view* values, size_t count) {
  return Fill(pattern, values, count);
}

std::wstring FillPattern(std::wstring_view pattern, const std::wstring_view* values, size_t count) {
  return Fill(pattern, values, count);
}
