// A handicap as the player editor shows and reads it, and the Players list's sort key.
// Platform-free.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records.h"

// The handicap kinds the editor's kind list offers, in item order.
constexpr int HANDICAP_KIND_COUNT = 3;

// USGA index text to tenths: an optional '-', the digits at the start (the whole part,
// 0 when there are none), and when a point and a digit follow, that digit as the tenth.
// Anything after is ignored; a text starting with anything else gives 0. "12.3" 123,
// "12." 120, ".5" 5, "-0.5" -5. The whole part is held within the int32 range.
int32_t ParseUsgaIndexText(std::string_view text);

// Integer text: leading blanks, an optional sign, the digits up to the first other
// character; no digits give 0. Held within the int32 range.
int32_t ParseIntegerText(std::string_view text);

// The value text of the editor for a stored handicap: "%d" for the handicap and the
// average score, whole.tenth with its sign for the USGA index, empty for other kinds.
std::string HandicapValueText(int32_t kind, int32_t value);

// The stored kind as an item of the editor's kind list, or -1 when it names none.
int HandicapKindItem(int32_t kind);

// Sort key of the Handicap column: value + (kind & 0xF) * 1000, in 64 bits so that no
// stored value overflows it.
int64_t HandicapSortKey(const PlayerRecord& player);
