/*
 * Writes the page's money table: a row for each player in a game with won, lost or even and an
 * amount, then a row for each payment. WriteMoneyTable settles the round once and both parts read
 * that result, so payments and totals rest on the same numbers. Names, string-table texts and
 * amounts are HTML-escaped before Cell puts them on the page.
 */
#include "scorecard/money_page_text.h"

#include <string>
#include <string_view>
#include <vector>

#include "bounded_text.h"
#include "games/game_engine.h"
#include "games/payments.h"
#include "lcwin.h"
#include "pattern_text.h"
#include "resources/resource.h"
#include "resources/settle_up_ids.h"

namespace {

constexpr std::string_view HEADER_COLOR = "#339933";
constexpr std::string_view BODY_COLOR = "white";

// The player's short name, or "Player %d" with the seat number; as HTML.
std::string SeatName(const RoundRecord& round, int seat, const PageTexts& texts) {
  PlayerRecord player{};
  const int id = round.players[seat].playerId;
  if (id != 0 && LcWinGetRecordByID(RECORD_PLAYER, &player, id))
    return HtmlEscape(FieldText(player.shortName));
  // Seats count from 0 and are shown from 1: seat 2 without a readable player becomes number 3.
  const std::string number = std::to_string(seat + 1);
  return HtmlEscape(FillPattern(texts(IDS_PLAYER_N), {number}));
}

bool PlaysAnyGame(const RoundRecord& round, int seat) {
  for (int k = 0; k < RoundGameCount(round); ++k)
    if (round.games[k].seatFlags[seat] != 0) return true;
  return false;
}

// The html goes out as it stands, so callers escape it first. The attributes follow the colour
// directly and need their own leading space, as in " colspan=3".
void Cell(HtmlPage& page, std::string_view color, std::string_view html,
          std::string_view attributes = {}) {
  page.Put("<td bgcolor=");
  page.Put(color);
  page.Put(attributes);
  page.Put(">");
  page.Put(html);
  page.Put("</td>\n");
}

}  // namespace

void WriteMoneyTable(HtmlPage& page, const RoundRecord& round, const PageTexts& texts) {
  if (RoundGameCount(round) == 0) return;
  RoundSettlement settled;
  SettleRound(round, -1, &settled);
  std::vector<int> seats;
  for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat)
    if (round.players[seat].playerId != 0 && PlaysAnyGame(round, seat)) seats.push_back(seat);
  // Leaves before the table tag is written, so a round whose games have no seated player adds
  // nothing to the page.
  if (seats.empty()) return;

  // The card's block above it: one line between them.
  page.Put("<br>\n<table bgcolor=\"white\" border=1 cellpadding=1 cellspacing=0>\n<tr>\n");
  Cell(page, HEADER_COLOR, HtmlEscape(texts(IDS_GAME_TOTALS)));
  Cell(page, HEADER_COLOR, "&nbsp;");
  Cell(page, HEADER_COLOR, "&nbsp;");
  page.Put("</tr>\n");
  for (int seat : seats) {
    const int amount = settled.money[seat];
    const int word = amount == 0 ? IDS_EVEN : amount > 0 ? IDS_WON : IDS_LOST;
    page.Put("<tr>\n");
    Cell(page, BODY_COLOR, SeatName(round, seat, texts));
    Cell(page, BODY_COLOR, HtmlEscape(texts(word)));
    // The non-breaking space joins after the escaping, which would otherwise turn its ampersand
    // into visible text.
    Cell(page, BODY_COLOR, HtmlEscape(MoneyText(amount)) + "&nbsp;", " align=\"right\"");
    page.Put("</tr>\n");
  }
  // Who pays whom, one payment a row across the table, largest first.
  const std::vector<Payment> payments = RoundPayments(settled);
  const std::string pattern = texts(IDS_PAYS);
  std::vector<std::string> lines;
  for (const Payment& p : payments) {
    // The names are escaped before they go into the line, the amount with the rest.
    const std::string amount = HtmlEscape(MoneyText(p.cents));
    lines.push_back(FillPattern(HtmlEscape(pattern),
                                {SeatName(round, p.payer, texts), SeatName(round, p.payee, texts),
                                 amount}));
  }
  if (lines.empty()) lines.push_back(HtmlEscape(texts(IDS_ALL_SQUARE)));
  for (const std::string& line : lines) {
    page.Put("<tr>\n");
    Cell(page, BODY_COLOR, line, " colspan=3");
    page.Put("</tr>\n");
  }
  page.Put("</table>\n");
}
