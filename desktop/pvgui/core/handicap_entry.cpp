/*
 * Converts handicaps between editor text and the stored kind and value. Both parsers collect
 * digits in 64 bits, apply the sign last and let Held bring the result into 32 bits. The functions
 * that take a stored kind look at its low four bits and ignore the rest.
 */
#include "handicap_entry.h"

#include "record_readings.h"

namespace {
constexpr int64_t HELD_MAX = INT32_MAX;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Digits from the front of text, consumed (0 when there are none); the value stops
// growing once it is past the int32 range, however many digits follow.
int64_t TakeDigits(std::string_view* text) {
  int64_t value = 0;
  while (!text->empty() && IsDigit(text->front())) {
    // The value can pass HELD_MAX by one digit at most, so it stays below 21474836480 and the
    // index parser can still multiply it by ten.
    if (value <= HELD_MAX) value = value * 10 + (text->front() - '0');
    text->remove_prefix(1);
  }
  return value;
}

// The range is symmetric: the lowest result is -INT32_MAX, so a held value can be negated without
// overflow.
int32_t Held(int64_t value) {
  if (value > HELD_MAX) return INT32_MAX;
  if (value < -HELD_MAX) return -INT32_MAX;
  return static_cast<int32_t>(value);
}
}  // namespace

int32_t ParseUsgaIndexText(std::string_view text) {
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  // The sign waits until the tenth is added: "-12.3" goes 120, 123, -123. Negating the whole part
  // first would give -117.
  int64_t tenths = TakeDigits(&text) * 10;
  if (text.size() >= 2 && text[0] == '.' && IsDigit(text[1])) tenths += text[1] - '0';
  return Held(negative ? -tenths : tenths);
}

int32_t ParseIntegerText(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const int64_t value = TakeDigits(&text);
  return Held(negative ? -value : value);
}

std::string HandicapValueText(int32_t kind, int32_t value) {
  switch (kind & 0x0F) {
    case HANDICAP_KIND_HANDICAP:
    case HANDICAP_KIND_AVERAGE:
      return std::to_string(value);
    case HANDICAP_KIND_USGA_INDEX: {
      const TenthsParts parts = SplitTenths(value);
      return parts.whole + "." + parts.tenth;
    }
    default:
      return {};
  }
}

int HandicapKindItem(int32_t kind) {
  // The mask also makes a negative kind non-negative, so an upper bound is the only test needed.
  const int32_t low = kind & 0x0F;
  return low < HANDICAP_KIND_COUNT ? low : -1;
}

int64_t HandicapSortKey(const PlayerRecord& player) {
  // A value of 123 whose kind has low bits 2 sorts as 2123; a value of 1000 or more reaches into
  // the next kind's range.
  return static_cast<int64_t>(player.handicapValue) +
         static_cast<int64_t>(player.handicapKind & 0x0F) * 1000;
}
