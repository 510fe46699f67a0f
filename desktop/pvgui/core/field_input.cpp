/*
 * Reads editor fields strictly: a bad number is refused with its reason instead of being cut or
 * clamped, and the caller's value is written only when the result is Ok.
 */
#include "field_input.h"

#include <cstdint>

FieldNumber ReadFieldNumber(std::string_view text, int lo, int hi, int* value) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
    if (text.empty()) return FieldNumber::NotANumber;
  }
  int64_t magnitude = 0;
  bool tooLong = false;
  for (const char c : text) {
    if (c < '0' || c > '9') return FieldNumber::NotANumber;
    magnitude = magnitude * 10 + (c - '0');
    // Holding the magnitude here keeps the next multiplication inside 64 bits, while tooLong
    // remembers that the held value is not the typed one.
    if (magnitude > INT32_MAX) {
      tooLong = true;
      magnitude = INT32_MAX;  // the rest is still checked for digits
    }
  }
  // The sign itself is refused, not the value, so "-0" is NotANumber when lo is 0.
  if (negative && lo >= 0) return FieldNumber::NotANumber;
  const int64_t number = negative ? -magnitude : magnitude;
  if (tooLong || number < lo || number > hi) return FieldNumber::OutOfRange;
  *value = static_cast<int>(number);
  return FieldNumber::Ok;
}

std::string WithoutControlCharacters(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) kept += c;
  }
  return kept;
}
