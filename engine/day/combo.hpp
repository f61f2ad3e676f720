#pragma once
// Combo, fever and flash missions: the rewards for quick, continuous work.
#include <cstdint>

#include "engine/day/session.hpp"
#include "engine/record/game_save.hpp"

namespace pirel {

inline constexpr double kComboWindow = 3.2;
inline constexpr double kFeverTime = 9;

// The one way money enters a day: adds the amount (doubled while fever runs when feverable),
// rounded, to stats.revenue and returns what was credited.
std::int64_t credit(DaySession& s, double amount, bool feverable);
// A player action succeeded; returns the new combo.
int comboHit(DaySession& s);
void comboBreak(DaySession& s);
// Combo window and fever time.
void comboTimers(DaySession& s, double dt);
// Starts a due flash mission (while open and none runs) and updates the running one.
void flashStep(GameSave& save, DaySession& s, double dt);

}  // namespace pirel
