// String-table texts through the shared buffer, and dialog units from the message font.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "kit/res_text.h"

TEST(ResText, SharedBufferGivesTheTextOrNothing) {
  EXPECT_STREQ(GetResString(1), "Player %d");
  const char* shared = GetResString(53);
  EXPECT_STREQ(shared, "All graph");
  EXPECT_EQ(GetResString(67), shared);  // one buffer, overwritten by every call
  EXPECT_STREQ(shared, "Ave. Drive length");
  EXPECT_STREQ(GetResString(0), "");
  EXPECT_STREQ(GetResString(42), "");  // no text under this id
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
