/*
 * Picks which text line a guest review reads as, turns the saved review average into a percent
 * effect on guests, and keeps the saved review list short. reviewText hashes the review's day,
 * stars and the UTF-16 lengths of its type, room name and item name, so the same review in the
 * same language always gets the same key.
 */
#include "engine/meta/reviews.hpp"

#include <cstdint>

#include "engine/record/progression.hpp"
#include "engine/record/values.hpp"

namespace pirel {

ReviewLine reviewText(const Review& review, std::string_view roomName, std::string_view itemName) {
  // Example: day 2, 5 stars, type "spa", no room or item gives h = 62 + 35 + 39 = 136, so k = 1
  // and the key is "rev.t.spa.1".
  const std::uint32_t h = static_cast<std::uint32_t>(review.day) * 31u + static_cast<std::uint32_t>(review.stars) * 7u +
                          static_cast<std::uint32_t>(utf16Length(review.type)) * 13u +
                          static_cast<std::uint32_t>(utf16Length(roomName)) * 5u +
                          static_cast<std::uint32_t>(utf16Length(itemName)) * 3u;
  const std::uint32_t r = h % 3;
  const bool hasRoom = !roomName.empty();
  const bool hasItem = !itemName.empty();
  const auto room = std::make_pair(std::string("room"), std::string(roomName));
  const auto item = std::make_pair(std::string("item"), std::string(itemName));
  // Gold only counts with four or more stars, and it wins over every other line.
  if (review.gold && review.stars >= 4) return {"rev.gold", {}};
  if (review.stars >= 4) {
    const std::uint32_t k = h % 5;
    if (k <= 1) return {"rev.t." + review.type + "." + std::to_string((h / 8) % 2), {}};
    // When the hash picks the item or room line but that name is empty, control falls through to
    // the plain line.
    if (k == 2 && hasItem) return {"rev.item." + std::to_string((h / 4) % 3), {item}};
    if (k == 3 && hasRoom) return {"rev.room." + std::to_string((h / 4) % 3), {room}};
    return {"rev.plain." + std::to_string(r), {}};
  }
  if (review.stars == 3) {
    if (hasRoom) return {"rev.mid", {room}};
    return {"rev.midPlain." + std::to_string(r % 2), {}};
  }
  std::string k;
  const auto& issue = review.issue;
  // Temperature and dirt complaints need a room to name; without one they read as "angry", and
  // stock without an item reads as "slow".
  if (issue == "temp" || issue == "dirty") k = hasRoom ? issue : "angry";
  else if (issue == "stock") k = hasItem ? "stock" : "slow";
  else if (!issue.empty()) k = issue;
  else k = "angry";
  return {"rev.bad." + k, {room, item}};
}

// Example: an average of 4.0 gives 0.5 x 6 = 3 percent, and an average of 1.0 gives -15.
int ratingEffectPct(const GameSave& save) { return static_cast<int>(roundHalfUp((reviewAverage(save) - 3.5) * 6)); }

void appendReviews(GameSave& save, const std::vector<Review>& reviews) {
  save.reviews.insert(save.reviews.end(), reviews.begin(), reviews.end());
  if (save.reviews.size() > kReviewsKept) {
    // Drops from the front, so the newest twelve stay; 10 stored plus 5 new drops the oldest 3.
    save.reviews.erase(save.reviews.begin(), save.reviews.end() - static_cast<std::ptrdiff_t>(kReviewsKept));
  }
}

}  // namespace pirel
