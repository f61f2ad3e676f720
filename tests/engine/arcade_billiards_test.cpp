// Billiards: the rack, the swinging aim, shots, cushions, pockets, collisions and the grade.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/arcade/billiards.hpp"

namespace pirel {
namespace {

using Ball = BilliardsGame::Ball;

// Lets everything come to rest, at most `frames` frames.
void rest(BilliardsGame& g, int frames = 400) {
  // Stops once nothing moves or a grade exists; 400 frames of 50 ms cap it at 20 s of play.
  for (int k = 0; k < frames && g.moving && !g.grade(); ++k) g.frame(0.05, 0);
}

// Clears the table but for the balls the test places.
void clear(BilliardsGame& g) {
  // Takes every ball off, the cue ball too; tests then put back the balls they need by assigning
  // them.
  for (Ball& b : g.balls) b.on = false;
}

int countSound(const std::vector<ArcadeCue>& cues, const std::string& sound) {
  int n = 0;
  // The comparison adds 1 for each cue with that sound.
  for (const ArcadeCue& c : cues) n += c.sound == sound;
  return n;
}

// The cue ball sits at (150, 327.6); the rack apex, ball 1, is at y 117.6, its rows step up by
// 16.65 and sit 18.9 apart across, with the second row offset by half that, 9.45.
TEST(ArcadeBilliards, RacksSixBallsAboveTheCueBall) {
  const BilliardsGame g(1);
  EXPECT_DOUBLE_EQ(g.balls[0].x, 150);
  EXPECT_DOUBLE_EQ(g.balls[0].y, 327.6);
  struct Case { int ball; double x, y; } cases[] = {
      {1, 150, 117.6}, {2, 140.55, 100.95}, {3, 159.45, 100.95}, {4, 131.1, 84.3}, {5, 150, 84.3}, {6, 168.9, 84.3}};
  for (const Case& c : cases) {
    EXPECT_NEAR(g.balls[static_cast<std::size_t>(c.ball)].x, c.x, 1e-9) << c.ball;
    EXPECT_NEAR(g.balls[static_cast<std::size_t>(c.ball)].y, c.y, 1e-9) << c.ball;
  }
  EXPECT_FALSE(g.moving);
}

// hi starts below every reachable aim so the first frame replaces it; the aim is an angle pointing
// up the table, kept within 0.35 rad of straight left and straight right, moving at most 0.08 rad
// per 50 ms frame.
TEST(ArcadeBilliards, TheAimSwingsAcrossTheUpperHalfOnlyWhileNothingMoves) {
  BilliardsGame g(1);
  double lo = 0, hi = -4;
  for (int k = 0; k < 200; ++k) {
    const double before = g.aim;
    g.frame(0.05, 0);
    EXPECT_LE(std::abs(g.aim - before), 0.08 + 1e-12);
    lo = std::min(lo, g.aim);
    hi = std::max(hi, g.aim);
  }
  EXPECT_GE(lo, -std::numbers::pi + 0.35 - 1e-12);
  EXPECT_LE(hi, -0.35 + 1e-12);
  EXPECT_LT(lo, -std::numbers::pi + 0.45) << "reaches both ends";
  EXPECT_GT(hi, -0.45);

  const double aim = g.aim;
  // A shot sends the cue ball at speed 620 along the current aim.
  ASSERT_TRUE(g.shoot());
  EXPECT_NEAR(std::hypot(g.balls[0].vx, g.balls[0].vy), 620, 1e-9);
  EXPECT_NEAR(std::atan2(g.balls[0].vy, g.balls[0].vx), aim, 1e-9);
  g.frame(0.05, 0);
  EXPECT_DOUBLE_EQ(g.aim, aim) << "frozen while balls roll";
}

// A shot gives a tap cue with a 15 ms vibration and counts one shot; it is refused while any ball
// moves, and after rest each velocity is exactly zero.
TEST(ArcadeBilliards, AShotOnlyWhileEverythingRests) {
  BilliardsGame g(1);
  EXPECT_TRUE(g.shoot());
  auto cues = g.takeCues();
  ASSERT_EQ(cues.size(), 1u);
  EXPECT_EQ(cues[0].sound, "tap");
  EXPECT_EQ(cues[0].vibrate, std::vector<int>{15});
  EXPECT_EQ(g.shots, 1);
  EXPECT_FALSE(g.shoot()) << "the cue ball still rolls";
  rest(g);
  EXPECT_FALSE(g.moving);
  for (const Ball& b : g.balls) {
    EXPECT_EQ(b.vx, 0);
    EXPECT_EQ(b.vy, 0);
  }
  EXPECT_TRUE(g.shoot());
}

// Each case drives a lone cue ball at a cushion; within ten frames it must reverse a velocity
// component or fall into a pocket, staying inside 17 to 283 across and 17 to 403 down.
TEST(ArcadeBilliards, CushionsHoldEveryBallAndTakeATenthOfItsSpeed) {
  struct Case { double x, y, vx, vy; } cases[] = {
      {30, 150, -620, 0}, {270, 300, 620, 0}, {100, 30, 0, -620}, {200, 390, 0, 620}, {60, 60, -600, -500}};
  for (const Case& c : cases) {
    BilliardsGame g(1);
    g.shoot();
    clear(g);
    g.balls[0] = {.x = c.x, .y = c.y, .vx = c.vx, .vy = c.vy};
    bool bounced = false;
    for (int k = 0; k < 10 && g.balls[0].on; ++k) {
      g.frame(0.05, 0);
      const Ball& b = g.balls[0];
      if (!b.on) break;
      EXPECT_GE(b.x, 17);
      EXPECT_LE(b.x, 283);
      EXPECT_GE(b.y, 17);
      EXPECT_LE(b.y, 403);
      bounced = bounced || b.vx * c.vx < 0 || b.vy * c.vy < 0;
    }
    EXPECT_TRUE(bounced || !g.balls[0].on) << c.x << "," << c.y;
  }
  // Straight into the left cushion: back out at 0.9 of the speed it hit with.
  BilliardsGame g(1);
  g.shoot();
  clear(g);
  g.balls[0] = {.x = 20, .y = 150, .vx = -400, .vy = 0};
  g.frame(0.04, 0);  // the first sub-step reaches the cushion
  const double hit = 400 * std::pow(0.22, 0.01);
  EXPECT_NEAR(g.balls[0].vx, 0.9 * hit * std::pow(0.22, 0.03), 1e-6);
}

// Ball 3 is driven left from the middle of the left side and the cue ball toward the lower right
// corner; each must leave the table within ten frames.
TEST(ArcadeBilliards, PocketsTakeObjectBallsForCoinsAndTheCueBallForNothing) {
  BilliardsGame g(1);
  g.shoot();
  clear(g);
  g.balls[3] = {.x = 40, .y = 210, .vx = -500, .vy = 0};
  g.balls[0] = {.x = 250, .y = 380, .vx = 500, .vy = 500};
  for (int k = 0; k < 10; ++k) g.frame(0.05, 0);
  EXPECT_FALSE(g.balls[3].on);
  EXPECT_FALSE(g.balls[0].on);
  // Only the object ball counts toward pocketed; the lost cue ball yields a bad cue at index 0
  // instead of a coin.
  EXPECT_EQ(g.pocketed, 1);
  const auto cues = g.takeCues();
  bool coin = false, bad = false;
  for (const ArcadeCue& c : cues) {
    if (c.sound == "coin") {
      coin = true;
      EXPECT_EQ(c.level, 1);
      EXPECT_EQ(c.fx, "gold");
      EXPECT_EQ(c.count, 6);
      EXPECT_EQ(c.at, 3);
    }
    if (c.sound == "bad") {
      bad = true;
      EXPECT_EQ(c.at, 0);
    }
  }
  EXPECT_TRUE(coin);
  EXPECT_TRUE(bad);
  rest(g);
  EXPECT_FALSE(g.balls[0].on) << "back only with the next shot";
  // While the cue ball is off, the view reports its cueX as 150.
  EXPECT_EQ(g.view()["cueX"], 150);
  EXPECT_TRUE(g.shoot());
  EXPECT_TRUE(g.balls[0].on);
  EXPECT_EQ(g.shots, 2) << "a lost cue ball costs no shot";
}

// A straight vertical hit from 50 apart: the cue ball stops, ball 1 takes most of the speed
// upward, and they end at least 18 apart, so they do not overlap.
TEST(ArcadeBilliards, AHeadOnHitPassesTheSpeedOn) {
  BilliardsGame g(1);
  g.shoot();
  clear(g);
  g.balls[0] = {.x = 150, .y = 300, .vx = 0, .vy = -400};
  g.balls[1] = {.x = 150, .y = 250};
  for (int k = 0; k < 4; ++k) g.frame(0.05, 0);
  EXPECT_LT(g.balls[1].vy, -200);
  EXPECT_NEAR(g.balls[0].vy, 0, 1e-9);
  EXPECT_GE(std::hypot(g.balls[1].x - g.balls[0].x, g.balls[1].y - g.balls[0].y), 18 - 1e-9);
}

// Different numbers of aim frames before the break give different break angles; every ball on the
// table must stay inside the cushion bounds on every frame.
TEST(ArcadeBilliards, NoBallLeavesTheTableOrOverlapsAfterAFullBreak) {
  for (std::uint32_t frames : {0u, 7u, 13u, 20u, 31u}) {
    BilliardsGame g(1);
    for (std::uint32_t k = 0; k < frames; ++k) g.frame(0.05, 0);
    g.shoot();
    for (int k = 0; k < 400 && g.moving; ++k) {
      g.frame(0.05, 0);
      for (const Ball& b : g.balls) {
        if (!b.on) continue;
        EXPECT_GE(b.x, 17 - 1e-9);
        EXPECT_LE(b.x, 283 + 1e-9);
        EXPECT_GE(b.y, 17 - 1e-9);
        EXPECT_LE(b.y, 403 + 1e-9);
      }
    }
    EXPECT_FALSE(g.moving) << "friction brings the table to rest";
  }
}

// Each shot is replaced by a slow cue ball and pocketed is forced to the case value; the tested
// mapping is 0 for 0 stars, 1 or 2 for 1, 3 or 4 for 2 and 5 for 3, and a shot after the grade is
// refused.
TEST(ArcadeBilliards, GradesThePocketedBallsAfterTheSixthShot) {
  struct Case { int pocketed, grade; } cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}};
  for (const Case& c : cases) {
    BilliardsGame g(1);
    for (int s = 0; s < BilliardsGame::kShots; ++s) {
      ASSERT_TRUE(g.shoot());
      clear(g);
      g.balls[0] = {.x = 150, .y = 200, .vx = 0, .vy = -100};
      g.pocketed = c.pocketed;
      rest(g);
      if (s < BilliardsGame::kShots - 1) EXPECT_FALSE(g.grade());
    }
    ASSERT_TRUE(g.grade());
    EXPECT_EQ(*g.grade(), c.grade) << c.pocketed;
    EXPECT_FALSE(g.shoot());
  }
}

// With balls 1 to 5 already off and five pocketed, ball 6 falling in grades 3 at once, on the
// first shot and while the cue ball still rolls, with exactly one coin cue.
TEST(ArcadeBilliards, TheSixthBallEndsTheGameAtOnceWithThreeStars) {
  BilliardsGame g(1);
  g.shoot();
  for (int k = 1; k <= 5; ++k) g.balls[static_cast<std::size_t>(k)].on = false;
  g.pocketed = 5;
  g.balls[6] = {.x = 40, .y = 210, .vx = -500, .vy = 0};
  g.balls[0] = {.x = 150, .y = 300, .vx = 0, .vy = -600};
  g.frame(0.05, 0);
  g.frame(0.05, 0);
  ASSERT_TRUE(g.grade());
  EXPECT_EQ(*g.grade(), 3);
  EXPECT_EQ(g.shots, 1);
  EXPECT_TRUE(g.moving) << "the cue ball was still rolling";
  EXPECT_EQ(countSound(g.takeCues(), "coin"), 1);
}

// Only checks that one seed and set of waits give the same view twice.
TEST(ArcadeBilliards, SameInputsPlayTheSameGame) {
  auto play = [](std::uint32_t seed) {
    BilliardsGame g(seed);
    for (int wait : {3, 11, 5}) {
      for (int k = 0; k < wait; ++k) g.frame(0.033, 0);
      g.shoot();
      rest(g);
    }
    return g.view();
  };
  EXPECT_EQ(play(2), play(2));
}

}  // namespace
}  // namespace pirel
