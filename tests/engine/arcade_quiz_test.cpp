// Jjimjilbang OX Quiz: the statements drawn, answers and running out of time, and the grade.
#include <gtest/gtest.h>

#include <set>

#include "engine/arcade/quiz.hpp"

namespace pirel {
namespace {

// Steps 10 ms frames while the answer is shown and the game is not yet graded, so it returns as
// soon as the next question opens or the final grade exists. The 200-frame cap (2 s) is well past
// the 900 ms pause and keeps a stuck game from hanging the test.
void untilNextQuestion(QuizGame& g) {
  for (int k = 0; k < 200 && g.phase == QuizGame::Phase::Pause && !g.grade(); ++k) g.frame(0.01, 0);
}

// Lets the clock run out in 50 ms frames for as long as a question is open. The cap of 1000 frames
// (50 s) ends the loop even if the game never leaves Ask.
void timeOut(QuizGame& g) {
  for (int k = 0; k < 1000 && g.phase == QuizGame::Phase::Ask; ++k) g.frame(0.05, 0);
}

// Across 30 seeds, each game shows `k` counting from 1 and a statement number `n` in 1..18. Every
// game's eight statements are distinct, and together the seeds reach all eighteen, so the draw
// changes with the seed.
TEST(ArcadeQuiz, EightDifferentStatementsOfEighteenAreAsked) {
  std::set<int> ever;
  for (std::uint32_t seed = 1; seed <= 30; ++seed) {
    QuizGame g(seed);
    std::set<int> asked;
    for (int k = 1; k <= QuizGame::kQuestions; ++k) {
      const auto v = g.view();
      EXPECT_EQ(v["k"], k);
      const int n = v["n"];
      EXPECT_GE(n, 1);
      EXPECT_LE(n, 18);
      asked.insert(n);
      // Any answer closes the question and starts the pause, which is what lets untilNextQuestion
      // move on.
      g.answer(true);
      untilNextQuestion(g);
    }
    EXPECT_EQ(asked.size(), 8u);
    ever.insert(asked.begin(), asked.end());
  }
  EXPECT_EQ(ever.size(), 18u);
}

TEST(ArcadeQuiz, TheAnswerKeyHasElevenTruths) {
  const std::set<int> falseOnes{3, 5, 8, 14, 17, 18};
  // kTrue is indexed from 0 while statements are numbered from 1, hence the `n - 1`.
  for (int n = 1; n <= 18; ++n) EXPECT_EQ(QuizGame::kTrue[static_cast<std::size_t>(n - 1)], !falseOnes.count(n)) << n;
}

TEST(ArcadeQuiz, ARightAnswerScoresAndAWrongOneTellsTheAnswer) {
  struct Case { bool right; } cases[] = {{true}, {false}};
  for (const Case& c : cases) {
    QuizGame g(9);
    const bool truth = g.truth();
    const bool o = c.right ? truth : !truth;
    // Place 0 answers O and place 1 answers X, and the cue's `at` echoes that place. The view's
    // "given" reports O as 1 and X as 0 instead.
    ASSERT_TRUE(g.input("press", o ? 0 : 1));
    EXPECT_FALSE(g.input("press", 0)) << "one answer a question";
    EXPECT_EQ(g.points, c.right ? 1 : 0);
    const auto cues = g.takeCues();
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0].sound, c.right ? "coin" : "bad");
    if (c.right) EXPECT_EQ(cues[0].level, 3);
    EXPECT_EQ(cues[0].at, o ? 0 : 1);
    const auto v = g.view();
    EXPECT_FALSE(v["open"].get<bool>());
    EXPECT_EQ(v["right"], c.right);
    EXPECT_EQ(v["given"], o ? 1 : 0);
    EXPECT_EQ(v["answer"], truth ? "O" : "X");
  }
  QuizGame g(9);
  // Only places 0 and 1 take an answer, and only the "press" action is accepted.
  EXPECT_FALSE(g.input("press", 2));
  EXPECT_FALSE(g.input("press", -1));
  EXPECT_FALSE(g.input("swipe", 1));
}

// Six seconds to answer, whole seconds counted down rounded up, then 900 ms to read the answer.
TEST(ArcadeQuiz, TimeRunsOutAfterSixSeconds) {
  QuizGame g(15);
  EXPECT_EQ(g.view()["seconds"], 6);
  // After 20 frames (1.0 s), 5.0 s remain, and rounding up shows 5.
  for (int k = 0; k < 20; ++k) g.frame(0.05, 0);
  EXPECT_EQ(g.view()["seconds"], 5);
  // With 0.05 s left, the count still rounds up to 1, and the question stays open with no cue yet.
  for (int k = 0; k < 99; ++k) g.frame(0.05, 0);  // 5.95 s
  EXPECT_EQ(g.view()["seconds"], 1);
  EXPECT_EQ(g.phase, QuizGame::Phase::Ask);
  EXPECT_TRUE(g.cues().empty());
  g.frame(0.05, 0);
  g.frame(0.001, 0);  // just past six seconds, whatever the sum's rounding
  EXPECT_EQ(g.phase, QuizGame::Phase::Pause);
  auto cues = g.takeCues();
  ASSERT_EQ(cues.size(), 1u);
  EXPECT_EQ(cues[0].sound, "bad");
  // A time-out is cued at place -1 because no place was pressed.
  EXPECT_EQ(cues[0].at, -1);
  EXPECT_EQ(g.view()["given"], -1);
  EXPECT_FALSE(g.view()["right"].get<bool>());
  EXPECT_FALSE(g.answer(true)) << "too late";
  // 89 frames of 10 ms keep the first question's result on screen. The next 11 ms frame carries
  // the pause past 900 ms, and question 1 opens.
  for (int k = 0; k < 89; ++k) g.frame(0.01, 0);
  EXPECT_EQ(g.question, 0);
  g.frame(0.011, 0);
  EXPECT_EQ(g.question, 1);
  EXPECT_TRUE(g.view()["open"].get<bool>());
}

TEST(ArcadeQuiz, GradesTheRightAnswersOfEight) {
  // Grades from right answers out of eight: 0–3 give 0, 4–5 give 1, 6–7 give 2, and 8 gives 3.
  // Wrong answers and time-outs add nothing; {0, 0, 0} lets all eight time out.
  struct Case { int right, wrong, grade; } cases[] = {
      {0, 0, 0}, {3, 5, 0}, {4, 0, 1}, {5, 3, 1}, {6, 2, 2}, {7, 0, 2}, {8, 0, 3},
  };
  for (const Case& c : cases) {
    QuizGame g(40);
    for (int q = 0; q < QuizGame::kQuestions; ++q) {
      // No grade exists until the last question has been settled.
      EXPECT_FALSE(g.grade());
      if (q < c.right) {
        g.answer(g.truth());
      } else if (q < c.right + c.wrong) {
        g.answer(!g.truth());
      } else {
        timeOut(g);
      }
      untilNextQuestion(g);
    }
    ASSERT_TRUE(g.grade());
    EXPECT_EQ(g.points, c.right);
    EXPECT_EQ(*g.grade(), c.grade) << c.right;
  }
}

TEST(ArcadeQuiz, TheSameSeedAsksTheSameQuestions) {
  // The drawn statements depend only on the seed.
  EXPECT_EQ(QuizGame(3).drawn, QuizGame(3).drawn);
  EXPECT_NE(QuizGame(3).drawn, QuizGame(4).drawn);
}

}  // namespace
}  // namespace pirel
