#pragma once
// The day label that names chapter and day (or the free-play day) on every screen.
#include <string>

#include "engine/record/game_save.hpp"
#include "engine/text/texts.hpp"

namespace pirel {

// "Chapter {c} · Day {d}", with " · Business Day {n}" once days went by without the story moving;
// "Free Play · Day {n}" after the story.
std::string dayLabel(const TextState& texts, const GameSave& save);

}  // namespace pirel
