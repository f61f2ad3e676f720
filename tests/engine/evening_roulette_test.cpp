/*
 * Checks the evening roulette: segment lookup by weight, prize values by grade, spins that pay and
 * stop at zero, the stock prize's cap, and the wheel's final angle. Draws are injected as
 * RandomSource lambdas returning a fixed value, so each spin lands on a chosen segment.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/evening/roulette.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"

using namespace pirel;

namespace {

// Every call returns the same x.
RandomSource fixed(double x) {
  return [x] { return x; };
}

// A uniform draw that lands x out of 112.
RandomSource landing(double x) { return fixed(x / kRouletteWeightSum); }

}  // namespace

TEST(Roulette, WeightsSumAndSegmentsByWeight) {
  int sum = 0;
  for (const auto& s : kRouletteSegments) sum += s.weight;
  EXPECT_EQ(sum, kRouletteWeightSum);
  // Each pair is a landing out of the weight sum and the segment expected. Upper bounds are
  // inclusive (28 is still segment 0), and 200, past the sum, falls back to segment 0.
  const std::pair<double, int> cases[] = {{0, 0}, {28, 0}, {28.001, 1}, {44, 1}, {66, 2}, {78, 3},
                                          {88, 4}, {96, 5}, {110, 6}, {110.5, 7}, {111.999, 7}, {200, 0}};
  for (auto [x, seg] : cases) EXPECT_EQ(rouletteSegmentFor(x), seg) << x;
}

TEST(Roulette, PrizeValuesScaleWithTheGradeAtOpening) {
  const std::int64_t small[] = {5000, 8000, 11000, 14000, 17000};
  const std::int64_t jackpot[] = {100000, 160000, 220000, 280000, 340000};
  for (int g = 1; g <= 5; ++g) {
    const auto w = rouletteWheel(g);
    EXPECT_EQ(w.value[0], small[g - 1]) << g;
    EXPECT_EQ(w.value[7], jackpot[g - 1]) << g;
    // Segments 1 and 3 give counts that stay the same at every grade, while money prizes grow:
    // 5000 plus 3000 per grade above 1, and 100000 plus 60000.
    EXPECT_EQ(w.value[3], 3) << g;  // trust is not scaled
    EXPECT_EQ(w.value[1], 10) << g;
  }
}

TEST(Roulette, SpinsPayAtOnceAndStopAtZero) {
  GameSave s = newGameSave("p", "en", 0);
  s.trust = 900;  // grade 3
  s.spins = 2;
  const auto wheel = rouletteWheel(gradeOf(s));
  const auto m0 = s.money;
  const auto jackpot = spinRoulette(s, wheel, landing(111));
  ASSERT_TRUE(jackpot.result.ok);
  EXPECT_EQ(jackpot.segment, 7);
  EXPECT_EQ(s.money - m0, 220000);
  EXPECT_EQ(s.spins, 1);

  const auto trust = spinRoulette(s, wheel, landing(70));
  EXPECT_EQ(trust.segment, 3);
  EXPECT_EQ(s.trust, 903);
  EXPECT_EQ(s.spins, 0);
  const GameSave before = s;
  // With no spins left the spin is refused and the save compares equal to the copy.
  EXPECT_EQ(spinRoulette(s, wheel, landing(0)).result.reason, "roul.spin");
  EXPECT_EQ(s, before);
}

TEST(Roulette, StockPrizeRespectsTheCap) {
  GameSave s = newGameSave("p", "en", 0);
  s.spins = 2;
  s.stock["egg"] = 40;  // at the cap
  s.stock["sikhye"] = 35;
  s.stock["towel"] = 14;
  const auto wheel = rouletteWheel(1);
  // Segment 1 adds 10 to each stock item but stops at 40. Sikhye goes 35 to 40, towels 14 to 24,
  // and eggs already at 40 stay.
  ASSERT_EQ(spinRoulette(s, wheel, landing(30)).segment, 1);
  EXPECT_EQ(s.stock["egg"], 40);
  EXPECT_EQ(s.stock["sikhye"], 40);
  EXPECT_EQ(s.stock["towel"], 24);
  s.stock["egg"] = 45;  // above the cap stays
  ASSERT_EQ(spinRoulette(s, wheel, landing(90)).segment, 5);
  EXPECT_EQ(s.stock["egg"], 45);
}

TEST(Roulette, RotationBringsTheSegmentUnderThePin) {
  for (int seg = 0; seg < 8; ++seg) {
    for (double from : {0.0, 100.0, 2000.0}) {
      const double to = rouletteRotation(from, seg);
      EXPECT_GE(to - from, 5 * 360.0);
      EXPECT_LT(to - from, 6 * 360.0);
      // The wheel turns five to six full turns and ends with the segment's centre under the pin:
      // segment 0 ends at 360 - 22.5 = 337.5 degrees.
      EXPECT_NEAR(std::fmod(to, 360.0), 360 - (seg * 45 + 22.5), 1e-9) << seg << " from " << from;
    }
  }
}
