// Scrub Tiles: what a scrub reaches, strokes without gaps, the cleaning sound and the grade.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/arcade/scrub.hpp"

namespace pirel {
namespace {

// The dirt is a 20 × 20 grid stored row by row, so (col, row) sits at row × 20 + col. Pointer
// positions run from 0 up to 300, which makes each cell 15 pixels wide.
double dirtAt(const ScrubGame& g, int col, int row) { return g.dirt[static_cast<std::size_t>(row * 20 + col)]; }

// A cell counts as scrubbed once its dirt is below 1.
int scrubbedCells(const ScrubGame& g) {
  return static_cast<int>(std::count_if(g.dirt.begin(), g.dirt.end(), [](double d) { return d < 1; }));
}

// Takes (and so empties) the queued cues, and counts the "clean" sounds among them.
int cleans(ScrubGame& g) {
  const auto cues = g.takeCues();
  return static_cast<int>(std::count_if(cues.begin(), cues.end(), [](const ArcadeCue& c) { return c.sound == "clean"; }));
}

TEST(ArcadeScrub, AScrubReachesTwoCellsAroundThePointerCutAtTheEdges) {
  // The reach is two cells each way, a 5 × 5 square. At the edges it is cut off: (0, 0) touches 3
  // × 3 = 9 cells, x = 20 is column 1 and touches 4 × 5 = 20 cells, and (16, 16) touches 4 × 4 =
  // 16 cells.
  struct Case { double x, y; int cells; } cases[] = {
      {150, 150, 25}, {0, 0, 9}, {299.9, 299.9, 9}, {20, 150, 20}, {150, 290, 15}, {16, 16, 16},
  };
  for (const Case& c : cases) {
    ScrubGame g(1);
    EXPECT_TRUE(g.press(c.x, c.y));
    EXPECT_EQ(scrubbedCells(g), c.cells) << c.x << "," << c.y;
    // Each reached cell loses 0.34 dirt, and `cleaned` is the dirt removed over all 400 cells. For
    // 25 cells that is 25 × 0.34 / 400 = 0.02125.
    EXPECT_NEAR(g.cleaned(), c.cells * 0.34 / 400, 1e-12);
  }
  ScrubGame g(1);
  g.press(150, 150);
  EXPECT_NEAR(dirtAt(g, 10, 10), 0.66, 1e-12);
  EXPECT_DOUBLE_EQ(dirtAt(g, 13, 10), 1);
  // Even a 1-pixel move scrubs the whole reach again, taking cell (8, 12) to 0.32. A third pass
  // would go below 0, so it is clamped.
  g.move(151, 151);
  EXPECT_NEAR(dirtAt(g, 8, 12), 1 - 2 * 0.34, 1e-12);
  g.move(150, 150);
  EXPECT_DOUBLE_EQ(dirtAt(g, 8, 12), 0) << "never below 0";
}

TEST(ArcadeScrub, OnlyAHeldPointerOnThePictureScrubs) {
  ScrubGame g(1);
  EXPECT_FALSE(g.move(150, 150)) << "not held";
  EXPECT_FALSE(g.press(-1, 150));
  // y = 300 lies just past the last row, so the press is refused.
  EXPECT_FALSE(g.press(150, 300));
  EXPECT_EQ(scrubbedCells(g), 0);
  EXPECT_TRUE(g.press(150, 150));
  EXPECT_TRUE(g.release());
  EXPECT_FALSE(g.release());
  EXPECT_FALSE(g.move(30, 30));
  EXPECT_DOUBLE_EQ(dirtAt(g, 2, 2), 1);
}

TEST(ArcadeScrub, AFastStrokeLeavesNoGaps) {
  ScrubGame g(1);
  g.press(7, 7);
  // A single long move still scrubs every cell along the path, not only around its end point.
  g.move(292, 7);      // one event across the whole width
  g.move(292, 292);    // and down the right edge
  for (int col = 0; col < 20; ++col) {
    for (int row = 0; row < 3; ++row) EXPECT_LT(dirtAt(g, col, row), 1) << col << "," << row;
  }
  for (int row = 0; row < 20; ++row) EXPECT_LT(dirtAt(g, 19, row), 1) << row;

  // A stroke that leaves the picture scrubs what the reach still covers inside it.
  ScrubGame out(1);
  out.press(290, 150);
  EXPECT_TRUE(out.move(320, 150));
  // Column 19 is scrubbed twice, from both ends of the stroke. Column 17 is reached only by the
  // press at column 19, because the stroke's far end is at column 21.
  EXPECT_LT(dirtAt(out, 19, 10), 0.66 - 1e-9);
  EXPECT_NEAR(dirtAt(out, 17, 10), 0.66, 1e-12);
}

TEST(ArcadeScrub, TheCleaningSoundPlaysEveryQuarterSecondWhileHeld) {
  ScrubGame g(1);
  g.press(100, 100);
  EXPECT_EQ(cleans(g), 1);
  // After the press's own sound, 19 frames (0.95 s) held add one "clean" every quarter second, at
  // 0.25, 0.5 and 0.75 s: three in all.
  for (int k = 0; k < 19; ++k) g.frame(0.05, 5);
  EXPECT_EQ(cleans(g), 3);
  g.release();
  for (int k = 0; k < 20; ++k) g.frame(0.05, 5);
  EXPECT_EQ(cleans(g), 0);
}

TEST(ArcadeScrub, GradesTheShareCleanedWhenTimeRunsOut) {
  // Grades from the share of cells fully cleaned: 160 cells (40%) give 1, 280 (70%) give 2, and
  // 360 (90%) give 3.
  struct Case { int clean, grade; } cases[] = {{0, 0}, {159, 0}, {160, 1}, {279, 1}, {280, 2}, {359, 2}, {360, 3}};
  for (const Case& c : cases) {
    ScrubGame g(1);
    std::fill(g.dirt.begin(), g.dirt.begin() + c.clean, 0.0);
    g.frame(0.05, 0.1);
    EXPECT_FALSE(g.grade()) << c.clean;
    g.frame(0.05, 0);
    ASSERT_TRUE(g.grade());
    EXPECT_EQ(*g.grade(), c.grade) << c.clean;
  }
}

TEST(ArcadeScrub, ANearlySpotlessPictureEndsTheGameEarly) {
  ScrubGame g(1);
  // 388 of 400 cells is exactly 0.97 clean, which does not end the game. Scrubbing the corner
  // takes 0.34 off each of the three dirty cells of row 19, columns 17–19, pushing the share past
  // 0.97. The game then grades 3 with 5 s still left.
  std::fill(g.dirt.begin(), g.dirt.begin() + 388, 0.0);
  g.frame(0.05, 5);
  EXPECT_FALSE(g.grade()) << "0.97 is not past it";
  g.press(299, 299);
  g.frame(0.05, 5);
  ASSERT_TRUE(g.grade());
  EXPECT_EQ(*g.grade(), 3);
  // After the game ends, presses do not scrub.
  EXPECT_FALSE(g.press(10, 10));
}

}  // namespace
}  // namespace pirel
