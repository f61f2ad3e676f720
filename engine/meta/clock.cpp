/*
 * Converts between calendar dates and day counts from 1970-01-01. It also maps wall-clock
 * milliseconds to the UTC+9 day, weekday and week key by shifting by nine hours before flooring to
 * whole days.
 */
#include "engine/meta/clock.hpp"

#include <cmath>

namespace pirel {

namespace {
constexpr double kDayMs = 86400000.0;
constexpr double kKoreaOffsetMs = 9 * 3600000.0;

// Integer division rounded toward minus infinity: floorDiv(-1, 400) is -1 where plain division
// gives 0, so years below zero land in the right era.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }
}  // namespace

// Howard Hinnant's days_from_civil / civil_from_days.
std::int64_t daysFromCivil(const LocalDate& date) {
  // January and February are counted at the end of the previous year (mp 10 and 11), so a leap day
  // is the last day of its year and mp is 0 for March.
  const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
  const std::int64_t era = floorDiv(y, 400);
  const std::int64_t yoe = y - era * 400;
  const std::int64_t mp = (date.month + 9) % 12;
  const std::int64_t doy = (153 * mp + 2) / 5 + date.day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Eras are 400-year cycles of 146097 days; the last offset makes 1970-01-01 come out as 0.
  return era * 146097 + doe - 719468;
}

LocalDate civilFromDays(std::int64_t days) {
  const std::int64_t z = days + 719468;
  const std::int64_t era = floorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
  return {y, m, d};
}

LocalDate addDays(const LocalDate& date, int n) { return civilFromDays(daysFromCivil(date) + n); }

namespace {
std::int64_t koreaDays(double nowMs) { return static_cast<std::int64_t>(std::floor((nowMs + kKoreaOffsetMs) / kDayMs)); }
}  // namespace

LocalDate koreaDate(double nowMs) { return civilFromDays(koreaDays(nowMs)); }

// The double modulo keeps the index in 0..6 for days before 1970.
int koreaWeekday(double nowMs) {
  // 1970-01-01 was a Thursday (Monday-based index 3).
  return static_cast<int>(((koreaDays(nowMs) + 3) % 7 + 7) % 7);
}

// Steps back by the weekday to reach the Monday of the same UTC+9 week.
std::string weekKey(double nowMs) { return localDateKey(civilFromDays(koreaDays(nowMs) - koreaWeekday(nowMs))); }

}  // namespace pirel
