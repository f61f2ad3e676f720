// Roach Cleanup: who enters and how they move, presses on pests and guests, and the grade.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/arcade/roach.hpp"

namespace pirel {
namespace {

using Kind = RoachGame::Kind;
// 10 ms frames. The second argument to `frame` is the countdown still left, 20 − elapsed.
constexpr double kFrame = 0.01;

// Counts live critters of one kind across all slots.
int alive(const RoachGame& g, Kind kind) {
  int n = 0;
  for (const auto& c : g.critters) n += c.alive && c.kind == kind;
  return n;
}

// Gives the lowest slot holding a live critter of that kind, or -1 if none. -1 is a place that
// `press` refuses.
int firstAlive(const RoachGame& g, Kind kind) {
  for (int i = 0; i < RoachGame::kSlots; ++i) {
    if (g.critters[static_cast<std::size_t>(i)].alive && g.critters[static_cast<std::size_t>(i)].kind == kind) return i;
  }
  return -1;
}

// One pest is alive after the very first frame. Guests first arrive at 1.5 s and 3.7 s, each
// within one frame.
TEST(ArcadeRoach, APestComesAtOnceAndGuestsFromOneAndAHalfSeconds) {
  RoachGame g(3);
  g.frame(kFrame, 20 - kFrame);
  EXPECT_EQ(alive(g, Kind::Roach) + alive(g, Kind::Mosquito), 1);
  int guestsAt[2] = {};
  int seen = 0;
  for (int k = 2; k <= 400; ++k) {
    const int before = alive(g, Kind::Guest);
    g.frame(kFrame, 20 - k * kFrame);
    // A guest's arrival shows up as a rise in the live guest count. Only the first two arrivals
    // are recorded.
    if (alive(g, Kind::Guest) > before && seen < 2) guestsAt[seen++] = k;
  }
  ASSERT_EQ(seen, 2);
  EXPECT_NEAR(guestsAt[0] * kFrame, 1.5, 1.01 * kFrame);
  EXPECT_NEAR(guestsAt[1] * kFrame, 3.7, 1.01 * kFrame);
}

TEST(ArcadeRoach, CrittersEnterAtAnEdgeAndCrossWithinTheirBounds) {
  int roaches = 0, mosquitoes = 0;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    RoachGame g(seed);
    // Remembers which slots were alive on the previous frame, so a slot that turns alive again is
    // checked as a fresh entry.
    std::array<bool, RoachGame::kSlots> was{};
    for (int k = 1; k <= 2000 && !g.grade(); ++k) {
      g.frame(kFrame, 20 - k * kFrame);
      for (int i = 0; i < RoachGame::kSlots; ++i) {
        const auto& c = g.critters[static_cast<std::size_t>(i)];
        if (!c.alive) {
          was[static_cast<std::size_t>(i)] = false;
          continue;
        }
        // Live critters stay between 0.1 and 0.9 down, and at most 0.1 beyond either side.
        EXPECT_GE(c.y, 0.1);
        EXPECT_LE(c.y, 0.9);
        EXPECT_GE(c.x, -0.1);
        EXPECT_LE(c.x, 1.1);
        if (!was[static_cast<std::size_t>(i)]) {
          // Just entered: one frame in from either edge, heading across.
          was[static_cast<std::size_t>(i)] = true;
          // A newcomer sits just outside the edge it comes from, moving toward the far side.
          EXPECT_TRUE(c.vx > 0 ? c.x < 0 : c.x > 1) << c.x;
          if (c.kind == Kind::Guest) {
            EXPECT_DOUBLE_EQ(std::abs(c.vx), 0.12);
            EXPECT_DOUBLE_EQ(c.vy, 0);
          } else {
            // Pests enter at a horizontal speed from 0.28 up to, but not including, 0.53, with
            // vertical speed at most 0.25. Guests walk straight across at 0.12.
            EXPECT_GE(std::abs(c.vx), 0.28);
            EXPECT_LT(std::abs(c.vx), 0.53);
            EXPECT_LE(std::abs(c.vy), 0.25);
            (c.kind == Kind::Roach ? roaches : mosquitoes) += 1;
          }
        }
      }
    }
  }
  // Over 30 seeds, about 70% of entering pests are roaches, within 5 points.
  EXPECT_NEAR(roaches / static_cast<double>(roaches + mosquitoes), 0.7, 0.05);
}

TEST(ArcadeRoach, EverythingSpeedsUpAsTimeRuns) {
  // A guest walks straight across at 0.12 times the speed factor.
  struct Case { double e; double factor; } cases[] = {{0, 1}, {10, 1.4}, {19, 1.76}};
  for (const Case& c : cases) {
    RoachGame g(1);
    // Pushing both spawn timers to 100 keeps anything new from arriving, so only the hand-placed
    // guest in slot 5 moves.
    g.untilPest = g.untilGuest = 100;
    auto& guest = g.critters[5];
    guest = {.alive = true, .kind = Kind::Guest, .guest = 2, .x = 0.5, .y = 0.5, .vx = -0.12, .vy = 0};
    g.frame(0.05, 20 - c.e);
    EXPECT_NEAR(guest.x, 0.5 - 0.12 * c.factor * 0.05, 1e-12) << c.e;
    EXPECT_DOUBLE_EQ(guest.y, 0.5);
  }
}

TEST(ArcadeRoach, PressingPestsScoresAndPressingGuestsCosts) {
  // A pest scores 1. A guest costs 3, floored at zero: 7 becomes 4, and 2 becomes 0.
  struct Case { Kind kind; int before, after; const char* sound; } cases[] = {
      {Kind::Roach, 0, 1, "pop"}, {Kind::Mosquito, 4, 5, "pop"},
      {Kind::Guest, 7, 4, "bad"}, {Kind::Guest, 2, 0, "bad"},  // never below zero
  };
  for (const Case& c : cases) {
    RoachGame g(2);
    g.points = c.before;
    g.critters[9] = {.alive = true, .kind = c.kind, .x = 0.4, .y = 0.4, .vx = 0.3};
    ASSERT_TRUE(g.press(9));
    EXPECT_FALSE(g.critters[9].alive);
    EXPECT_EQ(g.points, c.after);
    const auto cues = g.takeCues();
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0].sound, c.sound);
    EXPECT_EQ(cues[0].at, 9);
    if (c.kind == Kind::Guest) {
      EXPECT_EQ(cues[0].text, "arc.roach.oops");
      EXPECT_EQ(cues[0].textKind, "bad");
      EXPECT_EQ(cues[0].vibrate, std::vector<int>{40});
    } else {
      EXPECT_EQ(cues[0].fx, "steam");
      EXPECT_EQ(cues[0].count, 3);
      EXPECT_EQ(cues[0].vibrate, std::vector<int>{8});
    }
    // The place is empty now: a second press on it does nothing, nor do places off the field.
    EXPECT_FALSE(g.press(9));
    EXPECT_FALSE(g.press(-1));
    EXPECT_FALSE(g.press(RoachGame::kSlots));
    EXPECT_EQ(g.points, c.after);
  }
}

TEST(ArcadeRoach, GradesThePointsWhenTheCountdownEnds) {
  // Grades from points: 0–9 give 0, 10–17 give 1, 18–25 give 2, and 26 or more give 3.
  struct Case { int points, grade; } cases[] = {{0, 0}, {9, 0}, {10, 1}, {17, 1}, {18, 2}, {25, 2}, {26, 3}};
  for (const Case& c : cases) {
    RoachGame g(4);
    g.points = c.points;
    // With 0.001 s still left the game goes on. The next frame, with 0 left, ends it and grades.
    g.frame(kFrame, 0.001);
    EXPECT_FALSE(g.grade());
    g.frame(kFrame, 0);
    ASSERT_TRUE(g.grade());
    EXPECT_EQ(*g.grade(), c.grade) << c.points;
    // Once graded, presses are refused.
    EXPECT_FALSE(g.input("press", firstAlive(g, Kind::Roach)));
  }
}

// A player who presses the first pest on the field every fifth of a second, and never a guest.
TEST(ArcadeRoach, TheSameSeedAndPressesPlayTheSameGame) {
  auto play = [](std::uint32_t seed) {
    RoachGame g(seed);
    // The countdown is clamped at zero, so the game is sure to reach 0 and grade, which ends the
    // loop.
    for (int k = 1; !g.grade(); ++k) {
      if (k % 20 == 0) {
        const int pest = firstAlive(g, Kind::Roach);
        if (pest >= 0) g.input("press", pest);
      }
      g.frame(kFrame, std::max(0.0, 20 - k * kFrame));
    }
    return g.view();
  };
  const auto a = play(21);
  EXPECT_EQ(a, play(21));
  EXPECT_NE(a, play(22));
  // This player, who presses only roaches, reaches 26 points, the top grade.
  EXPECT_GE(a["points"].get<int>(), 26);
}

}  // namespace
}  // namespace pirel
