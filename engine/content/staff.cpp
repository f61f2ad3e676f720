/*
 * Row lookups by id over the staff tables, plus the price, slot, perk and capsule formulas that
 * read kPriceTiers and kCapsuleOdds.
 */
#include "engine/content/staff.hpp"

#include <cmath>

#include "engine/content/lookup.hpp"

namespace pirel {

const Staff* findStaff(std::string_view id) { return findById(kStaff, id); }
const AlbaRole* findAlbaRole(std::string_view id) { return findById(kAlbaRoles, id); }
const Perk* findPerk(std::string_view id) { return findById(kPerks, id); }
const Outfit* findOutfit(std::string_view id) { return findById(kOutfits, id); }
const Capsule* findCapsule(std::string_view id) { return findById(kCapsules, id); }

int entryPrice(int tier, int grade, int investLevel) {
  // An out-of-range tier falls back to tier 1 (10000 won). Tier 1, grade 3, invest 5: 10000 x 1.18
  // = 11800, which is 118 hundreds, so 11800.
  const int t = (tier >= 0 && tier < static_cast<int>(kPriceTiers.size())) ? tier : 1;
  const double raw = kPriceTiers[static_cast<std::size_t>(t)].price *
                     (1 + 0.04 * (grade - 1) + 0.02 * investLevel) / 100.0;
  return static_cast<int>(std::floor(raw + 0.5)) * 100;
}

int albaSlots(int grade) {
  static constexpr std::array<int, 5> slots{1, 2, 3, 4, 6};
  // Grades below 1 or above 5 are clamped, so grade 0 gets 1 slot and grade 9 gets 6.
  if (grade < 1) grade = 1;
  if (grade > 5) grade = 5;
  return slots[static_cast<std::size_t>(grade - 1)];
}

std::string_view tirelessPerk(std::string_view staff) {
  if (staff == "taesik") return "tk_iron";
  if (staff == "bokhee") return "bh_iron";
  if (staff == "sora") return "sr_iron";
  return {};
}

std::int64_t capsuleCost(int grade) { return 40000LL * grade; }

std::int64_t capsuleRefund(std::int64_t cost) {
  return static_cast<std::int64_t>(std::floor(0.3 * static_cast<double>(cost) + 0.5));
}

int capsuleRarityFor(double u) {
  // For u = 0.7: 0.62 does not exceed it, leaving 0.08; 0.27 does, so rarity 1. The final return
  // covers any u at or past the sum of the odds.
  for (std::size_t r = 0; r < kCapsuleOdds.size(); ++r) {
    if (kCapsuleOdds[r] > u) return static_cast<int>(r);
    u -= kCapsuleOdds[r];
  }
  return static_cast<int>(kCapsuleOdds.size()) - 1;
}

}  // namespace pirel
