#pragma once
// The day step: advances a running day by one frame in a fixed order.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/day/session.hpp"
#include "engine/record/game_save.hpp"

namespace pirel {

inline constexpr double kMaxStep = 0.1;

// dt is clamped to 0..0.1 seconds; NaN does nothing. Does nothing once the day has ended.
void stepDay(GameSave& save, DaySession& s, double dt);

// "Close for Today": the clock jumps to closing, so the next step sends everybody home. Before 95 %
// of the day it counts as quitting. False once the day has ended.
// Closing now counts as closing early (the day then earns at most one star): before 95 % of the day.
bool closingEarly(const DaySession& s);
bool closeForToday(DaySession& s);

// A picked-up drop: "coin" (value = its face value), "heart", "egg" or "wallet". Returns the money
// credited (0 for heart and egg), or nothing when refused (unknown kind, day over).
std::optional<std::int64_t> dropReward(GameSave& save, DaySession& s, std::string_view kind, int value);

}  // namespace pirel
