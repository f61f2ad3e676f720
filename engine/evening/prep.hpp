#pragma once
// The morning before a business day: the preview of the day's plan, low stock and restocking, the
// entry-price tier, the promotion flyer, the member day and the staff duty list.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/day/plan.hpp"
#include "engine/evening/costs.hpp"
#include "engine/evening/op_result.hpp"
#include "engine/record/game_save.hpp"
#include "engine/record/values.hpp"

namespace pirel {

// The plan the coming day will run, drawn from the same seed the day uses, so the preview never lies.
DayPlan previewPlan(const GameSave& save, const LocalDate& today);

// The fixed costs shown before opening: every room above level 0, the planned weather, no revenue or
// fines yet.
DayCosts morningCosts(const GameSave& save, std::string_view weather);

// Goods available on the coming day (`tags`: its season tags) whose stock is below half the cap,
// lowest stock first; equal stocks keep catalogue order.
std::vector<std::string_view> lowStockItems(const GameSave& save, std::span<const std::string> tags);
// Won needed to fill every low good to the cap in whole packs.
std::int64_t fullRestockCost(const GameSave& save, std::span<const std::string> tags);

struct Restock {
  OpResult result;
  int packs = 0;
  std::int64_t spent = 0;
};
// Buys packs of the low goods, lowest stock first, each up to the cap. When money does not cover the
// full restock it spends at most 60 % of it. Refuses with `ui.notEnoughMoney` when not one pack fits.
Restock restockAll(GameSave& save, std::span<const std::string> tags);

// Entry-price tier 0, 1 or 2.
OpResult setPriceTier(GameSave& save, int tier);

// Promotion flyers: offered from their story day, priced by the grade now, counted only for the day
// they were bought for.
bool promoOffered(const GameSave& save, std::string_view promo);
std::int64_t promoPriceNow(const GameSave& save, std::string_view promo);
bool promoActive(const GameSave& save, std::string_view promo);
// Tapping the active flyer refunds it; tapping another swaps to it, refunding today's flyer first,
// and when the money then still falls short the old flyer stays booked.
OpResult tapPromotion(GameSave& save, std::string_view promo);

// Member days.
inline constexpr int kMemberStory = 12;
inline constexpr int kMemberDayMembers = 10;
inline constexpr int kMemberDayGap = 7;
bool isMemberDay(const GameSave& save);
int lastMemberDay(const GameSave& save);
bool canStartMemberDay(const GameSave& save);

struct MemberDayButton {
  bool shown = false;    // membership unlocked and no hell day
  bool on = false;
  bool enabled = false;
  std::string line;      // md.on, md.d, md.need or md.wait
  int n = 0;
};
MemberDayButton memberDayButton(const GameSave& save, bool hellDay);
// Starts a member day when one can start, cancels today's (back to the previous one) when it is on.
OpResult toggleMemberDay(GameSave& save, bool hellDay);

// One row of the staff list, shared by the prep sheet and the staff sheet.
struct StaffRow {
  std::string_view id;
  bool joined = false;
  bool onDuty = false;
  bool burntOut = false;
  bool inStrike = false;   // in today's strike, whatever its answer
  int fatigue = 0;         // rounded percent
  int level = 1;
  bool toggleEnabled = false;
  std::string caption;     // burn.left, staff.tired or staff.fatigue; empty when not joined
  int n = 0;
};
StaffRow staffRow(const GameSave& save, std::string_view staff);
std::vector<StaffRow> staffList(const GameSave& save);
bool inTodaysStrike(const GameSave& save, std::string_view staff);
// Flips the on-duty flag; refused for a member who has not joined, is burnt out or is striking today.
OpResult toggleDuty(GameSave& save, std::string_view staff);

}  // namespace pirel
