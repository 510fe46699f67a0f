// The card window: class, creation, what it shows, scroll ranges and positions, and
// where the painted card lands.
#include "card_test_support.h"

namespace {

// Gives each test a new card window inside the shared parent, plus the cell size cw by ch from
// which the tests work out expected pixels and ranges.
class CardWindowTest : public CardTest {
 protected:
  // One visible top-level window for the whole suite: making and destroying one takes
  // Wine a good while.
  static void SetUpTestSuite() {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA parentClass{};
    parentClass.lpfnWndProc = DefWindowProcA;
    parentClass.hInstance = instance;
    parentClass.lpszClassName = "CardTestParent";
    parentClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    RegisterClassA(&parentClass);
    parent = CreateWindowExA(0, "CardTestParent", "Card test", WS_POPUP | WS_VISIBLE, 0, 0,
                             1240, 980, nullptr, nullptr, instance, nullptr);
  }
  static void TearDownTestSuite() {
    if (parent) DestroyWindow(parent);
    parent = nullptr;
  }
  // The base SetUp runs first because it makes the database, the course and the players that the
  // tests show on the card.
  void SetUp() override {
    CardTest::SetUp();
    instance = GetModuleHandleA(nullptr);
    ASSERT_NE(parent, nullptr);
    ASSERT_TRUE(CreateScoreCard(instance, parent, &card));
    ASSERT_NE(card, nullptr);
    // The selected seat belongs to the process and not to the window, so a choice made by an
    // earlier test would otherwise carry over.
    SetSelectedSeat(0);
    // The card font's "0", as the window measures it.
    HDC dc = GetDC(card);
    // The old font is selected back before DeleteObject, since a font must not be deleted while a
    // DC still holds it.
    HFONT font = CreateCardFont();
    HGDIOBJ old = SelectObject(dc, font);
    SIZE zero{};
    GetTextExtentPoint32A(dc, "0", 1, &zero);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(card, dc);
    cw = zero.cx;
    ch = zero.cy;
  }
  // Draining the queue after the card is gone keeps leftover messages from reaching the next test.
  void TearDown() override {
    if (card) DestroyWindow(card);
    Pump();
  }
  void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  }
  // Resizes the card window to an outer size.
  void Size(int width, int height) {
    // Width and height are outer sizes. The client area is smaller by the edge and any scroll
    // bars, so tests read Client() afterwards instead of reusing these numbers.
    SetWindowPos(card, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    Pump();
  }
  SCROLLINFO Bar(int bar) {
    SCROLLINFO info{};
    // GetScrollInfo needs cbSize set beforehand. If the call fails, the zeroed structure is
    // returned.
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(card, bar, &info);
    return info;
  }
  RECT Client() {
    RECT r{};
    GetClientRect(card, &r);
    return r;
  }
  bool BarShown(DWORD style) {
    // Windows keeps WS_HSCROLL and WS_VSCROLL in the style in step with the bars, so the style
    // bits tell whether a bar is visible.
    return (GetWindowLongA(card, GWL_STYLE) & style) != 0;
  }
  // Stores a round in which both players take 4 on every hole, with the given number of games
  // between them, and returns its id. The number of games is what makes the panel, and so the
  // content, taller.
  int RoundWithGames(int games) {
    RoundRecord round = MakeRound(courseId, {players[0], players[1]});
    for (int h = 0; h < 18; ++h) round.players[0].strokes[h] = round.players[1].strokes[h] = 4;
    round.players[0].putts[0] = 2;
    for (int g = 0; g < games; ++g) round.games[g] = MakeGame(0, {0, 1});
    round.gameCount = games;
    return AddRound(round);
  }
  // What the layout should give: card, half caption, and with games another half
  // caption and the panel.
  int ContentHeight(int roundId) {
    // Builds the expected height from the same extent functions the pictures use, so it checks how
    // the parts are stacked and not how tall each one is. With a card of 300, a caption of 20 and
    // a panel of 100 the result is 300 + 10 + 10 + 100 = 420; without games it is 310.
    int w = 0, h = 0, pw = 0, panel = 0;
    ScoreCardExtent(roundId, courseId, GetSelectedSeat(), cw, ch, 1, &w, &h);
    GamesPanelExtent(roundId, cw, ch, &pw, &panel);
    const int half = GetSystemMetrics(SM_CYCAPTION) / 2;
    return h + half + (panel ? half + panel : 0);
  }

  HINSTANCE instance = nullptr;
  static HWND parent;
  HWND card = nullptr;
  int cw = 0, ch = 0;
};

HWND CardWindowTest::parent = nullptr;

TEST_F(CardWindowTest, ClassAndWindowAreMadeAsTheCardNeeds) {
  EXPECT_EQ(RegisterScoreCardClass(instance), 1);  // again: nothing more to do
  WNDCLASSA info{};
  ASSERT_TRUE(GetClassInfoA(instance, "PinvaleScoreCard", &info));
  // With both redraw styles a change of width or height invalidates the whole client area, which a
  // centred card needs because its margin moves with the width.
  EXPECT_EQ(info.style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW));
  // Eight bytes hold two 32-bit values, the round id and the course id that the next test reads
  // with GetWindowLongA.
  EXPECT_EQ(info.cbWndExtra, 8);
  EXPECT_EQ(info.cbClsExtra, 0);
  EXPECT_EQ(info.hbrBackground, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  EXPECT_EQ(GetParent(card), parent);
  EXPECT_TRUE(GetWindowLongA(card, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
  const LONG style = GetWindowLongA(card, GWL_STYLE);
  EXPECT_TRUE(style & WS_CHILD);
  EXPECT_TRUE(style & WS_VISIBLE);
  EXPECT_EQ(GetDlgCtrlID(card), 0);
}

TEST_F(CardWindowTest, ShowCourseAndRoundSetTheWindowSlots) {
  const int roundId = RoundWithGames(1);
  Size(500, 300);
  ASSERT_TRUE(ShowRoundOnCard(card, roundId, courseId));
  EXPECT_EQ(GetWindowLongA(card, CARD_ROUND_ID), roundId);
  EXPECT_EQ(GetWindowLongA(card, CARD_COURSE_ID), courseId);
  // Going back to a course must clear the round slot, or the old round would still count in the
  // layout.
  ASSERT_TRUE(ShowCourseOnCard(card, courseId));
  EXPECT_EQ(GetWindowLongA(card, CARD_ROUND_ID), 0);
  EXPECT_EQ(GetWindowLongA(card, CARD_COURSE_ID), courseId);
  // The course alone: no panel in the height.
  EXPECT_EQ(Bar(SB_VERT).nMax, ContentHeight(0));
}

TEST_F(CardWindowTest, CardFontIsTheMessageFont) {
  NONCLIENTMETRICSA metrics{};
  // 340 bytes is the ANSI structure without its last member, iPaddedBorderWidth. The same size has
  // to be passed in the call below.
  metrics.cbSize = 340;
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, 340, &metrics, 0));
  HFONT font = CreateCardFont();
  ASSERT_NE(font, nullptr);
  LOGFONTA made{};
  // GetObjectA returns the values the font was created with, not those of the face the system
  // picked for it, so they can be compared directly with the metrics.
  GetObjectA(font, sizeof made, &made);
  DeleteObject(font);
  EXPECT_EQ(made.lfHeight, metrics.lfMessageFont.lfHeight);
  EXPECT_EQ(made.lfWeight, metrics.lfMessageFont.lfWeight);
  // This screen is wider than 640 pixels: the face is the message font's own.
  ASSERT_GT(GetSystemMetrics(SM_CXSCREEN), 640);
  EXPECT_STREQ(made.lfFaceName, metrics.lfMessageFont.lfFaceName);
}

TEST_F(CardWindowTest, SelectedSeatIsOneForTheProcess) {
  EXPECT_EQ(SetSelectedSeat(3), 1);
  EXPECT_EQ(GetSelectedSeat(), 3);
  // Seats run from 0 to 3. A refused value returns 0 and leaves the earlier choice in place, which
  // the last read confirms.
  EXPECT_EQ(SetSelectedSeat(4), 0);
  EXPECT_EQ(SetSelectedSeat(-1), 0);
  EXPECT_EQ(GetSelectedSeat(), 3);
  SetSelectedSeat(0);
}

TEST_F(CardWindowTest, ScrollRangesCoverCardAndPanelWithPagesOfTheClientSize) {
  const int roundId = RoundWithGames(5);
  Size(400, 300);
  ShowRoundOnCard(card, roundId, courseId);
  // Read only after the round is shown, because bars that appear take space from the client area
  // and the pages must match what is left.
  const RECT client = Client();
  const SCROLLINFO h = Bar(SB_HORZ);
  const SCROLLINFO v = Bar(SB_VERT);
  EXPECT_EQ(h.nMin, 0);
  EXPECT_EQ(h.nMax, CardWidth(cw));
  EXPECT_EQ(v.nMax, ContentHeight(roundId));
  // Both bars are shown and each page is the client size that remains beside them.
  EXPECT_TRUE(BarShown(WS_HSCROLL));
  EXPECT_TRUE(BarShown(WS_VSCROLL));
  EXPECT_EQ(static_cast<int>(h.nPage), client.right);
  EXPECT_EQ(static_cast<int>(v.nPage), client.bottom);
}

TEST_F(CardWindowTest, BarsGoAwayWhenEverythingFits) {
  ShowCourseOnCard(card, courseId);
  Size(1200, 900);
  EXPECT_FALSE(BarShown(WS_HSCROLL));
  EXPECT_FALSE(BarShown(WS_VSCROLL));
  // Fifty pixels narrower than the card forces the horizontal bar. The vertical one must stay
  // away, even though the new bar takes some of the height.
  Size(CardWidth(cw) - 50, 900);
  EXPECT_TRUE(BarShown(WS_HSCROLL));
  EXPECT_FALSE(BarShown(WS_VSCROLL));
}

// One scroll request with its start and the rule for its result. Start and result are named and
// not given as numbers because page and maximum differ between the two bars; thumb matters only to
// the thumb requests.
struct ScrollCase {
  const char* name;
  int request;
  int thumb;
  enum Start { Zero, Forty, End } start;
  enum Expect { Plus4, Minus4, PlusPage, MinusPageClamped, Thumb, Max, Min, Same } expect;
};

class CardScrollTest : public CardWindowTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(CardScrollTest, RequestsMoveThePosition) {
  const ScrollCase& k = GetParam();
  const int roundId = RoundWithGames(5);
  Size(400, 250);
  ShowRoundOnCard(card, roundId, courseId);
  for (int bar : {SB_HORZ, SB_VERT}) {
    const UINT message = bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
    SCROLLINFO info = Bar(bar);
    const int page = static_cast<int>(info.nPage);
    // The last reachable position is the one where the page touches the end of the range: with
    // nMax 600 and a page of 250 it is 600 - 250 + 1 = 351.
    const int max = info.nMax - page + 1;
    // Room for more than 100 keeps the fixed numbers of the cases, such as 40 + 4 and thumb 77,
    // clear of the end, so that they aren't clamped by accident.
    ASSERT_GT(max, 100);
    const int start = k.start == ScrollCase::Zero ? 0 : k.start == ScrollCase::Forty ? 40 : max;
    // The start is reached through the window's own message handling, and the assertion stops the
    // case if it didn't get there.
    SendMessageA(card, message, MAKEWPARAM(SB_THUMBPOSITION, start), 0);
    ASSERT_EQ(Bar(bar).nPos, start);
    SendMessageA(card, message, MAKEWPARAM(k.request, k.thumb), 0);
    int want = start;
    switch (k.expect) {
      case ScrollCase::Plus4: want = start + 4; break;
      // The clamp serves the lineUpAtTop case: 0 - 4 must stay 0, while a start of 40 gives 36.
      case ScrollCase::Minus4: want = std::max(start - 4, 0); break;
      case ScrollCase::PlusPage: want = std::min(start + page, max); break;
      case ScrollCase::MinusPageClamped: want = std::max(start - page, 0); break;
      case ScrollCase::Thumb: want = std::min(k.thumb, max); break;
      case ScrollCase::Max: want = max; break;
      case ScrollCase::Min: want = 0; break;
      case ScrollCase::Same: want = start; break;
    }
    EXPECT_EQ(Bar(bar).nPos, want) << (bar == SB_HORZ ? "horizontal" : "vertical");
    EXPECT_EQ(GetScrollPos(card, bar), want);
  }
}

// Each case runs on both bars. Thumb 30000 fits the 16 bits a scroll message carries but lies past
// the end, so it must stop at the maximum. SB_ENDSCROLL only reports that scrolling is over and
// must move nothing. The names become parts of test names, so they have to be unique and without
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Requests, CardScrollTest,
    ::testing::Values(
        ScrollCase{"lineDown", SB_LINEDOWN, 0, ScrollCase::Forty, ScrollCase::Plus4},
        ScrollCase{"lineUp", SB_LINEUP, 0, ScrollCase::Forty, ScrollCase::Minus4},
        ScrollCase{"lineUpAtTop", SB_LINEUP, 0, ScrollCase::Zero, ScrollCase::Minus4},
        ScrollCase{"lineDownAtEnd", SB_LINEDOWN, 0, ScrollCase::End, ScrollCase::Max},
        ScrollCase{"pageDown", SB_PAGEDOWN, 0, ScrollCase::Forty, ScrollCase::PlusPage},
        ScrollCase{"pageDownAtEnd", SB_PAGEDOWN, 0, ScrollCase::End, ScrollCase::Max},
        ScrollCase{"pageUp", SB_PAGEUP, 0, ScrollCase::Forty, ScrollCase::MinusPageClamped},
        ScrollCase{"thumbPosition", SB_THUMBPOSITION, 77, ScrollCase::Zero, ScrollCase::Thumb},
        ScrollCase{"thumbTrack", SB_THUMBTRACK, 55, ScrollCase::Forty, ScrollCase::Thumb},
        ScrollCase{"thumbBeyondEnd", SB_THUMBTRACK, 30000, ScrollCase::Zero, ScrollCase::Max},
        ScrollCase{"top", SB_TOP, 0, ScrollCase::Forty, ScrollCase::Min},
        ScrollCase{"bottom", SB_BOTTOM, 0, ScrollCase::Forty, ScrollCase::Max},
        ScrollCase{"endScroll", SB_ENDSCROLL, 0, ScrollCase::Forty, ScrollCase::Same}),
    [](const ::testing::TestParamInfo<ScrollCase>& info) { return info.param.name; });

// With everything in view, even a jump to the bottom or a page step must leave both positions at
// 0, or the card would slide out of its centred place.
TEST_F(CardWindowTest, ScrollingWithoutRoomMovesNothing) {
  ShowCourseOnCard(card, courseId);
  Size(1200, 900);
  SendMessageA(card, WM_VSCROLL, MAKEWPARAM(SB_BOTTOM, 0), 0);
  SendMessageA(card, WM_HSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
  EXPECT_EQ(GetScrollPos(card, SB_VERT), 0);
  EXPECT_EQ(GetScrollPos(card, SB_HORZ), 0);
}

TEST_F(CardWindowTest, WideWindowCentresTheCardBelowHalfACaption) {
  ShowRoundOnCard(card, RoundWithGames(2), courseId);
  Size(1200, 900);
  UpdateWindow(card);
  const RECT client = Client();
  Canvas shot(client.right, client.bottom);
  ASSERT_TRUE(CaptureClient(card, &shot));
  // The space left over is halved: a client width of 1196 and a card of 800 give a margin of 198.
  const int margin = (client.right - CardWidth(cw)) / 2;
  const int half = GetSystemMetrics(SM_CYCAPTION) / 2;
  ASSERT_GT(margin, 10);
  // The label cell of the header row starts exactly there; left of the frame and
  // above it is the window's own background.
  EXPECT_EQ(shot.Pixel(margin, half), HeaderBack());
  EXPECT_EQ(shot.Pixel(margin + 1, half + 1), HeaderBack());
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  // The raised frame takes the three pixels outside the card, so margin - 4 is still background
  // while margin - 1 belongs to the frame.
  EXPECT_EQ(shot.Pixel(margin - 4, half + 5), face);
  EXPECT_NE(shot.Pixel(margin - 1, half + 5), face);
  // With a smaller caption, half - 4 would be negative and outside the picture.
  if (half >= 4) {
    EXPECT_EQ(shot.Pixel(margin + 5, half - 4), face);
  }
  // The right margin matches the left one.
  const int right = margin + CardWidth(cw);
  // The frame covers right to right + 2, which makes right + 3 the first background pixel on this
  // side.
  EXPECT_EQ(shot.Pixel(right + 3, half + 5), face);
}

TEST_F(CardWindowTest, NarrowWindowStartsAtTheLeftEdgeAndScrolls) {
  const int roundId = RoundWithGames(2);
  ShowRoundOnCard(card, roundId, courseId);
  // Half the card's height, whatever the font: both bars are needed.
  int width = 0, height = 0;
  ScoreCardExtent(roundId, courseId, 0, cw, ch, 1, &width, &height);
  Size(400, height / 2);
  UpdateWindow(card);
  const RECT client = Client();
  {
    Canvas shot(client.right, client.bottom);
    ASSERT_TRUE(CaptureClient(card, &shot));
    // No margin and no gap above: the header's label cell at the corner.
    EXPECT_EQ(shot.Pixel(0, 0), HeaderBack());
    EXPECT_EQ(shot.Pixel(0, ch), HeaderBack());
  }
  // Two rows down, the first player's row is at the top; scrolled right by 8 the
  // corner is still inside its label cell.
  SendMessageA(card, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 2 * (ch + 2)), 0);
  // Each line step moves 4 pixels, so two of them give the 8 that is checked below.
  SendMessageA(card, WM_HSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
  SendMessageA(card, WM_HSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
  EXPECT_EQ(GetScrollPos(card, SB_HORZ), 8);
  // Invalidating everything makes the capture show a full paint at the new position, not pixels
  // shifted from the old one.
  InvalidateRect(card, nullptr, TRUE);
  UpdateWindow(card);
  Canvas shot(client.right, client.bottom);
  ASSERT_TRUE(CaptureClient(card, &shot));
  EXPECT_EQ(shot.Pixel(0, 0), BodyBack());
  // The label cell is 15 characters wide. With cw 8 its line lies at 120 on the card and at 112
  // after scrolling by 8.
  EXPECT_EQ(shot.Pixel(15 * cw - 8, 2), Grid());  // the grid line after the label
  // Rows repeat every ch + 2 pixels, so with ch 16 the scroll is 36 and the line that closes the
  // top row is at 17.
  EXPECT_EQ(shot.Pixel(0, ch + 1), Grid());        // the free row below the player row
}

TEST_F(CardWindowTest, SizeMessagesLayOutAgain) {
  ShowCourseOnCard(card, courseId);
  Size(400, 250);
  const int roundId = RoundWithGames(3);
  // Writing the slot directly bypasses ShowRoundOnCard, so the range still belongs to the course
  // until a size message arrives.
  SetWindowLongA(card, CARD_ROUND_ID, roundId);
  EXPECT_EQ(Bar(SB_VERT).nMax, ContentHeight(0));
  const RECT client = Client();
  // The message carries the current client size. Nothing is really resized, so the new range can
  // only come from the handler reading the slots again.
  SendMessageA(card, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
  EXPECT_EQ(Bar(SB_VERT).nMax, ContentHeight(roundId));
  EXPECT_EQ(static_cast<int>(Bar(SB_VERT).nPage), client.bottom);
}

}  // namespace
