/*
 * Buying a pack of a snack item in the middle of a day. snackBuyCheck predicts the outcome without
 * changing the save, and buySnackPack performs it. The two must agree case by case over money, the
 * day's takings, the stock cap, the end of the day and menu membership.
 */
#include <gtest/gtest.h>

#include "day_test_util.hpp"

using namespace pirel;
using test::quietDay;
using test::saveAt;

namespace {

// One purchase scenario: the starting money, takings and stock, whether the day has ended, the
// expected outcome, and the money afterwards.
struct BuyCase {
  const char* name;
  std::string_view item;
  std::int64_t money;
  std::int64_t takings;
  int stock;  // -1: the stock cap
  bool ended;
  SnackBuy want;
  std::int64_t moneyAfter;
};

}  // namespace

// Eggs cost 6,000 a pack of 10. The day's takings count as money at hand, and the record pays at once
// even when that takes it below zero.
TEST(DaySnackBar, BuyingAPackDuringTheDay) {
  // The takings are added to the money for the check, but the cost comes out of money alone. For
  // example, 1000 plus 10000 in takings covers 6000 and leaves -5000, while 2000 plus 3999 falls
  // one short.
  const BuyCase cases[] = {
      {"money covers it", "egg", 10000, 0, 0, false, SnackBuy::Ok, 4000},
      {"takings cover the gap", "egg", 1000, 10000, 0, false, SnackBuy::Ok, -5000},
      {"exactly enough together", "egg", 2000, 4000, 0, false, SnackBuy::Ok, -4000},
      {"one won short", "egg", 2000, 3999, 0, false, SnackBuy::NoMoney, 2000},
      {"stock at the cap", "egg", 100000, 0, -1, false, SnackBuy::Refused, 100000},
      {"day over", "egg", 100000, 0, 0, true, SnackBuy::Refused, 100000},
      {"not on the menu", "coffee", 100000, 0, 0, false, SnackBuy::Refused, 100000},
      {"unknown item", "caviar", 100000, 0, 0, false, SnackBuy::Refused, 100000},
  };
  for (const BuyCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameSave save = saveAt(2);
    DaySession s = quietDay(save);
    save.money = c.money;
    s.stats.revenue = c.takings;
    s.ended = c.ended;
    const int before = c.stock < 0 ? stockCap(save) : c.stock;
    save.stock[std::string(c.item)] = before;
    const SnackBuy asked = snackBuyCheck(save, s, c.item);
    EXPECT_EQ(save.money, c.money);  // asking changes nothing
    EXPECT_EQ(asked, c.want);
    EXPECT_EQ(buySnackPack(save, s, c.item), c.want);
    EXPECT_EQ(save.money, c.moneyAfter);
    // A successful buy adds 10, clipped at the cap; any refusal leaves the stock as it was.
    EXPECT_EQ(save.stock[std::string(c.item)], c.want == SnackBuy::Ok ? std::min(before + 10, stockCap(save)) : before);
    EXPECT_EQ(s.stats.revenue, c.takings);  // the takings stay the day's
  }
}

// From three below the cap a pack fills only to the cap but still costs the full 6000, and a
// second buy at the cap is refused.
TEST(DaySnackBar, APackStopsAtTheStockCap) {
  GameSave save = saveAt(2);
  DaySession s = quietDay(save);
  save.money = 100000;
  save.stock["egg"] = stockCap(save) - 3;
  EXPECT_EQ(buySnackPack(save, s, "egg"), SnackBuy::Ok);
  EXPECT_EQ(save.stock["egg"], stockCap(save));
  EXPECT_EQ(save.money, 100000 - 6000);
  EXPECT_EQ(buySnackPack(save, s, "egg"), SnackBuy::Refused);
}
