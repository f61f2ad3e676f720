#pragma once
// Guest reviews: the saved list (the last twelve) and which line a review reads as. The line is
// picked from the lengths of the translated room and item names, so the caller passes those names
// and gets back the text key with its placeholders.
#include <string>
#include <string_view>
#include <vector>

#include "engine/record/game_save.hpp"

namespace pirel {

inline constexpr std::size_t kReviewsKept = 12;

// A text key and its {placeholders}.
struct ReviewLine {
  std::string key;
  std::vector<std::pair<std::string, std::string>> params;
  bool operator==(const ReviewLine&) const = default;
};

// `roomName` and `itemName` are the review's room and item in the current language (empty when
// the review has none).
ReviewLine reviewText(const Review& review, std::string_view roomName, std::string_view itemName);

// The rating's effect on the next days' guests, in whole percent: (rating - 3.5) x 6, rounded.
int ratingEffectPct(const GameSave& save);

// Appends reviews to the record's list, keeping only the last twelve.
void appendReviews(GameSave& save, const std::vector<Review>& reviews);

}  // namespace pirel
