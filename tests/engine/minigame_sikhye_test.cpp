/*
 * Tests the sikhye pouring minigame. newSikhyeGame places a target line with the Draw, startPour
 * starts the flow, stepSikhye fills the cup, and endPour scores by distance from the line. A game
 * is three pours with a rest between them, and startPour is refused while pouring, while resting
 * and after the game is over.
 */
#include <gtest/gtest.h>

#include "engine/day/minigames/sikhye.hpp"

using namespace pirel;

namespace {

Draw fixed(double v) {
  return [v] { return v; };
}

}  // namespace

// With the line at 0.6, a gap of up to 0.034 scores 2, a gap of 0.04 to 0.079 scores 1, and a gap
// of 0.09 or more scores 0. The game score adds twice the pour's points.
TEST(SikhyeGame, PointsByDistanceFromTheLine) {
  struct Case {
    double fill;
    int points;
  };
  const Case cases[] = {{0.6, 2}, {0.634, 2}, {0.64, 1}, {0.679, 1}, {0.69, 0}, {0.3, 0}};
  for (const Case& c : cases) {
    SikhyeGame g = newSikhyeGame(fixed(0.0));  // line at 0.55 + 0.33 x 0 = 0.55
    g.line = 0.6;
    ASSERT_TRUE(startPour(g));
    g.fill = c.fill;
    EXPECT_EQ(endPour(g), std::optional<int>(c.points)) << c.fill;
    EXPECT_EQ(g.score, 2 * c.points);
  }
}

// Holding until full stops the fill exactly at kSikhyeFull. That ends the pour with 0 points and
// leaves nothing for endPour.
TEST(SikhyeGame, HoldingUntilFullStopsAtTheBrimAndScores) {
  SikhyeGame g = newSikhyeGame(fixed(1.0));  // line 0.88
  ASSERT_TRUE(startPour(g));
  std::optional<int> points;
  for (int i = 0; i < 400 && !points; ++i) points = stepSikhye(g, 0.05, fixed(1.0));
  ASSERT_TRUE(points.has_value());
  EXPECT_DOUBLE_EQ(g.fill, kSikhyeFull);
  EXPECT_EQ(*points, 0);
  EXPECT_FALSE(g.pouring);
  EXPECT_FALSE(endPour(g).has_value()) << "lifting the finger after the brim adds nothing";
}

// After each pour, startPour is refused until 20 steps of 0.05 have passed, and the next line is
// drawn with 0.5. Three pours scoring 2 each, doubled, total 12.
TEST(SikhyeGame, ThreePoursThenOverWithNewLinesBetween) {
  double next = 0.0;
  const Draw draw = [&next] { return next; };
  SikhyeGame g = newSikhyeGame(draw);
  for (int pour = 0; pour < 3; ++pour) {
    EXPECT_EQ(g.pour, pour);
    ASSERT_TRUE(startPour(g));
    EXPECT_FALSE(startPour(g));
    g.fill = g.line;
    EXPECT_EQ(endPour(g), std::optional<int>(2));
    EXPECT_FALSE(startPour(g)) << "resting between pours";
    next = 0.5;
    for (int i = 0; i < 20; ++i) stepSikhye(g, 0.05, draw);
  }
  EXPECT_TRUE(g.done());
  EXPECT_EQ(g.score, 12);
  EXPECT_FALSE(startPour(g));
}

// The fill rate is 0.32 + 0.25 x fill per second. From empty, one 0.05 step adds 0.016; at 0.8 the
// rate is 0.52.
TEST(SikhyeGame, PourSpeedsUpAsTheCupFills) {
  SikhyeGame g = newSikhyeGame(fixed(0.5));
  ASSERT_TRUE(startPour(g));
  stepSikhye(g, 0.05, fixed(0.5));
  EXPECT_NEAR(g.fill, 0.05 * 0.32, 1e-12);
  g.fill = 0.8;
  stepSikhye(g, 0.05, fixed(0.5));
  EXPECT_NEAR(g.fill, 0.8 + 0.05 * (0.32 + 0.25 * 0.8), 1e-12);
}
