// The drawn rows of the statistics tables: the bars of the "All graph" column, held to
// the cell, and the requests the drawing serves.
#include <climits>

#include "drawn_pixels.h"
#include "resources/resource.h"
#include "stats/stats_tables.h"
#include "stats/stats_view.h"
#include "stats_view_fixture.h"

namespace {

TEST(StatsBar, FractionIsHeldToTheCell) {
  const struct {
    int numerator, denominator;
    int right;  // of a bar from 10 to 110
  } cases[] = {
      {1, 2, 60},     {1, 3, 43},         {3, 2, 110},  // penalty strokes over holes
      {0, 5, 10},     {-1, 2, 10},        {1, -2, 10},  {-1, -2, 60},
      {INT_MAX, 1, 110}, {INT_MAX, INT_MAX, 110}, {1, 0, 10},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BarRight(10, 110, c.numerator, c.denominator), c.right)
        << c.numerator << "/" << c.denominator;
  EXPECT_EQ(BarRight(10, 10, 1, 1), 10);
}

// A 32-bit bitmap the size of a list's client area, filled with a colour no drawing uses.
class Canvas : public Drawing {
 public:
  Canvas(int width, int height) : Drawing(width, height, kUnpainted) {}
  static constexpr COLORREF kUnpainted = RGB(255, 0, 255);
};

class StatsDraw : public StatsViewTest {
 protected:
  // Draws the performance row into the canvas as the list asks the dialog to.
  void DrawRow(const Canvas& canvas, int row, UINT action) {
    DRAWITEMSTRUCT request{};
    request.CtlType = ODT_LISTVIEW;
    request.CtlID = IDC_STATS_PERF;
    request.itemID = static_cast<UINT>(row);
    request.itemAction = action;
    request.hwndItem = Perf();
    request.hDC = canvas.dc();
    ListView_GetItemRect(Perf(), row, &request.rcItem, LVIR_BOUNDS);
    SendMessageA(Dialog(), WM_DRAWITEM, IDC_STATS_PERF, reinterpret_cast<LPARAM>(&request));
  }
  // The bar column's cell of the row, in the list's client coordinates.
  RECT GraphCell(int row) {
    RECT item{};
    ListView_GetItemRect(Perf(), row, &item, LVIR_BOUNDS);
    int left = item.left;
    for (int c = 0; c < 5; ++c) left += ListView_GetColumnWidth(Perf(), c);
    return RECT{left, item.top, left + ListView_GetColumnWidth(Perf(), 5), item.bottom};
  }
};

TEST_F(StatsDraw, BarsFillTheirShareAndNeverPassTheCell) {
  // Pars on half the holes; two penalty strokes a hole (200 % of the holes).
  const int course = AddCourse("Linden Hills", "Pinvale");
  RoundRecord r{};
  r.courseId = course;
  r.startTime = 45000 * SECONDS_PER_DAY;
  r.players[0].playerId = OWNER_PLAYER_ID;
  for (int h = 0; h < HOLE_COUNT; ++h) {
    r.players[0].strokes[h] = h % 2 ? 4 : 5;
    r.players[0].penalties[h] = 2;
  }
  ASSERT_TRUE(StoreRound(r));
  StatsViewRefresh();
  ASSERT_EQ(Cell(Perf(), 12, 4), "  200 %");

  RECT client{};
  GetClientRect(Perf(), &client);
  const COLORREF face = GetSysColor(COLOR_3DFACE);
  const COLORREF back = ListView_GetBkColor(Perf());
  ASSERT_NE(face, back);
  const struct {
    const char* name;
    int row;
    int per100;  // the bar's share of the inner width
  } cases[] = {{"pars: half", 15, 50}, {"penalty strokes: held to the whole", 12, 100},
               {"eagles: none", 13, 0}, {"not a percentage row", 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(client.right, client.bottom);
    DrawRow(canvas, c.row, ODA_DRAWENTIRE);
    const RECT cell = GraphCell(c.row);
    const int y = (cell.top + cell.bottom) / 2;
    const int left = cell.left + 4, right = cell.right - 4;
    const int end = left + (right - left) * c.per100 / 100;
    EXPECT_EQ(canvas.At(cell.left + 1, y), back);  // the cell's margin
    if (c.per100 > 0) {
      EXPECT_EQ(canvas.At(left + 1, y), face);
      EXPECT_EQ(canvas.At(end - 2, y), face);
    } else {
      EXPECT_EQ(canvas.At(left + 1, y), back);
    }
    if (end + 2 < cell.right) {
      EXPECT_EQ(canvas.At(end + 2, y), back);
    }
    EXPECT_EQ(canvas.At(left + 1, cell.bottom - 2), back);  // below the bar
    EXPECT_EQ(canvas.At(cell.right - 2, y), back);          // the right margin
  }
}

TEST_F(StatsDraw, AFocusRequestAloneDrawsNothing) {
  RECT client{};
  GetClientRect(Perf(), &client);
  Canvas canvas(client.right, client.bottom);
  DrawRow(canvas, 0, ODA_FOCUS);
  RECT item{};
  ListView_GetItemRect(Perf(), 0, &item, LVIR_BOUNDS);
  EXPECT_EQ(canvas.At(item.left + 2, (item.top + item.bottom) / 2), Canvas::kUnpainted);
  DrawRow(canvas, 0, ODA_SELECT);
  EXPECT_NE(canvas.At(item.left + 2, (item.top + item.bottom) / 2), Canvas::kUnpainted);
}

TEST_F(StatsDraw, RowsAreFifteenPixelsHigh) {
  for (HWND list : {Scores(), Perf()}) {
    HIMAGELIST images = ListView_GetImageList(list, LVSIL_SMALL);
    ASSERT_NE(images, nullptr);
    int width = 0, height = 0;
    ImageList_GetIconSize(images, &width, &height);
    EXPECT_EQ(width, 4);
    EXPECT_EQ(height, 15);
    EXPECT_EQ(ImageList_GetImageCount(images), 0);
    RECT first{}, second{};
    ListView_GetItemRect(list, 0, &first, LVIR_BOUNDS);
    ListView_GetItemRect(list, 1, &second, LVIR_BOUNDS);
    EXPECT_EQ(second.top - first.top, 15);  // the font of the dialog is lower
  }
}

}  // namespace
