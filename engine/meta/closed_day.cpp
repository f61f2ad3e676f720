#include "engine/meta/closed_day.hpp"

#include <algorithm>

#include "engine/evening/costs.hpp"
#include "engine/record/progression.hpp"

namespace pirel {

namespace {

constexpr int kDayMax = 100000;  // what the record holds

}  // namespace

ClosedDayResult runClosedDay(GameSave& save) {
  ClosedDayResult r;
  r.k = kClosedDays - save.closed + 1;
  const DayCosts costs = dayCosts(save, CostInput{});
  r.charge = costs.rent + costs.wages;
  // Never into debt for a day without guests, but never out of debt either.
  save.money -= std::min(r.charge, std::max<std::int64_t>(0, save.money));
  if (save.story >= kLeagueFromStory) {
    r.league = leagueDay(save.league, LeagueDayInput{}, gradeOf(save));
    if (r.league->end) save.money += r.league->end->prize;
  }
  save.closed = std::max(0, save.closed - 1);
  save.day = std::min(kDayMax, save.day + 1);
  r.left = save.closed;
  return r;
}

}  // namespace pirel
