/*
 * Runs the paid souvenir draw against the save. The price at the current grade is taken first. One
 * random number picks the rarity and a second picks evenly among that rarity's souvenirs. The
 * owned count then rises, and a duplicate refunds part of the price.
 */
#include "engine/evening/capsules.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/content/staff.hpp"
#include "engine/record/progression.hpp"

namespace pirel {

namespace {

constexpr int kCapsuleCountMax = 9999;  // what the record holds per souvenir

}  // namespace

int souvenirsOwned(const GameSave& save) {
  return static_cast<int>(std::count_if(save.caps.begin(), save.caps.end(), [](const auto& kv) { return kv.second > 0; }));
}

CapsuleDraw drawCapsule(GameSave& save, const RandomSource& rnd) {
  CapsuleDraw d;
  d.price = capsuleCost(gradeOf(save));
  if (save.money < d.price) {
    d.result = OpResult::refused(kNotEnoughMoney);
    return d;
  }
  save.money -= d.price;
  d.rarity = capsuleRarityFor(rnd());
  std::vector<const Capsule*> pool;
  for (const auto& c : kCapsules) {
    if (c.rarity == d.rarity) pool.push_back(&c);
  }
  // min keeps the pick on the last souvenir: with 4 of them, a draw of 0.999 gives index 3.
  const auto k = static_cast<std::size_t>(std::floor(rnd() * static_cast<double>(pool.size())));
  const Capsule* prize = pool[std::min(k, pool.size() - 1)];
  d.id = prize->id;
  int& count = save.caps[std::string(prize->id)];
  d.isNew = count == 0;
  count = std::min(kCapsuleCountMax, count + 1);
  if (!d.isNew) {
    d.refund = capsuleRefund(d.price);
    save.money += d.refund;
  }
  d.result = OpResult::done();
  return d;
}

}  // namespace pirel
