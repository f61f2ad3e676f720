#pragma once
// What a finished arcade game does to the record: its best grade, the day's six rewarded plays and
// their pay. The screen saves and runs the achievement sweep after it.
#include <cstdint>
#include <string_view>

#include "engine/evening/op_result.hpp"
#include "engine/record/game_save.hpp"

namespace pirel {

struct ArcadePress {
  OpResult result;          // refused for an unknown or locked game, or a grade outside 0 to 3
  std::int64_t reward = 0;  // money paid, 0 when the play was not rewarded
  bool trust = false;       // +1 trust for three stars on a rewarded play
};

// Pay of one rewarded play graded `grade` on business day `day`.
std::int64_t arcadeReward(int grade, int day);

// Records a play of `id` graded `grade`: the best grade, the day's counter, and for the first six
// plays of the business day with at least one star, the reward (and trust for three stars).
ArcadePress recordArcadePlay(GameSave& save, std::string_view id, int grade);

}  // namespace pirel
