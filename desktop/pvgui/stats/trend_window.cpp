#include "stats/trend_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "shell/app_state.h"
#include "bounded_text.h"
#include "kit/center_window.h"
#include "lcwin.h"
#include "kit/dpi_scale.h"
#include "kit/res_text.h"
#include "resources/resource.h"
#include "scorecard/card_gdi.h"
#include "scorecard/scorecard.h"
#include "stats/trend_draw.h"

namespace {

constexpr char CLASS_NAME[] = "PinvaleTrend";
constexpr int START_WIDTH = 680;
constexpr int START_HEIGHT = 440;
constexpr int MIN_WIDTH = 360;
constexpr int MIN_HEIGHT = 260;

using BitmapHandle = GdiObject<HBITMAP>;

// A memory drawing context with a bitmap selected for its lifetime.
class MemoryDc {
 public:
  MemoryDc(HDC like, HBITMAP bitmap) : dc_{CreateCompatibleDC(like)}, selected_(dc_.dc, bitmap) {}
  HDC Get() const { return dc_.dc; }

 private:
  struct Owned {
    HDC dc;
    ~Owned() {
      if (dc) DeleteDC(dc);
    }
  };
  Owned dc_;                 // deleted last,
  SelectedObject selected_;  // after the bitmap is put back
};

struct TrendState {
  HWND window = nullptr;
  FontHandle font;
  BitmapHandle bitmap;  // the chart as last drawn, the client's size
  SIZE size{};
  std::vector<TrendPoint> points;
  HandicapRecord record;      // of the player the points are of
  bool recordFresh = false;   // read since the records last changed
  int leftOut = 0;
  TrendLayout layout;
  int marked = -1;  // the point under the mouse or moved to by keys
  bool byMouse = false;  // the mark goes when the mouse leaves
};
TrendState g_trend;

// The checked rounds of the player with the index of the player's record, and the
// title with the player's name.
void LoadPoints(int playerId, const std::vector<int32_t>& ids) {
  PlayerRecord player{};
  std::string title = GetResString(IDS_TREND_TITLE);
  g_trend.points.clear();
  if (playerId != 0 && LcWinGetRecordByID(RECORD_PLAYER, &player, playerId)) {
    if (!g_trend.recordFresh || g_trend.record.playerId != player.recordId) {
      g_trend.record = ReadHandicapRecord(player.recordId, player.sex);
      g_trend.recordFresh = true;
    }
    g_trend.points = TrendPointsFor(player, ids, g_trend.record);
    title += FieldText(player.fullName);
  }
  g_trend.leftOut = static_cast<int>(ids.size() - g_trend.points.size());
  if (g_trend.marked >= static_cast<int>(g_trend.points.size())) g_trend.marked = -1;
  SetWindowTextA(g_trend.window, title.c_str());
}

// Draws the chart into a bitmap of the client's size; painting only copies it.
void Render() {
  RECT client{};
  GetClientRect(g_trend.window, &client);
  g_trend.bitmap.Reset();
  g_trend.size = SIZE{client.right, client.bottom};
  if (client.right <= 0 || client.bottom <= 0) return;
  WindowDc screen(g_trend.window);
  g_trend.bitmap.Reset(CreateCompatibleBitmap(screen.Get(), client.right, client.bottom));
  if (!g_trend.bitmap) return;
  MemoryDc memory(screen.Get(), g_trend.bitmap.Get());
  g_trend.layout = DrawTrendChart(memory.Get(), client, g_trend.points, g_trend.leftOut, g_trend.font.Get());
}

// The chart, and over it the marked point.
void CopyTo(HDC dc) {
  if (!g_trend.bitmap) return;
  {
    MemoryDc memory(dc, g_trend.bitmap.Get());
    BitBlt(dc, 0, 0, g_trend.size.cx, g_trend.size.cy, memory.Get(), 0, 0, SRCCOPY);
  }
  const RECT area{0, 0, g_trend.size.cx, g_trend.size.cy};
  DrawTrendSelection(dc, area, g_trend.layout, g_trend.points, g_trend.marked, g_trend.font.Get());
}

void Mark(int index) {
  if (g_trend.points.empty()) index = -1;
  if (index == g_trend.marked) return;
  g_trend.marked = index;
  InvalidateRect(g_trend.window, nullptr, FALSE);
}

// Left and Right step through the points, Home and End go to the first and last.
bool MarkByKey(WPARAM key) {
  const int last = static_cast<int>(g_trend.points.size()) - 1;
  const int at = g_trend.marked;
  switch (key) {
    case VK_LEFT: Mark(at < 0 ? last : std::max(0, at - 1)); return true;
    case VK_RIGHT: Mark(at < 0 ? 0 : std::min(last, at + 1)); return true;
    case VK_HOME: Mark(0); return true;
    case VK_END: Mark(last); return true;
    default: return false;
  }
}



LRESULT CALLBACK TrendWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      CopyTo(dc);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_PRINTCLIENT: CopyTo(reinterpret_cast<HDC>(wParam)); return 0;
    case WM_ERASEBKGND: return 1;  // the bitmap covers the client
    case WM_SIZE:
      if (g_trend.window) {
        Render();
        InvalidateRect(window, nullptr, FALSE);
      }
      return 0;
    case WM_DPICHANGED: {
      // Another screen: the font at its dpi, the size the system suggests.
      SetWindowDpi(window, HIWORD(wParam));
      g_trend.font.Reset(CreateCardFont(HIWORD(wParam)));
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      Render();
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    }
    case WM_GETMINMAXINFO: {
      auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
      limits->ptMinTrackSize = POINT{ScaleForWindow(window, MIN_WIDTH), ScaleForWindow(window, MIN_HEIGHT)};
      return 0;
    }
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) {
        DestroyWindow(window);
        return 0;
      }
      if (MarkByKey(wParam)) {
        g_trend.byMouse = false;  // stays when the mouse leaves
        return 0;
      }
      break;
    case WM_MOUSEMOVE: {
      if (!g_trend.byMouse) {
        TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, window, 0};
        TrackMouseEvent(&leave);
      }
      g_trend.byMouse = true;
      Mark(TrendNearestPoint(g_trend.layout, static_cast<short>(LOWORD(lParam))));
      return 0;
    }
    case WM_MOUSELEAVE:
      if (g_trend.byMouse) Mark(-1);
      g_trend.byMouse = false;
      return 0;
    case WM_DESTROY:
      ForgetWindowDpi(window);
      g_trend.window = nullptr;
      g_trend.bitmap.Reset();
      g_trend.font.Reset();
      g_trend.points.clear();
      g_trend.record = HandicapRecord{};
      g_trend.recordFresh = false;
      g_trend.layout = TrendLayout{};
      g_trend.marked = -1;
      g_trend.byMouse = false;
      return 0;
    default: break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterTrendClass() {
  WNDCLASSA existing{};
  if (GetClassInfoA(AppInstance(), CLASS_NAME, &existing)) return true;
  WNDCLASSA wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = TrendWindowProc;
  wc.hInstance = AppInstance();
  wc.hIcon = LoadIconA(AppInstance(), MAKEINTRESOURCEA(IDI_PINVALE));
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = CLASS_NAME;
  return RegisterClassA(&wc) != 0;
}

}  // namespace

HWND ShowTrendWindow(HWND owner, int playerId, const std::vector<int32_t>& checkedRounds) {
  if (g_trend.window) {
    if (IsIconic(g_trend.window)) ShowWindow(g_trend.window, SW_RESTORE);
    SetForegroundWindow(g_trend.window);
    SetFocus(g_trend.window);
    return g_trend.window;
  }
  if (!RegisterTrendClass()) return nullptr;
  // Sizes at 96 dpi, for the screen of the window it opens over.
  const UINT dpi = WindowDpi(owner);
  HWND window = CreateWindowExA(0, CLASS_NAME, GetResString(IDS_TREND_TITLE), WS_OVERLAPPEDWINDOW,
                                CW_USEDEFAULT, CW_USEDEFAULT, ScaleToDpi(START_WIDTH, dpi),
                                ScaleToDpi(START_HEIGHT, dpi), owner, nullptr, AppInstance(), nullptr);
  if (!window) return nullptr;
  g_trend.window = window;
  g_trend.font.Reset(CreateCardFont(WindowDpi(window)));
  CenterOverOwner(window);
  LoadPoints(playerId, checkedRounds);
  Render();
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  SetFocus(window);
  return window;
}

HWND TrendWindow() { return g_trend.window; }

void ShowTrendRounds(int playerId, const std::vector<int32_t>& checkedRounds) {
  if (!g_trend.window) return;
  LoadPoints(playerId, checkedRounds);
  Render();
  InvalidateRect(g_trend.window, nullptr, FALSE);
}

void TrendWindowRecordsChanged() { g_trend.recordFresh = false; }

TrendLayout TrendWindowLayout() { return g_trend.layout; }

int TrendWindowMarkedPoint() { return g_trend.marked; }
