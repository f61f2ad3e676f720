#pragma once
// "Now" as the between-days rules see it: the wall clock and the player's local calendar date, both
// handed in by the caller (the app passes the real clock, tests and pirel-cli fixed values).
#include <cstdint>
#include <string>

#include "engine/record/values.hpp"

namespace pirel {

struct Clock {
  double nowMs = 0;
  LocalDate today;
};

// Days since 1970-01-01 of a calendar date, and back (proleptic Gregorian).
std::int64_t daysFromCivil(const LocalDate& date);
LocalDate civilFromDays(std::int64_t days);
// The calendar date `n` days after (or before, for negative n) the date.
LocalDate addDays(const LocalDate& date, int n);

// The UTC+9 calendar date of a wall-clock time, and its weekday counted from Monday = 0.
LocalDate koreaDate(double nowMs);
int koreaWeekday(double nowMs);
// The week's key: the date key of the Monday of the UTC+9 week holding `nowMs`.
std::string weekKey(double nowMs);

}  // namespace pirel
