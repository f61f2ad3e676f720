#pragma once
// Whole business days played headless: the day start, the day with a bot, the settlement and the
// close of the evening, in the order the game runs them. Used by `pirel-cli simulate`, the
// settlement benchmark and the long-run tests. Decisions the rules leave to the player go through
// hooks, so a caller can plug in its own habits.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/day/bot.hpp"
#include "engine/evening/settle.hpp"
#include "engine/meta/clock.hpp"

namespace pirel {

struct SimHooks {
  // A closed day (the bathhouse closed by order): must advance the record by one day. Without
  // one, the simulation runs the closed day's rule (runClosedDay).
  std::function<void(GameSave&, const Clock&)> closedDay;
  // The morning after the begin-day steps (strike answers, restock, member days...).
  std::function<void(GameSave&, const Clock&)> morning;
  // The hub after the evening chain (purchases, roulette...).
  std::function<void(GameSave&, const Clock&)> evening;
};

struct SimDay {
  bool closed = false;             // a closed day ran instead of a business day
  std::optional<DayReport> report; // the settled business day
  EveningClose close;
  std::int64_t missionsPaid = 0;   // paid automatically at the day start
};

// Plays the record's next day. `seed` seeds the day and the bot; the clock is the moment the day
// starts. Choices asked before a story day take their first option.
SimDay simulateDay(GameSave& save, BotLevel level, std::uint32_t seed, const Clock& clock, const SimHooks& hooks = {},
                   double dt = 0.1);

// The habits a bot keeps between days (restock, strike answers, purchases, roulette), the evening's
// draws seeded from `seed`; an idle bot keeps none.
SimHooks botHabits(BotLevel level, std::uint32_t seed);

// The clock one day later (same time of day).
Clock nextDayClock(const Clock& clock);

}  // namespace pirel
