#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/content/goods.hpp"
#include "engine/content/guests.hpp"
#include "engine/content/rooms.hpp"
#include "engine/content/staff.hpp"

using namespace pirel;

namespace {

template <class Table>
std::set<std::string> idsOf(const Table& table) {
  std::set<std::string> ids;
  for (const auto& row : table) ids.insert(std::string(row.id));
  return ids;
}

template <class Table>
void expectUniqueIds(const Table& table, const char* what) {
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
