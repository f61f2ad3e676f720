#pragma once
// The calendar of festivals and the season tags, and the extreme-day (hell day) table.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/record/values.hpp"

namespace pirel {

struct Festival {
  std::string_view id;
  std::string_view icon;
  int fromMonth, fromDay, toMonth, toDay;  // MM-DD, inclusive; wraps over the new year when from > to
  int gift;                                // season gift in won
  double guestFactor;
};

//                              id           icon  from    to      gift   factor
inline constexpr std::array<Festival, 10> kFestivals{{
    {.id = "halloween", .icon = "🎃", .fromMonth = 10, .fromDay = 29, .toMonth = 11, .toDay = 1,  .gift = 31000, .guestFactor = 1.1},
    {.id = "pepero",    .icon = "🍫", .fromMonth = 11, .fromDay = 10, .toMonth = 11, .toDay = 11, .gift = 11110, .guestFactor = 1.05},
    {.id = "suneung",   .icon = "📚", .fromMonth = 11, .fromDay = 12, .toMonth = 11, .toDay = 20, .gift = 20000, .guestFactor = 1.1},
    {.id = "firstsnow", .icon = "❄️", .fromMonth = 12, .fromDay = 1,  .toMonth = 12, .toDay = 7,  .gift = 15000, .guestFactor = 1.1},
    {.id = "xmas",      .icon = "🎄", .fromMonth = 12, .fromDay = 20, .toMonth = 12, .toDay = 26, .gift = 50000, .guestFactor = 1.2},
    {.id = "newyear",   .icon = "🎍", .fromMonth = 12, .fromDay = 30, .toMonth = 1,  .toDay = 2,  .gift = 40000, .guestFactor = 1.15},
    {.id = "valentine", .icon = "💝", .fromMonth = 2,  .fromDay = 13, .toMonth = 2,  .toDay = 14, .gift = 21400, .guestFactor = 1.1},
    {.id = "spring",    .icon = "🌸", .fromMonth = 4,  .fromDay = 1,  .toMonth = 4,  .toDay = 10, .gift = 20000, .guestFactor = 1.05},
    {.id = "children",  .icon = "🎈", .fromMonth = 5,  .fromDay = 4,  .toMonth = 5,  .toDay = 5,  .gift = 30000, .guestFactor = 1.15},
    {.id = "summer",    .icon = "🍉", .fromMonth = 7,  .fromDay = 25, .toMonth = 8,  .toDay = 10, .gift = 25000, .guestFactor = 1.1},
}};

struct LunarHoliday {
  std::string_view id;
  std::string_view icon;
  LocalDate from, to;  // inclusive
};

// Lunar holidays by full date; each is worth kLunarGift and kLunarGuestFactor. The list ends with
// early 2028; later dates fall back to the fixed-date festivals only.
inline constexpr std::array<LunarHoliday, 4> kLunarHolidays{{
    {.id = "chuseok", .icon = "🌕", .from = {2026, 9, 24}, .to = {2026, 9, 27}},
    {.id = "seollal", .icon = "🧧", .from = {2027, 2, 5},  .to = {2027, 2, 9}},
    {.id = "chuseok", .icon = "🌕", .from = {2027, 9, 14}, .to = {2027, 9, 17}},
    {.id = "seollal", .icon = "🧧", .from = {2028, 1, 25}, .to = {2028, 1, 28}},
}};
inline constexpr int kLunarGift = 50000;
inline constexpr double kLunarGuestFactor = 1.2;

struct FestivalOn {
  std::string_view id;
  std::string_view icon;
  int gift;
  double guestFactor;
};

// The festival on a local date, lunar holidays first; nothing on an ordinary day.
std::optional<FestivalOn> festivalOn(const LocalDate& date);
// A business day opened at 23:59 or 00:00 on the local clock finds the midnight easter egg.
bool midnightOpening(int hour, int minute);
// Season tags for the day's weather and date, in the order they are added, without duplicates.
std::vector<std::string> seasonTags(std::string_view weather, const LocalDate& date);

struct HellKind {
  std::string_view id;
  double guests;      // guest count factor
  double patience;    // request patience factor
  double dirt;        // dirt factor
  double boiler;      // boiler wear factor
  int breaks;         // extra planned breakdowns
};

inline constexpr std::array<HellKind, 3> kHellKinds{{
    {.id = "holiday",   .guests = 1.8,  .patience = 0.75, .dirt = 1.2, .boiler = 1.2, .breaks = 0},
    {.id = "coldwave",  .guests = 1.45, .patience = 0.8,  .dirt = 1,   .boiler = 2,   .breaks = 2},
    {.id = "crackdown", .guests = 1.5,  .patience = 0.75, .dirt = 1.5, .boiler = 1,   .breaks = 0},
}};

// The row of a hell kind; nullptr for none or an unknown kind.
const HellKind* findHellKind(std::string_view id);

}  // namespace pirel
