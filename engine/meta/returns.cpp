/*
 * Works out and pays the gifts for returning: an attendance gift on a seven-cell cycle, vending
 * earnings for the hours since lastSeen, and a welcome-back gift. Each pay function stamps the
 * time field that its check reads (daily.last, lastSeen, comeLast), so the same span is not paid
 * twice.
 */
#include "engine/meta/returns.hpp"

#include <algorithm>
#include <cmath>

#include "engine/record/progression.hpp"
#include "engine/record/values.hpp"

namespace pirel {

namespace {
constexpr double kHourMs = 3600000.0;
constexpr double kDayMs = 86400000.0;
}  // namespace

AttendanceState attendanceState(const GameSave& save, const LocalDate& today) {
  AttendanceState a;
  const auto key = localDateKey(today);
  if (save.daily.last == key) {
    // Already claimed today: this is the cell of that claim, so a streak of 8 gives cell 0, and
    // the outer +7 keeps a streak of 0 at cell 6 rather than -1.
    a.index = ((save.daily.streak - 1) % 7 + 7) % 7;
    return a;
  }
  a.canClaim = true;
  a.continues = !save.daily.last.empty() && save.daily.last == localDateKey(addDays(today, -1));
  // A streak of 7 that continues moves to cell 0 and starts the cycle again; a broken streak also
  // restarts at cell 0.
  a.index = a.continues ? save.daily.streak % 7 : 0;
  return a;
}

bool claimAttendance(GameSave& save, const LocalDate& today) {
  const AttendanceState a = attendanceState(save, today);
  if (!a.canClaim) return false;
  // Streak capped at 100000.
  save.daily.streak = a.continues ? std::min(100000, save.daily.streak + 1) : 1;
  save.daily.last = localDateKey(today);
  const auto& gift = kAttendanceGifts[static_cast<std::size_t>(a.index)];
  save.money += gift.money;
  save.trust = std::min(1000000, save.trust + gift.trust);
  for (const auto& s : gift.stock) {
    if (s.n > 0) addStock(save, s.item, s.n);
  }
  return true;
}

std::int64_t vendingEarnings(const GameSave& save, double nowMs) {
  const std::int64_t rate = vendingRate(save);
  if (rate <= 0) return 0;
  const double hours = std::min(kOfflineHoursMax, std::max(0.0, (nowMs - save.lastSeen) / kHourMs));
  if (hours < 0.25) return 0;
  // Six times the rate per hour, rounded to hundreds: a rate of 500 for 2 hours gives 6000.
  return roundToInt(hours * 6 * static_cast<double>(rate) / 100) * 100;
}

std::int64_t claimVending(GameSave& save, double nowMs) {
  const std::int64_t e = vendingEarnings(save, nowMs);
  if (e > 0) payVending(save, e, nowMs);
  return e;
}

void payVending(GameSave& save, std::int64_t earnings, double nowMs) {
  if (earnings <= 0) return;
  save.money += earnings;
  save.lastSeen = nowMs;
}

std::optional<ComebackGift> comebackGift(const GameSave& save, double nowMs) {
  const int days = static_cast<int>(std::floor((nowMs - save.lastSeen) / kDayMs));
  // Requires both kComebackDays away since lastSeen and kComebackDays since the last comeback
  // gift.
  if (days < kComebackDays || nowMs - save.comeLast < kComebackDays * kDayMs) return std::nullopt;
  // Example: grade 2 and 5 days away give 30000 x 2 x 5 = 300000 won and 2 spins; days beyond 7
  // add nothing.
  return ComebackGift{days, std::int64_t{30000} * gradeOf(save) * std::min(7, days), 2};
}

bool claimComeback(GameSave& save, double nowMs) {
  const auto gift = comebackGift(save, nowMs);
  if (!gift) return false;
  payComeback(save, *gift, nowMs);
  return true;
}

void payComeback(GameSave& save, const ComebackGift& gift, double nowMs) {
  save.money += gift.money;
  save.spins = std::min(5, save.spins + gift.spins);
  save.comeLast = nowMs;
  for (auto item : {"egg", "sikhye", "towel"}) addStock(save, item, kComebackStock);
}

}  // namespace pirel
