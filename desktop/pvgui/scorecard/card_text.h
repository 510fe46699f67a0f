// Texts of the card and the panel: string-table texts by id, and the fixed words.
#pragma once

#include <cstddef>
#include <string_view>

#include "records.h"

constexpr std::string_view CARD_TEXT_HOLE = "HOLE";
constexpr std::string_view CARD_TEXT_OUT = "OUT";
constexpr std::string_view CARD_TEXT_IN = "  IN";
constexpr std::string_view CARD_TEXT_TOT = "TOT";
constexpr std::string_view CARD_TEXT_HCP = "HCP";
constexpr std::string_view CARD_TEXT_NET = "NET";
constexpr std::string_view CARD_TEXT_PAR = "PAR";
constexpr std::string_view CARD_TEXT_HANDICAP = "HANDICAP";
constexpr std::string_view CARD_TEXT_PRESS = "  press";
constexpr std::string_view CARD_TEXT_OPT_HANDICAP = "hdcp ";
constexpr std::string_view CARD_TEXT_OPT_CARRYOVERS = "carryovers";

// Holds one string-table text; empty for id 0 or a missing string.
struct CardResText {
  char text[256];
  std::string_view View() const { return text; }
};
CardResText CardText(unsigned id);

// The label of a seat: the player's short name, or "Player %d" from the string table
// with the seat number (1 to 4) when the player cannot be read.
struct SeatName {
  char text[64];
  std::string_view View() const { return text; }
};
SeatName SeatPlayerName(const RoundRecord& round, int seat);

// The label of a game row or line: "  press" for a press, else the game's name.
std::string_view GameLabel(const GameEntry& game);
