/*
 * Keeps the arcade sheet's grading and unlocking rules. starGrade checks a value against a row's
 * thresholds, while matchGrade and lockerGrade grade the two games with their own rules. Lookups
 * by id go through a linear scan of kArcadeTable. Unlocking and star totals read the day and the
 * best-grade map from the save.
 */
#include "engine/arcade/table.hpp"

#include <algorithm>

#include "engine/meta/achievements.hpp"

namespace pirel {

// These checks stop the build if rows are added without updating the game count or the maximum of
// three stars per game.
static_assert(kArcadeTable.size() == static_cast<std::size_t>(kArcadeGames));
static_assert(kArcadeMaxStars == 3 * kArcadeGames);

int starGrade(double value, double t1, double t2, double t3) {
  // Thresholds are checked from the top. For example, rhythm with 15 hits passes t2 = 14 but not
  // t3 = 18, so it gets 2 stars.
  if (value >= t3) return 3;
  if (value >= t2) return 2;
  if (value >= t1) return 1;
  return 0;
}

int starGrade(double value, const ArcadeGame& game) { return starGrade(value, game.t1, game.t2, game.t3); }

int matchGrade(int pairs, int attempts) {
  // Without all six pairs, only four or more pairs earn anything.
  if (pairs < kMatchPairs) return pairs >= 4 ? 1 : 0;
  if (attempts <= 9) return 3;
  if (attempts <= 14) return 2;
  return 1;
}

int lockerGrade(int done, double seconds) {
  if (done < kLockers) return done >= 10 ? 1 : 0;
  if (seconds < 13) return 3;
  if (seconds < 20) return 2;
  return 1;
}

const ArcadeGame* findArcadeGame(std::string_view id) {
  const int i = arcadeGameIndex(id);
  return i < 0 ? nullptr : &kArcadeTable[static_cast<std::size_t>(i)];
}

int arcadeGameIndex(std::string_view id) {
  for (std::size_t i = 0; i < kArcadeTable.size(); ++i) {
    if (kArcadeTable[i].id == id) return static_cast<int>(i);
  }
  return -1;
}

int arcadeGamesUnlocked(const GameSave& save) {
  // Example: day 1 opens 6 games, day 3 opens 10, and day 12 and later open all 28. The clamp also
  // keeps day 0 or below from going negative.
  return std::clamp(6 + 2 * (save.day - 1), 0, static_cast<int>(kArcadeTable.size()));
}

bool arcadeGameOpen(const GameSave& save, std::string_view id) {
  const int i = arcadeGameIndex(id);
  return i >= 0 && i < arcadeGamesUnlocked(save);
}

int arcadeStarTotal(const GameSave& save) {
  int n = 0;
  // Only the table's games: a stray key in an old record is no game of the sheet.
  for (const ArcadeGame& g : kArcadeTable) n += arcadeBest(save, g.id).value_or(0);
  return n;
}

std::optional<int> arcadeBest(const GameSave& save, std::string_view id) {
  const auto it = save.arc.best.find(std::string(id));
  // A game with no stored record gives no value rather than 0.
  if (it == save.arc.best.end()) return std::nullopt;
  return it->second;
}

}  // namespace pirel
