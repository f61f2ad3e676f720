/*
 * Turns a named order into one engine operation. shopOrderKnown checks the kind, the slot and
 * every id the kind needs against its content table. placeOrder refuses anything that fails that
 * check and then dispatches on the kind string. Deco slots, part-timer dismissal and perk refusals
 * are adjusted here around the call, and a capsule draw is handed back beside the result.
 */
#include "engine/evening/shop_order.hpp"

#include <algorithm>

#include "engine/content/goods.hpp"
#include "engine/content/lookup.hpp"
#include "engine/content/rooms.hpp"
#include "engine/content/staff.hpp"
#include "engine/evening/staff_mgmt.hpp"

namespace pirel {

namespace {

// Only these three kinds carry no id; every other kind has its id looked up below.
bool needsId(std::string_view what) { return what != "invest" && what != "capsule" && what != "dinner"; }

// The last part-timer of the role in hiring order: the newest hand goes first.
std::optional<std::size_t> lastHired(const GameSave& save, std::string_view role) {
  // Counting down with i-- > 0 visits every index from the back and never runs for an empty list.
  for (std::size_t i = save.alba.size(); i-- > 0;) {
    if (save.alba[i].role == role) return i;
  }
  return std::nullopt;
}

}  // namespace

bool shopOrderKnown(const ShopOrder& o) {
  if (std::find(std::begin(kShopKinds), std::end(kShopKinds), o.what) == std::end(kShopKinds)) return false;
  // The slot range is checked for every kind, so a non-deco order with a slot outside -1 to
  // kDecoSlots - 1 is unknown.
  if (o.slot < -1 || o.slot >= kDecoSlots) return false;
  const std::string_view w = o.what;
  if (!needsId(w)) return true;
  if (w == "room") return findRoom(o.id) != nullptr;
  if (w == "upgrade") return findUpgrade(o.id) != nullptr;
  if (w == "theme") return findTheme(o.id) && findRoom(o.room);
  if (w == "deco") return findDecoration(o.id) && findRoom(o.room);
  if (w == "pack" || w == "menu") return findItem(o.id) != nullptr;
  if (w == "supplier") return findSupplier(o.id) != nullptr;
  if (w == "outfit") return findOutfit(o.id) && findStaff(o.staff);
  if (w == "hire" || w == "dismiss") return findAlbaRole(o.id) != nullptr;
  // Every other kind has returned above, so only perk reaches this line.
  return findPerk(o.id) != nullptr;  // perk
}

ShopOutcome placeOrder(GameSave& save, PurchaseGuard& guard, double nowMs, const ShopOrder& o,
                       std::span<const std::string> tags, const RandomSource& rnd) {
  ShopOutcome out;
  if (!shopOrderKnown(o)) {
    out.result = OpResult::refused("");
    return out;
  }
  const std::string_view w = o.what;
  if (w == "room") out.result = buyRoom(save, guard, nowMs, o.id);
  else if (w == "upgrade") out.result = buyUpgrade(save, guard, nowMs, o.id);
  else if (w == "invest") out.result = buyInvest(save, guard, nowMs);
  else if (w == "theme") out.result = buyTheme(save, guard, nowMs, o.room, o.id);
  else if (w == "deco") {
    int slot = o.slot;
    // An automatic slot is the count already held in the room, capped at the last slot: none held
    // gives 0, one held gives 1, and a full room reuses the last slot.
    if (slot < 0) {
      const auto it = save.decos.find(o.room);
      const int held = it == save.decos.end() ? 0 : static_cast<int>(it->second.size());
      slot = std::min(held, kDecoSlots - 1);
    }
    out.result = placeDecoration(save, guard, nowMs, o.room, slot, o.id);
  } else if (w == "pack") out.result = buyPack(save, guard, nowMs, o.id, tags);
  else if (w == "supplier") out.result = signSupplier(save, guard, nowMs, o.id);
  else if (w == "menu") out.result = developMenu(save, guard, nowMs, o.id);
  else if (w == "outfit") out.result = buyOutfit(save, guard, nowMs, o.staff, o.id);
  else if (w == "dinner") out.result = holdStaffDinner(save, guard, nowMs);
  else if (w == "hire") out.result = hireAlba(save, guard, nowMs, o.id);
  else if (w == "dismiss") {
    // Dismissal names a role, not a person: the newest part-timer of that role leaves, and a role
    // with no part-timer refuses with alba.fire.
    const auto at = lastHired(save, o.id);
    out.result = at ? dismissAlba(save, *at) : OpResult::refused("alba.fire");
  } else if (w == "perk") {
    out.result = choosePerk(save, o.id);
    // choosePerk refuses with an empty key; the order gives that refusal the perk.once key.
    if (!out.result) out.result = OpResult::refused("perk.once");
  } else if (w == "capsule") {
    // The capsule machine keeps its own pace (a draw runs 900 ms); a tap during one is the screen's to ignore.
    CapsuleDraw d = drawCapsule(save, rnd);
    out.result = d.result;
    if (d.result) out.capsule = d;
  }
  return out;
}

}  // namespace pirel
