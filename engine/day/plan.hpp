#pragma once
// Planning a business day: what the record and the day number fix in advance (goal, weather, hell
// day, groups, trend item, celebrity), so the hub and the morning can preview tomorrow, and the
// session's own draws (arrivals, happenings, flash orders, regulars).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/guests.hpp"
#include "engine/content/story_days.hpp"
#include "engine/day/session.hpp"
#include "engine/record/game_save.hpp"
#include "engine/record/random.hpp"
#include "engine/record/values.hpp"

namespace pirel {

inline constexpr double kDayLength = 270;
inline constexpr double kNightExtra = 45;
inline constexpr int kOpenHour = 10;
// The clock hour the day closes at: midnight, or 2:00 (26) on a night day.
int closeHourFor(bool night);

struct DayPlan {
  const StoryDay* story = nullptr;  // nullptr in free play
  DayGoal goal;
  std::string_view weather;
  bool night = false;
  std::string_view hell;  // hell kind, empty when none
  bool memDay = false;
  int base = 0;    // planned guest count before the hell factor
  int guests = 0;  // guests to schedule
};

// Seeds of the day-derived generators.
std::uint32_t dayPlanSeed(int day);   // day x 31 + 7
std::uint32_t hellSeed(int day);      // day x 977 + 3 (hell day and group plan)
std::uint32_t trendSeed(int day);     // day x 977 + 13
// What the day screen passes to planDay: (wall clock ms, low 32 bits) xor (day x 2654435761, low 32 bits).
std::uint32_t sessionSeed(std::uint64_t nowMs, int day);

// Opens the rooms the story and the direction unlock, and grants the seaweed soup from story 3.
void openUnlockedRooms(GameSave& save);
bool marketDay(const GameSave& save);
// "holiday", "coldwave", "crackdown", or empty.
std::string_view hellDayKind(const GameSave& save);
// The goal of a free-play day.
DayGoal freePlayGoal(int day);
// The goal of story day `story` as it stands for the record: the table's goal with the direction's
// guest type filled in and, when it is the record's own story day, eased after the failed attempts
// at it. Empty (type "") outside the story days.
DayGoal storyGoal(const GameSave& save, int story);
// The goal in force for the record's next day: its story day's goal as above, or free play's.
// Every place that names the goal (goal card, HUD, story scene) names this one.
DayGoal goalInForce(const GameSave& save);
// The chosen member day is today (also on a hell day).
bool memberDayChosen(const GameSave& save);
int plannedGuestCount(const GameSave& save, std::string_view weather, double rush, bool night, const LocalDate& today);
// `g` must be seeded with dayPlanSeed(day).
DayPlan makeDayPlan(const GameSave& save, Mulberry32& g, const LocalDate& today);
// (at as a fraction of the day, tour id), ascending.
std::vector<PlannedEvent> groupPlan(const GameSave& save, bool night);
// The item of the day, or empty.
std::string_view trendItem(const GameSave& save, std::span<const std::string> tags);

double clockHour(const DaySession& s);
double hourCurve(double hour, const GuestType& type);
double typeWeight(const GameSave& save, const GuestType& type, std::string_view weather, int story);
double goalWeight(const DayGoal& goal, std::string_view type);

// Builds the day. Runs openUnlockedRooms on the record first. `today` is the local date (festivals,
// season tags).
DaySession planDay(GameSave& save, std::uint32_t seed, const LocalDate& today);

}  // namespace pirel
