// Soap Dodge: stepping between lanes, what falls and how fast, what the player takes, and the grade.
#include <gtest/gtest.h>

#include "engine/arcade/dodge.hpp"

namespace pirel {
namespace {

using Object = DodgeGame::Object;
// 10 ms frames, small enough for the take and spawn timings below to be checked within one frame.
constexpr double kFrame = 0.01;

TEST(ArcadeDodge, ThePlayerStepsOneLaneAtATimeWithinTheFloor) {
  DodgeGame g(1);
  EXPECT_EQ(g.lane, 1);
  // Lanes run 0 to 2 from lane 1: press 0 and swipe 3 step left, press 1 and swipe 1 step right; a
  // step off the floor, press 2 and swipe 0 are refused.
  struct Step { const char* what; int i; bool taken; int lane; } steps[] = {
      {"press", 0, true, 0}, {"press", 0, false, 0}, {"swipe", 1, true, 1}, {"press", 1, true, 2},
      {"swipe", 1, false, 2}, {"swipe", 3, true, 1}, {"swipe", 0, false, 1}, {"press", 2, false, 1},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(g.input(s.what, s.i), s.taken) << s.what << " " << s.i;
    EXPECT_EQ(g.lane, s.lane);
    const auto cues = g.takeCues();
    // A refused input makes no cue; a taken one makes a single tap at the new lane.
    ASSERT_EQ(cues.size(), s.taken ? 1u : 0u);
    if (s.taken) {
      EXPECT_EQ(cues[0].sound, "tap");
      EXPECT_EQ(cues[0].at, s.lane);
    }
  }
}

TEST(ArcadeDodge, ObjectsComeFasterAndFallFasterAsTimeRuns) {
  // e is the seconds gone from the 20 s countdown and the factor is 1 + 0.05 × e, so at e = 10 a
  // 50 ms frame drops an object 0.55 × 1.5 × 0.05 = 0.04125.
  struct Case { double e; double factor; } cases[] = {{0, 1}, {10, 1.5}, {19, 1.95}};
  for (const Case& c : cases) {
    DodgeGame g(3);
    // The player stays out of lane 2, so the object only falls.
    g.lane = 0;
    g.objects.push_back(Object{.egg = true, .lane = 2, .y = 0.2});
    g.frame(0.05, 20 - c.e);
    EXPECT_NEAR(g.objects[0].y, 0.2 + 0.55 * c.factor * 0.05, 1e-12) << c.e;

    DodgeGame h(3);
    h.lane = 0;
    std::vector<double> at;
    // Records the first three spawn times within 3 s; at e = 10 the spacing is 0.75 / 1.5 = 0.5 s,
    // checked to one frame since spawns land on frame ends.
    for (int k = 1; k <= 300 && at.size() < 3; ++k) {
      const std::size_t before = h.objects.size();
      h.frame(kFrame, 20 - c.e);
      if (h.objects.size() > before) at.push_back(k * kFrame);
    }
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0], 0.75 / c.factor, kFrame) << c.e;
    EXPECT_NEAR(at[2] - at[1], 0.75 / c.factor, kFrame) << c.e;
    EXPECT_DOUBLE_EQ(h.objects.back().y, -0.1) << "a new object starts above the floor";
  }
}

TEST(ArcadeDodge, ThePlayerTakesWhatReachesItsLane) {
  // Each object sits just above where it is tested and falls 0.0055 in the first 10 ms frame.
  struct Case {
    bool egg;
    int lane;
    double y;
    // An egg adds one point and a soap takes two, stopping at zero: 5 becomes 3 and 1 becomes 0.
    int before, after;
    const char* sound;  // nullptr: not taken
  } cases[] = {
      {true, 1, 0.78, 0, 1, "coin"},
      {true, 1, 0.91, 8, 9, "coin"},
      {false, 1, 0.85, 5, 3, "bad"},
      {false, 1, 0.85, 1, 0, "bad"},  // a soap never takes the points below zero
      {true, 0, 0.85, 2, 2, nullptr},
      {false, 2, 0.85, 2, 2, nullptr},
      {true, 1, 0.77, 2, 2, nullptr},   // still above the player
      {true, 1, 0.918, 2, 2, nullptr},  // already past
  };
  for (const Case& c : cases) {
    DodgeGame g(1);
    g.points = c.before;
    g.objects.push_back(Object{.egg = c.egg, .lane = c.lane, .y = c.y});
    g.frame(kFrame, 19);
    EXPECT_EQ(g.points, c.after) << c.lane << " " << c.y;
    const auto cues = g.takeCues();
    if (!c.sound) {
      EXPECT_TRUE(cues.empty());
      EXPECT_EQ(g.objects.size(), 1u);
      continue;
    }
    EXPECT_TRUE(g.objects.empty());
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0].sound, c.sound);
    EXPECT_EQ(cues[0].at, 1);
    if (c.egg) {
      // The egg cue's level cycles with points modulo 8, so 9 points give level 1.
      EXPECT_EQ(cues[0].level, c.after % 8);
      EXPECT_FALSE(g.view()["stumbling"].get<bool>());
    } else {
      EXPECT_EQ(cues[0].vibrate, std::vector<int>{60});
      EXPECT_TRUE(g.view()["stumbling"].get<bool>());
    }
  }
}

TEST(ArcadeDodge, ASoapTripsThePlayerForFourTenthsOfASecond) {
  DodgeGame g(2);
  g.objects.push_back(Object{.egg = false, .lane = 1, .y = 0.8});
  // The soap is taken in this first frame; 39 more frames make 0.39 s of stumbling, and a 10.1 ms
  // frame passes 0.4 s.
  g.frame(kFrame, 19.99);
  ASSERT_GT(g.stumble, 0);
  for (int k = 0; k < 39; ++k) g.frame(kFrame, 19.9);
  EXPECT_TRUE(g.view()["stumbling"].get<bool>());
  g.frame(kFrame * 1.01, 19.5);
  EXPECT_FALSE(g.view()["stumbling"].get<bool>());
}

TEST(ArcadeDodge, MissedObjectsVanishBelowTheFloor) {
  DodgeGame g(2);
  // Lane 0 is clear of the player; the egg stays after one frame and is gone after the second,
  // with no cue.
  g.objects.push_back(Object{.egg = true, .lane = 0, .y = 1.044});
  g.frame(kFrame, 19.99);
  EXPECT_EQ(g.objects.size(), 1u);
  g.frame(kFrame, 19.98);
  EXPECT_TRUE(g.objects.empty());
  EXPECT_TRUE(g.cues().empty());
}

TEST(ArcadeDodge, GradesThePointsWhenTheCountdownEnds) {
  // 0 to 5 points grade 0, 6 to 10 grade 1, 11 to 15 grade 2, 16 or more grade 3.
  struct Case { int points, grade; } cases[] = {{0, 0}, {5, 0}, {6, 1}, {10, 1}, {11, 2}, {15, 2}, {16, 3}};
  for (const Case& c : cases) {
    DodgeGame g(4);
    g.points = c.points;
    // A countdown of 0.001 is not yet over; 0 ends the game, and input is refused after it.
    g.frame(kFrame, 0.001);
    EXPECT_FALSE(g.grade());
    g.frame(kFrame, 0);
    ASSERT_TRUE(g.grade());
    EXPECT_EQ(*g.grade(), c.grade) << c.points;
    EXPECT_FALSE(g.input("press", 0));
  }
}

// A player who steps toward the lowest egg still above it, out of any soap's lane near the bottom.
TEST(ArcadeDodge, TheSameSeedAndStepsPlayTheSameGame) {
  auto play = [](std::uint32_t seed) {
    DodgeGame g(seed);
    int eggs = 0;
    for (int k = 1; !g.grade(); ++k) {
      int want = -1;
      double lowest = -1;
      for (const Object& o : g.objects) {
        // Chases the lowest egg still above 0.78, stepping at most one lane a frame toward it.
        if (o.egg && o.y < 0.78 && o.y > lowest) {
          lowest = o.y;
          want = o.lane;
        }
      }
      if (want >= 0 && want != g.lane) g.input("press", want < g.lane ? 0 : 1);
      const int before = g.points;
      // The countdown falls 10 ms a frame from 20 s and is clamped at 0, so the game ends after
      // about 2000 frames despite rounding.
      g.frame(kFrame, std::max(0.0, 20 - k * kFrame));
      // Only an egg raises the points, so this counts eggs caught.
      eggs += g.points > before;
    }
    return std::make_pair(g.view(), eggs);
  };
  const auto a = play(41);
  EXPECT_EQ(a, play(41));
  EXPECT_NE(a.first, play(42).first);
  EXPECT_GE(a.second, 6);
}

}  // namespace
}  // namespace pirel
