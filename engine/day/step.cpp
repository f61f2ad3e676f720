/*
 * Advances a running day by one clamped frame. While the day is open it releases each planned
 * arrival, regular, tour group and happening whose time has come, fires one-shot rushes and phase
 * markers by clock hour, then runs the upkeep, staff, delivery and guest blocks in a fixed order.
 * All blocks share the DaySession and GameSave and report through s.events. When the clock reaches
 * the day's length, every guest still present is sent home and the session is marked ended. After
 * that, stepDay, closeForToday and dropReward refuse to act.
 */
#include "engine/day/step.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/content/goods.hpp"
#include "engine/content/guests.hpp"
#include "engine/content/lookup.hpp"
#include "engine/day/combo.hpp"
#include "engine/day/goal.hpp"
#include "engine/day/groups.hpp"
#include "engine/day/guests.hpp"
#include "engine/day/happenings.hpp"
#include "engine/day/plan.hpp"
#include "engine/day/staff.hpp"
#include "engine/day/upkeep.hpp"
#include "engine/record/progression.hpp"

namespace pirel {

namespace {

// Appends n arrivals `spacing` seconds apart from now, cycling through the types: n=4 at 0.7 gives
// t, t+0.7, t+1.4 and t+2.1 with the first four types. The stable sort keeps the schedule in time
// order, which the front-only release loop in stepDay depends on.
void addRush(DaySession& s, int n, double spacing, std::span<const std::string_view> types) {
  for (int i = 0; i < n; ++i) {
    s.schedule.push_back({s.t + spacing * i, types[static_cast<std::size_t>(i) % types.size()]});
  }
  std::stable_sort(s.schedule.begin(), s.schedule.end(), [](const Arrival& a, const Arrival& b) { return a.at < b.at; });
}

// Each supplier the save has signed keeps a countdown in s.supT, indexed by its position in
// save.suppliers and created at `every` seconds. On reaching zero the countdown restarts at
// `every` without carrying the overshoot. Each delivered item gains `units`, and one event lists
// the items.
void deliveries(GameSave& save, DaySession& s, double dt) {
  for (const auto& sup : kSuppliers) {
    const auto pos = std::find(save.suppliers.begin(), save.suppliers.end(), sup.id);
    if (pos == save.suppliers.end()) continue;
    const auto k = static_cast<std::size_t>(pos - save.suppliers.begin());
    if (s.supT.size() <= k) s.supT.resize(k + 1, sup.every);
    s.supT[k] -= dt;
    if (s.supT[k] > 0) continue;
    s.supT[k] = sup.every;
    DayEvent ev{.k = "delivery", .n = sup.units, .sup = sup.id};
    for (auto item : supplierDeliveries(sup)) {
      addStock(save, item, sup.units);
      ev.items.push_back(item);
    }
    s.events.push_back(std::move(ev));
  }
}

}  // namespace

void stepDay(GameSave& save, DaySession& s, double dt) {
  // The NaN check must come first: std::clamp passes NaN through unchanged, which would poison the
  // clock.
  if (s.ended || std::isnan(dt)) return;
  dt = std::clamp(dt, 0.0, kMaxStep);
  s.t += dt;
  const double h = clockHour(s);
  // Taken after the clock moves, so the frame that crosses the day's length releases no more
  // arrivals or happenings.
  const bool open = s.t < s.len;

  if (open) {
    // One long frame can cover several due arrivals, so the loop drains every one at or before
    // now.
    while (!s.schedule.empty() && s.schedule.front().at <= s.t) {
      const auto type = s.schedule.front().type;
      s.schedule.erase(s.schedule.begin());
      spawnGuest(save, s, type);
    }
    while (!s.namedPlan.empty() && s.namedPlan.front().at <= s.t) {
      const Regular* r = findRegular(s.namedPlan.front().id);
      s.namedPlan.erase(s.namedPlan.begin());
      // An id with no regular is dropped from the plan without spawning anyone.
      if (!r) continue;
      Guest& g = spawnGuest(save, s, r->type);
      g.named = r->id;
      g.mood += 4;
      s.events.push_back({.k = "named", .cid = g.id, .p = r->id});
    }
    while (!s.groupPlan.empty() && s.groupPlan.front().at <= s.t) {
      const auto tour = s.groupPlan.front().id;
      s.groupPlan.erase(s.groupPlan.begin());
      groupArrives(save, s, tour);
    }
    celebrityArrives(save, s);
  }
  // Groups keep waiting or leaving even after closing time.
  groupsWaiting(save, s, dt);

  if (!s.rushFired && h >= 18) {
    s.rushFired = true;
    s.events.push_back({.k = "rush"});
    static constexpr std::array<std::string_view, 5> kTypes{"family", "sport", "regular", "couple", "solo"};
    // The rush grows one guest per 5 story days, up to 8: at story 12 that is 3 + 2 = 5 guests,
    // 0.7 s apart.
    addRush(s, 3 + std::min(5, save.story / 5), 0.7, kTypes);
  }
  if (!s.rush2Fired && save.story >= 28 && h >= 21) {
    s.rush2Fired = true;
    s.events.push_back({.k = "rush"});
    static constexpr std::array<std::string_view, 6> kTypes{"office", "night", "couple", "gamer", "student", "foreigner"};
    // The late rush grows one guest per 8 days past day 28, up to 12: at day 44, floor(16 / 8) = 2
    // gives 5 guests.
    addRush(s, 3 + std::min(9, static_cast<int>(std::floor((save.day - 28) / 8.0))), 0.6, kTypes);
  }
  if (!s.lunchFired && h >= 12) {
    s.lunchFired = true;
    s.events.push_back({.k = "phase", .p = "lunch"});
  }
  if (!s.lateFired && h >= 22) {
    s.lateFired = true;
    s.events.push_back({.k = "phase", .p = "late"});
  }
  if (!s.closingFired && h >= s.closeHour - 0.5) {
    s.closingFired = true;
    s.events.push_back({.k = "closing"});
  }

  // The boiler runs before the rooms, so a breakdown this frame already changes the rooms' drift
  // in this frame.
  skillCooldowns(s, dt);
  comboTimers(s, dt);
  boilerStep(save, s, dt);
  roomsStep(save, s, dt);
  doorStep(save, s, dt);
  bokheeStep(save, s, dt);
  soraStep(save, s, dt, h);
  laundryAndPestsStep(save, s, dt);
  // Uses the smell flag that the laundry block set just above; guests entering or inside lose 0.35
  // mood per second.
  if (s.smelly) {
    for (auto& g : s.custs) {
      if (g.state == GuestState::Enter || g.state == GuestState::In) g.mood -= 0.35 * dt;
    }
  }
  deliveries(save, s, dt);
  albaStep(save, s, dt);

  if (open) {
    while (!s.hapPlan.empty() && s.hapPlan.front().at <= s.t) {
      const auto kind = s.hapPlan.front().id;
      s.hapPlan.erase(s.hapPlan.begin());
      startHappening(save, s, kind);
    }
  }
  flashStep(save, s, dt);
  happeningTimers(save, s, dt);

  updateGuests(save, s, dt, h);
  // Gone guests are pruned only once the list passes 120 entries; goneBefore is zeroed along with
  // that pruning.
  if (s.custs.size() > 120) {
    std::erase_if(s.custs, [](const Guest& g) { return g.gone(); });
    s.goneBefore = 0;
  }

  // Goals of type "leaveMax" and "stars" are never marked done here.
  if (!s.goalDone && s.goal.t != "leaveMax" && s.goal.t != "stars" && goalProgress(save, s).done) {
    s.goalDone = true;
    s.events.push_back({.k = "goal"});
  }

  // The room is left before the guest goes home, for every guest not already gone; ended then
  // makes later steps return at once.
  if (s.t >= s.len) {
    for (std::size_t i = 0; i < s.custs.size(); ++i) {
      Guest& g = s.custs[i];
      if (g.gone()) continue;
      leaveRoom(s, g);
      goHome(save, s, g);
    }
    s.ended = true;
  }
}

// Example: with a day length of 600, closing before t = 570 counts as early.
bool closingEarly(const DaySession& s) { return !s.ended && s.t < 0.95 * s.len; }

bool closeForToday(DaySession& s) {
  if (s.ended) return false;
  if (closingEarly(s)) s.quit = true;
  // max keeps the clock from moving back when it has already passed the day's length.
  s.t = std::max(s.t, s.len);
  return true;
}

std::optional<std::int64_t> dropReward(GameSave& save, DaySession& s, std::string_view kind, int value) {
  if (s.ended) return std::nullopt;
  if (kind == "coin") {
    if (value <= 0) return std::nullopt;
    return credit(s, value, true);
  }
  if (kind == "heart") {
    s.bonusTrust += 1;
    return 0;
  }
  if (kind == "egg") {
    int& eggs = save.stock["egg"];
    // Adds 5 eggs up to 99 but never lowers a larger stock: 97 becomes 99, and 120 stays 120.
    eggs = std::max(eggs, std::min(99, eggs + 5));
    return 0;
  }
  if (kind == "wallet") {
    s.bonusTrust += 2;
    moodTo(s, {}, 3);
    return credit(s, 3000, false);
  }
  return std::nullopt;
}

}  // namespace pirel
