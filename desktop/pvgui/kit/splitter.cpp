/*
 * Splits an area into two stacked panes, remembers the bar between them and runs the drag that
 * moves a bar. LayoutTwoPanes places the panes and records the bar in g_bar, the one rectangle
 * shared by the views. TrackSplitter works on the bar and limits it is handed, with a message loop
 * of its own, and only reports the new share and pixel: storing them and laying the panes out
 * again is left to the caller. LoadSplitCursors has to run before SplitCursor has a cursor to
 * give.
 */
#include "splitter.h"

#include <algorithm>

#include "dpi_scale.h"
#include "lcreg.h"
#include "resources/resource.h"

namespace {
RECT g_bar;  // in the main window's client coordinates
HCURSOR g_splitHorz, g_splitVert;

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

// The bar as the drag draws it: XOR with the brush pattern, so a second draw erases it.
class BarPainter {
 public:
  // The DC, the brush and the bar's size are held for the whole drag, so each Invert covers the
  // same area with the same pattern; that is what lets a second one at the same place undo the
  // first. Without a brush the DC keeps the one it has and the drag still runs.
  BarPainter(HWND window, const RECT& bar)
      : window_(window), dc_(GetDC(window)), width_(Width(bar)), height_(Height(bar)) {
    if (!dc_) return;
    brush_ = CreateHalftoneBrush();
    if (brush_) old_ = SelectObject(dc_, brush_);
  }
  ~BarPainter() {
    if (!dc_) return;
    if (brush_) {
      // A brush cannot be deleted while a DC has it selected, so the old one goes back first.
      SelectObject(dc_, old_);
      DeleteObject(brush_);
    }
    ReleaseDC(window_, dc_);
  }
  BarPainter(const BarPainter&) = delete;
  BarPainter& operator=(const BarPainter&) = delete;

  bool Ready() const { return dc_ != nullptr; }
  void Invert(int x, int y) { PatBlt(dc_, x, y, width_, height_, PATINVERT); }

 private:
  HWND window_;
  HDC dc_;
  int width_, height_;
  HBRUSH brush_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

enum class DragEnd { Running, Keep, Restore };

// The point of a mouse message in the dragging window's client coordinates.
POINT MousePoint(HWND window, const MSG& message) {
  // During capture the mouse may be left of or above the client area, where coordinates are
  // negative: the cast to short reads 0xFFFB as -5, not 65531.
  POINT p{static_cast<short>(LOWORD(message.lParam)), static_cast<short>(HIWORD(message.lParam))};
  // The drag loop takes messages for every window of the thread, so the point may be relative to
  // another window, such as a child.
  if (message.hwnd != window) MapWindowPoints(message.hwnd, window, &p, 1);
  return p;
}
}  // namespace

int ClampSplitPerMille(int perMille) { return std::clamp(perMille, 0, SPLIT_PER_MILLE_MAX); }

int ReadSplitSetting(const char* name, int defaultValue) {
  return ClampSplitPerMille(SettingsReadInt(name, defaultValue));
}

TwoPaneRects ComputeTwoPanes(int splitPerMille, int left, int top, int right, int bottom,
                             int headerHeight, UINT dpi) {
  const int gap = ScaleToDpi(SPLIT_BAR_SIZE, dpi);
  // Example with a gap of 4, top 0, bottom 500 and header 20: splittable is 500 - 20 - 8 = 472,
  // and a split of 500 gives the upper pane 236, from 24 to 260. The lower pane starts at 264 and
  // is 500 - 20 - 236 - 12 = 232 high, ending at 496 with a gap below it.
  const int splittable = std::max(0, bottom - top - headerHeight - 2 * gap);
  const int upper = MulDiv(splittable, ClampSplitPerMille(splitPerMille), SPLIT_PER_MILLE_MAX);
  const int width = std::max(0, right - left - 2 * gap);
  const int x = left + gap;
  const int upperTop = top + headerHeight + gap;
  const int lowerTop = upperTop + upper + gap;
  // Three gaps are taken off here but only two from splittable, so a split of 1000 would make this
  // -4 in the example above; the pane gets height 0 instead.
  const int lowerHeight = std::max(0, bottom - top - headerHeight - upper - 3 * gap);
  TwoPaneRects panes{};
  panes.upper = RECT{x, upperTop, x + width, upperTop + upper};
  panes.lower = RECT{x, lowerTop, x + width, lowerTop + lowerHeight};
  return panes;
}

void LayoutTwoPanes(HWND upper, HWND lower, int splitPerMille, int left, int top, int right,
                    int bottom, int headerHeight) {
  const TwoPaneRects panes = ComputeTwoPanes(splitPerMille, left, top, right, bottom, headerHeight,
                                             WindowDpi(upper ? upper : lower));
  if (upper)
    MoveWindow(upper, panes.upper.left, panes.upper.top, Width(panes.upper), Height(panes.upper),
               TRUE);
  if (lower)
    MoveWindow(lower, panes.lower.left, panes.lower.top, Width(panes.lower), Height(panes.lower),
               TRUE);
  // g_bar belongs to the visible view, so laying out a hidden one must not overwrite it.
  if (upper && IsWindowVisible(upper)) SetSplitterBarBelow(upper);
}

RECT SplitterBarRect() { return g_bar; }

void SetSplitterBarBelow(HWND upperPane) {
  if (!upperPane) return;
  RECT pane{};
  GetWindowRect(upperPane, &pane);
  // Maps both corners from screen to the parent's client area. This gives g_bar its promised
  // coordinates only when the pane is a direct child of the main window.
  MapWindowPoints(nullptr, GetParent(upperPane), reinterpret_cast<POINT*>(&pane), 2);
  g_bar = RECT{pane.left, pane.bottom, pane.right,
               pane.bottom + ScaleForWindow(upperPane, SPLIT_BAR_SIZE)};
}

void SetSplitterBarRect(const RECT& bar) { g_bar = bar; }

void ClearSplitterBar() { SetRectEmpty(&g_bar); }

HBRUSH CreateHalftoneBrush() {
  // Rows alternately 0x55 and 0xAA, each padded to 16 bits.
  static constexpr WORD ROWS[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
  HBITMAP bitmap = CreateBitmap(8, 8, 1, 1, ROWS);
  if (!bitmap) return nullptr;
  HBRUSH brush = CreatePatternBrush(bitmap);
  DeleteObject(bitmap);  // the brush keeps its own copy of the pattern
  return brush;
}

void LoadSplitCursors(HINSTANCE instance) {
  g_splitHorz = LoadCursorA(instance, MAKEINTRESOURCEA(IDR_CURSOR_SPLIT_HORZ));
  g_splitVert = LoadCursorA(instance, MAKEINTRESOURCEA(IDR_CURSOR_SPLIT_VERT));
}

void DestroySplitCursors() {
  if (g_splitHorz) DestroyCursor(g_splitHorz);
  if (g_splitVert) DestroyCursor(g_splitVert);
  g_splitHorz = g_splitVert = nullptr;
}

HCURSOR SplitCursor(bool barWiderThanTall) { return barWiderThanTall ? g_splitHorz : g_splitVert; }

POINT MouseToBarCentre(HWND window, const RECT& bar) {
  // Half the size is added to the near edge, so a bar from 10 to 110 has its centre at 60. The
  // returned point stays in client coordinates, as TrackSplitter wants its start; only the copy
  // goes to the screen.
  const POINT centre{bar.left + Width(bar) / 2, bar.top + Height(bar) / 2};
  POINT screen = centre;
  ClientToScreen(window, &screen);
  SetCursorPos(screen.x, screen.y);
  SetCursor(SplitCursor(Height(bar) < Width(bar)));
  return centre;
}

int SetSplitCursor(HWND window, const RECT& bar) {
  POINT mouse{};
  if (!GetCursorPos(&mouse) || !ScreenToClient(window, &mouse)) return 0;
  // PtInRect leaves out the right and bottom edges and finds no point in an empty rectangle, so a
  // cleared bar yields 0.
  if (!PtInRect(&bar, mouse)) return 0;
  SetCursor(SplitCursor(Height(bar) < Width(bar)));
  return 1;
}

// The bar is only drawn inverted while it moves; no pane is touched. Either coordinate may change,
// depending on the orientation, and the other stays at the bar's own. When 0 is returned, share
// and pixel are left as they were; either pointer may be null.
int TrackSplitter(HWND window, const RECT& limits, int orientation, int* share, int* pixel,
                  const RECT& bar, POINT start) {
  const bool horizontal = orientation == SPLIT_HORIZONTAL_BAR;
  int x = bar.left, y = bar.top;
  const int begin = horizontal ? y : x;
  const UINT dpi = WindowDpi(window);
  // The bar stays three scroll bar thicknesses away from both limits. With limits 0 to 600 and a
  // thickness of 17, it can go from 51 to 549.
  const int margin = 3 * SystemMetricForDpi(horizontal ? SM_CYVSCROLL : SM_CXVSCROLL, dpi);
  const int arrowStep = ScaleToDpi(4, dpi);
  const int low = static_cast<int>(horizontal ? limits.top : limits.left) + margin;
  // A window too small for any movement keeps the bar at the low end.
  const int high = std::max<int>(low, (horizontal ? limits.bottom : limits.right) - margin);

  BarPainter painter(window, bar);
  if (!painter.Ready()) return 0;
  // Draws the bar for the first time. From here on exactly one inverted bar is on the screen, at
  // x, y, and each change of position has to erase it before and draw it after.
  painter.Invert(x, y);
  SetCapture(window);

  // A reference to the coordinate that moves, so changing position also changes what Invert(x, y)
  // uses.
  int& position = horizontal ? y : x;
  // The bar keeps the spot where it was grabbed, so it moves as far as the mouse does.
  const int grab = horizontal ? start.y - bar.top : start.x - bar.left;
  const auto moveTo = [&](int mouse) {
    // A bar at 200 grabbed at 202 has a grab of 2, so the mouse at 250 wants the bar at 248. An
    // unchanged position returns early, which spares a needless erase and redraw.
    const int wanted = std::clamp(mouse - grab, low, high);
    if (wanted == position) return;
    painter.Invert(x, y);
    position = wanted;
    painter.Invert(x, y);
  };

  DragEnd end = DragEnd::Running;
  MSG message{};
  while (end == DragEnd::Running) {
    // Returns 0 for WM_QUIT and -1 on an error; both end the drag where it began, but only the
    // quit is posted again.
    const BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got <= 0) {
      // The loop that owns the quit must still see it.
      if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
      end = DragEnd::Restore;
      break;
    }
    switch (message.message) {
      case WM_KEYDOWN:
        switch (message.wParam) {
          case VK_RETURN: end = DragEnd::Keep; break;
          case VK_ESCAPE: end = DragEnd::Restore; break;
          case VK_UP:
          case VK_DOWN:
          case VK_LEFT:
          case VK_RIGHT: {
            const bool vertical = message.wParam == VK_UP || message.wParam == VK_DOWN;
            if (vertical != horizontal) break;  // the other direction's arrows are dropped
            const int step = (message.wParam == VK_UP || message.wParam == VK_LEFT) ? -arrowStep : arrowStep;
            POINT mouse{};
            GetCursorPos(&mouse);
            if (horizontal)
              mouse.y += step;
            else
              mouse.x += step;
            SetCursorPos(mouse.x, mouse.y);
            // Follow where the cursor really went; a mouse move that comes of it finds
            // the bar already there.
            GetCursorPos(&mouse);
            ScreenToClient(window, &mouse);
            moveTo(horizontal ? mouse.y : mouse.x);
            break;
          }
          default: break;
        }
        break;
      // Key releases and Alt combinations are swallowed, so they reach no window and open no menu
      // during the drag.
      case WM_KEYUP:
      case WM_SYSKEYDOWN:
      case WM_SYSKEYUP: break;
      case WM_MOUSEMOVE: {
        const POINT p = MousePoint(window, message);
        moveTo(horizontal ? p.y : p.x);
        break;
      }
      // A drag begun with the mouse ends on the release. One begun from the keyboard has no button
      // held, so a press ends it as well.
      case WM_LBUTTONDOWN:
      case WM_LBUTTONUP: end = DragEnd::Keep; break;
      default:
        TranslateMessage(&message);
        DispatchMessageA(&message);
        break;
    }
    // Another window took the mouse (a dialog, a menu): the drag is off.
    if (end == DragEnd::Running && GetCapture() != window) end = DragEnd::Restore;
  }
  // Erases the bar where it was last drawn. This must come before position is reset, or the
  // inversion would land at the starting place and leave the last bar on the screen.
  painter.Invert(x, y);
  if (end == DragEnd::Restore) position = begin;
  if (GetCapture() == window) ReleaseCapture();

  // A bar dragged away and brought back counts as not moved, just like a cancelled drag.
  if (position == begin) return 0;
  const int span = horizontal ? limits.bottom - limits.top : limits.right - limits.left;
  const int from = horizontal ? limits.top : limits.left;
  if (pixel) *pixel = position;
  // With limits 100 to 600 and the bar at 350, the share is 250 * 1000 / 500 = 500. Limits without
  // any extent give 0, which avoids a division by zero.
  if (share) *share = span > 0 ? ClampSplitPerMille(MulDiv(position - from, 1000, span)) : 0;
  return 1;
}
