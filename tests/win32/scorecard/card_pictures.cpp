// Draws the scorecard pictures that a person looks at: a course card, a round card with
// four players, detail rows and five games, the games panel alone, a printed card, and
// the narrow card window scrolled. Writes BMP files into the folder given on the
// command line; scripts/scorecard-pictures.sh turns them into PNG.
#include <cstdio>
#include <string>

#include "card_demo.h"
#include "card_fixture.h"
#include "lcreg.h"
#include "scorecard/scorecard.h"

namespace {

std::string folder;

bool Save(const Canvas& canvas, const char* name) {
  const std::string path = folder + "\\" + name;
  const bool ok = canvas.SaveBmp(path);
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", path.c_str());
  return ok;
}

// The 4 by 4 probe canvas exists for its character cell size: both extent functions need cw and
// ch, and the final bitmap can't be created until they have given their measures. A roundId of 0
// draws the course alone.
int CardPicture(const DemoCardIds& ids, int roundId, int seat, int print, const char* name) {
  Canvas probe(4, 4);
  int width = 0, height = 0, panelWidth = 0, panel = 0;
  ScoreCardExtent(roundId, ids.courseId, seat, probe.cw(), probe.ch(), 1, &width, &height);
  GamesPanelExtent(roundId, probe.cw(), probe.ch(), &panelWidth, &panel);
  const int half = GetSystemMetrics(SM_CYCAPTION) / 2;
  const int margin = 16;
  Canvas canvas(width + 2 * margin, height + half + panel + 2 * margin,
                print ? RGB(255, 255, 255) : GetSysColor(COLOR_BTNFACE));
  const int h = DrawScoreCard(canvas.dc(), margin, margin, 0, 0, print, roundId, ids.courseId,
                              seat, 1);
  // The panel hangs from the height DrawScoreCard returns, half a caption below the card. A zero
  // height or a course-only card skips it.
  if (h && roundId) DrawGamesPanel(canvas.dc(), margin, margin + h + half, 0, 0, print, roundId);
  return Save(canvas, name);
}

int PanelPicture(const DemoCardIds& ids, const char* name) {
  Canvas probe(4, 4);
  // The panel's lines take the grid colour of the last card drawn.
  DrawScoreCard(probe.dc(), 0, 0, 0, 0, 0, ids.roundId, ids.courseId, 0, 1);
  int width = 0, panel = 0;
  GamesPanelExtent(ids.roundId, probe.cw(), probe.ch(), &width, &panel);
  const int margin = 16;
  Canvas canvas(width + 2 * margin, panel + 2 * margin + 4, GetSysColor(COLOR_BTNFACE));
  DrawGamesPanel(canvas.dc(), margin, margin, 0, 0, 0, ids.roundId);
  return Save(canvas, name);
}

// Dispatches what is queued and returns once the queue is empty, so it never blocks waiting for a
// message.
void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

// Copies the real window instead of drawing on a canvas, so the picture shows the frame, the
// scroll bars and the scrolled position. It returns 0 if the windows can't be made.
int WindowPicture(const DemoCardIds& ids, const char* name) {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA parentClass{};
  parentClass.lpfnWndProc = DefWindowProcA;
  parentClass.hInstance = instance;
  parentClass.lpszClassName = "CardPictureParent";
  parentClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  RegisterClassA(&parentClass);
  HWND parent = CreateWindowExA(0, "CardPictureParent", "Card", WS_POPUP | WS_VISIBLE, 0, 0,
                                1000, 800, nullptr, nullptr, instance, nullptr);
  HWND card = nullptr;
  if (!parent || !CreateScoreCard(instance, parent, &card)) return 0;
  Pump();
  SetSelectedSeat(2);
  ShowRoundOnCard(card, ids.roundId, ids.courseId);
  // The resize comes before the scroll messages because the scroll range depends on the client
  // size.
  SetWindowPos(card, nullptr, 0, 0, 480, 320, SWP_NOZORDER | SWP_NOACTIVATE);
  Pump();
  SendMessageA(card, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 180), 0);
  SendMessageA(card, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 60), 0);
  // Paints any invalid area at once, so the copy below doesn't pick up pixels from before the
  // scrolling.
  UpdateWindow(card);
  Pump();
  RECT outer{};
  GetWindowRect(card, &outer);
  Canvas canvas(outer.right - outer.left, outer.bottom - outer.top);
  // A window DC starts at the outer corner, frame included, which is why the canvas is sized from
  // GetWindowRect and not from the client area.
  HDC dc = GetWindowDC(card);
  BitBlt(canvas.dc(), 0, 0, canvas.width(), canvas.height(), dc, 0, 0, SRCCOPY);
  ReleaseDC(card, dc);
  SetSelectedSeat(0);
  // Destroying the parent destroys its child, the card, as well.
  DestroyWindow(parent);
  return Save(canvas, name);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: scorecard_pictures OUTPUT-FOLDER\n");
    return 2;
  }
  folder = argv[1];
  TempDatabase db;
  DemoCardIds ids;
  if (!db.ok() || !AddDemoCard(5, false, &ids)) {
    std::fprintf(stderr, "cannot make the demo records\n");
    return 1;
  }
  // The colour setting is stored outside the process, so it is read here and written back after
  // the printed picture.
  const int savedColor = SettingsReadPrintInColor();
  int ok = WindowPicture(ids, "scorecard-window-narrow.bmp");
  // The &= operator doesn't short-circuit, so the remaining pictures are still attempted after one
  // fails, and one failure is enough for exit code 1.
  ok &= CardPicture(ids, 0, 0, 0, "scorecard-course.bmp");
  ok &= CardPicture(ids, ids.roundId, 0, 0, "scorecard-round.bmp");
  ok &= CardPicture(ids, ids.roundId, 2, 0, "scorecard-round-seat3.bmp");
  ok &= PanelPicture(ids, "scorecard-games-panel.bmp");
  SettingsWritePrintInColor(1);
  ok &= CardPicture(ids, ids.roundId, 0, 1, "scorecard-round-printed.bmp");
  SettingsWritePrintInColor(savedColor);
  return ok ? 0 : 1;
}
