#pragma once
// A mission written out in the current language, as the missions sheet lists it.
#include <string>

#include "engine/record/game_save.hpp"
#include "engine/text/texts.hpp"

namespace pirel {

// `mis.<kind>` with {n}; a request also names its room, item or guest type, and the fee target is
// written as money.
std::string missionText(const TextState& texts, const Mission& mission);

}  // namespace pirel
