/*
 * Checks the three formatters that turn results, card values and money into text. Each case
 * compares the written characters and the returned length, which leaves out the terminating zero.
 * Text that does not fit gives length 0 and an empty string, never a shortened number.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game_fixture.h"

namespace {

std::string ResultText(int numerator, int denominator) {
  char text[16];
  const int n = FormatGameResult(MakeGameResult(numerator, denominator), text, sizeof text);
  EXPECT_EQ(n, static_cast<int>(std::string(text).size()));
  return text;
}

// Digits past the tenth are dropped toward zero: 2/3 gives +0.6, and -32768/3, about -10922.67,
// gives -10922.6. With a denominator of 0 or below, the numerator is shown whole.
TEST(FormatGameResult, FractionsInTenthsCutNotRounded) {
  const struct {
    int num, den;
    const char* text;
  } cases[] = {
      {0, 1, "0"},    {0, 3, "0"},     {1, 2, "+0.5"},  {3, 2, "+1.5"},    {1, 3, "+0.3"},
      {2, 3, "+0.6"}, {4, 2, "+2"},    {-1, 1, "-1"},   {-3, 1, "-3"},     {7, 1, "+7"},
      {-7, 2, "-3.5"}, {5, 0, "+5"},   {5, -2, "+5"},   {32767, 1, "+32767"},
      {-32768, 1, "-32768"}, {-32768, 3, "-10922.6"},
  };
  for (const auto& c : cases) EXPECT_EQ(ResultText(c.num, c.den), c.text) << c.num << "/" << c.den;
}

TEST(FormatGameResult, NeverWritesPastTheText) {
  char text[4] = {'x', 'x', 'x', 'x'};
  // A number cut short would read as another number: the text stays empty instead.
  EXPECT_EQ(FormatGameResult(MakeGameResult(-32768, 3), text, 3), 0);
  EXPECT_STREQ(text, "");
  // The formatter was told of 3 bytes, so the fourth must keep its x.
  EXPECT_EQ(text[3], 'x');
  EXPECT_EQ(FormatGameResult(MakeGameResult(-7, 2), text, 3), 0);
  // Two characters and the terminator fill the 3 bytes exactly, while -3.5 above would need 5.
  EXPECT_EQ(FormatGameResult(MakeGameResult(-7, 1), text, 3), 2);
  EXPECT_STREQ(text, "-7");
  EXPECT_EQ(FormatGameResult(MakeGameResult(1, 1), text, 0), 0);
}

// The flag only adds a plus to values above 0; a minus shows either way. INT_MIN is a case of its
// own because its positive counterpart does not fit an int.
TEST(FormatCardValue, SignedRowsShowPlusAndZero) {
  const struct {
    int value;
    bool isSigned;
    const char* text;
  } cases[] = {
      {0, true, "0"},   {3, true, "+3"},  {-2, true, "-2"},  {0, false, "0"},
      {3, false, "3"},  {-2, false, "-2"}, {INT_MIN, true, "-2147483648"},
      {INT_MAX, true, "+2147483647"},
  };
  for (const auto& c : cases) {
    char text[16];
    const int n = FormatCardValue(c.value, text, sizeof text, c.isSigned);
    EXPECT_STREQ(text, c.text);
    EXPECT_EQ(n, static_cast<int>(std::string(c.text).size()));
  }
}

// The native build formats currency like the US English locale.
TEST(FormatMoney, WholeAndHundredthsThroughTheLocale) {
  const struct {
    int whole, cents;
    const char* text;
  } cases[] = {
      {0, 0, "$0.00"},       {2, 50, "$2.50"},          {0, 66, "$0.66"},
      {1234, 5, "$1,234.05"}, {21474836, 47, "$21,474,836.47"},
      {1, 150, "$2.50"},      // hundredths beyond 99 carry into the units
  };
  for (const auto& c : cases) {
    char text[32];
    const int n = FormatMoney(text, sizeof text, c.whole, c.cents);
    EXPECT_STREQ(text, c.text);
    EXPECT_EQ(n, static_cast<int>(std::string(c.text).size()));
  }
  char small[9] = "xxxxxxxx";
  EXPECT_EQ(FormatMoney(small, sizeof small, 1234, 5), 0);  // "$1,234.05" needs 10
  EXPECT_STREQ(small, "");
  // Seven characters and the terminator take 8 of the 9 bytes.
  EXPECT_EQ(FormatMoney(small, sizeof small, 234, 5), 7);
  EXPECT_STREQ(small, "$234.05");
}

}  // namespace
