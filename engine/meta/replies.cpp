/*
 * Lets the report answer stored reviews of one or two stars. A per-report session blocks repeat
 * replies and caps them at three.
 */
#include "engine/meta/replies.hpp"

#include <algorithm>

#include "engine/content/lookup.hpp"

namespace pirel {

namespace {

constexpr int kTrustMax = 1'000'000;  // what the record holds

}  // namespace

bool offersReply(const Review& review) { return review.stars <= 2; }

OpResult replyToReview(GameSave& save, ReplySession& session, std::size_t index) {
  if (index >= save.reviews.size()) return OpResult::refused("");
  // Checked before offersReply, so a review already raised to 3 still refuses with rev.done.
  if (contains(session.replied, index)) return OpResult::refused("rev.done");
  Review& review = save.reviews[index];
  if (!offersReply(review)) return OpResult::refused("");
  if (session.count >= kRepliesPerReport) return OpResult::refused("rev.replyMax");
  session.count += 1;
  session.replied.push_back(index);
  save.trust = std::min(kTrustMax, save.trust + kReplyTrust);
  // The stars were at most 2 before this, so one reply lifts them to at most 3.
  review.stars = std::min(3, review.stars + 1);
  return OpResult::done();
}

}  // namespace pirel
