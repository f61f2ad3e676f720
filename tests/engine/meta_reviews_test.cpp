/*
 * Checks ratingEffectPct on fresh saves: 0 with no reviews, otherwise results that fit (average -
 * 3.5) x 6, with halves rounded up.
 */
#include <gtest/gtest.h>

#include "engine/meta/reviews.hpp"
#include "engine/record/save_record.hpp"

using namespace pirel;

TEST(Reviews, RatingEffectRoundsHalvesUpAndIsNoneWithoutReviews) {
  struct Case {
    std::vector<int> stars;
    int pct;
  };
  const Case cases[] = {
      {{}, 0},             // the rating is 3.5 without reviews
      {{4}, 3},
      {{5, 4, 4, 4}, 5},   // 4.25: 4.5 rounds up
      {{3, 3, 3, 2}, -4},  // 2.75: -4.5 rounds up too
      {{1}, -15},
  };
  for (const auto& c : cases) {
    GameSave save = newGameSave("Tester", "en", 0);
    for (int s : c.stars) save.reviews.push_back({.type = "grandpa", .stars = s});
    EXPECT_EQ(ratingEffectPct(save), c.pct) << c.stars.size();
  }
}
