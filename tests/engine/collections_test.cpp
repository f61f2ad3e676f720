/*
 * Checks the collection views built from a GameSave: dex entries with their favourites milestones,
 * passport stamps, group album rows and replies to reviews. Each test starts from newGameSave,
 * writes the save's maps or counters directly, and reads the result back through the query
 * functions. replyToReview is the one path that changes the save: it raises stars and trust and
 * counts against a ReplySession, so a new session is needed to reply again after three.
 */
#include <gtest/gtest.h>

#include "engine/meta/collections.hpp"
#include "engine/meta/replies.hpp"
#include "engine/record/save_record.hpp"

using namespace pirel;

TEST(Collections, GoldenOnlyTypesStayUnseenAndUncounted) {
  GameSave s = newGameSave("p", "en", 0);
  // A gold_ key marks the base type golden but never registers it or adds to the count, so of
  // these three only night, with a count of 3, is counted.
  s.dex["gold_grandpa"] = {1, 90};
  s.dex["night"] = {3, 70};
  s.dex["family"] = {0, 0};
  EXPECT_EQ(dexTypesRegistered(s), 1);
  const auto grandpa = dexEntry(s, "grandpa");
  EXPECT_FALSE(grandpa.registered);
  EXPECT_TRUE(grandpa.golden);
  EXPECT_TRUE(dexEntry(s, "night").registered);
  EXPECT_FALSE(dexEntry(s, "family").registered);
}

TEST(Collections, FavouritesFromTheFifthGuestAndTheNextMilestone) {
  GameSave s = newGameSave("p", "en", 0);
  struct Case {
    int n;
    bool shown;
    int next;
    std::int64_t reward;
  } cases[] = {{4, false, 10, 5000}, {5, true, 10, 5000}, {10, true, 50, 25000}, {99, true, 100, 50000}, {100, true, 0, 0}};
  for (const auto& c : cases) {
    s.dex["grandpa"] = {c.n, 80};
    const auto e = dexEntry(s, "grandpa");
    EXPECT_EQ(e.favouritesShown, c.shown) << c.n;
    EXPECT_EQ(e.nextMilestone, c.next) << c.n;
    EXPECT_EQ(e.nextReward, c.reward) << c.n;
    EXPECT_EQ(e.rooms.size(), c.shown ? 4u : 0u) << c.n;
  }
  // Reset to 5 so the room and item lists are filled before their ends are read.
  s.dex["grandpa"] = {5, 80};
  EXPECT_EQ(dexEntry(s, "grandpa").rooms.front(), "hanjeungmak");
  EXPECT_EQ(dexEntry(s, "grandpa").items.back(), "sujeong");
}

TEST(Collections, PassportStampsOutliveTheGrade) {
  GameSave s = newGameSave("p", "en", 0);
  const Nation* br = findNation("br");  // grade 4
  const Nation* jp = findNation("jp");
  EXPECT_EQ(nationStamp(s, *br), StampState::Locked);
  EXPECT_EQ(nationStamp(s, *jp), StampState::Hidden);
  // Any positive count stamps a nation whatever its grade, while a count of 0 below leaves jp as
  // if never visited.
  s.passport["br"] = 2;
  EXPECT_EQ(nationStamp(s, *br), StampState::Stamped);
  s.passport["jp"] = 0;
  EXPECT_EQ(nationStamp(s, *jp), StampState::Hidden);
}

TEST(Collections, GroupAlbumKeepsARecordOfATourNoLongerAvailable) {
  GameSave s = newGameSave("p", "en", 0);
  s.story = 20;
  const Tour* hiking = findTour("hiking");  // grade 3, story 12
  EXPECT_FALSE(albumRow(s, *hiking).available);
  // Story 20 already clears the tour's story mark, so here trust alone decides availability.
  s.trust = 900;
  EXPECT_TRUE(albumRow(s, *hiking).available);
  EXPECT_FALSE(albumRow(s, *hiking).hasRecord);
  // The second field of the record comes back as record.ok; dropping trust afterwards hides the
  // tour but keeps its record.
  s.tours["hiking"] = {3, 2};
  s.trust = 10;
  const auto row = albumRow(s, *hiking);
  EXPECT_FALSE(row.available);
  EXPECT_TRUE(row.hasRecord);
  EXPECT_EQ(row.record.ok, 2);
}

TEST(ReviewReplies, SoftenBadReviewsThreePerReport) {
  GameSave s = newGameSave("p", "en", 0);
  // Reviews 0 to 3 have one or two stars and may be answered; review 4 has four.
  for (int stars : {1, 2, 2, 1, 4}) s.reviews.push_back({"grandpa", stars, std::nullopt, std::nullopt, "", false, 1});
  const int t0 = s.trust;
  ReplySession session;
  ASSERT_TRUE(replyToReview(s, session, 0).ok);
  EXPECT_EQ(s.reviews[0].stars, 2);
  EXPECT_EQ(s.trust, t0 + 2);
  EXPECT_EQ(replyToReview(s, session, 0).reason, "rev.done");  // once per review, even at 2 stars
  EXPECT_FALSE(replyToReview(s, session, 4).ok);               // 4 stars: no reply button
  ASSERT_TRUE(replyToReview(s, session, 1).ok);
  EXPECT_EQ(s.reviews[1].stars, 3);
  ASSERT_TRUE(replyToReview(s, session, 2).ok);
  EXPECT_EQ(replyToReview(s, session, 3).reason, "rev.replyMax");
  EXPECT_EQ(s.reviews[3].stars, 1);
  // Three accepted replies at 2 trust each; the refused ones add nothing.
  EXPECT_EQ(s.trust, t0 + 6);

  ReplySession nextReport;
  // A fresh session gets its own three replies, and an index past the end of the list is refused.
  EXPECT_TRUE(replyToReview(s, nextReport, 3).ok);
  EXPECT_FALSE(replyToReview(s, nextReport, 99).ok);
}
