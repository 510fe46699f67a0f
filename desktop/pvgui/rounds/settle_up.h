// Settling up a set of rounds: every player's money over the rounds' games and the
// fewest payments that settle it, as the Settle Up window shows it and copies it as
// text. Platform-free; the rounds are read through the database library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/html_writer.h"
#include "games/payments.h"

struct SettleUpPlayer {
  int32_t playerId;
  std::string name;
  int rounds;     // rounds in which he played a game
  int64_t cents;  // won (+) or lost (-) over them
};

struct SettleUp {
  int rounds = 0;       // rounds read
  int moneyRounds = 0;  // of them, rounds with games
  std::vector<SettleUpPlayer> players;  // who played a game: biggest winner first
  std::vector<Payment> payments;        // indexes into players
};

// The rounds by id (ids that cannot be read are left out), each settled on its course.
// Players are known by their records; a seat without a player id is left out. Names are
// the players' display names, or "Player %d" with the id from the texts when the record
// cannot be read.
SettleUp SettleUpRounds(const std::vector<int32_t>& roundIds, const PageTexts& texts);

// The window's texts: the summary line, the totals table and the payment lines.
struct SettleUpText {
  std::string summary;
  std::vector<std::string> headers;
  std::vector<std::vector<std::string>> rows;
  // "All square" when nothing moves; a note of its own when nobody played a game.
  std::vector<std::string> payments;
};
SettleUpText SettleUpTextOf(const SettleUp& settle, const PageTexts& texts);

// The same as plain text for the clipboard: the summary, the table with tabs between
// the cells, a blank line and the payments; CR LF line ends.
std::string SettleUpPlainText(const SettleUpText& text);
