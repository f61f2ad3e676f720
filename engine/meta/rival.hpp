#pragma once
// The weekly sales showdown with the mall spa, from story 14: the player's revenue against the
// rival's seeded daily revenue over rounds of seven played days.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/record/game_save.hpp"
#include "engine/record/values.hpp"
#include "engine/text/texts.hpp"

namespace pirel {

inline constexpr int kRivalFromStory = 14;
inline constexpr int kRivalWeekDays = 7;
inline constexpr std::int64_t kRivalLossPrize = 20000;

struct RivalWeekResult {
  bool win = false;
  std::int64_t mine = 0, theirs = 0;
  std::int64_t prize = 0;
  bool operator==(const RivalWeekResult&) const = default;
};

// The prize of a won week, `wins` counting that week: min(300000, 100000 + 20000 x wins).
std::int64_t rivalWinPrize(int wins);
// The rival's revenue for the record's day (seeded by the day).
std::int64_t rivalDayRevenue(const GameSave& save, const LocalDate& today);
// Adds one played day with the player's revenue; at the week's end pays the prize (and trust on a
// win) into the record and returns the week's result.
std::optional<RivalWeekResult> rivalDay(GameSave& save, std::int64_t revenue, const LocalDate& today);

// The weeks won and lost, each count with its own word ("2 Wins 1 Loss", "0승 0패"): `rival.w`
// and `rival.l` with n, so English has its singular and a space between number and word.
std::string rivalRecordText(const TextState& texts, int wins, int losses);

}  // namespace pirel
