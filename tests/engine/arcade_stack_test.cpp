// Stacking Sikhye Cups: the sliding block, what a drop keeps, the near miss and the full tower.
#include <gtest/gtest.h>

#include "engine/arcade/model.hpp"
#include "engine/arcade/stack.hpp"

namespace pirel {
namespace {

// Drops the block exactly on the top layer `n` times.
void stackPerfectly(StackGame& g, int n) {
  for (int k = 0; k < n; ++k) {
    g.x = g.layers.back().left;
    ASSERT_TRUE(g.input("press"));
  }
}

TEST(ArcadeStack, SlidesFromTheLeftEdgeInItsOwnWidthsPerSecondAndTurnsAtTheEdges) {
  StackGame g(1);
  EXPECT_DOUBLE_EQ(g.countdown(), 0);
  EXPECT_DOUBLE_EQ(g.x, 0);
  EXPECT_DOUBLE_EQ(g.width, 0.5);
  for (int k = 0; k < 20; ++k) g.frame(0.05, 0);  // no countdown: `left` means nothing here
  EXPECT_NEAR(g.x, 0.45 * 0.5, 1e-9);
  EXPECT_FALSE(g.grade());
  // 0.5 of travel at 0.225 per second reaches the right edge after 2.22 s and comes back.
  for (int k = 0; k < 30; ++k) {
    g.frame(0.05, 0);
    EXPECT_LE(g.x + g.width, 1 + 1e-12);
  }
  EXPECT_EQ(g.dir, -1);
  EXPECT_LT(g.x, 0.5);
  for (int k = 0; k < 80; ++k) {
    g.frame(0.05, 0);
    EXPECT_GE(g.x, 0);
  }
  EXPECT_EQ(g.dir, 1);

  // Two cups up and a quarter wide: 0.45 + 0.14 widths of 0.25 per second.
  StackGame h(1);
  stackPerfectly(h, 1);
  h.x = 0.5;
  h.input("press");
  ASSERT_EQ(h.stacked, 2);
  ASSERT_DOUBLE_EQ(h.width, 0.25);
  EXPECT_DOUBLE_EQ(h.x, 0.5);  // the block slides on from where it was dropped
  h.dir = 1;
  h.frame(0.05, 0);
  EXPECT_NEAR(h.x, 0.5 + 0.59 * 0.25 * 0.05, 1e-12);
}

TEST(ArcadeStack, ADropKeepsOnlyTheOverlap) {
  struct Case {
    double x;            // the moving block's left edge at the press (width 0.5 over the base 0.25-0.75)
    bool kept;
    double left, right;  // the new top layer
  } cases[] = {
      {0.25, true, 0.25, 0.75},    // perfectly aligned: the width stays
      {0.1, true, 0.25, 0.6},      // hanging over the left
      {0.4, true, 0.4, 0.75},      // hanging over the right
      {0.719, true, 0.719, 0.75},  // 0.031 still stands
      {0.721, false, 0, 0},        // 0.029 is a miss
      {0.0, true, 0.25, 0.5},
  };
  for (const Case& c : cases) {
    StackGame g(1);
    g.x = c.x;
    ASSERT_TRUE(g.input("press", -1)) << c.x;
    if (!c.kept) {
      EXPECT_EQ(g.grade(), 0) << c.x;
      EXPECT_EQ(g.stacked, 0);
      EXPECT_EQ(g.layers.size(), 1u);
      EXPECT_EQ(g.takeCues().back().sound, "bad");
      continue;
    }
    EXPECT_FALSE(g.grade()) << c.x;
    EXPECT_EQ(g.stacked, 1);
    ASSERT_EQ(g.layers.size(), 2u);
    EXPECT_NEAR(g.layers[1].left, c.left, 1e-12) << c.x;
    EXPECT_NEAR(g.layers[1].right, c.right, 1e-12) << c.x;
    EXPECT_NEAR(g.width, c.right - c.left, 1e-12) << c.x;
    EXPECT_EQ(g.view()["layers"].size(), 2u);
  }
}

TEST(ArcadeStack, AMissGradesTheCupsStacked) {
  struct Case { int stacked, grade; } cases[] = {{0, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 2}, {9, 2}, {10, 3}};
  for (const Case& c : cases) {
    StackGame g(2);
    stackPerfectly(g, c.stacked);
    ASSERT_FALSE(g.grade());
    g.x = g.layers.back().right;  // touching edges overlap by nothing
    g.input("press");
    ASSERT_TRUE(g.grade()) << c.stacked;
    EXPECT_EQ(*g.grade(), c.grade) << c.stacked;
    EXPECT_EQ(g.view()["stacked"], c.stacked);
  }
}

TEST(ArcadeStack, ElevenCupsEndTheGameWithThreeStars) {
  StackGame g(3);
  stackPerfectly(g, 10);
  EXPECT_FALSE(g.grade());
  g.x = g.layers.back().left + 0.2;  // even a poor eleventh cup completes the tower
  g.input("press", 0);               // a press on the stack itself
  EXPECT_EQ(g.stacked, 11);
  EXPECT_EQ(g.grade(), 3);
  EXPECT_FALSE(g.input("press"));
  EXPECT_EQ(g.stacked, 11);
}

TEST(ArcadeStack, EachCupChimesHigherOnItsNewLayer) {
  StackGame g(4);
  stackPerfectly(g, 9);
  const auto cues = g.takeCues();
  ASSERT_EQ(cues.size(), 9u);
  for (int k = 0; k < 9; ++k) {
    const ArcadeCue& c = cues[static_cast<std::size_t>(k)];
    EXPECT_EQ(c.sound, "coin");
    EXPECT_EQ(c.level, (k + 1) % 8);
    EXPECT_EQ(c.fx, "sparkle");
    EXPECT_EQ(c.count, 4);
    EXPECT_EQ(c.at, k + 1);  // the layer drawn for it; the base is layer 0
    EXPECT_EQ(c.vibrate, std::vector<int>{8});
  }
  EXPECT_FALSE(g.input("move", -1, 0.5, 0.5));
}

}  // namespace
}  // namespace pirel
