/*
 * rouletteWheel fixes the prize values for one grade, and spinRoulette pays from those values, not
 * from the live grade. A spin spends one spin, turns a uniform draw into a segment by cumulative
 * weight, then pays money, trust or stock. rouletteRotation gives the final angle for the
 * animation.
 */
#include "engine/evening/roulette.hpp"

#include <algorithm>
#include <cmath>

#include "engine/record/progression.hpp"
#include "engine/record/values.hpp"

namespace pirel {

namespace {

constexpr int kTrustMax = 1'000'000;  // what the record holds

}  // namespace

RouletteWheel rouletteWheel(int grade) {
  RouletteWheel w;
  // At grade 2 the factor is 1.6, so base 5000 becomes 8000 after rounding to the nearest
  // thousand.
  const double factor = 1 + 0.6 * (grade - 1);
  for (std::size_t i = 0; i < kRouletteSegments.size(); ++i) {
    const auto& seg = kRouletteSegments[i];
    const bool money = seg.kind == PrizeKind::Money || seg.kind == PrizeKind::Jackpot;
    w.value[i] = money ? roundToInt(static_cast<double>(seg.base) * factor / 1000) * 1000 : seg.base;
  }
  return w;
}

int rouletteSegmentFor(double x) {
  for (std::size_t i = 0; i < kRouletteSegments.size(); ++i) {
    // Weights are subtracted in order. For x = 30: 30 - 28 = 2 > 0, then 2 - 16 <= 0 gives segment
    // 1. An x of 0 lands on segment 0.
    x -= kRouletteSegments[i].weight;
    if (x <= 0) return static_cast<int>(i);
  }
  return 0;
}

RouletteSpin spinRoulette(GameSave& save, const RouletteWheel& wheel, const RandomSource& rnd) {
  RouletteSpin spin;
  if (save.spins <= 0) {
    spin.result = OpResult::refused("roul.spin");
    return spin;
  }
  save.spins -= 1;
  spin.segment = rouletteSegmentFor(rnd() * kRouletteWeightSum);
  const auto idx = static_cast<std::size_t>(spin.segment);
  spin.value = wheel.value[idx];
  const int units = static_cast<int>(spin.value);
  switch (kRouletteSegments[idx].kind) {
    case PrizeKind::Money:
    case PrizeKind::Jackpot: save.money += spin.value; break;
    case PrizeKind::Trust: save.trust = static_cast<int>(std::min<std::int64_t>(kTrustMax, save.trust + spin.value)); break;
    case PrizeKind::Egg: addStock(save, "egg", units); break;
    case PrizeKind::Stock:
      for (const auto item : kRouletteStockItems) addStock(save, item, units);
      break;
  }
  spin.result = OpResult::done();
  return spin;
}

double rouletteRotation(double current, int segment) {
  // Segment i's centre sits at i*45+22.5 degrees clockwise. From 0, segment 0 gives a delta of
  // 337.5 and a result of 2137.5.
  const double target = 360 - (segment * 45 + 22.5);
  const double delta = std::fmod(std::fmod(target - current, 360) + 360, 360);
  return current + 5 * 360 + delta;
}

}  // namespace pirel
