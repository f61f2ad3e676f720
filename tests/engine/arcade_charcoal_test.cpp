// Pick the Charcoal: the coals' colours, the pause after each pick and the grade from odd coals found.
#include <gtest/gtest.h>

#include "engine/arcade/charcoal.hpp"

namespace pirel {
namespace {

// Runs out the pause after a pick with plenty of countdown left.
void settle(CharcoalGame& g) {
  // Twelve 50 ms frames are 600 ms, longer than the pause after either kind of pick, with 20 s
  // left so the countdown never ends here.
  for (int k = 0; k < 12; ++k) g.frame(0.05, 20);
}

// Any coal other than the odd one: 1 if the odd one is 0, else 0.
int notOdd(const CharcoalGame& g) { return g.odd == 0 ? 1 : 0; }

TEST(ArcadeCharcoal, TheOddCoalStandsOutLessEachTurn) {
  struct Case { int turn; double gap; } cases[] = {{1, 36.5}, {4, 26}, {9, 8.5}, {10, 6}};
  // The tested gaps shrink from 36.5 at turn 1 to 6 at turn 10.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(CharcoalGame::hueGap(c.turn), c.gap) << c.turn;

  // On each turn all 16 coals share the base hue, between 20 and 44, with saturation 90; only the
  // odd coal adds the gap and is lighter, 55 against 48.
  for (std::uint32_t seed : {1u, 7u, 300u}) {
    CharcoalGame g(seed);
    for (int turn = 1; turn <= CharcoalGame::kTurns; ++turn) {
      ASSERT_EQ(g.turn, turn);
      EXPECT_GE(g.hue, 20);
      EXPECT_LE(g.hue, 44);
      const nlohmann::json v = g.view();
      ASSERT_EQ(v["coals"].size(), 16u);
      for (int i = 0; i < CharcoalGame::kCoals; ++i) {
        const auto& c = v["coals"][static_cast<std::size_t>(i)];
        const bool odd = i == g.odd;
        EXPECT_DOUBLE_EQ(c["h"].get<double>(), g.hue + (odd ? CharcoalGame::hueGap(turn) : 0));
        EXPECT_DOUBLE_EQ(c["s"].get<double>(), 90);
        EXPECT_DOUBLE_EQ(c["l"].get<double>(), odd ? 55 : 48);
      }
      EXPECT_EQ(v["odd"], -1) << "not told while the turn is open";
      g.press(g.odd);
      settle(g);
    }
  }
}

TEST(ArcadeCharcoal, ARightPickPaysAndAWrongOneRevealsTheOddCoal) {
  CharcoalGame g(5);
  const int odd = g.odd;
  // Index 16 is past the 16 coals and is refused.
  EXPECT_FALSE(g.press(16));
  EXPECT_TRUE(g.press(odd));
  EXPECT_FALSE(g.press(odd)) << "closed during the pause";
  auto cues = g.takeCues();
  ASSERT_EQ(cues.size(), 1u);
  EXPECT_EQ(cues[0].sound, "coin");
  // The coin cue's level is the new points, here 1.
  EXPECT_EQ(cues[0].level, 1);
  EXPECT_EQ(cues[0].fx, "gold");
  EXPECT_EQ(cues[0].count, 6);
  EXPECT_EQ(cues[0].at, odd);
  // 150 ms later the next turn opens.
  g.frame(0.05, 20);
  g.frame(0.05, 20);
  EXPECT_EQ(g.turn, 1);
  g.frame(0.05, 20);
  EXPECT_EQ(g.turn, 2);
  EXPECT_TRUE(g.open);

  // A wrong pick is still accepted but adds no point; the view then reveals both the odd coal and
  // the one picked.
  const int wrong = notOdd(g);
  const int odd2 = g.odd;
  EXPECT_TRUE(g.press(wrong));
  cues = g.takeCues();
  ASSERT_EQ(cues.size(), 1u);
  EXPECT_EQ(cues[0].sound, "bad");
  EXPECT_EQ(cues[0].at, wrong);
  EXPECT_EQ(g.points, 1);
  EXPECT_EQ(g.view()["odd"], odd2);
  EXPECT_EQ(g.view()["picked"], wrong);
  // A wrong pick keeps the turn on view for 500 ms.
  for (int k = 0; k < 9; ++k) g.frame(0.05, 20);
  EXPECT_EQ(g.turn, 2);
  g.frame(0.05, 20);
  g.frame(0.05, 20);
  EXPECT_EQ(g.turn, 3);
}

// The tested mapping is 10 found for 3 stars, 8 for 2, 5 to 7 for 1 and 4 or fewer for 0.
TEST(ArcadeCharcoal, GradesTheOddCoalsFoundInTenTurns) {
  struct Case { int found, grade; } cases[] = {{10, 3}, {8, 2}, {7, 1}, {5, 1}, {4, 0}, {0, 0}};
  for (const Case& c : cases) {
    CharcoalGame g(11);
    for (int turn = 0; turn < CharcoalGame::kTurns; ++turn) {
      EXPECT_FALSE(g.grade());
      g.press(turn < c.found ? g.odd : notOdd(g));
      settle(g);
    }
    ASSERT_TRUE(g.grade()) << c.found;
    EXPECT_EQ(*g.grade(), c.grade) << c.found;
    EXPECT_EQ(g.points, c.found);
  }
}

// Five right picks then a countdown of 0.01 grades nothing; at zero it grades 1, and a press after
// that is refused.
TEST(ArcadeCharcoal, TheCountdownEndsTheGameMidTurn) {
  CharcoalGame g(2);
  for (int k = 0; k < 5; ++k) {
    g.press(g.odd);
    settle(g);
  }
  g.frame(0.02, 0.01);
  EXPECT_FALSE(g.grade());
  g.frame(0.02, 0);
  ASSERT_TRUE(g.grade());
  EXPECT_EQ(*g.grade(), 1);
  EXPECT_FALSE(g.press(g.odd));
}

TEST(ArcadeCharcoal, SameSeedAndInputsPlayTheSameGame) {
  auto play = [](std::uint32_t seed) {
    CharcoalGame g(seed);
    for (int i : {3, 0, 15, 7}) {
      g.press(i);
      settle(g);
    }
    return g.view();
  };
  EXPECT_EQ(play(9), play(9));
  // Seeds 9 and 10 must already differ in the opening view.
  EXPECT_NE(CharcoalGame(9).view(), CharcoalGame(10).view());
}

}  // namespace
}  // namespace pirel
