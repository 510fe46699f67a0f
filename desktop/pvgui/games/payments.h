// Who pays whom: the fewest payments that settle what a group of players won and lost,
// and the text of one payment. Platform-free.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game_engine.h"

struct Payment {
  int payer;      // indexes into the amounts settled
  int payee;
  int64_t cents;  // > 0
};

// Amounts in hundredths, won (+) and lost (-), adding up to 0. Every payer pays exactly
// what he lost and every payee receives what he won, in as few payments as possible
// (up to 16 players at once with money to move; more are settled largest debt to largest
// claim, at most one payment fewer than the players). Largest payment first; equal ones
// in the order of their payers, then payees. Amounts that do not add up to 0 leave the
// difference unpaid.
std::vector<Payment> SettlePayments(const std::vector<int64_t>& amounts);

// The payments that settle one round's Game Totals, between its seats (payer and payee
// are seat indexes).
std::vector<Payment> RoundPayments(const RoundSettlement& settlement);

// "SandP pays PatP $30.00": the pattern's three placeholders (%s) filled with the payer,
// the payee and the amount as currency.
std::string PaymentText(std::string_view pattern, std::string_view payer, std::string_view payee,
                        int64_t cents);

// An amount of hundredths as currency text without its sign.
std::string MoneyText(int64_t cents);
