/*
 * Drives each guest through the bathhouse day. spawnGuest builds a guest, picks its route of rooms
 * with chooseDesires and charges entry to walk-ins. updateGuests then advances every guest's state
 * each step: entering, walking to the next desired room, queueing or staying in it, and leaving,
 * with moveOn advancing the route and leaveRoom freeing the slot and dirtying the room. Staying
 * guests may ask for items; serve answers requests and missed ones cost mood. A guest whose mood
 * falls below 12 storms out through leaveAngry, and goHome settles each departure into stats,
 * group and celebrity results, tips, shop sales and reviews, all drawing on the session generator
 * in a fixed order.
 */
#include "engine/day/guests.hpp"

#include <algorithm>
#include <cmath>

#include "engine/content/goods.hpp"
#include "engine/content/lookup.hpp"
#include "engine/content/staff.hpp"
#include "engine/day/calendar.hpp"
#include "engine/day/combo.hpp"
#include "engine/day/groups.hpp"
#include "engine/day/plan.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/values.hpp"

namespace pirel {

namespace {

// Keeps only the first issue; a bug sighting is the one case that overwrites it directly.
void noteIssue(Guest& g, std::string_view issue) {
  if (g.issue.empty()) g.issue = issue;
}

void addReview(DaySession& s, const Guest& g, int stars, std::string_view issue) {
  Review r;
  r.type = std::string(g.type);
  r.stars = stars;
  if (!g.lastRoom.empty()) r.room = std::string(g.lastRoom);
  if (!g.lastItem.empty()) r.item = std::string(g.lastItem);
  r.issue = std::string(issue);
  r.gold = g.gold;
  r.day = 0;  // stamped by the evening settlement
  s.reviews.push_back(std::move(r));
}

bool hasFreePlace(const RoomState& r) { return std::find(r.slots.begin(), r.slots.end(), Id{0}) != r.slots.end(); }

// Callers check hasFreePlace first, as the guest goes into the first free slot. Stay is the room's
// stay times 0.8 to 1.25, so 10 becomes 8 to 12.5.
void takePlace(DaySession& s, Guest& g, RoomState& r) {
  auto slot = std::find(r.slots.begin(), r.slots.end(), Id{0});
  *slot = g.id;
  g.slot = static_cast<int>(slot - r.slots.begin());
  g.state = GuestState::In;
  g.preferred = contains(g.def->rooms, r.id);
  g.t = r.def->stay * (0.8 + 0.45 * s.rng());
  if (r.def->fee > 0 && !g.angry) {
    const auto gain = credit(s, r.def->fee, false);
    s.stats.fees += gain;
    s.events.push_back({.k = "fee", .cid = g.id, .room = r.id, .gain = gain});
  }
}

// Appends a zeroed entry on a miss; the returned reference points into s.seen and lasts only until
// the next append.
SeenEntry& seenEntry(DaySession& s, const std::string& key) {
  for (auto& [k, e] : s.seen) {
    if (k == key) return e;
  }
  s.seen.emplace_back(key, SeenEntry{});
  return s.seen.back().second;
}

double requestPatience(const GameSave& save, const DaySession& s, const Guest& g) {
  // Outside the tutorial: story 10, grade 3 gives 6.8 - 0.7 - 0.3 = 5.8, with the story cut capped
  // at 2.3; the multipliers below then stack.
  double p = s.tutorial ? 9 : 6.8 - std::min(2.3, 0.07 * save.story) - 0.15 * (s.grade - 1);
  if (g.celeb == "celeb") p *= 0.7;
  if (s.facts.bell) p *= 1.15;
  if (const auto* hk = findHellKind(s.hell)) p *= hk->patience;
  if (g.mem) p *= 1.25;
  return p;
}

// itemAvailable for today, from the day's facts.
bool offeredToday(const DaySession& s, std::string_view item) {
  const Item* it = findItem(item);
  // itemOk is indexed by the item's position in kItems.
  return it && s.facts.itemOk[static_cast<std::size_t>(it - kItems.data())];
}

// The items a guest in this room may ask for, with the goal's and the trend's extra chances.
std::vector<std::string_view> requestCandidates(const GameSave& save, const DaySession& s, const Guest& g,
                                                const RoomState& room) {
  std::vector<std::string_view> list;
  // Food rooms offer every food item plus egg; other rooms offer the type's items and any
  // in-season item allowed today and in stock.
  const bool foodRoom = room.id == "diner" || room.id == "foodcourt";
  if (foodRoom) {
    for (const auto& it : kItems) {
      if (it.food) list.push_back(it.id);
    }
    list.push_back("egg");
  } else {
    for (auto item : g.def->items) list.push_back(item);
    for (std::size_t i = 0; i < kItems.size(); ++i) {
      const Item& it = kItems[i];
      if (it.avail == ItemAvail::Season && s.facts.itemOk[i] && stockOf(save, it.id) > 0) list.push_back(it.id);
    }
  }
  std::erase_if(list, [&](std::string_view item) {
    return !offeredToday(s, item) || (s.tutorial && stockOf(save, item) <= 0);
  });
  // Extra copies weight the draw: with the goal item already one of 4 entries, three more copies
  // make it 4 of 7.
  if (s.goal.t == "item" && !s.goal.item.empty() && offeredToday(s, s.goal.item)) {
    if (const auto* gi = findItem(s.goal.item)) list.insert(list.end(), 3, gi->id);
  }
  // The trend is boosted only when there is a choice, and in a food room only if it is food or
  // egg.
  if (!s.trend.empty() && list.size() > 1 && offeredToday(s, s.trend)) {
    const auto* ti = findItem(s.trend);
    if (ti && (!foodRoom || ti->food || ti->id == "egg")) list.insert(list.end(), 2, ti->id);
  }
  if (list.empty()) list = {"egg", "sikhye"};
  return list;
}

void maybeAsk(GameSave& save, DaySession& s, Guest& g, const RoomState& room) {
  if (g.req) return;
  // Example: grade 3 during fever gives 0.68 + 0.2 + 0.08 = 0.96 before load scales it.
  const double chance = s.tutorial ? 0.9 : (0.68 + (s.feverT > 0 ? 0.2 : 0) + 0.04 * (s.grade - 1)) * s.load;
  if (!(s.rng() < chance)) return;
  const auto list = requestCandidates(save, s, g, room);
  const std::string_view item = list[drawIndex(s, list.size())];
  Request req{.k = item, .t = 0, .max = 0};
  req.t = req.max = requestPatience(save, s, g);
  // From story 2 a request may carry a different follow-up item: half the time for gold guests, a
  // fifth otherwise.
  if (save.story >= 2) {
    std::vector<std::string_view> others;
    for (auto x : list) {
      if (x != item) others.push_back(x);
    }
    if (!others.empty() && s.rng() < (g.gold ? 0.5 : 0.2)) req.more = others[drawIndex(s, others.size())];
  }
  g.req = req;
  if (!s.firstReqDone) {
    s.firstReqDone = true;
    s.events.push_back({.k = "firstReq", .cid = g.id});
  }
}

double roomMoodRate(const GameSave& save, DaySession& s, Guest& g, const RoomState& r, double hour) {
  double rate = 0;
  // Out of band a guest loses 2 and notes temp, and the band-only boosts below (night lamp after
  // 22, theme, decor) are withheld.
  const bool band = inBand(r);
  if (band) {
    rate += 0.3;
    if (g.preferred) rate += 0.22;
  } else {
    rate -= 2;
    noteIssue(g, "temp");
  }
  if (!g.celeb.empty()) rate += celebJudgeBonus(save, g.celeb, r);
  if (band && hour >= 22 && s.facts.nightlamp) rate += 0.12;
  if (band && r.themed) rate += 0.3;
  if (band) rate += r.decorBonus;
  if (r.dirt > 50) {
    rate -= 0.9;
    noteIssue(g, "dirty");
    if (r.dirt > 80) rate -= 1.2;
  }
  if (!r.bugs.empty()) {
    // Bugs cost 1.4 each, with at most two counted; each guest adds to bugSeen once.
    rate -= 1.4 * std::min<std::size_t>(2, r.bugs.size());
    g.issue = "dirty";
    if (!g.saw) {
      g.saw = true;
      s.stats.bugSeen += 1;
    }
  }
  // Example: an in-band preferred room with dirt 60 nets 0.3 + 0.22 - 0.9 = -0.38.
  if (g.shy && !hasFreePlace(r)) rate -= 0.4;
  return rate;
}

}  // namespace

std::vector<std::string_view> chooseDesires(DaySession& s, const GuestType& type, bool inGroup) {
  auto usable = [&](std::string_view room) { return isOpenRoom(s, room) && (room != "scrub" || s.scrubOk); };
  std::vector<std::string_view> preferred;
  for (auto room : type.rooms) {
    if (usable(room)) preferred.push_back(findRoomState(s, room)->id);
  }
  std::vector<std::string_view> others;
  for (auto room : s.open) {
    if (usable(room) && !contains(preferred, room)) others.push_back(room);
  }
  // Tourists want three rooms, others two, with a 45% chance of one more.
  const std::size_t wanted = (type.id == "tourist" ? 3 : 2) + (s.rng() < 0.45 ? 1 : 0);
  std::vector<std::string_view> list;
  // On a visits goal, half the guests lead with a random open goal room, which is then dropped
  // from both pools.
  if (s.goal.t == "visits" && s.rng() < 0.5) {
    std::vector<std::string_view> goalRooms;
    for (auto room : s.goal.rooms) {
      if (isOpenRoom(s, room)) goalRooms.push_back(findRoomState(s, room)->id);
    }
    if (!goalRooms.empty()) list.push_back(goalRooms[drawIndex(s, goalRooms.size())]);
  }
  std::erase_if(preferred, [&](std::string_view r) { return contains(list, r); });
  std::erase_if(others, [&](std::string_view r) { return contains(list, r); });
  const double preferChance = inGroup ? 0.55 : 0.82;
  // Each pick comes from the preferred pool with chance 0.82, or 0.55 in a group, and only from
  // its first three entries; when one pool empties, the other serves.
  while (list.size() < wanted && (!preferred.empty() || !others.empty())) {
    const bool fromPreferred = !preferred.empty() && (s.rng() < preferChance || others.empty());
    if (fromPreferred) {
      const auto k = drawIndex(s, std::min<std::size_t>(preferred.size(), 3));
      list.push_back(preferred[k]);
      preferred.erase(preferred.begin() + static_cast<std::ptrdiff_t>(k));
    } else {
      if (others.empty()) break;
      const auto k = drawIndex(s, others.size());
      list.push_back(others[k]);
      others.erase(others.begin() + static_cast<std::ptrdiff_t>(k));
    }
  }
  if (list.empty() && !s.open.empty()) list.push_back(s.open.front());
  return list;
}

Guest& spawnGuest(GameSave& /*save*/, DaySession& s, std::string_view type, const SpawnOptions& options) {
  const GuestType* def = findGuestType(type);
  if (!def) def = &kGuestTypes[0];
  const double hour = clockHour(s);
  Guest g;
  g.id = s.nextId++;
  g.type = def->id;
  g.def = def;
  g.shy = g.type == "solo" || g.type == "night";
  g.grp = options.grp;
  g.desires = chooseDesires(s, *def, options.grp != 0);
  g.reqCd = 2 + 3 * s.rng();
  g.variant = std::min(2, static_cast<int>(std::floor(3 * s.rng())));
  // Group members wait in Enter at 999 until check-in resets their timer; walk-ins move on after
  // 1.1.
  g.t = options.grp ? 999 : 1.1;
  g.night = hour >= 22;
  const int tier = std::clamp(s.tier, 0, 2);
  g.mood = 52 + s.facts.decor + kPriceTiers[static_cast<std::size_t>(tier)].startMood;
  if (g.type == "foreigner") {
    if (const auto* n = findNation(options.nat)) {
      g.nat = n->id;
    } else {
      const auto nations = nationsForGrade(s.grade);
      if (!nations.empty()) g.nat = nations[drawIndex(s, nations.size())]->id;
    }
  }
  // The conditions short-circuit, so the generator is drawn only once the earlier ones hold; gold
  // guests also need 15% of the day gone.
  if (s.goldLeft > 0 && g.type != "vip" && s.t > 0.15 * s.len && s.rng() < 0.06) {
    g.gold = true;
    s.goldLeft -= 1;
    s.events.push_back({.k = "gold", .cid = g.id});
  }
  if (s.memLeft > 0 && !g.grp && g.type != "vip" && g.type != "tourist" && g.type != "foreigner" && s.rng() < 0.4) {
    g.mem = true;
    g.mood += 6;
    s.memLeft -= 1;
    s.stats.memN += 1;
  }
  if (g.type == "tourist") {
    const bool asks = s.rng() < 0.75;
    // The 0.75 draw is taken even on a guide goal, where every tourist asks.
    if (asks || s.goal.t == "guide") g.req = Request{.k = "help", .t = 7, .max = 7};
  } else if (g.type == "foreigner" && !g.grp && s.rng() < 0.6) {
    g.req = Request{.k = "help", .t = 7.5, .max = 7.5};
  }
  if (g.type == "regular") g.mood += 6;
  if (g.type == "foreigner" || g.type == "tourist") g.mood += 3 * s.facts.hanbok;
  s.stats.guests += 1;
  if (g.night) s.stats.night += 1;
  const bool member = g.grp != 0;
  s.custs.push_back(std::move(g));
  Guest& added = s.custs.back();
  // Only walk-ins pay entry here; group members are billed at check-in.
  if (!member) {
    const auto gain = credit(s, s.price, false);
    s.events.push_back({.k = "pay", .cid = added.id, .gain = gain});
  }
  return added;
}

void leaveRoom(DaySession& s, Guest& g) {
  RoomState* r = roomOf(s, g);
  if (!r) {
    g.slot = -1;
    return;
  }
  // Only a guest actually holding this slot frees it, dirties the room and counts a visit; queued
  // guests just leave the queue.
  if (g.state == GuestState::In && g.slot >= 0 && g.slot < static_cast<int>(r->slots.size()) &&
      r->slots[static_cast<std::size_t>(g.slot)] == g.id) {
    r->slots[static_cast<std::size_t>(g.slot)] = 0;
    const auto* hk = findHellKind(s.hell);
    // Example: a draw of 0.5 for a non-family guest, with no tiles, full load and unit
    // multipliers, adds 6 + 3 = 9, capped at 100.
    const double amount = (6 + 6 * s.rng() * (g.type == "family" ? 1.4 : 1)) * (s.tile ? 0.8 : 1) * (0.5 + 0.5 * s.load) *
                          (hk ? hk->dirt : 1) * s.dirtX;
    r->dirt = std::min(100.0, r->dirt + amount);
    s.stats.visits.add(r->id);
  }
  std::erase(r->queue, g.id);
  g.slot = -1;
}

void moveOn(DaySession& s, Guest& g) {
  leaveRoom(s, g);
  while (g.idx < static_cast<int>(g.desires.size())) {
    const auto next = g.desires[static_cast<std::size_t>(g.idx)];
    g.idx += 1;
    if (const RoomState* r = findRoomState(s, next)) {
      g.room = r->id;
      g.state = GuestState::Walk;
      // The walk takes 1 plus 0.4 per floor above the first, so 1.8 on floor 3.
      g.t = 1 + 0.4 * (r->def->floor - 1);
      return;
    }
  }
  g.state = GuestState::Leave;
  g.room = {};
  g.t = 1;
}

void leaveAngry(DaySession& s, Guest& g) {
  // Reviews stop at 10 a day; an angry guest writes one 60% of the time, naming its first issue.
  if (s.reviews.size() < 10 && s.rng() < 0.6) addReview(s, g, 1, g.issue.empty() ? std::string_view("angry") : g.issue);
  g.angry = true;
  if (g.mem) s.stats.memBad += 1;
  g.req.reset();
  leaveRoom(s, g);
  g.state = GuestState::Leave;
  g.room = {};
  g.t = 1;
  s.stats.left += 1;
  comboBreak(s);
  s.events.push_back({.k = "angry", .cid = g.id});
}

bool serve(GameSave& save, DaySession& s, Id guestId, bool autoAct) {
  Guest* g = findGuest(s, guestId);
  if (!g || !g->req || g->gone()) return false;
  Request& req = *g->req;
  if (req.help()) {
    // f is the share of patience left: 6 of 8 gives 0.75.
    const double f = req.max > 0 ? req.t / req.max : 0;
    g->mood += 14 + 6 * s.facts.sign + 6 * f;
    g->req.reset();
    // Capping t lets a guest held at the entrance by the help request move on almost at once.
    g->t = std::min(g->t, 0.2);
    s.stats.guide += 1;
    const int combo = comboHit(s);
    s.events.push_back({.k = "guided", .cid = g->id, .combo = combo});
    return true;
  }
  const Item* item = findItem(req.k);
  if (!item) return false;
  // A missing entry is created as 0 and reads as out of stock.
  int& stock = save.stock[std::string(item->id)];
  // The request stays open and keeps counting down; false tells the caller nothing was served.
  if (stock <= 0) {
    noteIssue(*g, "stock");
    g->lastItem = item->id;
    s.events.push_back({.k = "noStock", .cid = g->id, .item = item->id});
    return false;
  }
  stock -= 1;
  const double f = req.max > 0 ? req.t / req.max : 0;
  g->mood += item->mood + 5 * f;
  if (g->type == "foreigner" && isClassicItem(item->id)) {
    g->mood += 6;
    s.events.push_back({.k = "kwow", .cid = g->id});
  }
  if (g->celeb == "blogger") g->mood += 6;
  const bool trend = !s.trend.empty() && item->id == s.trend;
  if (trend) {
    g->mood += 4;
    s.trendServed += 1;
  }
  const bool chained = req.chain;
  if (!req.more.empty()) {
    // The follow-up gets 3.5 more patience and the chain flag, so serving it pays 1.5× and adds 8
    // mood.
    g->req = Request{.k = req.more, .t = req.t + 3.5, .max = req.max + 3.5, .more = {}, .chain = true};
  } else {
    g->req.reset();
  }
  g->reqCd = 4 + 5 * s.rng();
  s.stats.snacks += 1;
  g->lastItem = item->id;
  s.stats.items.add(item->id);
  if (!autoAct && s.flash && s.flash->kind == "item" && s.flash->item == item->id) s.flash->got += 1;
  const int combo = autoAct ? s.combo : comboHit(s);
  // Combo adds 2% a step, up to 30%. Example: price 3000, combo 5, trend item gives 3000 × 1.1 ×
  // 1.4 = 4620.
  double amount = item->price * (1 + std::min(0.3, 0.02 * combo));
  if (chained) amount *= 1.5;
  if (s.market) amount *= 1.3;
  if (autoAct) amount *= 0.8;
  if (trend) amount *= 1.4;
  const auto gain = credit(s, amount, true);
  s.events.push_back({.k = "serve", .cid = g->id, .item = item->id, .gain = gain, .combo = combo, .autoAct = autoAct});
  // The first good ever served ends the tutorial for good: hygiene, strikes, trends and extreme days
  // all wait for it.
  save.seenTut = true;
  if (chained) {
    g->mood += 8;
    s.events.push_back({.k = "chain", .cid = g->id, .gain = gain});
  }
  return true;
}

namespace {

// One guest's share of the day step.
void updateGuest(GameSave& save, DaySession& s, Guest& g, double dt, double hour) {
  g.t -= dt;
  if (g.req) {
    g.req->t -= dt * (s.tutorial ? 0.45 : 1);
    if (g.req->t <= 0) {
      // A missed help costs 16 and an item 20, plus 10 for the blogger or celeb; the cooldown
      // restarts at 4 to 8.
      double loss = g.req->help() ? 16 : 20;
      if (g.celeb == "blogger" || g.celeb == "celeb") loss += 10;
      g.mood -= loss;
      g.req.reset();
      g.reqCd = 4 + 4 * s.rng();
      comboBreak(s);
      noteIssue(g, "slow");
      s.events.push_back({.k = "miss", .cid = g.id});
    }
  }
  switch (g.state) {
    case GuestState::Enter:
      // A pending help request holds the guest at the entrance until 7 past its time.
      if ((g.t <= 0 && !(g.req && g.req->help())) || g.t <= -7) moveOn(s, g);
      break;
    case GuestState::Walk:
      if (g.t <= 0) {
        RoomState* r = roomOf(s, g);
        if (!r) {
          moveOn(s, g);
        } else if (hasFreePlace(*r)) {
          takePlace(s, g, *r);
        } else {
          g.state = GuestState::Wait;
          g.waitT = 0;
          r->queue.push_back(g.id);
        }
      }
      break;
    case GuestState::Wait: {
      g.waitT += dt;
      // The drain falls by 20% for each unit of facts.locker and runs 2.5 times faster for the
      // celeb.
      g.mood -= 1.3 * dt * (1 - 0.2 * s.facts.locker) * (g.celeb == "celeb" ? 2.5 : 1);
      if (g.waitT > 4) noteIssue(g, "wait");
      RoomState* r = roomOf(s, g);
      // Only the queue head takes a freed place, so the queue is first come, first served.
      if (r && hasFreePlace(*r) && !r->queue.empty() && r->queue.front() == g.id) {
        r->queue.erase(r->queue.begin());
        takePlace(s, g, *r);
      } else if (g.waitT > 7) {
        g.mood -= 6;
        moveOn(s, g);
      }
      break;
    }
    case GuestState::In: {
      RoomState* r = roomOf(s, g);
      if (!r) {
        moveOn(s, g);
        break;
      }
      const double rate = roomMoodRate(save, s, g, *r, hour);
      g.lastRoom = r->id;
      g.mood += rate * dt;
      if (!g.req) {
        g.reqCd -= dt;
        if (g.reqCd <= 0) {
          g.reqCd = (5 + 6 * s.rng()) * (g.celeb == "blogger" ? 0.5 : 1);
          maybeAsk(save, s, g, *r);
        }
      }
      if (g.t <= 0) moveOn(s, g);
      break;
    }
    case GuestState::Leave:
      if (g.t <= 0) goHome(save, s, g);
      break;
    case GuestState::Gone: break;
  }
  // Mood is capped at 100 here but has no floor; below 12 the guest storms out unless already
  // leaving or gone.
  g.mood = std::min(100.0, g.mood);
  if (g.mood < 12 && !g.angry && g.state != GuestState::Leave && g.state != GuestState::Gone) leaveAngry(s, g);
}

}  // namespace

void updateGuests(GameSave& save, DaySession& s, double dt, double hour) {
  // Updating a guest never adds or removes one, so the list stays put while it is walked; much of
  // it is guests gone home, kept until the day step prunes the list.
  Guest* const first = s.custs.data();
  Guest* const end = first + s.custs.size();
  // Clamped because pruning can shorten the list, then advanced past gone guests at the front so
  // later steps skip them.
  Guest* g = first + std::min(s.goneBefore, s.custs.size());
  while (g != end && g->gone()) ++g;
  s.goneBefore = static_cast<std::size_t>(g - first);
  for (; g != end; ++g) {
    if (!g->gone()) updateGuest(save, s, *g, dt, hour);
  }
}

int reviewStars(double mood) {
  if (mood >= 85) return 5;
  if (mood >= 70) return 4;
  if (mood >= 55) return 3;
  if (mood >= 40) return 2;
  return 1;
}

void goHome(GameSave& save, DaySession& s, Guest& g) {
  if (g.gone()) return;
  g.state = GuestState::Gone;
  g.req.reset();
  g.mood = std::min(100.0, g.mood);
  // The group and celebrity hooks and moodN run for angry guests too, but moodSum grows only for
  // calm ones.
  if (g.grp) groupMemberHome(s, g);
  if (!g.celeb.empty() && s.celeb && s.celeb->cid == g.id) celebVerdict(s, g);
  if (!g.nat.empty() && !g.angry && g.mood >= 60) {
    s.natSeen.add(g.nat);
    s.stats.foreign += 1;
  }
  s.stats.moodN += 1;
  s.dirty += 1;
  if (g.angry) return;

  const int best = static_cast<int>(roundToInt(g.mood));
  auto see = [&](const std::string& key) {
    SeenEntry& e = seenEntry(s, key);
    e.n += 1;
    e.best = std::max(e.best, best);
  };
  see(std::string(g.type));
  if (g.gold) see("gold_" + std::string(g.type));
  if (g.mem) {
    if (g.mood >= 70) s.stats.memOk += 1;
    if (g.mood < 50) s.stats.memBad += 1;
  }
  s.stats.moodSum += g.mood;
  if (g.mood >= 60) s.stats.typeOk.add(g.type);
  if (g.mood >= 70 && !s.theme.empty()) {
    const auto* td = findById(kThemeDays, s.theme);
    if (td && contains(td->types, g.type)) {
      s.themeHappy += 1;
      // Each happy theme guest tips 2000; every second one adds 1 trust.
      if (s.themeHappy % 2 == 0) s.bonusTrust += 1;
      s.stats.tips += credit(s, 2000, true);
    }
  }
  if (!g.named.empty() && g.mood >= 70 && !contains(s.namedOk, g.named)) s.namedOk.push_back(g.named);
  const bool bokhee = s.facts.bokhee.works;
  // Needs mood 50 and a 45% draw, or 60% when bokhee works and bhShop is set; sells one random
  // in-stock supplier good, 30% dearer on market days.
  if (g.mood >= 50 && s.rng() < (bokhee && s.facts.bhShop ? 0.6 : 0.45)) {
    std::vector<const Item*> shelf;
    for (const auto& it : kItems) {
      if (it.avail == ItemAvail::Supplier && contains(save.suppliers, it.key) && stockOf(save, it.id) > 0) shelf.push_back(&it);
    }
    if (!shelf.empty()) {
      const Item* it = shelf[drawIndex(s, shelf.size())];
      save.stock[std::string(it->id)] -= 1;
      const auto gain = credit(s, it->price * (s.market ? 1.3 : 1.0), true);
      s.stats.shop += gain;
      s.events.push_back({.k = "shop", .cid = g.id, .item = it->id, .gain = gain});
    }
  }
  if (s.reviews.size() < 10 && s.rng() < 0.4) addReview(s, g, reviewStars(g.mood), g.issue);
  // A gold guest leaving at 85 or more tips 30000 and adds 3 trust.
  if (g.gold && g.mood >= 85) {
    s.stats.goldOk += 1;
    const auto gain = credit(s, 30000, true);
    s.stats.tips += gain;
    s.bonusTrust += 3;
    s.events.push_back({.k = "goldTip", .cid = g.id, .gain = gain});
  }
  if (g.mood >= 68) {
    const double factor = (1 + 0.1 * s.facts.suit) * (bokhee && s.facts.bhTip ? 1.25 : 1);
    // Example: price 8000, tip factor 1 and mood 80 give 8000 × 0.18 × 20 / 40 = 720, paid as 700;
    // mood 68 gives 288, paid as 300.
    const auto tip = roundToInt(s.price * 0.18 * g.def->tip * (g.mood - 60) * factor / 40 / 100) * 100;
    if (tip > 0) {
      const auto gain = credit(s, static_cast<double>(tip), true);
      s.stats.tips += gain;
      s.events.push_back({.k = "tip", .cid = g.id, .gain = gain});
    }
  }
}

}  // namespace pirel
