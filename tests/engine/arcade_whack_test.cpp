/*
 * Drives WhackGame by writing its holes and points directly and by stepping frames against a
 * countdown. A press on a hole with a guest up empties it and either adds a point for a caller or
 * costs two for a sleeper, never going below zero. Each tick puts one guest into an empty hole for
 * about a second, skipping the tick when every hole is full. Guest kinds, the share of sleepers,
 * the grade at countdown's end and same-seed replay are checked over many frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/arcade/whack.hpp"

namespace pirel {
namespace {

using Hole = WhackGame::Hole;

constexpr double kFrame = 0.01;

int holesUp(const WhackGame& g) {
  // Counts the holes whose up() is true.
  return static_cast<int>(std::count_if(g.holes.begin(), g.holes.end(), [](const Hole& h) { return h.up(); }));
}

TEST(ArcadeWhack, PressingAGuestScoresAndEmptiesTheHole) {
  // A caller adds one point. A sleeper ("solo") takes two, stopping at zero, so 5 drops to 3 and 1
  // to 0.
  struct Case {
    const char* guest;
    bool sleeping;
    int before, after;
    const char* sound;
  } cases[] = {
      {"tourist", false, 0, 1, "pop"}, {"family", false, 9, 10, "pop"},
      {"solo", true, 5, 3, "bad"},     {"solo", true, 1, 0, "bad"},  // a sleeper never takes the points below zero
  };
  for (const Case& c : cases) {
    WhackGame g(1);
    g.points = c.before;
    // Writing the hole directly puts a guest in hole 4 with a second left, without waiting for a
    // tick.
    g.holes[4] = Hole{.guest = c.guest, .sleeping = c.sleeping, .left = 1};
    EXPECT_TRUE(g.press(4));
    EXPECT_EQ(g.points, c.after) << c.guest << " " << c.before;
    EXPECT_FALSE(g.holes[4].up());
    const auto cues = g.takeCues();
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0].sound, c.sound);
    EXPECT_EQ(cues[0].at, 4);
    if (c.sleeping) {
      EXPECT_EQ(cues[0].text, "arc.whack.shh");
      EXPECT_EQ(cues[0].textKind, "bad");
    } else {
      EXPECT_EQ(cues[0].fx, "sparkle");
      EXPECT_EQ(cues[0].count, 5);
    }
    // The emptied hole takes no second press.
    EXPECT_FALSE(g.press(4));
  }
  WhackGame g(1);
  // A fresh game has no guest up, so none of these presses counts and no cue is queued.
  EXPECT_FALSE(g.input("press", 0));
  EXPECT_FALSE(g.input("press", 9));
  EXPECT_FALSE(g.input("press", -1));
  EXPECT_TRUE(g.cues().empty());
}

TEST(ArcadeWhack, AGuestPopsUpEveryTickAndDucksAwayInTime) {
  WhackGame g(3);
  // Nothing is up after 0.41 s and one guest is up after 0.43 s, which places the first tick
  // between the two.
  for (int k = 0; k < 41; ++k) g.frame(kFrame, 19);
  EXPECT_EQ(holesUp(g), 0);
  g.frame(kFrame, 19);
  g.frame(kFrame, 19);
  ASSERT_EQ(holesUp(g), 1);
  const auto up = std::find_if(g.holes.begin(), g.holes.end(), [](const Hole& h) { return h.up(); });
  // left is the time remaining and shown the time since arrival, so their sum is the guest's whole
  // stay of 0.9 to 1.3 s.
  const double life = up->left + up->shown;
  EXPECT_GE(life, 0.9);
  EXPECT_LE(life, 1.3);
  // It stays until its time is up and then ducks away by itself, unheard.
  const std::size_t at = static_cast<std::size_t>(up - g.holes.begin());
  const std::string guest(up->guest);
  // The frame count is truncated, so the guest is still there after frames − 1 steps and two more
  // steps carry it past its time.
  const int frames = static_cast<int>(up->left / kFrame);
  for (int k = 0; k < frames - 1; ++k) g.frame(kFrame, 18);
  EXPECT_EQ(g.holes[at].guest, guest);
  g.frame(kFrame, 18);
  g.frame(kFrame, 18);
  // Gone, unless a later tick already put a new guest there.
  EXPECT_TRUE(!g.holes[at].up() || g.holes[at].shown < 0.05);
  EXPECT_TRUE(g.cues().empty());
}

TEST(ArcadeWhack, ABusyHoleLetsTheTickPass) {
  WhackGame g(8);
  // Every hole is filled for 100 s, so the ticks during this second find no room: each guest stays
  // and has been shown for exactly 1.0 s.
  for (Hole& h : g.holes) h = Hole{.guest = "sport", .left = 100};
  for (int k = 0; k < 100; ++k) g.frame(kFrame, 15);
  for (const Hole& h : g.holes) {
    EXPECT_EQ(h.guest, "sport");
    EXPECT_NEAR(h.shown, 1.0, 1e-9);
  }
}

TEST(ArcadeWhack, GuestsAreCallersOrSolitarySleepers) {
  int sleepers = 0, callers = 0;
  std::set<std::string> seen;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    WhackGame g(seed);
    for (int k = 0; k < 2000; ++k) {
      const auto before = g.holes;
      // 2000 frames of 10 ms bring the countdown to zero on the last frame, so each seed ends
      // graded.
      g.frame(kFrame, 20 - (k + 1) * kFrame);
      for (std::size_t h = 0; h < g.holes.size(); ++h) {
        // Only arrivals count: holes up now that were not up before this frame.
        if (!g.holes[h].up() || before[h].up()) continue;
        seen.insert(std::string(g.holes[h].guest));
        EXPECT_EQ(g.holes[h].sleeping, g.holes[h].guest == "solo");
        (g.holes[h].sleeping ? sleepers : callers) += 1;
      }
    }
    EXPECT_TRUE(g.grade());
  }
  EXPECT_EQ(seen, (std::set<std::string>{"family", "sport", "tourist", "night", "regular", "solo"}));
  // Over 30 seeds roughly 22% of arrivals are sleepers, within 0.04.
  EXPECT_NEAR(sleepers / double(sleepers + callers), 0.22, 0.04);
}

TEST(ArcadeWhack, GradesThePointsWhenTheCountdownEnds) {
  // Eight, fifteen and twenty-two points reach one, two and three stars.
  struct Case { int points, grade; } cases[] = {{0, 0}, {7, 0}, {8, 1}, {14, 1}, {15, 2}, {21, 2}, {22, 3}};
  for (const Case& c : cases) {
    WhackGame g(4);
    g.points = c.points;
    // A countdown of 0.001 still runs; only zero ends the game.
    g.frame(kFrame, 0.001);
    EXPECT_FALSE(g.grade());
    g.frame(kFrame, 0);
    ASSERT_TRUE(g.grade());
    EXPECT_EQ(*g.grade(), c.grade) << c.points;
  }
}

// Pressing every caller the moment it shows and never a sleeper.
TEST(ArcadeWhack, TheSameSeedAndPressesPlayTheSameGame) {
  auto play = [](std::uint32_t seed) {
    WhackGame g(seed);
    for (int k = 1; !g.grade(); ++k) {
      g.frame(kFrame, std::max(0.0, 20 - k * kFrame));
      for (int h = 0; h < WhackGame::kHoles; ++h) {
        if (g.holes[static_cast<std::size_t>(h)].up() && !g.holes[static_cast<std::size_t>(h)].sleeping) g.input("press", h);
      }
    }
    return g.view();
  };
  const auto a = play(21);
  EXPECT_EQ(a, play(21));
  EXPECT_NE(a, play(22));
  // Pressing every caller as it appears earns at least 22 points, three stars, with this seed.
  EXPECT_GE(a["points"].get<int>(), 22);
}

}  // namespace
}  // namespace pirel
