// Snack Bar Order Memory: watching and repeating four orders, the pauses between turns, the grade.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/arcade/order.hpp"

namespace pirel {
namespace {

// Steps 10 ms frames until the order is hidden; the time it stayed on show.
double watch(OrderGame& g) {
  // The 1000-frame cap ends the loop if the order is never hidden, making the measured time 10 s.
  int frames = 0;
  while (g.phase == OrderGame::Phase::Watch && frames < 1000) {
    g.frame(0.01, 0);
    ++frames;
  }
  return frames * 0.01;
}

void untilNextTurn(OrderGame& g) {
  // 10 ms frames through the pause, stopping at the next turn or the grade, capped at one second.
  for (int k = 0; k < 100 && g.phase == OrderGame::Phase::Pause && !g.grade(); ++k) g.frame(0.01, 0);
}

void answerRight(OrderGame& g) {
  // Iterates a copy, so the loop does not rely on g.order staying the same while presses are
  // judged.
  for (int item : std::vector<int>(g.order)) ASSERT_TRUE(g.press(item));
}

// Items run 0 to 4, so adding 1 modulo 5 always names an item other than the first ordered.
void answerWrong(OrderGame& g) { ASSERT_TRUE(g.press((g.order[0] + 1) % 5)); }

TEST(ArcadeOrder, EachTurnShowsALongerOrderForLonger) {
  OrderGame g(6);
  for (int r = 0; r < OrderGame::kTurns; ++r) {
    ASSERT_EQ(g.turn, r);
    // Turn r shows 3 + r items for 1.6 + 0.3 × r s: three items for 1.6 s, up to six for 2.5 s.
    EXPECT_EQ(g.order.size(), static_cast<std::size_t>(3 + r));
    EXPECT_EQ(g.view()["phase"], "watch");
    EXPECT_FALSE(g.press(g.order[0])) << "no answers while the order is on show";
    // The 0.011 tolerance allows one 10 ms frame of overshoot.
    EXPECT_NEAR(watch(g), 1.6 + 0.3 * r, 0.011);
    EXPECT_EQ(g.view()["phase"], "answer");
    answerRight(g);
    untilNextTurn(g);
  }
  EXPECT_TRUE(g.grade());
}

TEST(ArcadeOrder, RightItemsSparkleAndACompleteOrderPaysACoin) {
  OrderGame g(6);
  watch(g);
  const std::vector<int> order = g.order;
  answerRight(g);
  const auto cues = g.takeCues();
  // One tap with four sparkles per item, at that item, then one coin for the whole order.
  ASSERT_EQ(cues.size(), order.size() + 1);
  for (std::size_t k = 0; k < order.size(); ++k) {
    EXPECT_EQ(cues[k].sound, "tap");
    EXPECT_EQ(cues[k].fx, "sparkle");
    EXPECT_EQ(cues[k].count, 4);
    EXPECT_EQ(cues[k].at, order[k]);
  }
  EXPECT_EQ(cues.back().sound, "coin");
  EXPECT_EQ(cues.back().level, 1);
  EXPECT_EQ(g.successes, 1);
  EXPECT_FALSE(g.press(order[0])) << "the turn is closed";
}

// A right order waits 500 ms for the next turn, a wrong item 600 ms.
TEST(ArcadeOrder, TheNextTurnWaitsLongerAfterAMistake) {
  // 49 frames make 0.49 s and 11 ms more passes 500 ms; 59 frames and 11 ms pass 600 ms.
  struct Case { bool right; int framesWaiting; } cases[] = {{true, 49}, {false, 59}};
  for (const Case& c : cases) {
    OrderGame g(12);
    watch(g);
    if (c.right) {
      answerRight(g);
    } else {
      answerWrong(g);
    }
    for (int k = 0; k < c.framesWaiting; ++k) g.frame(0.01, 0);
    EXPECT_EQ(g.turn, 0) << c.right;
    g.frame(0.011, 0);
    EXPECT_EQ(g.turn, 1) << c.right;
    EXPECT_EQ(g.view()["phase"], "watch");
    EXPECT_EQ(g.view()["wrong"], -1);
  }
}

TEST(ArcadeOrder, AWrongItemMidwayClosesTheTurn) {
  OrderGame g(12);
  watch(g);
  ASSERT_TRUE(g.press(g.order[0]));
  // Adding 2 modulo 5 differs from the second item, so the turn fails on the second press.
  const int wrongItem = (g.order[1] + 2) % 5;
  g.takeCues();
  ASSERT_TRUE(g.press(wrongItem));
  const auto cues = g.takeCues();
  ASSERT_EQ(cues.size(), 1u);
  EXPECT_EQ(cues[0].sound, "bad");
  EXPECT_EQ(g.view()["wrong"], wrongItem);
  // revealed counts the one item given right before the mistake.
  EXPECT_EQ(g.view()["revealed"], 1);
  EXPECT_EQ(g.successes, 0);
  EXPECT_FALSE(g.press(g.order[1]));
}

// Every turn counts as played, right or wrong; the grade is the orders repeated of four.
TEST(ArcadeOrder, GradesTheOrdersRepeated) {
  // Orders repeated of four: none grade 0, one or two grade 1, three grade 2, all four grade 3.
  struct Case { bool right[4]; int grade; } cases[] = {
      {{false, false, false, false}, 0}, {{false, false, false, true}, 1}, {{true, true, false, false}, 1},
      {{true, false, true, true}, 2},    {{true, true, true, true}, 3},
  };
  for (const Case& c : cases) {
    OrderGame g(31);
    for (bool right : c.right) {
      EXPECT_FALSE(g.grade());
      watch(g);
      if (right) {
        answerRight(g);
      } else {
        answerWrong(g);
      }
      untilNextTurn(g);
    }
    ASSERT_TRUE(g.grade());
    EXPECT_EQ(*g.grade(), c.grade);
  }
}

TEST(ArcadeOrder, SameSeedAndInputsPlayTheSameGame) {
  auto play = [](std::uint32_t seed) {
    OrderGame g(seed);
    nlohmann::json seen = nlohmann::json::array();
    for (int r = 0; r < 4; ++r) {
      seen.push_back(g.view());
      watch(g);
      // r % 5 may be right or wrong; both runs just need the same presses.
      g.press(r % 5);
      untilNextTurn(g);
    }
    return seen;
  };
  EXPECT_EQ(play(77), play(77));
  EXPECT_NE(play(77), play(78));
}

}  // namespace
}  // namespace pirel
