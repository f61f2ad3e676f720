/*
 * Deals and scores the daily missions and the weekly challenge. refreshMissions pays leftover done
 * missions, then draws three distinct kinds and a character's request from one day-seeded
 * MissionDraw, so the order of the draws fixes the deal. checkMissions and missionCount read a
 * finished DaySession. makeWeek draws the week's three goals from a hash of the week key; they
 * grow through weeklyProgress and pay out through the two weekly claims.
 */
#include "engine/meta/missions.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/content/goods.hpp"
#include "engine/content/guests.hpp"
#include "engine/content/rooms.hpp"
#include "engine/meta/clock.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/values.hpp"

namespace pirel {

namespace {

// The missions' own draw: a linear congruence seeded by the day.
struct MissionDraw {
  std::int64_t i;
  // Seeded from the day, so the same day and record deal the same missions; each call steps i and
  // returns i / 233280, which lies in [0, 1) for a non-negative day.
  explicit MissionDraw(int day) : i(std::int64_t{day} * 9301 + 49297) {}
  double operator()() {
    i = (i * 9301 + 49297) % 233280;
    return static_cast<double>(i) / 233280.0;
  }
  template <class List>
  auto pick(const List& list) -> decltype(list[0]) {
    // Scales a draw by the list length, and the min keeps the index inside the list should the
    // product reach its size. Expects a non-empty list.
    return list[std::min(list.size() - 1, static_cast<std::size_t>(std::floor((*this)() * static_cast<double>(list.size()))))];
  }
};

constexpr int kSoraFromStory = 10;

// Rooms the player has built, leaving out those whose needs hasAlba does not meet.
std::vector<std::string_view> requestRooms(const GameSave& save) {
  std::vector<std::string_view> out;
  for (const auto& r : kRooms) {
    if (roomLevel(save, r.id) <= 0) continue;
    if (!r.needs.empty() && !hasAlba(save, r.needs)) continue;
    out.push_back(r.id);
  }
  return out;
}

std::vector<std::string_view> requestItems(const GameSave& save) {
  std::vector<std::string_view> out;
  for (const auto& it : kItems) {
    // Only non-seasonal, priced items that itemAvailable allows right now.
    if (it.avail != ItemAvail::Season && it.price > 0 && itemAvailable(save, it.id, {})) out.push_back(it.id);
  }
  return out;
}

std::vector<std::string_view> requestTypes(const GameSave& save) {
  std::vector<std::string_view> out;
  for (const auto& t : kGuestTypes) {
    if (t.id == "vip") continue;
    if (t.id == "couple" && save.story < 5) continue;
    if (t.id == "foreigner" && save.story < 3) continue;
    out.push_back(t.id);
  }
  return out;
}

// The kind is drawn first, then the requester, then the room, item or type, all from the same
// draw. y grows from 1 at day 0 to 2 at day 15 and stops at 3 from day 30.
Mission makeRequest(const GameSave& save, MissionDraw& draw) {
  const auto rooms = requestRooms(save);
  std::vector<std::string_view> kinds{"roomVisit", "itemServe", "typeHappy"};
  const bool feeRoom = std::any_of(kRooms.begin(), kRooms.end(), [&](const Room& r) { return r.fee > 0 && roomLevel(save, r.id) > 0; });
  if (feeRoom) kinds.push_back("fees");
  if (save.story >= 3) {
    kinds.push_back("events");
    kinds.push_back("goldOk");
  }
  Mission m;
  m.k = std::string(draw.pick(kinds));
  const double y = 1 + std::min(2.0, save.day / 15.0);
  // The reward is rounded to thousands: day 11 gives 33800, so 34000.
  m.reward = static_cast<int>(roundToInt((25000 + 800.0 * save.day) / 1000) * 1000);
  std::vector<std::string_view> who(kRequesters.begin(), kRequesters.end());
  if (save.story < kSoraFromStory) std::erase(who, std::string_view("sora"));
  m.who = std::string(draw.pick(who));
  if (m.k == "roomVisit") {
    // With no qualifying room or item, p stays unset.
    if (!rooms.empty()) m.p = std::string(draw.pick(rooms));
    m.n = static_cast<int>(roundToInt(6 * y));
  } else if (m.k == "itemServe") {
    const auto items = requestItems(save);
    if (!items.empty()) m.p = std::string(draw.pick(items));
    m.n = static_cast<int>(roundToInt(4 * y));
  } else if (m.k == "typeHappy") {
    m.p = std::string(draw.pick(requestTypes(save)));
    m.n = static_cast<int>(roundToInt(3 * y));
  } else if (m.k == "fees") {
    // The fee target is in thousands of won: day 15 gives y = 2 and a target of 40000.
    m.n = static_cast<int>(roundToInt(20000 * y / 1000) * 1000);
  } else if (m.k == "events") {
    m.n = 2;
  } else {
    m.n = 1;
  }
  return m;
}

}  // namespace

int missionTarget(std::string_view kind, int d) {
  if (kind == "serve") return 8 + std::min(20, d);
  if (kind == "clean") return 10 + std::min(18, d);
  if (kind == "fever") return d < 6 ? 1 : 2;
  // Capped at 42 from day 20 on; day 10 gives 12 + 15 = 27.
  if (kind == "guests") return static_cast<int>(roundToInt(12 + std::min(30.0, 1.5 * d)));
  if (kind == "noAngry") return 0;
  if (kind == "stars") return 3;
  if (kind == "combo") return d < 5 ? 8 : 15;
  if (kind == "guide") return 2;
  return 1;
}

std::int64_t refreshMissions(GameSave& save, bool atDayStart) {
  // Returns 0 and keeps the current missions when some exist and either this is not day start or
  // they were dealt today; an empty list is always dealt.
  if (!save.missions.empty() && (!atDayStart || save.missionDay == save.day)) return 0;
  std::int64_t paid = 0;
  for (auto& m : save.missions) {
    if (m.done && !m.claimed) {
      m.claimed = true;
      paid += m.reward;
    }
  }
  save.money += paid;

  MissionDraw draw(save.day);
  std::vector<Mission> made;
  std::vector<const MissionKind*> pool;
  for (const auto& k : kMissionKinds) pool.push_back(&k);
  // Three draws: a guide drawn before story 5 is dropped, so that day has only two daily missions.
  for (int drawn = 0; drawn < 3 && !pool.empty(); ++drawn) {
    const auto at = std::min(pool.size() - 1, static_cast<std::size_t>(std::floor(draw() * static_cast<double>(pool.size()))));
    const MissionKind* k = pool[at];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    // A dropped guide has still used a draw and left the pool.
    if (k->id == "guide" && save.story < 5) continue;
    Mission m;
    m.k = std::string(k->id);
    m.n = missionTarget(k->id, save.day);
    // The reward grows by 300 per day, so serve on day 10 pays 15000.
    m.reward = static_cast<int>(k->baseReward + 300 * std::int64_t{save.day});
    m.who = std::string(k->who == "sora" && save.story < kSoraFromStory ? std::string_view("yeonhwa") : k->who);
    made.push_back(std::move(m));
  }
  // The request is drawn last, so its kind depends on the three draws before it.
  made.push_back(makeRequest(save, draw));
  save.missions = std::move(made);
  save.missionDay = save.day;
  return paid;
}

std::int64_t missionCount(const Mission& m, const DaySession& s, int stars) {
  const auto& st = s.stats;
  const std::string_view p = m.p ? std::string_view(*m.p) : std::string_view();
  if (m.k == "serve") return st.snacks;
  if (m.k == "clean") return st.cleans;
  if (m.k == "fever") return st.fevers;
  if (m.k == "guests") return st.guests;
  if (m.k == "combo") return st.maxCombo;
  if (m.k == "guide") return st.guide;
  // The upset-leaver count; checkMissions tests it against zero rather than against n.
  if (m.k == "noAngry") return st.left;
  if (m.k == "stars") return stars;
  if (m.k == "roomVisit") return st.visits.get(p);
  if (m.k == "itemServe") return st.items.get(p);
  if (m.k == "typeHappy") return st.typeOk.get(p);
  if (m.k == "fees") return st.fees;
  if (m.k == "events") return st.haps;
  if (m.k == "goldOk") return st.goldOk;
  // Unknown kinds count 0.
  return 0;
}

void checkMissions(GameSave& save, const DaySession& s, int stars) {
  if (s.quit && s.t < s.len / 2) return;
  for (auto& m : save.missions) {
    // A mission that is once done stays done, even if a later day counts less.
    if (m.done) continue;
    // `noAngry` counts the guests who left upset and is met at zero.
    if (m.k == "noAngry") m.done = s.stats.left == 0;
    else m.done = missionCount(m, s, stars) >= m.n;
  }
}

bool claimMission(GameSave& save, std::size_t index) {
  if (index >= save.missions.size()) return false;
  auto& m = save.missions[index];
  if (!m.done || m.claimed) return false;
  m.claimed = true;
  save.money += m.reward;
  return true;
}

std::int64_t weeklyNeed(std::string_view kind, int g) {
  // At grade 3 the needs are: guests 700, cleans 120, combo 29, revenue 6000000, events 9.
  if (kind == "guests") return 250 + 150 * g;
  if (kind == "stars3") return 3;
  if (kind == "cleans") return 60 + 20 * g;
  if (kind == "combo") return 20 + 3 * g;
  if (kind == "revenue") return std::int64_t{2000000} * g;
  if (kind == "events") return 6 + g;
  return 1;
}

std::int64_t weeklyGoalReward(int grade) { return std::int64_t{60000} * grade; }
std::int64_t weeklyBonusReward(int grade) { return 3 * weeklyGoalReward(grade); }

Weekly makeWeek(const std::string& key, int grade) {
  constexpr double kMod = 4294967296.0;
  double a = 7;
  // Folds each byte of the key into a as a = 31a + c mod 2^32, starting from 7, so one key yields
  // the same goals every time and grade only sets the needs.
  for (unsigned char c : key) a = std::fmod(31 * a + c, kMod);
  std::vector<std::string_view> pool(kWeeklyKinds.begin(), kWeeklyKinds.end());
  Weekly w;
  w.wk = key;
  for (int i = 0; i < 3; ++i) {
    // The product is formed in double precision, as the week's draw has always been made, so the
    // low bits of large products are lost before the reduction.
    const double product = a * 1103515245.0;
    a = std::fmod(product + 12345.0, kMod);
    // Each goal is taken out of the pool, so the three kinds differ.
    const auto at = static_cast<std::size_t>(std::fmod(a, static_cast<double>(pool.size())));
    const auto kind = pool[at];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    w.g.push_back(WeeklyGoal{std::string(kind), static_cast<int>(weeklyNeed(kind, grade)), 0, false});
  }
  return w;
}

void ensureWeek(GameSave& save, double nowMs) {
  const auto key = weekKey(nowMs);
  if (save.weekly && save.weekly->wk == key) return;
  // A new key replaces the whole week, dropping its progress and claims.
  save.weekly = makeWeek(key, gradeOf(save));
}

void weeklyProgress(GameSave& save, const DaySession& s, int stars, double nowMs) {
  if (s.quit && s.t < s.len / 2) return;
  ensureWeek(save, nowMs);
  for (auto& g : save.weekly->g) {
    if (g.k == "combo") {
      // Combo keeps the best single day; the other kinds add the day's amount.
      g.got = std::max(g.got, std::min(kWeeklyGotMax, s.stats.maxCombo));
      continue;
    }
    std::int64_t amount = 0;
    if (g.k == "guests") amount = s.stats.guests;
    else if (g.k == "stars3") amount = stars == 3 ? 1 : 0;
    else if (g.k == "cleans") amount = s.stats.cleans;
    else if (g.k == "revenue") amount = s.stats.revenue;
    else if (g.k == "events") amount = s.stats.haps;
    // Clamped to 0..kWeeklyGotMax so that the sum fits an int.
    g.got = static_cast<int>(std::clamp<std::int64_t>(g.got + amount, 0, kWeeklyGotMax));
  }
}

bool claimWeeklyGoal(GameSave& save, std::size_t index) {
  if (!save.weekly || index >= save.weekly->g.size()) return false;
  auto& g = save.weekly->g[index];
  if (g.claimed || g.got < g.need) return false;
  g.claimed = true;
  // Paid at the grade held at claim time; spins stop at 5.
  save.money += weeklyGoalReward(gradeOf(save));
  save.spins = std::min(5, save.spins + 1);
  return true;
}

bool claimWeeklyBonus(GameSave& save) {
  if (!save.weekly || save.weekly->bonus) return false;
  const auto& gs = save.weekly->g;
  // Needs every goal claimed, and pays once per week because bonus is then set.
  if (gs.empty() || !std::all_of(gs.begin(), gs.end(), [](const WeeklyGoal& g) { return g.claimed; })) return false;
  save.weekly->bonus = true;
  save.money += weeklyBonusReward(gradeOf(save));
  save.trust = std::min(1000000, save.trust + 20);
  return true;
}

}  // namespace pirel
