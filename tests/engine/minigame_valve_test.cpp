/*
 * Tests the pressure-valve minigame. newValveGame places a target zone with the Draw, stepValve
 * swings the needle and reverses it at the ends, and tapValve reports a hit or a miss and rests
 * the needle. Three turns make a game, each with a narrower zone and a faster needle.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/day/minigames/valve.hpp"

using namespace pirel;

namespace {

// A Draw that always returns v, so zone placement repeats exactly.
Draw fixed(double v) {
  return [v] { return v; };
}

// Steps until the needle has travelled to `angle` in the current direction (small frames).
void swingTo(ValveGame& g, double angle) {
  // Uses small 0.005 steps so the needle lands within one degree of the target, and gives up after
  // 1000 steps.
  for (int i = 0; i < 1000 && std::abs(g.angle - angle) > 1.0; ++i) stepValve(g, 0.005, fixed(0.5));
}

}  // namespace

// Turns 0, 1 and 2 use zone widths 34, 27 and 20 and needle speeds of 120, 165 and 210 degrees per
// second; draw 0 puts each zone's start at -70. After a tap, 20 steps of 0.05 seconds let the game
// move on to the next turn.
TEST(ValveGame, ZonesNarrowAndNeedleSpeedsUpEachTurn) {
  ValveGame g = newValveGame(fixed(0));
  struct Turn {
    double width, speed;
  };
  const Turn turns[] = {{34, 120}, {27, 165}, {20, 210}};
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(g.turn, r);
    EXPECT_DOUBLE_EQ(g.zoneWidth, turns[r].width);
    EXPECT_DOUBLE_EQ(g.zoneStart, -70);
    g.angle = 0;
    g.dir = 1;
    stepValve(g, 0.01, fixed(0));
    EXPECT_NEAR(g.angle, turns[r].speed * 0.01, 1e-9);
    ASSERT_TRUE(tapValve(g).has_value());
    for (int i = 0; i < 20; ++i) stepValve(g, 0.05, fixed(0));
  }
  EXPECT_TRUE(g.done());
}

TEST(ValveGame, TapsWithinThreeDegreesOutsideTheZoneStillHit) {
  struct Case {
    double angle;
    bool hit;
  };
  // Zone at draw 0.5: start -70 + 0.5 x 106 = -17, width 34, so -17 .. 17.
  const Case cases[] = {{-20, true}, {-20.5, false}, {20, true}, {20.5, false}, {0, true}};
  for (const Case& c : cases) {
    ValveGame g = newValveGame(fixed(0.5));
    g.angle = c.angle;
    EXPECT_EQ(tapValve(g), std::optional<bool>(c.hit)) << c.angle;
    EXPECT_EQ(g.hits, c.hit ? 1 : 0);
  }
}

// At 80 degrees the needle reverses. A tap rests it, so a second tap is ignored and the next step
// leaves the angle unchanged.
TEST(ValveGame, NeedleTurnsAtTheEndsAndRestsAfterATap) {
  ValveGame g = newValveGame(fixed(0.5));
  swingTo(g, 80);
  stepValve(g, 0.05, fixed(0.5));
  EXPECT_EQ(g.dir, -1);
  EXPECT_LE(g.angle, 80);
  ASSERT_TRUE(tapValve(g).has_value());
  EXPECT_FALSE(tapValve(g).has_value()) << "a tap while the needle rests is ignored";
  const double rest = g.angle;
  stepValve(g, 0.05, fixed(0.5));
  EXPECT_EQ(g.angle, rest);
}

// Three taps, one on each turn, each with a rest after, finish the game with no other input, and
// taps after it is done return nothing.
TEST(ValveGame, QuitAtOnceHasNoHitsAndOverAfterThreeTurns) {
  ValveGame g = newValveGame(fixed(0.2));
  EXPECT_EQ(g.hits, 0);
  for (int r = 0; r < 3; ++r) {
    ASSERT_TRUE(tapValve(g).has_value());
    for (int i = 0; i < 20; ++i) stepValve(g, 0.05, fixed(0.2));
  }
  EXPECT_TRUE(g.done());
  EXPECT_FALSE(tapValve(g).has_value());
}
