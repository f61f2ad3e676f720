// Keep the Hot Bath Temperature: heating and cooling, the wandering band, and the grade.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/arcade/temp.hpp"

namespace pirel {
namespace {

constexpr double kFrame = 0.05;

void play(TempGame& g, double from, double seconds) {
  const int n = static_cast<int>(std::lround(seconds / kFrame));
  for (int k = 1; k <= n; ++k) g.frame(kFrame, TempGame::kSeconds - from - k * kFrame + 1e-9);
}

TEST(ArcadeTemp, HeatRisesWhileHeldAndFallsWhenLetGoWithinTheScale) {
  // The boiler's jitter is at most 3 degrees a second either way.
  struct Case { bool held; double seconds; double lo, hi; } cases[] = {
      {true, 0.5, 30 + 21 - 1.5, 30 + 21 + 1.5},
      {false, 0.5, 30 - 15 - 1.5, 30 - 15 + 1.5},
      {true, 3, 100, 100},
      {false, 2, 0, 0},
  };
  for (const Case& c : cases) {
    TempGame g(6);
    g.input(c.held ? "press" : "release");
    play(g, 0, c.seconds);
    EXPECT_GE(g.temperature, c.lo - 1e-9) << c.held << " " << c.seconds;
    EXPECT_LE(g.temperature, c.hi + 1e-9) << c.held << " " << c.seconds;
  }
}

TEST(ArcadeTemp, TheBandWandersAndOnlyTimeInsideItCounts) {
  EXPECT_DOUBLE_EQ(TempGame::target(0), 50);
  EXPECT_NEAR(TempGame::target(1), 50 + 22 * std::sin(0.7) + 8 * std::sin(1.9), 1e-12);

  // Never heating: the bath goes cold while the band never dips below 11 degrees.
  TempGame cold(3);
  play(cold, 0, 19.95);
  cold.frame(kFrame, 0);
  EXPECT_DOUBLE_EQ(cold.inBandSeconds, 0);
  EXPECT_EQ(*cold.grade(), 0);

  // Heating whenever the bath is below the band's centre keeps it inside nearly all the time.
  TempGame keen(3);
  for (int k = 1; !keen.grade(); ++k) {
    keen.hold(keen.temperature < TempGame::target(keen.elapsed()));
    keen.frame(0.016, std::max(0.0, 20 - k * 0.016));
  }
  EXPECT_GT(keen.inBandSeconds, 15);
  EXPECT_LE(keen.inBandSeconds, keen.elapsed());
  EXPECT_EQ(*keen.grade(), 3);
}

TEST(ArcadeTemp, ExactlyNineDegreesOffIsStillInTheBand) {
  TempGame g(1);
  g.temperature = TempGame::target(0) + 9;
  EXPECT_TRUE(g.inBand());
  g.temperature = TempGame::target(0) - 9.01;
  EXPECT_FALSE(g.inBand());
}

TEST(ArcadeTemp, GradesTheSecondsInTheBand) {
  struct Case { double seconds; int grade; int tenths; } cases[] = {
      {0, 0, 0}, {7.9, 0, 79}, {8, 1, 80}, {11.94, 1, 119}, {12, 2, 120}, {14.96, 2, 150}, {15, 3, 150}, {20, 3, 200},
  };
  for (const Case& c : cases) {
    TempGame g(2);
    play(g, 0, 19.95);  // left alone the bath is stone cold, far below the band
    ASSERT_FALSE(g.grade());
    g.inBandSeconds = c.seconds;
    g.frame(kFrame, 0);
    ASSERT_TRUE(g.grade());
    EXPECT_EQ(*g.grade(), c.grade) << c.seconds;
    EXPECT_EQ(g.view()["tenths"], c.tenths) << c.seconds;
    EXPECT_FALSE(g.input("press"));
  }
}

TEST(ArcadeTemp, TheSameSeedAndHoldsGiveTheSameBath) {
  auto bath = [](std::uint32_t seed) {
    TempGame g(seed);
    for (int k = 1; !g.grade(); ++k) {
      if (k % 30 == 0) g.input("press");
      if (k % 30 == 12) g.input("release");
      g.frame(0.02, std::max(0.0, 20 - k * 0.02));
    }
    return g.view();
  };
  EXPECT_EQ(bath(4), bath(4));
  EXPECT_NE(bath(4)["temperature"], bath(5)["temperature"]);
}

}  // namespace
}  // namespace pirel
