#include <gtest/gtest.h>

#include <algorithm>

#include "engine/day/minigames/egg.hpp"

using namespace pirel;

namespace {

// A Draw that always returns v, so every random choice in the game repeats exactly.
Draw fixed(double v) {
  return [v] { return v; };
}

}  // namespace

// Progress from 0.7 to 1.0 inclusive picks the egg and counts as good; any other progress wastes
// it. A second tap on the same egg returns Grill and changes nothing.
TEST(EggGame, TakenInTheReadyBandIsGoodOutsideItWasted) {
  struct Case {
    double p;
    EggState state;
  };
  const Case cases[] = {{0.69, EggState::Wasted}, {0.7, EggState::Picked}, {1.0, EggState::Picked},
                        {1.01, EggState::Wasted}, {0.2, EggState::Wasted}};
  for (const Case& c : cases) {
    EggGame g = newEggGame(fixed(0.5));
    g.eggs[0].p = c.p;
    EXPECT_EQ(tapEgg(g, 0), c.state) << c.p;
    EXPECT_EQ(g.good, c.state == EggState::Picked ? 1 : 0);
    EXPECT_EQ(tapEgg(g, 0), EggState::Grill) << "an egg already off the grill ignores taps";
  }
}

TEST(EggGame, LeftAloneEveryEggBurnsAndTheGameEnds) {
  EggGame g = newEggGame(fixed(0.5));  // p = -0.125, speed 0.23
  int burnt = 0;
  // 400 steps of 0.05 cap the run at 20 seconds. stepEggs returns the eggs that burnt during that
  // step, so the sum reaches 6 when every egg burns.
  for (int i = 0; i < 400 && !eggsDone(g); ++i) burnt += static_cast<int>(stepEggs(g, 0.05).size());
  EXPECT_TRUE(eggsDone(g));
  EXPECT_EQ(burnt, 6);
  for (const Egg& e : g.eggs) {
    EXPECT_EQ(e.state, EggState::Burnt);
    EXPECT_GT(e.p, kEggBurnsAt);
  }
}

// The game's gold flag is set only when the golden egg is picked inside the ready band. The wasted
// copy, tapped at progress 0.5, leaves it false.
TEST(EggGame, GoldenEggCountsOnlyWhenTakenInTime) {
  // First draw below 0.04 makes a golden egg; the second (0.0) puts it first.
  int calls = 0;
  const Draw draw = [&calls] { return calls++ == 0 ? 0.01 : 0.0; };
  EggGame g = newEggGame(draw);
  ASSERT_TRUE(g.eggs[0].gold);
  EXPECT_EQ(std::count_if(g.eggs.begin(), g.eggs.end(), [](const Egg& e) { return e.gold; }), 1);
  EggGame wasted = g;
  wasted.eggs[0].p = 0.5;
  tapEgg(wasted, 0);
  EXPECT_FALSE(wasted.gold);
  g.eggs[0].p = 0.8;
  tapEgg(g, 0);
  EXPECT_TRUE(g.gold);
  EXPECT_EQ(eggColour(g.eggs[0]), (Rgb{0xf6, 0xc9, 0x45}));
}

// Colour is flat below 0 and above 1.2 and passes through stops at 0, 0.4, 0.8 and 1.2.
TEST(EggGame, ColourRunsThroughTheFourStops) {
  Egg e;
  const std::pair<double, Rgb> cases[] = {{-0.2, {247, 238, 222}}, {0.0, {247, 238, 222}}, {0.4, {226, 190, 140}},
                                          {0.8, {176, 112, 56}},   {1.2, {62, 40, 28}},    {2.0, {62, 40, 28}}};
  for (const auto& [p, rgb] : cases) {
    e.p = p;
    EXPECT_EQ(eggColour(e), rgb) << p;
  }
}
