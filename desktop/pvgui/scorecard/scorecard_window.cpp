// The card window "PinvaleScoreCard": what it shows, measuring, painting and scrolling.
#include <algorithm>

#include "card_gdi.h"
#include "kit/dpi_scale.h"
#include "scorecard.h"
#include "trace.h"

namespace {

// One value serves all card windows. It holds 0..3, because SetSelectedSeat is the only writer and
// refuses other seats.
int selectedSeat = 0;
bool classRegistered = false;
bool layoutRunning = false;

// Pixels (at 96 dpi) that one line of scrolling moves, whatever the font.
constexpr int SCROLL_LINE = 4;

// The gap above a centred card and between the card and the games panel. LayoutOnce and Paint both
// take it from here, so the measured height and the drawn height agree.
int HalfCaption(HWND window) { return SystemMetricForDpi(SM_CYCAPTION, WindowDpi(window)) / 2; }

// The position is not in the mask, so the bar keeps it and Windows pulls it back when the range
// shrinks. SetScrollInfo counts range + 1 units from 0: with range 500 and page 500 it would keep
// a bar, and the ShowScrollBar call hides it.
void SetBar(HWND window, int bar, int range, int page) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE;
  info.nMin = 0;
  info.nMax = range;
  info.nPage = static_cast<UINT>(std::max(page, 0));
  SetScrollInfo(window, bar, &info, TRUE);
  ShowScrollBar(window, bar, range > page);
}

void LayoutOnce(HWND window, int clientWidth, int clientHeight) {
  WindowDc dc(window);
  if (!dc.Get()) return;
  SIZE zero{};
  // The extents are computed from the size of "0", so without a font there is nothing to measure
  // and the bars stay as they were.
  if (!MeasureCardFont(dc.Get(), &zero, WindowDpi(window))) return;
  const int roundId = static_cast<int>(GetWindowLongA(window, CARD_ROUND_ID));
  const int courseId = static_cast<int>(GetWindowLongA(window, CARD_COURSE_ID));
  int width = 0, height = 0, panelWidth = 0, panel = 0;
  ScoreCardExtent(roundId, courseId, selectedSeat, zero.cx, zero.cy, 1, &width, &height);
  GamesPanelExtent(roundId, zero.cx, zero.cy, &panelWidth, &panel);
  // For a card 400 high, a gap of 11 and a panel of 100, the range is 400 + 11 + 11 + 100 = 522.
  // Without a panel it is 411.
  height += HalfCaption(window);
  if (panel != 0) height += HalfCaption(window) + panel;
  SetBar(window, SB_HORZ, width, clientWidth);
  SetBar(window, SB_VERT, height, clientHeight);
}

void Paint(HWND window) {
  const int x = GetScrollPos(window, SB_HORZ);
  const int y = GetScrollPos(window, SB_VERT);
  RECT client{};
  GetClientRect(window, &client);
  // Shifts the drawing area against the scroll position: scrolled down by 30, the card starts at
  // -30, while the width and height of the area stay the same.
  OffsetRect(&client, -x, -y);

  PAINTSTRUCT paint{};
  const HDC dc = BeginPaint(window, &paint);
  if (dc) {
    // Destructors run in reverse order, so the selection ends before the font does, and both end
    // before EndPaint gives the device context back.
    FontHandle font(CreateCardFont(WindowDpi(window)));
    if (font) {
      SelectedObject selected(dc, font.Get());
      SIZE zero{};
      GetTextExtentPoint32A(dc, "0", 1, &zero);
      const int cardWidth = CardWidth(zero.cx);
      // Centres a card narrower than the window: client 800 and card 600 give margins of 100 on
      // each side. A wider card starts at the scrolled left edge, without the gap on top.
      if (client.right - client.left > cardWidth) {
        const int margin = (client.right - client.left - cardWidth) / 2;
        client.left += margin;
        client.right -= margin;
        client.top += HalfCaption(window);
      }
      const int roundId = static_cast<int>(GetWindowLongA(window, CARD_ROUND_ID));
      const int courseId = static_cast<int>(GetWindowLongA(window, CARD_COURSE_ID));
      const int height = DrawScoreCard(dc, client.left, client.top, client.right, client.bottom,
                                       0, roundId, courseId, selectedSeat, 1);
      // The panel's place depends on the drawn height of the card, so the card is drawn first; a
      // height of 0 leaves the panel out.
      if (height != 0)
        DrawGamesPanel(dc, client.left, client.top + height + HalfCaption(window), client.right,
                       client.bottom, 0, roundId);
    }
  }
  EndPaint(window, &paint);
}

// Turns a scroll request into a new position, clamps it, and moves the picture by the difference.
// The thumb value counts only for the two thumb requests.
void Scroll(HWND window, int bar, int request, int thumb) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  if (!GetScrollInfo(window, bar, &info)) return;
  const int low = info.nMin;
  // A page larger than the range leaves nowhere to go: the end is the beginning.
  const int high = std::max(low, info.nMax - static_cast<int>(info.nPage) + 1);
  int wanted = info.nPos;
  switch (request) {
    case SB_LINEUP: wanted = info.nPos - ScaleForWindow(window, SCROLL_LINE); break;
    case SB_LINEDOWN: wanted = info.nPos + ScaleForWindow(window, SCROLL_LINE); break;
    case SB_PAGEUP: wanted = info.nPos - static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: wanted = info.nPos + static_cast<int>(info.nPage); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: wanted = thumb; break;
    case SB_TOP: wanted = low; break;
    case SB_BOTTOM: wanted = high; break;
    default: break;
  }
  // high is at least low, so the result lies between the two whatever was asked for: with 0..301,
  // a wish for 350 gives 301 and one for -4 gives 0.
  if (std::max(wanted, low) > high)
    wanted = high;
  else if (wanted < low)
    wanted = low;
  // Also ends requests that name no movement, such as SB_ENDSCROLL, which keep the old position
  // through the default case.
  if (wanted == info.nPos) return;

  SCROLLINFO position{};
  position.cbSize = sizeof position;
  position.fMask = SIF_POS;
  position.nPos = wanted;
  // Scroll by what the bar accepted, so the picture and the bar cannot part.
  const int now = SetScrollInfo(window, bar, &position, TRUE);
  // Going down from 100 to 130 gives -30: the picture moves up while the position grows.
  const int delta = info.nPos - now;
  if (delta == 0) return;
  if (bar == SB_HORZ)
    ScrollWindow(window, delta, 0, nullptr, nullptr);
  else
    ScrollWindow(window, 0, delta, nullptr, nullptr);
  // Paints the uncovered strip at once, so the picture keeps up with a thumb being dragged.
  UpdateWindow(window);
}

}  // namespace

// Gives the width and height of "0" in the card font, the unit for the card's extents. On 0 the
// size must not be used.
int MeasureCardFont(HDC dc, SIZE* zero, UINT dpi) {
  FontHandle font(CreateCardFont(dpi));
  if (!font) return 0;
  SelectedObject selected(dc, font.Get());
  return GetTextExtentPoint32A(dc, "0", 1, zero) != 0;
}

int GetSelectedSeat() { return selectedSeat; }

// Only stores the seat: a card already on screen needs a new layout and repaint to show it. A seat
// outside 0..3 returns 0 and leaves the old one.
int SetSelectedSeat(int seat) {
  if (seat < 0 || seat >= 4) return 0;
  selectedSeat = seat;
  return 1;
}

int RegisterScoreCardClass(HINSTANCE instance) {
  if (classRegistered) return 1;
  WNDCLASSA windowClass{};
  // The card is centred in the client area, so a change of size moves all of it and the whole
  // window has to be painted again.
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = ScoreCardProc;
  windowClass.cbClsExtra = 0;
  // Each window carries its own round and course ids in these bytes. Windows sets them to 0 at
  // creation, which is what layout and painting read until ShowOnCard stores others.
  windowClass.cbWndExtra = CARD_EXTRA_BYTES;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszMenuName = nullptr;
  windowClass.lpszClassName = SCORECARD_CLASS;
  // A class that already exists counts as success; other failures are traced and leave the flag
  // unset, so a later call tries again.
  if (!RegisterClassA(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    TraceError("scorecard", __LINE__, GetLastError());
    return 0;
  }
  classRegistered = true;
  return 1;
}

// The window starts with size 0 by 0, so the parent has to size it; the WM_SIZE from that runs the
// first layout. On failure *window is null.
int CreateScoreCard(HINSTANCE instance, HWND parent, HWND* window) {
  if (window) *window = nullptr;
  if (!RegisterScoreCardClass(instance)) return 0;
  const HWND card = CreateWindowExA(WS_EX_CLIENTEDGE, SCORECARD_CLASS, "",
                                    WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, 0, 0, 0, 0,
                                    parent, nullptr, instance, nullptr);
  if (window) *window = card;
  return card != nullptr;
}

namespace {
int ShowOnCard(HWND window, int roundId, int courseId) {
  if (!window) return 0;
  // Both ids must be stored before the layout, which reads them back from the window.
  SetWindowLongA(window, CARD_ROUND_ID, roundId);
  SetWindowLongA(window, CARD_COURSE_ID, courseId);
  RECT client{};
  GetClientRect(window, &client);
  LayoutScoreCard(window, SIZE_RESTORED, client.right - client.left, client.bottom - client.top);
  // The layout only sets the bars. Without this, a new round of the same size would leave the old
  // picture standing.
  InvalidateRect(window, nullptr, TRUE);
  return 1;
}
}  // namespace

// Round id 0 stands for a course shown without a round.
int ShowCourseOnCard(HWND window, int courseId) { return ShowOnCard(window, 0, courseId); }

int ShowRoundOnCard(HWND window, int roundId, int courseId) {
  return ShowOnCard(window, roundId, courseId);
}

void LayoutScoreCard(HWND window, int /*sizeType*/, int clientWidth, int clientHeight) {
  if (layoutRunning) return;
  layoutRunning = true;
  // A bar that appears or goes away changes the client size, and the WM_SIZE that
  // follows is held off by the guard: lay out again for the size that resulted, so
  // the pages match what is visible (a few passes settle any flip-flop of the bars).
  for (int pass = 0; pass < 3; ++pass) {
    RECT before{}, after{};
    GetClientRect(window, &before);
    LayoutOnce(window, clientWidth, clientHeight);
    GetClientRect(window, &after);
    // The same client area before and after means that no bar came or went, so the pages just set
    // are right.
    if (EqualRect(&before, &after)) break;
    clientWidth = after.right - after.left;
    clientHeight = after.bottom - after.top;
  }
  layoutRunning = false;
}

LRESULT CALLBACK ScoreCardProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      LayoutScoreCard(window, static_cast<int>(wParam), static_cast<short>(LOWORD(lParam)),
                      static_cast<short>(HIWORD(lParam)));
      return 0;
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_HSCROLL:
      Scroll(window, SB_HORZ, LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
      return 0;
    case WM_VSCROLL:
      Scroll(window, SB_VERT, LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}
