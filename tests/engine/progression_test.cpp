/*
 * Tests the save-progression rules derived from a GameSave: trust grades, stock cap, staff levels
 * and speed, fatigue and strikes, dinner and review averages, decor scores, room places, vending,
 * perks, theme days and item availability. Each test builds a fresh save with newGameSave and
 * changes only the fields under test.
 */
#include <gtest/gtest.h>

#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"

using namespace pirel;

namespace {

// A new save with default fields, used as the baseline for every test here.
GameSave fresh() { return newGameSave("p", "ko", 0); }

}  // namespace

// Grade 2 begins at 200 trust, grade 3 at 900, grade 4 by 2600 and grade 5 at 6000, with no higher
// grade.
TEST(Progression, GradeFromTrust) {
  const std::pair<int, int> cases[] = {{0, 1}, {199, 1}, {200, 2}, {899, 2}, {900, 3}, {2600, 4}, {5999, 4}, {6000, 5}, {1000000, 5}};
  for (auto [trust, grade] : cases) EXPECT_EQ(gradeOf(trust), grade) << "trust " << trust;
}

// The base cap is 40, and fridge level 2 together with 6000 trust raises it to 80. addStock clamps
// up to the cap but never lowers stock already above it.
TEST(Progression, StockCapAndAddStock) {
  GameSave s = fresh();
  EXPECT_EQ(stockCap(s), 40);
  s.up["fridge"] = 2;
  s.trust = 6000;
  EXPECT_EQ(stockCap(s), 80);

  GameSave t = fresh();
  t.stock["egg"] = 45;
  addStock(t, "egg", 10);
  EXPECT_EQ(t.stock["egg"], 45);  // above the cap: never lowered, never raised
  t.stock["egg"] = 35;
  addStock(t, "egg", 10);
  EXPECT_EQ(t.stock["egg"], 40);
  t.stock["egg"] = 10;
  addStock(t, "egg", 10);
  EXPECT_EQ(t.stock["egg"], 20);
}

// Staff levels run up to 10 (42 xp and beyond); part-timer levels stop at 5.
TEST(Progression, StaffAndPartTimerLevels) {
  const std::pair<int, int> staff[] = {{0, 1}, {2, 1}, {3, 2}, {11, 4}, {12, 5}, {16, 5}, {17, 6}, {42, 10}, {1000, 10}};
  for (auto [xp, level] : staff) EXPECT_EQ(staffLevel(xp), level) << "xp " << xp;
  const std::pair<int, int> alba[] = {{0, 1}, {3, 2}, {12, 5}, {99, 5}};
  for (auto [xp, level] : alba) EXPECT_EQ(albaLevel(xp), level) << "xp " << xp;
}

// Level 10 gives speed 2.0. Dinner on partyDay multiplies by 1.2, giving 2.4. Padding in snow
// multiplies by another 1.2, giving 2.88. Staff with no xp get the dinner boost alone, 1.2.
TEST(Progression, WorkSpeedStacksLevelDinnerAndPuffer) {
  GameSave s = fresh();
  s.staffXp["taesik"] = 42;  // level 10
  EXPECT_DOUBLE_EQ(workSpeed(s, "taesik", "mild"), 2.0);
  s.partyDay = s.day;
  s.outfits = {"basic", "padding"};
  s.wear["taesik"] = "padding";
  EXPECT_NEAR(workSpeed(s, "taesik", "snow"), 2.88, 1e-12);
  EXPECT_NEAR(workSpeed(s, "taesik", "mild"), 2.4, 1e-12);
  EXPECT_DOUBLE_EQ(workSpeed(s, "bokhee", "snow"), 1.2);  // dinner only
}

TEST(Progression, StaffJoinTheStoryInTurn) {
  GameSave s = fresh();
  s.story = 0;
  EXPECT_TRUE(staffJoined(s, "bokhee"));
  EXPECT_FALSE(staffJoined(s, "taesik"));
  s.story = 1;
  EXPECT_TRUE(staffJoined(s, "taesik"));
  EXPECT_FALSE(staffJoined(s, "sora"));
  s.story = 10;
  EXPECT_TRUE(staffJoined(s, "sora"));
  EXPECT_FALSE(staffJoined(s, "ghost"));
}

// An on-duty member at 90 fatigue reaches 100 and burns out. burnout is set to 10, so burntOut
// holds on day 8 and has ended by day 10.
TEST(Progression, FatigueBurnsOutAnOnDutyStaffMemberAtOneHundred) {
  GameSave s = fresh();
  s.day = 7;
  s.fatigue["taesik"] = 90;
  EXPECT_TRUE(dayFatigue(s, "taesik"));
  EXPECT_DOUBLE_EQ(s.fatigue["taesik"], 100);
  EXPECT_EQ(s.burnout["taesik"], 10);
  s.day = 8;
  EXPECT_TRUE(burntOut(s, "taesik"));
  s.day = 10;
  EXPECT_FALSE(burntOut(s, "taesik"));

  // Off duty: rests 45, never below 0, never burns out.
  GameSave r = fresh();
  r.staffOn["sora"] = false;
  r.fatigue["sora"] = 30;
  EXPECT_FALSE(dayFatigue(r, "sora"));
  EXPECT_DOUBLE_EQ(r.fatigue["sora"], 0);

  // Tracksuit and Tireless stack: 20 - 5 - 10 = 5 a day.
  GameSave t = fresh();
  t.outfits = {"basic", "sports"};
  t.wear["bokhee"] = "sports";
  t.perks = {"bh_iron"};
  t.fatigue["bokhee"] = 10;
  dayFatigue(t, "bokhee");
  EXPECT_DOUBLE_EQ(t.fatigue["bokhee"], 15);
}

// Staff at 80 or more fatigue count as tired, and effort is 0.5 for the members checked here. A
// striker today drops to 0.3 and no second strike is due that day.
TEST(Progression, EffortStrikeAndTiredStaff) {
  GameSave s = fresh();
  s.story = 12;
  s.seenTut = true;
  s.day = 30;
  s.staffOn["sora"] = true;
  s.fatigue = {{"taesik", 85}, {"bokhee", 80}, {"sora", 79.9}};
  EXPECT_EQ(tiredStaff(s), (std::vector<std::string>{"taesik", "bokhee"}));
  EXPECT_TRUE(strikeDue(s));
  EXPECT_DOUBLE_EQ(effort(s, "taesik"), 0.5);
  EXPECT_DOUBLE_EQ(effort(s, "sora"), 0.5);

  s.strike = Strike{30, true, {"taesik"}};
  EXPECT_DOUBLE_EQ(effort(s, "taesik"), 0.3);
  EXPECT_FALSE(strikeDue(s));  // already struck today

  // The cooldown: for 14 days after a strike none is due, however tired the staff.
  s.strike.reset();
  s.strikeLast = 30;
  s.day = 43;
  EXPECT_FALSE(strikeDue(s));
  s.day = 44;
  EXPECT_TRUE(strikeDue(s));
  s.seenTut = false;
  EXPECT_FALSE(strikeDue(s));

  const std::vector<std::string> strikers{"taesik", "bokhee"};
  s.trust = 900;  // grade 3
  // At grade 3 the bonus is the two strikers' amounts summed and then multiplied by the grade.
  EXPECT_EQ(strikeBonusCost(s, strikers), (15000 * 3 + 12000 * 3) * 3);
}

// Dinner becomes ready from day 3 on a fresh save. With no reviews the average is 3.5.
// passportCount counts only entries with a nonzero value.
TEST(Progression, DinnerAndReviews) {
  GameSave s = fresh();
  s.day = 2;
  EXPECT_FALSE(partyReady(s));
  s.day = 3;
  EXPECT_TRUE(partyReady(s));
  s.story = 10;
  s.trust = 200;
  EXPECT_EQ(partyCost(s), 20000 * 2 * 3);

  EXPECT_DOUBLE_EQ(reviewAverage(s), 3.5);
  s.reviews = {Review{"solo", 5}, Review{"solo", 2}};
  EXPECT_DOUBLE_EQ(reviewAverage(s), 3.5);
  s.reviews.push_back(Review{"solo", 5});
  EXPECT_DOUBLE_EQ(reviewAverage(s), 4);

  s.passport = {{"jp", 3}, {"us", 0}, {"fr", 1}};
  EXPECT_EQ(passportCount(s), 2);
}

// Upgrades, easter eggs, cap kinds (three kinds give 1), the decoration count (7 gives 2) and worn
// outfits all add to the score. In these cases each on-duty idol wearer adds 2, and a burnt-out
// wearer stops counting.
TEST(Progression, DecorScoreAddsEverySource) {
  GameSave s = fresh();
  EXPECT_EQ(decorScore(s), 0);
  s.ee = {"cat"};
  s.up = {{"clock", 1}, {"plants", 1}, {"lamps", 1}, {"mural", 1}, {"lm_garden", 1}};
  EXPECT_EQ(decorScore(s), 2 + 2 + 2 + 3 + 3 + 6);
  s.caps = {{"egg", 1}, {"crown", 2}, {"tiger", 1}};  // three kinds -> 1
  s.decos = {{"hot", {"plant", "fish"}}, {"cold", {"plant", "plant"}}, {"rest", {"fish", "statue"}}, {"diner", {"lantern"}}};
  EXPECT_EQ(decorationCount(s), 7);
  EXPECT_EQ(decorScore(s), 18 + 1 + 2);
  s.story = 21;
  s.outfits = {"basic", "idol"};
  s.wear = {{"taesik", "idol"}, {"bokhee", "idol"}, {"sora", "idol"}};  // Sora is off duty
  EXPECT_EQ(decorScore(s), 21 + 4);
  s.burnout["bokhee"] = s.day + 1;
  EXPECT_EQ(decorScore(s), 21 + 2);
}

// A theme alone gives 0.08 and two decorations give 0.15 + 0.1, so both together make 0.33. A room
// with no decorations gives 0.
TEST(Progression, RoomDecorBonusNeedsThemeAndTwoDecorations) {
  GameSave s = fresh();
  s.decos = {{"hot", {"plant"}}};
  s.themes = {{"hot", "marble"}};
  EXPECT_DOUBLE_EQ(roomDecorBonus(s, "hot"), 0.08);
  s.decos["hot"].push_back("fish");
  EXPECT_NEAR(roomDecorBonus(s, "hot"), 0.08 + 0.15 + 0.1, 1e-12);
  s.themes.clear();
  EXPECT_NEAR(roomDecorBonus(s, "hot"), 0.23, 1e-12);
  EXPECT_DOUBLE_EQ(roomDecorBonus(s, "cold"), 0);
}

// Places are twice the room level. The ice room needs story 12 and the sleep room needs the night
// dir, and an unknown room gives 0. The vending rate is level x (250 + 200) at 100 trust and is
// capped at level x 1000 by 5000 trust.
TEST(Progression, RoomPlacesAndVending) {
  GameSave s = fresh();
  s.roomLv["hot"] = 3;
  EXPECT_EQ(roomPlaces(s, "hot"), 6);
  EXPECT_EQ(roomPlaces(s, "ice"), 2);  // level counts as 1 when absent
  s.story = 12;
  EXPECT_EQ(roomPlaces(s, "ice"), 4);
  s.dir = "night";
  EXPECT_EQ(roomPlaces(s, "sleep"), 6);
  EXPECT_EQ(roomPlaces(s, "ghost"), 0);

  EXPECT_EQ(vendingRate(s), 0);
  s.up["vending"] = 2;
  s.trust = 100;
  EXPECT_EQ(vendingRate(s), 2 * (250 + 200));
  s.trust = 5000;
  EXPECT_EQ(vendingRate(s), 2 * 1000);
}

// A level-8 member with no perks has a perk waiting at level 3, then 5 after the first perk.
// Another member's perk does not count, and with four of their own nothing is pending.
TEST(Progression, PendingPerkLevel) {
  GameSave s = fresh();
  EXPECT_EQ(pendingPerkLevel(s, "taesik"), 0);
  s.staffXp["taesik"] = 27;  // level 8
  EXPECT_EQ(pendingPerkLevel(s, "taesik"), 3);
  s.perks = {"tk_keeper"};
  EXPECT_EQ(pendingPerkLevel(s, "taesik"), 5);
  s.perks = {"tk_keeper", "tk_master", "bh_iron"};
  EXPECT_EQ(pendingPerkLevel(s, "taesik"), 8);
  s.perks.push_back("tk_eco");
  EXPECT_EQ(pendingPerkLevel(s, "taesik"), 0);
}

// On day 14 the global theme day appears only from story 10.
TEST(Progression, ThemeDayOfTheRecord) {
  GameSave s = fresh();
  s.day = 14;
  s.story = 9;
  EXPECT_EQ(themeDay(s), nullptr);
  s.story = 10;
  EXPECT_EQ(themeDay(s)->id, "global");
}

// Items unlock by story, by their own upgrade, by a menu_ upgrade, by a supplier or by seasonal
// tags. An unknown id is never available.
TEST(Progression, ItemAvailability) {
  GameSave s = fresh();
  const std::vector<std::string> none;
  const std::vector<std::string> chuseok{"autumn", "chuseok"};
  EXPECT_TRUE(itemAvailable(s, "egg", none));
  EXPECT_TRUE(itemAvailable(s, "towel", none));
  EXPECT_FALSE(itemAvailable(s, "soup", none));
  s.story = 3;
  EXPECT_TRUE(itemAvailable(s, "soup", none));  // granted free from its story on
  EXPECT_FALSE(itemAvailable(s, "ramen", none));
  s.up["ramen"] = 1;
  EXPECT_TRUE(itemAvailable(s, "ramen", none));
  EXPECT_FALSE(itemAvailable(s, "banana", none));
  s.up["menu_banana"] = 1;
  EXPECT_TRUE(itemAvailable(s, "banana", none));
  EXPECT_FALSE(itemAvailable(s, "chips", none));
  s.suppliers = {"mart"};
  EXPECT_TRUE(itemAvailable(s, "chips", none));
  EXPECT_FALSE(itemAvailable(s, "water", none));
  EXPECT_FALSE(itemAvailable(s, "songpyeon", none));
  EXPECT_TRUE(itemAvailable(s, "songpyeon", chuseok));
  EXPECT_TRUE(itemAvailable(s, "pumpkin", chuseok));
  EXPECT_FALSE(itemAvailable(s, "ghost", chuseok));
}
