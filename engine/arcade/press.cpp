/*
 * Applies a finished play to the save: the best grade for any accepted play, then pay and trust
 * only within the day's six rewarded plays.
 */
#include "engine/arcade/press.hpp"

#include <algorithm>

#include "engine/arcade/plays.hpp"
#include "engine/arcade/table.hpp"

namespace pirel {

std::int64_t arcadeReward(int grade, int day) {
  // Day is capped at 30, so grade 2 on day 10 pays 2 × 3000 = 6000, and one star pays at most
  // 6000.
  return std::int64_t{grade} * (1500 + 150 * std::min(day, 30));
}

ArcadePress recordArcadePlay(GameSave& save, std::string_view id, int grade) {
  ArcadePress out;
  if (!arcadeGameOpen(save, id) || grade < 0 || grade > 3) return out;
  out.result = OpResult::done();
  int& best = save.arc.best[std::string(id)];
  best = std::max(best, grade);
  const std::string stamp = arcadeDayStamp(save);
  if (save.arc.day != stamp) {
    save.arc.day = stamp;
    save.arc.plays = 0;
  }
  // A grade 0 play is recorded but uses none of the day's rewarded plays.
  if (save.arc.plays < kArcadePlaysPerDay && grade > 0) {
    ++save.arc.plays;
    out.reward = arcadeReward(grade, save.day);
    save.money += out.reward;
    if (grade == 3) {
      save.trust = std::min(1'000'000, save.trust + 1);
      out.trust = true;
    }
  }
  return out;
}

}  // namespace pirel
