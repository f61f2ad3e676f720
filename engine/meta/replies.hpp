#pragma once
// Heartfelt replies to bad reviews in the day report: each softens one stored review and wins a
// little trust, at most three per report.
#include <cstddef>
#include <vector>

#include "engine/evening/op_result.hpp"
#include "engine/record/game_save.hpp"

namespace pirel {

inline constexpr int kRepliesPerReport = 3;
inline constexpr int kReplyTrust = 2;

// The replies of one report; the report starts a fresh one before its sheet opens.
struct ReplySession {
  int count = 0;
  std::vector<std::size_t> replied;  // indices into the record's reviews
};

// A review of 1 or 2 stars offers a reply.
bool offersReply(const Review& review);
// Replies to the stored review at `index`: trust +2 and its stars up by one, to at most 3.
OpResult replyToReview(GameSave& save, ReplySession& session, std::size_t index);

}  // namespace pirel
