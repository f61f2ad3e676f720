#include <gtest/gtest.h>

#include "engine/evening/settle.hpp"
#include "engine/meta/achievements.hpp"
#include "engine/record/progression.hpp"
#include "settle_test_util.hpp"

using namespace pirel;

// The grade-up pays 20000 x the new grade once, whoever asks first: the evening's own check or the
// close of the evening.
TEST(GradeUp, PaysTheNewGradeOnceEvenAfterATwoGradeJump) {
  GameSave save = test::saveAt(10);
  save.grade = 1;
  save.trust = 1000;  // grade 3
  ASSERT_EQ(gradeOf(save), 3);
  const std::int64_t before = save.money;
  EXPECT_EQ(payGradeUp(save), 3);
  EXPECT_EQ(save.grade, 3);
  EXPECT_EQ(save.money - before, 60000);
  EXPECT_EQ(payGradeUp(save), std::nullopt);
  // The close of the evening then pays only the achievements its sweep unlocks.
  const EveningClose close = closeEvening(save, DayReport{});
  EXPECT_FALSE(close.gradeUp);
  std::int64_t swept = 0;
  for (auto id : close.achievements) swept += findAchievement(id)->reward;
  EXPECT_EQ(save.money - before, 60000 + swept);
}

TEST(GradeUp, TheSavedGradeNeverFalls) {
  GameSave save = test::saveAt(10);
  save.grade = 4;
  save.trust = 0;
  const std::int64_t before = save.money;
  EXPECT_EQ(payGradeUp(save), std::nullopt);
  EXPECT_EQ(save.grade, 4);
  EXPECT_EQ(save.money, before);
}
