/*
 * Turns a bot level into a fixed profile and drives taps from it. makeBot seeds the bot's own
 * generator and sets its first wait, botAct counts that wait down each frame and then calls
 * tapOnce, and playDay alternates day steps with bot acts until the session ends. tapOnce tries
 * jobs in a fixed priority and makes at most one tap per call: boiler, happenings, group
 * check-ins, skills, the most urgent request, pests, temperatures, stains, then the wash.
 */
#include "engine/day/bot.hpp"

#include <algorithm>

#include "engine/day/groups.hpp"
#include "engine/day/guests.hpp"
#include "engine/day/happenings.hpp"
#include "engine/day/staff.hpp"
#include "engine/day/step.hpp"
#include "engine/day/upkeep.hpp"

namespace pirel {

std::optional<BotLevel> botLevelFromName(std::string_view name) {
  if (name == "idle") return BotLevel::Idle;
  if (name == "novice") return BotLevel::Novice;
  if (name == "average") return BotLevel::Average;
  if (name == "expert") return BotLevel::Expert;
  return std::nullopt;
}

std::string_view botLevelName(BotLevel level) {
  switch (level) {
    case BotLevel::Idle: return "idle";
    case BotLevel::Novice: return "novice";
    case BotLevel::Average: return "average";
    case BotLevel::Expert: return "expert";
  }
  // Reached only for a value outside the enum.
  return "idle";
}

BotProfile botProfile(BotLevel level) {
  switch (level) {
    case BotLevel::Idle:
      // A reaction of 1e9 seconds with every job off means this profile never taps. botAct also
      // returns early for Idle before using it.
      return {.reaction = 1e9, .serve = false, .guide = false, .clean = false, .pests = false, .temps = false, .wash = false,
              .skills = false, .happenings = false, .groups = false, .boilerHits = 0, .boilerBelow = 0, .washAt = 99};
    case BotLevel::Novice:
      return {.reaction = 1.4, .serve = true, .guide = true, .clean = true, .pests = false, .temps = false, .wash = true,
              .skills = false, .happenings = true, .groups = true, .boilerHits = 1, .boilerBelow = 0, .washAt = 14};
    case BotLevel::Average:
      return {.reaction = 0.7, .serve = true, .guide = true, .clean = true, .pests = true, .temps = true, .wash = true,
              .skills = true, .happenings = true, .groups = true, .boilerHits = 2, .boilerBelow = 25, .washAt = 10};
    case BotLevel::Expert:
      return {.reaction = 0.3, .serve = true, .guide = true, .clean = true, .pests = true, .temps = true, .wash = true,
              .skills = true, .happenings = true, .groups = true, .boilerHits = 3, .boilerBelow = 45, .washAt = 6};
  }
  // Reached only for a value outside the enum; it falls back to the idle profile.
  return botProfile(BotLevel::Idle);
}

Bot makeBot(BotLevel level, std::uint32_t seed) {
  Bot b;
  b.level = level;
  b.profile = botProfile(level);
  b.rng = Mulberry32(seed);
  // The first tap comes after one full reaction time.
  b.wait = b.profile.reaction;
  return b;
}

namespace {

bool tapOnce(const BotProfile& p, GameSave& save, DaySession& s) {
  // Repairs when broken, or, for levels with a threshold, when the boiler is at or below it and
  // also at most 75. With Expert's 45, a boiler at 40 is repaired and one at 50 is not.
  if (s.broken || (p.boilerBelow > 0 && s.boiler <= p.boilerBelow && s.boiler <= 75)) {
    // Novice has no threshold, so it repairs only a broken boiler, using one valve hit.
    if (p.boilerHits > 0 || s.broken) {
      repairBoiler(s, p.boilerHits);
      return true;
    }
  }
  if (p.happenings) {
    for (const auto& h : s.haps) {
      // Only the first unfinished happening is tried. The tap counts when tapHappening returns
      // non-null.
      if (!h.done) return tapHappening(save, s, h.id) != nullptr;
    }
  }
  if (p.groups) {
    for (const auto& g : s.groups) {
      if (!g.checked) return checkInGroup(save, s, g.id);
    }
  }
  if (p.skills) {
    // Counts stains plus pests across rooms, rooms outside their temperature band, and waiting
    // requests that are not help requests. These counts decide which ready skill, if any, to
    // spend.
    std::size_t spots = 0, asks = 0, off = 0;
    for (const auto& r : s.rooms) {
      spots += r.spots.size() + r.bugs.size();
      if (!inBand(r)) ++off;
    }
    for (const auto& g : s.custs) {
      if (!g.gone() && g.req && !g.req->help()) ++asks;
    }
    if (spots >= 4 && skillReady(save, s, "clean")) return useSkill(save, s, "clean") >= 0;
    if ((s.broken || off >= 2) && skillReady(save, s, "turbo")) return useSkill(save, s, "turbo") >= 0;
    if (asks >= 3 && skillReady(save, s, "feast")) return useSkill(save, s, "feast") >= 0;
  }
  // The request closest to running out.
  const Guest* pick = nullptr;
  // The request with the lowest t/max fraction wins, and on a tie the earliest in s.custs is kept.
  // Requests with a max of 0 or less are skipped.
  double best = 2;
  for (const auto& g : s.custs) {
    if (g.gone() || !g.req || g.req->max <= 0) continue;
    const bool help = g.req->help();
    // A help request needs the guide job. Any other request needs the serve job and the requested
    // item in stock.
    if (help ? !p.guide : (!p.serve || stockOf(save, g.req->k) <= 0)) continue;
    const double f = g.req->t / g.req->max;
    if (f < best) {
      best = f;
      pick = &g;
    }
  }
  if (pick) return serve(save, s, pick->id, false);
  if (p.pests) {
    for (const auto& r : s.rooms) {
      if (!r.bugs.empty()) return catchPest(s, r.id, r.bugs.front().id, false);
    }
  }
  if (p.temps) {
    for (const auto& r : s.rooms) {
      if (!inBand(r) && fixTemperature(s, r.id)) return true;
    }
  }
  if (p.clean) {
    for (const auto& r : s.rooms) {
      if (!r.spots.empty()) return cleanStain(save, s, r.id, r.spots.front().id, false);
    }
  }
  // The wash starts only from washAt used towels, and counts as a tap only when startWash
  // succeeds.
  if (p.wash && s.dirty >= p.washAt && startWash(s)) return true;
  return false;
}

}  // namespace

bool botAct(Bot& bot, GameSave& save, DaySession& s, double dt) {
  if (bot.level == BotLevel::Idle || s.ended) return false;
  bot.wait -= dt;
  if (bot.wait > 0) return false;
  const bool acted = tapOnce(bot.profile, save, s);
  // After a tap the next one takes a reaction; with nothing to do the bot looks again soon.
  bot.wait = acted ? bot.profile.reaction * (0.7 + 0.6 * bot.rng()) : 0.25;
  if (acted) bot.taps += 1;
  return acted;
}

void playDay(Bot& bot, GameSave& save, DaySession& s, double dt) {
  // Each frame steps the day, drops its events and then lets the bot act with the same dt. The
  // loop ends only once stepDay sets s.ended.
  while (!s.ended) {
    stepDay(save, s, dt);
    s.events.clear();
    botAct(bot, save, s, dt);
  }
}

}  // namespace pirel
