/*
 * Runs tour groups and the day's celebrity. groupArrives spawns members who wait in the lobby
 * unbilled. groupsWaiting drains their timer and mood each step until checkInGroup or the timeout
 * calls checkIn, which bills the present members and staggers their entry. goHome reports each
 * member to groupMemberHome, which settles the group once all are counted. celebrityOfDay plans
 * the star from a day-seeded generator, celebrityArrives spawns it once, celebJudgeBonus shapes
 * its room mood and celebVerdict turns its departure into trust.
 */
#include "engine/day/groups.hpp"

#include <algorithm>
#include <cmath>

#include "engine/content/lookup.hpp"
#include "engine/day/combo.hpp"
#include "engine/day/guests.hpp"
#include "engine/day/plan.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/values.hpp"

namespace pirel {

namespace {

bool present(const Guest* g) { return g && !g->gone() && !g->angry; }

// Members still around are set Gone directly, bypassing goHome, so they yield no tips or reviews;
// setting done stops groupMemberHome from settling this group again.
void busLeaves(DaySession& s, Group& g) {
  g.checked = g.done = g.late = true;
  g.ok = false;
  for (Id id : g.members) {
    Guest* m = findGuest(s, id);
    if (!m || m->gone()) continue;
    m->state = GuestState::Gone;
    m->req.reset();
    s.stats.guests -= 1;
    if (m->night) s.stats.night -= 1;
  }
  s.stats.groups += 1;
  s.bonusTrust -= 5;
  comboBreak(s);
  s.events.push_back({.k = "groupDone", .id = g.id, .gain = 0, .ok = false, .trust = -5, .left = true, .p = g.g});
}

}  // namespace

std::optional<CelebPlan> celebrityOfDay(const GameSave& save) {
  if (save.story < 4) return std::nullopt;
  // Seeded only by the day, with draws taken in a fixed order (chance, pick, time), so the same
  // day and progress give the same plan; adding or reordering draws changes it.
  Mulberry32 g(static_cast<std::uint32_t>(save.day) * 131u + 5u);
  // Example: grade 3 on a market day gives 0.22 + 0.12 + 0.15 = 0.49.
  const double chance = 0.22 + 0.06 * (gradeOf(save) - 1) + (marketDay(save) ? 0.15 : 0);
  if (g() > chance) return std::nullopt;
  std::vector<const Celebrity*> cands;
  for (const auto& c : kCelebrities) {
    if (c.fromStory <= save.story) cands.push_back(&c);
  }
  if (cands.empty()) return std::nullopt;
  const auto k = std::min(cands.size() - 1, static_cast<std::size_t>(std::floor(g() * static_cast<double>(cands.size()))));
  const double at = 0.25 + 0.35 * g();
  return CelebPlan{cands[k]->id, at};
}

void groupArrives(GameSave& save, DaySession& s, std::string_view tourId) {
  const Tour* tour = findTour(tourId);
  if (!tour) return;
  // Uniform over sizeLo..sizeHi inclusive: with 4..6, a draw of 0.5 gives 4 + floor(1.5) = 5.
  const int size = tour->sizeLo + static_cast<int>(std::floor(s.rng() * (tour->sizeHi - tour->sizeLo + 1)));
  const double wait = (s.tutorial ? 20 : 13) + (s.facts.grpdesk ? 6 : 0);
  Group grp;
  grp.id = s.nextId++;
  grp.g = tour->id;
  grp.t = grp.max = wait;
  for (int i = 0; i < size; ++i) {
    const std::string_view type = tour->types[drawIndex(s, tour->types.size())];
    std::string_view nat;
    if (!tour->nations.empty()) nat = tour->nations[drawIndex(s, tour->nations.size())];
    // The group id makes spawnGuest skip the entry charge and hold the member in Enter; the
    // reference is used before the next spawn can invalidate it.
    Guest& m = spawnGuest(save, s, type, {.grp = grp.id, .nat = nat});
    m.mood += 10;
    m.req.reset();
    grp.members.push_back(m.id);
  }
  s.groups.push_back(grp);
  s.events.push_back({.k = "group", .id = grp.id, .n = size, .p = tour->id});
}

void groupsWaiting(GameSave& save, DaySession& s, double dt) {
  for (std::size_t i = 0; i < s.groups.size(); ++i) {
    Group& g = s.groups[i];
    if (g.checked) continue;
    g.t -= dt * (s.tutorial ? 0.5 : 1);
    for (Id id : g.members) {
      Guest* m = findGuest(s, id);
      if (m && !m->gone()) m->mood -= 0.7 * dt;
    }
    // Below grade 4 a timed-out group is still checked in, but late.
    if (g.t <= 0) {
      if (s.grade >= 4) busLeaves(s, g);
      else checkIn(save, s, g, true, false);
    }
  }
}

void checkIn(GameSave& /*save*/, DaySession& s, Group& g, bool late, bool autoAct) {
  if (g.checked) return;
  g.checked = true;
  g.late = late;
  std::vector<Guest*> here;
  for (Id id : g.members) {
    Guest* m = findGuest(s, id);
    if (present(m)) here.push_back(m);
  }
  const bool desk = s.facts.grpdesk;
  // Billed per present member and rounded to hundreds: 5 members at 8000 pay 36000 on time, or 5 ×
  // 8000 × 0.75 × 1.1 = 33000 late with the desk.
  const double pay = roundHalfUp(static_cast<double>(here.size()) * s.price * (late ? 0.75 : 0.9) * (desk ? 1.1 : 1) / 100) * 100;
  const auto gain = credit(s, pay, true);
  g.gain += gain;
  const Tour* tour = findTour(g.g);
  for (std::size_t k = 0; k < here.size(); ++k) {
    Guest* m = here[k];
    // Staggered timers release members from Enter 1.1 apart.
    m->t = 0.4 + 1.1 * static_cast<double>(k);
    if (late) m->mood -= 8;
    if (tour && tour->scope != TourScope::Local) {
      const double chance = tour->scope == TourScope::Foreign ? 0.3 : 0.15;
      if (s.rng() < chance) {
        const double patience = 11 + 0.4 * static_cast<double>(k);
        m->req = Request{.k = "help", .t = patience, .max = patience};
      }
    }
  }
  if (!late && !autoAct) comboHit(s);
  s.events.push_back({.k = "groupIn", .id = g.id, .gain = gain, .autoAct = autoAct, .late = late, .p = g.g});
}

bool checkInGroup(GameSave& save, DaySession& s, Id groupId) {
  if (s.ended) return false;
  Group* g = findGroup(s, groupId);
  if (!g || g->checked) return false;
  checkIn(save, s, *g, false, false);
  return true;
}

void groupMemberHome(DaySession& s, const Guest& member) {
  Group* g = findGroup(s, member.grp);
  if (!g || g->done) return;
  g->fin += 1;
  if (member.angry) g->angry += 1;
  else g->moodSum += member.mood;
  const int n = static_cast<int>(g->members.size());
  if (g->fin < n) return;
  g->done = true;
  const double avg = g->moodSum / std::max(1, n - g->angry);
  // n / 5 is integer division, so 4 members tolerate no angry member and 5 to 9 tolerate one; the
  // average covers only calm members.
  g->ok = avg >= 66 && g->angry <= n / 5;
  s.stats.groups += 1;
  int trust = -2;
  if (g->ok) {
    s.stats.groupOk += 1;
    const Tour* tour = findTour(g->g);
    const double bonus = tour ? tour->bonus : 1;
    // Example: 5 members with tour bonus 1.2 earn 15000 and trust round(2 + 1.8) = 4; a failed
    // group costs 2.
    g->gain += credit(s, roundHalfUp(n * 2500 * bonus / 100) * 100, true);
    trust = static_cast<int>(roundToInt(2 + 0.3 * n * bonus));
  }
  s.bonusTrust += trust;
  s.events.push_back({.k = "groupDone", .id = g->id, .gain = g->gain, .ok = g->ok, .trust = trust, .p = g->g});
}

void celebrityArrives(GameSave& save, DaySession& s) {
  if (!s.celeb || s.celeb->cid != 0 || s.t < s.celeb->at) return;
  const std::string_view id = s.celeb->id;
  Guest& g = spawnGuest(save, s, "vip");
  g.celeb = id;
  g.mood += s.facts.lounge ? 4 : -4;
  s.celeb->cid = g.id;
  s.events.push_back({.k = "celeb", .cid = g.id, .p = id});
}

double celebJudgeBonus(const GameSave& save, std::string_view celeb, const RoomState& room) {
  const Celebrity* c = findCelebrity(celeb);
  if (!c) return 0;
  // Clean judges add 0.2, or -1.4 above dirt 30, and a further -1.5 out of the band; a dirty,
  // out-of-band room totals -2.9.
  if (c->judges == "clean") return (room.dirt > 30 ? -1.4 : 0.2) + (inBand(room) ? 0 : -1.5);
  if (c->judges == "photo") {
    const bool themed = room.themed || save.themes.count(std::string(room.id)) > 0;
    return themed || isPhotoSpotRoom(room.id) ? 0.6 : -0.3;
  }
  return 0;
}

void celebVerdict(DaySession& s, const Guest& guest) {
  if (!s.celeb) return;
  const Celebrity* c = findCelebrity(s.celeb->id);
  double score = guest.angry ? 0 : std::min(100.0, guest.mood);
  // An angry star gives the bad verdict whatever the others thought.
  if (!guest.angry && c && c->judges == "all") {
    double sum = 0;
    int n = 0;
    for (const auto& g : s.custs) {
      if (g.id == guest.id || g.gone() || g.angry) continue;
      sum += g.mood;
      ++n;
    }
    // A judge of all averages the star's own score with the mean of the calm guests still present:
    // 90 and 70 give 80.
    if (n > 0) score = (score + sum / n) / 2;
  }
  const std::string_view verdict = score >= 85 ? "rec" : score < 50 ? "bad" : "ok";
  s.celeb->verdict = verdict;
  s.celeb->score = static_cast<int>(roundToInt(score));
  const double reach = c ? c->reach : 1;
  // Reach scales the swing: reach 1.5 gives +15 for a recommendation and -18 for a bad verdict.
  if (verdict == "rec") s.bonusTrust += static_cast<int>(roundToInt(10 * reach));
  else if (verdict == "bad") s.bonusTrust -= static_cast<int>(roundToInt(12 * reach));
  else s.bonusTrust += 2;
  s.events.push_back({.k = "celebDone", .cid = guest.id, .verdict = verdict, .p = s.celeb->id});
}

}  // namespace pirel
