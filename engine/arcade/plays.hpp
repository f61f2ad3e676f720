#pragma once
// The arcade's rewarded plays: six per business day.
#include <string>

#include "engine/record/game_save.hpp"

namespace pirel {

inline constexpr int kArcadePlaysPerDay = 6;

// The play counter's stamp for the record's business day ("d" and the day number).
std::string arcadeDayStamp(const GameSave& save);
// Rewarded plays left today: all six while the counter belongs to another day.
int arcadePlaysLeft(const GameSave& save);

}  // namespace pirel
