/*
 * Scores a player's league day, gives six rivals seeded points, ranks all seven by points and,
 * after the seventh day, settles the season with promotion or relegation, prize and crown, then
 * resets day, points and rivals. leagueDay drives the others in order: player points, rival
 * points, rank, then season end.
 */
#include "engine/meta/league.hpp"

#include <algorithm>

#include "engine/record/random.hpp"
#include "engine/record/values.hpp"

namespace pirel {

namespace {
std::size_t tierIndex(int tier) { return static_cast<std::size_t>(std::clamp(tier, 0, 4)); }
}  // namespace

int leaguePoints(const LeagueDayInput& in) {
  // Example: mood 70, 3 stars, 40 guests, 400000 won, goal met and 1 guest left upset give 56 + 45
  // + 10 + 10 + 10 + 0 - 1 = 130, and a bonus of 0.1 makes that 143; a negative total is floored
  // at 0.
  const std::int64_t raw = roundToInt(0.8 * in.mood) + 15 * in.stars + roundToInt(0.25 * in.guests) +
                           roundToInt(static_cast<double>(in.revenue) / 40000) + (in.goalMet ? 10 : 0) +
                           (in.left == 0 ? 10 : 0) - std::min(30, in.left);
  return static_cast<int>(std::max<std::int64_t>(0, roundToInt(static_cast<double>(raw) * (1 + in.bonus))));
}

int rivalPoints(const League& league, int rival, int day) {
  // The seed depends only on season, tier, rival and day, so that rival gets the same points for
  // the same day.
  const auto seed = static_cast<std::uint32_t>(static_cast<std::int64_t>(league.season) * 7919 +
                                               static_cast<std::int64_t>(league.tier) * 104729 + rival * 131 + day * 17);
  Mulberry32 g(seed);
  const double u = g();
  const double ramp = 1 + 0.08 * day / 6;
  const double strength = kRivalStrength[static_cast<std::size_t>(std::clamp(rival, 0, 5))];
  // Example: alley tier (150), rival 0 (1.16), day 0 and a draw of 0.5 give 150 x 1.16 x 1.0 x 1 =
  // 174; by day 6 the ramp is 1.08.
  return static_cast<int>(roundToInt(kLeagueTiers[tierIndex(league.tier)].rivalBase * strength * (0.8 + 0.4 * u) * ramp));
}

std::array<Standing, 7> leagueStandings(const League& league) {
  std::array<Standing, 7> rows{};
  rows[0] = {-1, league.pts};
  for (int m = 0; m < 6; ++m) rows[static_cast<std::size_t>(m + 1)] = {m, league.rivals[static_cast<std::size_t>(m)]};
  // Stable: on equal points the player (listed first) stays above, rivals keep index order.
  std::stable_sort(rows.begin(), rows.end(), [](const Standing& a, const Standing& b) { return a.pts > b.pts; });
  return rows;
}

int leagueRank(const League& league) {
  const auto rows = leagueStandings(league);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].rival < 0) return static_cast<int>(i) + 1;
  }
  return 7;
}

std::int64_t leaguePrizeBase(int tier, int grade) { return kLeagueTiers[tierIndex(tier)].prizeBase * std::max(1, grade); }

LeagueDayResult leagueDay(League& league, const LeagueDayInput& in, int grade) {
  LeagueDayResult r;
  r.gained = leaguePoints(in);
  league.pts = std::min(1000000, league.pts + r.gained);
  for (int m = 0; m < 6; ++m) {
    auto& p = league.rivals[static_cast<std::size_t>(m)];
    // Rivals score with the day before it is advanced, so days 0 to 6 feed the seed.
    p = std::min(1000000, p + rivalPoints(league, m, league.day));
  }
  league.day += 1;
  r.rank = leagueRank(league);
  if (league.day < kSeasonDays) return r;

  SeasonEnd end;
  end.rank = r.rank;
  end.from = league.tier;
  end.to = end.from;
  // Ranks 1 and 2 move up and ranks 6 and 7 move down, kept within tiers 0 to 4.
  if (r.rank <= 2 && end.from < 4) end.to = end.from + 1;
  else if (r.rank >= 6 && end.from > 0) end.to = end.from - 1;
  end.crown = end.from == 4 && r.rank == 1;
  const std::int64_t base = leaguePrizeBase(end.from, grade);
  // Example: the city tier at grade 3 has a base of 750000, and second place takes 0.6 of it,
  // 450000; rank 4 and below earn nothing.
  if (r.rank <= 3) end.prize = roundToInt(static_cast<double>(base) * kPrizeShare[static_cast<std::size_t>(r.rank - 1)]);
  if (end.crown) league.crowns += 1;
  league.last = r.rank;
  league.tier = end.to;
  league.best = std::max(league.best, end.to);
  league.season += 1;
  league.day = 0;
  league.pts = 0;
  league.rivals.fill(0);
  r.end = end;
  return r;
}

}  // namespace pirel
