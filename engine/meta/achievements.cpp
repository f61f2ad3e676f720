/*
 * Defines the achievement table and the two ways its rows unlock. Each counted row pairs a
 * function that reads the save with a target. The sweep pays every counted row the save does not
 * hold yet whose value has reached its target. Rows without a function are event rows, reached
 * only through unlockAchievement. The helpers compute the counted values, and achievementProgress
 * feeds the bars from the same functions.
 */
#include "engine/meta/achievements.hpp"

#include <algorithm>

#include "engine/content/guests.hpp"
#include "engine/content/lookup.hpp"
#include "engine/content/rooms.hpp"
#include "engine/content/staff.hpp"
#include "engine/record/progression.hpp"

namespace pirel {

namespace {

using I = std::int64_t;
using S = const GameSave&;

// Turns a condition into a count of 0 or 1 for the rows whose target is 1.
I flag(bool b) { return b ? 1 : 0; }

// Counts rooms whose level is above zero; rooms listed at level 0 do not count.
I roomsOpen(S s) {
  I n = 0;
  for (const auto& [id, lv] : s.roomLv) n += lv > 0 ? 1 : 0;
  return n;
}

// Counts the table's upgrades of this kind whose level in the save is above zero.
I upgradesOfKind(S s, UpgradeKind kind) {
  I n = 0;
  for (const auto& u : kUpgrades) n += u.kind == kind && upLevel(s, u.id) > 0 ? 1 : 0;
  return n;
}

// Total upgrades of a kind in the table, used as the target of decor and landmark_all so those
// rows follow the table.
I upgradesCount(UpgradeKind kind) {
  I n = 0;
  for (const auto& u : kUpgrades) n += u.kind == kind ? 1 : 0;
  return n;
}

// Counts games with any best entry, whatever its value.
I arcadeGames(S s) { return static_cast<I>(s.arc.best.size()); }

// Sums the best values of all games, which the arcade_60 row counts against its target of 60.
I arcadeStars(S s) {
  I n = 0;
  for (const auto& [id, b] : s.arc.best) n += b;
  return n;
}

// Sums the ok counts of all tours, so one tour completed twice adds 2.
I toursOk(S s) {
  I n = 0;
  for (const auto& [id, t] : s.tours) n += t.ok;
  return n;
}

// Gives 1 when any tour in the table with foreign scope has an ok count above zero; tour ids the
// table does not know are skipped.
I foreignTourOk(S s) {
  for (const auto& [id, t] : s.tours) {
    const auto* tour = findTour(id);
    if (tour && tour->scope == TourScope::Foreign && t.ok > 0) return 1;
  }
  return 0;
}

// Walks the celebrity table, not the save, so only listed celebrities with a rec count above zero
// are counted.
I celebsRec(S s) {
  I n = 0;
  for (const auto& c : kCelebrities) {
    const auto it = s.celebs.find(std::string(c.id));
    n += it != s.celebs.end() && it->second.rec > 0 ? 1 : 0;
  }
  return n;
}

// Walks the save's map, so any entry with a bad count above zero counts, whether it is in the
// table or not.
I anyCelebBad(S s) {
  for (const auto& [id, c] : s.celebs) {
    if (c.bad > 0) return 1;
  }
  return 0;
}

// Needs at least 8 reviews before the average counts: 7 reviews averaging 5.0 still give 0.
I rating45(S s) { return flag(s.reviews.size() >= 8 && reviewAverage(s) >= 4.5); }

// The highest level among the table's staff, which staff_lv10 compares with kMaxStaffLevel.
I bestStaffLevel(S s) {
  I best = 0;
  for (const auto& st : kStaff) best = std::max<I>(best, staffLevelOf(s, st.id));
  return best;
}

// Only table outfits count, so an id in the save outside kOutfits adds nothing.
I outfitsOwned(S s) {
  I n = 0;
  for (const auto& o : kOutfits) n += contains(s.outfits, std::string(o.id)) ? 1 : 0;
  return n;
}

// Counts capsule entries whose count is above zero, not the number of copies.
I capsHeld(S s) {
  I n = 0;
  for (const auto& [id, c] : s.caps) n += c > 0 ? 1 : 0;
  return n;
}

// Gives 1 when the named tour has an ok count above zero, and 0 when it is absent.
I tourOk(S s, const char* id) {
  const auto it = s.tours.find(id);
  return flag(it != s.tours.end() && it->second.ok > 0);
}

// Marks event rows; every row using it must set event to true, because the sweep calls current on
// every other row.
constexpr auto kNoCount = nullptr;

}  // namespace

// Counts by prefix only: every entry not starting with season_ counts, duplicates included.
int easterEggCount(const GameSave& save) {
  return static_cast<int>(std::count_if(save.ee.begin(), save.ee.end(), [](const std::string& e) { return !e.starts_with("season_"); }));
}

//   id               reward    current                                                                   target       progress event
const std::array<Achievement, 54> kAchievements{{
    {"first_day",     5000,     [](S s) -> I { return flag(s.day > 1); },                                 1,           false, false},
    {"guests100",     20000,    [](S s) -> I { return s.stats.guests; },                                  100,         true,  false},
    {"guests500",     50000,    [](S s) -> I { return s.stats.guests; },                                  500,         true,  false},
    {"guests1997",    199700,   [](S s) -> I { return s.stats.guests; },                                  1997,        true,  false},
    {"stars3",        15000,    [](S s) -> I { return s.stats.days3; },                                   1,           false, false},
    {"stars3x5",      60000,    [](S s) -> I { return s.stats.days3; },                                   5,           true,  false},
    {"fever10",       30000,    [](S s) -> I { return s.stats.fevers; },                                  10,          true,  false},
    {"combo30",       20000,    kNoCount,                                                                 0,           false, true},
    {"combo97",       97000,    kNoCount,                                                                 0,           false, true},
    {"ch1",           30000,    [](S s) -> I { return s.story; },                                         7,           false, false},
    {"ch2",           50000,    [](S s) -> I { return s.story; },                                         14,          false, false},
    {"ch3",           80000,    [](S s) -> I { return s.story; },                                         21,          false, false},
    {"ch4",           150000,   [](S s) -> I { return s.story; },                                         28,          false, false},
    {"rich",          500000,   [](S s) -> I { return s.money; },                                         50000000,    true,  false},
    {"allrooms",      80000,    roomsOpen,                                                                8,           true,  false},
    {"decor",         40000,    [](S s) -> I { return upgradesOfKind(s, UpgradeKind::Decor); },           upgradesCount(UpgradeKind::Decor), false, false},
    {"streak7",       50000,    [](S s) -> I { return s.daily.streak; },                                  7,           true,  false},
    {"cards10",       40000,    [](S s) -> I { return static_cast<I>(s.cards.size()); },                  10,          true,  false},
    {"eggs3",         97000,    [](S s) -> I { return easterEggCount(s); },                               3,           false, false},
    {"nofail",        25000,    kNoCount,                                                                 0,           false, true},
    {"arcade_all",    60000,    arcadeGames,                                                              kArcadeGames, true, false},
    {"cupid",         50000,    kNoCount,                                                                 0,           false, true},
    {"rivalwin",      80000,    [](S s) -> I { return s.rival.wins; },                                    1,           false, false},
    {"rating45",      50000,    rating45,                                                                 1,           false, false},
    {"events30",      60000,    [](S s) -> I { return s.stats.haps; },                                    30,          true,  false},
    {"arcade_60",     200000,   arcadeStars,                                                              60,          true,  false},
    {"group1",        20000,    [](S s) -> I { return flag(toursOk(s) > 0); },                            1,           false, false},
    {"group20",       100000,   toursOk,                                                                  20,          true,  false},
    {"foreignGroup",  50000,    foreignTourOk,                                                            1,           false, false},
    {"nations10",     80000,    [](S s) -> I { return passportCount(s); },                                10,          true,  false},
    {"nations28",     280000,   [](S s) -> I { return passportCount(s); },                                static_cast<I>(kNations.size()), true, false},
    {"worldExpo",     300000,   [](S s) -> I { return tourOk(s, "worldExpo"); },                          1,           false, false},
    {"celebRec",      50000,    [](S s) -> I { return flag(celebsRec(s) > 0); },                          1,           false, false},
    {"celebAll",      300000,   celebsRec,                                                                static_cast<I>(kCelebrities.size()), false, false},
    {"scandal",       10000,    anyCelebBad,                                                              1,           false, false},
    {"member30",      100000,   [](S s) -> I { return s.members; },                                       30,          true,  false},
    {"member80",      300000,   [](S s) -> I { return s.members; },                                       80,          true,  false},
    {"memday1",       150000,   [](S s) -> I { return s.memWins; },                                       1,           false, false},
    {"memday5",       800000,   [](S s) -> I { return s.memWins; },                                       5,           true,  false},
    {"staff_lv10",    1000000,  bestStaffLevel,                                                           kMaxStaffLevel, true, false},
    {"outfit_all",    500000,   outfitsOwned,                                                             static_cast<I>(kOutfits.size()), true, false},
    {"deco10",        300000,   [](S s) -> I { return decorationCount(s); },                              10,          true,  false},
    {"hyg_badge",     200000,   kNoCount,                                                                 0,           false, true},
    {"league_city",   100000,   [](S s) -> I { return s.league.best; },                                   2,           true,  false},
    {"league_world",  300000,   [](S s) -> I { return s.league.best; },                                   4,           true,  false},
    {"world_champ",   1000000,  [](S s) -> I { return flag(s.league.crowns > 0); },                       1,           false, false},
    {"flash_all",     80000,    kNoCount,                                                                 0,           false, true},
    {"landmark1",     200000,   [](S s) -> I { return flag(upgradesOfKind(s, UpgradeKind::Landmark) > 0); }, 1,        false, false},
    {"hell1",         300000,   [](S s) -> I { return s.hellWins; },                                      1,           false, false},
    {"caps12",        150000,   capsHeld,                                                                 12,          true,  false},
    {"caps_all",      2000000,  capsHeld,                                                                 static_cast<I>(kCapsules.size()), true, false},
    {"hell5",         1500000,  [](S s) -> I { return s.hellWins; },                                      5,           true,  false},
    {"hell_master",   1000000,  kNoCount,                                                                 0,           false, true},
    {"landmark_all",  5000000,  [](S s) -> I { return upgradesOfKind(s, UpgradeKind::Landmark); },       upgradesCount(UpgradeKind::Landmark), true, false},
}};

const Achievement* findAchievement(std::string_view id) { return findById(kAchievements, id); }

bool hasAchievement(const GameSave& save, std::string_view id) { return contains(save.ach, std::string(id)); }

std::int64_t achievementProgress(const GameSave& save, const Achievement& a) {
  // Event rows and rows without a function read 0, so their bars never move.
  if (a.event || !a.current) return 0;
  // Capped for the bar: 250 guests against guests100 shows 100.
  return std::min(a.current(save), a.target);
}

std::vector<std::string_view> sweepAchievements(GameSave& save) {
  std::vector<std::string_view> got;
  for (const auto& a : kAchievements) {
    // Held rows and event rows are skipped, which also keeps the null current of event rows from
    // being called.
    if (a.event || hasAchievement(save, a.id)) continue;
    if (a.current(save) < a.target) continue;
    // Rewards are added during the pass, but rich comes early in the table, so a reward that
    // pushes money past its target is only seen by the next sweep.
    save.ach.emplace_back(a.id);
    save.money += a.reward;
    got.push_back(a.id);
  }
  return got;
}

// Works for any id, event or counted, and appends ids missing from the table too; only a table row
// pays a reward.
bool unlockAchievement(GameSave& save, std::string_view id) {
  if (hasAchievement(save, id)) return false;
  save.ach.emplace_back(id);
  if (const auto* a = findAchievement(id)) save.money += a->reward;
  return true;
}

}  // namespace pirel
