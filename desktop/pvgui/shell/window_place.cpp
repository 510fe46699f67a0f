/*
 * Converts the main window's place between stored 96-dpi units and screen pixels. The two
 * directions mirror each other, so both must keep the same split of scales for corner and size. A
 * stored place is scaled first and fitted last, because the work area it is compared with is in
 * pixels.
 */
#include "window_place.h"

#include <algorithm>

#include "first_window_rect.h"
#include "kit/dpi_scale.h"

namespace {
RECT WorkAreaOf(HMONITOR monitor) {
  MONITORINFO info{};
  // GetMonitorInfoA fails unless cbSize is set; the primary screen's work area is then the
  // fallback.
  info.cbSize = sizeof info;
  if (monitor && GetMonitorInfoA(monitor, &info)) return info.rcWork;
  RECT area{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }
}  // namespace

RECT FitIntoWorkArea(const RECT& rect, const RECT& workArea) {
  const int width = std::min(Width(rect), Width(workArea));
  const int height = std::min(Height(rect), Height(workArea));
  // With the width already cut to the work area's, the upper bound cannot fall below the lower, as
  // std::clamp requires. On a work area from 0 to 1920, a 400 wide window at 1800 moves to 1520.
  const int left = std::clamp(static_cast<int>(rect.left), static_cast<int>(workArea.left),
                              static_cast<int>(workArea.right) - width);
  const int top = std::clamp(static_cast<int>(rect.top), static_cast<int>(workArea.top),
                             static_cast<int>(workArea.bottom) - height);
  return RECT{left, top, left + width, top + height};
}

RECT MainWindowStartRect(const WindowRect& stored, bool isStored) {
  if (!isStored) {
    HMONITOR primary = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    const RECT work = WorkAreaOf(primary);
    return FirstStartWindowRect(work, DpiAtPoint(POINT{work.left, work.top}));
  }
  const UINT system = SystemDpi();
  const POINT corner{ScaleToDpi(stored.left, system), ScaleToDpi(stored.top, system)};
  HMONITOR monitor = MonitorFromPoint(corner, MONITOR_DEFAULTTONEAREST);
  // The size needs the dpi of the screen under the corner, so the corner must be scaled first.
  const UINT dpi = DpiAtPoint(corner);
  const RECT wanted{corner.x, corner.y, corner.x + ScaleToDpi(stored.right - stored.left, dpi),
                    corner.y + ScaleToDpi(stored.bottom - stored.top, dpi)};
  return FitIntoWorkArea(wanted, WorkAreaOf(monitor));
}

WindowRect StoredWindowRect(const RECT& screen, UINT windowDpi) {
  const UINT system = SystemDpi();
  const int left = UnscaleFromDpi(screen.left, system);
  const int top = UnscaleFromDpi(screen.top, system);
  // Right and bottom are rebuilt from the unscaled size; unscaling those edges by the system's dpi
  // would distort the size on a screen of another dpi.
  return WindowRect{left, top, left + UnscaleFromDpi(Width(screen), windowDpi),
                    top + UnscaleFromDpi(Height(screen), windowDpi)};
}
