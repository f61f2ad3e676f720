#pragma once
// Shared fixtures of the day engine tests: records at a story day and sessions with nothing planned,
// so a test adds exactly the guests and incidents it is about.
#include <string_view>

#include "engine/day/day.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"

namespace pirel::test {

inline constexpr LocalDate kPlainDate{2026, 3, 16};  // no festival, no season tag

// A record at story day `story` (day = story + 1), past the tutorial.
inline GameSave saveAt(int story, bool seenTut = true) {
  GameSave s = newGameSave("Tester", "en", 0);
  s.story = story;
  s.day = story + 1;
  s.seenTut = seenTut;
  openUnlockedRooms(s);
  return s;
}

// Nothing more is scheduled: no arrivals, happenings, flash orders, breakdowns, regulars, groups or
// celebrity, and no door draughts for a long while.
inline void quieten(DaySession& s) {
  s.schedule.clear();
  s.hapPlan.clear();
  s.flashPlan.clear();
  s.breaks.clear();
  s.namedPlan.clear();
  s.groupPlan.clear();
  s.celeb.reset();
  s.doorT = 1e9;
}

// A session of the record with nothing scheduled.
inline DaySession quietDay(GameSave& save, std::uint32_t seed = 7) {
  DaySession s = planDay(save, seed, kPlainDate);
  quieten(s);
  return s;
}

// Steps the day by `seconds` in steps of 0.1 s.
inline void run(GameSave& save, DaySession& s, double seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) stepDay(save, s, 0.1);
}

inline int countEvents(const DaySession& s, std::string_view k) {
  int n = 0;
  for (const auto& e : s.events) n += e.k == k ? 1 : 0;
  return n;
}

}  // namespace pirel::test
