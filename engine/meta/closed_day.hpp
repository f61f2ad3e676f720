#pragma once
// A day the bathhouse stays closed by order after an exposé: no guests, only the fixed costs and,
// once the league runs, a league day with nothing earned.
#include <cstdint>
#include <optional>

#include "engine/meta/league.hpp"
#include "engine/record/game_save.hpp"

namespace pirel {

inline constexpr int kClosedDays = 2;

struct ClosedDayResult {
  int k = 0;                 // which closed day this was: 1, then 2
  std::int64_t charge = 0;   // rent and wages, without fuel
  int left = 0;              // closed days still ahead
  std::optional<LeagueDayResult> league;
};

// Runs one closed day and advances the record by a day. The charge takes money down to 0 at most;
// money already below 0 stays where it is. A season that ends pays its prize.
ClosedDayResult runClosedDay(GameSave& save);

}  // namespace pirel
