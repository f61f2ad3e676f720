/*
 * Tests the morning preparation rules. It covers which stock counts as low, how a full restock is
 * priced and bought within a budget, what the price tier changes in the preview, and how promotion
 * flyers are bought, swapped and refunded. It also covers the member day button and toggle, the
 * staff duty toggles and the day's cost preview. Records come from at() or fullShelf(), so each
 * expected number follows only from the fields a test sets. Refusals are compared by their reason
 * keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/day/plan.hpp"
#include "engine/evening/prep.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"

using namespace pirel;

namespace {

// A record at story day story with day = story + 1, past the tutorial, and with the rooms of that
// story open.
GameSave at(int story, std::int64_t money = 1'000'000) {
  GameSave s = newGameSave("p", "en", 0);
  s.story = story;
  s.day = story + 1;
  s.money = money;
  s.seenTut = true;
  openUnlockedRooms(s);
  return s;
}

// Only the three classics available and every one of them full, so a test sets exactly the stock it
// is about.
GameSave fullShelf(std::int64_t money) {
  // Every stocked item starts at stockCap, so only the items a test lowers can count as low or
  // cost anything to restock.
  GameSave s = at(0, money);
  for (auto& [item, n] : s.stock) n = stockCap(s);
  return s;
}

const std::vector<std::string> kNoTags;

}  // namespace

TEST(MorningPrep, LowStockIsBelowHalfTheCapLowestFirst) {
  GameSave s = fullShelf(0);
  s.stock["towel"] = 3;
  s.stock["egg"] = 0;
  // Half of the cap of 40 is 20, so 19 is low and 20 is not.
  s.stock["sikhye"] = 19;  // cap 40: 19 is low, 20 is not
  EXPECT_EQ(lowStockItems(s, kNoTags), (std::vector<std::string_view>{"egg", "towel", "sikhye"}));
  s.stock["sikhye"] = 20;
  s.stock["towel"] = 0;
  EXPECT_EQ(lowStockItems(s, kNoTags), (std::vector<std::string_view>{"egg", "towel"}));  // ties keep catalogue order
  // Without a season tag goguma stays off the list even at zero; with "winter" it joins the
  // zero-stock items after egg and towel, in catalogue order.
  s.stock["goguma"] = 0;  // out of season: never listed
  EXPECT_EQ(lowStockItems(s, kNoTags).size(), 2u);
  const std::vector<std::string> winter{"winter"};
  EXPECT_EQ(lowStockItems(s, winter), (std::vector<std::string_view>{"egg", "towel", "goguma"}));  // in season
}

TEST(MorningPrep, FullRestockFillsLowestFirstAndStopsAtTheCap) {
  GameSave s = fullShelf(1'000'000);
  // Each pack adds 10: egg needs 4 packs from 0, and towel needs 4 packs for its 37 missing, the
  // stock ending at the cap of 40 rather than 43.
  s.stock["egg"] = 0;    // 4 packs of 6000
  s.stock["towel"] = 3;  // 4 packs of 3000 (37 to fill), the last one passing the cap
  EXPECT_EQ(fullRestockCost(s, kNoTags), 4 * 6000 + 4 * 3000);
  const Restock r = restockAll(s, kNoTags);
  EXPECT_TRUE(r.result.ok);
  EXPECT_EQ(r.packs, 8);
  EXPECT_EQ(r.spent, 36000);
  EXPECT_EQ(s.money, 1'000'000 - 36000);
  EXPECT_EQ(s.stock["egg"], 40);
  EXPECT_EQ(s.stock["towel"], 40);
}

TEST(MorningPrep, ShortMoneySpendsAtMostSixtyPercentLowestFirst) {
  GameSave s = fullShelf(30000);
  s.stock["egg"] = 0;
  s.stock["towel"] = 3;
  // 60% of 30000 is 18000, which the lowest item, egg, takes entirely as three packs of 6000, so
  // towel gets none.
  const Restock r = restockAll(s, kNoTags);  // budget 18000: three egg packs
  EXPECT_EQ(r.packs, 3);
  EXPECT_EQ(r.spent, 18000);
  EXPECT_EQ(s.stock["egg"], 30);
  EXPECT_EQ(s.stock["towel"], 3);

  GameSave broke = fullShelf(0);
  broke.stock["egg"] = 0;
  // A refused restock must leave the whole record unchanged, not only the money.
  const GameSave before = broke;
  const Restock none = restockAll(broke, kNoTags);
  EXPECT_FALSE(none.result.ok);
  EXPECT_EQ(none.result.reason, kNotEnoughMoney);
  EXPECT_EQ(broke, before);
}

TEST(MorningPrep, PriceTierChangesTheForecastNotTheWeatherOrGoal) {
  GameSave s = at(5);
  const LocalDate today{2026, 3, 16};
  ASSERT_TRUE(setPriceTier(s, 2).ok);
  // Both previews use the same date, so only the price tier differs between them; tier 3 is
  // refused and leaves the price at 0.
  const DayPlan high = previewPlan(s, today);
  ASSERT_TRUE(setPriceTier(s, 0).ok);
  const DayPlan low = previewPlan(s, today);
  EXPECT_GT(low.guests, high.guests);
  EXPECT_EQ(low.weather, high.weather);
  EXPECT_EQ(low.goal.t, high.goal.t);
  EXPECT_FALSE(setPriceTier(s, 3).ok);
  EXPECT_EQ(s.price, 0);
}

TEST(MorningPrep, PromotionFlyersSwapRefundAndKeepTheOldOneWhenShort) {
  GameSave s = at(7, 200000);
  // At story 7 the global flyer is neither offered nor buyable.
  EXPECT_FALSE(promoOffered(s, "global"));
  EXPECT_EQ(tapPromotion(s, "global").reason, kLockedByStory);

  ASSERT_TRUE(tapPromotion(s, "senior").ok);  // 50000 at grade 1
  EXPECT_EQ(s.money, 150000);
  EXPECT_TRUE(promoActive(s, "senior"));
  // A flyer bought the same day is refunded on a swap: 150000 + 50000 - 70000 = 130000.
  ASSERT_TRUE(tapPromotion(s, "family").ok);  // refund 50000, pay 70000
  EXPECT_EQ(s.money, 130000);
  EXPECT_TRUE(promoActive(s, "family"));
  EXPECT_FALSE(promoActive(s, "senior"));
  ASSERT_TRUE(tapPromotion(s, "family").ok);  // the active one: refunded in full
  EXPECT_EQ(s.money, 200000);
  EXPECT_FALSE(s.promo);

  s.money = 10000;
  ASSERT_TRUE(tapPromotion(s, "senior").reason == kNotEnoughMoney);
  s.money = 50000;
  ASSERT_TRUE(tapPromotion(s, "senior").ok);
  // Refused because 0 + 50000 is below 70000; the old flyer stays active and nothing is spent.
  const auto refused = tapPromotion(s, "family");  // 0 + 50000 back < 70000
  EXPECT_EQ(refused.reason, kNotEnoughMoney);
  EXPECT_TRUE(promoActive(s, "senior"));
  EXPECT_EQ(s.money, 0);

  // Yesterday's flyer is no longer refundable.
  s.promo = PromoBooking{"school", s.day - 1};
  s.money = 60000;
  ASSERT_TRUE(tapPromotion(s, "office").ok);
  EXPECT_EQ(s.money, 0);
}

TEST(MorningPrep, PromotionPriceGrowsWithTheGrade) {
  GameSave s = at(10);
  s.trust = 900;
  // The same flyer costs more once trust reaches a higher grade.
  EXPECT_EQ(promoPriceNow(s, "global"), 198000);
  s.trust = 6000;
  EXPECT_EQ(promoPriceNow(s, "global"), 306000);
}

TEST(MorningPrep, MemberDayButtonStates) {
  struct Case {
    int members, day, memDay;
    bool hell;
    bool shown, enabled;
    const char* line;
    int n;
  } cases[] = {
      {9, 20, 0, false, true, false, "md.need", 10},
      {10, 20, 0, false, true, true, "md.d", 0},
      {10, 26, 20, false, true, false, "md.wait", 1},
      {10, 27, 20, false, true, true, "md.d", 0},
      {10, 27, 27, false, true, true, "md.on", 0},
      {10, 27, 0, true, false, false, "md.d", 0},
  };
  // Fewer than 10 members asks for 10; six days after member day 20 there is 1 day to wait, while
  // on day 27 it is enabled; memDay equal to the day shows it as on, and hell hides it.
  for (const auto& c : cases) {
    GameSave s = at(12);
    s.members = c.members;
    s.day = c.day;
    s.memDay = c.memDay;
    const auto b = memberDayButton(s, c.hell);
    EXPECT_EQ(b.shown, c.shown) << c.day;
    EXPECT_EQ(b.enabled, c.enabled) << c.day;
    EXPECT_EQ(b.line, c.line) << c.day;
    EXPECT_EQ(b.n, c.n) << c.day;
  }
  // At story 11 the member day button is not shown at all.
  EXPECT_FALSE(memberDayButton(at(11), false).shown);
}

TEST(MorningPrep, MemberDayCancelledTheSameMorningRestoresTheWait) {
  GameSave s = at(12);
  s.members = 10;
  s.day = 27;
  s.memDay = 20;
  s.memPrev = 5;
  // Turning member day on saves the previous day 20 in memPrev; turning it off the same morning
  // puts memDay back to 20, so the wait is still counted from it.
  ASSERT_TRUE(toggleMemberDay(s, false).ok);
  EXPECT_TRUE(isMemberDay(s));
  EXPECT_EQ(s.memPrev, 20);
  EXPECT_EQ(lastMemberDay(s), 20);
  ASSERT_TRUE(toggleMemberDay(s, false).ok);
  EXPECT_FALSE(isMemberDay(s));
  EXPECT_EQ(s.memDay, 20);
  s.day = 26;
  EXPECT_EQ(toggleMemberDay(s, false).reason, "md.wait");
  // With hell set the toggle is refused as locked before any wait is checked.
  EXPECT_EQ(toggleMemberDay(s, true).reason, "ui.locked");
}

TEST(MorningPrep, DutyTogglesRefuseTheAbsentTheBurntOutAndStrikers) {
  GameSave s = at(6);
  s.fatigue["taesik"] = 74.6;
  // At story 6 there are three staff rows: taesik's 74.6 fatigue shows rounded to 75 with the
  // tired caption, and the third, sora, has not joined.
  const auto rows = staffList(s);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].fatigue, 75);
  EXPECT_EQ(rows[0].caption, "staff.tired");
  EXPECT_EQ(rows[1].caption, "staff.fatigue");
  EXPECT_FALSE(rows[2].joined);
  EXPECT_EQ(toggleDuty(s, "sora").reason, "staff.notJoined");

  ASSERT_TRUE(toggleDuty(s, "taesik").ok);
  EXPECT_FALSE(s.staffOn["taesik"]);

  // burnout holds the day the rest ends, so day + 2 leaves 2 days and the duty toggle is refused.
  s.burnout["bokhee"] = s.day + 2;
  EXPECT_EQ(staffRow(s, "bokhee").caption, "burn.left");
  EXPECT_EQ(staffRow(s, "bokhee").n, 2);
  EXPECT_EQ(toggleDuty(s, "bokhee").reason, "burn.off");

  // A strike dated today locks the toggle even after the rest was answered, and taesik stays off
  // duty.
  s.strike = Strike{s.day, false, {"taesik"}};  // rest answered: still locked for the day
  EXPECT_FALSE(staffRow(s, "taesik").toggleEnabled);
  EXPECT_EQ(toggleDuty(s, "taesik").reason, "ui.locked");
  EXPECT_FALSE(s.staffOn["taesik"]);
}

TEST(MorningPrep, CostPreviewCountsEveryOpenRoomAndThePlannedWeather) {
  // At story 0 three level-1 rooms are open and only Bokhee is paid, so mild weather costs 21500
  // fuel plus 12000 wages.
  GameSave s = at(0);  // hot, cold and rest at level 1; only Bokhee on the payroll
  EXPECT_EQ(morningCosts(s, "mild"), (DayCosts{.fuel = 21500, .rent = 0, .wages = 12000, .total = 33500}));
  s.roomLv["hot"] = 3;
  // Raising hot to level 3 and planning snow changes only the fuel term of the preview.
  EXPECT_EQ(morningCosts(s, "snow").fuel, 14000 + 2500 * 5 + 8000);
}
