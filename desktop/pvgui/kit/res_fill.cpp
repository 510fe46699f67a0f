/*
 * Loads a string-table text, puts one argument into its slot, and returns it or shows it in a
 * message box.
 */
#include "res_fill.h"

#include <array>
#include <string>

#include "message_box.h"
#include "pattern_text.h"
#include "res_text.h"

std::string FillResText(UINT id, std::string_view argument) {
  // Only the pattern is bound by this buffer; the argument goes into a std::string.
  std::array<char, 1024> pattern;
  LoadResText(id, pattern.data(), static_cast<int>(pattern.size()));
  return FillPattern(pattern.data(), {argument});
}

std::string FillResNumber(UINT id, long long value) {
  return FillResText(id, std::to_string(value));
}

int ShowFilledMessage(HWND owner, UINT id, std::string_view argument, UINT flags) {
  return ShowMessage(owner, FillResText(id, argument).c_str(), flags);
}
