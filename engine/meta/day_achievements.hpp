#pragma once
// The event rows of the achievement table that a running day earns the moment they happen (kept apart
// from the table so that screens reading the table need not see the day's session).
#include <string_view>
#include <vector>

#include "engine/day/session.hpp"
#include "engine/record/game_save.hpp"

namespace pirel {

// Its best combo reaching 30 and 97, and a proposal that ends in a yes among the events not yet
// drained. Pays each newly unlocked row; returns their ids.
std::vector<std::string_view> dayAchievements(GameSave& save, const DaySession& s);

}  // namespace pirel
