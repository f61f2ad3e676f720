// Breaking Ice: hits per block, the block that replaces a broken one, the flash and the grade.
#include <gtest/gtest.h>

#include "engine/arcade/ice.hpp"
#include "engine/arcade/model.hpp"

namespace pirel {
namespace {

// Hits block i until it breaks.
void breakBlock(IceGame& g, int i) {
  // A break shows as the count rising; the ASSERT in the loop stops at the first refused press.
  const int before = g.broken;
  while (g.broken == before) ASSERT_TRUE(g.input("press", i));
}

TEST(ArcadeIce, BlocksNeedTwoToFourHitsDrawnInGridOrderAndRefillFromTheNextDraw) {
  for (std::uint32_t seed : {1u, 2u, 99u}) {
    IceGame g(seed);
    // A second generator on the same seed replays the game's draws: one per block in grid order,
    // each 2 + below(3), so 2 to 4 hits.
    ArcadeRng r(seed);
    for (const IceGame::Block& b : g.blocks) {
      EXPECT_EQ(b.hits, 2 + r.below(3)) << seed;
      EXPECT_EQ(b.of, b.hits);
    }
    breakBlock(g, 4);
    // The replacement for block 4 takes the next draw after the nine.
    EXPECT_EQ(g.blocks[4].hits, 2 + r.below(3)) << seed;
    EXPECT_EQ(g.blocks[4].of, g.blocks[4].hits);
  }
}

TEST(ArcadeIce, EachHitTapsAndFlashesAndTheLastBreaksTheBlock) {
  IceGame g(5);
  const int need = g.blocks[7].hits;
  // Each hit short of the last takes one off the count and makes one tap cue.
  for (int k = 1; k < need; ++k) {
    ASSERT_TRUE(g.press(7));
    EXPECT_EQ(g.blocks[7].hits, need - k);
  }
  EXPECT_EQ(g.broken, 0);
  auto cues = g.takeCues();
  ASSERT_EQ(cues.size(), static_cast<std::size_t>(need - 1));
  for (const ArcadeCue& c : cues) {
    EXPECT_EQ(c.sound, "tap");
    EXPECT_EQ(c.at, 7);
  }
  EXPECT_EQ(g.view()["blocks"][7]["flash"], true);

  // The last hit makes a tap and then a clean cue with eight ice particles, and refills the block
  // at its full count.
  g.press(7);
  EXPECT_EQ(g.broken, 1);
  EXPECT_EQ(g.view()["broken"], 1);
  cues = g.takeCues();
  ASSERT_EQ(cues.size(), 2u);
  EXPECT_EQ(cues[0].sound, "tap");
  EXPECT_EQ(cues[1].sound, "clean");
  EXPECT_EQ(cues[1].fx, "ice");
  EXPECT_EQ(cues[1].count, 8);
  EXPECT_EQ(cues[1].at, 7);
  // The new block needs its full count, and the neighbours are untouched.
  EXPECT_EQ(g.blocks[7].hits, g.blocks[7].of);
  EXPECT_EQ(g.blocks[6].hits, g.blocks[6].of);

  // The flash lasts 80 ms of frame time.
  g.press(0);
  // Block 0 still flashes 50 ms after its press and no longer after 100 ms.
  g.frame(0.05, 10);
  EXPECT_EQ(g.view()["blocks"][0]["flash"], true);
  g.frame(0.05, 10);
  EXPECT_EQ(g.view()["blocks"][0]["flash"], false);
}

TEST(ArcadeIce, OnlyTheNineBlocksTakePresses) {
  IceGame g(6);
  for (int i : {-1, 9, 100}) EXPECT_FALSE(g.input("press", i)) << i;
  EXPECT_FALSE(g.input("release", 0));
  EXPECT_TRUE(g.cues().empty());
}

TEST(ArcadeIce, GradesTheBlocksBrokenWhenTheCountdownEnds) {
  // When the 15 s countdown reaches 0: 0 to 9 blocks grade 0, 10 to 17 grade 1, 18 to 25 grade 2,
  // 26 or more grade 3.
  struct Case { int broken, grade; } cases[] = {{0, 0}, {9, 0}, {10, 1}, {17, 1}, {18, 2}, {25, 2}, {26, 3}, {40, 3}};
  for (const Case& c : cases) {
    IceGame g(7);
    EXPECT_DOUBLE_EQ(g.countdown(), 15);
    for (int k = 0; k < c.broken; ++k) {
      // Blocks are broken in turn, cycling through the nine.
      breakBlock(g, k % IceGame::kBlocks);
      g.frame(0.016, 14);
    }
    EXPECT_FALSE(g.grade());
    g.frame(0.016, 0);
    ASSERT_TRUE(g.grade());
    EXPECT_EQ(*g.grade(), c.grade) << c.broken;
    EXPECT_FALSE(g.input("press", 0));
  }
}

TEST(ArcadeIce, SameSeedAndPressesGiveTheSameGame) {
  auto play = [](std::uint32_t seed) {
    IceGame g(seed);
    for (int k = 0; k < 60; ++k) {
      // (k × 5) % 9 visits all nine blocks, as 5 and 9 share no factor.
      g.input("press", (k * 5) % 9);
      g.frame(0.03, 10);
    }
    return g.view();
  };
  EXPECT_EQ(play(11), play(11));
  EXPECT_NE(play(11), play(12));
}

}  // namespace
}  // namespace pirel
