// Guest Matching: the deck, turning and judging pairs, and the grade from pairs and attempts.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/arcade/match.hpp"

namespace pirel {
namespace {

// Lets the 520 ms comparison run out in capped frame steps with plenty of countdown left.
void settle(MatchGame& g) {
  // Twelve 50 ms frames make 0.6 s, past the 520 ms comparison.
  for (int k = 0; k < 12; ++k) g.frame(0.05, 30);
}

// The two places of each guest type, in type order.
std::vector<std::pair<int, int>> pairsOf(const MatchGame& g) {
  std::map<int, std::vector<int>> at;
  // A map keyed by type keeps types in order, and indices go in rising, so first is always the
  // lower place of each pair.
  for (int i = 0; i < MatchGame::kCards; ++i) at[g.cards[static_cast<std::size_t>(i)].type].push_back(i);
  std::vector<std::pair<int, int>> out;
  // Relies on each type having exactly two cards, as the deal test checks.
  for (const auto& [type, places] : at) out.emplace_back(places[0], places[1]);
  return out;
}

TEST(ArcadeMatch, DealsEachOfTheThirteenGuestsTwice) {
  for (std::uint32_t seed : {1u, 2u, 99u}) {
    const MatchGame g(seed);
    std::map<std::string, int> seen;
    const nlohmann::json v = g.view();
    for (const auto& c : v["cards"]) {
      ++seen[c["type"].get<std::string>()];
      EXPECT_FALSE(c["up"].get<bool>());
    }
    // 26 cards: 13 types each seen twice, all face down at the deal.
    EXPECT_EQ(seen.size(), 13u);
    for (const auto& [type, n] : seen) EXPECT_EQ(n, 2) << type;
  }
}

TEST(ArcadeMatch, SameSeedAndInputsPlayTheSameGame) {
  auto play = [](std::uint32_t seed) {
    MatchGame g(seed);
    for (int i : {0, 5, 7, 3, 11, 12}) {
      g.press(i);
      settle(g);
    }
    return g.view();
  };
  EXPECT_EQ(play(4), play(4));
  // Different seeds are compared on the fresh deal alone.
  EXPECT_NE(MatchGame(4).view(), MatchGame(5).view());
}

TEST(ArcadeMatch, APairStaysUpAfterTheCompareDelayAndSparkles) {
  MatchGame g(8);
  const auto [a, b] = pairsOf(g)[0];
  EXPECT_TRUE(g.press(a));
  EXPECT_FALSE(g.press(a)) << "a card already up";
  EXPECT_TRUE(g.press(b));
  // An attempt is counted when the second card turns, before it is judged.
  EXPECT_EQ(g.attempts, 1);
  // While two are compared no third card turns.
  const int other = pairsOf(g)[1].first;
  EXPECT_FALSE(g.press(other));
  // Ten frames make 0.5 s, under 520 ms; the eleventh makes 0.55 s.
  for (int k = 0; k < 10; ++k) g.frame(0.05, 40);
  EXPECT_EQ(g.pairs, 0) << "judged only after 520 ms";
  g.frame(0.05, 40);
  EXPECT_EQ(g.pairs, 1);
  EXPECT_TRUE(g.cards[static_cast<std::size_t>(a)].found);
  EXPECT_TRUE(g.cards[static_cast<std::size_t>(b)].up);
  EXPECT_FALSE(g.press(b)) << "a found card";

  const auto cues = g.takeCues();
  // Two taps for the turned cards, then a coin with sparkles at the first and a sparkle at the
  // second.
  ASSERT_EQ(cues.size(), 4u);
  EXPECT_EQ(cues[0].sound, "tap");
  EXPECT_EQ(cues[0].at, a);
  EXPECT_EQ(cues[2].sound, "coin");
  EXPECT_EQ(cues[2].level, 1);
  EXPECT_EQ(cues[2].fx, "sparkle");
  EXPECT_EQ(cues[2].count, 6);
  EXPECT_EQ(cues[2].at, a);
  EXPECT_EQ(cues[3].fx, "sparkle");
  EXPECT_EQ(cues[3].at, b);
  // Once the pair is judged, a third card can turn again.
  EXPECT_TRUE(g.press(other));
}

TEST(ArcadeMatch, AMismatchTurnsBothDownAndCountsAnAttempt) {
  MatchGame g(8);
  const auto p = pairsOf(g);
  g.press(p[0].first);
  g.press(p[1].first);
  // busy holds while the two turned cards are compared.
  EXPECT_TRUE(g.view()["busy"].get<bool>());
  settle(g);
  EXPECT_EQ(g.attempts, 1);
  EXPECT_EQ(g.pairs, 0);
  EXPECT_FALSE(g.cards[static_cast<std::size_t>(p[0].first)].up);
  EXPECT_FALSE(g.cards[static_cast<std::size_t>(p[1].first)].up);
  EXPECT_TRUE(g.press(p[0].first));
}

// Six pairs end the game with 7 pairs still face down; wrong attempts before them set the grade.
TEST(ArcadeMatch, GradesSixPairsByAttempts) {
  // Attempts are misses plus six: up to 9 grade 3, 10 to 14 grade 2, 15 or more grade 1.
  struct Case { int misses, attempts, grade; } cases[] = {{0, 6, 3}, {3, 9, 3}, {4, 10, 2}, {8, 14, 2}, {9, 15, 1}, {20, 26, 1}};
  for (const Case& c : cases) {
    MatchGame g(21);
    const auto p = pairsOf(g);
    for (int k = 0; k < c.misses; ++k) {
      // The first cards of two different pairs never match, so each loop is one wasted attempt.
      g.press(p[12].first);
      g.press(p[11].first);
      settle(g);
    }
    for (int k = 0; k < 6; ++k) {
      EXPECT_FALSE(g.grade());
      g.press(p[static_cast<std::size_t>(k)].first);
      g.press(p[static_cast<std::size_t>(k)].second);
      settle(g);
    }
    ASSERT_TRUE(g.grade()) << c.misses;
    EXPECT_EQ(g.attempts, c.attempts);
    EXPECT_EQ(*g.grade(), c.grade) << c.misses;
    EXPECT_FALSE(g.press(p[6].first)) << "the game is over";
  }
}

TEST(ArcadeMatch, WhenTimeRunsOutFourPairsStillEarnAStar) {
  // With the countdown at 0, 0 to 3 pairs grade 0 and 4 or 5 grade 1.
  struct Case { int pairs, grade; } cases[] = {{0, 0}, {3, 0}, {4, 1}, {5, 1}};
  for (const Case& c : cases) {
    MatchGame g(3);
    const auto p = pairsOf(g);
    for (int k = 0; k < c.pairs; ++k) {
      g.press(p[static_cast<std::size_t>(k)].first);
      g.press(p[static_cast<std::size_t>(k)].second);
      settle(g);
    }
    // 0.01 s left does not end the game; the next frame at 0 does.
    g.frame(0.016, 0.01);
    EXPECT_FALSE(g.grade());
    g.frame(0.016, 0);
    ASSERT_TRUE(g.grade());
    EXPECT_EQ(*g.grade(), c.grade) << c.pairs;
  }
}

}  // namespace
}  // namespace pirel
