// Maintain Pressure: the needle's motion, the tube's ends, the drifting band and the share of time in it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/arcade/model.hpp"
#include "engine/arcade/pressure.hpp"

namespace pirel {
namespace {

// At 60 frames a second one frame is the rule as tuned: push, then damp by 0.96.
TEST(ArcadePressure, OneFrameStepsTheNeedleWithTheBoilersJitterAndDampsOnce) {
  for (bool held : {false, true}) {
    for (double dt : {1.0 / 60}) {
      PressureGame g(21);
      ArcadeRng r(21);
      if (held) ASSERT_TRUE(g.input("press"));
      g.frame(dt, 11);
      const double v = ((held ? 1.1 : -0.9) * dt + (r.uniform() - 0.5) * 1.4 * dt) * 0.96;
      EXPECT_NEAR(g.v, v, 1e-15) << held << " " << dt;
      EXPECT_NEAR(g.p, 0.5 + v * dt, 1e-15) << held << " " << dt;
    }
  }
}

TEST(ArcadePressure, HoldingAndLettingGoDriveTheNeedleToTheTubesEnds) {
  PressureGame g(22);
  g.input("press");
  for (int k = 0; k < 200 && g.p < 1; ++k) g.frame(0.016, 11);
  EXPECT_DOUBLE_EQ(g.p, 1);
  EXPECT_DOUBLE_EQ(g.v, 0);
  EXPECT_TRUE(g.view()["held"]);

  ASSERT_TRUE(g.input("release"));
  EXPECT_FALSE(g.held);
  for (int k = 0; k < 400 && g.p > 0; ++k) g.frame(0.016, 8);
  EXPECT_DOUBLE_EQ(g.p, 0);
  EXPECT_DOUBLE_EQ(g.v, 0);
  EXPECT_FALSE(g.input("swipe", 1));
}

TEST(ArcadePressure, TheBandDriftsAroundTheMiddle) {
  EXPECT_DOUBLE_EQ(PressureGame::bandCentre(0), 0.5);
  EXPECT_NEAR(PressureGame::bandCentre(M_PI / 1.8), 0.72, 1e-12);
  EXPECT_NEAR(PressureGame::bandCentre(3 * M_PI / 1.8), 0.28, 1e-12);
  PressureGame g(23);
  g.frame(0.05, 11);
  EXPECT_DOUBLE_EQ(g.view()["centre"].get<double>(), PressureGame::bandCentre(0.05));
  EXPECT_TRUE(g.view()["inBand"]);  // the needle starts in the band
}

// Plays twelve seconds of 50 ms frames, keeping the needle on the band's centre for the first
// `inBandFrames` frames and resting it at the bottom (never in the band) after that.
PressureGame& playWithTheBandFor(PressureGame& g, int inBandFrames) {
  for (int k = 0; k < 240; ++k) {
    if (k < inBandFrames) {
      g.p = PressureGame::bandCentre(g.elapsed() + 0.05);
      g.v = 0;
    } else {
      g.p = 0;
      g.v = 0;
    }
    g.frame(0.05, k == 239 ? 0 : 12 - 0.05 * (k + 1));
  }
  return g;
}

TEST(ArcadePressure, GradesTheShareOfTimeInTheBand) {
  struct Case { int frames; int percent, grade; } cases[] = {
      {0, 0, 0}, {80, 33, 0}, {86, 36, 1}, {140, 58, 1}, {146, 61, 2}, {190, 79, 2}, {194, 81, 3}, {240, 100, 3},
  };
  for (const Case& c : cases) {
    PressureGame g(24);
    playWithTheBandFor(g, c.frames);
    ASSERT_TRUE(g.grade()) << c.frames;
    EXPECT_EQ(*g.grade(), c.grade) << c.frames;
    EXPECT_NEAR(g.inBandSeconds, 0.05 * c.frames, 1e-9);
    EXPECT_EQ(g.view()["percent"], c.percent) << c.frames;
    EXPECT_FALSE(g.input("press"));
  }
}

TEST(ArcadePressure, StatusPercentRoundsHalvesUp) {
  PressureGame g(25);
  EXPECT_EQ(g.view()["percent"], 0);  // nothing played yet
  g.p = 0;
  g.frame(0.03125, 11);  // out of the band, on a step that keeps the shares exact
  struct Case { double share; int percent; } cases[] = {{0.375, 38}, {0.125, 13}, {0.5, 50}, {0.25, 25}};
  for (const Case& c : cases) {
    g.inBandSeconds = c.share * g.elapsed();
    EXPECT_EQ(g.view()["percent"], c.percent) << c.share;
  }
}

TEST(ArcadePressure, SameSeedAndInputsGiveTheSameGame) {
  auto play = [](std::uint32_t seed) {
    PressureGame g(seed);
    for (int k = 0; k < 300; ++k) {
      if (k % 40 == 0) g.input("press");
      if (k % 40 == 25) g.input("release");
      g.frame(0.016 + 0.001 * (k % 5), 11);
    }
    return g.view();
  };
  EXPECT_EQ(play(31), play(31));
  EXPECT_NE(play(31), play(32));
}

// The display's frame rate is no difficulty setting: the same holds at 30, 60 and 144 frames a
// second move the needle alike. Each rate draws the boiler's jitter once per frame, so the needle is
// averaged over many boilers; damping once per frame drifted it by a fifth of the tube.
TEST(ArcadePressure, EveryFrameRatePlaysTheSameGame) {
  const auto meanNeedle = [](double fps) {
    double sum = 0;
    const int seeds = 40;
    for (int seed = 1; seed <= seeds; ++seed) {
      PressureGame g(static_cast<std::uint32_t>(seed));
      const double dt = 1 / fps;
      double t = 0;
      g.input("press");
      for (; t < 0.6 - 1e-9; t += dt) g.frame(dt, 11);
      g.input("release");
      for (; t < 0.9 - 1e-9; t += dt) g.frame(dt, 11);
      sum += g.p;
    }
    return sum / seeds;
  };
  const double at60 = meanNeedle(60);
  EXPECT_GT(at60, 0.55);  // the hold really moved it
  for (double fps : {30.0, 144.0}) EXPECT_NEAR(meanNeedle(fps), at60, 0.01) << fps;
}

}  // namespace
}  // namespace pirel
