#pragma once
// The lucky roulette: spins earned by playing are spent on a weighted wheel of eight prizes.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/evening/op_result.hpp"
#include "engine/record/game_save.hpp"
#include "engine/record/random.hpp"

namespace pirel {

enum class PrizeKind : std::uint8_t { Money, Stock, Trust, Egg, Jackpot };

struct RouletteSegment {
  PrizeKind kind;
  std::int64_t base;  // won for money and the jackpot; units for stock and egg; points for trust
  int weight;
  std::string_view color;
};

// The wheel clockwise from the top, 45 degrees a segment.
//                                                kind                base    weight color
inline constexpr std::array<RouletteSegment, 8> kRouletteSegments{{
    {.kind = PrizeKind::Money,   .base = 5000,   .weight = 28, .color = "#f2a541"},
    {.kind = PrizeKind::Stock,   .base = 10,     .weight = 16, .color = "#2a9d8f"},
    {.kind = PrizeKind::Money,   .base = 10000,  .weight = 22, .color = "#e76f51"},
    {.kind = PrizeKind::Trust,   .base = 3,      .weight = 12, .color = "#3f86c9"},
    {.kind = PrizeKind::Money,   .base = 30000,  .weight = 10, .color = "#ffd58a"},
    {.kind = PrizeKind::Egg,     .base = 10,     .weight = 8,  .color = "#7a5233"},
    {.kind = PrizeKind::Money,   .base = 15000,  .weight = 14, .color = "#9ad1d4"},
    {.kind = PrizeKind::Jackpot, .base = 100000, .weight = 2,  .color = "#ff5d8f"},
}};
inline constexpr int kRouletteWeightSum = 112;
inline constexpr int kMaxSpins = 5;
// Items the stock prize adds to.
inline constexpr std::array<std::string_view, 3> kRouletteStockItems{"egg", "sikhye", "towel"};

// The prize values of one opening of the sheet: money and jackpot scaled by the grade at opening and
// kept while the sheet stays open, even when a trust prize raises the grade.
struct RouletteWheel {
  std::array<std::int64_t, 8> value{};
};
RouletteWheel rouletteWheel(int grade);

// The segment a uniform x in [0, 112) lands on.
int rouletteSegmentFor(double x);

struct RouletteSpin {
  OpResult result;
  int segment = -1;
  std::int64_t value = 0;
};
// Spends one spin, draws with `rnd` (uniform in [0, 1)) and pays the prize at once.
RouletteSpin spinRoulette(GameSave& save, const RouletteWheel& wheel, const RandomSource& rnd);

// The wheel's total rotation after a spin from `current` degrees: five full turns plus the turn that
// brings the segment's centre under the pin.
double rouletteRotation(double current, int segment);

}  // namespace pirel
