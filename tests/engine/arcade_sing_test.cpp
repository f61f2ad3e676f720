// Karaoke Pitch: the dot's flight under the hold, the scrolling line, time on pitch and the grade.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "engine/arcade/sing.hpp"

namespace pirel {
namespace {

constexpr double kFrame = 0.05;

// Plays whole frames for `seconds` of the countdown starting `from` seconds into the game.
void play(SingGame& g, double from, double seconds) {
  const int n = static_cast<int>(std::lround(seconds / kFrame));
  for (int k = 1; k <= n; ++k) g.frame(kFrame, SingGame::kSeconds - from - k * kFrame + 1e-9);
}

TEST(ArcadeSing, HoldingLiftsTheDotAndLettingGoLetsItSinkWithinTheStage) {
  struct Case { bool held; double seconds; double lo, hi; } cases[] = {
      {true, 0.2, 10, 129},    // rising from the middle
      {false, 0.2, 131, 250},  // sinking
      {true, 3, 10, 10},       // held long: stops at the top of the stage
      {false, 3, 250, 250},    // let go long: rests at the bottom
  };
  for (const Case& c : cases) {
    SingGame g(3);
    g.hold(c.held);
    play(g, 0, c.seconds);
    EXPECT_GE(g.y, c.lo) << c.held << " " << c.seconds;
    EXPECT_LE(g.y, c.hi) << c.held << " " << c.seconds;
  }
}

TEST(ArcadeSing, TheLineScrollsLeftPastTheSinger) {
  SingGame g(8);
  EXPECT_GE(g.s, 0);
  EXPECT_LT(g.s, 10);
  EXPECT_DOUBLE_EQ(g.target(), g.lineAt(80, 0));
  play(g, 0, 1);
  // One second later the singer meets what stood 70 pixels to its right at the start.
  EXPECT_NEAR(g.target(), g.lineAt(150, 0), 1e-9);
  const auto v = g.view();
  ASSERT_EQ(v["line"].size(), 31u);
  EXPECT_NEAR(v["line"][8].get<double>(), g.target(), 1e-9);  // x = 80
  EXPECT_NEAR(v["line"][30].get<double>(), g.lineAt(370, 0), 1e-9);
  for (const auto& h : v["line"]) {
    EXPECT_GE(h.get<double>(), 130 - 77 - 1e-9);
    EXPECT_LE(h.get<double>(), 130 + 77 + 1e-9);
  }
}

TEST(ArcadeSing, OnlyTimeNearTheLineCountsOnPitch) {
  // Held against the top of the stage the dot is always far above the line (it never rises above 53).
  SingGame high(5);
  high.hold(true);
  play(high, 0, 1);
  const double before = high.onPitchSeconds;
  play(high, 1, 5);
  EXPECT_DOUBLE_EQ(high.onPitchSeconds, before);
  EXPECT_FALSE(high.view()["onPitch"].get<bool>());

  // A singer who holds whenever the dot is below the line is on it a good part of the time, though
  // the line turns faster than the dot can follow.
  SingGame follow(5);
  for (int k = 1; !follow.grade(); ++k) {
    follow.hold(follow.y > follow.target());
    follow.frame(0.016, std::max(0.0, 14 - k * 0.016));
  }
  EXPECT_GT(follow.share(), 0.25);
  EXPECT_NEAR(follow.view()["percent"].get<double>(), 100 * follow.share(), 0.5);
}

TEST(ArcadeSing, GradesTheShareOfTimeOnPitch) {
  struct Case { double share; int grade; } cases[] = {
      {0, 0}, {0.349, 0}, {0.351, 1}, {0.549, 1}, {0.551, 2}, {0.749, 2}, {0.751, 3}, {1, 3},
  };
  for (const Case& c : cases) {
    SingGame g(2);
    g.hold(true);  // pinned at the top, off pitch, so the last frame adds nothing
    play(g, 0, 13.95);
    ASSERT_FALSE(g.grade());
    g.onPitchSeconds = c.share * 14;
    g.frame(kFrame, 0);
    ASSERT_TRUE(g.grade());
    EXPECT_EQ(*g.grade(), c.grade) << c.share;
    EXPECT_EQ(g.view()["percent"], std::lround(100 * c.share)) << c.share;
    EXPECT_FALSE(g.input("release"));
  }
}

TEST(ArcadeSing, TheSameSeedAndHoldsSingTheSameSong) {
  auto sing = [](std::uint32_t seed) {
    SingGame g(seed);
    for (int k = 1; !g.grade(); ++k) {
      if (k % 20 == 0) g.input("press");
      if (k % 20 == 9) g.input("release");
      g.frame(0.02, std::max(0.0, 14 - k * 0.02));
    }
    return g.view();
  };
  EXPECT_EQ(sing(11), sing(11));
  EXPECT_NE(sing(11)["line"], sing(12)["line"]);
  SingGame g(1);
  EXPECT_FALSE(g.input("move", -1, 0.5, 0.5));
}

// The singer's dot flies the same at 30, 60 and 144 frames a second under the same holds, and at
// 60 one frame is the rule as tuned (push, then damp by 0.9); damping once per frame made a 144 Hz
// display a different game.
TEST(ArcadeSing, EveryFrameRateSingsTheSameSong) {
  {
    SingGame g(5);
    g.hold(true);
    g.frame(1.0 / 60, SingGame::kSeconds);
    EXPECT_NEAR(g.velocity, -520.0 / 60 * 0.9, 1e-12);
  }
  const auto flight = [](double fps) {
    SingGame g(5);
    const double dt = 1 / fps;
    std::vector<double> heights;
    double t = 0;
    const std::pair<bool, double> legs[] = {{true, 0.25}, {false, 0.6}, {true, 0.8}};
    for (const auto& [held, until] : legs) {
      g.hold(held);
      for (; t < until - 1e-9; t += dt) g.frame(dt, SingGame::kSeconds - t - dt);
      heights.push_back(g.y);
    }
    return heights;
  };
  const std::vector<double> at60 = flight(60);
  EXPECT_LT(at60[0], 120);  // the hold really lifted it
  for (double fps : {30.0, 144.0}) {
    const std::vector<double> h = flight(fps);
    for (std::size_t i = 0; i < h.size(); ++i) EXPECT_NEAR(h[i], at60[i], 3.5) << fps << " fps, leg " << i;
  }
}

}  // namespace
}  // namespace pirel
