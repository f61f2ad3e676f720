#pragma once
// Days that break the routine: the staff strike answered in the morning, and the hygiene sheet with
// its paid pest control. (Member days are declared with the morning prep; the closed days after an
// exposé are in closed_day.hpp.)
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/evening/op_result.hpp"
#include "engine/record/game_save.hpp"

namespace pirel {

// The prep sheet's pest card.
bool pestAlert(const GameSave& save);

enum class StrikeAnswer : std::uint8_t { Bonus, Rest, Hold };
inline constexpr double kStrikeBonusRelief = 40;
inline constexpr int kStrikeHoldTrust = 15;

// The answers offered, in order; the bonus only when money covers it.
std::vector<StrikeAnswer> strikeOptions(const GameSave& save);
// Only while a strike is due: records today's strike of the tired staff and applies the answer: the bonus pays and relieves
// fatigue by 40, rest sends the strikers home, hold costs 15 trust and lets them work at 0.3 effort.
OpResult answerStrike(GameSave& save, StrikeAnswer answer);

inline constexpr int kPestControlGain = 25;
inline constexpr int kPestControlBelow = 90;
inline constexpr int kHygieneWarnLiftAt = 30;
// crit, pest, badge, good or ok.
std::string_view hygieneStage(const GameSave& save);
std::int64_t pestControlPrice(const GameSave& save);
// What would refuse pest control now, money aside: done today (`hyg.fumDone`) or hygiene at 90 or
// more (`hyg.stage.good`); an empty reason when it may run.
std::string_view pestControlBlocked(const GameSave& save);
// Once a day, below hygiene 90: hygiene +25 up to 100, and at 30 or more the TV warning is lifted.
OpResult pestControl(GameSave& save);

}  // namespace pirel
