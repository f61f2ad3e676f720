/*
 * Checks and makes a snack-pack purchase during a running day. Buying reruns the same check first,
 * so both always give the same verdict.
 */
#include "engine/day/snack_bar.hpp"

#include "engine/content/goods.hpp"
#include "engine/record/progression.hpp"

namespace pirel {

SnackBuy snackBuyCheck(const GameSave& save, const DaySession& s, std::string_view item) {
  if (s.ended) return SnackBuy::Refused;
  const Item* it = findItem(item);
  if (!it || !itemAvailable(save, item, s.tags)) return SnackBuy::Refused;
  if (stockOf(save, item) >= stockCap(save)) return SnackBuy::Refused;
  // Money at hand includes the takings: with 100 saved, 250 taken and a pack costing 300, 350 ≥
  // 300 passes.
  if (save.money + s.stats.revenue < it->packCost) return SnackBuy::NoMoney;
  return SnackBuy::Ok;
}

SnackBuy buySnackPack(GameSave& save, const DaySession& s, std::string_view item) {
  const SnackBuy check = snackBuyCheck(save, s, item);
  if (check != SnackBuy::Ok) return check;
  const Item* it = findItem(item);
  // The cost comes from the record alone, so this may leave it negative.
  save.money -= it->packCost;
  addStock(save, item, it->pack);
  return SnackBuy::Ok;
}

}  // namespace pirel
