// Counting Guests: the parade's timing, the answers offered, judging an answer and the grade.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/arcade/count.hpp"
#include "engine/content/guests.hpp"

namespace pirel {
namespace {

// Steps 50 ms frames until the question is asked, capped at 400 frames (20 s), so a game that
// never asks fails the assertion rather than looping forever.
void toQuestion(CountGame& g) {
  for (int k = 0; k < 400 && g.phase != CountGame::Phase::Question; ++k) g.frame(0.05, 0);
  ASSERT_EQ(g.phase, CountGame::Phase::Question);
}

// Yields answers.size() when value is not offered, an index the game refuses.
int indexOf(const CountGame& g, int value) {
  return static_cast<int>(std::find(g.answers.begin(), g.answers.end(), value) - g.answers.begin());
}

// Eleven 50 ms frames make 0.55 s, past the 500 ms wait after an answer, so the next parade has
// begun.
void settle(CountGame& g) {
  for (int k = 0; k < 11; ++k) g.frame(0.05, 0);
}

TEST(ArcadeCount, EachParadeIsLongerAndQuicker) {
  // Each turn adds three guests and takes 0.06 s off the gap and 0.15 s off the crossing; the
  // question comes at guests × gap + 1.7 s, so turn 1 asks at 11 × 0.36 + 1.7 = 5.66 s.
  struct Case { int turn, guests; double gap, crossing, ask; } cases[] = {
      {1, 11, 0.36, 1.45, 11 * 0.36 + 1.7}, {2, 14, 0.30, 1.30, 14 * 0.30 + 1.7}, {3, 17, 0.24, 1.15, 17 * 0.24 + 1.7}};
  for (const Case& c : cases) {
    EXPECT_EQ(CountGame::guestsIn(c.turn), c.guests);
    EXPECT_DOUBLE_EQ(CountGame::gapIn(c.turn), c.gap);
    EXPECT_DOUBLE_EQ(CountGame::crossingIn(c.turn), c.crossing);
    EXPECT_NEAR(CountGame::askAt(c.turn), c.ask, 1e-12);
  }
}

TEST(ArcadeCount, GuestsCrossOneAfterAnotherAndTheQuestionWaitsForThem) {
  CountGame g(3);
  int right = 0;
  for (int k = 0; k < CountGame::guestsIn(1); ++k) {
    const auto& guest = g.guests[static_cast<std::size_t>(k)];
    EXPECT_GE(guest.y, 0.1);
    EXPECT_LT(guest.y, 0.7);
    // g.right is set at construction to the number of first-parade guests of the target type.
    right += guest.type == g.target;
  }
  EXPECT_EQ(g.right, right);
  EXPECT_FALSE(g.answer(0)) << "nothing to answer during the parade";

  // 0.5 s in: guest 0 is 0.5 / 1.45 of the way across, guest 1 has just set off, guest 2 waits.
  for (int k = 0; k < 10; ++k) g.frame(0.05, 0);
  // Guest 1 set off at 0.36 s, so by 0.5 s it has walked 0.14 s; each x starts at 1.05 and drops
  // 1.25 over the 1.45 s crossing.
  nlohmann::json v = g.view();
  ASSERT_EQ(v["guests"].size(), 2u);
  EXPECT_NEAR(v["guests"][0]["x"].get<double>(), 1.05 - 1.25 * 0.5 / 1.45, 1e-9);
  EXPECT_NEAR(v["guests"][1]["x"].get<double>(), 1.05 - 1.25 * 0.14 / 1.45, 1e-9);
  EXPECT_EQ(v["guests"][0]["type"], kGuestTypes[static_cast<std::size_t>(g.guests[0].type)].id);
  EXPECT_EQ(v["right"], -1);

  // Asked at 5.66 s.
  for (int k = 0; k < 102; ++k) g.frame(0.05, 0);
  // 112 frames make 5.6 s, short of 5.66 s; the next two frames pass it.
  EXPECT_EQ(g.phase, CountGame::Phase::Parade);
  g.frame(0.05, 0);
  g.frame(0.05, 0);
  EXPECT_EQ(g.phase, CountGame::Phase::Question);
  v = g.view();
  EXPECT_TRUE(v["guests"].empty());
  EXPECT_EQ(v["target"], kGuestTypes[static_cast<std::size_t>(g.target)].id);
}

TEST(ArcadeCount, OffersTheDistinctCountsAroundTheRightOne) {
  bool sawNone = false;
  // Stops once a parade without the target has been seen and more than 50 seeds are checked; 3000
  // is only a ceiling.
  for (std::uint32_t seed = 1; seed < 3000; ++seed) {
    CountGame g(seed);
    toQuestion(g);
    const std::set<int> offered(g.answers.begin(), g.answers.end());
    EXPECT_EQ(offered.size(), g.answers.size()) << "no count twice";
    if (g.right == 0) {
      // A target that never walked past: c − 1 would be c again.
      EXPECT_EQ(offered, (std::set<int>{0, 1, 2})) << seed;
      sawNone = true;
    } else {
      // Four counts from right − 1 to right + 2; a right count of 0 leaves only the three
      // non-negative ones.
      EXPECT_EQ(offered, (std::set<int>{g.right - 1, g.right, g.right + 1, g.right + 2})) << seed;
    }
    if (sawNone && seed > 50) break;
  }
  EXPECT_TRUE(sawNone) << "some parade lacks the target";
}

// The choices are shuffled by the game's draws: the right count is not always in the same place
// (players found it always second, c − 1, c, c + 1, c + 2 in order).
TEST(ArcadeCount, TheRightCountMovesAmongTheChoices) {
  std::set<int> places;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    CountGame g(seed);
    toQuestion(g);
    // Only four-choice questions (right above 0) are counted, so each of the four places must turn
    // up within 40 seeds.
    if (g.answers.size() == 4) places.insert(indexOf(g, g.right));
  }
  EXPECT_EQ(places, (std::set<int>{0, 1, 2, 3}));
}

TEST(ArcadeCount, ARightAnswerPaysAndAWrongOneTellsTheCount) {
  CountGame g(8);
  toQuestion(g);
  const int right = indexOf(g, g.right);
  EXPECT_FALSE(g.answer(static_cast<int>(g.answers.size())));
  EXPECT_TRUE(g.answer(right));
  EXPECT_FALSE(g.answer(right)) << "answered once";
  auto cues = g.takeCues();
  ASSERT_EQ(cues.size(), 1u);
  EXPECT_EQ(cues[0].sound, "coin");
  EXPECT_EQ(cues[0].level, 1);
  EXPECT_EQ(cues[0].at, right);
  EXPECT_EQ(g.view()["right"], g.right);
  // The next parade 500 ms later.
  for (int k = 0; k < 9; ++k) g.frame(0.05, 0);
  // Nine frames make 0.45 s, still inside the 500 ms wait; settle brings the total to 1.0 s.
  EXPECT_EQ(g.turn, 1);
  settle(g);
  EXPECT_EQ(g.turn, 2);
  EXPECT_EQ(g.phase, CountGame::Phase::Parade);

  toQuestion(g);
  // right + 2 is offered whether or not right is 0, so this is always a valid wrong choice.
  const int wrong = indexOf(g, g.right + 2);
  EXPECT_TRUE(g.answer(wrong));
  cues = g.takeCues();
  ASSERT_EQ(cues.size(), 1u);
  EXPECT_EQ(cues[0].sound, "bad");
  EXPECT_EQ(cues[0].at, wrong);
  EXPECT_EQ(cues[0].text, std::to_string(g.right));
  EXPECT_TRUE(cues[0].literal);
  EXPECT_EQ(cues[0].textKind, "bad");
  // The wrong answer leaves the first turn's point as it was.
  EXPECT_EQ(g.points, 1);
}

TEST(ArcadeCount, GradesTheRightCountsOfThree) {
  for (int rights = 0; rights <= 3; ++rights) {
    CountGame g(40);
    for (int turn = 0; turn < CountGame::kTurns; ++turn) {
      toQuestion(g);
      EXPECT_FALSE(g.grade());
      // right + 1 is offered in both answer sets, so every turn from `rights` on is answered
      // wrong.
      g.answer(indexOf(g, turn < rights ? g.right : g.right + 1));
      settle(g);
    }
    ASSERT_TRUE(g.grade());
    EXPECT_EQ(*g.grade(), rights);
  }
}

TEST(ArcadeCount, SameSeedAndInputsPlayTheSameGame) {
  auto play = [](std::uint32_t seed) {
    CountGame g(seed);
    toQuestion(g);
    g.answer(0);
    settle(g);
    for (int k = 0; k < 30; ++k) g.frame(0.05, 0);
    return g.view();
  };
  EXPECT_EQ(play(6), play(6));
  EXPECT_NE(play(6), play(7));
}

}  // namespace
}  // namespace pirel
