// One place for "scale this 96-dpi size for this window": every pixel size the program
// draws or lays out is written for 96 dpi and scaled here for the dpi of the screen a
// window is on; sizes that are stored (column widths, the window's place) are kept in
// 96-dpi units so that a setting moves between screens.
#pragma once

#include <windows.h>

constexpr UINT BASE_DPI = 96;

// The dpi of the screen the window is on: the one its top-level window was last told by
// WM_DPICHANGED, else the system's per-window dpi, else the screen's. Null: the screen's.
UINT WindowDpi(HWND window);
// The dpi the system gives windows that do not ask per monitor (the primary screen's).
UINT SystemDpi();
// The dpi of the screen that holds the point (nearest screen).
UINT DpiAtPoint(POINT point);

// Called by a top-level window on WM_DPICHANGED: its windows now scale for dpi.
void SetWindowDpi(HWND topLevel, UINT dpi);
// Forgets the dpi set above (the window is being destroyed).
void ForgetWindowDpi(HWND topLevel);

// A 96-dpi size at dpi, and back (rounded to the nearest pixel; signs kept).
int ScaleToDpi(int size96, UINT dpi);
int UnscaleFromDpi(int pixels, UINT dpi);
// A size at one dpi at another (a window moved to a screen of another dpi).
int ScaleBetweenDpis(int size, UINT fromDpi, UINT toDpi);
// A 96-dpi size for the window's dpi.
int ScaleForWindow(HWND window, int size96);

// GetSystemMetrics for a dpi (scroll bars, borders, icon sizes).
int SystemMetricForDpi(int index, UINT dpi);

// The frame size a client rectangle needs at a dpi (AdjustWindowRectEx for that dpi).
void AdjustWindowRectForDpi(RECT* rect, DWORD style, BOOL menu, DWORD exStyle, UINT dpi);

// Of the sizes an image list comes in (16, 24 and 32 pixels for 16 at 96 dpi), the one
// for a 16-pixel picture at dpi: the largest not above the scaled size.
int ImageSizeForDpi(UINT dpi);
