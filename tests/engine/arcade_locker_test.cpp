// Shoe Locker Numbers: pressing in order, wrong presses, and the grade from time taken or lockers done.
#include <gtest/gtest.h>

#include <set>

#include "engine/arcade/locker.hpp"

namespace pirel {
namespace {

// Linear search of the 16 lockers; -1 when no locker shows that number.
int placeOf(const LockerGame& g, int number) {
  for (int i = 0; i < 16; ++i) {
    if (g.lockers[static_cast<std::size_t>(i)].number == number) return i;
  }
  return -1;
}

TEST(ArcadeLocker, ShufflesTheNumbersOneToSixteen) {
  std::set<int> numbers;
  const nlohmann::json v = LockerGame(5).view();
  // Sixteen distinct numbers whose least is 1 and greatest 16 can only be 1 to 16.
  for (const auto& l : v["lockers"]) numbers.insert(l["n"].get<int>());
  EXPECT_EQ(numbers.size(), 16u);
  EXPECT_EQ(*numbers.begin(), 1);
  EXPECT_EQ(*numbers.rbegin(), 16);
  EXPECT_EQ(LockerGame(5).view(), LockerGame(5).view());
  EXPECT_NE(LockerGame(5).view(), LockerGame(6).view());
}

// t is 30 minus the countdown's seconds left when locker 16 is pressed.
TEST(ArcadeLocker, GradesAllSixteenByTheTimeTaken) {
  // Under 13 s grades 3, 13 to under 20 grades 2, 20 to under 30 grades 1.
  struct Case { double t; int grade; } cases[] = {{5, 3}, {12.9, 3}, {13, 2}, {19.9, 2}, {20, 1}, {29.9, 1}};
  for (const Case& c : cases) {
    LockerGame g(11);
    for (int n = 1; n <= 15; ++n) {
      // The first fifteen presses happen between 29.8 and 27 s left, before any case's time.
      g.frame(0.016, 30 - 0.2 * n);
      EXPECT_TRUE(g.press(placeOf(g, n)));
    }
    EXPECT_FALSE(g.grade());
    // The grade appears on the sixteenth press, with t taken from the countdown at this frame.
    g.frame(0.016, 30 - c.t);
    g.press(placeOf(g, 16));
    ASSERT_TRUE(g.grade());
    EXPECT_EQ(*g.grade(), c.grade) << c.t;
    EXPECT_EQ(g.view()["done"], 16);
  }
}

TEST(ArcadeLocker, WhenTimeRunsOutTenLockersEarnAStar) {
  // When the countdown reaches 0 unfinished: under 10 lockers grade 0, 10 to 15 grade 1.
  struct Case { int done, grade; } cases[] = {{0, 0}, {9, 0}, {10, 1}, {15, 1}};
  for (const Case& c : cases) {
    LockerGame g(2);
    for (int n = 1; n <= c.done; ++n) g.press(placeOf(g, n));
    g.frame(0.05, 0.001);
    EXPECT_FALSE(g.grade());
    g.frame(0.05, 0);
    ASSERT_TRUE(g.grade());
    EXPECT_EQ(*g.grade(), c.grade) << c.done;
  }
}

TEST(ArcadeLocker, AnyOtherNumberShakesForThreeTenthsAndCountsNothing) {
  LockerGame g(9);
  g.press(placeOf(g, 1));
  g.takeCues();
  // Both a number ahead and one already done are wrong.
  for (int n : {3, 1}) {
    const int at = placeOf(g, n);
    // A wrong press is still taken, but only makes a bad cue and a shake.
    EXPECT_TRUE(g.press(at));
    const auto cues = g.takeCues();
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0].sound, "bad");
    EXPECT_EQ(cues[0].at, at);
    EXPECT_TRUE(g.view()["lockers"][static_cast<std::size_t>(at)]["shake"].get<bool>());
  }
  EXPECT_EQ(g.done, 1);
  // Locker 1 shook last; 7 frames of 40 ms make 0.28 s, still shaking, and 30 ms more passes 0.3
  // s.
  for (int k = 0; k < 7; ++k) g.frame(0.04, 29);
  EXPECT_TRUE(g.view()["lockers"][static_cast<std::size_t>(placeOf(g, 1))]["shake"].get<bool>());
  g.frame(0.03, 29);
  EXPECT_FALSE(g.view()["lockers"][static_cast<std::size_t>(placeOf(g, 1))]["shake"].get<bool>());
  // The right one still counts after a mistake.
  EXPECT_TRUE(g.press(placeOf(g, 2)));
  EXPECT_EQ(g.takeCues()[0].sound, "tap");
  EXPECT_EQ(g.done, 2);
  // Places run 0 to 15, so 16 and -1 are refused.
  EXPECT_FALSE(g.press(16));
  EXPECT_FALSE(g.press(-1));
}

}  // namespace
}  // namespace pirel
