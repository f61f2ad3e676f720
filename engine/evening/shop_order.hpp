#pragma once
// Every purchase of the between-days sheets named by its kind and id, as the command line names them:
// one table from a name to the engine operation, so a designer's command and a player's tap go
// through the same rule.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/evening/capsules.hpp"
#include "engine/evening/op_result.hpp"
#include "engine/evening/purchase.hpp"
#include "engine/record/game_save.hpp"
#include "engine/record/random.hpp"

namespace pirel {

inline constexpr std::string_view kShopKinds[] = {"room",     "upgrade", "invest", "theme",  "deco",
                                                  "pack",     "supplier", "menu",  "outfit", "capsule",
                                                  "dinner",   "hire",    "dismiss", "perk"};

struct ShopOrder {
  std::string what;   // one of kShopKinds
  std::string id;     // room, upgrade, theme, decoration, item, supplier, outfit, role or perk id
  std::string room;   // theme, deco: the room
  std::string staff;  // outfit: the staff member who puts it on
  int slot = -1;      // deco: the slot 0..1; -1 takes the first free one (the second when both are full)
};

struct ShopOutcome {
  OpResult result;
  std::optional<CapsuleDraw> capsule;  // a capsule order's draw, when it went through
};

// Whether the order names a kind and the ids that kind needs, each one of its table; false leaves
// nothing to run.
bool shopOrderKnown(const ShopOrder& order);
// Runs the order's operation. `tags` are the coming day's season tags (packs), `rnd` draws the capsule.
ShopOutcome placeOrder(GameSave& save, PurchaseGuard& guard, double nowMs, const ShopOrder& order,
                       std::span<const std::string> tags, const RandomSource& rnd);

}  // namespace pirel
