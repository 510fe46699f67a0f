// The player editor's handicap texts read and shown, the Players list's handicap texts
// and sort key: hand-worked tables, including texts no edit limit lets through.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/handicap_entry.h"
#include "record_readings.h"

TEST(ParseUsgaIndexText, ReadsTenthsFromTheStartOfTheText) {
  struct Case {
    const char* text;
    int32_t tenths;
  } cases[] = {
      {"12.3", 123},   {"12", 120},      {"12.", 120},    {".5", 5},          {"12.34", 123},
      {"0.7", 7},      {"007.1", 71},    {"abc", 0},      {" 12.3", 0},       {"+1.2", 0},
      {"", 0},         {".", 0},         {"..5", 0},      {"12.x5", 120},     {"5a.3", 50},
      {"-0.5", -5},    {"-12.3", -123},  {"-", 0},        {"--1", 0},         {"-.5", -5},
      // Bounded: no number of digits overflows; the whole part stops at the int32 range.
      {"214748364.7", INT32_MAX},        {"99999999999999999999", INT32_MAX},
      {"-99999999999999999999.9", -INT32_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseUsgaIndexText(c.text), c.tenths) << c.text;
}

// Looser at the front than the index parser: blanks, a tab and a plus sign are passed over, so "
// 7" gives 7 where " 12.3" gives 0 there. A blank after the sign ends the number, hence 0 for "-
// 4". Both ends stop at the same size, INT32_MAX and -INT32_MAX.
TEST(ParseIntegerText, BlanksSignDigitsAndNothingElse) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {
      {"95", 95},        {"-5", -5},       {"+8", 8},          {"  7", 7},      {"\t3", 3},
      {"12ab", 12},      {"ab", 0},        {"", 0},            {"-", 0},        {"1.9", 1},
      {"- 4", 0},        {"0042", 42},     {"2147483647", INT32_MAX},
      {"2147483648", INT32_MAX},           {"-99999999999999", -INT32_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseIntegerText(c.text), c.value) << c.text;
}

// Bits above the kind are ignored, so 0x10 with the average kind still shows 90, while an unknown
// kind gives an empty text. The index rows guard the sign: -5 / 10 is 0 in C++, so "-0.5" loses
// its minus unless the sign is handled apart, and INT32_MIN cannot be negated within int32.
TEST(HandicapValueText, WhatTheEditorShowsForEachKind) {
  struct Case {
    int32_t kind, value;
    const char* text;
  } cases[] = {
      {HANDICAP_KIND_HANDICAP, 18, "18"},     {HANDICAP_KIND_HANDICAP, -3, "-3"},
      {HANDICAP_KIND_USGA_INDEX, 123, "12.3"}, {HANDICAP_KIND_USGA_INDEX, 7, "0.7"},
      {HANDICAP_KIND_USGA_INDEX, 0, "0.0"},    {HANDICAP_KIND_USGA_INDEX, -5, "-0.5"},
      {HANDICAP_KIND_USGA_INDEX, -123, "-12.3"},
      {HANDICAP_KIND_USGA_INDEX, INT32_MIN, "-214748364.8"},
      {HANDICAP_KIND_AVERAGE, 95, "95"},      {0x10 | HANDICAP_KIND_AVERAGE, 90, "90"},
      {3, 12, ""},                            {-1, 12, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(HandicapValueText(c.kind, c.value), c.text) << c.kind;
  // What is shown reads back as it was stored.
  for (int32_t tenths : {-123, -5, 0, 7, 123, 540}) {
    EXPECT_EQ(ParseUsgaIndexText(HandicapValueText(HANDICAP_KIND_USGA_INDEX, tenths)), tenths);
  }
}

TEST(HandicapKindItem, HeldToTheThreeItems) {
  struct Case {
    int32_t kind;
    int item;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, -1}, {5, -1}, {15, -1}, {0x12, 2}, {-1, -1}};
  for (const Case& c : cases) EXPECT_EQ(HandicapKindItem(c.kind), c.item) << c.kind;
}

// An index of 5.0 is 1 * 1000 + 50 = 1050. A negative value reaches below its kind's thousand:
// index -2.0 gives 1000 - 20 = 980. The key is 64 bits wide because INT32_MAX + 15000 does not fit
// in 32.
TEST(HandicapSortKey, KindTimesAThousandPlusTheValue) {
  struct Case {
    int32_t kind, value;
    int64_t key;
  } cases[] = {
      {HANDICAP_KIND_HANDICAP, 10, 10},     {HANDICAP_KIND_USGA_INDEX, 50, 1050},
      {HANDICAP_KIND_AVERAGE, 95, 2095},    {HANDICAP_KIND_USGA_INDEX, -20, 980},
      {0x30 | HANDICAP_KIND_AVERAGE, 1, 2001},
      {15, INT32_MAX, int64_t{INT32_MAX} + 15000},  // no overflow
      {0, INT32_MIN, int64_t{INT32_MIN}},
  };
  for (const Case& c : cases) {
    PlayerRecord player{};
    player.handicapKind = c.kind;
    player.handicapValue = c.value;
    EXPECT_EQ(HandicapSortKey(player), c.key) << c.kind << "/" << c.value;
  }
}

// For an index the first slot takes the whole part with its sign and the second the tenths, so -5
// fills "-0" and "5". The third slot vanishes but the space before it stays. A kind without a
// pattern gives an empty text.
TEST(FormatHandicapWith, FillsTheCallersPatternsByHand) {
  const HandicapPatterns patterns{"H %d", "I %d,%d %d", "A %d%%"};
  struct Case {
    int32_t kind, value;
    const char* text;
  } cases[] = {
      {HANDICAP_KIND_HANDICAP, 4, "H 4"},
      {HANDICAP_KIND_USGA_INDEX, -5, "I -0,5 "},  // a slot without a piece is dropped
      {HANDICAP_KIND_AVERAGE, 80, "A 80%"},       // "%%" stands for one percent sign
      {4, 1, ""},
  };
  for (const Case& c : cases) {
    PlayerRecord player{};
    player.handicapKind = c.kind;
    player.handicapValue = c.value;
    EXPECT_EQ(FormatHandicapWith(player, patterns), c.text) << c.kind;
  }
}
