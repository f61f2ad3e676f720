/*
 * Staff, part-timers and skills acting on a running day. Each step counts its timer down by
 * elapsed time scaled by effort or pace. When the timer runs out, it resets the timer and acts
 * once, serving, cleaning, catching pests, checking in a group or starting a wash through the
 * day's shared helpers. Targets come from small scans of the session: the stocked item request
 * with the least patience, the first help request, and the dirtiest stained room. Skills keep one
 * cooldown each, which skillCooldowns counts down and useSkill sets after acting.
 */
#include "engine/day/staff.hpp"

#include <algorithm>

#include "engine/content/lookup.hpp"
#include "engine/content/staff.hpp"
#include "engine/day/combo.hpp"
#include "engine/day/groups.hpp"
#include "engine/day/guests.hpp"
#include "engine/day/upkeep.hpp"
#include "engine/record/progression.hpp"

namespace pirel {

namespace {

// The guest whose item request has the least patience left among those below `fraction`, with the
// item in stock.
Guest* mostUrgent(const GameSave& save, DaySession& s, double fraction) {
  // Zero full patience is skipped, which avoids a division by zero. With fraction 0.4, 3 s left of
  // 10 qualifies and 5 of 10 does not. On a tie, the earlier guest wins.
  Guest* best = nullptr;
  for (auto& g : s.custs) {
    if (g.gone() || !g.req || g.req->help() || g.req->max <= 0) continue;
    if (!(g.req->t / g.req->max < fraction) || stockOf(save, g.req->k) <= 0) continue;
    if (!best || g.req->t < best->req->t) best = &g;
  }
  return best;
}

// custs is sorted by id, so this is the earliest guest still asking for directions.
Guest* firstHelp(DaySession& s) {
  for (auto& g : s.custs) {
    if (!g.gone() && g.req && g.req->help()) return &g;
  }
  return nullptr;
}

// The open room with stains and the most dirt (the first on a tie).
RoomState* dirtiest(DaySession& s) {
  // The strict > keeps the first room on a tie. A room with dirt but no stains is skipped, since
  // cleaning needs a stain id.
  RoomState* best = nullptr;
  for (auto& r : s.rooms) {
    if (!r.spots.empty() && (!best || r.dirt > best->dirt)) best = &r;
  }
  return best;
}

}  // namespace

const Skill* findSkill(std::string_view id) { return findById(kSkills, id); }

void bokheeStep(GameSave& save, DaySession& s, double dt) {
  const DayFacts& f = s.facts;
  if (!f.bokhee.works) return;
  s.staffT.bokhee -= dt * f.bokhee.effort;
  if (s.staffT.bokhee > 0) return;
  // The timer resets even if nobody is served, so an idle turn still waits a full interval. For
  // example, speed 1.25 without bhFast gives 7 / 1.25 = 5.6 s.
  s.staffT.bokhee = (f.bhFast ? 5.5 : 7) / f.bokhee.speed;
  // bhRescue lets her step in at 55% patience left instead of 40%.
  Guest* g = mostUrgent(save, s, f.bhRescue ? 0.55 : 0.4);
  if (!g) return;
  const Id id = g->id;
  if (serve(save, s, id, true) && f.bhWarm) {
    Guest* served = findGuest(s, id);
    served->mood = std::min(100.0, served->mood + 6);
  }
}

void soraStep(GameSave& save, DaySession& s, double dt, double hour) {
  const DayFacts& f = s.facts;
  if (!f.sora.works) return;
  // From 20:00 the pace is 1.6 whether or not srAllday is set.
  const double pace = hour >= 20 ? 1.6 : f.srAllday ? 1.3 : 1;
  s.staffT.sora -= dt * f.sora.effort * pace;
  if (s.staffT.sora > 0) return;
  s.staffT.sora = 6 / f.sora.speed;
  // Each round catches one pest from the first room with pests, and cleans a stain only when no
  // room has pests.
  const int rounds = f.srClean ? 2 : 1;
  for (int i = 0; i < rounds; ++i) {
    const auto pests = std::find_if(s.rooms.begin(), s.rooms.end(), [](const RoomState& r) { return !r.bugs.empty(); });
    if (pests != s.rooms.end()) {
      catchPest(s, pests->id, pests->bugs.front().id, true);
    } else if (RoomState* r = dirtiest(s)) {
      cleanStain(save, s, r->id, r->spots.front().id, true);
    }
  }
  if (f.srGuide) {
    if (Guest* g = firstHelp(s)) serve(save, s, g->id, true);
  }
  if (f.srWash && s.dirty >= 6) startWash(s);
}

void albaStep(GameSave& save, DaySession& s, double dt) {
  // Acts only for part-timers present in both the record and the facts taken at planning.
  const std::size_t hired = std::min(save.alba.size(), s.facts.alba.size());
  for (std::size_t k = 0; k < hired; ++k) {
    const auto* role = s.facts.alba[k].role;
    if (!role) continue;
    // A new timer starts at the full interval, so the first job comes one interval after hiring.
    if (s.albaT.size() <= k) s.albaT.resize(k + 1, role->every);
    double& timer = s.albaT[k];
    timer -= dt * s.facts.alba[k].pace;
    if (timer > 0) continue;
    // The timer resets whether or not the job below does anything. An event is pushed only when it
    // does.
    timer = role->every;
    DayEvent ev{.k = "alba", .i = static_cast<int>(k), .role = role->id};
    const std::string_view id = role->id;
    if (id == "cleaner") {
      if (RoomState* r = dirtiest(s); r && cleanStain(save, s, r->id, r->spots.front().id, true)) {
        ev.room = r->id;
        s.events.push_back(ev);
      }
    } else if (id == "server") {
      if (Guest* g = mostUrgent(save, s, 0.4)) {
        const Id gid = g->id;
        if (serve(save, s, gid, true)) {
          ev.target = gid;
          s.events.push_back(ev);
        }
      }
    } else if (id == "guide") {
      // Picks an unchecked group whose max − t exceeds 3; with max 30 and t 28, the group is
      // passed over.
      const auto waiting = std::find_if(s.groups.begin(), s.groups.end(), [](const Group& g) { return !g.checked && g.max - g.t > 3; });
      if (waiting != s.groups.end()) {
        checkIn(save, s, *waiting, false, true);
        s.events.push_back(ev);
        // A check-in uses the whole turn. Otherwise the guide helps one lost guest and lifts every
        // queued guest's mood by 1.5, capped at 100.
        continue;
      }
      if (Guest* g = firstHelp(s)) {
        const Id gid = g->id;
        if (serve(save, s, gid, true)) {
          ev.target = gid;
          s.events.push_back(ev);
        }
      }
      for (const auto& r : s.rooms) {
        for (Id qid : r.queue) {
          if (Guest* q = findGuest(s, qid)) q->mood = std::min(100.0, q->mood + 1.5);
        }
      }
    } else if (id == "laundry") {
      if (s.dirty >= 6 && startWash(s)) s.events.push_back(ev);
    }
  }
}

void skillCooldowns(DaySession& s, double dt) {
  // Cooldowns stop at 0 rather than going negative.
  for (double* cd : {&s.skillCd.clean, &s.skillCd.turbo, &s.skillCd.feast}) {
    if (*cd > 0) *cd = std::max(0.0, *cd - dt);
  }
}

namespace {

double* cooldownOf(DaySession& s, std::string_view id) {
  if (id == "clean") return &s.skillCd.clean;
  if (id == "turbo") return &s.skillCd.turbo;
  if (id == "feast") return &s.skillCd.feast;
  return nullptr;
}

}  // namespace

bool skillReady(const GameSave& save, const DaySession& s, std::string_view id) {
  const Skill* sk = findSkill(id);
  if (!sk) return false;
  const double* cd = cooldownOf(const_cast<DaySession&>(s), id);
  // Ready once the record's story has reached the skill's story and its cooldown has run out.
  return save.story >= sk->story && *cd <= 0;
}

int useSkill(GameSave& save, DaySession& s, std::string_view id) {
  // Returns -1 when the day is over or the skill is not ready, and otherwise the number of things
  // it did.
  if (s.ended || !skillReady(save, s, id)) return -1;
  const Skill* sk = findSkill(id);
  int n = 0;
  // Counts the stains into n and cleans and the pests into bugKill, then empties every room's
  // stains, pests and dirt.
  if (sk->id == "clean") {
    for (auto& r : s.rooms) {
      n += static_cast<int>(r.spots.size());
      s.stats.bugKill += static_cast<int>(r.bugs.size());
      r.spots.clear();
      r.bugs.clear();
      r.dirt = 0;
    }
    s.stats.cleans += n;
  } else if (sk->id == "turbo") {
    for (auto& r : s.rooms) {
      if (!inBand(r)) n += 1;
      r.cur = r.set;
    }
    if (s.broken) {
      s.broken = false;
      s.stats.fixes += 1;
      n += 1;
    }
    s.boiler = std::min(100.0, std::max(s.boiler, 0.0) + 40);
  } else {
    // Serves each guest's item request up to twice, which covers a combo follow-up. It stops at a
    // help request, no request, or a failed serve.
    for (std::size_t i = 0; i < s.custs.size(); ++i) {
      for (int k = 0; k < 2; ++k) {
        const Guest& g = s.custs[i];
        if (!g.req || g.req->help() || !serve(save, s, g.id, false)) break;
        n += 1;
      }
    }
  }
  *cooldownOf(s, sk->id) = sk->cd * (1 - 0.05 * (gradeOf(save) - 1));
  s.events.push_back({.k = "skill", .n = n, .p = sk->id});
  return n;
}

}  // namespace pirel
