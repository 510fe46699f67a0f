// Paint benchmark: a round card of four players with fifteen game rows and its games
// panel, drawn into a memory context, against the floor of writing the same number of
// filled, clipped cell texts into the same rectangle. Run by hand; not a test.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "card_demo.h"
#include "card_fixture.h"
#include "scorecard/scorecard.h"

namespace {

double Seconds(const LARGE_INTEGER& a, const LARGE_INTEGER& b, const LARGE_INTEGER& f) {
  return static_cast<double>(b.QuadPart - a.QuadPart) / static_cast<double>(f.QuadPart);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 300;
  TempDatabase db;
  DemoCardIds ids;
  if (!db.ok() || !AddDemoCard(15, true, &ids)) {
    std::fprintf(stderr, "cannot make the demo records\n");
    return 1;
  }
  Canvas canvas(1000, 1100, GetSysColor(COLOR_BTNFACE));
  const int left = 10, top = 10;
  const int half = GetSystemMetrics(SM_CYCAPTION) / 2;
  auto paint = [&] {
    const int h = DrawScoreCard(canvas.dc(), left, top, 0, 0, 0, ids.roundId, ids.courseId, 0, 1);
    DrawGamesPanel(canvas.dc(), left, top + h + half, 0, 0, 0, ids.roundId);
    return h;
  };
  const int height = paint();
  const int pitch = canvas.ch() + 2;
  const int cardRows = height / pitch;
  int panelWidth = 0, panelHeight = 0;
  GamesPanelExtent(ids.roundId, canvas.cw(), canvas.ch(), &panelWidth, &panelHeight);
  const int panelRows = panelHeight / pitch;
  // The panel writes about six texts a line: name, up to four results, wager, options.
  const int panelTexts = 10 + panelRows * 7;
  const int cells = cardRows * 24 + panelTexts;
  std::printf("card rows %d, panel rows %d, texts %d\n", cardRows, panelRows, cells);

  LARGE_INTEGER frequency, t0, t1;
  QueryPerformanceFrequency(&frequency);
  for (int i = 0; i < 20; ++i) paint();
  QueryPerformanceCounter(&t0);
  for (int i = 0; i < rounds; ++i) paint();
  GdiFlush();
  QueryPerformanceCounter(&t1);
  const double perPaint = Seconds(t0, t1, frequency) / rounds;

  // The floor: every cell written once, filled and clipped, nothing computed.
  std::vector<RECT> rects;
  for (int r = 0; r < cardRows; ++r)
    for (int c = 0; c < 24; ++c) rects.push_back(CellRect(left, top + r * pitch, canvas.cw(), canvas.ch(), c));
  for (int t = 0; t < panelTexts; ++t) {
    const int row = t / 7;
    rects.push_back(RECT{left + (t % 7) * 12 * canvas.cw(), top + height + half + row * pitch,
                         left + ((t % 7) * 12 + 10) * canvas.cw(),
                         top + height + half + (row + 1) * pitch});
  }
  auto floorPaint = [&] {
    for (const RECT& r : rects)
      ExtTextOutA(canvas.dc(), r.left + 2, r.top, ETO_OPAQUE | ETO_CLIPPED, &r, "+12", 3, nullptr);
  };
  for (int i = 0; i < 20; ++i) floorPaint();
  QueryPerformanceCounter(&t0);
  for (int i = 0; i < rounds; ++i) floorPaint();
  GdiFlush();
  QueryPerformanceCounter(&t1);
  const double perFloor = Seconds(t0, t1, frequency) / rounds;

  std::printf("paint %.1f us, floor %.1f us, ratio %.2f (target 3.00)\n", perPaint * 1e6,
              perFloor * 1e6, perPaint / perFloor);
  return 0;
}
