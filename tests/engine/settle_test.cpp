/*
 * Checks the evening settlement in parts: the day's costs from grade, open rooms, weather, staff,
 * part-timers and suppliers; members joining and leaving; and settleDay's effects on money, story,
 * hygiene, spins, reviews, staff, boiler and special days. Each test starts from saveAt at a story
 * step and builds a finished day with finishedDay at a chosen average mood. It then sets the
 * session counters it needs and compares dayCosts, memberSettlement or settleDay against numbers
 * worked by hand. settleDay changes the record in place, so values the expectations need from
 * before the call, such as money or the day's costs, are read first.
 */
#include <gtest/gtest.h>

#include "engine/meta/achievements.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"
#include "settle_test_util.hpp"

using namespace pirel;
using test::finishedDay;
using test::kClock;
using test::kOneStarMood;
using test::kThreeStarMood;
using test::kTwoStarMood;
using test::saveAt;

TEST(SettleCosts, FuelRentAndWagesFollowGradeRoomsAndStaff) {
  struct Case {
    const char* what;
    int trust;
    std::vector<std::pair<std::string, int>> levels;
    const char* weather;
    std::int64_t revenue, fines;
    bool eco;
    DayCosts want;
  };
  // taesik and bokhee on duty (story 2): wages 15000 and 12000 x (1 + 0.25 (grade - 1)).
  const std::vector<Case> cases = {
      {"new game", 10, {{"hot", 1}, {"cold", 1}, {"rest", 1}}, "mild", 0, 0, false, {21500, 0, 27000, 48500}},
      {"levels and cold", 10, {{"hot", 3}, {"cold", 1}}, "snow", 0, 0, false, {32000, 0, 27000, 59000}},
      {"grade 3 rent and revenue share", 900, {{"hot", 1}}, "mild", 1000000, 3000, false, {16500, 353000, 40500, 410000}},
      {"eco perk", 6000, {{"hot", 1}}, "cold", 0, 0, true, {18375, 1100000, 54000, 1172375}},
  };
  for (const auto& c : cases) {
    GameSave save = saveAt(2);
    save.trust = c.trust;
    if (c.eco) {
      save.staffXp["taesik"] = 40;
      save.perks = {"tk_eco"};
    }
    // The views point into the strings of c.levels, which outlive the dayCosts call in this loop
    // body.
    std::vector<std::string_view> open;
    for (const auto& [room, lv] : c.levels) {
      save.roomLv[room] = lv;
      open.push_back(room);
    }
    const DayCosts got = dayCosts(save, CostInput{.open = open, .weather = c.weather, .revenue = c.revenue, .fines = c.fines});
    EXPECT_EQ(got, c.want) << c.what;
  }
}

TEST(SettleCosts, PartTimersSuppliersAndStaffOffDuty) {
  GameSave save = saveAt(12);
  save.staffOn["sora"] = true;
  save.staffOn["bokhee"] = false;              // off duty: no wage
  save.alba = {{"cleaner", 0}, {"scrubber", 7}};  // 9000, 18000 x 1.4
  save.suppliers = {"mart", "tea"};             // 5000 + 9000
  // With no rooms open, fuel comes to 14000, and the wages total adds part-timers and suppliers on
  // top of staff pay.
  const DayCosts c = dayCosts(save, CostInput{.open = {}, .weather = "mild"});
  EXPECT_EQ(c.fuel, 14000);
  // taesik 15000 and sora 13000 at grade 1, part-timers 9000 + 25200, suppliers 14000.
  EXPECT_EQ(c.wages, 15000 + 13000 + 9000 + 25200 + 14000);
}

TEST(SettleMembers, JoiningLeavingCapAndMemberDay) {
  GameSave save = saveAt(12);
  save.trust = 900;  // grade 3: member cap 55
  save.members = 40;
  {
    DaySession s = finishedDay(save, kThreeStarMood);
    s.stats.typeOk.add("regular", 50);
    // The third argument is the day's star count, as the case comments below use it.
    const auto m = memberSettlement(save, s, 3);
    EXPECT_EQ(m.join, 5);
    EXPECT_EQ(m.quit, 0);
    // At 50 satisfied regulars and three stars, 5 join and the fee comes to 250000.
    EXPECT_EQ(m.fee, 250000);
  }
  {  // at the cap nobody joins
    save.members = 55;
    DaySession s = finishedDay(save, kThreeStarMood);
    s.stats.typeOk.add("regular", 80);
    EXPECT_EQ(memberSettlement(save, s, 3).join, 0);
    save.members = 40;
  }
  {  // 0 stars, 17 left upset: ceil(40 x 0.3) + 2 leave
    DaySession s = finishedDay(save, 10);
    s.stats.left = 17;
    // ceil(40 x 0.3) = 12 plus 2 gives 14.
    EXPECT_EQ(memberSettlement(save, s, 0).quit, 14);
    // The same session with only a hell day set.
    s.hell = "holiday";  // nobody leaves on a hell day
    EXPECT_EQ(memberSettlement(save, s, 0).quit, 0);
  }
  {  // a won member day doubles the joiners and pays satisfied x 6000 x grade
    DaySession s = finishedDay(save, kThreeStarMood);
    s.memDay = true;
    s.stats.typeOk.add("regular", 30);
    s.stats.memN = 10;
    s.stats.memOk = 6;
    s.stats.memBad = 2;
    const auto m = memberSettlement(save, s, 3);
    ASSERT_TRUE(m.md);
    EXPECT_TRUE(m.md->win);
    EXPECT_EQ(m.md->bonus, 6 * 6000 * 3);
    // A won member day gives 6 joiners and a lost one gives 3, so the win doubles the joiners.
    EXPECT_EQ(m.join, 6);
    // 3 disappointed out of 10 is more than 10 / 5 = 2, so the day is lost.
    s.stats.memBad = 3;  // more than a fifth disappointed: lost, ceil(1.5) more leave
    const auto lost = memberSettlement(save, s, 3);
    EXPECT_FALSE(lost.md->win);
    EXPECT_EQ(lost.join, 3);
    EXPECT_EQ(lost.quit, 2);
    // A quit day loses the member day even with no disappointed members.
    s.quit = true;
    s.stats.memBad = 0;
    EXPECT_FALSE(memberDayResult(s, 1).win);
  }
  {  // before story 12 and on the tutorial day: nothing
    GameSave early = saveAt(11);
    early.members = 40;
    DaySession s = finishedDay(early, 10);
    // Every field must equal a default MemberSettlement.
    EXPECT_EQ(memberSettlement(early, s, 0), MemberSettlement{});
  }
}

TEST(SettleDay, GuestTypeMilestonesAndFirstRegistrations) {
  GameSave save = saveAt(5);
  // A dex entry's first number adds the day's count and its second keeps the larger value: 5 + 95
  // = 100 and max(40, 88) = 88, while 10 + 50 = 60 and max(70, 60) = 70.
  save.dex["solo"] = {5, 40};
  save.dex["grandpa"] = {10, 70};
  DaySession s = finishedDay(save, kTwoStarMood);
  s.seen = {{"solo", {95, 88}}, {"grandpa", {50, 60}}, {"gold_family", {1, 99}}, {"family", {2, 50}}};
  s.natSeen.add("jp", 2);
  save.passport["us"] = 3;
  s.natSeen.add("us", 1);
  const std::int64_t before = save.money;
  // Costs are taken before settleDay, which changes the record the costs are read from.
  const auto costs = dayCosts(save, s);
  const auto rep = settleDay(save, s, kClock);
  // solo 5 -> 100: 5000 + 25000 + 50000; grandpa 10 -> 60: 25000; first gold 20000, first family
  // 5000, first Japanese guest 10000.
  const std::int64_t collection = 80000 + 25000 + 20000 + 5000 + 10000;
  EXPECT_EQ(save.money - before, collection + rep.profit);
  // This day earns nothing, so its profit is exactly minus the costs.
  EXPECT_EQ(rep.profit, -costs.total);
  EXPECT_EQ(save.dex["solo"], (DexEntry{100, 88}));
  EXPECT_EQ(save.dex["grandpa"], (DexEntry{60, 70}));
  EXPECT_EQ(rep.newRegistrations, (std::vector<std::string>{"gold_family", "family"}));
  EXPECT_EQ(rep.newStamps, (std::vector<std::string_view>{"jp"}));
  // A country already stamped counts up from 3 to 4 instead of being reported as a new stamp.
  EXPECT_EQ(save.passport["us"], 4);
}

TEST(SettleDay, QuitDayCapsStarsFailsTheGoalButStillCounts) {
  GameSave save = saveAt(8);
  save.day = 20;
  DaySession s = finishedDay(save, kThreeStarMood);
  s.stats.night = 50;  // the night goal's counter reached
  s.quit = true;
  // The player quits at 30% of the day's length.
  s.t = s.len * 0.3;
  const auto rep = settleDay(save, s, kClock);
  // Even with a three-star mood, the quit day gives 1 star, fails the goal and raises fails, yet
  // the day still advances from 20 to 21.
  EXPECT_EQ(rep.stars, 1);
  EXPECT_FALSE(rep.goalMet);
  EXPECT_EQ(save.story, 8);
  EXPECT_EQ(save.fails, 1);
  EXPECT_TRUE(rep.league);  // the league runs on quit days
  EXPECT_EQ(save.spins, 1);
  EXPECT_EQ(save.staffXp["taesik"], 1);
  EXPECT_EQ(save.day, 21);
}

TEST(SettleDay, TutorialDaySkipsLeagueMembersWeeklyAndHygiene) {
  // The second argument leaves the tutorial unseen, which the ASSERT confirms.
  GameSave save = saveAt(0, false);
  DaySession s = finishedDay(save, kThreeStarMood);
  ASSERT_TRUE(s.tutorial);
  s.stats.guests = 14;
  s.stats.snacks = 99;
  save.missions = {Mission{"serve", 10, 5000}};
  const auto rep = settleDay(save, s, kClock);
  EXPECT_FALSE(rep.league);
  EXPECT_FALSE(rep.hygiene);
  EXPECT_FALSE(save.weekly);
  EXPECT_EQ(rep.members, MemberSettlement{});
  EXPECT_TRUE(save.missions[0].done);
  EXPECT_EQ(save.spins, 2);
  EXPECT_EQ(save.story, 1);  // 14 guests met the first goal
}

TEST(SettleDay, HygieneBadgeComesWithTheStreakAndGoesWithIt) {
  struct Case {
    const char* what;
    int hyg, streak;
    bool badge;
    double avgDirt;  // 8 gives +10; 24.36 gives -8
    int wantHyg, wantStreak;
    bool wantBadge;
  };
  const Case cases[] = {
      {"fifth clean day earns it", 95, 4, false, 8, 100, 5, true},
      {"a clean day keeps it", 95, 7, true, 8, 100, 8, true},
      {"a day at 87 breaks the streak and the badge", 95, 7, true, 8 + 18 / 1.1, 87, 0, false},
      {"below 85 loses it", 90, 9, true, 8 + 23 / 1.1, 77, 0, false},
  };
  for (const auto& c : cases) {
    GameSave save = saveAt(12);
    save.hyg = c.hyg;
    save.hygStreak = c.streak;
    save.hygBadge = c.badge;
    DaySession s = finishedDay(save, kThreeStarMood);
    s.stats.dirtSum = c.avgDirt;
    s.stats.dirtT = 1;
    settleDay(save, s, kClock);
    EXPECT_EQ(save.hyg, c.wantHyg) << c.what;
    EXPECT_EQ(save.hygStreak, c.wantStreak) << c.what;
    EXPECT_EQ(save.hygBadge, c.wantBadge) << c.what;
    // What the settlement leaves is what a reload gives back.
    EXPECT_EQ(sanitizeGameSave(toJson(save), "ko", kClock.nowMs)->hygBadge, save.hygBadge) << c.what;
  }
}

TEST(SettleDay, SpinsNeverPassFive) {
  GameSave save = saveAt(28);
  save.day = 40;
  save.spins = 5;
  DaySession s = finishedDay(save, kThreeStarMood);
  settleDay(save, s, kClock);
  // Already at 5, the count stays at 5 after a three-star day.
  EXPECT_EQ(save.spins, 5);
}

TEST(SettleDay, StoryAdvanceCardsSoraAndUnlockNotes) {
  struct Case {
    int story;
    int card;
    bool sora, league, members;
  };
  const std::vector<Case> cases = {
      {27, 16, false, false, false}, {9, 0, true, false, false}, {6, 1, false, true, false}, {11, 12, false, false, true}};
  for (const auto& c : cases) {
    GameSave save = saveAt(c.story);
    if (c.story == 27) save.trust = 5000;
    DaySession s = finishedDay(save, kThreeStarMood);
    s.goal = {.t = "stars", .n = 1};  // met by any star
    const auto rep = settleDay(save, s, kClock);
    EXPECT_TRUE(rep.goalMet) << c.story;
    EXPECT_EQ(save.story, c.story + 1);
    EXPECT_EQ(rep.newCard, c.card) << c.story;
    EXPECT_EQ(save.staffOn["sora"], c.sora) << c.story;
    EXPECT_EQ(rep.story.leagueUnlocked, c.league) << c.story;
    EXPECT_EQ(rep.story.membersUnlocked, c.members) << c.story;
  }
}

TEST(SettleDay, FreePlayGoalRewardStopsGrowingAtDay200) {
  GameSave save = saveAt(28);
  save.day = 250;
  save.league.tier = 4;
  DaySession s = finishedDay(save, kTwoStarMood);
  s.goal = {.t = "stars", .n = 1};
  const auto rep = settleDay(save, s, kClock);
  // The day is past 200 with league tier 4, and the reward comes to 220000.
  EXPECT_EQ(rep.freeReward, 220000);
  EXPECT_EQ(save.spins, 2);
}

TEST(SettleDay, FreePlayCardAfterAThousandGuestsOnAThreeStarDay) {
  GameSave save = saveAt(28);
  save.day = 60;
  save.stats.guests = 990;
  DaySession s = finishedDay(save, kThreeStarMood);
  s.stats.guests = 20;
  // 990 + 20 crosses 1000 on a three-star day and earns card 15. The next day starts past 1000, so
  // it earns none.
  EXPECT_EQ(settleDay(save, s, kClock).newCard, 15);
  DaySession again = finishedDay(save, kThreeStarMood);
  EXPECT_EQ(settleDay(save, again, kClock).newCard, 0);
}

TEST(SettleDay, ExposeComesBeforeTheGradeUp) {
  GameSave save = saveAt(10);
  save.day = 30;
  save.trust = 1000;  // grade 3
  save.grade = 2;     // grade 3 not yet announced
  save.members = 21;
  save.hyg = 10;
  save.hygWarn = true;
  save.money = 300000;
  DaySession s = finishedDay(save, kOneStarMood);
  s.stats.dirtSum = 40;
  s.stats.dirtT = 1;
  // The day's own trust change is read before settleDay, so the expected trust below can add it.
  const int delta = trustChange(s);
  const auto rep = settleDay(save, s, kClock);
  ASSERT_TRUE(rep.expose);
  EXPECT_EQ(rep.expose->trust, 150);
  EXPECT_EQ(rep.expose->members, 6);
  EXPECT_EQ(rep.expose->fee, 450000);  // at the grade before the loss
  EXPECT_EQ(save.trust, 1000 + delta - 150);
  // 300000 minus the 450000 fee would go below 0, so money stops at 0.
  EXPECT_EQ(save.money, 0);  // the fee never takes money below 0
  EXPECT_EQ(save.closed, 2);
  EXPECT_EQ(save.hyg, 50);
  EXPECT_EQ(save.exposeLast, 30);
  EXPECT_EQ(save.buzz, (Buzz{7, -40}));
  const auto close = closeEvening(save, rep);
  EXPECT_FALSE(close.gradeUp);  // judged on the reduced trust
}

TEST(SettleDay, HellDayRewardAndHellMaster) {
  GameSave save = saveAt(20);
  save.day = 50;
  save.trust = 2600;  // grade 4
  DaySession s = finishedDay(save, kThreeStarMood);
  s.hell = "coldwave";
  const std::int64_t before = save.money;
  const auto rep = settleDay(save, s, kClock);
  EXPECT_EQ(rep.hellReward, 2400000);
  EXPECT_EQ(save.hellWins, 1);
  EXPECT_EQ(save.hellLast, 50);
  EXPECT_TRUE(hasAchievement(save, "hell_master"));
  // GE leaves room for any other money the day adds beyond the reward, the fixed 1000000 and the
  // profit.
  EXPECT_GE(save.money - before, rep.hellReward + 1000000 + rep.profit);
}

TEST(SettleDay, CelebrityVerdictBuzzAndReviewsKeepTwelve) {
  GameSave save = saveAt(16);
  save.day = 40;
  // Eleven stored reviews on days 0 to 10, so the day's review and the celebrity's take the list
  // past 12.
  for (int i = 0; i < 11; ++i) save.reviews.push_back(Review{.type = "solo", .stars = 4, .day = i});
  DaySession s = finishedDay(save, kTwoStarMood);
  s.celeb = CelebVisit{.id = "critic", .verdict = "bad"};
  s.reviews = {Review{.type = "grandpa", .stars = 2, .issue = "wait"}};
  settleDay(save, s, kClock);
  ASSERT_EQ(save.reviews.size(), 12u);
  EXPECT_EQ(save.reviews[8].type, "grandpa");
  EXPECT_EQ(save.reviews[8].day, 40);
  EXPECT_EQ(save.reviews.back().type, "vip");
  EXPECT_EQ(save.reviews.back().issue, "angry");
  EXPECT_EQ(save.reviews.back().stars, 1);
  EXPECT_EQ(save.buzz, (Buzz{3, -23}));
  EXPECT_EQ(save.celebs["critic"], (CelebRecord{0, 1, 1}));
}

TEST(SettleDay, StaffFatigueBurnoutAndLevelUps) {
  GameSave save = saveAt(12);
  save.fatigue["taesik"] = 90;
  save.staffXp["bokhee"] = 2;
  save.staffOn["sora"] = false;
  save.fatigue["sora"] = 50;
  DaySession s = finishedDay(save, kTwoStarMood);
  const auto rep = settleDay(save, s, kClock);
  // Taesik starts at fatigue 90 and burns out; Bokhee starts with 2 xp and levels up.
  EXPECT_EQ(rep.burnouts, (std::vector<std::string_view>{"taesik"}));
  EXPECT_EQ(rep.levelUps, (std::vector<std::string_view>{"bokhee"}));
  // Sora is off duty, so her fatigue falls from 50 to 5 and she gains no xp.
  EXPECT_EQ(save.fatigue["sora"], 5);
  EXPECT_EQ(save.staffXp["sora"], 0);
  EXPECT_EQ(save.burnout["taesik"], 13 + 3);
}

TEST(SettleDay, BoilerCarriesOverClamped) {
  // Each end value gains 18 and is then held between 15 and 100: -20 gives -2, raised to 15; 90
  // gives 108, lowered to 100.
  for (const auto& [end, want] : std::vector<std::pair<double, double>>{{0, 18}, {-20, 15}, {90, 100}, {40.5, 58.5}}) {
    GameSave save = saveAt(3);
    DaySession s = finishedDay(save, kTwoStarMood);
    s.boiler = end;
    settleDay(save, s, kClock);
    EXPECT_EQ(save.boiler, want);
  }
}

TEST(SettleDay, Guest1997IsDueWhenTheLifetimeCountCrossesIt) {
  GameSave save = saveAt(28);
  save.day = 80;
  save.stats.guests = 1990;
  DaySession s = finishedDay(save, kTwoStarMood);
  s.stats.guests = 7;
  // 1990 + 7 reaches 1997 on this day. The next day starts at 1997, so it is not due again.
  EXPECT_TRUE(settleDay(save, s, kClock).guest1997Due);
  DaySession next = finishedDay(save, kTwoStarMood);
  next.stats.guests = 7;
  EXPECT_FALSE(settleDay(save, next, kClock).guest1997Due);
}
