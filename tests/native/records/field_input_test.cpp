// The editors' fields read strictly: a number that does not fit, or is no number, is
// told apart from one that does; control characters leave names and cities.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/field_input.h"

namespace {

TEST(ReadFieldNumber, WholeTextInRangeOrTold) {
  struct Case {
    const char* text;
    int lo, hi;
    FieldNumber result;
    int value;
  } cases[] = {
      {"42", 0, 99999, FieldNumber::Ok, 42},
      {"", 0, 999, FieldNumber::Ok, 0},
      {"  131 ", 0, 999, FieldNumber::Ok, 131},
      {"99999", 0, 99999, FieldNumber::Ok, 99999},
      {"100000", 0, 99999, FieldNumber::OutOfRange, 0},
      {"4294967295", 0, 99999, FieldNumber::OutOfRange, 0},
      {"99999999999999999999999999", 0, 999, FieldNumber::OutOfRange, 0},
      {"-5", 0, 99999, FieldNumber::NotANumber, 0},
      {"-5", -9, 99, FieldNumber::Ok, -5},
      {"-10", -9, 99, FieldNumber::OutOfRange, 0},
      {"-", -9, 99, FieldNumber::NotANumber, 0},
      {"12abc", 0, 999, FieldNumber::NotANumber, 0},
      {"1 2", 0, 999, FieldNumber::NotANumber, 0},
      {"+7", 0, 99, FieldNumber::NotANumber, 0},
      {"7\t", 0, 99, FieldNumber::NotANumber, 0},
      {"2147483647", 0, INT_MAX, FieldNumber::Ok, INT_MAX},
      {"2147483648", 0, INT_MAX, FieldNumber::OutOfRange, 0},
  };
  for (const Case& c : cases) {
    int value = -1;
    EXPECT_EQ(ReadFieldNumber(c.text, c.lo, c.hi, &value), c.result) << '"' << c.text << '"';
    if (c.result == FieldNumber::Ok) EXPECT_EQ(value, c.value) << '"' << c.text << '"';
  }
  // 10,000 digits are too many for any field, and the 'x' after them is still seen.
  int value = 0;
  EXPECT_EQ(ReadFieldNumber(std::string(10000, '9'), 0, 999, &value), FieldNumber::OutOfRange);
  EXPECT_EQ(ReadFieldNumber(std::string(10000, '9') + "x", 0, 999, &value), FieldNumber::NotANumber);
}

TEST(WithoutControlCharacters, DropsTabEscapeDeleteAndTheLikeOnly) {
  EXPECT_EQ(WithoutControlCharacters("Pine\tHill\x01 Links\x1b\x7f"), "PineHill Links");
  EXPECT_EQ(WithoutControlCharacters("M\xE9rignac \x80"), "M\xE9rignac \x80");
  EXPECT_EQ(WithoutControlCharacters(std::string("a\0b", 3)), "ab");
  EXPECT_EQ(WithoutControlCharacters(""), "");
}

}  // namespace
