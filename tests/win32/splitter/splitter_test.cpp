// The drag loop on a window of its own, driven by posted keys and mouse messages, in
// both orientations; the two-pane arithmetic; the halftone brush.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "drawn_pixels.h"
#include "kit/splitter.h"

namespace {
// The client area is square, so positions, limits and shares come out the same for both
// orientations.
constexpr int CLIENT = 400;
constexpr UINT STEAL_CAPTURE = WM_APP + 1;

// Both test windows use this procedure. The message is posted to the second one, and the drag loop
// of the first dispatches it, so the capture is lost while the loop runs.
LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == STEAL_CAPTURE) {
    SetCapture(window);  // another window takes the mouse in the middle of a drag
    // Given back at once, so no window holds the mouse when the next case starts.
    ReleaseCapture();
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeWindow(int x) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = PlainProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "SplitterTestWindow";
  // Later calls fail because the class already exists. The result is not checked, since
  // CreateWindowA then finds the class from the first call.
  RegisterClassA(&windowClass);
  RECT frame{0, 0, CLIENT, CLIENT};
  // Grows the rectangle by whatever frame the style has, so that the client area, not the window,
  // measures CLIENT.
  AdjustWindowRect(&frame, WS_POPUP, FALSE);
  HWND window = CreateWindowA("SplitterTestWindow", "", WS_POPUP | WS_VISIBLE, x, 100,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  // Paints now. PeekMessageA does not remove a pending WM_PAINT, and Drain(), which dispatches
  // nothing, would find it again and again.
  UpdateWindow(window);
  return window;
}

// Key, MouseTo and the two button inputs steer or end a drag, KeyUp and SysKey must have no
// effect, and Quit and LoseCapture end it from outside with nothing reported.
enum class Input { Key, KeyUp, SysKey, MouseTo, ButtonUp, ButtonDown, Quit, LoseCapture };
struct Step {
  Input input;
  int value;  // the key, or the coordinate across the bar
};
// Offset counts from the bar's first position, while At is a mouse coordinate and the bar ends 2
// pixels before it. Unmoved, Low and High don't use the case's value.
enum class Expect { Unmoved, Offset, Low, High, At };
struct DragCase {
  const char* name;
  std::vector<Step> steps;
  Expect expect;
  int value;  // the offset from the start, or the position
};

// Written for a horizontal bar; the vertical run swaps the arrows.
const std::vector<DragCase>& Cases() {
  // The bar starts at 200 and is grabbed at 202, so a mouse back at 202 counts as unmoved. Each
  // list ends with an input that ends the drag; without one the loop would wait for more messages.
  static const std::vector<DragCase> cases = {
      {"escape after moving", {{Input::Key, VK_DOWN}, {Input::MouseTo, 250}, {Input::Key, VK_ESCAPE}},
       Expect::Unmoved, 0},
      {"three arrows and enter", {{Input::Key, VK_DOWN}, {Input::Key, VK_DOWN}, {Input::Key, VK_DOWN},
       {Input::Key, VK_RETURN}}, Expect::Offset, 12},
      {"two arrows back", {{Input::Key, VK_UP}, {Input::Key, VK_UP}, {Input::Key, VK_RETURN}},
       Expect::Offset, -8},
      {"arrows of the other direction are dropped",
       {{Input::Key, VK_RIGHT}, {Input::Key, VK_LEFT}, {Input::Key, VK_RIGHT}, {Input::Key, VK_RETURN}},
       Expect::Unmoved, 0},
      {"key up and system keys are dropped",
       {{Input::KeyUp, VK_RETURN}, {Input::SysKey, VK_RETURN}, {Input::MouseTo, 150},
        {Input::Key, VK_RETURN}}, Expect::At, 150},
      {"above the top stops at the low limit", {{Input::MouseTo, -50}, {Input::Key, VK_RETURN}},
       Expect::Low, 0},
      {"below the bottom stops at the high limit", {{Input::MouseTo, 3000}, {Input::ButtonUp, 0}},
       Expect::High, 0},
      {"mouse and button up", {{Input::MouseTo, 250}, {Input::ButtonUp, 0}}, Expect::At, 250},
      {"button down ends it too", {{Input::MouseTo, 120}, {Input::ButtonDown, 0}}, Expect::At, 120},
      {"click without moving", {{Input::ButtonUp, 0}}, Expect::Unmoved, 0},
      {"moved back to the start", {{Input::MouseTo, 250}, {Input::MouseTo, 202}, {Input::ButtonUp, 0}},
       Expect::Unmoved, 0},
      {"quit ends it like escape", {{Input::MouseTo, 250}, {Input::Quit, 5}}, Expect::Unmoved, 0},
      {"lost capture ends it like escape", {{Input::MouseTo, 250}, {Input::LoseCapture, 0}},
       Expect::Unmoved, 0},
  };
  return cases;
}

// Up pairs with left and down with right, so a step towards smaller coordinates stays one. Enter
// and Escape pass through unchanged.
int Swap(int key) {
  switch (key) {
    case VK_UP: return VK_LEFT;
    case VK_DOWN: return VK_RIGHT;
    case VK_LEFT: return VK_UP;
    case VK_RIGHT: return VK_DOWN;
    default: return key;
  }
}

// Throws messages away without dispatching them, a left-over WM_QUIT included.
void Drain() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
  }
}

class TrackSplitterTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    window_ = MakeWindow(60);
    // The second window exists only to take the capture. It starts at 520, clear of the first,
    // which ends at 460.
    thief_ = MakeWindow(520);
    ASSERT_NE(window_, nullptr);
    Drain();
  }
  void TearDown() override {
    DestroyWindow(window_);
    DestroyWindow(thief_);
    Drain();
  }
  HWND window_ = nullptr, thief_ = nullptr;
};

TEST_P(TrackSplitterTest, KeysMouseAndEndsOfTheDrag) {
  const int orientation = GetParam();
  const bool horizontal = orientation == SPLIT_HORIZONTAL_BAR;
  const RECT limits{0, 0, CLIENT, CLIENT};
  // The same bar, 4 pixels thick, with x and y exchanged.
  const RECT bar = horizontal ? RECT{10, 200, CLIENT - 10, 204} : RECT{200, 10, 204, CLIENT - 10};
  const int margin = 3 * GetSystemMetrics(horizontal ? SM_CYVSCROLL : SM_CXVSCROLL);
  for (const DragCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    // The arrows move the mouse cursor: it starts in the bar's middle.
    POINT centre{(bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2};
    ClientToScreen(window_, &centre);
    SetCursorPos(centre.x, centre.y);
    Drain();
    for (const Step& step : c.steps) {
      // The step's value goes on the axis the bar moves along; the other coordinate stays at 100.
      // The cast to WORD lets -50 keep its sign.
      const LPARAM across = horizontal ? MAKELPARAM(100, static_cast<WORD>(step.value))
                                       : MAKELPARAM(static_cast<WORD>(step.value), 100);
      const int key = horizontal ? step.value : Swap(step.value);
      switch (step.input) {
        case Input::Key: PostMessageA(window_, WM_KEYDOWN, key, 0); break;
        case Input::KeyUp: PostMessageA(window_, WM_KEYUP, key, 0); break;
        case Input::SysKey: PostMessageA(window_, WM_SYSKEYDOWN, key, 0); break;
        case Input::MouseTo: PostMessageA(window_, WM_MOUSEMOVE, 0, across); break;
        case Input::ButtonUp: PostMessageA(window_, WM_LBUTTONUP, 0, 0); break;
        case Input::ButtonDown: PostMessageA(window_, WM_LBUTTONDOWN, 0, 0); break;
        // WM_QUIT is handed out only after the posted messages are gone, so the mouse move before
        // it is handled first.
        case Input::Quit: PostQuitMessage(step.value); break;
        case Input::LoseCapture: PostMessageA(thief_, STEAL_CAPTURE, 0, 0); break;
      }
    }
    // No position or share in these limits is negative, so -7 still there afterwards means the
    // output was not written.
    int share = -7, pixel = -7;
    const POINT start{(bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2};
    // The queue already holds the whole case, so the call plays it through and returns. The start
    // point lies 2 pixels into the bar, and that distance is kept during the drag.
    const int moved = TrackSplitter(window_, limits, orientation, &share, &pixel, bar, start);
    EXPECT_NE(GetCapture(), window_);
    const int begin = horizontal ? bar.top : bar.left;
    int expected = begin;
    switch (c.expect) {
      case Expect::Unmoved: break;
      case Expect::Offset: expected = begin + c.value; break;
      case Expect::Low: expected = margin; break;
      case Expect::High: expected = CLIENT - margin; break;
      case Expect::At: expected = c.value - 2; break;  // grabbed 2 pixels below the top
    }
    if (expected == begin) {
      EXPECT_EQ(moved, 0);
      EXPECT_EQ(share, -7);  // nothing is reported
      EXPECT_EQ(pixel, -7);
    } else {
      EXPECT_EQ(moved, 1);
      EXPECT_EQ(pixel, expected);
      // The limits start at 0, so the pixel is also the distance the share is taken from: three
      // arrows give 212, and 212 of 400 is 530.
      EXPECT_EQ(share, MulDiv(expected, 1000, CLIENT));
    }
    // The drag loop took WM_QUIT out of the queue and has to post it again with the same exit
    // code, or the program's own loop would never see it. Removing it here also keeps it from the
    // next case.
    if (c.steps.back().input == Input::Quit) {
      MSG message{};
      ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
      EXPECT_EQ(message.wParam, static_cast<WPARAM>(c.steps.back().value));
    }
  }
}

// Runs the whole table once for each orientation.
INSTANTIATE_TEST_SUITE_P(BothOrientations, TrackSplitterTest,
                         ::testing::Values(SPLIT_HORIZONTAL_BAR, SPLIT_VERTICAL_BAR));

TEST(TrackSplitter, ReportsNothingWithoutADrawingContext) {
  const RECT limits{0, 0, 100, 100}, bar{0, 50, 100, 54};
  int share = -7;
  // A destroyed window has no drawing context; the drag must not start its loop.
  HWND gone = MakeWindow(60);
  DestroyWindow(gone);
  // No input is queued, so a loop started by mistake would hang the test. The null pointer leaves
  // out the pixel output.
  EXPECT_EQ(TrackSplitter(gone, limits, SPLIT_HORIZONTAL_BAR, &share, nullptr, bar, {50, 52}), 0);
  EXPECT_EQ(share, -7);
  Drain();
}

// The split is in thousandths, the rest in pixels. The width is the same in all cases and is given
// in the test.
struct PaneCase {
  int split, top, bottom, header;
  int upperHeight;
};

TEST(TwoPaneLayout, SharesTheSplittableHeight) {
  // Splittable height = bottom - top - header - 8.
  constexpr std::array<PaneCase, 6> cases = {{
      {333, 30, 358, 20, 100},   // 300 pixels: a third
      {500, 0, 208, 0, 100},
      {0, 0, 208, 0, 0},
      {1000, 0, 208, 0, 200},
      {2500, 0, 208, 0, 200},    // held to the whole
      {-90, 0, 208, 0, 0},
  }};
  for (const PaneCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "split " << c.split);
    // The width runs from 0 to 640, and a gap of 4 pixels on each side gives the 4 and 636
    // expected below.
    const TwoPaneRects panes = ComputeTwoPanes(c.split, 0, c.top, 640, c.bottom, c.header);
    EXPECT_EQ(panes.upper.left, 4);
    EXPECT_EQ(panes.upper.right, 636);
    EXPECT_EQ(panes.upper.top, c.top + c.header + 4);
    // For the first case 358 - 30 - 20 - 8 leaves 300 pixels, and 333 thousandths of that round to
    // 100.
    EXPECT_EQ(panes.upper.bottom - panes.upper.top, c.upperHeight);
    EXPECT_EQ(panes.lower.top, panes.upper.bottom + 4);
    // Ends 4 pixels above the bottom, or is empty when the list takes everything.
    EXPECT_EQ(panes.lower.bottom, std::max<LONG>(panes.lower.top, c.bottom - 4));
    EXPECT_EQ(panes.lower.left, 4);
    EXPECT_EQ(panes.lower.right, 636);
  }
}

TEST(TwoPaneLayout, ClampsAStoredShare) {
  // Both ends of the range and the first value beyond each, with the default share between them.
  for (auto [stored, used] : std::array<std::pair<int, int>, 5>{
           {{-1, 0}, {0, 0}, {333, 333}, {1000, 1000}, {1001, 1000}}})
    EXPECT_EQ(ClampSplitPerMille(stored), used) << stored;
}

TEST(TwoPaneLayout, SetsTheBarBelowAVisibleUpperPane) {
  HWND parent = MakeWindow(60);
  // The panes start with no size, so the positions read later come from the layout alone.
  HWND upper = CreateWindowA("STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
  HWND lower = CreateWindowA("STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
  // The bar is state shared by the whole program, so one left by an earlier test has to go first.
  ClearSplitterBar();
  LayoutTwoPanes(upper, lower, 333, 0, 30, 400, 358, 20);
  const RECT bar = SplitterBarRect();
  EXPECT_EQ(bar.left, 4);
  EXPECT_EQ(bar.right, 396);
  EXPECT_EQ(bar.top, 154);  // 30 + 20 + 4 + 100
  EXPECT_EQ(bar.bottom, 158);
  RECT lowerRect{};
  GetWindowRect(lower, &lowerRect);
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&lowerRect), 2);
  EXPECT_EQ(lowerRect.top, 158);
  // The bottom of 358 less the 4 pixel gap.
  EXPECT_EQ(lowerRect.bottom, 354);
  // Hidden, it leaves the bar alone.
  ClearSplitterBar();
  // The bar was cleared just before, so a rectangle found after the second layout could only come
  // from the hidden pane.
  ShowWindow(upper, SW_HIDE);
  LayoutTwoPanes(upper, lower, 500, 0, 30, 400, 358, 20);
  const RECT none = SplitterBarRect();
  EXPECT_TRUE(IsRectEmpty(&none));
  // Destroys the two child windows as well.
  DestroyWindow(parent);
}

TEST(HalftoneBrush, IsAOnePixelCheckerboard) {
  HBRUSH brush = CreateHalftoneBrush();
  ASSERT_NE(brush, nullptr);
  const Drawing canvas(16, 16);
  HDC dc = canvas.dc();
  // GDI paints a monochrome pattern brush in the text and background colours, so black and white
  // keep its two kinds of pixel apart.
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, RGB(255, 255, 255));
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  PatBlt(dc, 0, 0, 16, 16, PATCOPY);
  // The first pixel serves as the reference, since either colour may come first. Pixels whose x +
  // y is even must match it, such as (1,1), and the others, such as (1,0), must differ.
  const COLORREF first = canvas.At(0, 0);
  EXPECT_NE(first, canvas.At(1, 0));
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      ASSERT_EQ(canvas.At(x, y) == first, (x + y) % 2 == 0) << x << "," << y;
  // The brush has to be out of the drawing context before it is deleted, as GDI does not free a
  // selected one.
  SelectObject(dc, oldBrush);
  DeleteObject(brush);
}
}  // namespace
