/*
 * Supplies the card's variable words: string-table texts, seat names and game labels. A seat name
 * comes from the player record, or else from a numbered pattern. Texts and names are returned in
 * buffers of their own, so a view of one lasts only as long as that object.
 */
#include "card_text.h"

#include <windows.h>

#include <charconv>

#include "bounded_text.h"
#include "games/game_engine.h"
#include "lcwin.h"
#include "kit/res_text.h"
#include "resources/resource.h"

CardResText CardText(unsigned id) {
  CardResText res{};
  LoadResText(id, res.text, sizeof res.text);
  return res;
}

SeatName SeatPlayerName(const RoundRecord& round, int seat) {
  SeatName name{};
  PlayerRecord player{};
  const int id = round.players[seat].playerId;
  if (id != 0 && LcWinGetRecordByID(RECORD_PLAYER, &player, id)) {
    CopyText(name.text, sizeof name.text, FieldText(player.shortName));
    return name;
  }
  // The table text is a pattern with one %d; it is filled in by hand so that the text
  // is never handed to a formatter.
  const CardResText pattern = CardText(IDS_PLAYER_N);
  const std::string_view text = pattern.View();
  char number[4];
  const auto end = std::to_chars(number, number + sizeof number, seat + 1).ptr;
  const std::string_view digits(number, static_cast<size_t>(end - number));
  const size_t at = text.find("%d");
  size_t n = 0;
  auto put = [&](std::string_view piece) {
    // Each piece goes behind the one before, within the space left: "Player %d" for seat 0 becomes
    // "Player 1".
    n += CopyText(name.text + n, sizeof name.text - n, piece);
  };
  if (at == std::string_view::npos) {
    put(text);
  } else {
    put(text.substr(0, at));
    put(digits);
    put(text.substr(at + 2));
  }
  return name;
}

std::string_view GameLabel(const GameEntry& game) {
  // A press from the first hole (index 0) keeps the game's name.
  if ((game.options & GAME_OPT_PRESS) && game.firstHole != 0) return CARD_TEXT_PRESS;
  return GameTypeName(game.gameType);
}
