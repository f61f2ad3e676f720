#pragma once
// Fixtures of the settlement tests: a finished day with the counters a test sets, and a fixed clock.
#include "day_test_util.hpp"
#include "engine/evening/settle.hpp"

namespace pirel::test {

inline constexpr Clock kClock{1.7735e12, kPlainDate};  // 2026-03-16, a Monday

// A quiet, finished day of the record whose guests averaged `mood` over `n` departures.
inline DaySession finishedDay(GameSave& save, double mood, int n = 20) {
  DaySession s = quietDay(save);
  s.stats.moodSum = mood * n;
  s.stats.moodN = n;
  s.t = s.len;
  s.ended = true;
  return s;
}

inline constexpr double kThreeStarMood = 95;
inline constexpr double kTwoStarMood = 70;
inline constexpr double kOneStarMood = 50;

}  // namespace pirel::test
