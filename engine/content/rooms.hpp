#pragma once
// Facilities: rooms, room levels, upgrades and landmarks, the neighbourhood investment, interior
// themes and decorations. Constant data; the record refers to rows by id.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace pirel {

// How a room comes to be open.
enum class RoomOpen : std::uint8_t {
  NewGame,    // open at level 1 in a new record
  Story,      // opens itself once story >= storyMin
  Direction,  // opens itself once the chapter-3 direction equals `dir`
  Buy,        // bought in the facilities sheet, offered from story `storyMin` or grade `gradeMin`
};

struct Room {
  std::string_view id;
  int floor;
  int lo, hi;       // ideal band in degrees C (right temperature within lo-0.5 .. hi+0.5)
  int cap;          // base guest places
  bool heated;
  RoomOpen opens;
  int storyMin;     // Story: opening story; Buy: offered from this story index (0 = always)
  std::string_view dir;  // Direction: "local" or "family"
  std::int64_t cost;     // Buy: price in won
  int gradeMin;          // Buy: offered from this grade (0 = no grade condition)
  int stay;              // base seconds a guest stays inside
  int fee;               // won per guest taking a place
  std::string_view needs;  // part-timer role that must be hired for the room to be used
};

// Room catalogue in table order: the day's open rooms, guests' choices and the facilities list walk it.
//                 id             fl  lo  hi cap heated opens               story dir       cost     grade stay fee    needs
inline constexpr std::array<Room, 25> kRooms{{
    {.id = "hot",         .floor = 1, .lo = 40, .hi = 43, .cap = 4, .heated = true,  .opens = RoomOpen::NewGame,   .storyMin = 0,  .dir = "",       .cost = 0,       .gradeMin = 0, .stay = 11, .fee = 0,     .needs = ""},
    {.id = "cold",        .floor = 1, .lo = 16, .hi = 20, .cap = 3, .heated = false, .opens = RoomOpen::NewGame,   .storyMin = 0,  .dir = "",       .cost = 0,       .gradeMin = 0, .stay = 8,  .fee = 0,     .needs = ""},
    {.id = "outdoor",     .floor = 1, .lo = 38, .hi = 41, .cap = 4, .heated = true,  .opens = RoomOpen::Direction, .storyMin = 0,  .dir = "local",  .cost = 0,       .gradeMin = 0, .stay = 12, .fee = 0,     .needs = ""},
    {.id = "diner",       .floor = 1, .lo = 22, .hi = 27, .cap = 4, .heated = true,  .opens = RoomOpen::Story,     .storyMin = 3,  .dir = "",       .cost = 0,       .gradeMin = 0, .stay = 10, .fee = 0,     .needs = ""},
    {.id = "hwangto",     .floor = 2, .lo = 55, .hi = 65, .cap = 4, .heated = true,  .opens = RoomOpen::Story,     .storyMin = 2,  .dir = "",       .cost = 0,       .gradeMin = 0, .stay = 12, .fee = 0,     .needs = ""},
    {.id = "salt",        .floor = 2, .lo = 50, .hi = 60, .cap = 3, .heated = true,  .opens = RoomOpen::Buy,       .storyMin = 0,  .dir = "",       .cost = 225000,  .gradeMin = 0, .stay = 12, .fee = 0,     .needs = ""},
    {.id = "ice",         .floor = 2, .lo = 0,  .hi = 6,  .cap = 2, .heated = false, .opens = RoomOpen::Story,     .storyMin = 7,  .dir = "",       .cost = 0,       .gradeMin = 0, .stay = 8,  .fee = 0,     .needs = ""},
    {.id = "charcoal",    .floor = 2, .lo = 70, .hi = 85, .cap = 3, .heated = true,  .opens = RoomOpen::Buy,       .storyMin = 0,  .dir = "",       .cost = 450000,  .gradeMin = 0, .stay = 11, .fee = 0,     .needs = ""},
    {.id = "rest",        .floor = 2, .lo = 23, .hi = 27, .cap = 6, .heated = true,  .opens = RoomOpen::NewGame,   .storyMin = 0,  .dir = "",       .cost = 0,       .gradeMin = 0, .stay = 14, .fee = 0,     .needs = ""},
    {.id = "sleep",       .floor = 2, .lo = 21, .hi = 25, .cap = 4, .heated = true,  .opens = RoomOpen::Story,     .storyMin = 10, .dir = "",       .cost = 0,       .gradeMin = 0, .stay = 18, .fee = 0,     .needs = ""},
    {.id = "kids",        .floor = 2, .lo = 24, .hi = 28, .cap = 5, .heated = true,  .opens = RoomOpen::Direction, .storyMin = 0,  .dir = "family", .cost = 0,       .gradeMin = 0, .stay = 13, .fee = 0,     .needs = ""},
    {.id = "massage",     .floor = 3, .lo = 22, .hi = 26, .cap = 3, .heated = true,  .opens = RoomOpen::Buy,       .storyMin = 4,  .dir = "",       .cost = 300000,  .gradeMin = 0, .stay = 12, .fee = 3000,  .needs = ""},
    {.id = "gym",         .floor = 3, .lo = 18, .hi = 23, .cap = 4, .heated = false, .opens = RoomOpen::Buy,       .storyMin = 5,  .dir = "",       .cost = 250000,  .gradeMin = 0, .stay = 12, .fee = 0,     .needs = ""},
    {.id = "karaoke",     .floor = 3, .lo = 22, .hi = 26, .cap = 2, .heated = true,  .opens = RoomOpen::Buy,       .storyMin = 6,  .dir = "",       .cost = 350000,  .gradeMin = 0, .stay = 14, .fee = 2000,  .needs = ""},
    {.id = "theater",     .floor = 3, .lo = 22, .hi = 26, .cap = 8, .heated = true,  .opens = RoomOpen::Buy,       .storyMin = 8,  .dir = "",       .cost = 400000,  .gradeMin = 0, .stay = 18, .fee = 0,     .needs = ""},
    {.id = "pc",          .floor = 3, .lo = 20, .hi = 25, .cap = 4, .heated = true,  .opens = RoomOpen::Buy,       .storyMin = 9,  .dir = "",       .cost = 350000,  .gradeMin = 0, .stay = 16, .fee = 2000,  .needs = ""},
    {.id = "arcade",      .floor = 3, .lo = 21, .hi = 26, .cap = 3, .heated = true,  .opens = RoomOpen::Buy,       .storyMin = 3,  .dir = "",       .cost = 275000,  .gradeMin = 0, .stay = 12, .fee = 1000,  .needs = ""},
    {.id = "pingpong",    .floor = 3, .lo = 18, .hi = 24, .cap = 2, .heated = false, .opens = RoomOpen::Buy,       .storyMin = 5,  .dir = "",       .cost = 225000,  .gradeMin = 0, .stay = 12, .fee = 2000,  .needs = ""},
    {.id = "billiards",   .floor = 3, .lo = 20, .hi = 25, .cap = 2, .heated = true,  .opens = RoomOpen::Buy,       .storyMin = 7,  .dir = "",       .cost = 375000,  .gradeMin = 0, .stay = 14, .fee = 3000,  .needs = ""},
    {.id = "nail",        .floor = 3, .lo = 22, .hi = 26, .cap = 2, .heated = true,  .opens = RoomOpen::Buy,       .storyMin = 10, .dir = "",       .cost = 450000,  .gradeMin = 0, .stay = 14, .fee = 10000, .needs = ""},
    {.id = "foodcourt",   .floor = 4, .lo = 22, .hi = 27, .cap = 8, .heated = true,  .opens = RoomOpen::Buy,       .storyMin = 0,  .dir = "",       .cost = 1100000, .gradeMin = 4, .stay = 12, .fee = 0,     .needs = ""},
    {.id = "hanjeungmak", .floor = 4, .lo = 80, .hi = 95, .cap = 5, .heated = true,  .opens = RoomOpen::Buy,       .storyMin = 0,  .dir = "",       .cost = 1300000, .gradeMin = 4, .stay = 12, .fee = 0,     .needs = ""},
    {.id = "pool",        .floor = 4, .lo = 28, .hi = 31, .cap = 8, .heated = true,  .opens = RoomOpen::Buy,       .storyMin = 0,  .dir = "",       .cost = 1750000, .gradeMin = 5, .stay = 16, .fee = 0,     .needs = ""},
    {.id = "skyspa",      .floor = 4, .lo = 39, .hi = 42, .cap = 6, .heated = true,  .opens = RoomOpen::Buy,       .storyMin = 0,  .dir = "",       .cost = 2000000, .gradeMin = 5, .stay = 16, .fee = 5000,  .needs = ""},
    {.id = "scrub",       .floor = 1, .lo = 38, .hi = 42, .cap = 2, .heated = true,  .opens = RoomOpen::Buy,       .storyMin = 12, .dir = "",       .cost = 500000,  .gradeMin = 0, .stay = 14, .fee = 15000, .needs = "scrubber"},
}};

const Room* findRoom(std::string_view id);

// Round(midpoint of the ideal band): the new-game set temperature.
int roomDefaultSet(const Room& room);
// Rooms whose band starts at 35 C or more count as hot rooms (fainting).
bool isHotRoom(const Room& room);
// Walking time to the room's floor in seconds.
double roomWalkTime(const Room& room);

inline constexpr int kRoomMaxLevel = 4;
// Cost of raising a room from `level` (1, 2, 3); none at the maximum or outside the range.
std::optional<std::int64_t> roomLevelCost(int level);

enum class UpgradeKind : std::uint8_t { Facility, Decor, Research, Landmark };

struct Upgrade {
  std::string_view id;
  std::array<std::int64_t, 3> costs;  // cost of level 1, 2, 3; only the first `levels` are used
  int levels;                         // number of levels that can be bought
  int minStory;                       // 0 = no story condition
  UpgradeKind kind;
  std::string_view icon;              // research items only
};

// Upgrade catalogue in table order.
inline constexpr std::array<Upgrade, 25> kUpgrades{{
    {.id = "boiler",    .costs = {200000, 450000, 900000},  .levels = 3, .minStory = 0,  .kind = UpgradeKind::Facility, .icon = ""},
    {.id = "mop",       .costs = {100000, 300000, 0},       .levels = 2, .minStory = 0,  .kind = UpgradeKind::Facility, .icon = ""},
    {.id = "fridge",    .costs = {125000, 350000, 0},       .levels = 2, .minStory = 0,  .kind = UpgradeKind::Facility, .icon = ""},
    {.id = "soup",      .costs = {0, 0, 0},                 .levels = 1, .minStory = 3,  .kind = UpgradeKind::Facility, .icon = ""},
    {.id = "ramen",     .costs = {175000, 0, 0},            .levels = 1, .minStory = 7,  .kind = UpgradeKind::Facility, .icon = ""},
    {.id = "sign",      .costs = {150000, 400000, 0},       .levels = 2, .minStory = 5,  .kind = UpgradeKind::Facility, .icon = ""},
    {.id = "locker",    .costs = {150000, 375000, 0},       .levels = 2, .minStory = 0,  .kind = UpgradeKind::Facility, .icon = ""},
    {.id = "vending",   .costs = {250000, 600000, 1300000}, .levels = 3, .minStory = 0,  .kind = UpgradeKind::Facility, .icon = ""},
    {.id = "clock",     .costs = {75000, 0, 0},             .levels = 1, .minStory = 0,  .kind = UpgradeKind::Decor,    .icon = ""},
    {.id = "plants",    .costs = {125000, 0, 0},            .levels = 1, .minStory = 0,  .kind = UpgradeKind::Decor,    .icon = ""},
    {.id = "lamps",     .costs = {200000, 0, 0},            .levels = 1, .minStory = 0,  .kind = UpgradeKind::Decor,    .icon = ""},
    {.id = "mural",     .costs = {400000, 0, 0},            .levels = 1, .minStory = 14, .kind = UpgradeKind::Decor,    .icon = ""},
    {.id = "washer",    .costs = {900000, 0, 0},            .levels = 1, .minStory = 5,  .kind = UpgradeKind::Research, .icon = "🧺"},
    {.id = "thermo",    .costs = {1200000, 0, 0},           .levels = 1, .minStory = 6,  .kind = UpgradeKind::Research, .icon = "🌡️"},
    {.id = "tile",      .costs = {1500000, 0, 0},           .levels = 1, .minStory = 8,  .kind = UpgradeKind::Research, .icon = "🧼"},
    {.id = "grpdesk",   .costs = {2500000, 0, 0},           .levels = 1, .minStory = 9,  .kind = UpgradeKind::Research, .icon = "🚌"},
    {.id = "bell",      .costs = {2000000, 0, 0},           .levels = 1, .minStory = 10, .kind = UpgradeKind::Research, .icon = "🔔"},
    {.id = "nightlamp", .costs = {1800000, 0, 0},           .levels = 1, .minStory = 10, .kind = UpgradeKind::Research, .icon = "🌙"},
    {.id = "lounge",    .costs = {3000000, 0, 0},           .levels = 1, .minStory = 12, .kind = UpgradeKind::Research, .icon = "🥂"},
    {.id = "steam",     .costs = {4000000, 0, 0},           .levels = 1, .minStory = 16, .kind = UpgradeKind::Research, .icon = "♨️"},
    {.id = "lm_neon",   .costs = {5000000, 0, 0},           .levels = 1, .minStory = 14, .kind = UpgradeKind::Landmark, .icon = ""},
    {.id = "lm_garden", .costs = {15000000, 0, 0},          .levels = 1, .minStory = 21, .kind = UpgradeKind::Landmark, .icon = ""},
    {.id = "lm_museum", .costs = {40000000, 0, 0},          .levels = 1, .minStory = 28, .kind = UpgradeKind::Landmark, .icon = ""},
    {.id = "lm_sky",    .costs = {100000000, 0, 0},         .levels = 1, .minStory = 28, .kind = UpgradeKind::Landmark, .icon = ""},
    {.id = "lm_expo",   .costs = {300000000, 0, 0},         .levels = 1, .minStory = 28, .kind = UpgradeKind::Landmark, .icon = ""},
}};

const Upgrade* findUpgrade(std::string_view id);
// Landmarks are listed in the facilities sheet from this story on.
inline constexpr int kLandmarkListStory = 14;

// Neighbourhood investment (`up.invest`), offered from story 14, levels 0..50.
inline constexpr int kInvestMinStory = 14;
inline constexpr int kInvestMaxLevel = 50;
// Cost of the next level from `level`: round(500000 x 1.6^level / 10000) x 10000.
std::int64_t investCost(int level);

struct Theme {
  std::string_view id;
  std::int64_t cost;
  std::string_view icon;
  int fromStory;
};

inline constexpr std::array<Theme, 4> kThemes{{
    {.id = "cypress", .cost = 200000, .icon = "🌲", .fromStory = 2},
    {.id = "hanok",   .cost = 250000, .icon = "🏯", .fromStory = 4},
    {.id = "marble",  .cost = 350000, .icon = "🏛️", .fromStory = 6},
    {.id = "neon",    .cost = 300000, .icon = "🌈", .fromStory = 8},
}};

const Theme* findTheme(std::string_view id);
// Mood per second a guest gains in a themed room at the right temperature.
inline constexpr double kThemeMoodPerSec = 0.3;

struct Decoration {
  std::string_view id;
  std::int64_t cost;
  std::string_view icon;
  int fromStory;
  double mood;  // mood per second in the room at the right temperature
};

inline constexpr std::array<Decoration, 8> kDecorations{{
    {.id = "plant",    .cost = 60000,  .icon = "🪴", .fromStory = 1,  .mood = 0.08},
    {.id = "lantern",  .cost = 80000,  .icon = "🏮", .fromStory = 2,  .mood = 0.1},
    {.id = "bamboo",   .cost = 100000, .icon = "🎋", .fromStory = 4,  .mood = 0.11},
    {.id = "candle",   .cost = 120000, .icon = "🕯️", .fromStory = 5,  .mood = 0.12},
    {.id = "screen",   .cost = 150000, .icon = "🖼️", .fromStory = 6,  .mood = 0.13},
    {.id = "fish",     .cost = 220000, .icon = "🐠", .fromStory = 8,  .mood = 0.15},
    {.id = "statue",   .cost = 320000, .icon = "🗿", .fromStory = 12, .mood = 0.17},
    {.id = "fountain", .cost = 500000, .icon = "⛲", .fromStory = 16, .mood = 0.2},
}};

const Decoration* findDecoration(std::string_view id);
inline constexpr int kMaxDecosPerRoom = 2;
// Extra mood per second when a room holds two decorations and has a theme.
inline constexpr double kDecoHarmonyBonus = 0.1;

}  // namespace pirel
