/*
 * Finds the dpi that applies to a window, point or screen and converts sizes between dpis. The
 * newer system calls are looked up by name on first use, so the program still starts where they
 * don't exist; each user of one tests its pointer and has a fallback. The scaling functions all
 * end in ScaleBetweenDpis. The call table and the screen's dpi are kept for the whole process.
 */
#include "dpi_scale.h"

#include <array>

namespace {
// The per-monitor calls exist from Windows 10 on; older systems scale for the screen.
using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using GetSystemMetricsForDpiFn = int(WINAPI*)(int, UINT);
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using GetDpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

constexpr char DPI_PROPERTY[] = "Pinvale.Dpi";
constexpr int MDT_EFFECTIVE_DPI = 0;

template <typename Fn>
Fn LibraryCall(HMODULE library, const char* name) {
  return library ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(library, name)))
                 : nullptr;
}

struct DpiCalls {
  GetDpiForWindowFn dpiForWindow = nullptr;
  GetSystemMetricsForDpiFn metricsForDpi = nullptr;
  AdjustWindowRectExForDpiFn adjustForDpi = nullptr;
  GetDpiForMonitorFn dpiForMonitor = nullptr;
};

DpiCalls LoadCalls() {
  DpiCalls calls;
  HMODULE user = GetModuleHandleA("user32.dll");
  calls.dpiForWindow = LibraryCall<GetDpiForWindowFn>(user, "GetDpiForWindow");
  calls.metricsForDpi = LibraryCall<GetSystemMetricsForDpiFn>(user, "GetSystemMetricsForDpi");
  calls.adjustForDpi = LibraryCall<AdjustWindowRectExForDpiFn>(user, "AdjustWindowRectExForDpi");
  // shcore stays loaded for the life of the process.
  calls.dpiForMonitor = LibraryCall<GetDpiForMonitorFn>(LoadLibraryA("shcore.dll"), "GetDpiForMonitor");
  return calls;
}

DpiCalls g_calls;
bool g_loaded;
UINT g_systemDpi;  // 0 until measured

const DpiCalls& Calls() {
  if (!g_loaded) {
    g_calls = LoadCalls();
    g_loaded = true;
  }
  return g_calls;
}

UINT ScreenDpi() {
  UINT dpi = BASE_DPI;
  if (HDC screen = GetDC(nullptr)) {
    dpi = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
  }
  return dpi ? dpi : BASE_DPI;
}

UINT MonitorDpi(HMONITOR monitor) {
  UINT x = 0, y = 0;
  if (Calls().dpiForMonitor && monitor &&
      SUCCEEDED(Calls().dpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &x, &y)) && y)
    return y;
  return SystemDpi();
}
}  // namespace

// MulDiv multiplies in 64 bits and rounds halves away from zero: -11 from 96 to 144 dpi is -16.5,
// so -17. It returns -1 when fromDpi is 0, which is why ScaleToDpi and UnscaleFromDpi replace a
// zero dpi first.
int ScaleBetweenDpis(int size, UINT fromDpi, UINT toDpi) {
  return MulDiv(size, static_cast<int>(toDpi), static_cast<int>(fromDpi));
}

UINT SystemDpi() {
  if (!g_systemDpi) g_systemDpi = ScreenDpi();
  return g_systemDpi;
}

UINT WindowDpi(HWND window) {
  if (!window) return SystemDpi();
  if (HWND root = GetAncestor(window, GA_ROOT)) {
    // The property sits on the root window, so child controls find the same dpi as their top-level
    // window.
    if (const auto told = reinterpret_cast<UINT_PTR>(GetPropA(root, DPI_PROPERTY)))
      return static_cast<UINT>(told);
  }
  if (Calls().dpiForWindow) {
    if (const UINT dpi = Calls().dpiForWindow(window)) return dpi;
  }
  return SystemDpi();
}

UINT DpiAtPoint(POINT point) {
  return MonitorDpi(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST));
}

void SetWindowDpi(HWND topLevel, UINT dpi) {
  // The number itself is stored as the handle, so there is nothing to free. A dpi of 0 is refused
  // because WindowDpi would read it as no property at all.
  if (topLevel && dpi) SetPropA(topLevel, DPI_PROPERTY, reinterpret_cast<HANDLE>(UINT_PTR{dpi}));
}

void ForgetWindowDpi(HWND topLevel) {
  if (topLevel) RemovePropA(topLevel, DPI_PROPERTY);
}

int ScaleToDpi(int size96, UINT dpi) { return ScaleBetweenDpis(size96, BASE_DPI, dpi ? dpi : BASE_DPI); }

int UnscaleFromDpi(int pixels, UINT dpi) { return ScaleBetweenDpis(pixels, dpi ? dpi : BASE_DPI, BASE_DPI); }

int ScaleForWindow(HWND window, int size96) { return ScaleToDpi(size96, WindowDpi(window)); }

int SystemMetricForDpi(int index, UINT dpi) {
  if (Calls().metricsForDpi) return Calls().metricsForDpi(index, dpi);
  return ScaleBetweenDpis(GetSystemMetrics(index), SystemDpi(), dpi);
}

void AdjustWindowRectForDpi(RECT* rect, DWORD style, BOOL menu, DWORD exStyle, UINT dpi) {
  // Without the newer call, or when it fails, the frame is measured without regard to dpi.
  if (!Calls().adjustForDpi || !Calls().adjustForDpi(rect, style, menu, exStyle, dpi))
    AdjustWindowRectEx(rect, style, menu, exStyle);
}

int ImageSizeForDpi(UINT dpi) {
  constexpr std::array<int, 3> SIZES = {16, 24, 32};
  // 120 dpi wants 20 pixels and gets 16; 144 gets 24; 288 wants 48 and stops at 32. SIZES must
  // stay ascending, since the last fitting size wins.
  const int wanted = ScaleToDpi(16, dpi);
  int best = SIZES[0];
  for (int size : SIZES)
    if (size <= wanted) best = size;
  return best;
}
