// The card's rows, their order, cell texts and placement, fonts and colours.
#include <string>

#include "card_test_support.h"
#include "games/game_engine.h"
#include "lcreg.h"

namespace {

// Turns row and cell numbers into rectangles. Cell 0 is the label, 1 to 9 the front nine, 10 OUT,
// 11 to 19 the back nine, 20 IN, 21 TOT, 22 HCP and 23 NET. HoleCellIndex steps over OUT, so hole
// index 9 is cell 11. extraTop is one pixel for each printed rule line above the row.
class CardDrawTest : public CardTest {
 protected:
  int Pitch(const Canvas& c) const { return c.ch() + 2; }
  RECT Cell(const Canvas& c, int row, int cell, int extraTop = 0) const {
    return CellRect(kLeft, kTop + extraTop + row * Pitch(c), c.cw(), c.ch(), cell);
  }
  // True when the row's label cell shows the text in the body colours.
  bool BodyLabel(const Canvas& c, int row, std::string_view text) const {
    // Labels start half a character inside their cell; the comparison is by pixels, so the exact x
    // matters.
    const RECT cell = Cell(c, row, 0);
    return CellShows(c, cell, cell.left + c.cw() / 2, text, BodyText(), BodyBack());
  }
  RECT Visible(const Canvas& c, int row, int cell, int extraTop = 0) const {
    return VisibleCell(kLeft, kTop + extraTop + row * Pitch(c), c.cw(), c.ch(), cell);
  }
  // Looks at the 24 cells and not at the grid lines between them, which a blank row still has.
  bool BlankRow(const Canvas& c, int row) const {
    for (int cell = 0; cell < 24; ++cell)
      if (!c.Uniform(Visible(c, row, cell), BodyBack())) return false;
    return true;
  }
};

TEST_F(CardDrawTest, CourseCardShowsTeesBlankRowsParAndHandicapOfTheLastTee) {
  Canvas c(1000, 600);
  // With round id 0 the card shows the course alone, with all its tees instead of one player's.
  const int height = DrawScoreCard(c.dc(), kLeft, kTop, 0, 0, 0, 0, courseId, 0, 1);
  const int p = Pitch(c);
  // Header, two tees, four blank rows, par, handicap, two blank rows.
  EXPECT_EQ(height, 11 * p);
  const int cw = c.cw();
  // Text set from the left, half a character in. Only the visible part of the cell is compared.
  auto headerLeft = [&](int row, int cell, std::string_view text) {
    const RECT r = Cell(c, row, cell);
    const RECT v = Visible(c, row, cell);
    return CellShows(c, r, r.left + cw / 2, text, HeaderText(), HeaderBack(), nullptr, &v);
  };
  // Text set from the right, where the start depends on the width of the text and is worked out by
  // RightX.
  auto headerRight = [&](int row, int cell, std::string_view text) {
    const RECT r = Cell(c, row, cell);
    return CellShows(c, r, RightX(c.dc(), r, cw, text), text, HeaderText(), HeaderBack());
  };
  EXPECT_TRUE(headerLeft(0, 0, "HOLE"));
  {
    // Hole numbers are centred two characters in: one digit starts at 1.5 characters, two digits
    // at 1.
    const RECT one = Cell(c, 0, 1);
    EXPECT_TRUE(CellShows(c, one, one.left + (3 * cw) / 2, "1", HeaderText(), HeaderBack()));
    const RECT ten = Cell(c, 0, HoleCellIndex(9));
    EXPECT_TRUE(CellShows(c, ten, ten.left + cw, "10", HeaderText(), HeaderBack()));
  }
  EXPECT_TRUE(headerLeft(0, 10, "OUT"));
  // The two leading spaces belong to the text and shift it within the cell.
  EXPECT_TRUE(headerLeft(0, 20, "  IN"));
  EXPECT_TRUE(headerLeft(0, 21, "TOT"));
  EXPECT_TRUE(headerLeft(0, 22, "HCP"));
  EXPECT_TRUE(headerLeft(0, 23, "NET"));
  EXPECT_TRUE(headerLeft(1, 0, "Tee1"));
  EXPECT_TRUE(headerLeft(2, 0, "Tee2"));
  // Tee lengths and their sums are left placed: tee 2 hole 1 is 305, the front nine
  // 9 * 305 + 10 * 36 = 3105, the back nine 9 * 395 + 10 * 36 = 3915.
  EXPECT_TRUE(headerLeft(2, 1, "305"));
  EXPECT_TRUE(headerLeft(2, 10, "3105"));
  EXPECT_TRUE(headerLeft(2, 20, "3915"));
  // 3105 + 3915 = 7020.
  EXPECT_TRUE(headerLeft(2, 21, "7020"));
  // The tee row has nothing under HCP, just the header colour.
  EXPECT_TRUE(c.Uniform(Cell(c, 2, 22), HeaderBack()));
  // Rows 3 to 6 are where the four players would be.
  for (int row = 3; row < 7; ++row) EXPECT_TRUE(BlankRow(c, row)) << row;
  EXPECT_TRUE(headerLeft(7, 0, "PAR"));
  EXPECT_TRUE(headerRight(7, HoleCellIndex(2), "3"));
  EXPECT_TRUE(headerRight(7, 10, "35"));
  EXPECT_TRUE(headerRight(7, 20, "35"));
  EXPECT_TRUE(headerRight(7, 21, "70"));
  EXPECT_TRUE(headerLeft(8, 0, "HANDICAP"));
  EXPECT_TRUE(headerRight(8, HoleCellIndex(17), "18"));
  // Hole handicaps are not summed, so OUT stays empty in this row.
  EXPECT_TRUE(c.Uniform(Cell(c, 8, 10), HeaderBack()));
  EXPECT_TRUE(BlankRow(c, 9));
  EXPECT_TRUE(BlankRow(c, 10));
}

TEST_F(CardDrawTest, PlayerRowShowsStrokesSumsHandicapAndNet) {
  // Holes 1 to 9 only, five strokes each, 18 handicap strokes: one per played hole.
  RoundRecord round = MakeRound(courseId, {players[0], players[1]});
  // Nine fives make 45. A course handicap of 18 gives one stroke on each hole, but only the nine
  // played holes count, so HCP shows 9 and NET 45 - 9 = 36.
  for (int h = 0; h < 9; ++h) round.players[0].strokes[h] = 5;
  round.players[0].courseHandicap = 18;
  // Bob has played a single hole, with a two-digit score and no handicap.
  round.players[1].strokes[0] = 12;
  const int roundId = AddRound(round);
  Canvas c(1000, 600);
  DrawScoreCard(c.dc(), kLeft, kTop, 0, 0, 0, roundId, courseId, 0, 1);
  const int cw = c.cw();
  auto bodyRight = [&](int row, int cell, std::string_view text) {
    const RECT r = Cell(c, row, cell);
    const RECT v = Visible(c, row, cell);
    return CellShows(c, r, RightX(c.dc(), r, cw, text), text, BodyText(), BodyBack(), nullptr,
                     &v);
  };
  EXPECT_TRUE(BodyLabel(c, 2, "Ann"));
  EXPECT_TRUE(bodyRight(2, 1, "5"));
  EXPECT_TRUE(bodyRight(2, 10, "45"));
  EXPECT_TRUE(c.Uniform(Cell(c, 2, 20), BodyBack()));  // IN empty
  EXPECT_TRUE(bodyRight(2, 21, "45"));
  EXPECT_TRUE(bodyRight(2, 22, "9"));
  EXPECT_TRUE(bodyRight(2, 23, "36"));
  // Hole 10 was not played, so its cell is blank and not 0.
  EXPECT_TRUE(c.Uniform(Cell(c, 2, HoleCellIndex(9)), BodyBack()));
  // Two digits still fit right placed; no handicap leaves HCP empty and NET = gross.
  EXPECT_TRUE(BodyLabel(c, 3, "Bob"));
  EXPECT_TRUE(bodyRight(3, 1, "12"));
  EXPECT_TRUE(c.Uniform(Cell(c, 3, 22), BodyBack()));
  EXPECT_TRUE(bodyRight(3, 23, "12"));
  // The tee row of the round is the selected seat's tee.
  const RECT tee = Cell(c, 1, 0);
  EXPECT_TRUE(CellShows(c, tee, tee.left + cw / 2, "Tee1", HeaderText(), HeaderBack()));
}

TEST_F(CardDrawTest, UnreadablePlayerIsLabelledBySeatNumber) {
  // No player has id 4242. The seat has index 1, and the label counts from 1.
  const int roundId = AddRound(MakeRound(courseId, {players[0], 4242}));
  Canvas c(1000, 600);
  DrawScoreCard(c.dc(), kLeft, kTop, 0, 0, 0, roundId, courseId, 0, 1);
  EXPECT_TRUE(BodyLabel(c, 3, "Player 2"));
}

// One mix of details and games, with the rows it must give. The cases show the rules: a detail row
// appears once the seat has such a value, a blank row parts details from games, games of other
// seats get no row, and blank rows fill the part below the handicap row up to at least two.
struct RowsCase {
  const char* name;
  bool putts, fairway, bunker, penalty;
  int games;         // games the selected seat plays (skins)
  int otherGames;    // games only another seat plays
  std::vector<std::string> rows;  // labels below the handicap row; "" = blank row
};

class CardRowsTest : public CardDrawTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(CardRowsTest, DetailAndGameRowsOfTheSelectedSeatComeInOrder) {
  const RowsCase& k = GetParam();
  // Seat 1, because the games of the others are given to seats 0 and 2 and so leave it out.
  const int seat = 1;
  RoundRecord round = MakeRound(courseId, {players[0], players[1], players[2]});
  for (int s = 0; s < 3; ++s)
    for (int h = 0; h < 18; ++h) round.players[s].strokes[h] = 4 + (s + h) % 3;
  RoundPlayer& p = round.players[seat];
  // One hole with a value is enough to bring up each detail row, so each flag touches just one
  // hole.
  if (k.putts) p.putts[3] = 2;
  if (k.fairway) p.holeFlags[0] |= HOLE_FAIRWAY;
  if (k.bunker) p.holeFlags[5] |= HOLE_BUNKER;
  if (k.penalty) p.penalties[7] = 1;
  // Games of the others are stored first. The card has to skip them by their seats and cannot
  // simply take the first entries.
  for (int g = 0; g < k.otherGames; ++g) round.games[round.gameCount++] = MakeGame(0, {0, 2});
  for (int g = 0; g < k.games; ++g) round.games[round.gameCount++] = MakeGame(3, {0, 1, 2});
  const int roundId = AddRound(round);

  Canvas c(1000, 800);
  const int height = DrawScoreCard(c.dc(), kLeft, kTop, 0, 0, 0, roundId, courseId, seat, 1);
  const int first = 8;  // header, tee, four players, par, handicap
  // Checked before the labels, so a row too many or too few shows up even when the labels match.
  // With all details there are five, a blank row and two games: 8 + 8 = 16 rows.
  EXPECT_EQ(height, (first + static_cast<int>(k.rows.size())) * Pitch(c));
  for (size_t i = 0; i < k.rows.size(); ++i) {
    const int row = first + static_cast<int>(i);
    if (k.rows[i].empty())
      EXPECT_TRUE(BlankRow(c, row)) << "row " << i;
    else
      EXPECT_TRUE(BodyLabel(c, row, k.rows[i])) << "row " << i << " " << k.rows[i];
  }
  // Below the card's frame nothing is drawn.
  EXPECT_TRUE(c.Uniform(RECT{0, kTop + height + 2, c.width(), c.height()}, RGB(255, 0, 255)));
}

INSTANTIATE_TEST_SUITE_P(
    Seats, CardRowsTest,
    ::testing::Values(
        RowsCase{"nothing", false, false, false, false, 0, 0, {"", ""}},
        RowsCase{"othersGamesOnly", false, false, false, false, 0, 2, {"", ""}},
        RowsCase{"oneGame", false, false, false, false, 1, 0, {"stroke", ""}},
        RowsCase{"oneDetailOneGame", false, false, false, true, 1, 0,
                 {"Penalty strokes", "", "stroke"}},
        RowsCase{"oneDetailNoGames", false, true, false, false, 0, 0, {"Fairways driven", ""}},
        RowsCase{"allDetails", true, true, true, true, 2, 1,
                 {"Putts", "Greens hit", "Fairways driven", "Sand saves", "Penalty strokes", "",
                  "stroke", "stroke"}}),
    [](const ::testing::TestParamInfo<RowsCase>& info) { return info.param.name; });

TEST_F(CardDrawTest, PressFromHole14ShowsItsHolesInAndTotalOnly) {
  RoundRecord round = MakeRound(courseId, {players[0], players[1]});
  for (int h = 0; h < 18; ++h) {
    round.players[0].strokes[h] = 4;
    round.players[1].strokes[h] = h % 2 ? 3 : 5;
  }
  // Hole indexes 13 to 17 are holes 14 to 18.
  GameEntry press = MakeGame(0, {0, 1}, 13, 17);
  press.options = GAME_OPT_PRESS;
  round.games[0] = press;
  round.gameCount = 1;
  const int roundId = AddRound(round);
  Canvas c(1000, 800);
  DrawScoreCard(c.dc(), kLeft, kTop, 0, 0, 0, roundId, courseId, 0, 1);
  const int row = 8;
  EXPECT_TRUE(BodyLabel(c, row, "  press"));

  // The values come from the game walk; the card only places them.
  int perHole[18];
  int totals[3];
  {
    const CourseRecord course = MakeCourse(2);
    // The walk runs while this course is in scope, and the braces end that before any cell is
    // checked.
    ScopedScoringCourse scoring(&course);
    WalkGameCard(round, &course, press, 0, perHole, totals);
  }
  // Formats the walked value with FormatCardValue before looking for it, so the test holds no
  // expected scores of its own.
  auto shows = [&](int cell, int value) {
    char text[32];
    FormatCardValue(value, text, sizeof text, true);
    const RECT r = Cell(c, row, cell);
    return CellShows(c, r, RightX(c.dc(), r, c.cw(), text), text, BodyText(), BodyBack());
  };
  // The press has not begun on these holes, so they are blank, and so is OUT, which would sum
  // them.
  for (int h = 0; h < 13; ++h) EXPECT_TRUE(c.Uniform(Cell(c, row, HoleCellIndex(h)), BodyBack()));
  EXPECT_TRUE(c.Uniform(Cell(c, row, 10), BodyBack()));
  for (int h = 13; h < 18; ++h) EXPECT_TRUE(shows(HoleCellIndex(h), perHole[h])) << h;
  // Of the walk's totals, index 1 belongs under IN and index 2 under TOT.
  EXPECT_TRUE(shows(20, totals[1]));
  EXPECT_TRUE(shows(21, totals[2]));
  // Skins is no handicap game here: HCP stays empty.
  EXPECT_TRUE(c.Uniform(Cell(c, row, 22), BodyBack()));
}

TEST_F(CardDrawTest, GameRowHandicapCell) {
  RoundRecord round = MakeRound(courseId, {players[0], players[1]});
  for (int h = 0; h < 18; ++h) round.players[0].strokes[h] = round.players[1].strokes[h] = 4;
  // Type 11 is the one labelled greenies. This entry has a handicap of 7 and the next has just the
  // handicap option with a handicap of 0. Both must fill the HCP cell, the second with a 0 and not
  // with a blank.
  round.games[0] = MakeGame(11, {0, 1});
  round.games[0].handicap[0] = 7;
  round.games[1] = MakeGame(11, {0, 1});
  round.games[1].options = GAME_OPT_HANDICAP;
  round.gameCount = 2;
  const int roundId = AddRound(round);
  Canvas c(1000, 800);
  DrawScoreCard(c.dc(), kLeft, kTop, 0, 0, 0, roundId, courseId, 0, 1);
  EXPECT_TRUE(BodyLabel(c, 8, "greenies"));
  const RECT seven = Cell(c, 8, 22);
  EXPECT_TRUE(CellShows(c, seven, RightX(c.dc(), seven, c.cw(), "7"), "7", BodyText(), BodyBack()));
  const RECT zero = Cell(c, 9, 22);
  EXPECT_TRUE(CellShows(c, zero, RightX(c.dc(), zero, c.cw(), "0"), "0", BodyText(), BodyBack()));
  // Points games show each hole's own value without a sign.
  const RECT hole = Cell(c, 8, 1);
  EXPECT_TRUE(CellShows(c, hole, RightX(c.dc(), hole, c.cw(), "0"), "0", BodyText(), BodyBack()));
}

// Copies the description of the font selected in the DC and changes its weight alone, so a
// mismatch in the test comes from boldness and not from face or size. The caller owns the new font
// and must delete it.
HFONT BoldOf(HDC dc) {
  LOGFONTA description{};
  GetObjectA(GetCurrentObject(dc, OBJ_FONT), sizeof description, &description);
  description.lfWeight = FW_BOLD;
  return CreateFontIndirectA(&description);
}

TEST_F(CardDrawTest, OnlyASelectedSeatOtherThanTheFirstIsBold) {
  const int roundId = AddRound(MakeRound(courseId, players));
  Canvas c(1000, 800);
  HFONT bold = BoldOf(c.dc());
  // This font is borrowed from the canvas and must not be deleted here.
  HFONT normal = static_cast<HFONT>(GetCurrentObject(c.dc(), OBJ_FONT));
  const char* names[] = {"Ann", "Bob", "Cy", "Di"};
  auto label = [&](int seat, HFONT font) {
    const RECT r = Cell(c, 2 + seat, 0);
    return CellShows(c, r, r.left + c.cw() / 2, names[seat], BodyText(), BodyBack(), font);
  };
  // Seat 0 stands for the card's default, so choosing it makes nothing bold; with seat 2 chosen,
  // Cy's label alone is bold.
  for (int selected : {0, 2}) {
    // Clears the card of the previous pass, so its labels cannot satisfy the checks of this one.
    c.Fill(RGB(255, 0, 255));
    DrawScoreCard(c.dc(), kLeft, kTop, 0, 0, 0, roundId, courseId, selected, 1);
    for (int seat = 0; seat < 4; ++seat) {
      const bool wantBold = seat == selected && selected != 0;
      EXPECT_TRUE(label(seat, wantBold ? bold : normal)) << selected << " " << seat;
      // The other weight must not match. This also proves that the comparison can tell the two
      // fonts apart.
      EXPECT_FALSE(label(seat, wantBold ? normal : bold)) << selected << " " << seat;
    }
  }
  DeleteObject(bold);
}

TEST_F(CardDrawTest, GridLinesFallIntoTheFreePixelsOfABodyRow) {
  const int roundId = AddRound(MakeRound(courseId, {players[0]}));
  Canvas c(1000, 600);
  DrawScoreCard(c.dc(), kLeft, kTop, 0, 0, 0, roundId, courseId, 0, 1);
  const int row = 2;
  const RECT label = Cell(c, row, 0);
  const int bottom = label.bottom;  // the free pixel row below the cells
  // The raised frame covers the outermost grid columns on the screen.
  for (int y = label.top; y <= bottom; ++y)
    for (int cell = 0; cell < 23; ++cell)
      ASSERT_EQ(c.Pixel(Cell(c, row, cell).right, y), Grid()) << cell << " " << y;
  // Stops 3 pixels short of the card's width to stay clear of the frame on the right.
  for (int x = kLeft; x < kLeft + CardWidth(c.cw()) - 3; ++x)
    ASSERT_EQ(c.Pixel(x, bottom), Grid()) << x;
  // Header rows on the screen carry no grid: the free pixels keep what was there.
  const RECT tee = Cell(c, 1, 0);
  // The free pixel right of the tee label, and on the next line the one below it, still have the
  // canvas fill.
  EXPECT_EQ(c.Pixel(tee.right, tee.top + 1), RGB(255, 0, 255));
  EXPECT_EQ(c.Pixel(tee.left + 3, tee.bottom), RGB(255, 0, 255));
}

TEST_F(CardDrawTest, PrintedGridClosesEveryRowOnBothSides) {
  const int roundId = AddRound(MakeRound(courseId, {players[0]}));
  Canvas c(1000, 600, RGB(255, 255, 255));
  DrawScoreCard(c.dc(), kLeft, kTop, 0, 0, 1, roundId, courseId, 0, 1);
  const COLORREF black = RGB(0, 0, 0);
  // Rows 0 and 1 follow the first rule line; the players follow a second one.
  for (int row : {0, 1}) {
    // One rule line lies above these rows, so they sit 1 pixel lower than on the screen.
    const RECT label = Cell(c, row, 0, 1);
    for (int y = label.top; y <= label.bottom; ++y) {
      ASSERT_EQ(c.Pixel(kLeft - 1, y), black) << row << " " << y;
      ASSERT_EQ(c.Pixel(Cell(c, row, 23, 1).right, y), black) << row << " " << y;
    }
  }
  // By now two rule lines have gone by, hence the offset of 2.
  const RECT player = Cell(c, 2, 0, 2);
  EXPECT_EQ(c.Pixel(kLeft - 1, player.top + 2), black);
  // The last cell ends one pixel before the card's full width, and that pixel holds the closing
  // grid line checked next.
  EXPECT_EQ(Cell(c, 2, 23, 2).right, kLeft + CardWidth(c.cw()) - 1);
  EXPECT_EQ(c.Pixel(kLeft + CardWidth(c.cw()) - 1, player.top + 2), black);
}

// A kind of output device and the colours expected on it. Printing in colour gives white text on
// green, which a one-bit device turns into white on black. With colour printing off the header is
// black on white on both devices, and the grid is black throughout.
struct MediumCase {
  const char* name;
  int print;
  int printInColor;
  bool monochrome;
  COLORREF headerBack, headerText, bodyBack, grid;
};

// The print colour setting is stored outside the test, so the old value is put back in TearDown,
// which also runs after a failed assertion.
class CardMediumTest : public CardDrawTest, public ::testing::WithParamInterface<MediumCase> {
 protected:
  void TearDown() override { SettingsWritePrintInColor(savedPrintInColor); }
  // Read while the fixture is constructed, before the test body changes the setting.
  int savedPrintInColor = SettingsReadPrintInColor();
};

TEST_P(CardMediumTest, ColoursFollowTheMedium) {
  const MediumCase& k = GetParam();
  ASSERT_TRUE(SettingsWritePrintInColor(k.printInColor));
  const int roundId = AddRound(MakeRound(courseId, {players[0]}));
  Canvas c(1000, 600);
  HDC dc = c.dc();
  HDC mono = nullptr;
  HBITMAP monoBitmap = nullptr;
  HGDIOBJ oldBitmap = nullptr, oldFont = nullptr;
  if (k.monochrome) {
    mono = CreateCompatibleDC(c.dc());
    // One bit per pixel, which is what makes the drawing code see a monochrome device.
    monoBitmap = CreateBitmap(c.width(), c.height(), 1, 1, nullptr);
    oldBitmap = SelectObject(mono, monoBitmap);
    // A new DC starts with the system font. The cell sizes are taken from the canvas font, so the
    // same font has to be selected here.
    oldFont = SelectObject(mono, GetCurrentObject(c.dc(), OBJ_FONT));
    // A bitmap made without bits has undefined content, so it is cleared to white first.
    PatBlt(mono, 0, 0, c.width(), c.height(), WHITENESS);
    dc = mono;
  }
  const int height = DrawScoreCard(dc, kLeft, kTop, 0, 0, k.print, roundId, courseId, 0, 1);
  ASSERT_GT(height, 0);
  // Copies the result to the colour canvas so the same pixel checks serve both devices. GDI turns
  // the 0 bits into the canvas's text colour and the 1 bits into its background colour.
  if (mono) BitBlt(c.dc(), 0, 0, c.width(), c.height(), mono, 0, 0, SRCCOPY);
  // The printed card starts below its first rule line and has rule lines around the
  // tee row's end and the par and handicap rows.
  const int ruleTop = k.print ? 1 : 0;
  // The tee row's HCP cell is empty, so the pure header background can be read there.
  const RECT teeHcp = Cell(c, 1, 22, ruleTop);
  EXPECT_TRUE(c.Uniform(teeHcp, k.headerBack));
  const RECT teeLabel = Cell(c, 1, 0, ruleTop);
  EXPECT_GT(c.Count(teeLabel, k.headerText), 0);
  // Row 3 belongs to an empty seat and lies below the second rule line when printed, which moves
  // it down by one more pixel.
  const RECT blank = Cell(c, 3, 5, ruleTop + (k.print ? 1 : 0));
  EXPECT_TRUE(c.Uniform(blank, k.bodyBack));
  EXPECT_EQ(c.Pixel(blank.right, blank.top + 1), k.grid);
  if (k.print) {
    // Printed header rows have their grid, and the first rule line runs above the card.
    EXPECT_EQ(c.Pixel(teeLabel.right, teeLabel.top + 1), k.grid);
    EXPECT_EQ(c.Pixel(kLeft + 20, kTop), k.grid);
  }
  // The old objects are selected back first, because GDI won't delete a bitmap that is still
  // selected. The font belongs to the canvas and is not deleted.
  if (mono) {
    SelectObject(mono, oldFont);
    SelectObject(mono, oldBitmap);
    DeleteObject(monoBitmap);
    DeleteDC(mono);
  }
}

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);

INSTANTIATE_TEST_SUITE_P(
    Media, CardMediumTest,
    ::testing::Values(
        MediumCase{"colourPrinter", 1, 1, false, RGB(0, 128, 0), kWhite, kWhite, kBlack},
        MediumCase{"monochromePrinterInColour", 1, 1, true, kBlack, kWhite, kWhite, kBlack},
        MediumCase{"printerWithoutColour", 1, 0, false, kWhite, kBlack, kWhite, kBlack},
        MediumCase{"monochromeWithoutColour", 1, 0, true, kWhite, kBlack, kWhite, kBlack}),
    [](const ::testing::TestParamInfo<MediumCase>& info) { return info.param.name; });

TEST_F(CardDrawTest, ScreenColoursAreTheSystemColours) {
  const int roundId = AddRound(MakeRound(courseId, {players[0]}));
  Canvas c(1000, 600);
  DrawScoreCard(c.dc(), kLeft, kTop, 0, 0, 0, roundId, courseId, 0, 1);
  EXPECT_TRUE(c.Uniform(Cell(c, 1, 22), HeaderBack()));
  EXPECT_GT(c.Count(Cell(c, 1, 0), HeaderText()), 0);
  // Row 3 is the second seat, which has no player, so the bare body background shows.
  EXPECT_TRUE(c.Uniform(Cell(c, 3, 5), BodyBack()));
  EXPECT_GT(c.Count(Cell(c, 2, 0), BodyText()), 0);
}

}  // namespace

namespace {

TEST_F(CardDrawTest, CallersTextStateNeitherMattersNorChanges) {
  RoundRecord round = MakeRound(courseId, {players[0], players[1]});
  round.players[0].strokes[0] = 4;
  round.games[0] = MakeGame(0, {0, 1});
  round.gameCount = 1;
  const int roundId = AddRound(round);
  // Two canvases that start out the same; the second differs only in the text state set below.
  Canvas plain(1000, 700), odd(1000, 700);
  auto draw = [&](const Canvas& c) {
    const int h = DrawScoreCard(c.dc(), kLeft, kTop, 0, 0, 0, roundId, courseId, 0, 1);
    DrawGamesPanel(c.dc(), kLeft, kTop + h + 8, 0, 0, 0, roundId);
  };
  draw(plain);
  // Right and baseline alignment would move each text that relied on the default, and the odd
  // colours would show in any text that did not set its own.
  SetTextAlign(odd.dc(), TA_RIGHT | TA_BASELINE);
  SetTextColor(odd.dc(), RGB(1, 2, 3));
  SetBkColor(odd.dc(), RGB(4, 5, 6));
  draw(odd);
  // Compares the full canvas, so the card and the games panel are both covered.
  EXPECT_TRUE(odd.SameAs(plain, RECT{0, 0, 1000, 700}));
  // The caller gets back its own alignment and colours, so code that draws after the card is not
  // affected.
  EXPECT_EQ(GetTextAlign(odd.dc()), static_cast<UINT>(TA_RIGHT | TA_BASELINE));
  EXPECT_EQ(GetTextColor(odd.dc()), RGB(1, 2, 3));
  EXPECT_EQ(GetBkColor(odd.dc()), RGB(4, 5, 6));
}

}  // namespace
