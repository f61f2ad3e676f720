#pragma once
// Looking after the staff between days: the staff dinner, hiring and dismissing part-timers, perk
// picks, and outfits bought once and worn by anyone.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/staff.hpp"
#include "engine/evening/op_result.hpp"
#include "engine/evening/purchase.hpp"
#include "engine/record/game_save.hpp"

namespace pirel {

inline constexpr double kDinnerFatigueRelief = 60;

// The dinner row: held for today (the day it boosts), allowed (the 3-day wait is over), the wait left
// and the price now.
struct DinnerRow {
  bool today = false;
  bool allowed = false;
  int wait = 0;
  std::int64_t price = 0;
  std::string caption;  // party.buff, party.d or party.wait
};
DinnerRow dinnerRow(const GameSave& save);
// Every joined member's fatigue −60, and staff work 20 % faster on the day it is held for.
OpResult holdStaffDinner(GameSave& save, PurchaseGuard& guard, double nowMs);

// Part-timer places at the grade now. A grade that falls below the number hired dismisses nobody; it
// only blocks hiring.
int albaPlaces(const GameSave& save);
Offer hireOffer(const GameSave& save, std::string_view role);
OpResult hireAlba(GameSave& save, PurchaseGuard& guard, double nowMs, std::string_view role);
// Dismisses the part-timer at `index` of the hiring order; nothing is refunded.
OpResult dismissAlba(GameSave& save, std::size_t index);

// The two perks a member is offered at a perk level, in table order.
std::vector<const Perk*> perkOptions(std::string_view staff, int level);
// Adds the perk when it is one of the options of the member's pending level; silently refused
// otherwise (a dialog left open while the pending level moved on).
OpResult choosePerk(GameSave& save, std::string_view perk);

// Outfits: `of.wear` when already owned (wear it instead), locked before its story day.
Offer outfitOffer(const GameSave& save, std::string_view outfit);
// Buys the outfit and dresses the member in it.
OpResult buyOutfit(GameSave& save, PurchaseGuard& guard, double nowMs, std::string_view staff, std::string_view outfit);
// Dresses the member in an owned outfit; one outfit can be worn by several members.
OpResult wearOutfit(GameSave& save, std::string_view staff, std::string_view outfit);

}  // namespace pirel
