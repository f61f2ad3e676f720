/*
 * Runs the day's incidents from their catalogue entry to a single outcome. startHappening builds a
 * Happening, binds it to a room or a guest, adds it to s.haps and posts a "hap" event.
 * tapHappening counts the player's taps, and happeningTimers counts each happening down every
 * frame. Both end it through resolve, which sets done so it never resolves twice, applies the
 * kind's success or failure effects to moods, stock, trust, fines and revenue, and posts
 * "hapDone".
 */
#include "engine/day/happenings.hpp"

#include <algorithm>
#include <cmath>

#include "engine/content/lookup.hpp"
#include "engine/day/combo.hpp"
#include "engine/day/guests.hpp"

namespace pirel {

namespace {

// Keys that share the generic equipment outcome: room mood +6 on success, or -12 and 2 trust lost
// on failure.
constexpr std::array<std::string_view, 7> kEquipment{"drain", "tvbroken", "mikejam", "chairjam", "clawjam", "pongmatch", "pcdown"};

// Mood to the guests of the happening's room; nothing when it has none.
void roomMood(DaySession& s, const Happening& h, double amount) {
  if (!h.room.empty()) moodTo(s, h.room, amount);
}

// Adds n but never past 99, and never lowers a stock already above 99: 95 + 8 gives 99, while 120
// stays 120.
void addStockCapped99(GameSave& save, std::string_view item, int n) {
  int& v = save.stock[std::string(item)];
  v = std::max(v, std::min(99, v + n));
}

// Uses one unit of an item; returns false, with the stock untouched, when none is left.
bool takeOne(GameSave& save, std::string_view item) {
  int& v = save.stock[std::string(item)];
  if (v <= 0) return false;
  v -= 1;
  return true;
}

// Applies a happening's outcome; callers reach it only for unresolved happenings. A kind with no
// branch on the chosen side just ends, and is still counted below when ok.
void resolve(GameSave& save, DaySession& s, Happening& h, bool success) {
  h.done = true;
  h.ok = success;
  const std::string_view k = h.k;
  // Revenue before the effects, so the hapDone event's gain is exactly what this resolution added.
  const auto revenueBefore = s.stats.revenue;
  if (success) {
    if (k == "proposal") {
      roomMood(s, h, 20);
      credit(s, 15000, true);
    } else if (k == "date" || k == "youtuber") {
      if (Guest* g = findGuest(s, h.cid)) g->mood += k == "date" ? 18 : 20;
      credit(s, k == "date" ? 5000 : 10000, true);
    } else if (k == "eggcrack") {
      roomMood(s, h, 12);
      // The bonus is paid only when an egg was actually in stock to use up.
      if (takeOne(save, "egg")) credit(s, 6000, true);
    } else if (k == "leak") {
      roomMood(s, h, 4);
    } else if (k == "lostkid") {
      moodTo(s, {}, 3);
    } else if (k == "birthday") {
      // The party pays even when no sikhye is left to take.
      takeOne(save, "sikhye");
      moodTo(s, {}, 5);
      credit(s, 8000, true);
    } else if (k == "karaoke") {
      moodTo(s, {}, 8);
      credit(s, 6000, true);
    } else if (k == "ramenbattle") {
      int& ramen = save.stock["ramen"];
      if (ramen >= 2) {
        ramen -= 2;
      } else {
        // Too little ramen: what there is goes, and the soup makes up the battle.
        ramen = 0;
        int& soup = save.stock["soup"];
        soup = std::max(0, soup - 2);
      }
      credit(s, 12000, true);
      roomMood(s, h, 10);
    } else if (k == "towelclass" || k == "sikhyeclass") {
      addStockCapped99(save, k == "towelclass" ? "towel" : "sikhye", 8);
      roomMood(s, h, 8);
    } else if (k == "cat") {
      moodTo(s, {}, 5);
    } else if (k == "inspect") {
      // A room is bad when its dirt is above 45 or it is out of its band. One bad room still
      // passes; two or more turn the tapped inspection into a failure costing 6 trust and a 50000
      // fine.
      int bad = 0;
      for (const auto& r : s.rooms) {
        if (r.dirt > 45 || !inBand(r)) ++bad;
      }
      if (bad <= 1) {
        s.bonusTrust += 8;
        credit(s, 30000, false);
      } else {
        s.bonusTrust -= 6;
        s.stats.fines += 50000;
        // Clearing ok keeps the failed inspection out of the happening count and the combo below.
        h.ok = false;
      }
    } else if (k == "rude") {
      roomMood(s, h, 6);
    } else if (k == "blackout") {
      // The blackout is cleared: every room's temperature snaps back to its setting.
      for (auto& r : s.rooms) r.cur = r.set;
      moodTo(s, {}, 4);
    } else if (k == "lockerkey") {
      moodTo(s, {}, 2);
    } else if (k == "faint") {
      roomMood(s, h, 10);
      s.bonusTrust += 2;
      if (RoomState* r = findRoomState(s, h.room)) r->cur = r->set;
    } else if (isEquipmentHappening(k)) {
      roomMood(s, h, 6);
    }
  } else {
    if (k == "leak") {
      // An unstopped leak adds 55 dirt to its room, capped at 100.
      if (RoomState* r = findRoomState(s, h.room)) r->dirt = std::min(100.0, r->dirt + 55);
      roomMood(s, h, -8);
    } else if (k == "lostkid") {
      moodTo(s, {}, -2);
    } else if (k == "inspect") {
      s.bonusTrust -= 8;
      s.stats.fines += 80000;
    } else if (k == "rude") {
      roomMood(s, h, -15);
    } else if (k == "blackout") {
      moodTo(s, {}, -10);
    } else if (k == "lockerkey") {
      moodTo(s, {}, -3);
    } else if (k == "faint") {
      roomMood(s, h, -15);
      s.bonusTrust -= 6;
      s.stats.fines += 30000;
    } else if (isEquipmentHappening(k)) {
      roomMood(s, h, -12);
      s.bonusTrust -= 2;
    }
  }
  // Tests ok rather than success, so an inspection downgraded above earns no count and no combo
  // hit.
  if (h.ok) {
    s.stats.haps += 1;
    comboHit(s);
  }
  s.events.push_back({.k = "hapDone", .id = h.id, .room = h.room, .gain = s.stats.revenue - revenueBefore, .ok = h.ok, .p = h.k});
}

}  // namespace

// Linear search of the catalogue; nullptr for an unknown key, in which case startHappening starts
// nothing.
const HappeningKind* findHappeningKind(std::string_view key) {
  for (const auto& k : kHappenings) {
    if (k.key == key) return &k;
  }
  return nullptr;
}

bool isEquipmentHappening(std::string_view key) { return contains(kEquipment, key); }

// Only increases are capped at 100.
void moodTo(DaySession& s, std::string_view room, double amount) {
  for (auto& g : s.custs) {
    if (g.gone() || g.angry) continue;
    if (!room.empty() && g.room != room) continue;
    g.mood = std::min(100.0, g.mood + amount);
  }
}

Id startHappening(GameSave& save, DaySession& s, std::string_view kind, std::string_view room) {
  const HappeningKind* def = findHappeningKind(kind);
  if (!def) return 0;
  Happening h;
  h.k = def->key;
  h.t = h.max = def->max;
  h.need = def->need;
  // Room kinds pick their room. Faint may strike in any open room; the others only in their listed
  // kinds that have a state this day. With no candidate nothing starts, and no id is used.
  if (def->on == HapOn::Room) {
    std::vector<std::string_view> cands;
    if (def->key == "faint") {
      cands = s.open;
    } else {
      for (auto r : def->rooms) {
        if (const RoomState* rs = findRoomState(s, r)) cands.push_back(rs->id);
      }
    }
    if (cands.empty()) return 0;
    // A requested room is used only when it names a candidate; otherwise one is drawn from the
    // session generator.
    if (const RoomState* given = findRoomState(s, room); given && contains(cands, given->id)) {
      h.room = given->id;
    } else {
      h.room = cands[drawIndex(s, cands.size())];
    }
  }
  h.id = s.nextId++;
  // Guest kinds bind a guest. Date and youtuber bring a new couple or vip. The rest pick among the
  // first three non-angry guests inside, and a draw past the end of the list falls back to the
  // first. An empty house spawns a family.
  if (def->on == HapOn::Cust) {
    Id cid = 0;
    if (def->key == "date") {
      cid = spawnGuest(save, s, "couple").id;
    } else if (def->key == "youtuber") {
      cid = spawnGuest(save, s, "vip").id;
    } else {
      std::vector<Id> inside;
      for (const auto& g : s.custs) {
        if (g.state == GuestState::In && !g.angry) inside.push_back(g.id);
      }
      const auto pos = static_cast<std::size_t>(std::floor(3 * s.rng()));
      if (pos < inside.size()) cid = inside[pos];
      else if (!inside.empty()) cid = inside.front();
      else cid = spawnGuest(save, s, "family").id;
    }
    Guest* g = findGuest(s, cid);
    // A rude guest's happening takes place in that guest's room when the guest has one.
    if (def->key == "rude" && !g->room.empty()) h.room = g->room;
    // The bound guest's pending request is cleared while the happening runs.
    g->req.reset();
    h.cid = cid;
    // Guest kinds get three extra seconds, on the timer and on its max alike.
    h.t += 3;
    h.max += 3;
  }
  // A blackout pushes every room 6 to 12 degrees off its temperature: heated rooms cool and the
  // others warm. It also ends any fever and breaks the combo.
  if (def->key == "blackout") {
    for (auto& r : s.rooms) {
      const double shift = 6 + 6 * s.rng();
      r.cur += r.def->heated ? -shift : shift;
    }
    s.feverT = 0;
    comboBreak(s);
  }
  s.haps.push_back(h);
  s.events.push_back({.k = "hap", .cid = h.cid, .id = h.id, .room = h.room, .n = h.need, .p = h.k});
  return h.id;
}

// The returned pointer points into s.haps, so it may be invalidated when startHappening later adds
// to that vector.
const Happening* tapHappening(GameSave& save, DaySession& s, Id id) {
  if (s.ended) return nullptr;
  const auto it = std::find_if(s.haps.begin(), s.haps.end(), [&](const Happening& h) { return h.id == id && !h.done; });
  if (it == s.haps.end()) return nullptr;
  it->taps += 1;
  s.events.push_back({.k = "hapTap", .id = it->id, .n = it->taps, .p = it->k});
  // Reaching need taps resolves with success; later taps find nothing, because done happenings no
  // longer match.
  if (it->taps >= it->need) resolve(save, s, *it, true);
  return &*it;
}

void happeningTimers(GameSave& save, DaySession& s, double dt) {
  for (auto& h : s.haps) {
    if (h.done) continue;
    h.t -= dt;
    bool lost = false;
    if (h.cid) {
      const Guest* g = findGuest(s, h.cid);
      // A bound guest that is missing, leaving or gone fails the happening at once, whatever time
      // remains.
      lost = !g || g->state == GuestState::Leave || g->gone();
    }
    if (h.t <= 0 || lost) resolve(save, s, h, false);
  }
}

}  // namespace pirel
