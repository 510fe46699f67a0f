#include "payments.h"

#include <algorithm>
#include <climits>

#include "pattern_text.h"

namespace {

// Players with money to move whose fewest payments are searched for exactly: 2^16
// subsets at most.
constexpr int EXACT_PARTIES = 16;

struct Party {
  int index;
  int64_t amount;
};

// Within one group that adds up to 0: the largest debt pays the largest claim until
// nothing is left, each payment clearing at least one of the two, so a group of n
// players needs n - 1 payments at most (the last clears both).
void SettleGroup(std::vector<Party> group, std::vector<Payment>* payments) {
  for (;;) {
    auto payer = std::min_element(group.begin(), group.end(),
                                  [](const Party& a, const Party& b) { return a.amount < b.amount; });
    auto payee = std::max_element(group.begin(), group.end(),
                                  [](const Party& a, const Party& b) { return a.amount < b.amount; });
    if (payer == group.end() || payer->amount >= 0 || payee->amount <= 0) return;
    const int64_t cents = std::min(-payer->amount, payee->amount);
    payments->push_back({payer->index, payee->index, cents});
    payer->amount += cents;
    payee->amount -= cents;
  }
}

// The most groups adding up to 0 that the parties split into: n players in g groups
// settle in n - g payments, the fewest there are. Subset by subset, the most groups
// among the players of the subset; a subset that adds up to 0 closes one more.
std::vector<std::vector<Party>> ZeroGroups(const std::vector<Party>& parties) {
  const int n = static_cast<int>(parties.size());
  const uint32_t full = (1u << n) - 1;
  std::vector<int64_t> sum(full + 1, 0);
  std::vector<uint8_t> groups(full + 1, 0);
  for (uint32_t mask = 1; mask <= full; ++mask) {
    const int low = __builtin_ctz(mask);
    sum[mask] = sum[mask & (mask - 1)] + parties[low].amount;
    uint8_t best = 0;
    for (uint32_t rest = mask; rest; rest &= rest - 1) {
      const uint32_t without = mask & ~(rest & (0u - rest));
      if (groups[without] > best) best = groups[without];
    }
    groups[mask] = static_cast<uint8_t>(best + (sum[mask] == 0 ? 1 : 0));
  }
  // Take players off one at a time keeping the count; each time the players left add up
  // to 0, those taken since the last time form a group.
  std::vector<std::vector<Party>> out(1);
  uint32_t mask = full;
  while (mask) {
    const uint8_t closes = sum[mask] == 0 ? 1 : 0;
    for (uint32_t rest = mask; rest; rest &= rest - 1) {
      const uint32_t bit = rest & (0u - rest);
      if (groups[mask & ~bit] + closes != groups[mask]) continue;
      out.back().push_back(parties[__builtin_ctz(bit)]);
      mask &= ~bit;
      break;
    }
    if (mask && sum[mask] == 0) out.emplace_back();
  }
  return out;
}

}  // namespace

std::vector<Payment> SettlePayments(const std::vector<int64_t>& amounts) {
  std::vector<Party> parties;
  for (size_t i = 0; i < amounts.size(); ++i)
    if (amounts[i] != 0) parties.push_back({static_cast<int>(i), amounts[i]});

  std::vector<Payment> payments;
  // A loser who owes exactly what a winner is owed pays him: some fewest settlement
  // always has that payment, and it leaves fewer players to search.
  for (size_t i = 0; i < parties.size(); ++i) {
    if (parties[i].amount >= 0) continue;
    for (size_t j = 0; j < parties.size(); ++j) {
      if (parties[j].amount != -parties[i].amount) continue;
      payments.push_back({parties[i].index, parties[j].index, parties[j].amount});
      parties[i].amount = parties[j].amount = 0;
      break;
    }
  }
  parties.erase(std::remove_if(parties.begin(), parties.end(),
                               [](const Party& p) { return p.amount == 0; }),
                parties.end());

  if (static_cast<int>(parties.size()) <= EXACT_PARTIES) {
    for (std::vector<Party>& group : ZeroGroups(parties)) SettleGroup(std::move(group), &payments);
  } else {
    SettleGroup(parties, &payments);
  }
  std::sort(payments.begin(), payments.end(), [](const Payment& a, const Payment& b) {
    if (a.cents != b.cents) return a.cents > b.cents;
    if (a.payer != b.payer) return a.payer < b.payer;
    return a.payee < b.payee;
  });
  return payments;
}

std::vector<Payment> RoundPayments(const RoundSettlement& settlement) {
  return SettlePayments(std::vector<int64_t>(settlement.money, settlement.money + ROUND_MAX_PLAYERS));
}

std::string MoneyText(int64_t cents) {
  const uint64_t magnitude = cents < 0 ? 0 - static_cast<uint64_t>(cents) : static_cast<uint64_t>(cents);
  const uint64_t whole = magnitude / 100;
  char text[64] = "";
  FormatMoney(text, sizeof text, whole > INT_MAX ? INT_MAX : static_cast<int>(whole),
              static_cast<int>(magnitude % 100));
  return text;
}

std::string PaymentText(std::string_view pattern, std::string_view payer, std::string_view payee,
                        int64_t cents) {
  const std::string amount = MoneyText(cents);
  return FillPattern(pattern, {payer, payee, amount});
}
