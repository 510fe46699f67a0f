// The shared scaling helper: 96-dpi sizes for a window's dpi, the dpi a window is told,
// the message font and dialog units at a dpi.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "kit/dpi_scale.h"
#include "kit/res_text.h"
#include "kit/ui_font.h"

namespace {
// A plain top-level window with one child, destroyed with the test.
class TwoWindows {
 public:
  // Neither window has WS_VISIBLE, so nothing appears on the screen. A failed creation leaves a
  // null handle, which the tests using the child check or would notice in their results.
  TwoWindows() {
    top_ = CreateWindowExA(0, "STATIC", "dpi", WS_OVERLAPPED, 0, 0, 200, 100, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
    child_ = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, top_, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
  }
  ~TwoWindows() {
    // Destroying the top-level window destroys its child as well, so the child needs no call of
    // its own.
    if (top_) DestroyWindow(top_);
  }
  // A copy would destroy the same window a second time.
  TwoWindows(const TwoWindows&) = delete;
  TwoWindows& operator=(const TwoWindows&) = delete;
  HWND top() const { return top_; }
  HWND child() const { return child_; }

 private:
  HWND top_ = nullptr, child_ = nullptr;
};

// lfHeight is negative when it gives the character height, so the sign is dropped to compare
// sizes.
int FontHeight(HFONT font) {
  LOGFONTA description{};
  GetObjectA(font, sizeof description, &description);
  return std::abs(description.lfHeight);
}
}  // namespace

TEST(DpiScale, SizesScaleAndComeBackRoundedToTheNearestPixel) {
  struct Case {
    int size96;
    UINT dpi;
    int scaled;
  };
  // Sizes are multiplied by dpi / 96 and rounded: 15 at 120 is 18.75, so 19; 15 at 144 is 22.5, so
  // 23; 7 at 168 is 12.25, so 12. Halves of negative sizes do not occur here, as -8 at 144 is
  // exactly -12.
  const Case cases[] = {{15, 96, 15},  {15, 120, 19},  {15, 144, 23}, {15, 192, 30},
                        {4, 144, 6},   {600, 144, 900}, {-8, 144, -12}, {0, 192, 0},
                        {1, 144, 2},   {7, 168, 12}};
  for (const Case& c : cases) {
    EXPECT_EQ(ScaleToDpi(c.size96, c.dpi), c.scaled) << c.size96 << " at " << c.dpi;
    // Back to 96-dpi units within the pixel the rounding took.
    EXPECT_NEAR(UnscaleFromDpi(c.scaled, c.dpi), c.size96, 1) << c.size96 << " at " << c.dpi;
  }
  EXPECT_EQ(UnscaleFromDpi(900, 144), 600);
  EXPECT_EQ(ScaleToDpi(10, 0), 10);  // no dpi known: the 96-dpi size
}

TEST(DpiScale, AWindowScalesForTheDpiItsTopLevelWindowWasTold) {
  TwoWindows windows;
  ASSERT_TRUE(windows.top() && windows.child());
  const UINT system = SystemDpi();
  EXPECT_EQ(WindowDpi(windows.child()), system);
  EXPECT_EQ(WindowDpi(nullptr), system);
  // Only the top-level window is told a dpi, and the child must follow it each time. At 144, a
  // size of 16 becomes 24.
  for (UINT dpi : {144u, 192u, 96u}) {
    SetWindowDpi(windows.top(), dpi);
    EXPECT_EQ(WindowDpi(windows.top()), dpi);
    EXPECT_EQ(WindowDpi(windows.child()), dpi);
    EXPECT_EQ(ScaleForWindow(windows.child(), 16), MulDiv(16, dpi, 96));
  }
  // With the told dpi forgotten, the child falls back to the system's dpi, as before the loop.
  ForgetWindowDpi(windows.top());
  EXPECT_EQ(WindowDpi(windows.child()), system);
}

TEST(DpiScale, ImageListsComeIn16And24And32Pixels) {
  // Between two steps the smaller picture is used: 120 dpi still takes 16 and 168 still takes 24.
  // Beyond the ends the size stays at 16 or 32.
  const std::pair<UINT, int> cases[] = {{96, 16}, {120, 16}, {144, 24}, {168, 24},
                                        {192, 32}, {288, 32}, {72, 16}};
  for (const auto& [dpi, size] : cases) EXPECT_EQ(ImageSizeForDpi(dpi), size) << dpi;
}

TEST(DpiScale, SystemMetricsGrowWithTheDpi) {
  const int at96 = SystemMetricForDpi(SM_CXVSCROLL, 96);
  const int at192 = SystemMetricForDpi(SM_CXVSCROLL, 192);
  EXPECT_GT(at96, 0);
  // One pixel is allowed for the rounding of each metric.
  EXPECT_NEAR(at192, 2 * at96, 1);
  RECT small{0, 0, 400, 300}, large{0, 0, 400, 300};
  AdjustWindowRectForDpi(&small, WS_OVERLAPPEDWINDOW, TRUE, 0, 96);
  AdjustWindowRectForDpi(&large, WS_OVERLAPPEDWINDOW, TRUE, 0, 192);
  // The rectangles start as a client area 400 wide, so anything above that is the window frame.
  EXPECT_GT(small.right - small.left, 400);
  EXPECT_GE(large.right - large.left, small.right - small.left);
}

TEST(UiFont, TheMessageFontIsMadeOncePerDpiAtThatDpisSize) {
  LOGFONTA at96{}, at144{};
  ASSERT_TRUE(MessageLogFontForDpi(96, &at96));
  ASSERT_TRUE(MessageLogFontForDpi(144, &at144));
  EXPECT_STRNE(at96.lfFaceName, "");
  EXPECT_STREQ(at96.lfFaceName, at144.lfFaceName);
  // 144 is one and a half times 96, and the integer division may lose part of a pixel.
  EXPECT_NEAR(std::abs(at144.lfHeight), std::abs(at96.lfHeight) * 3 / 2, 1);

  HFONT font96 = MessageFontForDpi(96);
  HFONT font144 = MessageFontForDpi(144);
  HFONT font192 = MessageFontForDpi(192);
  ASSERT_TRUE(font96 && font144 && font192);
  EXPECT_EQ(MessageFontForDpi(144), font144);  // one shared font per dpi
  EXPECT_NE(font96, font144);
  EXPECT_EQ(FontHeight(font96), std::abs(at96.lfHeight));
  EXPECT_NEAR(FontHeight(font192), 2 * FontHeight(font96), 1);

  TwoWindows windows;
  SetWindowDpi(windows.top(), 192);
  // The child gets the font of its top-level window's dpi, and it is the same shared handle as the
  // one asked for by number.
  EXPECT_EQ(WindowMessageFont(windows.child()), font192);
}

TEST(UiFont, DialogUnitsGrowWithTheDpi) {
  // The function without a dpi must agree with the other one at the system's dpi.
  EXPECT_EQ(DialogXToPixelsForDpi(160, SystemDpi()), DialogXToPixels(160));
  const int at96 = DialogXToPixelsForDpi(160, 96);
  const int at192 = DialogXToPixelsForDpi(160, 192);
  EXPECT_GT(at96, 100);
  // The font's average width grows with its height, to within the rounding of a cut.
  EXPECT_NEAR(at192, 2 * at96, at96 / 8);
  EXPECT_EQ(DialogXToPixelsForDpi(0, 144), 0);
}
