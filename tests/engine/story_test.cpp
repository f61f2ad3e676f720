/*
 * Tests story progress, begin-of-day setup, daily missions, regulars' episodes, easter eggs and
 * notebook entries, each starting from a save that saveAt builds for a given story day. Each test
 * changes fields of that save directly and then checks how the engine calls read or change it.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/meta/achievements.hpp"
#include "engine/record/progression.hpp"
#include "engine/story/regulars.hpp"
#include "engine/story/story.hpp"
#include "settle_test_util.hpp"

using namespace pirel;
using test::saveAt;

TEST(Story, SceneLinesAndCardSources) {
  int lines = 0;
  std::set<int> storyCards;
  // Each story day must have a scene whose first key is "story.<day>.0". The set counts every
  // table card once, however many days name it.
  for (int s = 0; s < kStoryDays; ++s) {
    const auto l = storyLines(s);
    lines += static_cast<int>(l.size());
    ASSERT_FALSE(l.empty()) << s;
    EXPECT_EQ(l[0].key, "story." + std::to_string(s) + ".0");
    if (kStoryTable[static_cast<std::size_t>(s)].card > 0) storyCards.insert(kStoryTable[static_cast<std::size_t>(s)].card);
  }
  EXPECT_EQ(lines, 46);
  EXPECT_TRUE(storyLines(28).empty());
  // Story cards are 1..14 and 16; each table card says where it comes from.
  EXPECT_EQ(storyCards.size(), 15u);
  // The ledger check runs both ways: a card found in the story set must have source "story", and a
  // card with that source must be in the set.
  for (const auto& c : kLedgerCards) EXPECT_EQ(storyCards.count(c.n) == 1, c.source == "story") << c.n;
  EXPECT_EQ(findCard(20)->image, "card_15");
  EXPECT_TRUE(speakerPortrait("narr").empty());
}

TEST(Story, AdvanceOnlyOnMetGoalsAndFailsCount) {
  // Trace: two failed attempts leave the story at 4 and raise fails to 2. A met goal then grants
  // card 4, resets fails to 0 and moves the story to 5.
  GameSave save = saveAt(4);
  EXPECT_FALSE(advanceStory(save, 4, false).newCard);
  EXPECT_FALSE(advanceStory(save, 4, false).newCard);
  EXPECT_EQ(save.fails, 2);
  EXPECT_EQ(save.story, 4);
  const auto a = advanceStory(save, 4, true);
  EXPECT_EQ(a.newCard, 4);
  EXPECT_EQ(save.fails, 0);
  EXPECT_EQ(save.story, 5);
  // A card already held is not given twice; free play has no story advance.
  GameSave held = saveAt(5);
  held.cards = {5};
  EXPECT_EQ(advanceStory(held, 5, true).newCard, 0);
  GameSave free = saveAt(28);
  EXPECT_FALSE(advanceStory(free, 28, true).storyDay);
  EXPECT_EQ(free.story, 28);
}

TEST(BeginDay, RoomsBurnoutCoverChoiceAndClosedDay) {
  GameSave save = saveAt(7);
  save.roomLv.erase("ice");
  // The burnout value is two days ahead of today. beginDayRooms then keeps bokhee off duty, keeps
  // taesik on, and rebuilds the erased ice room at level 1.
  save.burnout["bokhee"] = save.day + 2;
  beginDayRooms(save);
  EXPECT_EQ(roomLevel(save, "ice"), 1);
  EXPECT_FALSE(save.staffOn["bokhee"]);
  EXPECT_TRUE(save.staffOn["taesik"]);

  // Passing -1 yields 2 on this save. Passing 7, or using a save from day 8, yields nothing.
  EXPECT_EQ(coverDue(save, -1), 2);
  EXPECT_FALSE(coverDue(save, 7));  // shown before the first attempt in this run
  EXPECT_FALSE(coverDue(saveAt(8), -1));

  EXPECT_FALSE(closedDayDue(save));
  save.closed = 2;
  EXPECT_TRUE(closedDayDue(save));

  GameSave dir = saveAt(16);
  EXPECT_EQ(choiceDue(dir), "dir");
  // Only listed options are accepted for "dir". The first valid pick opens the kids room, and
  // after that the choice can be neither made again nor changed.
  EXPECT_FALSE(applyChoice(dir, "dir", "beach"));
  EXPECT_TRUE(applyChoice(dir, "dir", "family"));
  EXPECT_EQ(roomLevel(dir, "kids"), 1);
  EXPECT_FALSE(choiceDue(dir));
  EXPECT_FALSE(applyChoice(dir, "dir", "night"));  // set once
  GameSave end = saveAt(27);
  EXPECT_EQ(choiceDue(end), "end");
  EXPECT_TRUE(applyChoice(end, "end", "coop"));
  EXPECT_FALSE(choiceDue(end));
  EXPECT_FALSE(choiceDue(saveAt(28)));
}

TEST(BeginDay, MissionsAreDealtOncePerDayAndDoneOnesPaid) {
  GameSave save = saveAt(6);
  save.day = 12;
  EXPECT_EQ(beginDayMissions(save), 0);
  ASSERT_EQ(save.missions.size(), 4u);
  const auto dealt = save.missions;
  EXPECT_EQ(beginDayMissions(save), 0);  // same day: unchanged
  EXPECT_EQ(save.missions, dealt);
  // On the next day, only a mission that is done but not yet claimed pays out. Here mission 1 is
  // already claimed, so the money grows by dealt[0].reward alone.
  save.missions[0].done = true;
  save.missions[1].done = true;
  save.missions[1].claimed = true;
  save.day = 13;
  const std::int64_t money = save.money;
  EXPECT_EQ(beginDayMissions(save), dealt[0].reward);
  EXPECT_EQ(save.money - money, dealt[0].reward);
  EXPECT_EQ(save.missionDay, 13);
}

TEST(Regulars, EpisodesAtThreeSixAndTen) {
  GameSave save = saveAt(5);
  const std::vector<std::string_view> two{"kimyg", "jiu"};
  std::int64_t paid = 0;
  std::vector<EpisodeUnlock> all;
  // Both regulars are satisfied on each of 12 days, which unlocks episodes at affection 3, 6 and
  // 10, so three episodes each. Payment is 20000 + 40000 + 60000 per regular, and trust rises by 3
  // per episode above 10.
  for (int day = 1; day <= 12; ++day) {
    const std::int64_t before = save.money;
    const auto eps = regularsSatisfied(save, two);
    paid += save.money - before;
    all.insert(all.end(), eps.begin(), eps.end());
  }
  EXPECT_EQ(all.size(), 6u);
  EXPECT_EQ(all[0], (EpisodeUnlock{"kimyg", 1}));
  EXPECT_EQ(all[1], (EpisodeUnlock{"jiu", 1}));  // two on the same day, in order
  EXPECT_EQ(paid, 2 * (20000 + 40000 + 60000));
  EXPECT_EQ(save.regs["kimyg"], (RegularRecord{12, 3}));
  EXPECT_EQ(episodesUnlocked(save), 6);
  EXPECT_EQ(save.trust, 10 + 6 * 3);
  const auto lines = episodeLines("jeongim", 2, "Mina");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].face, "ch_jeongim");
  EXPECT_EQ(lines[0].nameKey, "reg.jeongim");
  EXPECT_EQ(lines[1].key, "reg.jeongim.2.1");
  EXPECT_EQ(lines[1].name, "Mina");
}

TEST(EasterEggs, GrantOnceWithCardMoneyAndSweep) {
  GameSave save = saveAt(3);
  save.day = 1;  // no other achievement due
  // The season entry in ee does not count as an egg, so goldegg brings the count to two and no
  // achievement is due yet. The third egg unlocks eggs3 and pays 97000 but grants no card.
  save.ee = {"season_xmas_2026", "cat"};
  save.cards = {17};
  const std::int64_t money = save.money;
  const auto gold = grantEasterEgg(save, "goldegg");
  EXPECT_TRUE(gold.found);
  EXPECT_EQ(gold.card, 18);
  EXPECT_EQ(save.money - money, 50000);
  EXPECT_TRUE(gold.achievements.empty());  // two eggs: season gifts do not count
  EXPECT_FALSE(grantEasterEgg(save, "goldegg").found);
  EXPECT_EQ(save.money - money, 50000);
  const auto third = grantEasterEgg(save, "midnight");
  EXPECT_EQ(third.card, 0);
  EXPECT_EQ(third.achievements, (std::vector<std::string_view>{"eggs3"}));
  EXPECT_EQ(save.money - money, 50000 + 97000);
  EXPECT_EQ(easterEggCount(save), 3);
}

TEST(Regulars, NotebookEntryLocksBeforeTheStoryDayAndFillsTowardsTheNextEpisode) {
  GameSave save = saveAt(3);
  struct Case {
    const char* id;
    int aff, ep;
    bool locked;
    int next;
    double pct;
    bool done;
  };
  // pct is affection divided by the next threshold, times 100: 2 of 3 gives 66.67, and 4 of 6
  // gives the same. At episode 3, affection 12 has passed the last threshold of 10, so the entry
  // shows 100 and done.
  const Case cases[] = {
      {"haneul", 0, 0, false, 3, 0, false},        // no record yet
      {"kimyg", 2, 0, false, 3, 200.0 / 3, false},
      {"dongsu", 4, 1, false, 6, 400.0 / 6, false},
      {"jeongim", 0, 0, true, 3, 0, false},       // story 4 is not reached
      {"haneul", 12, 3, false, 10, 100, true},
  };
  for (const auto& c : cases) {
    save.regs.clear();
    // A record is written only when aff is above 0, so the first haneul case has no entry in regs
    // at all.
    if (c.aff > 0) save.regs[c.id] = {.aff = c.aff, .ep = c.ep};
    const NotebookEntry e = notebookEntry(save, *findRegular(c.id));
    EXPECT_EQ(e.locked, c.locked) << c.id;
    EXPECT_EQ(e.next, c.next) << c.id;
    EXPECT_DOUBLE_EQ(e.pct, c.pct) << c.id;
    EXPECT_EQ(e.done, c.done) << c.id;
  }
}
