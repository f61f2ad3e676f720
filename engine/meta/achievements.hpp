#pragma once
// The 54 achievements: one-time milestones paid the moment they are reached. Most are found by the
// sweep over the record; event rows only by the direct unlock of the moment that earns them.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/record/game_save.hpp"

namespace pirel {

// Number of arcade games (a best grade for each unlocks `arcade_all`).
inline constexpr int kArcadeGames = 28;

struct Achievement {
  std::string_view id;
  std::int64_t reward;                        // won
  std::int64_t (*current)(const GameSave&);   // nullptr for event rows
  std::int64_t target;                        // unlocked when current >= target
  bool progress;                              // the sheet shows a bar at current / target
  bool event;                                 // never unlocked by the sweep
};

extern const std::array<Achievement, 54> kAchievements;

const Achievement* findAchievement(std::string_view id);
bool hasAchievement(const GameSave& save, std::string_view id);
// Progress bar value: current capped at the target (0 for event rows).
std::int64_t achievementProgress(const GameSave& save, const Achievement& a);

// Appends every row whose condition holds and pays its reward, in table order; returns the ids.
std::vector<std::string_view> sweepAchievements(GameSave& save);
// The direct unlock: appends the id if absent and pays the table's reward; false when already held.
bool unlockAchievement(GameSave& save, std::string_view id);

// Easter eggs found: entries of `ee` that are not season gifts.
int easterEggCount(const GameSave& save);

}  // namespace pirel
