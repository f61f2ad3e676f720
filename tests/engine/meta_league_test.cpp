/*
 * Checks the league scoring and season rules, the weekly rival match, and how review text keys are
 * picked. Most tests call leaguePoints, rivalPoints, leagueStandings and leagueDay on a bare
 * League value. One test goes through settleDay on a save built by the shared test helpers.
 * leagueDay changes the League it is given, so tests about the next season read the same object
 * after the call. The rival test makes several rivalDay calls on one save, and each call depends
 * on the week counters the previous call left behind.
 */
#include <gtest/gtest.h>

#include "engine/meta/league.hpp"
#include "engine/meta/reviews.hpp"
#include "engine/meta/rival.hpp"
#include "settle_test_util.hpp"

using namespace pirel;

// Each expected total is written as a sum of its terms, so a failing case shows which term moved.
// The third case shows the result is clamped at zero even when the leaving guests outweigh
// everything else.
TEST(League, PointsFormula) {
  struct Case {
    LeagueDayInput in;
    int want;
  };
  const std::vector<Case> cases = {
      {{.stars = 3, .guests = 100, .revenue = 2000000, .goalMet = true, .left = 0, .mood = 80, .bonus = 0}, 64 + 45 + 25 + 50 + 10 + 10},
      {{.stars = 1, .guests = 30, .revenue = 300000, .goalMet = false, .left = 5, .mood = 50, .bonus = 0}, 40 + 15 + 8 + 8 - 5},
      {{.stars = 0, .guests = 0, .revenue = 0, .goalMet = false, .left = 40, .mood = 0, .bonus = 0}, 0},  // never below 0
      {{}, 10},  // a closed day still scores the 10 for no upset guests
      {{.stars = 2, .guests = 10, .revenue = 0, .goalMet = false, .left = 1, .mood = 60, .bonus = 0.4}, 112},
  };
  // The last case: raw = 48 + 30 + round(2.5) - 1 = 80, x 1.4.
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(leaguePoints(cases[i].in), cases[i].want) << i;
}

// b differs from a only in pts and rivals, so equal results show that rivalPoints ignores both.
// The bounds allow 0.8 to 1.2 times 235 times the rival's strength, a ramp of up to 8% by day 6,
// and one point either way for rounding.
TEST(League, RivalPointsAreFixedBySeasonTierRivalAndDay) {
  League a;
  a.season = 4;
  a.tier = 2;
  League b = a;
  b.pts = 999;
  b.rivals.fill(77);
  for (int m = 0; m < 6; ++m) {
    for (int d = 0; d < 7; ++d) {
      const int p = rivalPoints(a, m, d);
      EXPECT_EQ(p, rivalPoints(b, m, d));
      // On day 6 the ramp is 1 + 0.08 x 6 / 6 = 1.08, so the upper bound is 235 x strength x 1.2 x
      // 1.08.
      const double top = 235 * kRivalStrength[static_cast<std::size_t>(m)] * 1.2 * (1 + 0.08 * d / 6);
      EXPECT_GE(p, static_cast<int>(235 * kRivalStrength[static_cast<std::size_t>(m)] * 0.8) - 1);
      EXPECT_LE(p, static_cast<int>(top) + 1);
    }
  }
  // Changing only the season must change the day-0 points of at least one of the six rivals. The
  // test asks for fewer than six matches, not for all six to differ, which leaves room for a
  // chance collision.
  League c = a;
  c.season = 5;
  int same = 0;
  for (int m = 0; m < 6; ++m) same += rivalPoints(a, m, 0) == rivalPoints(c, m, 0) ? 1 : 0;
  EXPECT_LT(same, 6);
}

// On a tie the player, shown as index -1, sorts ahead of the rivals, and tied rivals keep index
// order 0, 2, 4. leagueRank is 1-based, so the player sitting behind rival 1 gives rank 2.
TEST(League, PlayerRanksAboveRivalsOnEqualPoints) {
  League l;
  l.pts = 100;
  l.rivals = {100, 150, 100, 20, 100, 0};
  const auto rows = leagueStandings(l);
  EXPECT_EQ(rows[0], (Standing{1, 150}));
  EXPECT_EQ(rows[1], (Standing{-1, 100}));
  EXPECT_EQ(rows[2], (Standing{0, 100}));
  EXPECT_EQ(rows[3], (Standing{2, 100}));
  EXPECT_EQ(rows[4], (Standing{4, 100}));
  EXPECT_EQ(leagueRank(l), 2);
}

namespace {
// Plays the season's last day with the player placed at `rank` (others' points arranged around).
LeagueDayResult lastDayAt(int tier, int rank, int grade) {
  // Day 6 is the season's last day, so one leagueDay call ends the season. best is set equal to
  // the tier so that it starts at the tier being played.
  League l;
  l.tier = tier;
  l.day = 6;
  l.season = 3;
  l.best = tier;
  // Rivals above the player get far more, those below none.
  for (int m = 0; m < 6; ++m) l.rivals[static_cast<std::size_t>(m)] = m < rank - 1 ? 100000 : 0;
  l.pts = 50000;
  // An empty day input adds only the small closed-day score, far too little to pass any rival
  // placed above the player.
  return leagueDay(l, LeagueDayInput{}, grade);
}
}  // namespace

// Each SeasonEnd lines up as rank, tier played, next tier, prize and crowned flag. In these cases,
// ranks 1 and 2 move up a tier below tier 4, and rank 6 at tier 2 drops to tier 1 while tier 0
// cannot drop. Tier 4 keeps its tier and crowns only rank 1. Rank 7, rank 6 at tier 0, and grade 0
// at rank 4 earn no prize.
TEST(League, SeasonEndPromotionRelegationPrizesAndCrown) {
  struct Case {
    int tier, rank, grade;
    SeasonEnd want;
  };
  const std::vector<Case> cases = {
      {0, 1, 1, {1, 0, 1, 60000, false}},   {0, 2, 3, {2, 0, 1, 108000, false}}, {0, 3, 2, {3, 0, 0, 36000, false}},
      {0, 6, 1, {6, 0, 0, 0, false}},       {0, 7, 1, {7, 0, 0, 0, false}},      {2, 6, 1, {6, 2, 1, 0, false}},
      {4, 1, 5, {1, 4, 4, 5000000, true}},  {4, 2, 1, {2, 4, 4, 600000, false}}, {3, 4, 0, {4, 3, 3, 0, false}},
  };
  for (const auto& c : cases) {
    const auto r = lastDayAt(c.tier, c.rank, c.grade);
    ASSERT_TRUE(r.end) << c.tier << "/" << c.rank;
    EXPECT_EQ(*r.end, c.want) << c.tier << "/" << c.rank;
  }
}

// With a winning lead on the last day, leagueDay rolls the same League straight into a new season.
// It adds a crown, moves to season 2, clears day, points and rivals, stores the finished rank in
// last, and leaves best at 4.
TEST(League, NewSeasonStartsAtOnceAndBestAndCrownsOnlyGrow) {
  League l;
  l.tier = 4;
  l.best = 4;
  l.day = 6;
  l.pts = 100000;
  const auto r = leagueDay(l, LeagueDayInput{}, 1);
  ASSERT_TRUE(r.end);
  EXPECT_EQ(l.crowns, 1);
  EXPECT_EQ(l.season, 2);
  EXPECT_EQ(l.day, 0);
  EXPECT_EQ(l.pts, 0);
  EXPECT_EQ(l.rivals, (std::array<int, 6>{}));
  EXPECT_EQ(l.last, 1);
  EXPECT_EQ(l.best, 4);
  // A mid-season day: points added, no end.
  const auto mid = leagueDay(l, LeagueDayInput{.stars = 2, .mood = 70}, 1);
  EXPECT_FALSE(mid.end);
  EXPECT_EQ(l.day, 1);
  EXPECT_EQ(l.pts, mid.gained);
}

// A story-6 save gets no league report from settleDay. A story-7 save set on day 6 with a clear
// lead ends the season inside settlement. Money then rises by the tier-0 first prize of 60000 plus
// the day's profit, and the tier goes to 1.
TEST(League, SettlementRunsTheLeagueFromStorySevenAndPaysThePrize) {
  GameSave save = test::saveAt(6);
  DaySession s = test::finishedDay(save, test::kTwoStarMood);
  EXPECT_FALSE(settleDay(save, s, test::kClock).league);  // story 6: not yet
  GameSave lg = test::saveAt(7);
  lg.league.day = 6;
  lg.league.pts = 100000;
  DaySession d = test::finishedDay(lg, test::kTwoStarMood);
  const std::int64_t before = lg.money;
  const auto rep = settleDay(lg, d, test::kClock);
  ASSERT_TRUE(rep.league && rep.league->end);
  EXPECT_EQ(rep.league->end->prize, 60000);
  EXPECT_EQ(lg.money - before, 60000 + rep.profit);
  EXPECT_EQ(lg.league.tier, 1);
}

// With days at 6, this call is the seventh day and closes the week. Passing the figure that
// rivalDayRevenue gives makes both weekly totals equal, which is the tie case, and a tie counts as
// a win. The win pays 120000 and 10 trust, resets the counters and records one win.
TEST(Rival, WeekEndsAfterSevenDaysTieIsAWin) {
  GameSave save = test::saveAt(14);
  save.day = 30;
  save.rival = {.days = 6, .mine = 0, .theirs = 0, .wins = 0, .losses = 0};
  const auto theirs = rivalDayRevenue(save, test::kPlainDate);
  const auto trust = save.trust;
  const auto money = save.money;
  const auto r = rivalDay(save, theirs, test::kPlainDate);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->win);
  EXPECT_EQ(r->mine, r->theirs);
  EXPECT_EQ(r->prize, 120000);
  EXPECT_EQ(save.money - money, 120000);
  EXPECT_EQ(save.trust - trust, 10);
  EXPECT_EQ(save.rival, (Rival{0, 0, 0, 1, 0}));

  save.rival.days = 6;
  // Passing 100 less than the rival's figure loses the week, which still pays 20000 and adds a
  // loss.
  const auto lost = rivalDay(save, theirs - 100, test::kPlainDate);
  ASSERT_TRUE(lost);
  EXPECT_FALSE(lost->win);
  EXPECT_EQ(lost->prize, 20000);
  EXPECT_EQ(save.rival.losses, 1);

  // The next call opens a new week, so rivalDay returns nothing and days becomes 1. The rival's
  // daily revenue is always a multiple of 100.
  EXPECT_FALSE(rivalDay(save, 0, test::kPlainDate));  // day 1 of a new week
  EXPECT_EQ(save.rival.days, 1);
  EXPECT_EQ(rivalDayRevenue(save, test::kPlainDate) % 100, 0);
}

// The prize rises by 20000 per win, from 120000 at win 1 to 280000 at win 9 (120000 + 8 x 20000).
// From win 10 on it stays at 300000.
TEST(Rival, WinPrizeCapsFromTheTenthWin) {
  EXPECT_EQ(rivalWinPrize(1), 120000);
  EXPECT_EQ(rivalWinPrize(9), 280000);
  EXPECT_EQ(rivalWinPrize(10), 300000);
  EXPECT_EQ(rivalWinPrize(40), 300000);
}

// The gold flag gives rev.gold, three stars give a mid key, and low stars map the issue to a key.
// A stock issue reads as slow when a room is named and as stock when an item is named. A temp
// issue and an empty issue both fall back to angry.
TEST(Reviews, TextKeyFollowsStarsIssueAndNames) {
  struct Case {
    Review r;
    const char* room;
    const char* item;
    const char* key;
  };
  const std::vector<Case> cases = {
      {{.type = "solo", .stars = 5, .gold = true, .day = 3}, "Hot Bath", "", "rev.gold"},
      {{.type = "solo", .stars = 2, .issue = "stock"}, "Hot Bath", "", "rev.bad.slow"},
      {{.type = "solo", .stars = 2, .issue = "stock"}, "", "Egg", "rev.bad.stock"},
      {{.type = "solo", .stars = 1, .issue = "temp"}, "", "Egg", "rev.bad.angry"},
      {{.type = "solo", .stars = 1, .issue = "dirty"}, "Salt Room", "", "rev.bad.dirty"},
      {{.type = "solo", .stars = 1, .issue = "wait"}, "", "", "rev.bad.wait"},
      {{.type = "solo", .stars = 1, .issue = ""}, "", "", "rev.bad.angry"},
      {{.type = "solo", .stars = 3}, "Sauna", "", "rev.mid"},
  };
  for (const auto& c : cases) EXPECT_EQ(reviewText(c.r, c.room, c.item).key, c.key) << c.key;
  // 3 stars without a room: h = 1 x 31 + 3 x 7 + 4 x 13 = 104, r = 2, midPlain.0.
  EXPECT_EQ(reviewText({.type = "solo", .stars = 3, .day = 1}, "", "").key, "rev.midPlain.0");
  // 5 stars: h = 2 x 31 + 35 + 52 + 5 x 5 + 3 x 3 = 183, k = 3 with a room: rev.room.(45 mod 3 = 0).
  const auto line = reviewText({.type = "solo", .stars = 5, .day = 2}, "Hot B", "Egg");
  EXPECT_EQ(line.key, "rev.room.0");
  // Only the room goes into params, even though an item name was also passed.
  EXPECT_EQ(line.params, (std::vector<std::pair<std::string, std::string>>{{"room", "Hot B"}}));
  // Names count in UTF-16 units: a Korean room name of 2 characters counts 2.
  EXPECT_EQ(reviewText({.type = "solo", .stars = 5, .day = 2}, "온탕", "Egg").key,
            reviewText({.type = "solo", .stars = 5, .day = 2}, "ab", "Egg").key);
}
