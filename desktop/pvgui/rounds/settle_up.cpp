/*
 * Turns round ids into a money total per player, then into display strings, then into clipboard
 * text. SettleUpRounds does the reading and adding up; SettleUpTextOf and SettleUpPlainText only
 * format what they are handed, so window and clipboard share the same words. Inside SettleUpRounds
 * the order of steps counts: totals, then names, then the sort, and the payments last, because
 * they point at players by index.
 */
#include "rounds/settle_up.h"

#include <algorithm>
#include <unordered_map>

#include "core/course_cache.h"
#include "games/game_engine.h"
#include "lcwin.h"
#include "pattern_text.h"
#include "record_readings.h"
#include "resources/resource.h"
#include "resources/settle_up_ids.h"

namespace {

std::string PlayerName(int32_t playerId, const PageTexts& texts) {
  PlayerRecord player{};
  if (LcWinGetRecordByID(RECORD_PLAYER, &player, playerId))
    return std::string(PlayerDisplayName(player));
  return FillPattern(texts(IDS_PLAYER_N), {std::to_string(playerId)});
}

}  // namespace

SettleUp SettleUpRounds(const std::vector<int32_t>& roundIds, const PageTexts& texts) {
  SettleUp out;
  CourseCache courses;
  // Maps a player id to his place in out.players, so a player who sits in different seats from
  // round to round still gets one row. The places hold only until the sort.
  std::unordered_map<int32_t, size_t> rowOf;
  RoundRecord round{};
  for (int32_t id : roundIds) {
    if (!LcWinGetRecordByID(RECORD_ROUND, &round, id)) continue;
    ++out.rounds;
    const int games = RoundGameCount(round);
    if (games == 0) continue;
    ++out.moneyRounds;
    // A named local, so that it stays in force through SettleRound and ends with the iteration.
    const ScopedScoringCourse scoring(courses.Find(round.courseId));
    RoundSettlement settled;
    SettleRound(round, -1, &settled);
    for (int seat = 0; seat < ROUND_MAX_PLAYERS; ++seat) {
      const int32_t playerId = round.players[seat].playerId;
      bool plays = false;
      // The seat flags decide who played, not the money: a player can take part and still finish
      // at zero.
      for (int k = 0; k < games && !plays; ++k) plays = round.games[k].seatFlags[seat] != 0;
      if (playerId == 0 || !plays) continue;
      // emplace leaves an existing entry alone, so size() counts only for a new id, where it is
      // the index push_back is about to fill.
      auto [at, added] = rowOf.emplace(playerId, out.players.size());
      if (added) out.players.push_back({playerId, {}, 0, 0});
      SettleUpPlayer& player = out.players[at->second];
      ++player.rounds;
      player.cents += settled.money[seat];
    }
  }
  // Must come before the sort, which breaks ties by name. Done here, it costs one record read per
  // player rather than one per round.
  for (SettleUpPlayer& player : out.players) player.name = PlayerName(player.playerId, texts);
  std::stable_sort(out.players.begin(), out.players.end(),
                   [](const SettleUpPlayer& a, const SettleUpPlayer& b) {
                     if (a.cents != b.cents) return a.cents > b.cents;
                     return a.name < b.name;
                   });
  // Built after the sort, so amounts[i] belongs to players[i] and the payments' indexes fit the
  // final order.
  std::vector<int64_t> amounts;
  for (const SettleUpPlayer& player : out.players) amounts.push_back(player.cents);
  out.payments = SettlePayments(amounts);
  return out;
}

SettleUpText SettleUpTextOf(const SettleUp& settle, const PageTexts& texts) {
  SettleUpText text;
  text.summary = FillPattern(texts(IDS_SETTLE_SUMMARY),
                             {std::to_string(settle.rounds), std::to_string(settle.moneyRounds)});
  for (int id : {IDS_SETTLE_COL_PLAYER, IDS_SETTLE_COL_ROUNDS, IDS_SETTLE_COL_RESULT,
                 IDS_SETTLE_COL_AMOUNT})
    text.headers.push_back(texts(id));
  for (const SettleUpPlayer& player : settle.players) {
    const int word = player.cents == 0 ? IDS_EVEN : player.cents > 0 ? IDS_WON : IDS_LOST;
    text.rows.push_back(
        {player.name, std::to_string(player.rounds), texts(word), MoneyText(player.cents)});
  }
  const std::string pattern = texts(IDS_PAYS);
  for (const Payment& p : settle.payments)
    text.payments.push_back(PaymentText(pattern, settle.players[static_cast<size_t>(p.payer)].name,
                                        settle.players[static_cast<size_t>(p.payee)].name, p.cents));
  if (text.payments.empty())
    text.payments.push_back(texts(settle.players.empty() ? IDS_SETTLE_NONE : IDS_ALL_SQUARE));
  return text;
}

std::string SettleUpPlainText(const SettleUpText& text) {
  std::string out = text.summary + "\r\n\r\n";
  auto line = [&](const std::vector<std::string>& cells) {
    for (size_t c = 0; c < cells.size(); ++c) {
      if (c > 0) out += '\t';
      out += cells[c];
    }
    out += "\r\n";
  };
  line(text.headers);
  for (const auto& row : text.rows) line(row);
  out += "\r\n";
  for (const std::string& payment : text.payments) out += payment + "\r\n";
  return out;
}
