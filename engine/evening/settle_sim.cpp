/*
 * Plays one business day of a save without a screen, in the game's order. It starts the day's
 * rooms, then runs either the closed-day rule or the missions, any pending story choice, the
 * morning hook, day planning, bot play, settlement, the evening close and finally the evening
 * hook. botHabits builds hooks whose evening draws share one generator across days, and
 * nextDayClock gives the clock for the next call.
 */
#include "engine/evening/settle_sim.hpp"

#include <memory>

#include "engine/day/plan.hpp"
#include "engine/evening/evening_bot.hpp"
#include "engine/meta/closed_day.hpp"
#include "engine/meta/missions.hpp"
#include "engine/record/progression.hpp"
#include "engine/story/regulars.hpp"
#include "engine/story/story.hpp"

namespace pirel {

Clock nextDayClock(const Clock& clock) { return {clock.nowMs + 86400000.0, addDays(clock.today, 1)}; }

SimHooks botHabits(BotLevel level, std::uint32_t seed) {
  SimHooks hooks;
  // An idle bot gets empty hooks, so simulateDay skips both the morning and the evening steps.
  if (level == BotLevel::Idle) return hooks;
  // The hooks are copied around; the draws they share must go on from one evening to the next.
  auto draws = std::make_shared<Mulberry32>(seed ^ 0x5bd1e995u);
  hooks.morning = [](GameSave& s, const Clock& c) { botMorning(s, c.today); };
  hooks.evening = [draws](GameSave& s, const Clock&) { botEvening(s, [draws] { return (*draws)(); }); };
  return hooks;
}

SimDay simulateDay(GameSave& save, BotLevel level, std::uint32_t seed, const Clock& clock, const SimHooks& hooks, double dt) {
  SimDay out;
  beginDayRooms(save);
  // A closed day returns early, with no missions paid, no report and no evening close.
  if (closedDayDue(save)) {
    if (hooks.closedDay) hooks.closedDay(save, clock);
    else runClosedDay(save);
    save.lastSeen = clock.nowMs;
    out.closed = true;
    return out;
  }
  out.missionsPaid = beginDayMissions(save);
  if (const auto choice = choiceDue(save)) {
    applyChoice(save, *choice, *choice == "dir" ? kDirections[0] : kEndings[0]);
  }
  if (hooks.morning) hooks.morning(save, clock);

  // Mixing in the day number gives each day its own seed from one caller seed; the product wraps
  // in 32 bits.
  const std::uint32_t daySeed = seed ^ (static_cast<std::uint32_t>(save.day) * 2654435761u);
  DaySession s = planDay(save, daySeed, clock.today);
  Bot bot = makeBot(level, daySeed ^ 0x9E3779B9u);
  playDay(bot, save, s, dt);
  out.report = settleDay(save, s, clock);
  save.lastSeen = clock.nowMs;
  if (out.report->guest1997Due) grantEasterEgg(save, "guest1997");
  out.close = closeEvening(save, *out.report);
  refreshMissions(save, false);
  if (hooks.evening) hooks.evening(save, clock);
  return out;
}

}  // namespace pirel
