/*
 * Derives game values from a GameSave on each call: grade from trust, stock caps, room places and
 * decor, staff levels, speed, effort, strikes, parties and item availability. Only addStock and
 * dayFatigue write to the record; the rest only read it. Missing map entries are answered by
 * valueOr with a fallback, so an absent key acts as level 0, off duty or basic wear instead of
 * failing. The functions build on each other: stockCap uses gradeOf and upLevel, and outfitWearers
 * relies on staffWorks and burntOut.
 */
#include "engine/record/progression.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "engine/content/goods.hpp"
#include "engine/content/lookup.hpp"
#include "engine/content/rooms.hpp"
#include "engine/content/staff.hpp"

namespace pirel {

namespace {

// Looks the key up without inserting it and returns the fallback when it is absent, so read-only
// callers never grow the record's maps.
template <class Map, class Key>
auto valueOr(const Map& map, const Key& key, typename Map::mapped_type fallback) {
  const auto it = map.find(std::string(key));
  return it == map.end() ? fallback : it->second;
}

}  // namespace

// Counts the thresholds at or below trust, with a floor of 1. Trust 1000 passes 0, 200 and 900,
// giving grade 3; a negative trust passes none and still gets grade 1.
int gradeOf(std::int64_t trust) {
  int g = 0;
  for (int t : kGradeThresholds) {
    if (t <= trust) ++g;
  }
  return std::max(1, g);
}

int gradeOf(const GameSave& save) { return gradeOf(save.trust); }

int upLevel(const GameSave& save, std::string_view upgrade) { return valueOr(save.up, upgrade, 0); }

int roomLevel(const GameSave& save, std::string_view room) { return valueOr(save.roomLv, room, 0); }

bool roomOpen(const GameSave& save, std::string_view room) { return roomLevel(save, room) > 0; }

// Example: fridge level 2 at grade 3 gives 40 + 20 + 10 = 70.
int stockCap(const GameSave& save) { return 40 + 10 * upLevel(save, "fridge") + 5 * (gradeOf(save) - 1); }

void addStock(GameSave& save, std::string_view item, int n) {
  int& stock = save.stock[std::string(item)];
  // operator[] first makes a missing item 0. With a cap of 70, stock 65 plus 10 becomes 70 and
  // stock 80 stays 80. A negative n leaves the stock where it is.
  stock = std::max(stock, std::min(stockCap(save), stock + n));
}

int stockRoom(const GameSave& save, std::string_view item) {
  const auto it = save.stock.find(std::string(item));
  return std::max(0, stockCap(save) - (it == save.stock.end() ? 0 : it->second));
}

int decorationCount(const GameSave& save) {
  int n = 0;
  for (const auto& [room, list] : save.decos) n += static_cast<int>(list.size());
  return n;
}

int decorScore(const GameSave& save) {
  int score = 0;
  if (contains(save.ee, "cat")) score += 2;
  if (upLevel(save, "clock") > 0) score += 2;
  if (upLevel(save, "plants") > 0) score += 2;
  if (upLevel(save, "lamps") > 0) score += 3;
  if (upLevel(save, "mural") > 0) score += 3;
  if (upLevel(save, "lm_garden") > 0) score += 6;
  int souvenirs = 0;
  for (const auto& [id, n] : save.caps) {
    if (n > 0) ++souvenirs;
  }
  // Every two capsule kinds with a positive count add one point. Decorations add one point per
  // three placed, at most 6.
  score += souvenirs / 2;
  score += std::min(6, decorationCount(save) / 3);
  score += 2 * outfitWearers(save, "idol");
  return score;
}

double roomDecorBonus(const GameSave& save, std::string_view room) {
  const auto it = save.decos.find(std::string(room));
  if (it == save.decos.end()) return 0;
  double bonus = 0;
  for (const auto& id : it->second) {
    if (const auto* d = findDecoration(id)) bonus += d->mood;
  }
  // The harmony bonus needs exactly two placed decorations and a theme entry for the room. Ids not
  // found in the catalogue add no mood.
  if (it->second.size() == 2 && save.themes.count(std::string(room))) bonus += kDecoHarmonyBonus;
  return bonus;
}

int roomPlaces(const GameSave& save, std::string_view room) {
  const auto* r = findRoom(room);
  if (!r) return 0;
  // Unlike roomLevel, a room missing from roomLv counts as level 1 here. Example: cap 4 at level 3
  // gives 6 places.
  const int level = valueOr(save.roomLv, room, 1);
  int places = r->cap + std::max(0, level - 1);
  if (room == "ice" && save.story > 11) places += 2;
  if (room == "sleep" && save.dir == "night") places += 2;
  return places;
}

std::int64_t vendingRate(const GameSave& save) {
  // Multiplies the level by a rate that rises 2 per trust point and stops at 1000 from trust 375
  // on. Example: level 2 at trust 200 gives 2 × 650 = 1300.
  return static_cast<std::int64_t>(upLevel(save, "vending")) * (250 + std::min<std::int64_t>(750, 2LL * save.trust));
}

bool staffJoined(const GameSave& save, std::string_view staff) {
  const auto* s = findStaff(staff);
  return s && save.story >= s->joinStory;
}

int staffLevel(int xp) {
  // Levels 1 to 4 take 3 xp each. From level 5 at 12 xp, each level takes 5 xp, so xp 22 gives 5 +
  // 2 = 7, capped at kMaxStaffLevel.
  if (xp < 12) return 1 + xp / 3;
  return std::min(kMaxStaffLevel, 5 + (xp - 12) / 5);
}

int staffLevelOf(const GameSave& save, std::string_view staff) { return staffLevel(valueOr(save.staffXp, staff, 0)); }

int albaLevel(int xp) { return std::min(5, 1 + xp / 3); }

bool hasAlba(const GameSave& save, std::string_view role) {
  return std::any_of(save.alba.begin(), save.alba.end(), [&](const Alba& a) { return a.role == role; });
}

bool hasPerk(const GameSave& save, std::string_view perk) { return contains(save.perks, perk); }

int pendingPerkLevel(const GameSave& save, std::string_view staff) {
  const int level = staffLevelOf(save, staff);
  // Returns the first level, in kPerkLevels order, that the staff member has reached without a
  // chosen perk for it, or 0 when there is none.
  for (int perkLevel : kPerkLevels) {
    if (level < perkLevel) continue;
    const bool chosen = std::any_of(save.perks.begin(), save.perks.end(), [&](const std::string& id) {
      const auto* p = findPerk(id);
      return p && p->staff == staff && p->level == perkLevel;
    });
    if (!chosen) return perkLevel;
  }
  return 0;
}

bool staffOnDuty(const GameSave& save, std::string_view staff) { return valueOr(save.staffOn, staff, false); }

// A member is burnt out while the day is below their stored day; dayFatigue stores the day plus 3.
bool burntOut(const GameSave& save, std::string_view staff) { return save.day < valueOr(save.burnout, staff, 0); }

bool staffWorks(const GameSave& save, std::string_view staff) {
  return staffJoined(save, staff) && staffOnDuty(save, staff);
}

int outfitWearers(const GameSave& save, std::string_view outfit) {
  int n = 0;
  for (const auto& s : kStaff) {
    if (staffWorks(save, s.id) && !burntOut(save, s.id) && valueOr(save.wear, s.id, std::string("basic")) == outfit) ++n;
  }
  return n;
}

double workSpeed(const GameSave& save, std::string_view staff, std::string_view weather) {
  const int level = staffLevelOf(save, staff);
  // Each level up to 5 adds 0.15 and each level past 5 adds 0.08. Level 7 gives 1 + 0.6 + 0.16 =
  // 1.76, before the party and padding factors of 1.2.
  double f = 1 + 0.15 * (std::min(5, level) - 1) + 0.08 * std::max(0, level - 5);
  if (save.partyDay == save.day) f *= 1.2;
  if ((weather == "cold" || weather == "snow") && valueOr(save.wear, staff, std::string("basic")) == "padding") f *= 1.2;
  return f;
}

bool striking(const GameSave& save, std::string_view staff) {
  return save.strike && save.strike->day == save.day && save.strike->hold && contains(save.strike->who, staff);
}

double effort(const GameSave& save, std::string_view staff) {
  // A striking member works at 0.3 even when rested. Otherwise, fatigue of 70 or more halves
  // effort.
  if (striking(save, staff)) return 0.3;
  if (valueOr(save.fatigue, staff, 0.0) >= 70) return 0.5;
  return 1;
}

std::vector<std::string> tiredStaff(const GameSave& save) {
  std::vector<std::string> out;
  for (const auto& s : kStaff) {
    if (staffWorks(save, s.id) && !burntOut(save, s.id) && valueOr(save.fatigue, s.id, 0.0) >= 80) {
      out.emplace_back(s.id);
    }
  }
  return out;
}

bool strikeDue(const GameSave& save) {
  // A strike needs the strike story and the seen guide, no strike already stamped today, the
  // cooldown since strikeLast, and at least two working, tired staff.
  if (save.story < kStrikeMinStory || !save.seenTut) return false;
  if (save.strike && save.strike->day == save.day) return false;
  if (save.day - save.strikeLast < kStrikeCooldown) return false;
  return tiredStaff(save).size() >= 2;
}

std::int64_t strikeBonusCost(const GameSave& save, std::span<const std::string> staff) {
  std::int64_t sum = 0;
  for (const auto& id : staff) {
    // Each named member adds wage × 3 × grade; unknown ids add nothing.
    if (const auto* s = findStaff(id)) sum += static_cast<std::int64_t>(s->wage) * 3 * gradeOf(save);
  }
  return sum;
}

bool partyReady(const GameSave& save) { return save.day - save.partyDay >= kPartyEvery; }

std::int64_t partyCost(const GameSave& save) {
  int joined = 0;
  for (const auto& s : kStaff) {
    if (staffJoined(save, s.id)) ++joined;
  }
  // Counts joined staff whether or not they are on duty. Example: grade 2 with 4 joined costs
  // 160000.
  return 20000LL * gradeOf(save) * joined;
}

double reviewAverage(const GameSave& save) {
  // An empty list gives 3.5 instead of dividing by zero.
  if (save.reviews.empty()) return 3.5;
  double sum = 0;
  for (const auto& r : save.reviews) sum += r.stars;
  return sum / static_cast<double>(save.reviews.size());
}

int passportCount(const GameSave& save) {
  return static_cast<int>(std::count_if(save.passport.begin(), save.passport.end(), [](const auto& kv) { return kv.second > 0; }));
}

bool dayFatigue(GameSave& save, std::string_view staff) {
  const std::string id(staff);
  int gain = 20;
  if (valueOr(save.wear, staff, std::string("basic")) == "sports") gain -= 5;
  if (hasPerk(save, tirelessPerk(staff))) gain -= 10;
  const bool on = staffOnDuty(save, staff);
  double& fatigue = save.fatigue[id];
  // On duty adds the gain and off duty rests 45; both results are clamped to 0..100. Example:
  // fatigue 90 in sports wear gains 15, is held at 100, and the member is burnt out until the day
  // plus 3.
  fatigue = std::clamp(on ? fatigue + gain : fatigue - 45, 0.0, 100.0);
  if (on && fatigue >= 100) {
    save.burnout[id] = save.day + 3;
    return true;
  }
  return false;
}

bool hygieneActive(const GameSave& save) { return save.story >= 3 && save.seenTut; }

const ThemeDay* themeDay(const GameSave& save) { return themeDayFor(save.day, save.story); }

bool itemAvailable(const GameSave& save, std::string_view item, std::span<const std::string> tags) {
  const auto* it = findItem(item);
  if (!it) return false;
  switch (it->avail) {
    case ItemAvail::Always: return true;
    case ItemAvail::Upgrade: {
      // A free upgrade (the soup menu) counts as owned from its story on, even before the day
      // planner has written it into the record.
      const auto* up = findUpgrade(it->key);
      return upLevel(save, it->key) > 0 || (up && up->costs[0] == 0 && save.story >= up->minStory);
    }
    // A menu item counts as owned once its menuKey upgrade has any level.
    case ItemAvail::Menu: return upLevel(save, menuKey(it->id)) > 0;
    case ItemAvail::Supplier: return contains(save.suppliers, it->key);
    case ItemAvail::Season: return contains(tags, it->key);
  }
  return false;
}

}  // namespace pirel
