/*
 * Checks the catching game: a basket that follows a pointer held within 0.08 to 0.92, drops caught
 * in a band around the basket, mops that cost points, falls and spawns that speed up as time runs,
 * and the grade when the countdown reaches zero. Each case builds a fresh seeded CatchGame, sets
 * the basket, points or drops directly, steps frame with a time step and the countdown left, then
 * reads points, the drop list and the cues taken.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/arcade/catch.hpp"

namespace pirel {
namespace {

using Drop = CatchGame::Drop;
using Kind = CatchGame::Kind;

// A 10 ms step; at the starting fall speed a drop moves 0.0042 per frame.
constexpr double kFrame = 0.01;

// Both move and press set the basket, held within 0.08 to 0.92; a NaN position and an unknown
// event are refused, leaving the starting 0.5.
TEST(ArcadeCatch, TheBasketFollowsThePointerWithinTheArea) {
  struct Case { const char* what; double x, want; } cases[] = {
      {"move", 0.3, 0.3}, {"press", 0.7, 0.7}, {"move", -0.5, 0.08}, {"move", 0.95, 0.92}, {"press", 3, 0.92},
  };
  for (const Case& c : cases) {
    CatchGame g(1);
    EXPECT_TRUE(g.input(c.what, -1, c.x, 0.5));
    EXPECT_DOUBLE_EQ(g.basket, c.want) << c.what << " " << c.x;
  }
  CatchGame g(1);
  EXPECT_FALSE(g.input("move", -1, std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(g.input("swipe", 1));
  EXPECT_DOUBLE_EQ(g.basket, 0.5);
}

TEST(ArcadeCatch, ADropInTheBandNearTheBasketIsCaught) {
  // Each drop sits just above where it is tested and falls 0.0042 in the first 10 ms frame.
  struct Case {
    Kind kind;
    double dx, y;
    int before, after;
    const char* sound;  // nullptr: not caught
  } cases[] = {
      {Kind::Egg, 0.0, 0.83, 3, 4, "coin"},
      {Kind::Drink, 0.11, 0.9, 7, 8, "coin"},
      {Kind::Egg, -0.11, 0.94, 0, 1, "coin"},
      {Kind::Mop, 0.05, 0.85, 5, 3, "bad"},
      {Kind::Mop, 0.0, 0.85, 1, 0, "bad"},  // a mop never takes the points below zero
      {Kind::Egg, 0.13, 0.88, 2, 2, nullptr},
      {Kind::Egg, 0.0, 0.80, 2, 2, nullptr},   // still above the basket
      {Kind::Egg, 0.0, 0.955, 2, 2, nullptr},  // already below its rim
  };
  // The tested edges: 0.11 to the side is caught and 0.13 is not; a drop ending near 0.804 is
  // still above the band and one near 0.959 is already past it.
  for (const Case& c : cases) {
    CatchGame g(1);
    g.move(0.4);
    g.points = c.before;
    g.drops.push_back(Drop{.kind = c.kind, .x = 0.4 + c.dx, .y = c.y});
    g.frame(kFrame, 19);
    EXPECT_EQ(g.points, c.after) << c.dx << " " << c.y;
    const auto cues = g.takeCues();
    if (!c.sound) {
      EXPECT_TRUE(cues.empty());
      EXPECT_EQ(g.drops.size(), 1u);
      continue;
    }
    EXPECT_TRUE(g.drops.empty());
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0].sound, c.sound);
    if (c.kind == Kind::Mop) {
      EXPECT_EQ(cues[0].vibrate, std::vector<int>{30});
    } else {
      // Caught eggs and drinks give a cue whose level cycles with the new points modulo 8.
      EXPECT_EQ(cues[0].level, c.after % 8);
    }
  }
}

// The basket is parked at 0 so spawned drops are not caught and stay countable.
TEST(ArcadeCatch, DropsFallFasterAndComeSoonerAsTimeRuns) {
  // Spawns in the first and in the last second of the countdown, with the basket out of the way.
  auto spawnTimes = [](double fromLeft) {
    CatchGame g(9);
    g.move(0);
    std::vector<double> at;
    for (int k = 1; k <= 200; ++k) {
      const std::size_t before = g.drops.size();
      g.frame(kFrame, fromLeft - k * kFrame);
      // Records the elapsed time of each frame on which the drop list grew.
      if (g.drops.size() > before) at.push_back(k * kFrame);
    }
    return at;
  };
  const auto early = spawnTimes(20);
  ASSERT_GE(early.size(), 3u);
  EXPECT_NEAR(early[0], 0.55, kFrame);
  const auto late = spawnTimes(2.5);
  ASSERT_GE(late.size(), 3u);
  // About 18.2 s in the interval is 0.55 - 0.012 x 18.2.
  EXPECT_NEAR(late[2] - late[1], 0.33, 1.5 * kFrame);

  CatchGame g(9);
  // The mop at x 0.9 is far from the basket at 0.1, so it only falls.
  g.drops.push_back(Drop{.kind = Kind::Mop, .x = 0.9, .y = 0.1});
  g.move(0.1);
  g.frame(0.05, 10);  // 10 s in: 0.42 + 0.12 per second
  EXPECT_NEAR(g.drops[0].y, 0.1 + 0.54 * 0.05, 1e-12);
}

// The drop starts just above the line where drops are removed: the first frame keeps it, the
// second removes it, with no points or cue.
TEST(ArcadeCatch, MissedDropsVanishBelowTheArea) {
  CatchGame g(2);
  g.move(0.08);
  g.drops.push_back(Drop{.kind = Kind::Egg, .x = 0.9, .y = 1.045});
  g.frame(kFrame, 19.99);
  EXPECT_EQ(g.drops.size(), 1u);
  g.frame(kFrame, 19.98);
  EXPECT_TRUE(g.drops.empty());
  EXPECT_EQ(g.points, 0);
  EXPECT_TRUE(g.cues().empty());
}

// Over 40 seeds, every new drop must start within 0.08 to 0.92 and the kinds split about 25% mops,
// 30% drinks, 45% eggs; count is indexed by the enum value, so the three kinds must be 0, 1 and 2.
TEST(ArcadeCatch, DropsAreMostlyEggsAndDrinksSpreadAcrossTheArea) {
  int count[3] = {};
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    CatchGame g(seed);
    g.move(0);
    for (int k = 0; k < 2000 && !g.grade(); ++k) {
      const std::size_t before = g.drops.size();
      g.frame(kFrame, 20 - (k + 1) * kFrame);
      if (g.drops.size() > before) {
        const Drop& d = g.drops.back();
        EXPECT_GE(d.x, 0.08);
        EXPECT_LE(d.x, 0.92);
        ++count[static_cast<int>(d.kind)];
      }
    }
  }
  const double total = count[0] + count[1] + count[2];
  EXPECT_NEAR(count[static_cast<int>(Kind::Mop)] / total, 0.25, 0.04);
  EXPECT_NEAR(count[static_cast<int>(Kind::Drink)] / total, 0.30, 0.04);
  EXPECT_NEAR(count[static_cast<int>(Kind::Egg)] / total, 0.45, 0.04);
}

TEST(ArcadeCatch, GradesThePointsWhenTheCountdownEnds) {
  // The tested mapping is 0 to 5 points for 0 stars, 6 to 11 for 1, 12 to 17 for 2 and 18 up for
  // 3.
  struct Case { int points, grade; } cases[] = {{0, 0}, {5, 0}, {6, 1}, {11, 1}, {12, 2}, {17, 2}, {18, 3}};
  for (const Case& c : cases) {
    CatchGame g(4);
    g.points = c.points;
    g.frame(kFrame, 0.001);
    EXPECT_FALSE(g.grade());
    g.frame(kFrame, 0);
    ASSERT_TRUE(g.grade());
    EXPECT_EQ(*g.grade(), c.grade) << c.points;
    // Once graded, moves are refused.
    EXPECT_FALSE(g.input("move", -1, 0.3));
  }
}

// A player who chases the lowest egg or drink and sidesteps nothing: the same seed and moves give
// the same game, and such a player scores.
TEST(ArcadeCatch, TheSameSeedAndMovesPlayTheSameGame) {
  auto play = [](std::uint32_t seed) {
    CatchGame g(seed);
    for (int k = 1; !g.grade(); ++k) {
      // lowest starts at -1 so any egg or drink qualifies; the largest y is the drop closest to
      // the bottom.
      double target = -1, lowest = -1;
      for (const Drop& d : g.drops) {
        if (d.kind != Kind::Mop && d.y > lowest) {
          lowest = d.y;
          target = d.x;
        }
      }
      if (target >= 0) g.input("move", -1, target);
      g.frame(kFrame, std::max(0.0, 20 - k * kFrame));
    }
    return g.view();
  };
  const auto a = play(77);
  EXPECT_EQ(a, play(77));
  EXPECT_NE(a, play(78));
  // Six points or more is at least one star.
  EXPECT_GE(a["points"].get<int>(), 6);
}

}  // namespace
}  // namespace pirel
