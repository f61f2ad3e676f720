#pragma once
// The day goal written out in the current language: what the morning sheet, the day's HUD, the hub
// and the report all show, so every screen words the goal alike.
#include <string>

#include "engine/content/story_days.hpp"
#include "engine/text/texts.hpp"

namespace pirel {

// `goal.<type>` with {n} (number text for revenue) and, for rooms, an item or a guest type, their
// names joined by "·".
std::string goalText(const TextState& texts, const DayGoal& goal);

}  // namespace pirel
