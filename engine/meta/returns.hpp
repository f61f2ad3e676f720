#pragma once
// Gifts for coming back: the seven-day attendance gift, the vending machine's earnings while away
// and the welcome-back gift after three days or more.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/meta/clock.hpp"
#include "engine/record/game_save.hpp"

namespace pirel {

struct StockGift {
  std::string_view item;
  int n = 0;
};

struct AttendanceGift {
  std::int64_t money = 0;
  int trust = 0;
  std::array<StockGift, 2> stock{};
  std::string_view image;
};

inline constexpr std::array<AttendanceGift, 7> kAttendanceGifts{{
    {.money = 10000, .trust = 0,  .stock = {},                                 .image = "it_coin"},
    {.money = 0,     .trust = 0,  .stock = {{{"egg", 10}, {"sikhye", 5}}},     .image = "it_egg"},
    {.money = 20000, .trust = 0,  .stock = {},                                 .image = "it_coin"},
    {.money = 0,     .trust = 5,  .stock = {},                                 .image = "it_heart"},
    {.money = 0,     .trust = 0,  .stock = {{{"sikhye", 10}, {"towel", 10}}},  .image = "it_egg"},
    {.money = 40000, .trust = 0,  .stock = {},                                 .image = "it_coin"},
    {.money = 80000, .trust = 10, .stock = {},                                 .image = "it_gift"},
}};

struct AttendanceState {
  bool canClaim = false;
  int index = 0;          // cell 0..6 of the seven-day cycle
  bool continues = false; // the last claim was yesterday
  bool operator==(const AttendanceState&) const = default;
};

AttendanceState attendanceState(const GameSave& save, const LocalDate& today);
// Claims today's gift; false when already claimed today. The caller runs the achievement sweep.
bool claimAttendance(GameSave& save, const LocalDate& today);

// The vending machine's earnings since `lastSeen` (at most 8 hours; nothing under a quarter hour).
std::int64_t vendingEarnings(const GameSave& save, double nowMs);
// Pays them and stamps `lastSeen`; returns what was paid.
std::int64_t claimVending(GameSave& save, double nowMs);
// Pays earnings worked out earlier. The arrival after Continue reckons every gift from the same
// `lastSeen`, but each claim saves, and saving stamps `lastSeen` anew.
void payVending(GameSave& save, std::int64_t earnings, double nowMs);

struct ComebackGift {
  int days = 0;
  std::int64_t money = 0;
  int spins = 0;
  bool operator==(const ComebackGift&) const = default;
};

inline constexpr int kComebackDays = 3;
inline constexpr int kComebackStock = 10;  // of egg, sikhye and towel

std::optional<ComebackGift> comebackGift(const GameSave& save, double nowMs);
// Pays the gift (money, spins, stock) and stamps `comeLast`; false when none is due.
bool claimComeback(GameSave& save, double nowMs);
// Pays a gift reckoned earlier (see payVending).
void payComeback(GameSave& save, const ComebackGift& gift, double nowMs);

}  // namespace pirel
