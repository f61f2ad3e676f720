/*
 * Drives SwipeGame through its public fields and inputs. A swipe in the direction of the current
 * arrow, numbered 0 to 3, adds a point and a tap cue, while any other direction plays a bad cue
 * and starts a quarter-second shake. Each answer draws a new arrow from the seeded generator, and
 * the grade is taken from right swipes when the countdown reaches zero. The same seed replays the
 * same arrows.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/arcade/swipe.hpp"

namespace pirel {
namespace {

// Frames of 10 ms let the quarter-second shake be checked to within one frame on either side.
constexpr double kFrame = 0.01;

TEST(ArcadeSwipe, TheRightWayScoresAndTheWrongWayShakes) {
  for (int wrong = 0; wrong < 2; ++wrong) {
    SwipeGame g(5);
    g.points = 3;
    const int arrow = g.arrow;
    // (arrow + 2) % 4 is the opposite direction, since directions wrap from 3 back to 0.
    EXPECT_TRUE(g.input("swipe", wrong ? (arrow + 2) % 4 : arrow));
    EXPECT_EQ(g.points, wrong ? 3 : 4);
    EXPECT_EQ(g.answers, 1);
    const auto cues = g.takeCues();
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0].sound, wrong ? "bad" : "tap");
    EXPECT_EQ(cues[0].vibrate, wrong ? std::vector<int>{} : std::vector<int>{6});
    EXPECT_EQ(g.view()["shaking"], wrong == 1);
  }
  SwipeGame g(5);
  // Directions outside 0 to 3 and any input other than a swipe are refused and count no answer.
  EXPECT_FALSE(g.input("swipe", 4));
  EXPECT_FALSE(g.input("swipe", -1));
  EXPECT_FALSE(g.input("press", -1));
  EXPECT_EQ(g.answers, 0);
}

TEST(ArcadeSwipe, TheShakeLastsAQuarterSecond) {
  SwipeGame g(5);
  g.swipe((g.arrow + 1) % 4);
  // 24 frames make 0.24 s, still shaking, and 26 make 0.26 s, stopped. A countdown of 19 keeps the
  // game running.
  for (int k = 0; k < 24; ++k) g.frame(kFrame, 19);
  EXPECT_TRUE(g.view()["shaking"]);
  g.frame(kFrame, 19);
  g.frame(kFrame, 19);
  EXPECT_FALSE(g.view()["shaking"]);
}

TEST(ArcadeSwipe, EveryAnswerDrawsAFreshArrowRepeatsAllowed) {
  SwipeGame g(13);
  std::set<int> seen;
  bool repeated = false;
  for (int k = 0; k < 60; ++k) {
    const int before = g.arrow;
    seen.insert(before);
    // Every third answer is wrong. Of 60 answers 20 miss and 40 score, which gives the 40 points
    // checked below.
    g.swipe(k % 3 == 0 ? (before + 1) % 4 : before);
    repeated = repeated || g.arrow == before;
  }
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_TRUE(repeated);
  EXPECT_EQ(g.points, 40);
}

TEST(ArcadeSwipe, GradesTheRightSwipesWhenTheCountdownEnds) {
  // Eight, fifteen and twenty-two right swipes reach one, two and three stars. Wrong swipes take
  // nothing away, so 14 right and 9 wrong still earn one.
  struct Case { int right, wrong, grade; } cases[] = {{0, 5, 0}, {7, 3, 0}, {8, 0, 1}, {14, 9, 1}, {15, 0, 2}, {21, 1, 2}, {22, 0, 3}};
  for (const Case& c : cases) {
    SwipeGame g(6);
    for (int k = 0; k < c.wrong; ++k) g.swipe((g.arrow + 3) % 4);
    for (int k = 0; k < c.right; ++k) {
      g.swipe(g.arrow);
      // The countdown drops 0.5 per right swipe and stays above zero, since 22 swipes leave 9, so
      // the game is never graded early.
      g.frame(kFrame, 20 - (k + 1) * 0.5);
    }
    EXPECT_FALSE(g.grade());
    g.frame(kFrame, 0);
    ASSERT_TRUE(g.grade());
    EXPECT_EQ(*g.grade(), c.grade) << c.right;
    EXPECT_FALSE(g.swipe(g.arrow));
  }
}

TEST(ArcadeSwipe, TheSameSeedDrawsTheSameArrows) {
  auto arrows = [](std::uint32_t seed) {
    SwipeGame g(seed);
    std::vector<int> out;
    for (int k = 0; k < 30; ++k) {
      out.push_back(g.arrow);
      g.swipe(k % 4);
    }
    return std::make_pair(out, g.view());
  };
  EXPECT_EQ(arrows(8), arrows(8));
  // Only the arrows are compared across seeds, because 8 and 9 draw different sequences here.
  EXPECT_NE(arrows(8).first, arrows(9).first);
}

}  // namespace
}  // namespace pirel
