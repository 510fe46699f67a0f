// DrawScoreCard: the course card and the round card, row by row.
#include <algorithm>
#include <iterator>

#include "bounded_text.h"
#include "card_colors.h"
#include "card_gdi.h"
#include "card_rows.h"
#include "card_text.h"
#include "games/game_engine.h"
#include "lcwin.h"
#include "scorecard.h"

namespace {

// What the card shows of one tee; a tee index outside the course reads as empty.
struct TeeView {
  std::string_view name;
  const int32_t (*lengths)[HOLE_COUNT];
  const int32_t (*pars)[HOLE_COUNT];
  const int32_t (*indexes)[HOLE_COUNT];
};

// Zeros stand in for a missing tee, so the pointers of a TeeView are never null and can be
// dereferenced without a check.
constexpr int32_t NO_HOLES[HOLE_COUNT] = {};

// The view points into the course record and must not outlive it.
TeeView ViewOfTee(const CourseRecord& course, int tee) {
  if (tee < 0 || tee >= COURSE_MAX_TEES) return TeeView{{}, &NO_HOLES, &NO_HOLES, &NO_HOLES};
  return TeeView{FieldText(course.teeName[tee]), &course.holeLength[tee], &course.holePar[tee],
                 &course.holeHandicap[tee]};
}

struct CardPainter {
  HDC dc;
  int print;
  CardColors colors;
  HFONT normalFont;
  HFONT boldFont;
  CardRow row;

  // The extra pixel is the free row in which the grid line lies: with rh 17 a row at top 100 is
  // followed by one at 118.
  void Next() { row.top += row.rh + 1; }
  // A rule takes one pixel of height of its own, and on screen neither the line nor the pixel
  // exists.
  void Rule() {
    if (!print) return;
    DrawRuleLine(dc, RowRect(row));
    row.top += 1;
  }
  void HeaderColors() { UseColors(dc, colors.headerText, colors.headerBack); }
  void BodyColors() { UseColors(dc, colors.bodyText, colors.bodyBack); }
  void Blank() { DrawBlankRow(&row); }
};

template <size_t N>
bool AnyNonZero(const int32_t (&values)[N]) {
  return std::any_of(std::begin(values), std::end(values), [](int32_t v) { return v != 0; });
}

template <size_t N>
bool AnyFlag(const int32_t (&values)[N], int32_t mask) {
  return std::any_of(std::begin(values), std::end(values),
                     [mask](int32_t v) { return (v & mask) != 0; });
}

void DrawCourseCard(CardPainter& card, const CourseRecord& course) {
  DrawHeaderRow(card.row, card.print);
  card.Next();
  // Remembers the last named tee, whose pars and handicaps stand for the whole card; -1 means that
  // no tee has a name, and both rows are then left out.
  int last = -1;
  for (int t = 0; t < COURSE_MAX_TEES; ++t) {
    if (course.teeName[t][0] == 0) continue;
    DrawTeeRow(card.row, card.print, FieldText(course.teeName[t]), course.holeLength[t]);
    card.Next();
    last = t;
  }
  card.Rule();
  // Four empty rows in which the players write their scores.
  SetBkColor(card.dc, card.colors.bodyBack);
  for (int i = 0; i < ROUND_MAX_PLAYERS; ++i) card.Blank();
  // Blank rows fill themselves with the context's background colour, so it is switched before them
  // and back to the header's for the par and handicap rows.
  SetBkColor(card.dc, card.colors.headerBack);
  if (last >= 0) {
    card.Rule();
    DrawParRow(card.row, card.print, course.holePar[last]);
    card.Next();
    DrawHandicapRow(card.row, card.print, course.holeHandicap[last]);
    card.Next();
    card.Rule();
  }
  SetBkColor(card.dc, card.colors.bodyBack);
  card.Blank();
  card.Blank();
}

// Detail rows of the seat, then its game rows; returns the rows drawn.
int DrawSeatDetails(CardPainter& card, const RoundRecord& round, const CourseRecord& course,
                    int seat, const TeeView& tee, int withGames) {
  const RoundPlayer& player = round.players[seat];
  // The conditions below match those of SeatExtraRows in card_extent.cpp. A row added or dropped
  // here has to change there too, or the reported height no longer fits the drawing.
  int n = 0;
  // Greens are worked out from strokes minus putts, so that row appears only together with the
  // putts row.
  if (AnyNonZero(player.putts)) {
    DrawCountRow(card.row, round, seat, CountKind::Putts);
    card.Next();
    DrawGreensRow(card.row, round, seat, *tee.pars);
    card.Next();
    n = 2;
  }
  if (AnyFlag(player.holeFlags, HOLE_FAIRWAY)) {
    DrawFairwaysRow(card.row, round, seat, *tee.pars);
    card.Next();
    ++n;
  }
  if (AnyFlag(player.holeFlags, HOLE_IN_BUNKER_MASK)) {
    DrawSandRow(card.row, round, seat);
    card.Next();
    ++n;
  }
  if (AnyNonZero(player.penalties)) {
    DrawCountRow(card.row, round, seat, CountKind::Penalties);
    card.Next();
    ++n;
  }
  const int games = RoundGameCount(round);
  if (withGames && games > 0) {
    // The separator depends on there being games in the round, not on this seat playing in one of
    // them.
    if (n > 0) {
      card.Blank();
      ++n;
    }
    for (int k = 0; k < games; ++k) {
      if (round.games[k].seatFlags[seat] == 0) continue;
      DrawGameRow(card.row, round, course, round.games[k], seat);
      card.Next();
      ++n;
    }
  }
  // The card always ends with at least two rows below the handicap row.
  for (; n < 2; ++n) card.Blank();
  // Filler rows are counted as well, so the result is at least 2.
  return n;
}

void DrawRoundCard(CardPainter& card, const CourseRecord& course, int roundId, int seat,
                   int withGames) {
  RoundRecord round{};
  if (!LcWinGetRecordByID(RECORD_ROUND, &round, roundId)) return;
  DrawHeaderRow(card.row, card.print);
  card.Next();
  // The chosen seat's tee supplies the lengths, pars and handicaps for all players on the card.
  const TeeView tee = ViewOfTee(course, round.players[seat].teeIndex);
  DrawTeeRow(card.row, card.print, tee.name, *tee.lengths);
  card.Next();
  card.Rule();

  card.BodyColors();
  int drawn = 0;
  for (int s = 0; s < ROUND_MAX_PLAYERS; ++s) {
    if (round.players[s].playerId == 0) continue;
    const SeatName name = SeatPlayerName(round, s);
    // Seat 0 is not set in bold; it is also the seat an out-of-range number falls back to. Without
    // a bold font the normal one is used.
    const bool bold = s == seat && s != 0 && card.boldFont != nullptr;
    DrawPlayerRow(card.row, name.View(), round, s, bold ? card.boldFont : card.normalFont);
    card.Next();
    ++drawn;
  }
  // Fills up to the full number of player rows, so the par row lies at the same height however
  // many play.
  for (; drawn < ROUND_MAX_PLAYERS; ++drawn) card.Blank();

  card.HeaderColors();
  card.Rule();
  DrawParRow(card.row, card.print, *tee.pars);
  card.Next();
  DrawHandicapRow(card.row, card.print, *tee.indexes);
  card.Next();
  card.Rule();

  card.BodyColors();
  DrawSeatDetails(card, round, course, seat, tee, withGames);
}

// Copies the context's current font and changes only the weight. The caller owns the result, which
// is null when the font cannot be described.
HFONT CreateBoldFont(HDC dc) {
  LOGFONTA description{};
  if (!GetObjectA(GetCurrentObject(dc, OBJ_FONT), sizeof description, &description))
    return nullptr;
  description.lfWeight = FW_BOLD;
  return CreateFontIndirectA(&description);
}

}  // namespace

int DrawScoreCard(HDC dc, int left, int top, int /*right*/, int /*bottom*/, int print,
                  int roundId, int courseId, int seat, int withGames) {
  if (courseId == 0) return 0;
  if (seat < 0 || seat >= ROUND_MAX_PLAYERS) seat = 0;
  // The size of "0" in the font already selected is the unit of the whole layout, so the caller
  // has to select the card font first.
  SIZE zero{};
  if (!GetTextExtentPoint32A(dc, "0", 1, &zero)) return 0;

  SavedTextState savedText(dc);
  // A digit of 7 by 16 pixels gives cw 7 and rh 17, and with the grid pixel a pitch of 18, the ch
  // + 2 that ScoreCardExtent counts with.
  CardPainter card{dc, print, CardColorsFor(dc, print),
                   static_cast<HFONT>(GetCurrentObject(dc, OBJ_FONT)), nullptr,
                   CardRow{dc, left, top, zero.cx, zero.cy + 1}};
  // Rows read the grid colour through CardGridColor, so it is set before the first line is drawn.
  SetCardGridColor(card.colors.grid);
  card.HeaderColors();
  // DrawPlayerRow puts the old font back after each name, so the bold font is no longer selected
  // when this handle deletes it.
  FontHandle bold(CreateBoldFont(dc));
  card.boldFont = bold.Get();

  CourseRecord course{};
  if (!LcWinGetRecordByID(RECORD_COURSE, &course, courseId)) return 0;
  card.Rule();
  {
    ScopedScoringCourse scoring(&course);
    if (roundId == 0)
      DrawCourseCard(card, course);
    else
      DrawRoundCard(card, course, roundId, seat, withGames);
  }
  // The screen frame is not part of the height: its outer edge starts 3 pixels left of and above
  // the card.
  const int height = card.row.top - top;
  if (!print) {
    RECT frame{left - 2, top - 2, left + CardWidth(card.row.cw) - 1, card.row.top + 1};
    DrawEdge(dc, &frame, EDGE_RAISED, BF_RECT);
    InflateRect(&frame, 1, 1);
    DrawEdge(dc, &frame, EDGE_RAISED, BF_RECT);
  }
  return height;
}
