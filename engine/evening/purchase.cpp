/*
 * Each buy action pairs an offer function, which runs the checks against the save without changing
 * it, with a buy function that rebuilds that offer and passes it to buyOffer together with a
 * lambda effect. buyOffer returns any refusal other than money unchanged. Otherwise it hands the
 * price to purchase, which applies the double-tap guard, checks money, deducts the cost, runs the
 * effect and opens newly unlocked rooms. The guard's timestamp is shared by every purchase given
 * the same guard. It moves only on a successful purchase. removeDecoration is the one operation
 * here that takes neither guard nor money.
 */
#include "engine/evening/purchase.hpp"

#include <algorithm>

#include "engine/content/goods.hpp"
#include "engine/content/lookup.hpp"
#include "engine/content/rooms.hpp"
#include "engine/day/plan.hpp"
#include "engine/record/progression.hpp"

namespace pirel {

namespace {

// A refused offer with price 0, where `n` carries the number that the refusal text needs.
Offer locked(std::string key, int n = 0) { return {OpResult::refused(std::move(key)), 0, n}; }

}  // namespace

OpResult purchase(GameSave& save, PurchaseGuard& guard, double nowMs, std::int64_t cost, const PurchaseEffect& effect) {
  // The guard comes before the money check. With a success at 1000 ms, a tap at 1400 returns a
  // default OpResult (400 < 500) and changes nothing, while a tap at 1500 goes on (500 is not <
  // 500).
  if (guard.lastMs && nowMs - *guard.lastMs < kPurchaseGuardMs) return {};
  if (save.money < cost) return OpResult::refused(kNotEnoughMoney);
  // The timestamp is set only after money passes, so a tap refused for money does not start the
  // 500 ms window.
  guard.lastMs = nowMs;
  save.money -= cost;
  if (effect) effect(save);
  // This runs after the effect, so a room that the new levels or story unlock opens within the
  // same purchase.
  openUnlockedRooms(save);
  return OpResult::done();
}

Offer pricedOffer(const GameSave& save, std::int64_t price) {
  // The price is kept even on refusal, so a button can show what it would cost.
  return {save.money >= price ? OpResult::done() : OpResult::refused(kNotEnoughMoney), price, 0};
}

OpResult buyOffer(GameSave& save, PurchaseGuard& guard, double nowMs, const Offer& offer, const PurchaseEffect& effect) {
  // A money refusal is let through because purchase checks money again against the live save; any
  // other refusal ends here with nothing charged.
  if (!offer.check.ok && offer.check.reason != kNotEnoughMoney) return offer.check;
  return purchase(save, guard, nowMs, offer.price, effect);
}

void addStockUncapped(GameSave& save, std::string_view item, int n) {
  int& stock = save.stock[std::string(item)];
  // Adding never pushes stock past 999, and it never lowers stock. With stock 990 and n 20 the
  // result is min(999, 1010) = 999. A stock already at 1005 stays 1005, and a negative n leaves
  // stock as it was (10 and -5 give max(10, 5) = 10). A missing entry starts at 0.
  stock = std::max(stock, std::min(kStockMax, stock + n));
}

Offer roomOffer(const GameSave& save, std::string_view room) {
  const Room* r = findRoom(room);
  if (!r) return locked("");
  // Level 0 is a room not yet open; how it opens decides whether it can be bought at all.
  const int level = roomLevel(save, room);
  if (level == 0) {
    switch (r->opens) {
      case RoomOpen::Buy:
        if (r->gradeMin > gradeOf(save)) return locked(kLockedByGrade, r->gradeMin);
        // The refusal text gets the story day after storyMin: with storyMin 3 and story 2, the
        // button shows 4.
        if (r->storyMin > save.story) return locked(kLockedByStory, r->storyMin + 1);
        return pricedOffer(save, r->cost);
      case RoomOpen::Direction: return locked("room.unlockChoice");
      case RoomOpen::Story:
      case RoomOpen::NewGame: return locked(kLockedByStory, r->storyMin + 1);
    }
  }
  // An open room's next level is priced by its current level; a nullopt cost means no level is
  // left.
  const auto cost = roomLevelCost(level);
  if (!cost) return locked(kAtMax);
  return pricedOffer(save, *cost);
}

OpResult buyRoom(GameSave& save, PurchaseGuard& guard, double nowMs, std::string_view room) {
  const std::string id(room);
  // The new level is read from the save at effect time, so an unopened room (level 0) becomes
  // level 1.
  return buyOffer(save, guard, nowMs, roomOffer(save, room), [&](GameSave& s) { s.roomLv[id] = roomLevel(s, id) + 1; });
}

UpgradeOffer upgradeOffer(const GameSave& save, std::string_view upgrade) {
  const Upgrade* u = findUpgrade(upgrade);
  if (!u) return {locked(""), false, 0};
  UpgradeOffer out;
  out.level = upLevel(save, upgrade);
  // Whether the row is listed is decided apart from whether it can be bought: research is always
  // listed, facility and decor once the story reaches minStory, and landmarks from
  // kLandmarkListStory.
  switch (u->kind) {
    case UpgradeKind::Facility:
    case UpgradeKind::Decor: out.listed = u->minStory <= save.story; break;
    case UpgradeKind::Research: out.listed = true; break;
    case UpgradeKind::Landmark: out.listed = save.story >= kLandmarkListStory; break;
  }
  // Max wins over the story lock. `costs` is indexed by the current level, so level 0 buys
  // costs[0], and with 3 levels a level of 3 is at max.
  if (out.level >= u->levels) out.offer = locked(kAtMax);
  else if (u->minStory > save.story) out.offer = locked(kLockedByStory, u->minStory + 1);
  else out.offer = pricedOffer(save, u->costs[static_cast<std::size_t>(out.level)]);
  return out;
}

OpResult buyUpgrade(GameSave& save, PurchaseGuard& guard, double nowMs, std::string_view upgrade) {
  const std::string id(upgrade);
  return buyOffer(save, guard, nowMs, upgradeOffer(save, upgrade).offer, [&](GameSave& s) { s.up[id] = upLevel(s, id) + 1; });
}

UpgradeOffer investOffer(const GameSave& save) {
  UpgradeOffer out;
  out.level = upLevel(save, "invest");
  out.listed = save.story >= kInvestMinStory;
  // Listing and the story lock share kInvestMinStory, so an unlisted row is always refused with
  // the story day after it.
  if (!out.listed) out.offer = locked(kLockedByStory, kInvestMinStory + 1);
  else if (out.level >= kInvestMaxLevel) out.offer = locked(kAtMax);
  else out.offer = pricedOffer(save, investCost(out.level));
  return out;
}

OpResult buyInvest(GameSave& save, PurchaseGuard& guard, double nowMs) {
  return buyOffer(save, guard, nowMs, investOffer(save).offer, [](GameSave& s) { s.up["invest"] = upLevel(s, "invest") + 1; });
}

Offer themeOffer(const GameSave& save, std::string_view room, std::string_view theme) {
  const Theme* t = findTheme(theme);
  // The checks run in this order: unknown ids, a closed room, the theme already in place, then
  // story and money.
  if (!t || !findRoom(room)) return locked("");
  if (!roomOpen(save, room)) return locked("ui.locked");
  const auto it = save.themes.find(std::string(room));
  if (it != save.themes.end() && it->second == theme) return locked("theme.current");
  if (t->fromStory > save.story) return locked(kLockedByStory, t->fromStory + 1);
  return pricedOffer(save, t->cost);
}

OpResult buyTheme(GameSave& save, PurchaseGuard& guard, double nowMs, std::string_view room, std::string_view theme) {
  const std::string r(room), t(theme);
  return buyOffer(save, guard, nowMs, themeOffer(save, room, theme), [&](GameSave& s) { s.themes[r] = t; });
}

// Returns nullopt for a room with no list and for a slot beyond the list's current size, so an
// empty slot below kDecoSlots reads as nullopt too.
std::optional<std::string> decorationAt(const GameSave& save, std::string_view room, int slot) {
  const auto it = save.decos.find(std::string(room));
  if (it == save.decos.end() || slot < 0 || slot >= static_cast<int>(it->second.size())) return std::nullopt;
  return it->second[static_cast<std::size_t>(slot)];
}

Offer decorationOffer(const GameSave& save, std::string_view room, int slot, std::string_view deco) {
  const Decoration* d = findDecoration(deco);
  // The slot is checked against kDecoSlots, not against the list size, so an empty slot can be
  // offered.
  if (!d || !findRoom(room) || slot < 0 || slot >= kDecoSlots) return locked("");
  if (!roomOpen(save, room)) return locked("ui.locked");
  // An empty slot is nullopt, which never equals a decoration, so it never reads as current.
  if (decorationAt(save, room, slot) == std::string(deco)) return locked("theme.current");
  if (d->fromStory > save.story) return locked(kLockedByStory, d->fromStory + 1);
  return pricedOffer(save, d->cost);
}

OpResult placeDecoration(GameSave& save, PurchaseGuard& guard, double nowMs, std::string_view room, int slot,
                         std::string_view deco) {
  const std::string r(room), d(deco);
  return buyOffer(save, guard, nowMs, decorationOffer(save, room, slot, deco), [&](GameSave& s) {
    auto& list = s.decos[r];
    // A slot past the list's end appends, so slots fill from the front. Placing in slot 1 of an
    // empty list stores the decoration at index 0.
    if (slot < static_cast<int>(list.size())) list[static_cast<std::size_t>(slot)] = d;
    else list.push_back(d);
  });
}

OpResult removeDecoration(GameSave& save, std::string_view room, int slot) {
  if (!decorationAt(save, room, slot)) return OpResult::refused("deco.empty");
  const auto it = save.decos.find(std::string(room));
  // Later decorations shift down: removing slot 0 of [a, b] leaves [b]. An emptied list is dropped
  // from the map, so decorationAt then returns nullopt.
  it->second.erase(it->second.begin() + slot);
  if (it->second.empty()) save.decos.erase(it);
  return OpResult::done();
}

Offer packOffer(const GameSave& save, std::string_view item, std::span<const std::string> tags) {
  const Item* it = findItem(item);
  if (!it) return locked("");
  if (!itemAvailable(save, item, tags)) return locked("ui.locked");
  const auto stock = save.stock.find(std::string(item));
  // A good with no stock entry counts as below the cap.
  if (stock != save.stock.end() && stock->second >= stockCap(save)) return locked(kAtMax);
  return pricedOffer(save, it->packCost);
}

OpResult buyPack(GameSave& save, PurchaseGuard& guard, double nowMs, std::string_view item,
                 std::span<const std::string> tags) {
  const Item* it = findItem(item);
  // The effect only runs once packOffer has found the item, so `it` is non-null there.
  return buyOffer(save, guard, nowMs, packOffer(save, item, tags), [&](GameSave& s) { addStock(s, it->id, it->pack); });
}

Offer supplierOffer(const GameSave& save, std::string_view supplier) {
  const Supplier* sup = findSupplier(supplier);
  if (!sup) return locked("");
  // An already signed supplier refuses, so each supplier is signed once.
  if (contains(save.suppliers, supplier)) return locked("sup.signed");
  if (sup->fromStory > save.story) return locked(kLockedByStory, sup->fromStory + 1);
  return pricedOffer(save, sup->cost);
}

OpResult signSupplier(GameSave& save, PurchaseGuard& guard, double nowMs, std::string_view supplier) {
  const Supplier* sup = findSupplier(supplier);
  return buyOffer(save, guard, nowMs, supplierOffer(save, supplier), [&](GameSave& s) {
    s.suppliers.emplace_back(sup->id);
    // One pack of each of the supplier's goods, added past stockCap but stopping at 999.
    for (const auto item : supplierPackItems(*sup)) addStockUncapped(s, item, findItem(item)->pack);
  });
}

Offer menuOffer(const GameSave& save, std::string_view item) {
  const Item* it = findItem(item);
  if (!it || it->avail != ItemAvail::Menu) return locked("");
  // A developed menu is a nonzero `up` entry under menuKey, so development happens once and then
  // reads as max.
  if (upLevel(save, menuKey(item)) > 0) return locked(kAtMax);
  if (it->menuStory > save.story) return locked(kLockedByStory, it->menuStory + 1);
  return pricedOffer(save, it->menuCost);
}

OpResult developMenu(GameSave& save, PurchaseGuard& guard, double nowMs, std::string_view item) {
  const Item* it = findItem(item);
  return buyOffer(save, guard, nowMs, menuOffer(save, item), [&](GameSave& s) {
    // The flag is set to 1 rather than raised, which matches the once-only check in menuOffer.
    s.up[menuKey(it->id)] = 1;
    addStockUncapped(s, it->id, it->pack);
  });
}

}  // namespace pirel
