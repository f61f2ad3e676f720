/*
 * Checks a day session's best combo against 30 and 97 and its events for an accepted proposal,
 * unlocking each through unlockAchievement and keeping only the ids it reports as new.
 */
#include "engine/meta/day_achievements.hpp"

#include <utility>

#include "engine/meta/achievements.hpp"

namespace pirel {

std::vector<std::string_view> dayAchievements(GameSave& save, const DaySession& s) {
  std::vector<std::string_view> got;
  for (const auto& [id, best] : {std::pair<std::string_view, int>{"combo30", 30}, {"combo97", 97}}) {
    if (s.stats.maxCombo >= best && unlockAchievement(save, id)) got.push_back(id);
  }
  for (const DayEvent& e : s.events) {
    if (e.k == "hapDone" && e.ok && e.p == "proposal" && unlockAchievement(save, "cupid")) got.push_back("cupid");
  }
  return got;
}

}  // namespace pirel
