/*
 * Builds the evening hub's view from the save and changes the save in two places. hubTiles lists
 * tiles in a fixed order, adding later ones once story progress or earlier play unlocks them, each
 * with a count or alert badge. gradeBar measures trust between grade thresholds, and hubBackground
 * and hygieneChip map grade and hygiene to art and state. makeWish and claimSeasonGift are the
 * only writers, each limited by a key kept in the save: the local date for the wish, the festival
 * and year for the gift.
 */
#include "engine/evening/hub.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/arcade/plays.hpp"
#include "engine/content/guests.hpp"
#include "engine/content/staff.hpp"
#include "engine/day/calendar.hpp"
#include "engine/evening/capsules.hpp"
#include "engine/meta/achievements.hpp"
#include "engine/meta/collections.hpp"
#include "engine/meta/returns.hpp"
#include "engine/record/progression.hpp"
#include "engine/story/regulars.hpp"
#include "engine/story/story.hpp"

namespace pirel {

namespace {

// Badge of the form "3/12".
std::string countOf(int n, std::size_t of) { return std::to_string(n) + "/" + std::to_string(of); }
// No badge for zero or fewer.
std::string countIfAny(int n) { return n > 0 ? std::to_string(n) : std::string(); }

}  // namespace

std::vector<HubTile> hubTiles(const GameSave& save, const LocalDate& today) {
  std::vector<HubTile> t;
  const int s = save.story;

  t.push_back({"facilities", "it_wrench", "bar.facilities", {}});
  t.push_back({"snack", "room_snack", "bar.snack", {}});
  // Shows a sparkle when any joined staff member has a pending perk level.
  const bool perkWaiting = std::any_of(kStaff.begin(), kStaff.end(), [&](const Staff& st) {
    return staffJoined(save, st.id) && pendingPerkLevel(save, st.id) > 0;
  });
  t.push_back({"staff", "ch_bokhee", "bar.staff", perkWaiting ? "✨" : ""});
  t.push_back({"arcade", "it_gift", "arc.title", countIfAny(arcadePlaysLeft(save))});
  t.push_back({"ledger", "it_ledger", "ledger.title", countOf(static_cast<int>(save.cards.size()), kCardCount)});
  const int unclaimed = static_cast<int>(std::count_if(save.missions.begin(), save.missions.end(),
                                                       [](const Mission& m) { return m.done && !m.claimed; }));
  t.push_back({"missions", "it_star", "bar.missions", countIfAny(unclaimed)});
  // Shown from story 2 or once any regular exists; the episode count appears only when regulars
  // exist.
  if (s >= 2 || !save.regs.empty()) {
    t.push_back({"regulars", "ch_jeongim", "reg.title", save.regs.empty() ? "" : countOf(episodesUnlocked(save), kEpisodes * kRegulars.size())});
  }
  if (!save.reviews.empty()) {
    // One decimal with a point, whatever the C locale says (the badge is the same in every language).
    char rating[32];
    // Fixed notation with one decimal, so an average of 3.96 shows as ★4.0.
    const auto r = std::to_chars(rating, rating + sizeof rating, reviewAverage(save), std::chars_format::fixed, 1);
    t.push_back({"reviews", "it_heart", "rev.title", "★" + std::string(rating, r.ptr)});
  }
  // The later tiles follow the same pattern: shown at a story step, or earlier once the player
  // already has progress in them.
  if (s >= 1 || !save.ach.empty()) {
    t.push_back({"achievements", "it_trophy", "ach.title", countOf(static_cast<int>(save.ach.size()), kAchievements.size())});
  }
  // Always shown; "!" when today's attendance can still be claimed.
  t.push_back({"daily", "it_heart", "daily.title", attendanceState(save, today).canClaim ? "!" : ""});
  if (s >= 5 || passportCount(save) > 0) {
    t.push_back({"passport", "it_passport", "pass.title", countOf(passportCount(save), kNations.size())});
  }
  if (s >= 2 || dexTypesRegistered(save) > 0) {
    t.push_back({"dex", "cu_grandpa", "dex.title", countOf(dexTypesRegistered(save), kGuestTypes.size())});
  }
  if (s >= 3 || souvenirsOwned(save) > 0) {
    t.push_back({"capsule", "it_vending", "cap.title", countOf(souvenirsOwned(save), kCapsules.size())});
  }
  t.push_back({"settings", "it_towel", "ui.settings", {}});
  return t;
}

GradeBar gradeBar(const GameSave& save) {
  GradeBar b;
  b.grade = gradeOf(save);
  // At or past the last threshold the bar is full and there is nothing left to earn.
  if (b.grade >= static_cast<int>(kGradeThresholds.size())) {
    b.pct = 100;
    b.max = true;
    return b;
  }
  // The current grade's threshold is at grade minus one and the next one at grade. Example: lower
  // 100, next 300, trust 200 gives 50 % and needs 100.
  const int lower = kGradeThresholds[static_cast<std::size_t>(b.grade - 1)];
  const int next = kGradeThresholds[static_cast<std::size_t>(b.grade)];
  // Clamped, so trust below the lower threshold shows 0 and not a negative value.
  b.pct = std::clamp(100.0 * (save.trust - lower) / (next - lower), 0.0, 100.0);
  b.need = next - save.trust;
  return b;
}

std::string_view hubBackground(const GameSave& save) {
  const int g = gradeOf(save);
  return g >= 5 ? "bg_resort" : g >= 3 ? "bg_mid" : "eve_bg";
}

HygieneChip hygieneChip(const GameSave& save) {
  HygieneChip c;
  // Low hygiene overrides the badge: crit below 20, bad below 40, gold only with the badge at 40
  // or more.
  c.cls = save.hyg < 20 ? "crit" : save.hyg < 40 ? "bad" : save.hygBadge ? "gold" : "";
  // The medal glyph wins whenever the badge is held, even when the class shows bad or crit.
  c.glyph = save.hygBadge ? "🏅" : save.hyg < 40 ? "🪳" : "🧼";
  return c;
}

bool makeWish(GameSave& save, const LocalDate& today) {
  const std::string key = localDateKey(today);
  // A second wish on the same local date changes nothing.
  if (save.wish == key) return false;
  save.wish = key;
  // Trust from wishes stops at 1000000.
  save.trust = std::min(1000000, save.trust + 1);
  return true;
}

std::optional<SeasonGift> seasonGift(const GameSave& save, const LocalDate& today) {
  const auto on = festivalOn(today);
  if (!on) return std::nullopt;
  // The key combines the festival id and the year, so each festival's gift can be claimed once a
  // year.
  SeasonGift g{on->id, on->icon, on->gift, "season_" + std::string(on->id) + "_" + std::to_string(today.year), false};
  g.claimed = std::find(save.ee.begin(), save.ee.end(), g.key) != save.ee.end();
  return g;
}

std::int64_t claimSeasonGift(GameSave& save, const LocalDate& today) {
  const auto g = seasonGift(save, today);
  // Returns 0 when there is no festival today or its gift was already taken.
  if (!g || g->claimed) return 0;
  save.ee.push_back(g->key);
  save.money += g->money;
  return g->money;
}

}  // namespace pirel
