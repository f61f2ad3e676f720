/*
 * Holds the story-mode script as a table of 28 rows, indexed by story index. Each row gives a
 * chapter, the scene speakers, a goal and the day settings for that business day. Chapter numbers
 * rise from 1 to 4 down the table, seven rows each. storyDayAt is the guarded way in: it maps a
 * story index to a row pointer and returns nullptr outside 0..27. Each goal fills only the fields
 * its type string uses and leaves the others empty.
 */
#pragma once
// The 28 story days: what each sets for its business day (goal, weather, night opening, crowd,
// forced boiler breakdowns), the ledger card it gives and the choice asked before it.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace pirel {

// A day goal: type `t`, target `n`, and per type the rooms, item or guest type it names.
struct DayGoal {
  // Goal type string. goalProgress and goalLabel branch on it, so a new type needs a branch in
  // both. An unknown type counts 0 and is met only when n is 0 or less.
  std::string_view t;
  // Target count. The goal is met when the tracked count is at least n, except for "leaveMax",
  // which is met while the count stays at or below n. The fifth row, for example, allows at most
  // one guest to leave.
  std::int64_t n = 0;
  // Used only by "visits". The visit counts of all listed rooms are summed, so row eight needs 32
  // visits across ice and cold together.
  std::vector<std::string_view> rooms;
  // Used only by "item": the item whose served count is compared with n, as with 30 of "sikhye" on
  // row ten.
  std::string_view item;
  // Used only by "type": the guest type to count. Empty falls back to "regular", so row eighteen,
  // with no cust set, counts the same type as row sixteen.
  std::string_view cust;
  // The defaulted equality compares all five fields memberwise, with rooms compared in order.
  bool operator==(const DayGoal&) const = default;
};

// The members have no default values, so every row sets each one by name, in declaration order, as
// designated initializers require.
struct StoryDay {
  // Chapter number, 1 to 4 in the table.
  int ch;
  // The number of scene lines is speakers.size(), which is one to four in the table.
  std::vector<std::string_view> speakers;  // one per scene line: line i is text story.<s>.<i>
  DayGoal goal;
  // The table uses "mild", "rain", "hot", "cold" and "snow". seasonTags adds summer for "hot" and
  // winter for "cold" or "snow".
  std::string_view weather;
  // False for the first eight rows and true for every row from row nine on, which is the row whose
  // goal counts night guests.
  bool night;
  // The rows that set it use values from 1.2 to 1.35.
  double rush;       // guest-count crowd factor; 0 = the default 1.15
  // Only "fixes" days set it in the table, each to the same number as its fix target: 1, 2 and 3.
  int forceBreak;    // boiler breakdowns forced into the day
  // Each nonzero card number appears on only one row of the table.
  int card;          // ledger card given when the goal is first met; 0 = none
  // Two rows ask a choice: "dir" on row seventeen in chapter three, and "end" on the last row.
  std::string_view choice;  // "dir", "end" or empty
};

// This sizes the array, so the table must list exactly this many rows. Fewer initializers would
// leave trailing value-initialized rows, and more would not compile.
inline constexpr int kStoryDays = 28;

//                  ch speakers                                        goal                                                      weather night  rush  brk card choice
inline const std::array<StoryDay, kStoryDays> kStoryTable{{
    {.ch = 1, .speakers = {"yeonhwa", "yeonhwa", "milo", "milo"}, .goal = {.t = "guests", .n = 14},                                     .weather = "mild", .night = false, .rush = 0,    .forceBreak = 0, .card = 0,  .choice = ""},
    {.ch = 1, .speakers = {"taesik", "taesik"},                    .goal = {.t = "fixes", .n = 1},                                       .weather = "rain", .night = false, .rush = 0,    .forceBreak = 1, .card = 2,  .choice = ""},
    {.ch = 1, .speakers = {"bokhee", "yeonhwa"},                   .goal = {.t = "stars", .n = 2},                                       .weather = "mild", .night = false, .rush = 0,    .forceBreak = 0, .card = 0,  .choice = ""},
    {.ch = 1, .speakers = {"bokhee", "bokhee"},                    .goal = {.t = "snacks", .n = 60},                                     .weather = "mild", .night = false, .rush = 0,    .forceBreak = 0, .card = 3,  .choice = ""},
    {.ch = 1, .speakers = {"jeongim", "yeonhwa"},                  .goal = {.t = "leaveMax", .n = 1},                                    .weather = "rain", .night = false, .rush = 0,    .forceBreak = 0, .card = 4,  .choice = ""},
    {.ch = 1, .speakers = {"milo", "milo"},                        .goal = {.t = "guide", .n = 6},                                       .weather = "mild", .night = false, .rush = 0,    .forceBreak = 0, .card = 5,  .choice = ""},
    {.ch = 1, .speakers = {"yeonhwa", "yeonhwa"},                  .goal = {.t = "revenue", .n = 1100000},                               .weather = "mild", .night = false, .rush = 1.2,  .forceBreak = 0, .card = 1,  .choice = ""},
    {.ch = 2, .speakers = {"milo", "yeonhwa"},                     .goal = {.t = "visits", .n = 32, .rooms = {"ice", "cold"}},           .weather = "hot",  .night = false, .rush = 0,    .forceBreak = 0, .card = 8,  .choice = ""},
    {.ch = 2, .speakers = {"sora", "yeonhwa"},                     .goal = {.t = "night", .n = 6},                                       .weather = "hot",  .night = true,  .rush = 0,    .forceBreak = 0, .card = 0,  .choice = ""},
    {.ch = 2, .speakers = {"bokhee", "bokhee"},                    .goal = {.t = "item", .n = 30, .item = "sikhye"},                     .weather = "hot",  .night = true,  .rush = 0,    .forceBreak = 0, .card = 0,  .choice = ""},
    {.ch = 2, .speakers = {"sora", "narr"},                        .goal = {.t = "fever", .n = 4},                                       .weather = "hot",  .night = true,  .rush = 0,    .forceBreak = 0, .card = 6,  .choice = ""},
    {.ch = 2, .speakers = {"taesik", "yeonhwa"},                   .goal = {.t = "stars", .n = 3},                                       .weather = "mild", .night = true,  .rush = 0,    .forceBreak = 0, .card = 12, .choice = ""},
    {.ch = 2, .speakers = {"jeongim", "yeonhwa"},                  .goal = {.t = "cleans", .n = 42},                                     .weather = "rain", .night = true,  .rush = 0,    .forceBreak = 0, .card = 9,  .choice = ""},
    {.ch = 2, .speakers = {"yeonhwa"},                             .goal = {.t = "guests", .n = 85},                                     .weather = "hot",  .night = true,  .rush = 1.25, .forceBreak = 0, .card = 11, .choice = ""},
    {.ch = 3, .speakers = {"minjae", "minjae"},                    .goal = {.t = "revenue", .n = 1500000},                               .weather = "mild", .night = true,  .rush = 0,    .forceBreak = 0, .card = 0,  .choice = ""},
    {.ch = 3, .speakers = {"yeonhwa"},                             .goal = {.t = "type", .n = 8, .cust = "regular"},                     .weather = "rain", .night = true,  .rush = 0,    .forceBreak = 0, .card = 0,  .choice = ""},
    {.ch = 3, .speakers = {"yeonhwa"},                             .goal = {.t = "stars", .n = 2},                                       .weather = "mild", .night = true,  .rush = 0,    .forceBreak = 0, .card = 0,  .choice = "dir"},
    {.ch = 3, .speakers = {"milo"},                                .goal = {.t = "type", .n = 14},                                       .weather = "mild", .night = true,  .rush = 0,    .forceBreak = 0, .card = 7,  .choice = ""},
    {.ch = 3, .speakers = {"taesik"},                              .goal = {.t = "fixes", .n = 2},                                       .weather = "rain", .night = true,  .rush = 0,    .forceBreak = 2, .card = 13, .choice = ""},
    {.ch = 3, .speakers = {"yeonhwa"},                             .goal = {.t = "stars", .n = 3},                                       .weather = "mild", .night = true,  .rush = 0,    .forceBreak = 0, .card = 0,  .choice = ""},
    {.ch = 3, .speakers = {"minjae", "minjae"},                    .goal = {.t = "trust", .n = 1000},                                    .weather = "mild", .night = true,  .rush = 0,    .forceBreak = 0, .card = 10, .choice = ""},
    {.ch = 4, .speakers = {"taesik"},                              .goal = {.t = "visits", .n = 90, .rooms = {"hot", "charcoal", "hwangto"}}, .weather = "cold", .night = true, .rush = 0, .forceBreak = 0, .card = 0,  .choice = ""},
    {.ch = 4, .speakers = {"bokhee"},                              .goal = {.t = "snacks", .n = 150},                                    .weather = "snow", .night = true,  .rush = 0,    .forceBreak = 0, .card = 0,  .choice = ""},
    {.ch = 4, .speakers = {"taesik"},                              .goal = {.t = "fixes", .n = 3},                                       .weather = "cold", .night = true,  .rush = 0,    .forceBreak = 3, .card = 0,  .choice = ""},
    {.ch = 4, .speakers = {"milo", "yeonhwa"},                     .goal = {.t = "guests", .n = 100},                                    .weather = "snow", .night = true,  .rush = 1.35, .forceBreak = 0, .card = 0,  .choice = ""},
    {.ch = 4, .speakers = {"bokhee"},                              .goal = {.t = "fever", .n = 4},                                       .weather = "snow", .night = true,  .rush = 1.2,  .forceBreak = 0, .card = 14, .choice = ""},
    {.ch = 4, .speakers = {"yeonhwa"},                             .goal = {.t = "revenue", .n = 2300000},                               .weather = "snow", .night = true,  .rush = 1.3,  .forceBreak = 0, .card = 0,  .choice = ""},
    {.ch = 4, .speakers = {"yeonhwa"},                             .goal = {.t = "stars", .n = 2},                                       .weather = "snow", .night = true,  .rush = 0,    .forceBreak = 0, .card = 16, .choice = "end"},
}};

// The story day of a story index, or nullptr in free play (story 28 and on) or out of range.
inline const StoryDay* storyDayAt(int story) {
  // Both ends are checked, so a negative index or story 28 and beyond gives nullptr instead of
  // reading past the array.
  if (story < 0 || story >= kStoryDays) return nullptr;
  // The cast to size_t happens only after the range check, so the index is within 0..27.
  return &kStoryTable[static_cast<std::size_t>(story)];
}

}  // namespace pirel
