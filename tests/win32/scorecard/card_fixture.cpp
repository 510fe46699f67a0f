/*
 * Supplies what a scorecard test needs before and after the drawing call. Records built in memory
 * pass through the Add functions into the open temporary database, and the ids they return are
 * what the drawing code is given; 0 means the insert failed. Drawing lands in a Canvas, whose
 * pixels are read straight from the bitmap's memory. CellShows joins the two sides: it paints the
 * expected text into a second Canvas and compares pixels, so the tests need no stored images.
 */
#include "card_fixture.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "bounded_text.h"
#include "lcwin.h"
#include "scorecard/scorecard.h"

namespace {
// Combined with the process id, this keeps paths distinct both between test processes running at
// once and between databases opened in one process.
int databaseCounter = 0;
}

TempDatabase::TempDatabase() {
  char folder[MAX_PATH] = "";
  GetTempPathA(sizeof folder, folder);
  char name[MAX_PATH + 64];
  std::snprintf(name, sizeof name, "%spvcard-%lu-%d.gdb", folder, GetCurrentProcessId(),
                ++databaseCounter);
  path_ = name;
  // Process ids are reused, so an interrupted earlier run may have left a file of this name; its
  // records would otherwise show up in a database meant to be empty.
  DeleteFileA(path_.c_str());
  ok_ = LcWinOpenGolfDatabase(path_.c_str()) != 0;
}

TempDatabase::~TempDatabase() {
  // Closing comes first because Windows can refuse to delete a file that is still open.
  LcWinCloseGolfDatabase();
  DeleteFileA(path_.c_str());
  DeleteFileA((path_ + "-journal").c_str());
}

int AddCourse(CourseRecord course) {
  // The record was passed by value, so the caller's copy keeps its own id and can be changed and
  // added again as a separate record.
  course.recordId = 0;
  return LcWinNewRecord(RECORD_COURSE, &course) ? course.recordId : 0;
}

int AddPlayer(std::string_view shortName) {
  PlayerRecord player{};
  SetFieldText(player.shortName, shortName);
  std::string full = std::string(shortName) + " Fullname";
  SetFieldText(player.fullName, full);
  return LcWinNewRecord(RECORD_PLAYER, &player) ? player.recordId : 0;
}

int AddRound(RoundRecord round) {
  round.recordId = 0;
  return LcWinNewRecord(RECORD_ROUND, &round) ? round.recordId : 0;
}

CourseRecord MakeCourse(int tees) {
  CourseRecord course{};
  SetFieldText(course.name, "Test Links");
  // Tees past the requested number keep the empty names from the zero initialisation, and a
  // request above COURSE_MAX_TEES is cut off there.
  for (int t = 0; t < tees && t < COURSE_MAX_TEES; ++t) {
    char name[16];
    std::snprintf(name, sizeof name, "Tee%d", t + 1);
    SetFieldText(course.teeName[t], name);
    for (int h = 0; h < HOLE_COUNT; ++h) {
      int par = 4;
      if (h == 2 || h == 7 || h == 11 || h == 16) par = 3;
      if (h == 4 || h == 13) par = 5;
      course.holePar[t][h] = par;
      // The second tee's third hole (t = 1, h = 2) gets 300 + 20 + 5 = 325.
      course.holeLength[t][h] = 300 + 10 * h + 5 * t;
      course.holeHandicap[t][h] = h + 1;
    }
  }
  return course;
}

RoundRecord MakeRound(int courseId, const std::vector<int>& playerIds) {
  RoundRecord round{};
  round.courseId = courseId;
  // Ids beyond ROUND_MAX_PLAYERS are dropped; seats without an id keep playerId 0.
  for (size_t s = 0; s < playerIds.size() && s < ROUND_MAX_PLAYERS; ++s)
    round.players[s].playerId = playerIds[s];
  return round;
}

GameEntry MakeGame(int type, std::vector<int> seats, int firstHole, int lastHole) {
  GameEntry game{};
  game.gameType = type;
  // Seats are zero-based and must be valid indexes into seatFlags.
  for (int s : seats) game.seatFlags[s] = 1;
  game.wagerWhole = 1;
  game.firstHole = firstHole;
  game.lastHole = lastHole;
  return game;
}

Canvas::Canvas(int width, int height, COLORREF fill) : width_(width), height_(height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes the bitmap top-down, so row y starts at bits_[y * width_] as Raw
  // expects.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  dc_ = CreateCompatibleDC(nullptr);
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bits_ = static_cast<uint32_t*>(bits);
  oldBitmap_ = SelectObject(dc_, bitmap_);
  font_ = CreateCardFont();
  oldFont_ = SelectObject(dc_, font_);
  SIZE zero{};
  // The character cell is measured with the card font already selected; the layout helpers scale
  // from these two values.
  GetTextExtentPoint32A(dc_, "0", 1, &zero);
  cw_ = zero.cx;
  ch_ = zero.cy;
  Fill(fill);
}

Canvas::~Canvas() {
  // GDI objects must not be deleted while selected into a context, so the original font and bitmap
  // go back first.
  SelectObject(dc_, oldFont_);
  SelectObject(dc_, oldBitmap_);
  DeleteObject(font_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

COLORREF Canvas::Pixel(int x, int y) const {
  // GDI may batch drawing calls, so without the flush the bitmap's memory could lag behind what
  // has been drawn.
  GdiFlush();
  return Raw(x, y);
}

COLORREF Canvas::Raw(int x, int y) const {
  // CLR_INVALID equals no real pixel, so Uniform fails for a rectangle that runs off the canvas.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
  const uint32_t v = bits_[y * width_ + x];
  return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

void Canvas::Fill(COLORREF color) {
  GdiFlush();
  // The bitmap keeps red in the third byte while COLORREF keeps it in the lowest: RGB(255, 0, 0)
  // is 0x000000FF as a COLORREF and 0x00FF0000 here. Raw reverses this.
  const uint32_t v = (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
  for (int i = 0; i < width_ * height_; ++i) bits_[i] = v;
}

bool Canvas::Uniform(const RECT& rect, COLORREF color) const {
  return Count(rect, color) == (rect.right - rect.left) * (rect.bottom - rect.top);
}

int Canvas::Count(const RECT& rect, COLORREF color) const {
  GdiFlush();
  int n = 0;
  for (int y = rect.top; y < rect.bottom; ++y)
    for (int x = rect.left; x < rect.right; ++x)
      if (Raw(x, y) == color) ++n;
  return n;
}

bool Canvas::UntouchedOutside(const RECT& rect, COLORREF color) const {
  GdiFlush();
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const bool inside = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
      if (!inside && Raw(x, y) != color) return false;
    }
  return true;
}

bool Canvas::SameAs(const Canvas& other, const RECT& rect) const {
  GdiFlush();
  // Past the edges of both canvases Raw would give CLR_INVALID twice and count as a match, so such
  // a rectangle is refused.
  if (rect.right > other.width_ || rect.bottom > other.height_) return false;
  for (int y = rect.top; y < rect.bottom; ++y)
    for (int x = rect.left; x < rect.right; ++x)
      if (Raw(x, y) != other.Raw(x, y)) return false;
  return true;
}

bool Canvas::SaveBmp(const std::string& path) const {
  GdiFlush();
  BITMAPFILEHEADER file{};
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width_;
  header.biHeight = -height_;
  header.biPlanes = 1;
  header.biBitCount = 32;
  header.biCompression = BI_RGB;
  const DWORD size = static_cast<DWORD>(width_) * height_ * 4;
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = file.bfOffBits + size;
  // The fourth byte is not alpha for GDI, but viewers may take it as such.
  std::vector<uint32_t> pixels(bits_, bits_ + static_cast<size_t>(width_) * height_);
  for (uint32_t& v : pixels) v &= 0x00FFFFFF;
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  bool ok = std::fwrite(&file, sizeof file, 1, out) == 1 &&
            std::fwrite(&header, sizeof header, 1, out) == 1 &&
            std::fwrite(pixels.data(), size, 1, out) == 1;
  // The file is closed even after a failed write, and closing can itself fail when buffered data
  // is flushed, so both results count.
  return std::fclose(out) == 0 && ok;
}

// Cell 0 is the label and cell 10 is OUT, so holes 0 to 8 map to cells 1 to 9 and holes 9 to 17 to
// cells 11 to 19.
int HoleCellIndex(int hole) { return hole < 9 ? hole + 1 : hole + 2; }

RECT CellRect(int left, int top, int cw, int ch, int cell) {
  // label 15, holes 4, OUT 5, holes 4, IN TOT HCP NET 5; one free pixel after each.
  static const int widths[24] = {15, 4, 4, 4, 4, 4, 4, 4, 4, 4, 5, 4,
                                 4,  4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5};
  int x = left;
  // With cw 7, cell 1 starts 15 * 7 + 1 = 106 pixels from the left. All 24 cells take 112 * cw +
  // 24, the width ScoreCardExtent reports.
  for (int c = 0; c < cell; ++c) x += widths[c] * cw + 1;
  return RECT{x, top, x + widths[cell] * cw, top + ch + 1};
}

RECT VisibleCell(int left, int top, int cw, int ch, int cell) {
  RECT r = CellRect(left, top, cw, ch, cell);
  if (cell == 23) r.right -= 2;
  return r;
}

int TextWidthIn(HDC dc, std::string_view text) {
  SIZE size{};
  GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
  return size.cx;
}

int RightX(HDC dc, const RECT& cell, int cw, std::string_view text) {
  // One character width stays free at the right. In a 28-pixel cell with cw 7, a 14-pixel text
  // starts at left + 7; a 21-pixel text would start at left + 0 and is moved to left + 2, so
  // overlong text loses its end and not its beginning.
  const int x = cell.right - cw - TextWidthIn(dc, text);
  return x < cell.left + 2 ? cell.left + 2 : x;
}

bool CellShows(const Canvas& card, const RECT& cell, int x, std::string_view text,
               COLORREF textColor, COLORREF backColor, HFONT font, const RECT* compare) {
  // The reference shares the card's origin, so the same cell coordinates serve both, and it is
  // just large enough to contain the cell.
  Canvas reference(cell.right + 1, cell.bottom + 1);
  HGDIOBJ old = font ? SelectObject(reference.dc(), font) : nullptr;
  SetTextColor(reference.dc(), textColor);
  SetBkColor(reference.dc(), backColor);
  ExtTextOutA(reference.dc(), x, cell.top, ETO_OPAQUE | ETO_CLIPPED, &cell, text.data(),
              static_cast<UINT>(text.size()), nullptr);
  if (old) SelectObject(reference.dc(), old);
  // A narrower compare rectangle leaves out pixels that something else covers, such as the frame
  // over the NET cell.
  return card.SameAs(reference, compare ? *compare : cell);
}

bool CaptureClient(HWND window, Canvas* canvas) {
  HDC screen = GetDC(window);
  if (!screen) return false;
  // The copied area is the canvas's size, not the window's, so the caller has to size the canvas
  // to the client area.
  const BOOL ok = BitBlt(canvas->dc(), 0, 0, canvas->width(), canvas->height(), screen, 0, 0,
                         SRCCOPY);
  ReleaseDC(window, screen);
  return ok != 0;
}
