// The pane splitter: the two-pane layout of the Rounds and Courses views, the bar
// between their panes, its cursors, and the modal drag that moves a bar with the mouse
// or the arrow keys (a horizontal bar up and down, a vertical bar left and right).
#pragma once

#include <windows.h>

constexpr int SPLIT_BAR_SIZE = 4;     // pixels at 96 dpi between the two panes
constexpr int SPLIT_PER_MILLE_MAX = 1000;

enum SplitOrientation {
  SPLIT_HORIZONTAL_BAR = 0,  // wider than tall: moves up and down
  SPLIT_VERTICAL_BAR = 1,    // taller than wide: moves left and right
};

// A share held to 0..1000 (a stored value may be anything).
int ClampSplitPerMille(int perMille);
// SettingsReadInt of a split value, held to 0..1000.
int ReadSplitSetting(const char* name, int defaultValue);

struct TwoPaneRects {
  RECT upper;  // the list
  RECT lower;  // the detail pane
};
// Where the two panes go for the tab control's left, top, right, bottom and header
// height, with the upper pane taking splitPerMille of the splittable height; the bars and
// margins scaled for dpi.
TwoPaneRects ComputeTwoPanes(int splitPerMille, int left, int top, int right, int bottom,
                             int headerHeight, UINT dpi = 96);
// Places both panes (either may be null); when the upper pane is visible the splitter
// bar is set below it.
void LayoutTwoPanes(HWND upper, HWND lower, int splitPerMille, int left, int top, int right,
                    int bottom, int headerHeight);

// The bar of the visible two-pane view, in the main window's client coordinates; empty
// when the visible view has none.
RECT SplitterBarRect();
// The bar: the pane's left and right, from its bottom edge down SPLIT_BAR_SIZE (scaled).
void SetSplitterBarBelow(HWND upperPane);
void SetSplitterBarRect(const RECT& bar);
void ClearSplitterBar();

// The one-pixel checkerboard brush the drag inverts with; null when it cannot be made.
// The caller deletes it.
HBRUSH CreateHalftoneBrush();

// The two cursors of the bars (up-down, left-right), loaded with the main window and
// destroyed at shutdown.
void LoadSplitCursors(HINSTANCE instance);
void DestroySplitCursors();
HCURSOR SplitCursor(bool barWiderThanTall);

// When the mouse is over the bar (window client coordinates), sets the cursor for the
// bar's shape and returns 1; otherwise 0.
int SetSplitCursor(HWND window, const RECT& bar);
// The keyboard's Split command: puts the mouse on the bar's centre with the bar's
// cursor and returns the centre (client coordinates), where the drag then starts.
POINT MouseToBarCentre(HWND window, const RECT& bar);

// Runs the drag of the bar within the limits (client coordinates of the window) from
// the start point; the bar keeps the spot of it that was grabbed. Enter and a mouse button end it where the bar is; Escape, a lost
// mouse capture and WM_QUIT (posted again) end it where it began. Returns 1 and fills
// the share (per mille of the limits) and the pixel position when the bar moved.
int TrackSplitter(HWND window, const RECT& limits, int orientation, int* share, int* pixel,
                  const RECT& bar, POINT start);

