/*
 * Tests the date and week helpers, daily missions, weekly goals, attendance, the vending and
 * comeback returns, and mission text. Timestamps are epoch milliseconds, and the week helpers
 * count days by Korea time, 9 hours ahead of UTC. Daily missions are drawn by refreshMissions at
 * day start, checked by checkMissions at day end and paid by claimMission. Weekly goals go through
 * ensureWeek, then weeklyProgress, then claimWeeklyGoal and claimWeeklyBonus.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/meta/clock.hpp"
#include "engine/meta/mission_text.hpp"
#include "engine/meta/missions.hpp"
#include "engine/meta/returns.hpp"
#include "engine/record/progression.hpp"
#include "settle_test_util.hpp"

using namespace pirel;
using test::saveAt;

namespace {
// One day in milliseconds, the unit of every timestamp passed to the clock and returns functions.
constexpr double kDayMs = 86400000.0;
// 2026-03-16 00:00 UTC, a Monday (09:00 in Korea).
constexpr double kMonday = 1773619200000.0;
}  // namespace

// addDays rolls over month ends, year ends and the leap day in both directions. koreaWeekday
// counts Monday as 0. weekKey changes at Korean midnight before Monday, so one millisecond earlier
// still belongs to the previous week.
TEST(Clock, DatesAcrossMonthAndYearEnds) {
  EXPECT_EQ(localDateKey(addDays({2026, 12, 31}, 1)), "2027-01-01");
  EXPECT_EQ(localDateKey(addDays({2027, 1, 1}, -1)), "2026-12-31");
  EXPECT_EQ(localDateKey(addDays({2028, 3, 1}, -1)), "2028-02-29");
  EXPECT_EQ(localDateKey(addDays({2026, 3, 1}, -1)), "2026-02-28");
  EXPECT_EQ(localDateKey(koreaDate(kMonday)), "2026-03-16");
  EXPECT_EQ(koreaWeekday(kMonday), 0);
  EXPECT_EQ(weekKey(kMonday + 6 * kDayMs), "2026-03-16");  // Sunday 09:00 Korea
  EXPECT_EQ(weekKey(kMonday + 7 * kDayMs - 9 * 3600000.0), "2026-03-23");  // Monday 00:00 Korea
  EXPECT_EQ(weekKey(kMonday - 9 * 3600000.0 - 1), "2026-03-09");           // Sunday 23:59 Korea
}

// At story 12 on day 20, refreshMissions gives three daily missions of distinct kinds plus a
// request at index 3. Each daily target comes from missionTarget for day 20, and each daily reward
// is a whole thousand. The draw depends only on the save and the day, so a second save gets
// identical missions.
TEST(Missions, DailyThreeAndRequestAreDrawnFromTheDay) {
  GameSave save = saveAt(12);
  save.day = 20;
  refreshMissions(save, true);
  ASSERT_EQ(save.missions.size(), 4u);
  std::set<std::string> kinds;
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& m = save.missions[i];
    kinds.insert(m.k);
    EXPECT_EQ(m.n, missionTarget(m.k, 20)) << m.k;
    EXPECT_EQ(m.reward % 1000, 6000 % 1000) << m.k;  // base + 300 x 20
    ASSERT_TRUE(m.who);
  }
  EXPECT_EQ(kinds.size(), 3u);
  const auto& req = save.missions[3];
  EXPECT_EQ(req.reward, 41000);  // 25000 + 800 x 20 to the thousand
  GameSave again = saveAt(12);
  again.day = 20;
  refreshMissions(again, true);
  EXPECT_EQ(again.missions, save.missions);
  // Without the day-start flag nothing changes while missions exist.
  again.day = 21;
  refreshMissions(again, false);
  EXPECT_EQ(again.missions, save.missions);
}

// Below story 5, no mission has the guide kind and none comes from sora. Some days yield only two
// daily missions, so withTwo must be above zero, while no day drops below two. Every mission is
// expected to carry a who.
TEST(Missions, BeforeStoryFiveGuideIsDiscardedAndSoraDoesNotAsk) {
  int withTwo = 0;
  for (int day = 1; day <= 60; ++day) {
    GameSave save = saveAt(4);
    save.day = day;
    refreshMissions(save, true);
    const std::size_t daily = save.missions.size() - 1;
    EXPECT_GE(daily, 2u);
    withTwo += daily == 2 ? 1 : 0;
    for (const auto& m : save.missions) {
      EXPECT_NE(m.k, "guide");
      EXPECT_NE(*m.who, "sora");
    }
  }
  EXPECT_GT(withTwo, 0);
  EXPECT_EQ(missionTarget("guests", 3), 17);  // 12 + 4.5, rounded half up
  EXPECT_EQ(missionTarget("guests", 40), 42);
}

// The day is quit early. At 40% of its length no mission is marked done, while at 60% the serve
// and noAngry missions pass. The stars mission and the item mission (2 of 3 sikhye) still fail.
// claimMission succeeds once for a done mission and fails when repeated or when the mission is not
// done.
TEST(Missions, CheckedAtTheEndOfTheDayUnlessGivenUpEarly) {
  GameSave save = saveAt(8);
  save.missions = {Mission{"serve", 10, 1000}, Mission{"noAngry", 0, 1000}, Mission{"stars", 3, 1000},
                   Mission{"itemServe", 3, 1000, false, false, "sikhye"}};
  DaySession s = test::finishedDay(save, test::kThreeStarMood);
  s.stats.snacks = 10;
  s.stats.items.add("sikhye", 2);
  s.quit = true;
  s.t = s.len * 0.4;
  checkMissions(save, s, 1);
  for (const auto& m : save.missions) EXPECT_FALSE(m.done) << m.k;
  s.t = s.len * 0.6;
  checkMissions(save, s, 1);
  EXPECT_TRUE(save.missions[0].done);
  EXPECT_TRUE(save.missions[1].done);
  EXPECT_FALSE(save.missions[2].done);
  EXPECT_FALSE(save.missions[3].done);
  EXPECT_TRUE(claimMission(save, 0));
  EXPECT_FALSE(claimMission(save, 0));
  EXPECT_FALSE(claimMission(save, 2));
}

// ensureWeek builds the week from the week key and the trust grade, so the result equals makeWeek
// for the same key and grade 3.
TEST(Weekly, ThreeGoalsFromTheWeekKeyProgressAndRewards) {
  GameSave save = saveAt(10);
  save.trust = 900;  // grade 3
  ensureWeek(save, kMonday);
  ASSERT_TRUE(save.weekly);
  EXPECT_EQ(save.weekly->wk, "2026-03-16");
  ASSERT_EQ(save.weekly->g.size(), 3u);
  EXPECT_EQ(*save.weekly, makeWeek("2026-03-16", 3));
  // Forced goals to test the progress rules.
  save.weekly->g = {{"combo", 29, 0, false}, {"guests", 700, 0, false}, {"stars3", 3, 0, false}};
  DaySession s = test::finishedDay(save, test::kThreeStarMood);
  s.stats.maxCombo = 20;
  s.stats.guests = 400;
  // The combo goal keeps the best day (20 over 12), guests add up (400 + 400 = 800), and stars3
  // counts qualifying days, giving 2 here.
  weeklyProgress(save, s, 3, kMonday + kDayMs);
  s.stats.maxCombo = 12;
  weeklyProgress(save, s, 3, kMonday + 2 * kDayMs);
  EXPECT_EQ(save.weekly->g[0].got, 20);  // the best day, not a sum
  EXPECT_EQ(save.weekly->g[1].got, 800);
  EXPECT_EQ(save.weekly->g[2].got, 2);
  // Combo at 20 is below its 29 target, so it cannot be claimed. Guests at 800 passes 700, and
  // claiming it gives one spin.
  EXPECT_FALSE(claimWeeklyGoal(save, 0));
  EXPECT_TRUE(claimWeeklyGoal(save, 1));
  EXPECT_EQ(save.spins, 1);
  // The bonus is refused until every goal has been claimed.
  EXPECT_FALSE(claimWeeklyBonus(save));
  save.weekly->g[0].got = 29;
  save.weekly->g[2].got = 3;
  const std::int64_t money = save.money;
  EXPECT_TRUE(claimWeeklyGoal(save, 0));
  EXPECT_TRUE(claimWeeklyGoal(save, 2));
  EXPECT_TRUE(claimWeeklyBonus(save));
  EXPECT_FALSE(claimWeeklyBonus(save));
  // At grade 3, the combo and stars3 claims pay 180000 each and the bonus pays 540000. Trust ends
  // 20 above its start of 900.
  EXPECT_EQ(save.money - money, 2 * 180000 + 540000);
  EXPECT_EQ(save.trust, 920);
  // A new week replaces everything.
  ensureWeek(save, kMonday + 7 * kDayMs);
  EXPECT_EQ(save.weekly->wk, "2026-03-23");
  EXPECT_FALSE(save.weekly->bonus);
}

// Nine days in a row, across a year end, each allow exactly one claim. The cell index cycles 0 to
// 6 and wraps, while the streak keeps counting to 9.
TEST(Attendance, StreakCellsAcrossMonthAndYearEnds) {
  GameSave save = saveAt(3);
  LocalDate d{2026, 12, 28};
  std::vector<int> cells;
  for (int i = 0; i < 9; ++i) {
    const auto st = attendanceState(save, d);
    ASSERT_TRUE(st.canClaim);
    cells.push_back(st.index);
    ASSERT_TRUE(claimAttendance(save, d));
    EXPECT_FALSE(claimAttendance(save, d));
    d = addDays(d, 1);
  }
  EXPECT_EQ(cells, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0, 1}));
  EXPECT_EQ(save.daily.streak, 9);
  EXPECT_EQ(save.daily.last, "2027-01-05");
  // On a date already claimed, canClaim is false and the next cell shows as 1.
  EXPECT_EQ(attendanceState(save, {2027, 1, 5}), (AttendanceState{false, 1, false}));
  // A missed date starts the cycle over at cell 0, and claiming it sets the streak back to 1.
  const auto skip = attendanceState(save, {2027, 1, 7});  // a date skipped
  EXPECT_EQ(skip, (AttendanceState{true, 0, false}));
  claimAttendance(save, {2027, 1, 7});
  EXPECT_EQ(save.daily.streak, 1);
}

// A claim that follows streak 1 adds 5 sikhye, from 30 to 35, but leaves egg at 45 because it is
// already over the cap. A claim after streak 6 lands on the seventh cell, which pays 80000 and 10
// trust.
TEST(Attendance, GiftsPayMoneyTrustAndCappedStock) {
  GameSave save = saveAt(3);
  save.stock["egg"] = 45;  // above the cap of 40: never lowered
  save.stock["sikhye"] = 30;
  save.daily = {"2026-03-15", 1};
  claimAttendance(save, {2026, 3, 16});
  EXPECT_EQ(save.stock["egg"], 45);
  EXPECT_EQ(save.stock["sikhye"], 35);
  save.daily = {"2026-03-16", 6};
  const std::int64_t money = save.money;
  const int trust = save.trust;
  claimAttendance(save, {2026, 3, 17});
  EXPECT_EQ(save.money - money, 80000);
  EXPECT_EQ(save.trust - trust, 10);
}

// The rate is paid six times per hour, so half an hour gives 3 x 900 = 2700. A 20-hour gap pays as
// 8 hours, and a 10-minute gap pays nothing.
TEST(Returns, VendingEarningsWindow) {
  GameSave save = saveAt(5);
  save.lastSeen = kMonday;
  EXPECT_EQ(vendingEarnings(save, kMonday + 20 * 3600000.0), 0);  // no machine
  save.up["vending"] = 2;
  save.trust = 100;  // rate 2 x (250 + 200) = 900
  EXPECT_EQ(vendingEarnings(save, kMonday + 10 * 60000.0), 0);
  EXPECT_EQ(vendingEarnings(save, kMonday + 20 * 3600000.0), 43200);  // 8 h x 6 x 900
  EXPECT_EQ(vendingEarnings(save, kMonday + 0.5 * 3600000.0), 2700);
  // claimVending pays for the hour and moves lastSeen to the claim time.
  EXPECT_EQ(claimVending(save, kMonday + 3600000.0), 5400);
  EXPECT_EQ(save.lastSeen, kMonday + 3600000.0);
}

// No gift is offered under three days away. At 10 days away and grade 3, the gift equals the
// listed ComebackGift, and claiming it adds one spin and 10 eggs.
TEST(Returns, ComebackAfterThreeDaysAndNotAgainWithinThree) {
  GameSave save = saveAt(5);
  save.trust = 900;  // grade 3
  save.lastSeen = kMonday;
  save.spins = 4;
  EXPECT_FALSE(comebackGift(save, kMonday + 2.9 * kDayMs));
  const auto g = comebackGift(save, kMonday + 10 * kDayMs);
  ASSERT_TRUE(g);
  EXPECT_EQ(*g, (ComebackGift{10, 30000 * 3 * 7, 2}));
  const int eggs = save.stock["egg"];
  EXPECT_TRUE(claimComeback(save, kMonday + 10 * kDayMs));
  EXPECT_EQ(save.spins, 5);
  EXPECT_EQ(save.stock["egg"], eggs + 10);
  // lastSeen is set 5 days before the claim, yet 2 days after the claim no gift is offered and 3
  // days after one is. The three-day wait is counted from the last claim.
  save.lastSeen = kMonday + 10 * kDayMs - 5 * kDayMs;
  EXPECT_FALSE(comebackGift(save, kMonday + 12 * kDayMs));  // two days since the last gift
  EXPECT_TRUE(comebackGift(save, kMonday + 13 * kDayMs));
}

TEST(MissionText, NamesTheRequestsSubjectAndWritesFeesAsMoney) {
  TextState t;
  t.ko = *parseTextTable(R"({"ui.won":"{n}원"})");
  t.loaded["en"] = *parseTextTable(R"({
    "mis.serve":"Serve {n} Snacks", "mis.noAngry":"Finish the Day Without Angry Guests",
    "mis.roomVisit":"Welcome {n} guests to {room}", "mis.itemServe":"Serve {n} {item}",
    "mis.typeHappy":"Satisfy {n} {type} guests", "mis.fees":"Earn {n} in facility fees",
    "room.salt":"Salt Room", "item.sikhye":"Sikhye", "cust.grandpa":"Grandpa", "ui.won":"{n} won"})");
  t.code = "en";
  struct Case {
    Mission m;
    const char* text;
  };
  const Case cases[] = {
      {{.k = "serve", .n = 12}, "Serve 12 Snacks"},
      {{.k = "noAngry", .n = 0}, "Finish the Day Without Angry Guests"},
      {{.k = "roomVisit", .n = 6, .p = "salt"}, "Welcome 6 guests to Salt Room"},
      {{.k = "itemServe", .n = 4, .p = "sikhye"}, "Serve 4 Sikhye"},
      {{.k = "typeHappy", .n = 3, .p = "grandpa"}, "Satisfy 3 Grandpa guests"},
      {{.k = "fees", .n = 20000}, "Earn 20,000 won in facility fees"},
  };
  for (const auto& c : cases) EXPECT_EQ(missionText(t, c.m), c.text) << c.m.k;
}
