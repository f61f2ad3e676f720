// Many simulated days in a row: after every settlement the record must still be a record the
// loader would give back unchanged, with its counters in range and its story and day moving as
// the rules say.
#include <gtest/gtest.h>

#include "engine/evening/settle_sim.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"
#include "settle_test_util.hpp"

using namespace pirel;

namespace {

void checkInvariants(const GameSave& before, const GameSave& after, const SimDay& d, const Clock& clock) {
  const auto again = sanitizeGameSave(toJson(after), "en", clock.nowMs);
  ASSERT_TRUE(again);
  ASSERT_EQ(toJson(*again).dump(), toJson(after).dump());
  ASSERT_TRUE(*again == after);
  ASSERT_GE(after.money, -1000000000);
  ASSERT_LE(after.money, 1000000000000);
  ASSERT_GE(after.trust, 0);
  ASSERT_LE(after.trust, 1000000);
  ASSERT_LE(after.spins, 5);
  ASSERT_GE(after.spins, 0);
  ASSERT_LE(after.reviews.size(), 12u);
  ASSERT_EQ(after.day, before.day + 1);
  if (d.report && d.report->goalMet && before.story < 28) {
    ASSERT_EQ(after.story, before.story + 1);
  } else {
    ASSERT_EQ(after.story, before.story);
  }
  ASSERT_LE(after.members, memberCap(after) + 40);  // the cap can fall with the grade, members stay
}

// The morning restock of a careful player, without its price: the soak is about the settlement.
void fillShelves(GameSave& save, const Clock&) {
  for (const auto& [item, n] : GameSave(save).stock) addStock(save, item, 40);
}

GameSave recordAt(int story) {
  GameSave save = newGameSave("Soak", "en", test::kClock.nowMs);
  save.story = story;
  save.day = story + 1;
  save.seenTut = true;
  save.money = 3000000;
  save.trust = 1200;
  save.staffOn["sora"] = story >= 10;
  openUnlockedRooms(save);
  return save;
}

}  // namespace

TEST(SettleSoak, TwoHundredDaysKeepTheRecordSound) {
  struct Run {
    GameSave start;
    std::uint32_t seed;
    BotLevel level;
    int days;
    bool restock;
  };
  const std::vector<Run> runs = {
      {newGameSave("Soak", "en", test::kClock.nowMs), 11, BotLevel::Expert, 60, false},
      {recordAt(12), 29, BotLevel::Expert, 100, true},
      {recordAt(27), 5, BotLevel::Novice, 40, true},
  };
  int storyDays = 0, leagueDays = 0, rivalWeeks = 0;
  for (const auto& run : runs) {
    const SimHooks hooks{.closedDay = {}, .morning = run.restock ? fillShelves : SimHooks{}.morning, .evening = {}};
    GameSave save = run.start;
    Clock clock = test::kClock;
    for (int i = 0; i < run.days; ++i) {
      const GameSave before = save;
      const SimDay d = simulateDay(save, run.level, run.seed, clock, hooks);
      checkInvariants(before, save, d, clock);
      if (d.report) {
        storyDays += d.report->story.storyDay ? 1 : 0;
        leagueDays += d.report->league ? 1 : 0;
        rivalWeeks += d.report->rival ? 1 : 0;
      }
      clock = nextDayClock(clock);
    }
  }
  EXPECT_GT(storyDays, 20);
  EXPECT_GT(leagueDays, 50);
  EXPECT_GT(rivalWeeks, 5);
}
