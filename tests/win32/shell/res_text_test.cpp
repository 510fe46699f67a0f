// String-table texts through the shared buffer, and dialog units from the message font.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "kit/res_text.h"
#include "resources/resource.h"

TEST(ResText, SharedBufferGivesTheTextOrNothing) {
  EXPECT_STREQ(GetResString(IDS_PLAYER_N), "Player %d");
  const char* shared = GetResString(IDS_ALL_GRAPH);
  EXPECT_STREQ(shared, "All graph");
  EXPECT_EQ(GetResString(IDS_AVE_DRIVE), shared);  // one buffer, overwritten by every call
  EXPECT_STREQ(shared, "Ave. Drive length");
  EXPECT_STREQ(GetResString(0), "");
  EXPECT_STREQ(GetResString(42), "");  // no text under this id
}

// One filler for every text with slots: numbers and texts in order, slots without an
// argument left empty, the buffer form cut to fit.
TEST(ResText, TheFillerPutsTheArgumentsInTheSlotsInOrder) {
  EXPECT_EQ(FillResText(IDS_PLAYER_N, 3), "Player 3");
  EXPECT_EQ(FillResText(IDS_PLAYER_N, "%s"), "Player %s");  // an argument is never a pattern
  EXPECT_EQ(FillResText(IDS_PRINT_USGA_INDEX, 12, 4), "USGA index: 12.4");
  EXPECT_EQ(FillResText(IDS_MSG_FIELD_RANGE, std::string("Par"), 3, 6),
            "Par must be a whole number from 3 to 6.");
  EXPECT_EQ(FillResText(IDS_MSG_FIELD_RANGE), " must be a whole number from  to .");
  EXPECT_EQ(FillResText(IDS_PLAYER_N, -2147483647 - 1), "Player -2147483648");
  char cut[8];
  EXPECT_EQ(FormatResText(cut, sizeof cut, IDS_PLAYER_N, 12345), 7);
  EXPECT_STREQ(cut, "Player ");
  EXPECT_EQ(FormatResText(cut, 0, IDS_PLAYER_N, 1), 0);
}

TEST(ResText, DialogUnitsFollowTheMessageFont) {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
  HFONT font = CreateFontIndirectA(&metrics.lfMessageFont);
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
  const int base = tm.tmAveCharWidth + 1;
  for (int n : {0, 1, 4, 48, 160, 301})
    EXPECT_EQ(DialogXToPixels(n), (n * base + 2) / 4) << n;  // rounded to the nearest
}
