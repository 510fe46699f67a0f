// The game results panel: heading band, totals block, game lines, lines and frame.
#include <algorithm>
#include <string>

#include "card_test_support.h"
#include "games/game_engine.h"

namespace {

const COLORREF kSentinel = RGB(255, 0, 255);

class GamesPanelTest : public CardTest {
 protected:
  // Ann (seat 0) beats Bob (seat 1) on every hole; Cy (seat 2) plays no game; seat 3
  // is empty.
  void SetUp() override {
    CardTest::SetUp();
    round = MakeRound(courseId, {players[0], players[1], players[2]});
    for (int h = 0; h < 18; ++h) {
      round.players[0].strokes[h] = 3;
      round.players[1].strokes[h] = 5;
      round.players[2].strokes[h] = 4;
    }
    round.games[0] = MakeGame(0, {0, 1});
    round.games[0].options = GAME_OPT_HANDICAP | GAME_OPT_CARRYOVERS;
    round.games[1] = MakeGame(3, {0, 1});
    round.games[1].wagerWhole = 2;
    round.games[1].wagerCents = 50;
    round.games[2] = MakeGame(0, {0, 1}, 9, 17);
    round.games[2].options = GAME_OPT_PRESS;
    round.gameCount = 3;
  }
  // Draws the card and the panel below it, as the window does; returns the panel top.
  int Draw(int roundId) {
    const int h = DrawScoreCard(canvas.dc(), kLeft, kTop, 0, 0, 0, roundId, courseId, 0, 1);
    const int top = kTop + h + 10;
    DrawGamesPanel(canvas.dc(), kLeft, top, 0, 0, 0, roundId);
    return top;
  }
  // A text written into a panel row the panel's way, compared over its own box.
  bool Shows(int rowTop, int column, std::string_view text, COLORREF fore, COLORREF back) {
    const RECT row{kLeft, rowTop, kLeft + CardWidth(canvas.cw()), rowTop + canvas.ch() + 2};
    const int x = kLeft + column * canvas.cw();
    Canvas reference(canvas.width(), canvas.height(), kSentinel);
    SetTextColor(reference.dc(), fore);
    SetBkColor(reference.dc(), back);
    ExtTextOutA(reference.dc(), x, rowTop + 1, ETO_CLIPPED, &row, text.data(),
                static_cast<UINT>(text.size()), nullptr);
    RECT box{x, rowTop + 1, x + TextWidthIn(canvas.dc(), text), rowTop + 1 + canvas.ch()};
    IntersectRect(&box, &box, &row);
    return !IsRectEmpty(&box) && canvas.SameAs(reference, box);
  }
  bool Body(int rowTop, int column, std::string_view text) {
    return Shows(rowTop, column, text, BodyText(), GetSysColor(COLOR_BTNFACE));
  }
  int p() const { return canvas.ch() + 2; }

  RoundRecord round{};
  Canvas canvas{1000, 900, kSentinel};
};

TEST_F(GamesPanelTest, HeadingBandNamesThePlayersOfTheRound) {
  const int top = Draw(AddRound(round));
  auto head = [&](int column, std::string_view text) {
    return Shows(top, column, text, HeaderText(), HeaderBack());
  };
  EXPECT_TRUE(head(1, "Game Totals"));
  EXPECT_TRUE(head(30, "Game"));
  EXPECT_TRUE(head(47, "Ann"));
  EXPECT_TRUE(head(57, "Bob"));
  EXPECT_TRUE(head(67, "Cy"));  // named although he plays no game
  EXPECT_TRUE(head(77, "Player 4"));
  EXPECT_TRUE(head(87, "Wager"));
  EXPECT_TRUE(head(99, "Options"));
  // The band is filled across the panel; its outline closes it below in the grid
  // colour (its sides lie under the raised frame on the screen).
  const int right = kLeft + CardWidth(canvas.cw());
  EXPECT_EQ(canvas.Pixel(right - 3, top + 3), HeaderBack());
  for (int x = kLeft; x < right; ++x) ASSERT_EQ(canvas.Pixel(x, top + p()), Grid()) << x;
}

TEST_F(GamesPanelTest, TotalsBlockShowsWonAndLostWithTheMoney) {
  const int roundId = AddRound(round);
  const int top = Draw(roundId);
  char ann[64], bob[64];
  const int annMoney = GetMoneyTotal(round, 0, -1, ann, sizeof ann);
  const int bobMoney = GetMoneyTotal(round, 1, -1, bob, sizeof bob);
  ASSERT_GT(annMoney, 0);
  ASSERT_LT(bobMoney, 0);
  const int first = top + p() + 1;
  EXPECT_TRUE(Body(first, 1, "Ann"));
  EXPECT_TRUE(Body(first, 12, "Won"));
  EXPECT_TRUE(Body(first, 18, ann));
  EXPECT_TRUE(Body(first + p(), 1, "Bob"));
  EXPECT_TRUE(Body(first + p(), 12, "Lost"));
  EXPECT_TRUE(Body(first + p(), 18, bob));
  // Cy, in no game, has no totals line; under the totals, ruled off from them, Bob pays
  // Ann, and nothing more is written left of the games.
  EXPECT_TRUE(Body(first + 2 * p(), 1, std::string("Bob pays Ann ") + ann));
  for (int x = kLeft; x <= kLeft + 29 * canvas.cw(); ++x)
    ASSERT_EQ(canvas.Pixel(x, first + 2 * p()), Grid()) << x;
  const int after = kLeft + canvas.cw() + TextWidthIn(canvas.dc(), std::string("Bob pays Ann ") + ann);
  const RECT rest{after + 1, first + 2 * p() + 1, kLeft + 29 * canvas.cw() - 1, first + 3 * p()};
  EXPECT_TRUE(canvas.Uniform(rest, kSentinel));
}

TEST_F(GamesPanelTest, GameLinesShowResultsWagerAndOptions) {
  const int top = Draw(AddRound(round));
  const int first = top + p() + 2;
  const char* names[] = {"skins", "stroke", "  press"};
  const char* options[] = {"hdcp carryovers", "", ""};
  for (int k = 0; k < 3; ++k) {
    const int row = first + k * p();
    EXPECT_TRUE(Body(row, 30, names[k])) << k;
    for (int s = 0; s < 2; ++s) {
      char result[32];
      FormatGameResult(GetGameResult(round, round.games[k], s, -1), result, sizeof result);
      EXPECT_TRUE(Body(row, 47 + 10 * s, result)) << k << " " << s << " " << result;
    }
    // Cy's column stays empty on every game line.
    const RECT cy{kLeft + 67 * canvas.cw(), row, kLeft + 76 * canvas.cw() - 1, row + p()};
    EXPECT_TRUE(canvas.Uniform(cy, kSentinel)) << k;
    char wager[64];
    FormatMoney(wager, sizeof wager, round.games[k].wagerWhole, round.games[k].wagerCents);
    EXPECT_TRUE(Body(row, 87, wager)) << k;
    if (*options[k]) {
      EXPECT_TRUE(Body(row, 99, options[k]));
    } else {
      const RECT empty{kLeft + 99 * canvas.cw(), row, kLeft + 110 * canvas.cw(), row + p()};
      EXPECT_TRUE(canvas.Uniform(empty, kSentinel)) << k;
    }
  }
}

TEST_F(GamesPanelTest, ColumnLinesReachTheLongerBlockAndTheFrameClosesIt) {
  // Two players, five games: the game lines end at top + 6p + 2.
  round.players[2].playerId = 0;
  for (int g = 3; g < 5; ++g) round.games[g] = MakeGame(11, {0, 1});
  round.gameCount = 5;
  const int roundId = AddRound(round);
  const int top = Draw(roundId);
  int width = 0, extent = 0;
  GamesPanelExtent(roundId, canvas.cw(), canvas.ch(), &width, &extent);
  EXPECT_EQ(extent, 6 * p());
  const int bottom = top + 6 * p() + 2;
  for (int column : {30, 47, 57, 67, 77, 87, 99}) {
    const int x = kLeft + (column - 1) * canvas.cw();
    for (int y = top + p() + 1; y < bottom; ++y)
      ASSERT_EQ(canvas.Pixel(x, y), Grid()) << column << " " << y;
  }
  // Left of "Game" there are no column lines.
  EXPECT_NE(canvas.Pixel(kLeft + 11 * canvas.cw(), bottom - 3), Grid());
  // The raised frame sits in the three pixels around the panel; nothing beyond it.
  const RECT panel{kLeft - 3, top - 3, kLeft + CardWidth(canvas.cw()) + 3, bottom + 3};
  EXPECT_TRUE(canvas.Uniform(RECT{0, panel.bottom, canvas.width(), canvas.height()}, kSentinel));
  EXPECT_TRUE(canvas.Uniform(RECT{panel.right, top, canvas.width(), panel.bottom}, kSentinel));
  EXPECT_NE(canvas.Pixel(panel.left, top + 5), kSentinel);
  EXPECT_NE(canvas.Pixel(kLeft + 50, bottom + 2), kSentinel);
}

TEST_F(GamesPanelTest, EvenWhenNobodyWins) {
  RoundRecord even = MakeRound(courseId, {players[0], players[1]});
  for (int h = 0; h < 18; ++h) even.players[0].strokes[h] = even.players[1].strokes[h] = 4;
  even.games[0] = MakeGame(3, {0, 1});
  even.gameCount = 1;
  const int top = Draw(AddRound(even));
  EXPECT_TRUE(Body(top + p() + 1, 12, "Even"));
  EXPECT_TRUE(Body(top + 2 * p() + 1, 12, "Even"));
  EXPECT_TRUE(Body(top + 3 * p() + 1, 1, "All square"));
}

TEST_F(GamesPanelTest, PaymentsSettleAFourballWithAPickedUpHole) {
  // Skins at $1.00: Ann wins every hole but hole 3, where she picked up and Bob won it
  // alone; Ann pays that skin like Cy and Di.
  RoundRecord four = MakeRound(courseId, players);
  for (int h = 0; h < 18; ++h) {
    four.players[0].strokes[h] = h == 2 ? 0 : 4;
    four.players[1].strokes[h] = h == 2 ? 3 : 5;
    four.players[2].strokes[h] = 5;
    four.players[3].strokes[h] = 6;
  }
  four.games[0] = MakeGame(0, {0, 1, 2, 3});
  four.gameCount = 1;
  const int fourId = AddRound(four);
  const int top = Draw(fourId);
  const int first = top + p() + 1;
  auto dollars = [](int whole) {
    char text[64];
    FormatMoney(text, sizeof text, whole, 0);
    return std::string(text);
  };
  const struct {
    const char* word;
    int amount;
  } totals[] = {{"Won", 50}, {"Lost", 14}, {"Lost", 18}, {"Lost", 18}};
  for (int s = 0; s < 4; ++s) {
    EXPECT_TRUE(Body(first + s * p(), 12, totals[s].word)) << s;
    EXPECT_TRUE(Body(first + s * p(), 18, dollars(totals[s].amount))) << s;
  }
  // Largest first; the two equal payments in seat order.
  const std::string lines[] = {"Cy pays Ann " + dollars(18), "Di pays Ann " + dollars(18),
                               "Bob pays Ann " + dollars(14)};
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Body(first + (4 + i) * p(), 1, lines[i])) << lines[i];
  // The panel is as tall as its totals block now: four players and three payments.
  int width = 0, height = 0;
  GamesPanelExtent(fourId, canvas.cw(), canvas.ch(), &width, &height);
  EXPECT_EQ(height, 8 * p());
}

TEST_F(GamesPanelTest, NothingWithoutGames) {
  round.gameCount = 0;
  const int noGames = AddRound(round);
  for (int roundId : {noGames, 0, 31337}) {
    canvas.Fill(kSentinel);
    DrawGamesPanel(canvas.dc(), kLeft, kTop, 0, 0, 0, roundId);
    EXPECT_TRUE(canvas.Uniform(RECT{0, 0, canvas.width(), canvas.height()}, kSentinel))
        << roundId;
  }
}

TEST_F(GamesPanelTest, PrintedPanelIsOutlinedAndBlackOnWhite) {
  Canvas paper(1000, 900, RGB(255, 255, 255));
  const int roundId = AddRound(round);
  const int h = DrawScoreCard(paper.dc(), kLeft, kTop, 0, 0, 1, roundId, courseId, 0, 1);
  const int top = kTop + h + 10;
  DrawGamesPanel(paper.dc(), kLeft, top, 0, 0, 1, roundId);
  const int H = std::max(p() + 1 + 2 * p(), p() + 2 + 3 * p());  // two totals, three games
  const int right = kLeft + CardWidth(paper.cw());
  EXPECT_EQ(paper.Pixel(kLeft - 1, top + H - 1), RGB(0, 0, 0));
  EXPECT_EQ(paper.Pixel(right, top + H - 1), RGB(0, 0, 0));
  EXPECT_EQ(paper.Pixel(kLeft + 5, top + H), RGB(0, 0, 0));
  // No raised edge outside the outline.
  EXPECT_EQ(paper.Pixel(kLeft - 3, top + 5), RGB(255, 255, 255));
  EXPECT_EQ(paper.Pixel(kLeft + 5, top + H + 2), RGB(255, 255, 255));
}

}  // namespace
