#pragma once
// Goods guests ask for or buy, and the supply contracts that stock the shelf during a day.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pirel {

// What makes an item available; checked in this order by itemAvailable.
enum class ItemAvail : std::uint8_t {
  Always,
  Upgrade,   // needs upgrade `key` owned
  Menu,      // needs `up` entry menu_<item>, bought for `menuCost` from story `menuStory`
  Supplier,  // needs supplier `key` signed
  Season,    // needs season tag `key` among today's tags
};

struct Item {
  std::string_view id;
  int price;      // won per serving or shelf sale
  int packCost;   // won per pack
  int pack;       // units per pack
  int mood;       // mood gained when served
  ItemAvail avail;
  std::string_view key;   // upgrade, supplier or season tag for the availability rule
  std::int64_t menuCost;  // Menu items only
  int menuStory;          // Menu items only: offered from this story index
  bool food;              // asked for in the diner and the food court
};

// Item catalogue in table order: shelf, snack sheet and restock list walk it.
inline constexpr std::array<Item, 28> kItems{{
    {.id = "egg",        .price = 2000, .packCost = 6000,  .pack = 10, .mood = 12, .avail = ItemAvail::Always,   .key = "",        .menuCost = 0,      .menuStory = 0, .food = false},
    {.id = "sikhye",     .price = 3000, .packCost = 9000,  .pack = 10, .mood = 12, .avail = ItemAvail::Always,   .key = "",        .menuCost = 0,      .menuStory = 0, .food = false},
    {.id = "soup",       .price = 5000, .packCost = 15000, .pack = 8,  .mood = 16, .avail = ItemAvail::Upgrade,  .key = "soup",    .menuCost = 0,      .menuStory = 0, .food = true},
    {.id = "ramen",      .price = 4000, .packCost = 12000, .pack = 8,  .mood = 14, .avail = ItemAvail::Upgrade,  .key = "ramen",   .menuCost = 0,      .menuStory = 0, .food = true},
    {.id = "towel",      .price = 0,    .packCost = 3000,  .pack = 10, .mood = 10, .avail = ItemAvail::Always,   .key = "",        .menuCost = 0,      .menuStory = 0, .food = false},
    {.id = "banana",     .price = 2500, .packCost = 8000,  .pack = 10, .mood = 11, .avail = ItemAvail::Menu,     .key = "",        .menuCost = 125000, .menuStory = 1, .food = false},
    {.id = "potato",     .price = 2500, .packCost = 8000,  .pack = 10, .mood = 11, .avail = ItemAvail::Menu,     .key = "",        .menuCost = 150000, .menuStory = 2, .food = true},
    {.id = "sujeong",    .price = 3000, .packCost = 9000,  .pack = 10, .mood = 12, .avail = ItemAvail::Menu,     .key = "",        .menuCost = 150000, .menuStory = 2, .food = false},
    {.id = "garaetteok", .price = 2500, .packCost = 8000,  .pack = 10, .mood = 11, .avail = ItemAvail::Menu,     .key = "",        .menuCost = 175000, .menuStory = 3, .food = false},
    {.id = "coffee",     .price = 3500, .packCost = 10000, .pack = 10, .mood = 12, .avail = ItemAvail::Menu,     .key = "",        .menuCost = 200000, .menuStory = 4, .food = false},
    {.id = "gimbap",     .price = 4000, .packCost = 12000, .pack = 8,  .mood = 14, .avail = ItemAvail::Menu,     .key = "",        .menuCost = 225000, .menuStory = 5, .food = true},
    {.id = "squid",      .price = 4000, .packCost = 12000, .pack = 8,  .mood = 13, .avail = ItemAvail::Menu,     .key = "",        .menuCost = 250000, .menuStory = 6, .food = false},
    {.id = "tteokbokki", .price = 5000, .packCost = 15000, .pack = 8,  .mood = 16, .avail = ItemAvail::Menu,     .key = "",        .menuCost = 300000, .menuStory = 8, .food = true},
    {.id = "chips",      .price = 1500, .packCost = 5000,  .pack = 10, .mood = 8,  .avail = ItemAvail::Supplier, .key = "mart",    .menuCost = 0,      .menuStory = 0, .food = false},
    {.id = "shrimp",     .price = 1500, .packCost = 5000,  .pack = 10, .mood = 8,  .avail = ItemAvail::Supplier, .key = "mart",    .menuCost = 0,      .menuStory = 0, .food = false},
    {.id = "chocopie",   .price = 1500, .packCost = 5000,  .pack = 10, .mood = 9,  .avail = ItemAvail::Supplier, .key = "bakery",  .menuCost = 0,      .menuStory = 0, .food = false},
    {.id = "puffed",     .price = 1000, .packCost = 3000,  .pack = 10, .mood = 8,  .avail = ItemAvail::Supplier, .key = "bakery",  .menuCost = 0,      .menuStory = 0, .food = false},
    {.id = "water",      .price = 1000, .packCost = 3000,  .pack = 10, .mood = 8,  .avail = ItemAvail::Supplier, .key = "drinks",  .menuCost = 0,      .menuStory = 0, .food = false},
    {.id = "ionic",      .price = 2000, .packCost = 6000,  .pack = 10, .mood = 10, .avail = ItemAvail::Supplier, .key = "drinks",  .menuCost = 0,      .menuStory = 0, .food = false},
    {.id = "soda",       .price = 2000, .packCost = 6000,  .pack = 10, .mood = 9,  .avail = ItemAvail::Supplier, .key = "drinks",  .menuCost = 0,      .menuStory = 0, .food = false},
    {.id = "omija",      .price = 3500, .packCost = 10000, .pack = 8,  .mood = 13, .avail = ItemAvail::Supplier, .key = "tea",     .menuCost = 0,      .menuStory = 0, .food = false},
    {.id = "bingsu",     .price = 7000, .packCost = 18000, .pack = 6,  .mood = 18, .avail = ItemAvail::Season,   .key = "summer",  .menuCost = 0,      .menuStory = 0, .food = false},
    {.id = "naengmyeon", .price = 7000, .packCost = 18000, .pack = 6,  .mood = 18, .avail = ItemAvail::Season,   .key = "summer",  .menuCost = 0,      .menuStory = 0, .food = true},
    {.id = "pumpkin",    .price = 3500, .packCost = 10000, .pack = 8,  .mood = 15, .avail = ItemAvail::Season,   .key = "autumn",  .menuCost = 0,      .menuStory = 0, .food = false},
    {.id = "goguma",     .price = 3000, .packCost = 9000,  .pack = 8,  .mood = 15, .avail = ItemAvail::Season,   .key = "winter",  .menuCost = 0,      .menuStory = 0, .food = false},
    {.id = "tangerine",  .price = 2000, .packCost = 6000,  .pack = 10, .mood = 13, .avail = ItemAvail::Season,   .key = "winter",  .menuCost = 0,      .menuStory = 0, .food = false},
    {.id = "tteokguk",   .price = 6000, .packCost = 15000, .pack = 6,  .mood = 20, .avail = ItemAvail::Season,   .key = "seollal", .menuCost = 0,      .menuStory = 0, .food = true},
    {.id = "songpyeon",  .price = 4000, .packCost = 12000, .pack = 8,  .mood = 18, .avail = ItemAvail::Season,   .key = "chuseok", .menuCost = 0,      .menuStory = 0, .food = false},
}};

const Item* findItem(std::string_view id);
// `menu_<item>`: the `up` key that records a bought menu item.
std::string menuKey(std::string_view item);
bool hasMenuPrice(const Item& item);

// The three classics: a foreign guest served one gains extra mood.
inline constexpr std::array<std::string_view, 3> kClassicItems{"egg", "sikhye", "towel"};
bool isClassicItem(std::string_view item);

struct Supplier {
  std::string_view id;
  std::int64_t cost;      // paid once when signing
  int dailyFee;           // added to each day's wages while signed
  int every;              // seconds between deliveries during a day
  int units;              // units per item per delivery
  int fromStory;
  std::array<std::string_view, 4> delivers;  // items delivered (empty entries unused)
  int deliverCount;
  int packCount;          // the first `packCount` delivered items are its pack items (signing adds a pack of each)
};

// Supplier table in table order. `tea` also brings sikhye on deliveries, though sikhye is not one of
// its own goods and gets no pack at signing.
inline constexpr std::array<Supplier, 4> kSuppliers{{
    {.id = "mart",   .cost = 150000, .dailyFee = 5000, .every = 38, .units = 4, .fromStory = 1, .delivers = {"chips", "shrimp", "", ""},         .deliverCount = 2, .packCount = 2},
    {.id = "drinks", .cost = 250000, .dailyFee = 8000, .every = 34, .units = 4, .fromStory = 2, .delivers = {"water", "ionic", "soda", ""},       .deliverCount = 3, .packCount = 3},
    {.id = "bakery", .cost = 225000, .dailyFee = 7000, .every = 40, .units = 4, .fromStory = 3, .delivers = {"chocopie", "puffed", "", ""},       .deliverCount = 2, .packCount = 2},
    {.id = "tea",    .cost = 300000, .dailyFee = 9000, .every = 45, .units = 3, .fromStory = 6, .delivers = {"omija", "sikhye", "", ""},          .deliverCount = 2, .packCount = 1},
}};

const Supplier* findSupplier(std::string_view id);
// Items brought by each delivery of the supplier.
std::span<const std::string_view> supplierDeliveries(const Supplier& s);
// Items of which signing adds one pack.
std::span<const std::string_view> supplierPackItems(const Supplier& s);
// Seconds into the day of the first delivery of the supplier at position k of the signed list.
double supplierFirstDelivery(int k);

}  // namespace pirel
