// Seasoning Seaweed Soup: the shrinking ring, how close a press lands, lost rings and the grade.
#include <gtest/gtest.h>

#include "engine/arcade/soup.hpp"

namespace pirel {
namespace {

// Waits out the pause after a press.
void settle(SoupGame& g) {
  // Nine frames of 0.05 s make 0.45 s; the pause test below shows the ring is back at 1 after
  // exactly that long, so each later press meets a live ring.
  for (int k = 0; k < 9; ++k) g.frame(0.05, 0);
}

// Presses with the ring stopped at `scale`.
void pressAt(SoupGame& g, double scale) {
  // Setting the scale directly skips the shrinking, so the press lands at an exact distance from
  // the line.
  g.scale = scale;
  g.press();
}

TEST(ArcadeSoup, HowCloseToTheLineAPressLands) {
  // Scales from 0.4101 to 0.4899 score two points and 0.36 and 0.5 score one. 0.56, 0.2 and 0.9
  // miss. The cases sit just inside each boundary on both sides of 0.45.
  struct Case { double scale; int points; const char* text; const char* kind; int level; } cases[] = {
      {0.45, 2, "mg.perfect", "good", 1}, {0.4899, 2, "mg.perfect", "good", 1}, {0.4101, 2, "mg.perfect", "good", 1},
      {0.5, 1, "mg.good", "good", 1},     {0.36, 1, "mg.good", "good", 1},      {0.56, 0, "mg.miss", "bad", 0},
      {0.9, 0, "mg.miss", "bad", 0},      {0.2, 0, "mg.miss", "bad", 0},
  };
  for (const Case& c : cases) {
    SoupGame g(1);
    pressAt(g, c.scale);
    EXPECT_EQ(g.points, c.points) << c.scale;
    EXPECT_EQ(g.attempts, 1);
    const auto cues = g.takeCues();
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0].sound, "valve");
    EXPECT_EQ(cues[0].level, c.level) << c.scale;
    EXPECT_EQ(cues[0].text, c.text) << c.scale;
    EXPECT_EQ(cues[0].textKind, c.kind);
    // Only a two-point press adds the steam effect, with 8 particles. Lesser presses leave fx
    // empty and the count at 0.
    EXPECT_EQ(cues[0].fx, c.points == 2 ? "steam" : "");
    EXPECT_EQ(cues[0].count, c.points == 2 ? 8 : 0);
  }
}

TEST(ArcadeSoup, TheRingShrinksFasterEachAttemptAndHoldsDuringThePause) {
  SoupGame g(1);
  // 22 frames of 0.05 s make 1.1 s; at 0.5 a second the scale falls from 1 to 0.45.
  for (int k = 0; k < 22; ++k) g.frame(0.05, 0);
  EXPECT_NEAR(g.scale, 0.45, 1e-9) << "0.5 a second on the first ring";
  EXPECT_TRUE(g.press());
  EXPECT_EQ(g.points, 2);
  EXPECT_FALSE(g.press()) << "not during the pause";
  // Seven frames (0.35 s) into the pause the ring still holds at 0.45. Two more bring it to 0.45
  // s, and it restarts at 1.
  for (int k = 0; k < 7; ++k) g.frame(0.05, 0);
  EXPECT_NEAR(g.scale, 0.45, 1e-9);
  g.frame(0.05, 0);
  g.frame(0.05, 0);
  EXPECT_DOUBLE_EQ(g.scale, 1);
  EXPECT_TRUE(g.press()) << "the ring has restarted";
  settle(g);
  g.frame(0.05, 0);
  // Two attempts are done, so the speed is 0.5 + 0.08 × 2 = 0.66 a second, and one frame leaves
  // the scale at 0.967.
  EXPECT_NEAR(g.scale, 1 - (0.5 + 0.08 * 2) * 0.05, 1e-9);
}

TEST(ArcadeSoup, ARingLeftToShrinkIsALostAttempt) {
  SoupGame g(1);
  // 0.85 of scale at 0.5 a second: 1.7 s.
  for (int k = 0; k < 33; ++k) g.frame(0.05, 0);
  // 33 frames are 1.65 s, so the ring has lost 0.825 of scale and still counts.
  EXPECT_EQ(g.attempts, 0);
  // These two frames cross the 1.7 s mark, and the ring is counted as a lost attempt.
  g.frame(0.05, 0);
  g.frame(0.05, 0);
  EXPECT_EQ(g.attempts, 1);
  EXPECT_GT(g.scale, 0.95) << "restarted at 1";
  const auto cues = g.takeCues();
  ASSERT_EQ(cues.size(), 1u);
  EXPECT_EQ(cues[0].sound, "bad");
  EXPECT_TRUE(g.press()) << "no pause after a lost ring";
}

TEST(ArcadeSoup, GradesThePointsOfSixAttempts) {
  struct Case { int perfect, good, grade; } cases[] = {
      {6, 0, 3}, {5, 1, 3}, {5, 0, 2}, {4, 0, 2}, {3, 1, 1}, {2, 0, 1}, {1, 1, 0}, {0, 0, 0},
  };
  for (const Case& c : cases) {
    SoupGame g(1);
    for (int k = 0; k < SoupGame::kAttempts; ++k) {
      EXPECT_FALSE(g.grade());
      // 0.45 scores two, 0.52 one and 0.8 none. Twelve and eleven points give three stars, ten and
      // eight give two, seven and four give one, and three or zero give none.
      pressAt(g, k < c.perfect ? 0.45 : k < c.perfect + c.good ? 0.52 : 0.8);
      settle(g);
    }
    ASSERT_TRUE(g.grade());
    EXPECT_EQ(*g.grade(), c.grade) << c.perfect << " " << c.good;
  }
  // Lost rings count toward the six as well.
  SoupGame g(1);
  // With no presses every ring is lost. The 400 frames (20 s) only cap the loop, which ends at the
  // first grade.
  for (int k = 0; k < 400 && !g.grade(); ++k) g.frame(0.05, 0);
  ASSERT_TRUE(g.grade());
  EXPECT_EQ(g.attempts, 6);
  EXPECT_EQ(*g.grade(), 0);
}

}  // namespace
}  // namespace pirel
