// DrawGamesPanel: money totals per player on the left with the payments that settle
// them, one line per game on the right.
#include <algorithm>
#include <array>
#include <string>

#include "bounded_text.h"
#include "card_cells.h"
#include "card_colors.h"
#include "card_gdi.h"
#include "card_text.h"
#include "games/game_engine.h"
#include "games/payments.h"
#include "lcwin.h"
#include "resources/resource.h"
#include "resources/settle_up_ids.h"
#include "scorecard.h"

namespace {

struct PanelColumn {
  unsigned heading;  // string-table id; 0 = none
  int width;         // nominal, in character widths
  int x;             // from the panel's left edge, in character widths
};

constexpr std::array<PanelColumn, 10> COLUMNS = {{
    {IDS_GAME_TOTALS, 12, 1},
    {0, 6, 12},
    {0, 12, 18},
    {IDS_GAME, 15, 30},
    {IDS_PLAYER_1, 8, 47},
    {IDS_PLAYER_2, 8, 57},
    {IDS_PLAYER_3, 8, 67},
    {IDS_PLAYER_4, 8, 77},
    {IDS_WAGER, 12, 87},
    {IDS_OPTIONS, 14, 99},
}};
constexpr int COLUMN_NAME = 0;
constexpr int COLUMN_WORD = 1;
constexpr int COLUMN_MONEY = 2;
constexpr int COLUMN_GAME = 3;
constexpr int COLUMN_FIRST_PLAYER = 4;
constexpr int COLUMN_WAGER = 8;
constexpr int COLUMN_OPTIONS = 9;

struct PanelWriter {
  HDC dc;
  int left;
  int cw;
  RECT row;

  // Text at the column's x, clipped to the row, the cell itself not filled.
  void Text(int column, std::string_view text) const {
    ExtTextOutA(dc, left + COLUMNS[column].x * cw, row.top + 1, ETO_CLIPPED, &row, text.data(),
                static_cast<UINT>(text.size()), nullptr);
  }
  void Down(int pitch) {
    row.top += pitch;
    row.bottom += pitch;
  }
};

// A closed outline from (left - 1, top) across to the right edge and down to bottom.
void Outline(HDC dc, int left, int top, int right, int bottom) {
  const POINT points[5] = {{left - 1, top}, {right, top}, {right, bottom}, {left - 1, bottom},
                           {left - 1, top}};
  Polyline(dc, points, 5);
}

bool SeatPlaysAnyGame(const RoundRecord& round, int seat, int games) {
  for (int k = 0; k < games; ++k)
    if (round.games[k].seatFlags[seat] != 0) return true;
  return false;
}

std::string OptionsText(const GameEntry& game) {
  std::string text;
  if (game.options & GAME_OPT_HANDICAP) text += CARD_TEXT_OPT_HANDICAP;
  if (game.options & GAME_OPT_CARRYOVERS) text += CARD_TEXT_OPT_CARRYOVERS;
  return text;
}

}  // namespace

void DrawGamesPanel(HDC dc, int left, int top, int /*right*/, int /*bottom*/, int print,
                    int roundId) {
  if (roundId == 0) return;
  RoundRecord round{};
  if (!LcWinGetRecordByID(RECORD_ROUND, &round, roundId)) return;
  const int games = RoundGameCount(round);
  if (games == 0) return;
  SIZE zero{};
  if (!GetTextExtentPoint32A(dc, "0", 1, &zero)) return;
  const int cw = zero.cx;
  const int pitch = zero.cy + 2;
  const int width = CardWidth(cw);

  CourseRecord course{};
  const bool haveCourse = round.courseId != 0 &&
                          LcWinGetRecordByID(RECORD_COURSE, &course, round.courseId) != 0;
  ScopedScoringCourse scoring(haveCourse ? &course : nullptr);
  const CardColors colors = PanelColorsFor(dc, print);
  SavedTextState savedText(dc);
  PenHandle pen(CreatePen(PS_SOLID, 0, colors.grid));
  SelectedObject selectedPen(dc, pen.Get());

  // Heading band.
  UseColors(dc, colors.headerText, colors.headerBack);
  PanelWriter band{dc, left, cw, RECT{left, top, left + width, top + pitch}};
  FillSolid(dc, band.row, colors.headerBack);
  for (int c = 0; c < static_cast<int>(COLUMNS.size()); ++c) {
    const int seat = c - COLUMN_FIRST_PLAYER;
    if (seat >= 0 && seat < ROUND_MAX_PLAYERS) {
      PlayerRecord player{};
      const int id = round.players[seat].playerId;
      if (id != 0 && LcWinGetRecordByID(RECORD_PLAYER, &player, id)) {
        band.Text(c, FieldText(player.shortName));
        continue;
      }
    }
    band.Text(c, CardText(COLUMNS[c].heading).View());
  }
  Outline(dc, left, top, left + width, top + pitch);

  UseColors(dc, colors.bodyText, colors.bodyBack);

  // Every game settled once for every seat; both blocks read from it.
  RoundSettlement settled{};
  SettleRound(round, -1, &settled);

  // Totals block: won, lost or even, and the money, for every player in a game.
  PanelWriter totals{dc, left, cw, RECT{left, top + pitch + 1, left + width, top + 2 * pitch + 1}};
  for (int s = 0; s < ROUND_MAX_PLAYERS; ++s) {
    if (round.players[s].playerId == 0 || !SeatPlaysAnyGame(round, s, games)) continue;
    totals.Text(COLUMN_NAME, SeatPlayerName(round, s).View());
    const int amount = settled.money[s];
    const int magnitude = amount < 0 ? -amount : amount;
    char money[64] = "";
    FormatMoney(money, sizeof money, magnitude / 100, magnitude % 100);
    const unsigned word = amount == 0 ? IDS_EVEN : amount > 0 ? IDS_WON : IDS_LOST;
    totals.Text(COLUMN_WORD, CardText(word).View());
    totals.Text(COLUMN_MONEY, money);
    totals.Down(pitch);
  }
  // Who pays whom, under the totals and ruled off from them: one payment a line, largest
  // first, or "All square"; clipped to the block, left of the games.
  if (totals.row.top > top + pitch + 1) {
    const int blockRight = left + (COLUMNS[COLUMN_GAME].x - 1) * cw;
    const POINT rule[2] = {{left - 1, totals.row.top}, {blockRight, totals.row.top}};
    Polyline(dc, rule, 2);
    PanelWriter lines{dc, left, cw, RECT{left, totals.row.top, blockRight, totals.row.bottom}};
    const std::vector<Payment> payments = RoundPayments(settled);
    const CardResText pattern = CardText(IDS_PAYS);
    for (const Payment& payment : payments) {
      lines.Text(COLUMN_NAME, PaymentText(pattern.View(), SeatPlayerName(round, payment.payer).View(),
                                          SeatPlayerName(round, payment.payee).View(),
                                          payment.cents));
      lines.Down(pitch);
    }
    if (payments.empty()) {
      lines.Text(COLUMN_NAME, CardText(IDS_ALL_SQUARE).View());
      lines.Down(pitch);
    }
    totals.row = lines.row;
  }
  const int heightA = totals.row.top - top;

  // Games block, one pixel lower: name, each player's result, wager and options.
  PanelWriter lines{dc, left, cw, RECT{left, top + pitch + 2, left + width, top + 2 * pitch + 2}};
  for (int k = 0; k < games; ++k) {
    const GameEntry& game = round.games[k];
    lines.Text(COLUMN_GAME, GameLabel(game));
    for (int s = 0; s < ROUND_MAX_PLAYERS; ++s) {
      if (game.seatFlags[s] == 0) continue;
      char result[32] = "";
      FormatGameResult(settled.results[k][s], result, sizeof result);
      lines.Text(COLUMN_FIRST_PLAYER + s, result);
    }
    char wager[64] = "";
    FormatMoney(wager, sizeof wager, game.wagerWhole, game.wagerCents);
    lines.Text(COLUMN_WAGER, wager);
    lines.Text(COLUMN_OPTIONS, OptionsText(game));
    lines.Down(pitch);
  }
  const int heightB = lines.row.top - top;

  // Column lines from "Game" rightwards, down to the longer block.
  const int height = std::max(heightA, heightB);
  for (int c = COLUMN_GAME; c < static_cast<int>(COLUMNS.size()); ++c) {
    const int x = left + (COLUMNS[c].x - 1) * cw;
    const POINT points[2] = {{x, top + height}, {x, top}};
    Polyline(dc, points, 2);
  }

  if (print) {
    Outline(dc, left, top, left + width, top + height);
  } else {
    RECT frame{left, top, left + width, top + height};
    InflateRect(&frame, 2, 2);
    DrawEdge(dc, &frame, EDGE_RAISED, BF_RECT);
    InflateRect(&frame, 1, 1);
    DrawEdge(dc, &frame, EDGE_RAISED, BF_RECT);
  }
}
