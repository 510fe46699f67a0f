// Shared pieces of the scorecard suites: a fresh database per test, records built in
// memory, and memory canvases with the card font selected.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records.h"

// Opens a new, empty database in the temp folder; closes and deletes it at the end.
class TempDatabase {
 public:
  TempDatabase();
  ~TempDatabase();
  TempDatabase(const TempDatabase&) = delete;
  TempDatabase& operator=(const TempDatabase&) = delete;
  bool ok() const { return ok_; }

 private:
  std::string path_;
  bool ok_ = false;
};

int AddCourse(CourseRecord course);
int AddPlayer(std::string_view shortName);
int AddRound(RoundRecord round);

// A course with the given number of tees: "Tee1"..; par 4 everywhere except 3s on holes
// 3, 8, 12, 17 and 5s on 5, 14; lengths 300 + 10·h + 5·t; stroke index h + 1.
CourseRecord MakeCourse(int tees);
// A round on the course with players in the first seats, each on tee 0.
RoundRecord MakeRound(int courseId, const std::vector<int>& playerIds);
// One game entry for the given seats.
GameEntry MakeGame(int type, std::vector<int> seats, int firstHole = 0, int lastHole = 17);

// A 32-bit top-down DIB with a memory context, filled with a sentinel colour, and the
// card font selected.
class Canvas {
 public:
  Canvas(int width, int height, COLORREF fill = RGB(255, 0, 255));
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  HDC dc() const { return dc_; }
  int width() const { return width_; }
  int height() const { return height_; }
  int cw() const { return cw_; }
  int ch() const { return ch_; }
  COLORREF Pixel(int x, int y) const;
  void Fill(COLORREF color);
  // True when every pixel of the rectangle has the colour.
  bool Uniform(const RECT& rect, COLORREF color) const;
  // True when every pixel outside the rectangle still has the colour.
  bool UntouchedOutside(const RECT& rect, COLORREF color) const;
  // True when the two canvases agree on every pixel of the rectangle.
  bool SameAs(const Canvas& other, const RECT& rect) const;
  // Number of pixels of the rectangle that have the colour.
  int Count(const RECT& rect, COLORREF color) const;
  bool SaveBmp(const std::string& path) const;

 private:
  COLORREF Raw(int x, int y) const;  // without flushing GDI first
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
  HFONT font_ = nullptr;
  HGDIOBJ oldFont_ = nullptr;
  uint32_t* bits_ = nullptr;
  int width_;
  int height_;
  int cw_ = 0;
  int ch_ = 0;
};

// Where the cells of a card row lie, computed here from the card's layout rules.
RECT CellRect(int left, int top, int cw, int ch, int cell);
// The part of a cell that the screen card's raised frame leaves visible: the frame
// covers the last two pixels of the NET cell.
RECT VisibleCell(int left, int top, int cw, int ch, int cell);
int HoleCellIndex(int hole);

// Draws text the way a card cell is drawn (filled, clipped) into a reference canvas,
// then compares that cell with the card.
bool CellShows(const Canvas& card, const RECT& cell, int x, std::string_view text,
               COLORREF textColor, COLORREF backColor, HFONT font = nullptr,
               const RECT* compare = nullptr);
// x of a right-placed text in a cell.
int RightX(HDC dc, const RECT& cell, int cw, std::string_view text);
int TextWidthIn(HDC dc, std::string_view text);

// Writes a BMP of a window's client area as seen on the screen.
bool CaptureClient(HWND window, Canvas* canvas);
