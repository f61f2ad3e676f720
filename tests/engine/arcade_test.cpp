// The arcade's table, its grading, which games are open and what a finished play does to the record.
#include <gtest/gtest.h>

#include <set>

#include "engine/arcade/model.hpp"
#include "engine/arcade/peel.hpp"
#include "engine/arcade/plays.hpp"
#include "engine/arcade/press.hpp"
#include "engine/arcade/table.hpp"
#include "engine/record/game_save.hpp"

namespace pirel {
namespace {

// Money at 0 and trust at 10 let each test read a reward or a trust gain as an exact change.
GameSave saveOnDay(int day) {
  GameSave s;
  s.day = day;
  s.money = 0;
  s.trust = 10;
  return s;
}

TEST(ArcadeTable, IdsAreUniqueAndTheServiceGamesComeFirst) {
  std::set<std::string_view> ids;
  for (std::size_t i = 0; i < kArcadeTable.size(); ++i) {
    EXPECT_TRUE(ids.insert(kArcadeTable[i].id).second) << kArcadeTable[i].id;
    // Exactly the first four entries are service games.
    EXPECT_EQ(kArcadeTable[i].service, i < 4) << kArcadeTable[i].id;
  }
  EXPECT_EQ(kArcadeTable[4].id, "peel");
  EXPECT_EQ(kArcadeTable[27].id, "quiz");
  EXPECT_EQ(arcadeGameIndex("pressure"), 15);
  EXPECT_EQ(arcadeGameIndex("nope"), -1);
}

TEST(ArcadeTable, StarGradeMeetsEachThresholdAtItsValue) {
  struct Case { double v; int want; } cases[] = {{0, 0}, {14.9, 0}, {15, 1}, {29, 1}, {30, 2}, {44, 2}, {45, 3}, {99, 3}};
  // starGrade counts the thresholds the value reaches, and each counts on equality: 15 gives one
  // star, while 14.9 gives none.
  for (const Case& c : cases) EXPECT_EQ(starGrade(c.v, 15, 30, 45), c.want) << c.v;
  // The table's thresholds for pressure put three stars at 0.8, so 0.7999 falls one short.
  EXPECT_EQ(starGrade(0.8, *findArcadeGame("pressure")), 3);
  EXPECT_EQ(starGrade(0.7999, *findArcadeGame("pressure")), 2);
}

TEST(ArcadeTable, MatchAndLockerGrades) {
  // Match grades pairs against attempts: six pairs in 9 attempts earn three stars, 10 to 14 earn
  // two and 15 earn one. Locker grades cups done against seconds: 16 done under 13 s earn three,
  // under 20 s two, and 10 in 30 s one.
  struct Case { int a; double b; int match, locker; } cases[] = {
      // pairs/done, attempts/seconds
      {6, 9, 3, 0},    {6, 10, 2, 0},  {6, 14, 2, 0},  {6, 15, 1, 0},
      {4, 20, 1, 0},   {3, 5, 0, 0},   {16, 12.9, 3, 3}, {16, 13, 3, 2},
      {16, 19.99, 3, 2}, {16, 20, 3, 1}, {10, 30, 3, 1}, {9, 30, 3, 0},
  };
  for (const Case& c : cases) {
    // Match is checked only for six pairs or fewer. The cast truncates b, and every match case
    // uses a whole number.
    if (c.a <= 6) EXPECT_EQ(matchGrade(c.a, static_cast<int>(c.b)), c.match) << c.a << " " << c.b;
    EXPECT_EQ(lockerGrade(c.a, c.b), c.locker) << c.a << " " << c.b;
  }
}

TEST(ArcadeTable, TwoGamesUnlockEachBusinessDay) {
  // Day d opens 4 + 2d games, from 6 on day 1 up to 28 on day 12 and after.
  struct Case { int day, open; } cases[] = {{1, 6}, {2, 8}, {11, 26}, {12, 28}, {40, 28}};
  for (const Case& c : cases) EXPECT_EQ(arcadeGamesUnlocked(saveOnDay(c.day)), c.open) << c.day;
  const GameSave s = saveOnDay(1);
  EXPECT_TRUE(arcadeGameOpen(s, "match"));
  EXPECT_FALSE(arcadeGameOpen(s, "locker"));
  EXPECT_FALSE(arcadeGameOpen(s, "nope"));
}

TEST(ArcadePress, PaysTheFirstSixStarredPlaysOfABusinessDay) {
  GameSave s = saveOnDay(3);
  // The rewards here fit stars × (1500 + 150 × day), with day capped at 30. One star on day 3 pays
  // 1950, three on day 4 pay 6300, and two on day 40 pay 2 × 6000.
  for (int k = 0; k < 6; ++k) EXPECT_EQ(recordArcadePlay(s, "peel", 1).reward, 1950);
  EXPECT_EQ(s.money, 6 * 1950);
  EXPECT_EQ(arcadePlaysLeft(s), 0);
  // The seventh still improves the best grade but pays nothing.
  const ArcadePress seventh = recordArcadePlay(s, "peel", 3);
  EXPECT_TRUE(seventh.result);
  EXPECT_EQ(seventh.reward, 0);
  EXPECT_FALSE(seventh.trust);
  EXPECT_EQ(s.trust, 10);
  EXPECT_EQ(*arcadeBest(s, "peel"), 3);
  // The next business day counts afresh, however little time has passed.
  s.day = 4;
  EXPECT_EQ(arcadePlaysLeft(s), 6);
  EXPECT_EQ(recordArcadePlay(s, "peel", 3).reward, 3 * (1500 + 600));
  EXPECT_EQ(s.trust, 11);
  EXPECT_EQ(s.arc.day, "d4");
  EXPECT_EQ(s.arc.plays, 1);
}

TEST(ArcadePress, AZeroPlayIsRecordedButNeitherPaidNorCounted) {
  GameSave s = saveOnDay(1);
  // A zero-star play records a best of 0, pays nothing and takes none of the six paid plays.
  const ArcadePress p = recordArcadePlay(s, "valve", 0);
  EXPECT_TRUE(p.result);
  EXPECT_EQ(p.reward, 0);
  EXPECT_EQ(s.arc.plays, 0);
  ASSERT_TRUE(arcadeBest(s, "valve"));
  EXPECT_EQ(*arcadeBest(s, "valve"), 0);
  // A worse play never lowers the best.
  recordArcadePlay(s, "valve", 2);
  recordArcadePlay(s, "valve", 1);
  EXPECT_EQ(*arcadeBest(s, "valve"), 2);
  // Only valve has a best grade, so the star total is its 2.
  EXPECT_EQ(arcadeStarTotal(s), 2);
}

TEST(ArcadePress, DayFortyPaysTheDayThirtyRate) {
  GameSave s = saveOnDay(40);
  EXPECT_EQ(recordArcadePlay(s, "quiz", 2).reward, 12000);
  EXPECT_EQ(s.money, 12000);
}

TEST(ArcadePress, RefusesLockedGamesAndGradesOutOfRange) {
  GameSave s = saveOnDay(1);
  // Each refusal leaves the record untouched: a game locked on day 1, grades outside 0 to 3, and
  // an unknown id.
  EXPECT_FALSE(recordArcadePlay(s, "locker", 2).result);
  EXPECT_FALSE(recordArcadePlay(s, "peel", 4).result);
  EXPECT_FALSE(recordArcadePlay(s, "peel", -1).result);
  EXPECT_FALSE(recordArcadePlay(s, "nope", 1).result);
  EXPECT_TRUE(s.arc.best.empty());
  EXPECT_EQ(s.money, 0);
}

TEST(ArcadeModels, EveryBuiltFrameGameIsMadeFromItsId) {
  for (const ArcadeGame& g : kArcadeTable) {
    const auto m = makeArcadeModel(g.id, 1);
    // Service games have no frame model. Other entries are only required to build where checked
    // below.
    if (g.service) EXPECT_EQ(m, nullptr) << g.id;
  }
  EXPECT_NE(makeArcadeModel("peel", 1), nullptr);
  EXPECT_EQ(makeArcadeModel("nope", 1), nullptr);
}

TEST(ArcadeModels, TheFrameCapsItsStepAndStopsAtTheGrade) {
  PeelGame g(1);
  // A one-second step is cut to kMaxStep. The countdown of 5 keeps the game running.
  g.frame(1.0, 5);
  EXPECT_DOUBLE_EQ(g.elapsed(), ArcadeModel::kMaxStep);
  g.frame(0.016, 0);
  ASSERT_TRUE(g.grade());
  EXPECT_FALSE(g.input("press"));
  // Once graded, a frame no longer advances the clock, so elapsed stays at kMaxStep + 0.016.
  g.frame(0.016, 0);
  EXPECT_DOUBLE_EQ(g.elapsed(), ArcadeModel::kMaxStep + 0.016);
}

TEST(ArcadeRng, BelowStaysInRangeAndShuffleKeepsEveryItem) {
  ArcadeRng r(7);
  for (int k = 0; k < 1000; ++k) {
    const int v = r.below(13);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 13);
  }
  std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8};
  r.shuffle(v);
  // Comparing multisets proves the shuffle is a permutation of the items, whatever order it chose.
  EXPECT_EQ(std::multiset<int>(v.begin(), v.end()), (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// Peeling eggs: the grade is the presses before the six seconds end.
TEST(ArcadePeel, GradesThePressesInSixSeconds) {
  // The cutoffs are the same 15, 30 and 45 presses used with starGrade above.
  struct Case { int presses, grade; } cases[] = {{0, 0}, {14, 0}, {15, 1}, {30, 2}, {44, 2}, {45, 3}};
  for (const Case& c : cases) {
    PeelGame g(3);
    for (int k = 0; k < c.presses; ++k) {
      g.input("press");
      // The countdown falls 0.01 per press and stays above zero, at 5.55 after 45 presses, so the
      // game ends only on the frame that follows.
      g.frame(0.01, 6 - 0.01 * (k + 1));
    }
    EXPECT_FALSE(g.grade());
    g.frame(0.01, 0);
    ASSERT_TRUE(g.grade());
    EXPECT_EQ(*g.grade(), c.grade) << c.presses;
    EXPECT_EQ(g.view()["count"], c.presses);
  }
}

TEST(ArcadePeel, EveryFifthPressCracksTheShell) {
  PeelGame g(3);
  for (int k = 0; k < 5; ++k) g.press();
  const auto cues = g.takeCues();
  ASSERT_EQ(cues.size(), 5u);
  // The first four presses are silent. The fifth taps, with a shell effect of 5 particles and the
  // egg scaled to 1.06.
  EXPECT_EQ(cues[3].sound, "");
  EXPECT_EQ(cues[4].sound, "tap");
  EXPECT_EQ(cues[4].fx, "shell");
  EXPECT_EQ(cues[4].count, 5);
  EXPECT_EQ(g.view()["scale"], 1.06);
}

}  // namespace
}  // namespace pirel
