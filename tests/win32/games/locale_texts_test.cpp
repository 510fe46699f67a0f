// Money and statistics dates through the real Windows locale functions.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game_engine.h"
#include "lcwin.h"
#include "stats_compute.h"

namespace {

// Text the program makes for money and dates is compared with what Windows gives when asked
// directly, so the tests hold under any locale; fixed US strings are added only where the locale
// is US English. Money follows the user's locale without personal overrides, while dates follow
// the system's locale. Money is tested both directly and through a game's total, dates through a
// statistics row built from a round.
std::string Money(int whole, int cents) {
  char text[64];
  const int n = FormatMoney(text, sizeof text, whole, cents);
  EXPECT_EQ(n, static_cast<int>(std::strlen(text)));
  return text;
}

// The number must be plain digits with a period and no grouping, as GetCurrencyFormatA requires;
// the null format takes everything else from the locale. Failure gives an empty string.
std::string SystemCurrency(const char* number) {
  char text[64];
  if (!GetCurrencyFormatA(LOCALE_USER_DEFAULT, LOCALE_NOUSEROVERRIDE, number, nullptr, text,
                          sizeof text))
    return "";
  return text;
}

bool UserLocaleIsUsEnglish() { return LANGIDFROMLCID(GetUserDefaultLCID()) == 0x0409; }

TEST(FormatMoneyWin32, FollowsTheUsersCurrencyFormat) {
  const struct {
    int whole, cents;
    const char* number;
    const char* us;
  } cases[] = {{0, 0, "0.00", "$0.00"},
               {2, 50, "2.50", "$2.50"},
               {1234, 5, "1234.05", "$1,234.05"},
               {654321, 7, "654321.07", "$654,321.07"},
               // Wine groups monetary digits only once past the thousands; compared with
               // the system's own text only.
               {21474836, 47, "21474836.47", nullptr}};
  for (const auto& c : cases) {
    const std::string text = Money(c.whole, c.cents);
    // SystemCurrency is empty on failure, so without this check two failures would compare as
    // equal.
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text, SystemCurrency(c.number));
    if (c.us && UserLocaleIsUsEnglish()) {
      EXPECT_EQ(text, c.us);
    }
  }
}

TEST(FormatMoneyWin32, UserOverridesOfTheCurrencyAreIgnored) {
  char saved[16] = "";
  // Kept because SetLocaleInfoA changes the user's own Windows setting, which would outlast the
  // test program.
  ASSERT_GT(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SCURRENCY, saved, sizeof saved), 0);
  const std::string before = Money(12, 34);
  ASSERT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SCURRENCY, "EUR"));
  const std::string during = Money(12, 34);
  char overridden[64] = "";
  // Flags of 0 let the override through. This shows that it was in force while `during` was made;
  // otherwise equal texts would prove nothing.
  GetCurrencyFormatA(LOCALE_USER_DEFAULT, 0, "12.34", nullptr, overridden, sizeof overridden);
  // Restored before any of the checks that follow, so their outcome cannot leave the setting
  // changed.
  SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SCURRENCY, saved);
  EXPECT_NE(std::string(overridden).find("EUR"), std::string::npos);  // the override took
  EXPECT_EQ(during, before);
  EXPECT_EQ(during.find("EUR"), std::string::npos);
}

TEST(GetMoneyTotalWin32, AmountTextIsTheLocaleCurrency) {
  RoundRecord r;
  std::memset(&r, 0, sizeof r);
  for (int seat = 0; seat < 2; ++seat) {
    r.players[seat].playerId = seat + 1;
    for (int h = 0; h < HOLE_COUNT; ++h) r.players[seat].strokes[h] = 4;
  }
  // All other holes are tied at 4, so this is the only one that decides anything.
  r.players[0].strokes[0] = 3;  // seat 0 takes one skin
  r.gameCount = 1;
  r.games[0].gameType = 0;
  r.games[0].seatFlags[0] = r.games[0].seatFlags[1] = 1;
  // Holes count from 0, so 17 is the eighteenth.
  r.games[0].lastHole = 17;
  r.games[0].wagerWhole = 1500;
  r.games[0].wagerCents = 25;
  char text[32];
  // One skin at 1500.25 is 1500 * 100 + 25 = 150025 cents. The minus sign is in the number only;
  // the text shows the bare amount.
  EXPECT_EQ(GetMoneyTotal(r, 1, -1, text, sizeof text), -150025);
  EXPECT_EQ(std::string(text), SystemCurrency("1500.25"));
  if (UserLocaleIsUsEnglish()) {
    EXPECT_STREQ(text, "$1,500.25");
  }
}

class StatsDatesWin32 : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[MAX_PATH];
    ASSERT_GT(GetTempPathA(sizeof dir, dir), 0u);
    char file[MAX_PATH];
    // With 0 as the third argument Windows picks a unique name and also creates an empty file
    // under it, which has to go before the database is opened.
    ASSERT_NE(GetTempFileNameA(dir, "pvs", 0, file), 0u);
    path_ = file;
    DeleteFileA(path_.c_str());  // the library makes a new database where none is
    ASSERT_TRUE(LcWinOpenGolfDatabase(path_.c_str()));
  }
  void TearDown() override {
    // Closed first, since Windows normally refuses to delete a file that is still open.
    LcWinCloseGolfDatabase();
    DeleteFileA(path_.c_str());
  }
  std::string path_;
};

std::string SystemShortDate(WORD year, WORD month, WORD day) {
  SYSTEMTIME st{};
  st.wYear = year;
  st.wMonth = month;
  st.wDay = day;
  char text[64];
  if (!GetDateFormatA(LOCALE_SYSTEM_DEFAULT, DATE_SHORTDATE, &st, nullptr, text, sizeof text))
    return "";
  return text;
}

TEST_F(StatsDatesWin32, ScoreRowDatesAreTheSystemsShortDate) {
  CourseRecord course;
  std::memset(&course, 0, sizeof course);
  std::strcpy(course.name, "Linden Hills");
  std::strcpy(course.teeName[0], "White");
  for (int h = 0; h < HOLE_COUNT; ++h) course.holePar[0][h] = 4;
  ASSERT_TRUE(LcWinNewRecord(RECORD_COURSE, &course));
  RoundRecord r;
  std::memset(&r, 0, sizeof r);
  // The course has to be stored before this line, as its recordId is still 0 until then.
  r.courseId = course.recordId;
  // Days are counted from 1900-01-01. The sum, 3927427200, is too large for a signed 32-bit
  // integer, hence the unsigned factors.
  r.startTime = 45456u * 86400u + 8 * 3600;  // 2024-06-15 08:00
  r.players[0].playerId = 1;
  for (int h = 0; h < HOLE_COUNT; ++h) r.players[0].strokes[h] = 5;
  ASSERT_TRUE(LcWinNewRecord(RECORD_ROUND, &r));

  // Clears earlier rows, so the round added next is row 0.
  StatsReset();
  ASSERT_TRUE(StatsAddRound(1, r));
  ScoreRowText cells;
  ASSERT_TRUE(ScoreRowCells(0, &cells));
  EXPECT_FALSE(std::string(cells.date).empty());
  EXPECT_EQ(std::string(cells.date), SystemShortDate(2024, 6, 15));
  // Asks for the system's locale, not the user's as the money tests do, because the date is made
  // with that one.
  if (LANGIDFROMLCID(GetSystemDefaultLCID()) == 0x0409) {
    EXPECT_STREQ(cells.date, "6/15/2024");
  }
  // 18 holes of 5 strokes.
  EXPECT_STREQ(cells.score, "90");
  EXPECT_STREQ(cells.course, "Linden Hills");
}

}  // namespace
