/*
 * Tests events around the day that lie outside the evening settlement: a staff strike and its
 * three answers, hygiene stages, pest control, the pest alert, and closed days that charge costs
 * and may still play a league day. Each test builds a fresh record with newGameSave or
 * strikeMorning and sets the fields the rule reads. It then checks both the result the call
 * returns and the record it changed.
 */
#include <gtest/gtest.h>

#include "engine/meta/closed_day.hpp"
#include "engine/meta/special_days.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"

using namespace pirel;

namespace {

// Story 10, day 30, the tutorial seen, Taesik and Sora worn out and on duty: a strike is due.
GameSave strikeMorning(std::int64_t money) {
  GameSave s = newGameSave("p", "en", 0);
  s.story = 10;
  s.day = 30;
  s.seenTut = true;
  s.money = money;
  s.trust = 10;
  s.staffOn["sora"] = true;
  // Only Taesik and Sora end up as strikers; Bokhee, at fatigue 60, is left out, as the next test
  // checks.
  s.fatigue["taesik"] = 85;
  s.fatigue["bokhee"] = 60;
  s.fatigue["sora"] = 95;
  return s;
}

}  // namespace

TEST(Strike, TheBonusIsOfferedOnlyWhenAffordable) {
  const std::int64_t cost = (15000 + 13000) * 3;  // grade 1
  EXPECT_EQ(strikeOptions(strikeMorning(cost)).size(), 3u);
  // One below the cost, Bonus is dropped and Rest and Hold stay in that order.
  const auto poor = strikeOptions(strikeMorning(cost - 1));
  ASSERT_EQ(poor.size(), 2u);
  EXPECT_EQ(poor[0], StrikeAnswer::Rest);
  EXPECT_EQ(poor[1], StrikeAnswer::Hold);
  GameSave s = strikeMorning(cost - 1);
  // Choosing Bonus anyway fails and records no strike.
  EXPECT_EQ(answerStrike(s, StrikeAnswer::Bonus).reason, kNotEnoughMoney);
  EXPECT_FALSE(s.strike);
}

TEST(Strike, EachAnswerRecordsTheStrikeAndActs) {
  GameSave bonus = strikeMorning(1'000'000);
  ASSERT_TRUE(answerStrike(bonus, StrikeAnswer::Bonus).ok);
  EXPECT_EQ(bonus.money, 1'000'000 - 84000);
  // Each striker loses 40 fatigue (85 to 45 and 95 to 55), and the non-striker keeps 60.
  EXPECT_EQ(bonus.fatigue["taesik"], 45);
  EXPECT_EQ(bonus.fatigue["sora"], 55);
  EXPECT_EQ(bonus.fatigue["bokhee"], 60);
  ASSERT_TRUE(bonus.strike);
  EXPECT_EQ(bonus.strike->who, (std::vector<std::string>{"taesik", "sora"}));
  EXPECT_FALSE(bonus.strike->hold);
  EXPECT_EQ(bonus.strikeLast, 30);

  GameSave rest = strikeMorning(0);
  ASSERT_TRUE(answerStrike(rest, StrikeAnswer::Rest).ok);
  EXPECT_FALSE(rest.staffOn["taesik"]);
  EXPECT_FALSE(rest.staffOn["sora"]);
  EXPECT_TRUE(rest.staffOn["bokhee"]);

  GameSave hold = strikeMorning(0);
  ASSERT_TRUE(answerStrike(hold, StrikeAnswer::Hold).ok);
  EXPECT_EQ(hold.trust, 0);  // 10 - 15, never below 0
  EXPECT_TRUE(hold.strike->hold);
  EXPECT_TRUE(striking(hold, "sora"));
  // Under Hold, a striker works at an effort of 0.3.
  EXPECT_DOUBLE_EQ(effort(hold, "taesik"), 0.3);

  EXPECT_FALSE(answerStrike(hold, StrikeAnswer::Rest).ok);  // answered: no second strike today
}

TEST(Hygiene, StagesByScoreAndBadge) {
  GameSave s = newGameSave("p", "en", 0);
  // The pairs sit on each side of the limits 20, 40 and 70.
  const std::pair<int, const char*> cases[] = {{19, "crit"}, {20, "pest"}, {39, "pest"}, {40, "ok"}, {69, "ok"}, {70, "good"}};
  for (auto [hyg, stage] : cases) {
    s.hyg = hyg;
    EXPECT_EQ(hygieneStage(s), stage) << hyg;
  }
  s.hyg = 88;
  s.hygBadge = true;
  EXPECT_EQ(hygieneStage(s), "badge");
  s.hyg = 30;
  EXPECT_EQ(hygieneStage(s), "pest");  // pests outrank the badge
}

TEST(Hygiene, PestControlOncePerDayBelowNinety) {
  GameSave s = newGameSave("p", "en", 0);
  s.trust = 900;
  s.money = 500000;
  s.hyg = 88;
  ASSERT_TRUE(pestControl(s).ok);
  // Pest control adds 25 up to a cap of 100: 88 becomes 100 here, 10 becomes 35 and 2 becomes 27
  // below. At trust 900 it costs 180000.
  EXPECT_EQ(s.hyg, 100);
  EXPECT_EQ(s.money, 500000 - 180000);
  // A second fumigation on the same day is refused.
  EXPECT_EQ(pestControl(s).reason, "hyg.fumDone");

  s.day += 1;
  s.hyg = 90;
  // At 90 it is refused, since it only runs below ninety.
  EXPECT_FALSE(pestControl(s).ok);
  s.hyg = 10;
  s.hygWarn = true;
  s.money = 179999;
  EXPECT_EQ(pestControl(s).reason, kNotEnoughMoney);
  s.money = 180000;
  ASSERT_TRUE(pestControl(s).ok);
  EXPECT_EQ(s.hyg, 35);
  EXPECT_FALSE(s.hygWarn);

  GameSave low = newGameSave("p", "en", 0);
  low.money = 60000;
  low.hyg = 2;
  low.hygWarn = true;
  ASSERT_TRUE(pestControl(low).ok);
  EXPECT_EQ(low.hyg, 27);
  EXPECT_TRUE(low.hygWarn);  // still below 30
}

TEST(Hygiene, PestAlertOnlyOnceHygieneCounts) {
  GameSave s = newGameSave("p", "en", 0);
  s.hyg = 30;
  // A new record gets no alert. With story 3 and the tutorial seen, a score of 30 alerts and 40
  // does not.
  EXPECT_FALSE(pestAlert(s));
  s.story = 3;
  s.seenTut = true;
  EXPECT_TRUE(pestAlert(s));
  s.hyg = 40;
  EXPECT_FALSE(pestAlert(s));
}

TEST(ClosedDay, ChargesRentAndWagesButNeverIntoDebt) {
  GameSave s = newGameSave("p", "en", 0);  // grade 1, only Bokhee: 0 rent + 12000 wages
  s.closed = 2;
  s.money = 5000;
  const auto first = runClosedDay(s);
  EXPECT_EQ(first.k, 1);
  // The 12000 charge meets only 5000, so money stops at 0; one of the two closed days is left and
  // the day moves to 2.
  EXPECT_EQ(first.charge, 12000);
  EXPECT_EQ(s.money, 0);
  EXPECT_EQ(first.left, 1);
  EXPECT_EQ(s.day, 2);
  EXPECT_FALSE(first.league);  // before story 7

  s.money = -40000;  // a debt is neither deepened nor forgiven
  const auto second = runClosedDay(s);
  // k counts the closed days run so far. When none are left, closed returns to 0.
  EXPECT_EQ(second.k, 2);
  EXPECT_EQ(second.left, 0);
  EXPECT_EQ(s.money, -40000);
  EXPECT_EQ(s.closed, 0);
}

TEST(ClosedDay, PlaysALeagueDayWithNothingEarned) {
  GameSave s = newGameSave("p", "en", 0);
  s.story = 7;
  s.day = 8;
  s.closed = 1;
  s.money = 1'000'000;
  const int leagueDayBefore = s.league.day;
  const auto r = runClosedDay(s);
  ASSERT_TRUE(r.league);
  EXPECT_EQ(r.league->gained, 10);  // nobody left upset
  EXPECT_EQ(s.league.day, leagueDayBefore + 1);
  // The only money taken is the closed day's charge.
  EXPECT_EQ(s.money, 1'000'000 - r.charge);
}
