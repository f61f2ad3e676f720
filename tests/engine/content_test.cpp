/*
 * Checks the static content tables: every id is unique, a few rows sit at fixed places, every
 * cross-reference resolves through its find function, and the cost, price, odds and schedule
 * formulas give pinned numbers. The two helpers are templates that work on any table whose rows
 * have an id convertible to std::string. Reordering, renaming or retuning a table row breaks these
 * tests on purpose, so any such change must update the expected values here as well.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/content/goods.hpp"
#include "engine/content/guests.hpp"
#include "engine/content/rooms.hpp"
#include "engine/content/staff.hpp"

using namespace pirel;

namespace {

// Duplicate ids collapse in the set, so its size drops below the row count.
template <class Table>
std::set<std::string> idsOf(const Table& table) {
  std::set<std::string> ids;
  for (const auto& row : table) ids.insert(std::string(row.id));
  return ids;
}

template <class Table>
void expectUniqueIds(const Table& table, const char* what) {
  // For example, ten rows with one repeated id give a set of nine, and the message names the
  // table.
  EXPECT_EQ(idsOf(table).size(), table.size()) << what << " has a duplicate id";
}

}  // namespace

TEST(Content, EveryTableHasUniqueIds) {
  expectUniqueIds(kRooms, "rooms");
  expectUniqueIds(kUpgrades, "upgrades");
  expectUniqueIds(kThemes, "themes");
  expectUniqueIds(kDecorations, "decorations");
  expectUniqueIds(kItems, "items");
  expectUniqueIds(kSuppliers, "suppliers");
  expectUniqueIds(kGuestTypes, "guest types");
  expectUniqueIds(kNations, "nations");
  expectUniqueIds(kTours, "tours");
  expectUniqueIds(kCelebrities, "celebrities");
  expectUniqueIds(kRegulars, "regulars");
  expectUniqueIds(kPromotions, "promotions");
  expectUniqueIds(kThemeDays, "theme days");
  expectUniqueIds(kStaff, "staff");
  expectUniqueIds(kAlbaRoles, "part-timer roles");
  expectUniqueIds(kPerks, "perks");
  expectUniqueIds(kOutfits, "outfits");
  expectUniqueIds(kCapsules, "capsules");
}

// Indices are pinned, so inserting a row before them, not only renaming one, fails this test.
TEST(Content, TablesHaveTheirSizesAndOrder) {
  EXPECT_EQ(kRooms.front().id, "hot");
  EXPECT_EQ(kRooms.back().id, "scrub");
  EXPECT_EQ(kUpgrades[3].id, "soup");
  EXPECT_EQ(kUpgrades.back().id, "lm_expo");
  EXPECT_EQ(kItems[4].id, "towel");
  EXPECT_EQ(kItems.back().id, "songpyeon");
  EXPECT_EQ(kGuestTypes[7].id, "vip");
  EXPECT_EQ(kNations.back().id, "se");
  EXPECT_EQ(kTours.back().id, "worldExpo");
  EXPECT_EQ(kCapsules.size(), 24u);
  EXPECT_EQ(kPerks.size(), 18u);
}

// Each find function returns nullptr for an unknown id, so every reference in one table must name
// a row in another.
TEST(Content, EveryReferenceNamesARow) {
  for (const auto& t : kGuestTypes) {
    for (auto r : t.rooms) EXPECT_NE(findRoom(r), nullptr) << t.id << " prefers unknown room " << r;
    for (auto i : t.items) EXPECT_NE(findItem(i), nullptr) << t.id << " asks for unknown item " << i;
  }
  for (const auto& tour : kTours) {
    for (auto ty : tour.types) EXPECT_NE(findGuestType(ty), nullptr) << tour.id;
    for (auto n : tour.nations) EXPECT_NE(findNation(n), nullptr) << tour.id;
    // A tour has a nation list exactly when its scope is Foreign; a local tour with nations fails,
    // and so does a foreign tour without any.
    EXPECT_EQ(tour.scope == TourScope::Foreign, !tour.nations.empty()) << tour.id;
  }
  for (const auto& r : kRegulars) EXPECT_NE(findGuestType(r.type), nullptr) << r.id;
  for (const auto& p : kPromotions) {
    for (auto ty : p.attracts) EXPECT_NE(findGuestType(ty), nullptr) << p.id;
  }
  for (const auto& d : kThemeDays) {
    for (auto ty : d.types) EXPECT_NE(findGuestType(ty), nullptr) << d.id;
  }
  for (const auto& s : kSuppliers) {
    for (auto i : supplierDeliveries(s)) EXPECT_NE(findItem(i), nullptr) << s.id;
  }
  for (const auto& item : kItems) {
    // An item's key names a different table depending on how it becomes available: a supplier for
    // Supplier items, an upgrade for Upgrade items.
    if (item.avail == ItemAvail::Supplier) {
      EXPECT_NE(findSupplier(item.key), nullptr) << item.id;
    }
    if (item.avail == ItemAvail::Upgrade) {
      EXPECT_NE(findUpgrade(item.key), nullptr) << item.id;
    }
  }
  for (const auto& perk : kPerks) EXPECT_NE(findStaff(perk.staff), nullptr) << perk.id;
  for (auto room : kPhotoSpotRooms) EXPECT_NE(findRoom(room), nullptr) << room;
  // Chains two lookups: the scrub room's needs field must name the scrubber part-timer role.
  EXPECT_EQ(findAlbaRole(findRoom("scrub")->needs)->id, "scrubber");
}

TEST(Content, RoomsOpenAsTheCatalogueSays) {
  // Direction rooms never open by story; the three new-game rooms are the only ones open at start.
  EXPECT_EQ(findRoom("outdoor")->opens, RoomOpen::Direction);
  EXPECT_EQ(findRoom("outdoor")->dir, "local");
  EXPECT_EQ(findRoom("kids")->dir, "family");
  int newGame = 0;
  // Adding a bool to an int counts the rows that open with a new game.
  for (const auto& r : kRooms) newGame += r.opens == RoomOpen::NewGame;
  EXPECT_EQ(newGame, 3);
  EXPECT_EQ(findRoom("pool")->gradeMin, 5);
  EXPECT_EQ(findRoom("scrub")->storyMin, 12);
  EXPECT_EQ(roomDefaultSet(*findRoom("hot")), 42);  // 41.5 rounds up
  EXPECT_EQ(roomDefaultSet(*findRoom("ice")), 3);
  EXPECT_TRUE(isHotRoom(*findRoom("outdoor")));
  EXPECT_FALSE(isHotRoom(*findRoom("diner")));
  EXPECT_DOUBLE_EQ(roomWalkTime(*findRoom("pool")), 2.2);
}

TEST(Content, CostFormulas) {
  // Room levels are priced only for 1 to 3; 0 and 4 give nullopt, which callers must check before
  // using a price.
  EXPECT_EQ(roomLevelCost(1), 150000);
  EXPECT_EQ(roomLevelCost(3), 750000);
  EXPECT_EQ(roomLevelCost(4), std::nullopt);
  EXPECT_EQ(roomLevelCost(0), std::nullopt);

  // Each level costs 1.6 times the one before: 500000, 800000, 1280000, then 2048000, which is
  // pinned as 2050000.
  const std::pair<int, std::int64_t> invest[] = {{0, 500000}, {1, 800000}, {2, 1280000}, {3, 2050000}};
  for (auto [level, cost] : invest) EXPECT_EQ(investCost(level), cost) << "level " << level;

  // The same base price gives different totals at levels 3 and 5, so the level scales the price.
  EXPECT_EQ(promoPrice(findPromotion("global")->basePrice, 3), 198000);
  EXPECT_EQ(promoPrice(findPromotion("global")->basePrice, 5), 306000);
  EXPECT_EQ(promoPrice(findPromotion("school")->basePrice, 1), 60000);

  EXPECT_EQ(capsuleCost(3), 120000);
  // A capsule bought for 120000 refunds 36000, which is 30 %.
  EXPECT_EQ(capsuleRefund(capsuleCost(3)), 36000);

  // Part-timer slots rise by one per grade up to 4, then jump to 6 at grade 5.
  const int slots[] = {1, 2, 3, 4, 6};
  for (int g = 1; g <= 5; ++g) EXPECT_EQ(albaSlots(g), slots[g - 1]);

  // Entry price: grade and investment raise it, rounded to hundreds.
  EXPECT_EQ(entryPrice(1, 1, 0), 10000);
  EXPECT_EQ(entryPrice(0, 3, 0), 8600);    // 8000 x 1.08 = 8640 -> 8600
  EXPECT_EQ(entryPrice(2, 5, 10), 17700);  // 13000 x 1.36 = 17680 -> 17700
}

TEST(Content, CapsuleRarityWalksTheOdds) {
  // The draw u walks cumulative odds: below 0.62 is rarity 0 and below 0.89 is rarity 1; the last
  // edge lies between 0.9799 and 0.985, so draws above it give rarity 3.
  const std::pair<double, int> cases[] = {{0.0, 0}, {0.6199, 0}, {0.62, 1}, {0.8899, 1}, {0.89, 2}, {0.9799, 2}, {0.985, 3}, {0.99999, 3}};
  for (auto [u, rarity] : cases) EXPECT_EQ(capsuleRarityFor(u), rarity) << "u = " << u;
}

TEST(Content, NationsByGradeAndThemeDays) {
  std::vector<std::string> grade1;
  for (const auto* n : nationsForGrade(1)) grade1.emplace_back(n->id);
  // Grade 1 nations come back in table order, and grade 5 includes every nation.
  EXPECT_EQ(grade1, (std::vector<std::string>{"jp", "us", "vn", "cn"}));
  EXPECT_EQ(nationsForGrade(5).size(), kNations.size());

  // With the first argument at 14, the second at 9 gives no theme day and at 10 gives one; moving
  // the first argument to 15 changes which theme.
  EXPECT_EQ(themeDayFor(14, 9), nullptr);
  EXPECT_EQ(themeDayFor(14, 10)->id, "global");
  EXPECT_EQ(themeDayFor(15, 10)->id, "office");
  EXPECT_EQ(themeDayFor(20, 28)->id, "family");

  const auto* senior = findTour("senior");
  // Tour hours may be fractional, so they are compared as doubles.
  EXPECT_DOUBLE_EQ(senior->hourLo, 10.5);
  EXPECT_DOUBLE_EQ(senior->hourHi, 14);
}

TEST(Content, SuppliersDeliverAndPack) {
  const auto* tea = findSupplier("tea");
  // Pack items are a subset of deliveries here: tea delivers two goods but packs only omija.
  EXPECT_EQ(std::vector<std::string_view>(supplierDeliveries(*tea).begin(), supplierDeliveries(*tea).end()),
            (std::vector<std::string_view>{"omija", "sikhye"}));
  EXPECT_EQ(std::vector<std::string_view>(supplierPackItems(*tea).begin(), supplierPackItems(*tea).end()),
            (std::vector<std::string_view>{"omija"}));
  EXPECT_EQ(supplierDeliveries(*findSupplier("drinks")).size(), 3u);
  // The first delivery time depends on the index given: 8 for 0 and 20 for 2.
  EXPECT_DOUBLE_EQ(supplierFirstDelivery(0), 8);
  EXPECT_DOUBLE_EQ(supplierFirstDelivery(2), 20);
}
