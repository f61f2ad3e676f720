#pragma once
// The day's running costs and the membership settlement: money rules shared by the settlement, the
// morning preview and the closed day.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/day/session.hpp"
#include "engine/record/game_save.hpp"

namespace pirel {

struct DayCosts {
  std::int64_t fuel = 0;
  std::int64_t rent = 0;   // rent, maintenance and card fees, plus the day's fines
  std::int64_t wages = 0;  // staff and part-timer wages plus supplier fees
  std::int64_t total = 0;
  bool operator==(const DayCosts&) const = default;
};

// What the cost rule reads besides the record: the rooms open that day, the weather, and the day's
// revenue and fines (0 for the morning preview and the closed day).
struct CostInput {
  std::span<const std::string_view> open;
  std::string_view weather = "mild";
  std::int64_t revenue = 0;
  std::int64_t fines = 0;
};

DayCosts dayCosts(const GameSave& save, const CostInput& in);
DayCosts dayCosts(const GameSave& save, const DaySession& s);

inline constexpr int kMembersFromStory = 12;
inline constexpr std::int64_t kMemberFee = 50000;
inline constexpr std::int64_t kMemberRefund = 25000;

struct MemberDayResult {
  int n = 0, ok = 0, bad = 0;
  bool win = false;
  std::int64_t bonus = 0;
  bool operator==(const MemberDayResult&) const = default;
};

struct MemberSettlement {
  int join = 0, quit = 0;
  std::int64_t fee = 0, refund = 0;
  std::optional<MemberDayResult> md;
  bool operator==(const MemberSettlement&) const = default;
};

int memberCap(const GameSave& save);
MemberDayResult memberDayResult(const DaySession& s, int stars);
MemberSettlement memberSettlement(const GameSave& save, const DaySession& s, int stars);

}  // namespace pirel
