/*
 * Thin lookups over the constant item and supplier tables declared in goods.hpp. Id searches go
 * through the shared findById helper, and the two supplier spans each view a prefix of the fixed
 * four-slot delivers array, cut at deliverCount or packCount.
 */
#include "engine/content/goods.hpp"

#include "engine/content/lookup.hpp"

namespace pirel {

const Item* findItem(std::string_view id) { return findById(kItems, id); }
const Supplier* findSupplier(std::string_view id) { return findById(kSuppliers, id); }

std::string menuKey(std::string_view item) { return "menu_" + std::string(item); }

bool hasMenuPrice(const Item& item) { return item.avail == ItemAvail::Menu; }

bool isClassicItem(std::string_view item) { return contains(kClassicItems, item); }

std::span<const std::string_view> supplierDeliveries(const Supplier& s) {
  return {s.delivers.data(), static_cast<std::size_t>(s.deliverCount)};
}

std::span<const std::string_view> supplierPackItems(const Supplier& s) {
  return {s.delivers.data(), static_cast<std::size_t>(s.packCount)};
}

// Deliveries of signed suppliers are staggered six seconds apart: position 0 first delivers at 8
// s, position 1 at 14 s, position 2 at 20 s.
double supplierFirstDelivery(int k) { return 8.0 + 6.0 * k; }

}  // namespace pirel
