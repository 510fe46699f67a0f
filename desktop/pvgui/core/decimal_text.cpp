/*
 * Reads a number leniently: text that is no number still gives a value, and an oversized one is
 * held at a limit.
 */
#include "decimal_text.h"

namespace {
constexpr long long SATURATED = 1000000000000LL;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
}  // namespace

long long ReadDecimalText(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // A value below SATURATED grows to less than ten times that, far inside 64 bits; later digits
    // are then skipped.
    if (value < SATURATED) value = value * 10 + (text[i] - '0');
  }
  if (value > SATURATED) value = SATURATED;
  return negative ? -value : value;
}

int ReadDecimalInRange(std::string_view text, int lo, int hi) {
  const long long value = ReadDecimalText(text);
  if (value < lo) return lo;
  if (value > hi) return hi;
  return static_cast<int>(value);
}
