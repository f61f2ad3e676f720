// Bake Stone Eggs: how eggs bake and restart, what a press gives at each stage, and the grade.
#include <gtest/gtest.h>

#include "engine/arcade/bake.hpp"

namespace pirel {
namespace {

// A 10 ms step; at an egg speed of 0.3 it moves p by 0.003, so tests can stop an egg just past a
// stage.
constexpr double kFrame = 0.01;

// Negative p is the wait before an egg appears, so every start lies in (-0.6, 0] and speeds in
// [0.22, 0.40); one 50 ms frame must add exactly speed x 0.05 to each egg's p.
TEST(ArcadeBake, EachEggStartsAfterAShortWaitAndBakesAtItsOwnPace) {
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    BakeGame g(seed);
    for (const auto& e : g.eggs) {
      EXPECT_LE(e.p, 0);
      EXPECT_GT(e.p, -0.6);
      EXPECT_GE(e.speed, 0.22);
      EXPECT_LT(e.speed, 0.40);
    }
    const auto before = g.eggs;
    // The second argument is the countdown left; 24.95 keeps the game running.
    g.frame(0.05, 24.95);
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(g.eggs[i].p, before[i].p + before[i].speed * 0.05, 1e-12);
  }
}

// The tested presses give these bands: 0.92 to 1.0 perfect (+2), 0.82 and 1.05 to 1.08 good (+1),
// 1.1 and above burnt (-1), 0.81 and below raw (no change).
TEST(ArcadeBake, APressScoresByHowWellTheEggIsBaked) {
  struct Case {
    double p;
    int before, after;
    const char* sound;
    const char* text;
    const char* kind;
    const char* state;  // as the view shows it before the press
  } cases[] = {
      {0.92, 0, 2, "coin", "arc.bake.perfect", "gold", "ready"},
      {1.0, 3, 5, "coin", "arc.bake.perfect", "gold", "ready"},
      {0.95, 1, 3, "coin", "arc.bake.perfect", "gold", "ready"},
      {0.82, 0, 1, "coin", "arc.bake.good", "good", "ready"},
      {1.05, 4, 5, "coin", "arc.bake.good", "good", "ready"},
      {1.08, 4, 5, "coin", "arc.bake.good", "good", "ready"},
      {1.1, 4, 3, "bad", "arc.bake.burnt", "bad", "burnt"},
      {1.3, 0, 0, "bad", "arc.bake.burnt", "bad", "burnt"},  // never below zero
      {0.81, 2, 2, "tap", "arc.bake.raw", "info", "baking"},
      {0.01, 2, 2, "tap", "arc.bake.raw", "info", "baking"},
  };
  for (const Case& c : cases) {
    // Egg 4 is overwritten, so the seed only fixes the other eggs.
    BakeGame g(5);
    g.points = c.before;
    g.eggs[4].p = c.p;
    EXPECT_EQ(g.view()["eggs"][4]["state"], c.state) << c.p;
    ASSERT_TRUE(g.press(4)) << c.p;
    EXPECT_EQ(g.points, c.after) << c.p;
    EXPECT_LE(g.eggs[4].p, 0) << "the egg restarts";
    const auto cues = g.takeCues();
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0].sound, c.sound) << c.p;
    EXPECT_EQ(cues[0].text, c.text) << c.p;
    EXPECT_EQ(cues[0].textKind, c.kind) << c.p;
    EXPECT_EQ(cues[0].at, 4);
    // Perfect and good are told apart by the points gained; burnt, raw and the floored case at 1.3
    // with zero points take neither branch.
    if (c.after == c.before + 2) {
      EXPECT_EQ(cues[0].level, 5);
      EXPECT_EQ(cues[0].fx, "gold");
      EXPECT_EQ(cues[0].count, 6);
    } else if (c.after == c.before + 1) {
      EXPECT_EQ(cues[0].level, 2);
    }
  }
}

// A press needs p above zero, yet the view already calls p = 0 baking and only a negative p empty;
// refused presses leave p untouched and emit no cue, checked with cues(), which does not take
// them.
TEST(ArcadeBake, AnEmptyPlaceTakesNoPress) {
  BakeGame g(6);
  for (double p : {-0.3, 0.0}) {
    g.eggs[0].p = p;
    EXPECT_FALSE(g.press(0)) << p;
    EXPECT_DOUBLE_EQ(g.eggs[0].p, p);
  }
  EXPECT_EQ(g.view()["eggs"][0]["state"], "baking");
  g.eggs[0].p = -0.01;
  EXPECT_EQ(g.view()["eggs"][0]["state"], "empty");
  EXPECT_FALSE(g.press(6));
  EXPECT_FALSE(g.press(-1));
  EXPECT_TRUE(g.cues().empty());
}

// 1.349 + 0.3 x 0.01 = 1.352 passes the burn point without a press, costing one point and giving a
// burnt cue at that place.
TEST(ArcadeBake, AnEggLeftTooLongBurnsByItself) {
  BakeGame g(7);
  g.points = 3;
  g.eggs[2] = {.p = 1.349, .speed = 0.3};
  g.frame(kFrame, 24);  // 1.352: burnt
  EXPECT_EQ(g.points, 2);
  EXPECT_LE(g.eggs[2].p, 0);
  const auto cues = g.takeCues();
  ASSERT_EQ(cues.size(), 1u);
  EXPECT_EQ(cues[0].text, "arc.bake.burnt");
  EXPECT_EQ(cues[0].textKind, "bad");
  EXPECT_EQ(cues[0].at, 2);

  // The same burn with zero points leaves zero.
  g.points = 0;
  g.eggs[2] = {.p = 1.349, .speed = 0.3};
  g.frame(kFrame, 23.99);
  EXPECT_EQ(g.points, 0);
}

// The tested mapping is 0 to 9 points for 0 stars, 10 to 17 for 1, 18 to 25 for 2 and 26 up for 3;
// a countdown of 0.001 grades nothing, and once graded a press is refused even on a perfect egg.
TEST(ArcadeBake, GradesThePointsWhenTheCountdownEnds) {
  struct Case { int points, grade; } cases[] = {{0, 0}, {9, 0}, {10, 1}, {17, 1}, {18, 2}, {25, 2}, {26, 3}};
  for (const Case& c : cases) {
    BakeGame g(4);
    g.points = c.points;
    g.frame(kFrame, 0.001);
    EXPECT_FALSE(g.grade());
    g.frame(kFrame, 0);
    ASSERT_TRUE(g.grade());
    EXPECT_EQ(*g.grade(), c.grade) << c.points;
    g.eggs[0].p = 0.95;
    EXPECT_FALSE(g.input("press", 0));
  }
}

// A baker who takes each egg out as soon as it reaches the perfect point.
TEST(ArcadeBake, TheSameSeedAndPressesBakeTheSameEggs) {
  // An egg is pressed on the first frame it reaches 0.93; since speed below 0.40 moves it under
  // 0.004 per frame, it is still below 0.934, inside the perfect band.
  auto bake = [](std::uint32_t seed) {
    BakeGame g(seed);
    for (int k = 1; !g.grade(); ++k) {
      for (int i = 0; i < BakeGame::kEggs; ++i) {
        if (g.eggs[static_cast<std::size_t>(i)].p >= 0.93) g.input("press", i);
      }
      // The countdown falls by kFrame per loop and is clamped at zero, so the last frame grades
      // and ends the loop.
      g.frame(kFrame, std::max(0.0, 25 - k * kFrame));
    }
    return g.view();
  };
  const auto a = bake(31);
  EXPECT_EQ(a, bake(31));
  EXPECT_NE(a, bake(32));
  // 26 points or more is the three-star grade.
  EXPECT_GE(a["points"].get<int>(), 26);
}

}  // namespace
}  // namespace pirel
