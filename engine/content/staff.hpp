#pragma once
// The people who work in the bathhouse and what is bought for them: staff, entry-price tiers,
// part-timer roles and slots, perks, outfits and capsule souvenirs.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace pirel {

struct Staff {
  std::string_view id;
  int wage;       // daily wage in won
  int joinStory;  // works once story >= this
  bool onInNewGame;
};

inline constexpr std::array<Staff, 3> kStaff{{
    {.id = "taesik", .wage = 15000, .joinStory = 1,  .onInNewGame = true},
    {.id = "bokhee", .wage = 12000, .joinStory = 0,  .onInNewGame = true},
    {.id = "sora",   .wage = 13000, .joinStory = 10, .onInNewGame = false},
}};

const Staff* findStaff(std::string_view id);

struct PriceTier {
  int price;            // entry price in won before grade and investment
  double guestFactor;   // guest count factor
  int startMood;        // mood on arrival
  int starShift;        // three-star threshold shift
};

inline constexpr std::array<PriceTier, 3> kPriceTiers{{
    {.price = 8000,  .guestFactor = 1.15, .startMood = 6,  .starShift = -3},
    {.price = 10000, .guestFactor = 1,    .startMood = 0,  .starShift = 0},
    {.price = 13000, .guestFactor = 0.82, .startMood = -6, .starShift = 5},
}};

// round(tier price x (1 + 0.04 x (grade - 1) + 0.02 x invest) / 100) x 100
int entryPrice(int tier, int grade, int investLevel);

struct AlbaRole {
  std::string_view id;
  int wage;
  int hireCost;
  int every;  // seconds between actions; 0 = no periodic action
  int fromStory;
};

inline constexpr std::array<AlbaRole, 5> kAlbaRoles{{
    {.id = "cleaner",  .wage = 9000,  .hireCost = 100000, .every = 7, .fromStory = 1},
    {.id = "server",   .wage = 10000, .hireCost = 125000, .every = 8, .fromStory = 2},
    {.id = "laundry",  .wage = 9000,  .hireCost = 100000, .every = 5, .fromStory = 3},
    {.id = "guide",    .wage = 9000,  .hireCost = 100000, .every = 6, .fromStory = 5},
    {.id = "scrubber", .wage = 18000, .hireCost = 200000, .every = 0, .fromStory = 12},
}};

const AlbaRole* findAlbaRole(std::string_view id);
inline constexpr int kMaxAlba = 6;
// Part-timer slots at grades 1..5: 1, 2, 3, 4, 6.
int albaSlots(int grade);

struct Perk {
  std::string_view id;
  std::string_view staff;
  int level;
  std::string_view icon;
};

inline constexpr std::array<int, 3> kPerkLevels{3, 5, 8};
inline constexpr int kMaxStaffLevel = 10;

inline constexpr std::array<Perk, 18> kPerks{{
    {.id = "tk_keeper", .staff = "taesik", .level = 3, .icon = "🔥"},
    {.id = "tk_guard",  .staff = "taesik", .level = 3, .icon = "🛡️"},
    {.id = "tk_master", .staff = "taesik", .level = 5, .icon = "🔧"},
    {.id = "tk_heat",   .staff = "taesik", .level = 5, .icon = "♨️"},
    {.id = "bh_fast",   .staff = "bokhee", .level = 3, .icon = "⚡"},
    {.id = "bh_warm",   .staff = "bokhee", .level = 3, .icon = "💛"},
    {.id = "bh_rescue", .staff = "bokhee", .level = 5, .icon = "🆘"},
    {.id = "bh_shop",   .staff = "bokhee", .level = 5, .icon = "🛍️"},
    {.id = "sr_clean",  .staff = "sora",   .level = 3, .icon = "🧽"},
    {.id = "sr_guide",  .staff = "sora",   .level = 3, .icon = "🙋"},
    {.id = "sr_allday", .staff = "sora",   .level = 5, .icon = "☀️"},
    {.id = "sr_wash",   .staff = "sora",   .level = 5, .icon = "🧺"},
    {.id = "tk_iron",   .staff = "taesik", .level = 8, .icon = "💪"},
    {.id = "tk_eco",    .staff = "taesik", .level = 8, .icon = "🌱"},
    {.id = "bh_iron",   .staff = "bokhee", .level = 8, .icon = "💪"},
    {.id = "bh_tip",    .staff = "bokhee", .level = 8, .icon = "💰"},
    {.id = "sr_iron",   .staff = "sora",   .level = 8, .icon = "💪"},
    {.id = "sr_spark",  .staff = "sora",   .level = 8, .icon = "✨"},
}};

const Perk* findPerk(std::string_view id);
// The "Tireless" perk of a staff member (tk_iron, bh_iron, sr_iron).
std::string_view tirelessPerk(std::string_view staff);

struct Outfit {
  std::string_view id;
  std::int64_t cost;
  std::string_view icon;
  int fromStory;
};

inline constexpr std::array<Outfit, 6> kOutfits{{
    {.id = "basic",   .cost = 0,       .icon = "👕", .fromStory = 0},
    {.id = "sports",  .cost = 150000,  .icon = "🎽", .fromStory = 3},
    {.id = "hanbok",  .cost = 300000,  .icon = "🎎", .fromStory = 6},
    {.id = "padding", .cost = 250000,  .icon = "🧥", .fromStory = 9},
    {.id = "suit",    .cost = 600000,  .icon = "🎩", .fromStory = 14},
    {.id = "idol",    .cost = 1500000, .icon = "🌟", .fromStory = 21},
}};

const Outfit* findOutfit(std::string_view id);

struct Capsule {
  std::string_view id;
  std::string_view icon;
  int rarity;  // 0 Common, 1 Rare, 2 Epic, 3 Legendary
};

inline constexpr std::array<Capsule, 24> kCapsules{{
    {.id = "egg",     .icon = "🥚", .rarity = 0},
    {.id = "sikhye",  .icon = "🧃", .rarity = 0},
    {.id = "towel",   .icon = "🧣", .rarity = 0},
    {.id = "slipper", .icon = "🩴", .rarity = 0},
    {.id = "key",     .icon = "🔑", .rarity = 0},
    {.id = "bucket",  .icon = "🪣", .rarity = 0},
    {.id = "comb",    .icon = "🪮", .rarity = 0},
    {.id = "fan",     .icon = "🪭", .rarity = 0},
    {.id = "soap",    .icon = "🧼", .rarity = 0},
    {.id = "banana",  .icon = "🍌", .rarity = 0},
    {.id = "sheep",   .icon = "🐑", .rarity = 1},
    {.id = "lamp",    .icon = "🏮", .rarity = 1},
    {.id = "mitt",    .icon = "🧤", .rarity = 1},
    {.id = "radio",   .icon = "📻", .rarity = 1},
    {.id = "cat",     .icon = "🐈", .rarity = 1},
    {.id = "ramen",   .icon = "🍜", .rarity = 1},
    {.id = "stamp",   .icon = "📮", .rarity = 1},
    {.id = "kettle",  .icon = "🫖", .rarity = 2},
    {.id = "boiler",  .icon = "⚙️", .rarity = 2},
    {.id = "medal",   .icon = "🏅", .rarity = 2},
    {.id = "tiger",   .icon = "🐯", .rarity = 2},
    {.id = "goldegg", .icon = "🌟", .rarity = 3},
    {.id = "crown",   .icon = "👑", .rarity = 3},
    {.id = "dragon",  .icon = "🐉", .rarity = 3},
}};

const Capsule* findCapsule(std::string_view id);
// Draw odds of rarities 0..3.
inline constexpr std::array<double, 4> kCapsuleOdds{0.62, 0.27, 0.09, 0.02};
// 40000 x grade
std::int64_t capsuleCost(int grade);
// round(0.3 x cost): what a duplicate refunds.
std::int64_t capsuleRefund(std::int64_t cost);
// The rarity a uniform number u in [0, 1) picks: walk the odds, taking the first whose odds exceed
// what remains of u; the last rarity if none does.
int capsuleRarityFor(double u);

}  // namespace pirel
