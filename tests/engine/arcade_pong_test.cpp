// Ping Pong Rally: serves, the paddles, returns on both sides, fast balls, lost balls and the grade.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/arcade/pong.hpp"

namespace pirel {
namespace {

// Keeps the paddle under where the ball will be after the next frame, for `frames` frames.
void follow(PongGame& g, int frames) {
  for (int k = 0; k < frames && !g.grade(); ++k) {
    g.move(g.x + g.vx * 0.05);
    g.frame(0.05, 0);
  }
}

// Keeps the paddle as far from the ball as it goes until a ball is lost.
void loseOne(PongGame& g) {
  const int lives = g.lives;
  for (int k = 0; k < 2000 && g.lives == lives && !g.grade(); ++k) {
    g.move(g.x < 150 ? 300 : 0);
    g.frame(0.05, 0);
  }
}

TEST(ArcadePong, ServesTowardThePlayerFromTheCentre) {
  double lo = 1000, hi = -1000;
  for (std::uint32_t seed = 1; seed < 200; ++seed) {
    const PongGame g(seed);
    EXPECT_DOUBLE_EQ(g.x, 150);
    EXPECT_DOUBLE_EQ(g.y, 200);
    EXPECT_DOUBLE_EQ(g.vy, 210);
    lo = std::min(lo, g.vx);
    hi = std::max(hi, g.vx);
  }
  EXPECT_GE(lo, -110);
  EXPECT_LE(hi, 110);
  EXPECT_LT(lo, -90);
  EXPECT_GT(hi, 90);
}

TEST(ArcadePong, ThePaddleFollowsThePointerWithinTheCourt) {
  struct Case { double to, at; } cases[] = {{0, 30}, {29, 30}, {150, 150}, {200.5, 200.5}, {271, 270}, {999, 270}};
  for (const Case& c : cases) {
    PongGame g(1);
    EXPECT_TRUE(g.move(c.to));
    EXPECT_DOUBLE_EQ(g.paddle, c.at) << c.to;
  }
  PongGame g(1);
  EXPECT_FALSE(g.input("press", 0, 0.4, 0.5)) << "the paddle moves only with the pointer";
  EXPECT_TRUE(g.input("move", -1, 80, 0));
  EXPECT_DOUBLE_EQ(g.paddle, 80);
}

TEST(ArcadePong, APlayerReturnSpeedsTheBallAndAnglesItOffThePaddle) {
  PongGame g(1);
  g.vx = 0;
  g.move(140);  // 10 pixels left of the ball
  for (int k = 0; k < 40 && g.rally == 0; ++k) g.frame(0.05, 0);
  ASSERT_EQ(g.rally, 1);
  EXPECT_DOUBLE_EQ(g.y, 370);
  EXPECT_DOUBLE_EQ(g.vy, -1.05 * 210);
  EXPECT_DOUBLE_EQ(g.vx, 4 * 10);
  const auto cues = g.takeCues();
  ASSERT_EQ(cues.size(), 1u);
  EXPECT_EQ(cues[0].sound, "coin");
  EXPECT_EQ(cues[0].level, 1);
  EXPECT_EQ(cues[0].vibrate, std::vector<int>{8});
}

TEST(ArcadePong, AFastBallCannotSlipThroughThePaddle) {
  // 2000 pixels a second covers 100 pixels a frame: from above the paddle to beyond the line.
  struct Case { double y0, vx, paddle; bool returned; } cases[] = {
      {365, 0, 150, true}, {360, 400, 170, true}, {360, 400, 200, false}, {320, -600, 100, true}, {369, 0, 200, false}};
  for (const Case& c : cases) {
    PongGame g(1);
    g.x = 150;
    g.y = c.y0;
    g.vx = c.vx;
    g.vy = 2000;
    g.move(c.paddle);
    g.frame(0.05, 0);
    EXPECT_EQ(g.rally, c.returned ? 1 : 0) << c.y0 << " " << c.vx << " " << c.paddle;
    EXPECT_EQ(g.lives, c.returned ? 3 : 2);
  }
}

TEST(ArcadePong, TheOpponentReturnsOrTheBallComesBackAnyway) {
  PongGame g(1);
  g.opponent = 150;
  g.x = 160;
  g.y = 35;
  g.vx = 0;
  g.vy = -300;
  g.frame(0.05, 0);
  EXPECT_DOUBLE_EQ(g.vy, 1.04 * 300);
  EXPECT_NEAR(g.vx, 3 * (160 - g.opponent), 1e-9);
  EXPECT_EQ(g.takeCues().at(0).sound, "tap");

  // Far beyond the opponent's reach the ball still comes back down from its line.
  PongGame far(1);
  far.opponent = 40;
  far.x = 280;
  far.y = 20;
  far.vx = 0;
  far.vy = -300;
  for (int k = 0; k < 3 && far.vy < 0; ++k) far.frame(0.05, 0);
  EXPECT_DOUBLE_EQ(far.y, 30);
  EXPECT_DOUBLE_EQ(far.vy, 300);
  EXPECT_TRUE(far.takeCues().empty());

  // The opponent chases at 190 pixels a second.
  PongGame chase(1);
  chase.opponent = 20;
  chase.x = 200;
  chase.frame(0.05, 0);
  EXPECT_DOUBLE_EQ(chase.opponent, 20 + 9.5);
}

TEST(ArcadePong, TheSidesTurnTheBallBack) {
  struct Case { double x, vx, at; } cases[] = {{8, -200, 6}, {292, 200, 294}};
  for (const Case& c : cases) {
    PongGame g(1);
    g.x = c.x;
    g.vx = c.vx;
    g.frame(0.05, 0);
    EXPECT_DOUBLE_EQ(g.x, c.at);
    EXPECT_DOUBLE_EQ(g.vx, -c.vx);
  }
}

TEST(ArcadePong, OnlyThreeLostBallsEndTheRally) {
  PongGame g(4);
  follow(g, 600);
  EXPECT_FALSE(g.grade()) << "the opponent never misses, so a rally can go on";
  EXPECT_GT(g.rally, 5);
  EXPECT_EQ(g.lives, 3);
  loseOne(g);
  EXPECT_EQ(g.lives, 2);
  auto cues = g.takeCues();
  EXPECT_EQ(cues.back().sound, "bad");
  EXPECT_EQ(cues.back().vibrate, (std::vector<int>{30, 30, 30}));
  EXPECT_DOUBLE_EQ(g.x, 150) << "served again";
  EXPECT_DOUBLE_EQ(g.y, 200);
  loseOne(g);
  EXPECT_FALSE(g.grade());
  loseOne(g);
  ASSERT_TRUE(g.grade());
  EXPECT_FALSE(g.move(100));
}

TEST(ArcadePong, GradesTheRallyWhenTheLastBallIsLost) {
  struct Case { int rally, grade; } cases[] = {{0, 0}, {4, 0}, {5, 1}, {11, 1}, {12, 2}, {19, 2}, {20, 3}, {40, 3}};
  for (const Case& c : cases) {
    PongGame g(2);
    g.rally = c.rally;
    for (int k = 0; k < 3; ++k) loseOne(g);
    ASSERT_TRUE(g.grade());
    EXPECT_EQ(*g.grade(), c.grade) << c.rally;
  }
}

TEST(ArcadePong, SameSeedAndInputsPlayTheSameGame) {
  auto play = [](std::uint32_t seed) {
    PongGame g(seed);
    follow(g, 300);
    loseOne(g);
    follow(g, 100);
    return g.view();
  };
  EXPECT_EQ(play(3), play(3));
  EXPECT_NE(play(3), play(4));
}

}  // namespace
}  // namespace pirel
