/*
 * Simulates the rooms' physical upkeep each frame, along with the player's and staff's actions on
 * it. refreshFacts caches upgrade levels, perks, staff facts, item availability and part-timer
 * roles into s.facts. The boiler, drift, door and stain code reads those cached facts instead of
 * the save, so they stay stale until refreshFacts runs again. The boiler drains and is refilled by
 * Taesik; at zero it breaks, and heated rooms drift toward 22. Stains follow dirt, low hygiene
 * breeds pests, and dirty towels smell until washed; hygieneResult turns the day's statistics into
 * a hygiene change.
 */
#include "engine/day/upkeep.hpp"

#include <algorithm>
#include <cmath>

#include "engine/day/calendar.hpp"
#include "engine/day/combo.hpp"
#include "engine/day/happenings.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/values.hpp"

namespace pirel {

namespace {

bool coldDay(const DaySession& s) { return s.weather == "cold" || s.weather == "snow"; }

// Adds nothing to a room that already holds kMaxBugs. Otherwise it places the bug in the room's
// inner area, makes it a roach 60 % of the time, and flags the session's first bug in its event.
void addPest(DaySession& s, RoomState& r) {
  if (r.bugs.size() >= kMaxBugs) return;
  Bug b;
  b.id = s.nextId++;
  b.x = 0.15 + 0.7 * s.rng();
  b.y = 0.25 + 0.5 * s.rng();
  b.k = s.rng() < 0.6 ? "roach" : "flea";
  r.bugs.push_back(b);
  const bool first = !s.firstBug;
  s.firstBug = true;
  s.events.push_back({.k = "bug", .id = b.id, .room = r.id, .first = first});
}

bool faintRunning(const DaySession& s) {
  return std::any_of(s.haps.begin(), s.haps.end(), [](const Happening& h) { return h.k == "faint" && !h.done; });
}

}  // namespace

namespace {

StaffFacts staffFacts(const GameSave& save, std::string_view staff, std::string_view weather) {
  return {.works = staffWorks(save, staff), .effort = effort(save, staff), .speed = workSpeed(save, staff, weather)};
}

}  // namespace

// A part-timer keeps a role only when that role has a positive `every`. Pace grows 0.15 per level
// above 1, so level 3 gives 1.3.
void refreshFacts(const GameSave& save, DaySession& s) {
  DayFacts& f = s.facts;
  f.boilerLv = upLevel(save, "boiler");
  f.locker = upLevel(save, "locker");
  f.nightlamp = upLevel(save, "nightlamp") > 0;
  f.steam = upLevel(save, "steam") > 0;
  f.thermo = upLevel(save, "thermo") > 0;
  f.bell = upLevel(save, "bell") > 0;
  f.lounge = upLevel(save, "lounge") > 0;
  f.grpdesk = upLevel(save, "grpdesk") > 0;
  f.sign = upLevel(save, "sign");
  f.mop = upLevel(save, "mop");
  f.taesik = staffFacts(save, "taesik", s.weather);
  f.bokhee = staffFacts(save, "bokhee", s.weather);
  f.sora = staffFacts(save, "sora", s.weather);
  f.taesikOnDuty = staffOnDuty(save, "taesik");
  f.tkKeeper = hasPerk(save, "tk_keeper");
  f.tkGuard = hasPerk(save, "tk_guard");
  f.tkMaster = hasPerk(save, "tk_master");
  f.tkHeat = hasPerk(save, "tk_heat");
  f.bhFast = hasPerk(save, "bh_fast");
  f.bhRescue = hasPerk(save, "bh_rescue");
  f.bhWarm = hasPerk(save, "bh_warm");
  f.bhShop = hasPerk(save, "bh_shop");
  f.bhTip = hasPerk(save, "bh_tip");
  f.srAllday = hasPerk(save, "sr_allday");
  f.srClean = hasPerk(save, "sr_clean");
  f.srGuide = hasPerk(save, "sr_guide");
  f.srWash = hasPerk(save, "sr_wash");
  f.decor = decorScore(save);
  f.hanbok = outfitWearers(save, "hanbok");
  f.suit = outfitWearers(save, "suit");
  for (std::size_t i = 0; i < kItems.size(); ++i) f.itemOk[i] = itemAvailable(save, kItems[i].id, s.tags);
  f.alba.clear();
  for (const auto& a : save.alba) {
    const auto* role = findAlbaRole(a.role);
    f.alba.push_back({.role = role && role->every > 0 ? role : nullptr, .pace = 1 + 0.15 * (albaLevel(a.xp) - 1)});
  }
}

// While broken, only a working Taesik with the tk_master perk repairs the boiler: fixT counts down
// at his effort rate, then the boiler restarts at 35.
void boilerStep(GameSave& save, DaySession& s, double dt) {
  (void)save;
  const DayFacts& f = s.facts;
  const bool taesik = f.taesik.works;
  const double eff = taesik ? f.taesik.effort : 0;
  if (s.broken) {
    if (taesik && f.tkMaster) {
      s.fixT -= dt * eff;
      if (s.fixT <= 0) {
        s.boiler = 35;
        s.broken = false;
        s.fixT = 8;
        s.events.push_back({.k = "autoFix"});
      }
    }
    return;
  }
  const int b = f.boilerLv;
  const auto* hk = findHellKind(s.hell);
  // Example drain: boiler level 2 on a cold day loses 0.3 × 1.45 × 0.64 ≈ 0.28 points per second.
  s.boiler -= dt * 0.3 * (coldDay(s) ? 1.45 : 1) * (1 - 0.18 * b) * (f.steam ? 0.75 : 1) * (hk ? hk->boiler : 1);
  if (taesik) s.boiler += dt * 0.14 * eff * f.taesik.speed * (f.tkKeeper ? 1.4 : 1);
  // Only the top is capped here; the low end is handled by the break check below.
  s.boiler = std::min(100.0, s.boiler);
  // Only the front is checked, so planned break times are consumed in order; a zero level then
  // breaks below.
  if (!s.breaks.empty() && s.t >= s.breaks.front()) {
    s.breaks.erase(s.breaks.begin());
    s.boiler = 0;
  }
  // Below 28 a random breakdown may strike: at level 0 a 0.1 s frame has a 0.0012 chance, which
  // the tk_guard perk cuts to 40 %.
  if (s.boiler < 28 &&
      s.rng() < dt * 0.012 * (1 - 0.2 * b) * (taesik && f.tkGuard ? 0.4 : 1)) {
    s.boiler = 0;
  }
  // This is the only place where a zero level becomes broken; it also resets the combo and arms
  // the 8-second auto-repair timer.
  if (s.boiler <= 0) {
    s.boiler = 0;
    s.broken = true;
    s.combo = 0;
    s.events.push_back({.k = "break"});
    s.fixT = 8;
  }
}

namespace {

// The drift rate the boiler gives every room today.
double driftRate(const DaySession& s) {
  // Level 2 gives 0.85 degrees per second, or 1.105 with the heat perk while Taesik is on duty.
  const bool heat = s.facts.taesikOnDuty && s.facts.tkHeat;
  return (0.55 + 0.15 * s.facts.boilerLv) * (heat ? 1.3 : 1);
}

// A heated room with a broken boiler heads to min(set, 22) at a slow 0.3. It names "boiler" only
// when that target actually differs from the set point. An unheated room on a hot day aims 3 above
// its set point.
RoomDrift driftOf(const DaySession& s, const RoomState& r, double rate, bool hotWeather) {
  RoomDrift d{.target = static_cast<double>(r.set), .rate = rate, .why = ""};
  if (r.def->heated && s.broken) {
    d.target = std::min(r.set, 22);
    d.rate = 0.3;
    if (d.target != r.set) d.why = "boiler";
  } else if (!r.def->heated && hotWeather) {
    d.target = r.set + 3;
    d.why = "hot";
  }
  return d;
}

}  // namespace

RoomDrift roomDrift(const DaySession& s, const RoomState& r) { return driftOf(s, r, driftRate(s), s.weather == "hot"); }

void roomsStep(GameSave& save, DaySession& s, double dt) {
  // The same for every room in this step.
  const double rate = driftRate(s);
  const bool hotWeather = s.weather == "hot";
  const bool faintsPossible = s.t < s.len && !s.tutorial;
  for (auto& r : s.rooms) {
    const RoomDrift d = driftOf(s, r, rate, hotWeather);
    // The temperature moves toward the target without overshooting it: from 20 toward 24 at 0.85,
    // a 0.1 s frame adds 0.085.
    const double step = std::min(std::abs(d.target - r.cur), d.rate * dt);
    r.cur += d.target > r.cur ? step : -step;

    // A stain for every 17 points of dirt, up to kMaxSpots: grow while the next one is earned.
    // Below 16 points not even the first is (16 / 17 stays under 1 however it rounds), which is
    // most rooms in most frames, so they skip the division.
    while (r.dirt >= 16 && r.spots.size() < static_cast<std::size_t>(kMaxSpots) &&
           r.dirt / 17 >= static_cast<double>(r.spots.size() + 1)) {
      Spot sp;
      sp.id = s.nextId++;
      sp.x = 0.12 + 0.76 * s.rng();
      sp.y = 0.18 + 0.5 * s.rng();
      r.spots.push_back(sp);
      // Only the session's first stain raises an event.
      if (!s.firstSpotDone) {
        s.firstSpotDone = true;
        s.events.push_back({.k = "firstSpot", .id = sp.id, .room = r.id});
      }
    }

    const auto occupied = [&r] { return std::any_of(r.slots.begin(), r.slots.end(), [](Id id) { return id != 0; }); };
    // Only rooms whose band starts at 35 or above, more than 2 over their top and occupied, build
    // heat time; this happens only while open and outside the tutorial.
    if (faintsPossible && r.def->lo >= 35 && r.cur > r.def->hi + 2 && occupied()) {
      r.hotT += dt;
    } else if (r.hotT > 0) {
      r.hotT = 0;
    }
    if (r.hotT > 6 && s.faints < 2 && !faintRunning(s)) {
      // Setting -25 means a room still overheated needs 31 more seconds before another faint.
      // Because only positive values are reset, the wait survives cool spells. There are at most 2
      // faints a day, and never one while another is running.
      r.hotT = -25;
      s.faints += 1;
      startHappening(save, s, "faint", r.id);
    }
  }
}

void doorStep(GameSave& save, DaySession& s, double dt) {
  s.doorT -= dt;
  if (s.doorT > 0 || s.rooms.empty()) return;
  (void)save;
  const int b = s.facts.boilerLv;
  // Example: outside the tutorial at boiler level 2 and grade 3, the next draught comes 6 to 16
  // seconds later.
  s.doorT = (s.tutorial ? 30 : 11) + 10 * s.rng() - 1.5 * b - (s.grade - 1);
  RoomState& r = s.rooms[drawIndex(s, s.rooms.size())];
  const double half = (r.def->hi - r.def->lo) / 2.0;
  // The draught pushes the temperature half the band width plus 4 to 8, scaled by 0.6 with a
  // thermostat. A band of 38 to 42 therefore moves 6 to 10 degrees, up or down.
  const double size = (half + 4 + 4 * s.rng()) * (s.facts.thermo ? 0.6 : 1);
  r.cur += s.rng() < 0.5 ? -size : size;
  s.events.push_back({.k = "door", .room = r.id});
}

void laundryAndPestsStep(GameSave& save, DaySession& s, double dt) {
  // Towels come back from the wash with the ones added while it ran.
  if (s.washT > 0) {
    s.washT -= dt;
    if (s.washT <= 0) {
      s.washT = 0;
      // 85 % of the dirty towels come back, rounded: 14 give 12. The stock is capped at 99 without
      // cutting a larger one.
      const int n = static_cast<int>(roundToInt(0.85 * s.dirty));
      int& towels = save.stock["towel"];
      towels = std::max(towels, std::min(99, towels + n));
      s.dirty = 0;
      s.events.push_back({.k = "washed", .n = n});
    }
  }
  // The smell event fires only when the smell starts, not on every frame while it lasts.
  const bool smelly = s.dirty >= kSmellTowels && s.washT <= 0;
  if (smelly && !s.smelly) s.events.push_back({.k = "smell"});
  s.smelly = smelly;
  if (s.smelly) s.stats.smellT += dt;

  if (!s.rooms.empty()) {
    double sum = 0;
    for (const auto& r : s.rooms) sum += r.dirt;
    // Builds a time-weighted dirt average, which hygieneResult divides by dirtT.
    s.stats.dirtSum += sum / static_cast<double>(s.rooms.size()) * dt;
    s.stats.dirtT += dt;
  }

  if (s.hyg >= 40 || s.tutorial || s.rooms.empty()) return;
  // Per-second chance of a new pest, scaled by dirt: hygiene 20 and dirt 25 give 0.00175 × 1.5 ≈
  // 0.0026.
  const double base = (40 - s.hyg) / 40 * 0.0035;
  for (std::size_t i = 0; i < s.rooms.size(); ++i) {
    if (s.rng() < base * (1 + s.rooms[i].dirt / 50) * dt) addPest(s, s.rooms[i]);
    // The count is taken before the loop, so pests spawned during it are not aged this frame. Each
    // bug older than 25 seconds restarts its age and breeds into a random room.
    const std::size_t n = s.rooms[i].bugs.size();
    for (std::size_t k = 0; k < n; ++k) {
      Bug& bug = s.rooms[i].bugs[k];
      bug.age += dt;
      if (bug.age > 25) {
        bug.age = 0;
        addPest(s, s.rooms[drawIndex(s, s.rooms.size())]);
      }
    }
  }
}

// Set points may go 3 past the band on either side: with a band of 38 to 42, a value of 50 becomes
// 45.
int setPointClamp(const Room& room, double value) {
  return static_cast<int>(roundToInt(std::min(room.hi + 3.0, std::max(room.lo - 3.0, value))));
}

bool changeSetPoint(GameSave& save, DaySession& s, std::string_view room, int delta) {
  RoomState* r = findRoomState(s, room);
  if (!r) return false;
  r->set = setPointClamp(*r->def, static_cast<double>(r->set) + delta);
  save.roomSet[std::string(r->id)] = r->set;
  return true;
}

// Refuses a room already in band, and a heated room set above 30 while the boiler is broken.
// Otherwise it snaps the temperature to the set point held inside the band and counts a combo hit.
bool fixTemperature(DaySession& s, std::string_view room) {
  RoomState* r = findRoomState(s, room);
  if (!r || inBand(*r)) return false;
  if (r->def->heated && s.broken && r->set > 30) return false;
  r->cur = std::clamp<double>(r->set, r->def->lo, r->def->hi);
  const int combo = comboHit(s);
  s.events.push_back({.k = "temp", .room = r->id, .combo = combo});
  return true;
}

int repairBoiler(DaySession& s, int hits) {
  static constexpr std::array<int, 4> kPoints{12, 35, 60, 90};
  // Hits outside 0..3 are clamped, so any hit count adds 12 to 90 points and always clears a
  // break; a repair is counted only when a break ends.
  const int points = kPoints[static_cast<std::size_t>(std::clamp(hits, 0, 3))];
  const bool wasBroken = s.broken;
  s.boiler = std::min(100.0, s.boiler + points);
  if (s.boiler > 0) s.broken = false;
  if (wasBroken && !s.broken) s.stats.fixes += 1;
  return points;
}

bool cleanStain(GameSave& save, DaySession& s, std::string_view room, Id spot, bool autoAct) {
  (void)save;
  RoomState* r = findRoomState(s, room);
  if (!r) return false;
  const auto it = std::find_if(r->spots.begin(), r->spots.end(), [&](const Spot& sp) { return sp.id == spot; });
  if (it == r->spots.end()) return false;
  r->spots.erase(it);
  // Example: with mop level 2, a clean removes 28.9 dirt. Stains the remaining dirt no longer
  // supports are dropped from the end, so dirt 60 with 3 stains ends at 31.1 dirt and 1 stain.
  r->dirt = std::max(0.0, r->dirt - 17 * (1 + 0.35 * s.facts.mop));
  const auto supported = static_cast<std::size_t>(std::floor(r->dirt / 17));
  while (r->spots.size() > supported) r->spots.pop_back();
  s.stats.cleans += 1;
  // Only player actions feed the clean flash goal and the combo; automatic cleans do neither.
  if (!autoAct) {
    if (s.flash && s.flash->kind == "clean") s.flash->got += 1;
    comboHit(s);
  }
  s.events.push_back({.k = "clean", .id = spot, .room = r->id, .combo = s.combo, .autoAct = autoAct});
  return true;
}

bool catchPest(DaySession& s, std::string_view room, Id pest, bool autoAct) {
  RoomState* r = findRoomState(s, room);
  if (!r) return false;
  const auto it = std::find_if(r->bugs.begin(), r->bugs.end(), [&](const Bug& b) { return b.id == pest; });
  if (it == r->bugs.end()) return false;
  r->bugs.erase(it);
  s.stats.bugKill += 1;
  if (!autoAct) comboHit(s);
  s.events.push_back({.k = "bugKill", .id = pest, .room = r->id, .combo = s.combo, .autoAct = autoAct});
  return true;
}

// Refused while a wash runs or when no towels are dirty; the wash time then counts down in
// laundryAndPestsStep.
bool startWash(DaySession& s) {
  if (s.washT > 0 || s.dirty <= 0) return false;
  s.washT = s.washTime;
  return true;
}

HygieneResult hygieneResult(const GameSave& save, const DaySession& s) {
  HygieneResult h;
  h.before = static_cast<int>(roundToInt(save.hyg));
  h.avgDirt = s.stats.dirtT > 0 ? s.stats.dirtSum / s.stats.dirtT : 0;
  for (const auto& r : s.rooms) h.bugs += static_cast<int>(r.bugs.size());
  if (!hygieneActive(save) || s.tutorial) {
    h.after = h.before;
    return h;
  }
  const double smellShare = std::min(1.0, s.stats.smellT / s.len);
  const bool strike = striking(save, "taesik") || striking(save, "bokhee") || striking(save, "sora");
  // Example: average dirt 18, no smell, 1 bug left and 10 sighted gives 10 - 11 - 3 - 3 = -7. The
  // result is clamped to -25..10, and a quit day cannot gain.
  double delta = 10 - (h.avgDirt - 8) * 1.1 - smellShare * 10 - h.bugs * 3 - std::min(10.0, s.stats.bugSeen * 0.3) -
                 (strike ? 5 : 0);
  if (s.quit) delta = std::min(delta, 0.0);
  h.delta = static_cast<int>(roundToInt(std::clamp(delta, -25.0, 10.0)));
  h.after = std::clamp(h.before + h.delta, 0, 100);
  // The first low day in the window warns the player, but only if any pest appeared; once warned,
  // a later low day exposes instead. The window opens at story 6 and at least 14 days after the
  // last exposure.
  const bool window = save.story >= 6 && save.day - save.exposeLast >= 14;
  h.expose = window && h.after < 20 && save.hygWarn;
  const bool anyPest = h.bugs > 0 || s.stats.bugSeen > 0 || s.stats.bugKill > 0;
  h.warn = window && h.after < 20 && !save.hygWarn && anyPest;
  return h;
}

}  // namespace pirel
