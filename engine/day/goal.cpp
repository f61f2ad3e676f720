/*
 * Turns day stats into stars, a trust change and goal progress, and builds the text keys for a
 * goal. goalProgress reads the count its goal type names, using the live rating for stars until
 * the day ends and the final stars afterwards.
 */
#include "engine/day/goal.hpp"

#include <algorithm>
#include <array>

#include "engine/record/values.hpp"

namespace pirel {

int starsFromMood(const DaySession& s, double m) {
  // The three-star line moves with tier, which is clamped to 0..2: tier 0 needs 79, tier 1 needs
  // 82 and tier 2 needs 87.
  static constexpr std::array<int, 3> kShift{-3, 0, 5};
  const int shift = kShift[static_cast<std::size_t>(std::clamp(s.tier, 0, 2))];
  if (m >= 82 + shift) return 3;
  // Two stars need 66 at grade 1 and 2 less for each grade above it, so grade 3 needs 62.
  if (m >= 66 - 2 * (s.grade - 1)) return 2;
  if (m >= 45) return 1;
  return 0;
}

int dayStars(const DaySession& s) {
  if (s.stats.moodN == 0) return 0;
  return starsFromMood(s, s.stats.moodSum / s.stats.moodN);
}

int trustChange(const DaySession& s) {
  int typeOk = 0;
  for (const auto& [type, n] : s.stats.typeOk.entries) typeOk += n;
  const double part = 0.5 * typeOk + 0.15 * s.stats.guests + 0.5 * s.stats.guide - 1.5 * s.stats.left;
  // The stat part is floored at -10 before bonusTrust is added. For example, 40 departures with
  // nothing else give -60, which counts as -10.
  return s.bonusTrust + static_cast<int>(std::max<std::int64_t>(-10, roundToInt(part)));
}

int liveRating(const DaySession& s) {
  double sum = s.stats.moodSum;
  int n = s.stats.moodN;
  for (const auto& g : s.custs) {
    // The live rating adds the mood of present guests who are not angry to the settled mood sum.
    if (g.gone() || g.angry) continue;
    sum += g.mood;
    ++n;
  }
  return n == 0 ? 0 : starsFromMood(s, sum / n);
}

GoalProgress goalProgress(const GameSave& save, const DaySession& s) {
  const auto& g = s.goal;
  const auto& st = s.stats;
  std::int64_t cur = 0;
  if (g.t == "guests") cur = st.guests;
  else if (g.t == "fixes") cur = st.fixes;
  else if (g.t == "stars") cur = s.ended ? dayStars(s) : liveRating(s);
  else if (g.t == "snacks") cur = st.snacks;
  else if (g.t == "leaveMax") cur = st.left;
  else if (g.t == "guide") cur = st.guide;
  else if (g.t == "revenue") cur = st.revenue;
  else if (g.t == "night") cur = st.night;
  else if (g.t == "fever") cur = st.fevers;
  else if (g.t == "cleans") cur = st.cleans;
  else if (g.t == "trust") cur = save.trust + trustChange(s);
  else if (g.t == "visits") {
    for (auto room : g.rooms) cur += st.visits.get(room);
  } else if (g.t == "item") cur = st.items.get(g.item);
  else if (g.t == "type") cur = st.typeOk.get(g.cust.empty() ? std::string_view("regular") : g.cust);
  GoalProgress p{cur, g.n, false};
  // leaveMax is met while the count is at or below n; every other type is met at or above n.
  p.done = g.t == "leaveMax" ? cur <= g.n : cur >= g.n;
  return p;
}

GoalLabel goalLabel(const DayGoal& goal) {
  GoalLabel l;
  l.key = "goal." + std::string(goal.t);
  l.n = goal.n;
  if (goal.t == "revenue") l.numberText = true;
  if (goal.t == "visits") {
    l.nameParam = "room";
    for (auto r : goal.rooms) l.nameKeys.push_back("room." + std::string(r));
  } else if (goal.t == "item") {
    l.nameParam = "item";
    l.nameKeys.push_back("item." + std::string(goal.item));
  } else if (goal.t == "type") {
    l.nameParam = "type";
    l.nameKeys.push_back("cust." + std::string(goal.cust.empty() ? std::string_view("regular") : goal.cust));
  }
  return l;
}

}  // namespace pirel
