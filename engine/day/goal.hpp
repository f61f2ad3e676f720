#pragma once
// The day goal's progress and label, the live star estimate, and the day's rating and trust
// formulas that the evening settlement shares.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/day/session.hpp"
#include "engine/record/game_save.hpp"

namespace pirel {

struct GoalProgress {
  std::int64_t cur = 0;
  std::int64_t need = 0;
  bool done = false;
};

// The goal's text as data: the text key, {n}, and for `visits`, `item` and `type` the parameter
// whose value is the names of `nameKeys` (text keys) joined by "·". `numberText` says {n} is written
// as number text (revenue).
struct GoalLabel {
  std::string key;
  std::int64_t n = 0;
  bool numberText = false;
  std::string nameParam;              // "room", "item", "type" or empty
  std::vector<std::string> nameKeys;  // e.g. room.ice, room.cold
};

GoalProgress goalProgress(const GameSave& save, const DaySession& s);
GoalLabel goalLabel(const DayGoal& goal);
// 0..3 from the guests gone home and those still inside who are not angry.
int liveRating(const DaySession& s);

// 0..3 stars for an average mood, by the day's entry-price tier and grade.
int starsFromMood(const DaySession& s, double mood);
// The final rating: 0 without departed guests.
int dayStars(const DaySession& s);
// The day's trust change (may be negative).
int trustChange(const DaySession& s);

}  // namespace pirel
