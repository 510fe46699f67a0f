/*
 * Puts one argument into a string-table pattern by scanning it by hand, so the argument's own
 * percent signs are copied as plain text; numbers and message boxes go through the same scan.
 */
#include "res_fill.h"

#include <array>
#include <cstdio>

#include "message_box.h"
#include "res_text.h"

std::string FillResText(UINT id, std::string_view argument) {
  std::array<char, 1024> pattern;
  const int length = LoadResText(id, pattern.data(), static_cast<int>(pattern.size()));
  std::string text;
  bool filled = false;
  for (int i = 0; i < length; ++i) {
    const char c = pattern[i];
    const char next = i + 1 < length ? pattern[i + 1] : 0;
    if (c == '%' && next == '%') {
      text += '%';
      ++i;
    } else if (c == '%' && !filled && (next == 's' || next == 'd')) {
      text.append(argument.data(), argument.size());
      filled = true;
      ++i;
    } else {
      text += c;
    }
  }
  return text;
}

std::string FillResNumber(UINT id, long long value) {
  std::array<char, 32> number;
  std::snprintf(number.data(), number.size(), "%lld", value);
  return FillResText(id, number.data());
}

int ShowFilledMessage(HWND owner, UINT id, std::string_view argument, UINT flags) {
  return ShowMessage(owner, FillResText(id, argument).c_str(), flags);
}
