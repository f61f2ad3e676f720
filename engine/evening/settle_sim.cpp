#include "engine/evening/settle_sim.hpp"

#include <algorithm>

#include "engine/day/plan.hpp"
#include "engine/meta/missions.hpp"
#include "engine/record/progression.hpp"
#include "engine/story/regulars.hpp"
#include "engine/story/story.hpp"

namespace pirel {

Clock nextDayClock(const Clock& clock) { return {clock.nowMs + 86400000.0, addDays(clock.today, 1)}; }

namespace {

// The closed day as the morning runs it, for callers without their own: the fixed costs without
// fuel (never below 0), a league day that earns nothing, one closed day less.
void closedDayDefault(GameSave& save, const Clock&) {
  const DayCosts c = dayCosts(save, CostInput{});
  save.money = std::max<std::int64_t>(0, save.money - (c.rent + c.wages));
  if (save.story >= kLeagueFromStory) {
    const auto r = leagueDay(save.league, LeagueDayInput{}, gradeOf(save));
    if (r.end) save.money += r.end->prize;
  }
  save.closed -= 1;
  save.day = std::min(100000, save.day + 1);
}

}  // namespace

SimDay simulateDay(GameSave& save, BotLevel level, std::uint32_t seed, const Clock& clock, const SimHooks& hooks, double dt) {
  SimDay out;
  beginDayRooms(save);
  if (closedDayDue(save)) {
    (hooks.closedDay ? hooks.closedDay : closedDayDefault)(save, clock);
    save.lastSeen = clock.nowMs;
    out.closed = true;
    return out;
  }
  out.missionsPaid = beginDayMissions(save);
  if (const auto choice = choiceDue(save)) {
    applyChoice(save, *choice, *choice == "dir" ? kDirections[0] : kEndings[0]);
  }
  if (hooks.morning) hooks.morning(save, clock);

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
