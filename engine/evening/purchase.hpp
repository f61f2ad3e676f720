#pragma once
// The one purchase rule of every between-days sheet, and the purchases of the facilities, snack-bar,
// room-style and decoration sheets. Each purchase has an offer (what the button shows and whether a tap
// would go through now) and the operation itself, which checks the same way and then acts, so a
// button's state and the operation's refusal always agree.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/evening/op_result.hpp"
#include "engine/record/game_save.hpp"

namespace pirel {

// A fast double tap must buy once: a purchase within 500 ms of the last successful one, from any
// sheet, is ignored. The screen keeps one guard for all its sheets and passes the wall clock.
struct PurchaseGuard {
  std::optional<double> lastMs;
};
inline constexpr double kPurchaseGuardMs = 500;

using PurchaseEffect = std::function<void(GameSave&)>;

// Takes the cost, applies the effect and opens whatever the record now unlocks. Refuses silently
// inside the guard and with `ui.notEnoughMoney` when money is short; nothing changes then. The caller
// saves, awards achievements and redraws.
OpResult purchase(GameSave& save, PurchaseGuard& guard, double nowMs, std::int64_t cost, const PurchaseEffect& effect);

// What a buy button shows: whether a tap would buy now (money included), the price, and for a
// refusal the number its text needs (the story day of `room.unlockAt`, the grade of `room.needGrade`).
struct Offer {
  OpResult check;
  std::int64_t price = 0;
  int n = 0;
};

// An offer that only money stands in the way of.
Offer pricedOffer(const GameSave& save, std::int64_t price);
// The purchase behind an offer: a refusal other than money stops here; money and the double-tap guard
// are the purchase rule's.
OpResult buyOffer(GameSave& save, PurchaseGuard& guard, double nowMs, const Offer& offer, const PurchaseEffect& effect);

// Stock added outside the cap (signing, developing a menu) still stops where the record can hold it.
inline constexpr int kStockMax = 999;
void addStockUncapped(GameSave& save, std::string_view item, int n);

// Rooms: unlocking a priced room, or raising an open room's level. A locked room refuses with
// `room.needGrade`, `room.unlockAt` or `room.unlockChoice`; a room at level 4 with `ui.max`.
Offer roomOffer(const GameSave& save, std::string_view room);
OpResult buyRoom(GameSave& save, PurchaseGuard& guard, double nowMs, std::string_view room);

// Upgrades of every kind (facility, decor, research, landmark): the next level. `listed` says
// whether the facilities sheet shows the row at all.
struct UpgradeOffer {
  Offer offer;
  bool listed = false;
  int level = 0;
};
UpgradeOffer upgradeOffer(const GameSave& save, std::string_view upgrade);
OpResult buyUpgrade(GameSave& save, PurchaseGuard& guard, double nowMs, std::string_view upgrade);

// The neighbourhood investment, listed from story 14.
UpgradeOffer investOffer(const GameSave& save);
OpResult buyInvest(GameSave& save, PurchaseGuard& guard, double nowMs);

// Room interiors: a theme replaces the old one without refund.
Offer themeOffer(const GameSave& save, std::string_view room, std::string_view theme);
OpResult buyTheme(GameSave& save, PurchaseGuard& guard, double nowMs, std::string_view room, std::string_view theme);

// Decorations: two slots per room that fill from the first place. Placing replaces what stands in the
// slot, removing drops it; neither refunds.
inline constexpr int kDecoSlots = 2;
std::optional<std::string> decorationAt(const GameSave& save, std::string_view room, int slot);
Offer decorationOffer(const GameSave& save, std::string_view room, int slot, std::string_view deco);
OpResult placeDecoration(GameSave& save, PurchaseGuard& guard, double nowMs, std::string_view room, int slot,
                         std::string_view deco);
OpResult removeDecoration(GameSave& save, std::string_view room, int slot);

// Snack bar: one pack of a good available on the coming day (`tags` are its season tags), refused
// with `ui.max` while the stock is at or above the cap.
Offer packOffer(const GameSave& save, std::string_view item, std::span<const std::string> tags);
OpResult buyPack(GameSave& save, PurchaseGuard& guard, double nowMs, std::string_view item,
                 std::span<const std::string> tags);

// Supply contracts: signing adds one pack of each of the supplier's goods, past the cap.
Offer supplierOffer(const GameSave& save, std::string_view supplier);
OpResult signSupplier(GameSave& save, PurchaseGuard& guard, double nowMs, std::string_view supplier);

// Menu development: makes the good available and adds one pack of it, past the cap.
Offer menuOffer(const GameSave& save, std::string_view item);
OpResult developMenu(GameSave& save, PurchaseGuard& guard, double nowMs, std::string_view item);

}  // namespace pirel
