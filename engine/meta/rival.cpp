/*
 * Runs the weekly sales showdown. Each played day, rivalDay adds the player's revenue and a
 * day-seeded rival revenue to running totals. After seven days it settles the week, pays the prize
 * into the save and zeroes the totals for the next round.
 */
#include "engine/meta/rival.hpp"

#include <algorithm>

#include "engine/day/plan.hpp"
#include "engine/record/random.hpp"

namespace pirel {

namespace {
constexpr std::int64_t kRivalMoneyMax = 10000000000;
}

// Example: 3 wins pays 160000; from 10 wins on, the prize stays at 300000.
std::int64_t rivalWinPrize(int wins) { return std::min<std::int64_t>(300000, 100000 + std::int64_t{20000} * wins); }

std::int64_t rivalDayRevenue(const GameSave& save, const LocalDate& today) {
  const double expected = plannedGuestCount(save, "mild", 1.15, true, today) * 10000.0 *
                          (2.9 + 0.12 * std::min(5, save.rival.wins));
  // Seeded only by the day, so replaying or reloading a day gives the rival the same revenue.
  Mulberry32 g(static_cast<std::uint32_t>(static_cast<std::int64_t>(save.day) * 7919 + 13));
  const double u = g();
  // The expected revenue is scaled by 0.85 + 0.3u and rounded to a multiple of 100.
  return roundToInt(expected * (0.85 + 0.3 * u) / 100) * 100;
}

std::optional<RivalWeekResult> rivalDay(GameSave& save, std::int64_t revenue, const LocalDate& today) {
  auto& r = save.rival;
  const std::int64_t theirs = rivalDayRevenue(save, today);
  // The clamp keeps both totals between 0 and ten billion, even with negative or huge daily
  // revenue.
  r.mine = std::clamp<std::int64_t>(r.mine + revenue, 0, kRivalMoneyMax);
  r.theirs = std::clamp<std::int64_t>(r.theirs + theirs, 0, kRivalMoneyMax);
  r.days += 1;
  if (r.days < kRivalWeekDays) return std::nullopt;
  // A tie counts as a win.
  RivalWeekResult out{.win = r.mine >= r.theirs, .mine = r.mine, .theirs = r.theirs};
  if (out.win) {
    r.wins = std::min(100000, r.wins + 1);
    out.prize = rivalWinPrize(r.wins);
    save.trust = std::min(1000000, save.trust + 10);
  } else {
    r.losses = std::min(100000, r.losses + 1);
    out.prize = kRivalLossPrize;
  }
  save.money += out.prize;
  r.days = 0;
  r.mine = 0;
  r.theirs = 0;
  return out;
}

std::string rivalRecordText(const TextState& texts, int wins, int losses) {
  return lookupText(texts, "rival.w", {{"n", numberText(wins, texts.code)}}) + " " +
         lookupText(texts, "rival.l", {{"n", numberText(losses, texts.code)}});
}

}  // namespace pirel
