/*
 * Works out a day's running costs and the membership settlement. dayCosts adds fuel from the open
 * rooms' levels and the weather, rent by grade plus a share of revenue and the fines, and the
 * wages of on-duty staff, part-timers and suppliers. The DaySession overload passes it the
 * session's rooms, weather, revenue and fines. memberSettlement uses the stars and the count of
 * guests who left to decide how many members quit and join, keeps the total within memberCap, and
 * prices both with the fee and refund constants.
 */
#include "engine/evening/costs.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/content/goods.hpp"
#include "engine/content/staff.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/values.hpp"

namespace pirel {

namespace {
// Indexed by grade minus one, so grade 1 pays no base rent; the grade must be 1..5 for the index
// to stay in range.
constexpr std::array<std::int64_t, 5> kRentByGrade{0, 60000, 200000, 500000, 1100000};

// Sums the per-type ok counts in the day's stats; memberSettlement treats the result as the number
// of satisfied guests.
int typeOkSum(const DaySession& s) {
  int n = 0;
  for (const auto& [type, c] : s.stats.typeOk.entries) n += c;
  return n;
}
}  // namespace

DayCosts dayCosts(const GameSave& save, const CostInput& in) {
  const int grade = gradeOf(save);
  int levels = 0;
  // Each open room counts as at least level 1, so a level-0 room still adds 2500 to fuel.
  for (auto room : in.open) levels += std::max(1, roomLevel(save, room));
  // Fuel is cut by a quarter only when taesik has joined, is on duty and holds the tk_eco perk.
  const double eco = staffJoined(save, "taesik") && staffOnDuty(save, "taesik") && hasPerk(save, "tk_eco") ? 0.75 : 1.0;
  const bool chilly = in.weather == "cold" || in.weather == "snow";
  DayCosts c;
  // Rooms at levels 1 and 3 on a snowy day: 14000 + 2500·4 + 8000 = 32000, or 24000 with the eco
  // cut.
  c.fuel = roundToInt((14000 + 2500.0 * levels + (chilly ? 8000 : 0)) * eco);
  // Grade 2 with 100000 revenue and no fines: 60000 + 15000 = 75000.
  c.rent = kRentByGrade[static_cast<std::size_t>(grade - 1)] + roundToInt(0.15 * static_cast<double>(in.revenue)) + in.fines;
  for (const auto& st : kStaff) {
    // Staff wages rise by 25 % for each grade above 1, so a 10000 wage costs 15000 at grade 3.
    if (staffJoined(save, st.id) && staffOnDuty(save, st.id)) c.wages += roundToInt(st.wage * (1 + 0.25 * (grade - 1)));
  }
  for (const auto& a : save.alba) {
    // Every part-timer in the save is paid, with no duty check, at 20 % more per level above 1; an
    // unknown role adds nothing.
    if (const auto* role = findAlbaRole(a.role)) c.wages += roundToInt(role->wage * (1 + 0.2 * (albaLevel(a.xp) - 1)));
  }
  for (const auto& id : save.suppliers) {
    // Supplier fees are counted in wages; unknown supplier ids are skipped.
    if (const auto* sup = findSupplier(id)) c.wages += sup->dailyFee;
  }
  c.total = c.fuel + c.rent + c.wages;
  return c;
}

DayCosts dayCosts(const GameSave& save, const DaySession& s) {
  return dayCosts(save, CostInput{.open = s.open, .weather = s.weather, .revenue = s.stats.revenue, .fines = s.stats.fines});
}

int memberCap(const GameSave& save) {
  // Grade 2, invest level 25 (capped at 40) and lm_sky bought: 10 + 30 + 40 + 30 = 110.
  return 10 + 15 * gradeOf(save) + std::min(40, 2 * upLevel(save, "invest")) + (upLevel(save, "lm_sky") > 0 ? 30 : 0);
}

MemberDayResult memberDayResult(const DaySession& s, int stars) {
  MemberDayResult r{.n = s.stats.memN, .ok = s.stats.memOk, .bad = s.stats.memBad};
  // A win needs the day not quit, at least one star, five or more member visits, at least 60 % of
  // them ok and at most a fifth bad, using integer division, so 9 visits allow 1 bad.
  r.win = !s.quit && stars >= 1 && r.n >= 5 && r.ok >= 0.6 * r.n && r.bad <= r.n / 5;
  // The count is widened to 64 bits before it is multiplied.
  if (r.win) r.bonus = std::int64_t{r.ok} * 6000 * s.grade;
  return r;
}

MemberSettlement memberSettlement(const GameSave& save, const DaySession& s, int stars) {
  MemberSettlement out;
  // Before the membership story day, or in the tutorial, the result is empty and carries no
  // member-day result.
  if (save.story < kMembersFromStory || s.tutorial) return out;
  const int satisfied = typeOkSum(s);
  const int m = save.members;
  if (s.memDay) out.md = memberDayResult(s, stars);
  const int left = s.stats.left;
  int leaving = 0;
  // Members are lost only on non-hell days with at most one star or 8 or more guests left.
  // Example: 20 members, 1 star, 10 left gives ceil(1.6) + 1 = 3.
  if (s.hell.empty() && (stars <= 1 || left >= 8)) {
    const double rate = stars == 0 ? 0.3 : stars == 1 ? 0.08 : 0.0;
    leaving = std::min(m, static_cast<int>(std::ceil(m * rate)) + left / 8);
  }
  // A lost member day adds half the bad member visits, rounded up, still capped at the current
  // membership.
  if (out.md && !out.md->win) leaving = std::min(m, leaving + static_cast<int>(std::ceil(0.5 * s.stats.memBad)));
  int joining = 0;
  // Joins need 2 or more stars and fewer than 8 guests left: 10 % of satisfied guests at 3 stars,
  // 5 % at 2, floored, plus 3 for a rec celebrity verdict.
  if (stars >= 2 && left < 8) {
    joining = static_cast<int>(std::floor(satisfied * (stars == 3 ? 0.1 : 0.05)));
    if (s.celeb && s.celeb->verdict == "rec") joining += 3;
  }
  if (out.md && out.md->win) joining *= 2;
  // Joins fill at most the room left under the cap after the leavers go; a membership already over
  // the cap gives 0.
  joining = std::clamp(joining, 0, std::max(0, memberCap(save) - (m - leaving)));
  out.join = joining;
  out.quit = leaving;
  out.fee = joining * kMemberFee;
  out.refund = leaving * kMemberRefund;
  return out;
}

}  // namespace pirel
