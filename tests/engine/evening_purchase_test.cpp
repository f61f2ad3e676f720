/*
 * Exercises the evening shop on a save holding a billion in money. Each buy function takes the
 * save, a PurchaseGuard and a tap time in milliseconds, and either charges and applies the
 * purchase or returns a reason key with the save untouched. The matching offer functions return
 * the same check, price and number without changing anything, so each test pairs an offer with the
 * buy it predicts. Taps spaces taps a second apart, so only the double-tap test meets the guard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/day/plan.hpp"
#include "engine/evening/purchase.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"

using namespace pirel;

namespace {

// Sets day to story + 1 alongside story, and opens the rooms the story has reached before
// returning, so offers see a consistent save.
GameSave rich(int story, int trust = 10) {
  GameSave s = newGameSave("p", "en", 0);
  s.story = story;
  s.day = story + 1;
  s.trust = trust;
  s.money = 1'000'000'000;
  openUnlockedRooms(s);
  return s;
}

// Each tap a second apart, so the double-tap guard stays out of the way.
struct Taps {
  PurchaseGuard guard;
  double now = 0;
  // Advances the clock by 1000 ms before returning it, so the first tap is at 1000, not 0.
  double next() { return now += 1000; }
};

// Passed as the season tags when a pack is not meant to depend on any.
const std::vector<std::string> kNoTags;

}  // namespace

TEST(Purchase, ChargesAppliesAndOpensWhatTheRecordUnlocks) {
  GameSave s = rich(3);
  s.up.erase("soup");
  s.roomLv.erase("diner");
  PurchaseGuard guard;
  int calls = 0;
  // Charges 1000 at time 0 and runs the callback once. Soup and the diner were erased beforehand
  // and come back at level 1, so the purchase itself reapplies what story 3 unlocks, apart from
  // the callback.
  const auto r = purchase(s, guard, 0, 1000, [&](GameSave&) { ++calls; });
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(s.money, 1'000'000'000 - 1000);
  EXPECT_EQ(s.up["soup"], 1);
  EXPECT_EQ(s.roomLv["diner"], 1);
}

TEST(Purchase, RefusesShortMoneyAndSwallowsADoubleTap) {
  GameSave s = rich(0);
  s.money = 999;
  PurchaseGuard guard;
  // Copied before the refused buy so the whole save can be compared afterwards, not only the
  // money.
  const GameSave before = s;
  const auto poor = purchase(s, guard, 0, 1000, [](GameSave& g) { g.trust += 1; });
  EXPECT_FALSE(poor.ok);
  EXPECT_EQ(poor.reason, kNotEnoughMoney);
  EXPECT_EQ(s, before);
  EXPECT_FALSE(guard.lastMs);  // a refused purchase does not arm the guard

  s.money = 5000;
  EXPECT_TRUE(purchase(s, guard, 10'000, 1000, nullptr).ok);
  // 499 ms after the accepted tap at 10'000, so it is swallowed and money stays at 4000. The next
  // tap at 10'500 passes, so the guard blocks taps for less than 500 ms.
  const auto twice = purchase(s, guard, 10'499, 1000, nullptr);
  EXPECT_FALSE(twice.ok);
  EXPECT_EQ(twice.reason, "");  // silent: no toast for a swallowed tap
  EXPECT_EQ(s.money, 4000);
  EXPECT_TRUE(purchase(s, guard, 10'500, 1000, nullptr).ok);
  EXPECT_EQ(s.money, 3000);
}

TEST(Purchase, RoomOffersFollowTheUnlockRules) {
  struct Case {
    const char* room;
    int story, trust, level;
    const char* reason;  // "" when the buy would go through
    // The price is 0 in every row that is refused.
    std::int64_t price;
    // The number an offer carries beside its lock reason. Every row that would go through expects
    // 0.
    int n;
  } cases[] = {
      {"salt", 0, 10, 0, "", 225000, 0},
      {"massage", 3, 10, 0, kLockedByStory, 0, 5},
      {"massage", 4, 10, 0, "", 300000, 0},
      {"foodcourt", 0, 10, 0, kLockedByGrade, 0, 4},
      {"foodcourt", 20, 2600, 0, "", 1100000, 0},
      {"pool", 28, 2600, 0, kLockedByGrade, 0, 5},
      {"outdoor", 28, 10, 0, "room.unlockChoice", 0, 0},
      {"kids", 28, 10, 0, "room.unlockChoice", 0, 0},
      {"ice", 0, 10, 0, kLockedByStory, 0, 8},
      {"hot", 0, 10, 1, "", 150000, 0},
      {"hot", 0, 10, 2, "", 350000, 0},
      {"hot", 0, 10, 3, "", 750000, 0},
      {"hot", 0, 10, 4, kAtMax, 0, 0},
  };
  for (const auto& c : cases) {
    GameSave s = rich(c.story, c.trust);
    // Level 0 leaves the room as rich() opened it. Only positive levels are written over it.
    if (c.level > 0) s.roomLv[c.room] = c.level;
    const Offer o = roomOffer(s, c.room);
    EXPECT_EQ(o.check.reason, c.reason) << c.room << " story " << c.story;
    EXPECT_EQ(o.check.ok, std::string(c.reason).empty()) << c.room;
    EXPECT_EQ(o.price, c.price) << c.room;
    EXPECT_EQ(o.n, c.n) << c.room;
  }
}

// Salt goes from unopened to level 1 for 225000, then to 4 through the hot room's level prices.
// The total is 225000 + 150000 + 350000 + 750000 = 1475000, and a fifth buy is refused at the top
// level.
TEST(Purchase, BuyingARoomUnlocksThenRaisesItToTheTop) {
  GameSave s = rich(0);
  Taps taps;
  const auto m0 = s.money;
  EXPECT_TRUE(buyRoom(s, taps.guard, taps.next(), "salt").ok);
  EXPECT_EQ(s.roomLv["salt"], 1);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(buyRoom(s, taps.guard, taps.next(), "salt").ok);
  EXPECT_EQ(s.roomLv["salt"], 4);
  EXPECT_EQ(m0 - s.money, 225000 + 150000 + 350000 + 750000);
  EXPECT_EQ(buyRoom(s, taps.guard, taps.next(), "salt").reason, kAtMax);
  EXPECT_EQ(buyRoom(s, taps.guard, taps.next(), "outdoor").reason, "room.unlockChoice");
  // A refused unlock leaves no roomLv entry at all, not even a level 0.
  EXPECT_FALSE(s.roomLv.count("outdoor"));
}

TEST(Purchase, UpgradeRowsListAndLockByKind) {
  struct Case {
    const char* id;
    int story, level;
    bool listed;
    const char* reason;
    std::int64_t price;
  } cases[] = {
      {"boiler", 0, 0, true, "", 200000},
      {"boiler", 0, 2, true, "", 900000},
      {"boiler", 0, 3, true, kAtMax, 0},
      {"sign", 4, 0, false, kLockedByStory, 0},
      {"mural", 13, 0, false, kLockedByStory, 0},
      {"washer", 0, 0, true, kLockedByStory, 0},  // research rows show from the start, locked
      {"washer", 5, 0, true, "", 900000},
      {"washer", 5, 1, true, kAtMax, 0},
      {"lm_neon", 13, 0, false, kLockedByStory, 0},
      {"lm_neon", 14, 0, true, "", 5000000},
      {"lm_garden", 14, 0, true, kLockedByStory, 0},
  };
  for (const auto& c : cases) {
    GameSave s = rich(c.story);
    if (c.level > 0) s.up[c.id] = c.level;
    const auto o = upgradeOffer(s, c.id);
    EXPECT_EQ(o.listed, c.listed) << c.id << " story " << c.story;
    EXPECT_EQ(o.offer.check.reason, c.reason) << c.id << " story " << c.story;
    EXPECT_EQ(o.offer.price, c.price) << c.id;
  }
  // Soup is erased after rich() restored it, so it is offered again at price 0.
  GameSave s = rich(3);
  s.up.erase("soup");
  const auto soup = upgradeOffer(s, "soup");
  EXPECT_TRUE(soup.offer.check.ok);  // offered at 0: the sheet labels it "Claim"
  EXPECT_EQ(soup.offer.price, 0);
}

TEST(Purchase, UpgradeRaisesTheLevelAndTheInvestmentPricesGrow) {
  GameSave s = rich(14);
  Taps taps;
  EXPECT_TRUE(buyUpgrade(s, taps.guard, taps.next(), "fridge").ok);
  EXPECT_EQ(s.up["fridge"], 1);
  // One fridge level raises the stock cap to 50, against the 40 the pack test runs into.
  EXPECT_EQ(stockCap(s), 50);

  EXPECT_FALSE(investOffer(rich(13)).listed);
  EXPECT_EQ(investOffer(rich(13)).offer.check.reason, kLockedByStory);
  // Prices for invest levels 0 to 3. Each buy moves the offer to the next one, and each charge
  // equals the price the offer showed just before.
  const std::int64_t prices[] = {500000, 800000, 1280000, 2050000};
  for (auto price : prices) {
    const auto m0 = s.money;
    EXPECT_EQ(investOffer(s).offer.price, price);
    EXPECT_TRUE(buyInvest(s, taps.guard, taps.next()).ok);
    EXPECT_EQ(m0 - s.money, price);
  }
  EXPECT_EQ(s.up["invest"], 4);
  // Jumps straight to the top level to check the refusal without buying every step.
  s.up["invest"] = kInvestMaxLevel;
  EXPECT_EQ(buyInvest(s, taps.guard, taps.next()).reason, kAtMax);
}

TEST(Purchase, ThemesReplaceWithoutRefundAndNeedAnOpenRoom) {
  GameSave s = rich(6);
  Taps taps;
  EXPECT_EQ(themeOffer(s, "hot", "neon").check.reason, kLockedByStory);
  EXPECT_EQ(themeOffer(s, "hot", "neon").n, 9);
  // Salt is not open at story 6, so its themes show the generic lock key rather than a story lock.
  EXPECT_EQ(themeOffer(s, "salt", "cypress").check.reason, "ui.locked");
  EXPECT_TRUE(buyTheme(s, taps.guard, taps.next(), "hot", "cypress").ok);
  EXPECT_EQ(buyTheme(s, taps.guard, taps.next(), "hot", "cypress").reason, "theme.current");
  const auto m0 = s.money;
  EXPECT_TRUE(buyTheme(s, taps.guard, taps.next(), "hot", "marble").ok);
  EXPECT_EQ(s.themes["hot"], "marble");
  // Replacing the theme charges the full marble price, 350000, with nothing returned for cypress.
  EXPECT_EQ(m0 - s.money, 350000);
}

TEST(Purchase, DecorationsFillFromTheFirstPlaceAndRemoveWithoutRefund) {
  GameSave s = rich(2);
  Taps taps;
  // Slot 1 of an empty list lands at place 1, so an index past the end appends.
  EXPECT_TRUE(placeDecoration(s, taps.guard, taps.next(), "hot", 1, "plant").ok);
  EXPECT_EQ(s.decos["hot"], std::vector<std::string>{"plant"});  // slot 2 of an empty list is place 1
  // Putting the same decoration in the same place is refused with the theme key "theme.current".
  EXPECT_EQ(placeDecoration(s, taps.guard, taps.next(), "hot", 0, "plant").reason, "theme.current");
  EXPECT_TRUE(placeDecoration(s, taps.guard, taps.next(), "hot", 1, "plant").ok);  // the same one twice
  EXPECT_TRUE(placeDecoration(s, taps.guard, taps.next(), "hot", 0, "lantern").ok);  // replaces place 1
  EXPECT_EQ(s.decos["hot"], (std::vector<std::string>{"lantern", "plant"}));
  EXPECT_EQ(placeDecoration(s, taps.guard, taps.next(), "hot", 0, "bamboo").reason, kLockedByStory);
  // Index 2 on a two-item list is refused silently, with an empty reason.
  EXPECT_EQ(placeDecoration(s, taps.guard, taps.next(), "hot", 2, "plant").reason, "");

  const auto m0 = s.money;
  // Removing takes no guard or tap time and shifts the rest down.
  EXPECT_TRUE(removeDecoration(s, "hot", 0).ok);
  EXPECT_EQ(s.decos["hot"], std::vector<std::string>{"plant"});
  EXPECT_TRUE(removeDecoration(s, "hot", 0).ok);
  EXPECT_FALSE(s.decos.count("hot"));  // an empty room loses its entry
  EXPECT_EQ(s.money, m0);
  EXPECT_EQ(removeDecoration(s, "hot", 0).reason, "deco.empty");
}

TEST(Purchase, PacksStopAtTheCapSuppliersAndMenusPassIt) {
  GameSave s = rich(1);
  Taps taps;
  s.stock["egg"] = 35;
  // The egg pack stops at 40 from 35, and the second buy is refused at the cap.
  EXPECT_TRUE(buyPack(s, taps.guard, taps.next(), "egg", kNoTags).ok);
  EXPECT_EQ(s.stock["egg"], 40);
  EXPECT_EQ(buyPack(s, taps.guard, taps.next(), "egg", kNoTags).reason, kAtMax);
  EXPECT_EQ(buyPack(s, taps.guard, taps.next(), "chips", kNoTags).reason, "ui.locked");
  const std::vector<std::string> winter{"winter"};
  // Goguma is offered only because the winter tag is passed in.
  EXPECT_TRUE(packOffer(s, "goguma", winter).check.ok);

  s.stock["chips"] = 40;
  // Signing mart raises chips from 40 to 50, past the pack cap, and puts 10 shrimp in stock.
  EXPECT_TRUE(signSupplier(s, taps.guard, taps.next(), "mart").ok);
  EXPECT_EQ(s.stock["chips"], 50);
  EXPECT_EQ(s.stock["shrimp"], 10);
  EXPECT_EQ(signSupplier(s, taps.guard, taps.next(), "mart").reason, "sup.signed");
  EXPECT_EQ(supplierOffer(s, "tea").check.reason, kLockedByStory);
  EXPECT_EQ(supplierOffer(s, "tea").n, 7);
  // At 50, chips are at max for packs even though a supplier put them there.
  EXPECT_TRUE(packOffer(s, "chips", kNoTags).check.reason == kAtMax);

  EXPECT_EQ(menuOffer(s, "potato").check.reason, kLockedByStory);
  // A non-menu item is refused with an empty reason, so neither ok nor a toast.
  EXPECT_EQ(menuOffer(s, "egg").check.reason, "");  // not a menu item
  EXPECT_FALSE(menuOffer(s, "egg").check.ok);
  s.stock["banana"] = 998;
  EXPECT_TRUE(developMenu(s, taps.guard, taps.next(), "banana").ok);
  EXPECT_EQ(s.up["menu_banana"], 1);
  // 998 banana plus the menu's stock stops at kStockMax, not at the pack cap.
  EXPECT_EQ(s.stock["banana"], kStockMax);  // past the cap, never past what the record holds
  EXPECT_EQ(developMenu(s, taps.guard, taps.next(), "banana").reason, kAtMax);
}
