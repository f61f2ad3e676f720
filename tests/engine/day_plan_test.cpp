/*
 * Checks how a day is planned. Covered are per-day rolls (market, hell day, celebrity, theme),
 * story and free-play goals and their easing, festivals and season tags, guest counts, group and
 * trend choices, and the DaySession that planDay builds. Many checks rest on determinism: asking
 * twice for the same save and day must give the same answer. A preview built with Mulberry32
 * seeded by dayPlanSeed(s.day) must match planDay whatever session seed is passed, while that seed
 * changes only in-day draws such as arrival times. kPlainDate has no festival and no season tag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "day_test_util.hpp"
#include "engine/content/goods.hpp"

using namespace pirel;
using test::kPlainDate;
using test::saveAt;

// Sampled days: every multiple of 7, up to 700, is a market day, and the neighbours of 7 and 14
// are not.
TEST(DayPlan, MarketDaysAreMultiplesOfSeven) {
  GameSave s = saveAt(5);
  for (int day : {7, 14, 21, 700}) {
    s.day = day;
    EXPECT_TRUE(marketDay(s)) << day;
  }
  for (int day : {1, 6, 8, 13}) {
    s.day = day;
    EXPECT_FALSE(marketDay(s)) << day;
  }
}

// With the last hell day at 5, day 14 is only nine days later, so there is no hell day. Once the
// gap is large, the roll is stable when repeated and lands on more than 5 and fewer than 60 of 399
// days. Without the tutorial seen, no day is ever a hell day.
TEST(DayPlan, HellDayNeedsStoryTutorialAndTenDaysSinceTheLast) {
  GameSave s = saveAt(14);
  s.day = 14;
  s.hellLast = 5;
  EXPECT_EQ(hellDayKind(s), "");
  // Some day within a long stretch is a hell day once the conditions hold, and it is the same
  // whenever asked.
  s.hellLast = -100;
  int hell = 0;
  for (int day = 1; day < 400; ++day) {
    s.day = day;
    const auto k = hellDayKind(s);
    EXPECT_EQ(k, hellDayKind(s));
    if (!k.empty()) ++hell;
  }
  EXPECT_GT(hell, 5);
  EXPECT_LT(hell, 60);
  s.seenTut = false;
  for (int day = 1; day < 400; ++day) {
    s.day = day;
    EXPECT_EQ(hellDayKind(s), "");
  }
}

// Searches up to day 4999 for a coldwave. Story 18 already forces two breakdowns, so four in total
// shows that the coldwave adds two, along with snow weather.
TEST(DayPlan, ColdwaveBringsSnowAndTwoMoreBreakdowns) {
  GameSave s = saveAt(14);
  s.hellLast = -100;
  int day = 1;
  for (; day < 5000; ++day) {
    s.day = day;
    if (hellDayKind(s) == "coldwave") break;
  }
  ASSERT_LT(day, 5000);
  s.story = 18;  // a rainy story day with two forced breakdowns
  DaySession d = planDay(s, 1, kPlainDate);
  EXPECT_EQ(d.hell, "coldwave");
  EXPECT_EQ(d.weather, "snow");
  EXPECT_EQ(d.breaks.size(), 4u);
  EXPECT_FALSE(d.memDay);
}

TEST(DayPlan, StoryGoalsEaseAfterFailures) {
  struct Case {
    int story, fails;
    std::int64_t n;
  };
  const Case cases[] = {
      {24, 0, 100},     {24, 2, 80},   {24, 5, 70},      // guests: factor 0.8, floored at 0.7
      {14, 1, 1350000},                                  // revenue: rounded to 10000
      {11, 1, 3},       {11, 2, 2},                      // stars: from the second failure on
      {4, 3, 1},        {18, 3, 2},                      // leaveMax and fixes never ease
      {0, 9, 10},                                        // guests 14 x 0.7 = 9.8 -> 10
  };
  // Each case seeds its generator the same way the preview does, so the goal target depends only
  // on story and fails.
  for (const auto& c : cases) {
    GameSave s = saveAt(c.story);
    s.fails = c.fails;
    Mulberry32 g(dayPlanSeed(s.day));
    EXPECT_EQ(makeDayPlan(s, g, kPlainDate).goal.n, c.n) << "story " << c.story << " fails " << c.fails;
  }
}

// At story 17 the goal is a type goal whose guest type follows the chosen direction, with local
// mapping to regular.
TEST(DayPlan, TypeGoalTakesTheDirectionsGuestType) {
  GameSave s = saveAt(17);
  for (auto [dir, cust] : {std::pair{"family", "family"}, {"night", "night"}, {"local", "regular"}}) {
    s.dir = dir;
    Mulberry32 g(dayPlanSeed(s.day));
    const auto plan = makeDayPlan(s, g, kPlainDate);
    EXPECT_EQ(plan.goal.t, "type");
    EXPECT_EQ(plan.goal.cust, cust);
  }
}

// The goal kind changes from day to day, and the targets grow with the day: cleans asks for 74 on
// day 32 and 160 on day 1005.
TEST(DayPlan, FreePlayGoalsRotate) {
  EXPECT_EQ(freePlayGoal(30), (DayGoal{.t = "guests", .n = 102}));
  EXPECT_EQ(freePlayGoal(28), (DayGoal{.t = "stars", .n = 3}));
  EXPECT_EQ(freePlayGoal(29), (DayGoal{.t = "revenue", .n = 2440000}));
  EXPECT_EQ(freePlayGoal(31), (DayGoal{.t = "fever", .n = 2}));
  EXPECT_EQ(freePlayGoal(32), (DayGoal{.t = "cleans", .n = 74}));
  EXPECT_EQ(freePlayGoal(1005), (DayGoal{.t = "cleans", .n = 160}));
}

// newyear covers the last day of one year and the first of the next, and seollal carries a 50000
// gift. Season tags combine the weather with festivals close to the date, so one hot autumn date
// yields both summer and autumn.
TEST(DayPlan, FestivalsAndSeasonTags) {
  EXPECT_EQ(festivalOn({2026, 12, 31})->id, "newyear");
  EXPECT_EQ(festivalOn({2027, 1, 1})->id, "newyear");
  EXPECT_EQ(festivalOn({2027, 2, 6})->id, "seollal");
  EXPECT_EQ(festivalOn({2027, 2, 6})->gift, 50000);
  EXPECT_EQ(festivalOn({2026, 10, 30})->id, "halloween");
  EXPECT_FALSE(festivalOn(kPlainDate));
  EXPECT_EQ(seasonTags("snow", {2027, 1, 2}), (std::vector<std::string>{"winter", "seollal"}));
  EXPECT_EQ(seasonTags("hot", {2026, 9, 25}), (std::vector<std::string>{"autumn", "summer", "chuseok"}));
  EXPECT_TRUE(seasonTags("mild", kPlainDate).empty());
}

// Only 23:59 and 00:00 count as a midnight opening; the minutes on either side, noon and 00:59 do
// not.
TEST(DayPlan, OnlyAMidnightOpeningFindsTheMidnightEgg) {
  struct Case {
    int h, m;
    bool egg;
  };
  for (const Case c : {Case{23, 58, false}, Case{23, 59, true}, Case{0, 0, true}, Case{0, 1, false}, Case{12, 0, false},
                       Case{0, 59, false}}) {
    EXPECT_EQ(midnightOpening(c.h, c.m), c.egg) << c.h << ":" << c.m;
  }
}

// The floor is nine even with every input at its worst: price 2, hygiene 0, five one-star reviews,
// rain and a factor of 0.1.
TEST(DayPlan, PlannedGuestCountIsNeverBelowNine) {
  GameSave s = saveAt(1);
  s.price = 2;
  s.hyg = 0;
  s.reviews.assign(5, Review{.stars = 1});
  EXPECT_EQ(plannedGuestCount(s, "rain", 0.1, false, kPlainDate), 9);
}

// At story 28 with high trust, every day from 30 to 89 plans at least one group. Each time lies in
// [0.06, 0.9], and consecutive groups are at least 0.07 apart. The only exception is a group
// placed at the 0.9 ceiling, which may sit closer to the one before. During the story no day plans
// more than one group.
TEST(DayPlan, GroupPlanIsSpacedAndCapped) {
  GameSave s = saveAt(28);
  s.trust = 7000;
  for (int day = 30; day < 90; ++day) {
    s.day = day;
    const auto plan = groupPlan(s, true);
    EXPECT_FALSE(plan.empty());
    for (std::size_t k = 0; k < plan.size(); ++k) {
      EXPECT_GE(plan[k].at, 0.06);
      EXPECT_LE(plan[k].at, 0.9);
      if (k > 0) EXPECT_TRUE(plan[k].at >= plan[k - 1].at + 0.07 - 1e-9 || plan[k].at == 0.9);
    }
  }
  EXPECT_TRUE(groupPlan(saveAt(2), false).empty());
  // During the story at most one group a day.
  GameSave story = saveAt(20);
  story.trust = 7000;
  for (int day = 21; day < 60; ++day) {
    story.day = day;
    EXPECT_LE(groupPlan(story, true).size(), 1u);
  }
}

// With every menu upgrade owned and four suppliers, each day yields a trend item. It is never a
// supplier or seasonal item, it has a positive price, and more than three different items appear
// over 199 days. At story 3 with no tags there is no trend.
TEST(DayPlan, TrendItemIsAnOwnMenuItemInSeason) {
  GameSave s = saveAt(10);
  for (const auto& it : kItems) s.up[menuKey(it.id)] = 1;
  s.suppliers = {"mart", "drinks", "bakery", "tea"};
  std::set<std::string_view> seen;
  for (int day = 1; day < 200; ++day) {
    s.day = day;
    const auto tags = seasonTags("mild", kPlainDate);
    const auto trend = trendItem(s, tags);
    ASSERT_FALSE(trend.empty());
    const Item* it = findItem(trend);
    EXPECT_NE(it->avail, ItemAvail::Supplier);
    EXPECT_NE(it->avail, ItemAvail::Season);
    EXPECT_GT(it->price, 0);
    seen.insert(trend);
  }
  EXPECT_GT(seen.size(), 3u);
  EXPECT_TRUE(trendItem(saveAt(3), {}).empty());
}

// Both sessions share the preview's goal, weather and guest count, and the day lasts 315 s at
// night and 270 s otherwise. Their sixth arrival times differ because the session seed differs.
// Arrivals and happenings are sorted by time, the first guest comes within 1.5 s, and no vip is
// scheduled.
TEST(DayPlan, PreviewMatchesTheDayAndSessionDrawsDoNot) {
  GameSave s = saveAt(12);
  Mulberry32 g(dayPlanSeed(s.day));
  const DayPlan preview = makeDayPlan(s, g, kPlainDate);
  const DaySession a = planDay(s, 111, kPlainDate);
  const DaySession b = planDay(s, 222, kPlainDate);
  for (const auto* d : {&a, &b}) {
    EXPECT_EQ(d->goal, preview.goal);
    EXPECT_EQ(d->weather, preview.weather);
    EXPECT_EQ(d->schedule.size(), static_cast<std::size_t>(preview.guests));
    EXPECT_EQ(d->len, preview.night ? 315 : 270);
  }
  ASSERT_FALSE(a.schedule.empty());
  EXPECT_NE(a.schedule[5].at, b.schedule[5].at);
  EXPECT_LE(a.schedule.front().at, 1.5);
  EXPECT_TRUE(std::is_sorted(a.schedule.begin(), a.schedule.end(), [](auto& x, auto& y) { return x.at < y.at; }));
  EXPECT_TRUE(std::is_sorted(a.hapPlan.begin(), a.hapPlan.end(), [](auto& x, auto& y) { return x.at < y.at; }));
  for (const auto& arr : a.schedule) EXPECT_NE(arr.type, "vip");
}

// A first day without the tutorial seen plans only the lost kid, shows the tutorial, has no flash
// missions and no gold guests, and opens hot, cold and rest in that order.
TEST(DayPlan, FirstDayHasOneLostKidAndATutorial) {
  GameSave s = saveAt(0, false);
  const DaySession d = planDay(s, 5, kPlainDate);
  ASSERT_EQ(d.hapPlan.size(), 1u);
  EXPECT_EQ(d.hapPlan[0].id, "lostkid");
  EXPECT_TRUE(d.tutorial);
  EXPECT_TRUE(d.flashPlan.empty());
  EXPECT_EQ(d.goldLeft, 0);
  EXPECT_EQ(d.open, (std::vector<std::string_view>{"hot", "cold", "rest"}));
}

// planDay also changes the save: at story 3 it sets hwangto and diner to level 1 and grants the
// soup upgrade, while ice stays closed. openUnlockedRooms with the family direction unlocks kids
// but not outdoor.
TEST(DayPlan, PlanningOpensStoryRoomsAndGrantsTheSoup) {
  GameSave s = newGameSave("T", "en", 0);
  s.story = 3;
  s.seenTut = true;
  const DaySession d = planDay(s, 1, kPlainDate);
  EXPECT_EQ(s.roomLv["hwangto"], 1);
  EXPECT_EQ(s.roomLv["diner"], 1);
  EXPECT_EQ(s.up["soup"], 1);
  EXPECT_TRUE(isOpenRoom(d, "diner"));
  EXPECT_FALSE(isOpenRoom(d, "ice"));
  s.dir = "family";
  openUnlockedRooms(s);
  EXPECT_EQ(s.roomLv["kids"], 1);
  EXPECT_EQ(s.roomLv.count("outdoor"), 0u);
}

// Set points are clamped into range when the day is planned, and a room's current temperature
// starts at its clamped set point: 99 becomes 46 and -5 becomes 13.
TEST(DayPlan, RoomSetPointsAreClampedAtPlanning) {
  GameSave s = saveAt(1);
  s.roomSet["hot"] = 99;
  s.roomSet["cold"] = -5;
  const DaySession d = planDay(s, 1, kPlainDate);
  EXPECT_EQ(findRoomState(d, "hot")->set, 46);
  EXPECT_EQ(findRoomState(d, "hot")->cur, 46);
  EXPECT_EQ(findRoomState(d, "cold")->set, 13);
}

// No celebrity comes at story 3. At story 16 the choice is stable per day, and its time is a
// fraction between 0.25 and 0.6 that planDay multiplies by the day length. More than 20 of 199
// days have a celebrity.
TEST(DayPlan, CelebrityOfTheDayIsStable) {
  GameSave s = saveAt(16);
  EXPECT_FALSE(celebrityOfDay(saveAt(3)));
  int planned = 0;
  for (int day = 1; day < 200; ++day) {
    s.day = day;
    const auto c = celebrityOfDay(s);
    const auto again = celebrityOfDay(s);
    ASSERT_EQ(c.has_value(), again.has_value());
    if (!c) continue;
    ++planned;
    EXPECT_EQ(c->id, again->id);
    EXPECT_GE(c->at, 0.25);
    EXPECT_LE(c->at, 0.6);
    const DaySession d = planDay(s, static_cast<std::uint32_t>(day), kPlainDate);
    ASSERT_TRUE(d.celeb);
    EXPECT_EQ(d.celeb->id, c->id);
    EXPECT_DOUBLE_EQ(d.celeb->at, c->at * d.len);
  }
  EXPECT_GT(planned, 20);
}

// No theme day appears in the first week at story 9, while story 10 puts day 14 on the global
// theme.
TEST(DayPlan, ThemeDaysStartAtStoryTen) {
  GameSave s = saveAt(9);
  for (int day = 1; day < 8; ++day) {
    s.day = day;
    EXPECT_EQ(themeDayFor(s.day, s.story), nullptr);
  }
  s.story = 10;
  s.day = 14;
  EXPECT_EQ(themeDayFor(s.day, s.story)->id, "global");
}

TEST(DayPlan, ArrivalWeights) {
  const GuestType& night = *findGuestType("night");
  const GuestType& grandpa = *findGuestType("grandpa");
  EXPECT_DOUBLE_EQ(hourCurve(22, night), 2.2);
  EXPECT_DOUBLE_EQ(hourCurve(20, night), 0.6);
  EXPECT_DOUBLE_EQ(hourCurve(18.5, grandpa), 0);
  EXPECT_GT(hourCurve(19.5, *findGuestType("sport")), hourCurve(12, *findGuestType("sport")));
  GameSave s = saveAt(2);
  EXPECT_DOUBLE_EQ(typeWeight(s, *findGuestType("foreigner"), "mild", 2), 0);
  EXPECT_DOUBLE_EQ(typeWeight(s, *findGuestType("vip"), "mild", 2), 0);
  EXPECT_DOUBLE_EQ(typeWeight(s, *findGuestType("sport"), "hot", 2), 1.8);
  EXPECT_DOUBLE_EQ(goalWeight(DayGoal{.t = "guide"}, "tourist"), 3.2);
  EXPECT_DOUBLE_EQ(goalWeight(DayGoal{.t = "type", .cust = "family"}, "family"), 2.6);
  EXPECT_DOUBLE_EQ(goalWeight(DayGoal{.t = "type", .cust = "family"}, "sport"), 1);
}
