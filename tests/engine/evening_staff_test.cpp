/*
 * Covers the evening staff screen and the capsule machine on saves built by at(): staff dinners
 * with their price and waiting days, part-timer places by grade, perk picking order, shared
 * outfits, and capsule draws. Guarded actions take a tap time from Taps, while dismissing,
 * choosing perks and wearing outfits take none. Capsule draws read two values from a RandomSource,
 * the first picking the rarity and the second the souvenir within it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/evening/capsules.hpp"
#include "engine/evening/staff_mgmt.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"

using namespace pirel;

namespace {

GameSave at(int story, int trust = 10, std::int64_t money = 10'000'000) {
  GameSave s = newGameSave("p", "en", 0);
  s.story = story;
  s.day = story + 1;
  s.trust = trust;
  s.money = money;
  return s;
}

struct Taps {
  PurchaseGuard guard;
  double now = 0;
  double next() { return now += 1000; }
};

// Plays back a fixed list of draws.
RandomSource draws(std::vector<double> xs) {
  // The index lives in a shared_ptr, so copies of the lambda advance one shared position. The
  // modulo replays the list from its start once it runs out.
  auto i = std::make_shared<std::size_t>(0);
  return [xs = std::move(xs), i]() { return xs[(*i)++ % xs.size()]; };
}

}  // namespace

TEST(StaffDinner, PriceWaitAndRelief) {
  GameSave s = at(0, 900);  // only Bokhee has joined; grade 3
  s.day = 2;
  // The dinner costs 20000 per grade, 60000 at grade 3.
  EXPECT_EQ(dinnerRow(s).price, 20000 * 3);
  EXPECT_EQ(dinnerRow(s).caption, "party.wait");
  EXPECT_EQ(dinnerRow(s).wait, 1);
  Taps taps;
  EXPECT_EQ(holdStaffDinner(s, taps.guard, taps.next()).reason, "party.wait");
  // Fatigue is reset only for staff who have joined.
  s.day = 3;  // a new game allows the first dinner on day 3
  s.fatigue["bokhee"] = 50;
  s.fatigue["taesik"] = 90;  // not joined yet: untouched
  ASSERT_TRUE(holdStaffDinner(s, taps.guard, taps.next()).ok);
  EXPECT_EQ(s.fatigue["bokhee"], 0);
  EXPECT_EQ(s.fatigue["taesik"], 90);
  EXPECT_EQ(s.partyDay, 3);
  EXPECT_EQ(dinnerRow(s).caption, "party.buff");
  EXPECT_EQ(holdStaffDinner(s, taps.guard, taps.next()).reason, "party.done");

  s.partyDay = 12;
  s.day = 13;
  // After a dinner on day 12, day 13 still waits 2 days, and day 15 allows the next one.
  EXPECT_EQ(dinnerRow(s).wait, 2);
  s.day = 15;
  EXPECT_TRUE(dinnerRow(s).allowed);
  s.money = 0;
  // With the wait over, money is the only thing left to refuse it.
  EXPECT_EQ(holdStaffDinner(s, taps.guard, taps.next()).reason, kNotEnoughMoney);
}

TEST(PartTimers, PlacesByGradeAndDismissalRefundsNothing) {
  GameSave s = at(12);
  Taps taps;
  EXPECT_EQ(albaPlaces(s), 1);
  ASSERT_TRUE(hireAlba(s, taps.guard, taps.next(), "cleaner").ok);
  EXPECT_EQ(hireAlba(s, taps.guard, taps.next(), "cleaner").reason, "alba.full");
  s.trust = 6000;
  // At 6000 trust there are six places, against one at 10 trust.
  EXPECT_EQ(albaPlaces(s), 6);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(hireAlba(s, taps.guard, taps.next(), "scrubber").ok);
  EXPECT_EQ(s.alba.size(), 6u);
  // Lowering trust keeps all six hired but leaves no free place, so new hires show "alba.full".
  s.trust = 2600;  // grade 4: nobody leaves, nobody new
  EXPECT_EQ(s.alba.size(), 6u);
  EXPECT_EQ(hireOffer(s, "guide").check.reason, "alba.full");

  const auto m0 = s.money;
  // Dismissing by index shifts the rest down and returns no money. An index past the end fails.
  ASSERT_TRUE(dismissAlba(s, 0).ok);
  EXPECT_EQ(s.alba.size(), 5u);
  EXPECT_EQ(s.alba[0].role, "scrubber");
  EXPECT_EQ(s.money, m0);
  EXPECT_FALSE(dismissAlba(s, 9).ok);

  GameSave early = at(4);
  EXPECT_EQ(hireOffer(early, "guide").check.reason, kLockedByStory);
  EXPECT_EQ(hireOffer(early, "guide").n, 6);
}

TEST(Perks, PickedLowestLevelFirstAndOnlyWhilePending) {
  GameSave s = at(10);
  // 42 experience is level 10 with no perks picked, so levels 3, 5 and 8 are all pending.
  s.staffXp["sora"] = 42;  // level 10, nothing picked
  EXPECT_EQ(perkOptions("sora", 3).size(), 2u);
  EXPECT_FALSE(choosePerk(s, "sr_iron").ok);  // level 8 waits for 3 and 5
  ASSERT_TRUE(choosePerk(s, "sr_guide").ok);
  // Each pending level takes one option, and picking it closes the level to its siblings.
  EXPECT_FALSE(choosePerk(s, "sr_clean").ok);  // the other level-3 option is gone
  ASSERT_TRUE(choosePerk(s, "sr_wash").ok);
  ASSERT_TRUE(choosePerk(s, "sr_iron").ok);
  EXPECT_EQ(pendingPerkLevel(s, "sora"), 0);
  // Nothing is pending after the three picks, so a fourth perk is refused.
  EXPECT_FALSE(choosePerk(s, "sr_spark").ok);

  GameSave early = at(9);
  early.staffXp["sora"] = 42;
  EXPECT_FALSE(choosePerk(early, "sr_guide").ok);  // not joined yet
}

TEST(Outfits, BoughtOnceWornByAnyone) {
  GameSave s = at(6);
  Taps taps;
  EXPECT_EQ(outfitOffer(s, "padding").check.reason, kLockedByStory);
  // Buying puts the outfit on the buyer at once.
  ASSERT_TRUE(buyOutfit(s, taps.guard, taps.next(), "taesik", "hanbok").ok);
  EXPECT_EQ(s.wear["taesik"], "hanbok");
  const auto m0 = s.money;
  // An owned outfit cannot be bought again. The reason key points to wearing it instead, which
  // costs nothing.
  EXPECT_EQ(buyOutfit(s, taps.guard, taps.next(), "sora", "hanbok").reason, "of.wear");
  ASSERT_TRUE(wearOutfit(s, "sora", "hanbok").ok);
  EXPECT_EQ(s.money, m0);
  EXPECT_EQ(s.wear["sora"], "hanbok");
  EXPECT_EQ(wearOutfit(s, "sora", "hanbok").reason, "of.wearing");
  EXPECT_FALSE(wearOutfit(s, "bokhee", "sports").ok);  // not owned
  ASSERT_TRUE(buyOutfit(s, taps.guard, taps.next(), "bokhee", "sports").ok);
  // Owned outfits are kept in table order, not in the order bought.
  EXPECT_EQ(s.outfits, (std::vector<std::string>{"basic", "sports", "hanbok"}));  // table order
}

TEST(Capsules, OddsWalkPicksTheRarityThenASouvenirOfIt) {
  struct Case {
    double u;
    int rarity;
  } cases[] = {{0, 0}, {0.6199, 0}, {0.62, 1}, {0.8899, 1}, {0.89, 2}, {0.9799, 2}, {0.9801, 3}, {0.99999, 3}};
  for (const auto& c : cases) {
    GameSave s = at(0, 10, 1'000'000);
    const auto d = drawCapsule(s, draws({c.u, 0.0}));
    EXPECT_EQ(d.rarity, c.rarity) << c.u;
    EXPECT_EQ(findCapsule(d.id)->rarity, c.rarity) << c.u;
  }
  GameSave s = at(0);
  // The second draw indexes the souvenirs of the rarity: 0.999 picks the last, 0.0 the first.
  EXPECT_EQ(drawCapsule(s, draws({0.99, 0.999})).id, "dragon");  // last of its rarity
  EXPECT_EQ(drawCapsule(s, draws({0.99, 0.0})).id, "goldegg");
}

TEST(Capsules, PriceByGradeAndDuplicateRefund) {
  GameSave s = at(0, 900, 200000);  // grade 3: 120000 a draw
  const auto first = drawCapsule(s, draws({0.0, 0.0}));
  ASSERT_TRUE(first.result.ok);
  EXPECT_TRUE(first.isNew);
  EXPECT_EQ(first.price, 120000);
  EXPECT_EQ(s.money, 80000);
  // A refused draw leaves the 80000 in place.
  EXPECT_EQ(drawCapsule(s, draws({0.0, 0.0})).result.reason, kNotEnoughMoney);
  EXPECT_EQ(s.money, 80000);
  s.money = 120000;
  const auto dup = drawCapsule(s, draws({0.0, 0.0}));
  EXPECT_FALSE(dup.isNew);
  // A duplicate refunds 30% of the draw price, 36000 of 120000. Owning it twice still counts as
  // one souvenir.
  EXPECT_EQ(dup.refund, 36000);
  EXPECT_EQ(s.money, 36000);
  EXPECT_EQ(s.caps["egg"], 2);
  EXPECT_EQ(souvenirsOwned(s), 1);
}

TEST(Capsules, EveryDrawOfAFullCollectionRefunds) {
  GameSave s = at(0, 10, 10'000'000);
  for (const auto& c : kCapsules) s.caps[std::string(c.id)] = 1;
  Mulberry32 g(5);
  for (int i = 0; i < 50; ++i) {
    const auto m0 = s.money;
    const auto d = drawCapsule(s, [&] { return g(); });
    ASSERT_TRUE(d.result.ok);
    EXPECT_FALSE(d.isNew);
    // At the lowest grade a draw costs 40000, and each duplicate refunds 12000, so the net charge
    // is 28000.
    EXPECT_EQ(m0 - s.money, 40000 - 12000);
  }
  EXPECT_EQ(souvenirsOwned(s), 24);
}
