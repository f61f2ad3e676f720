// Long runs with the evening habits on: every purchase, hire, spin and morning decision of the bot
// goes through the between-days rules, and after each day the record must still be one the loader
// gives back unchanged.
#include <gtest/gtest.h>

#include "engine/evening/evening_bot.hpp"
#include "engine/evening/settle_sim.hpp"
#include "engine/meta/closed_day.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"
#include "settle_test_util.hpp"

using namespace pirel;

namespace {

// One soak run: the record it starts from, the seed used both for the evening's random source and
// for simulateDay, the bot's level and how many days to play in a row.
struct SoakRun {
  GameSave start;
  std::uint32_t seed;
  BotLevel level;
  int days;
};

// A record deep into the story with large money, trust and members and sora on duty, so the expert
// run meets the late-game evening rules from its first day.
GameSave lateRecord() {
  GameSave save = newGameSave("Soak", "en", test::kClock.nowMs);
  save.story = 20;
  save.day = 21;
  save.seenTut = true;
  save.money = 40'000'000;
  save.trust = 3000;
  save.members = 30;
  save.staffOn["sora"] = true;
  openUnlockedRooms(save);
  return save;
}

}  // namespace

TEST(EveningBot, LongRunsKeepTheRecordSoundAndUseTheEveningRules) {
  const std::vector<SoakRun> runs = {
      {newGameSave("Soak", "en", test::kClock.nowMs), 17, BotLevel::Average, 140},
      {lateRecord(), 3, BotLevel::Expert, 60},
  };
  EveningBotTally total;
  int closed = 0;
  for (const auto& run : runs) {
    // A fresh generator per run, captured by reference in rnd, so each evening's draws continue
    // the same sequence instead of restarting.
    Mulberry32 rng(run.seed);
    const RandomSource rnd = [&] { return rng(); };
    const auto add = [&](const EveningBotTally& t) {
      total.purchases += t.purchases;
      total.spins += t.spins;
      total.hires += t.hires;
      total.dinners += t.dinners;
    };
    // Closed days, mornings and evenings all go through these hooks; the morning and evening
    // tallies are summed into total across both runs.
    const SimHooks hooks{
        .closedDay = [&](GameSave& s, const Clock&) { runClosedDay(s), ++closed; },
        .morning = [&](GameSave& s, const Clock& c) { add(botMorning(s, c.today)); },
        .evening = [&](GameSave& s, const Clock&) { add(botEvening(s, rnd)); },
    };
    GameSave save = run.start;
    Clock clock = test::kClock;
    for (int i = 0; i < run.days; ++i) {
      // Copied before the day so the check below can prove the day advanced by exactly one.
      const GameSave before = save;
      simulateDay(save, run.level, run.seed, clock, hooks);
      // Round trip through JSON and the loader: any field the evening rules left outside what
      // sanitizeGameSave keeps makes the reloaded record differ, and the failure names the day.
      const auto again = sanitizeGameSave(toJson(save), "en", clock.nowMs);
      ASSERT_TRUE(again);
      ASSERT_TRUE(*again == save) << "day " << save.day;
      ASSERT_EQ(save.day, before.day + 1);
      // Bounds that purchases, spins and hires must respect after every simulated day.
      ASSERT_GE(save.spins, 0);
      ASSERT_LE(save.spins, 5);
      ASSERT_LE(save.alba.size(), 6u);
      for (const auto& [room, list] : save.decos) ASSERT_LE(list.size(), 2u);
      clock = nextDayClock(clock);
    }
  }
  // The totals prove the bot really used each kind of evening action, so the round trips above
  // covered those rules.
  EXPECT_GT(total.purchases, 20);
  EXPECT_GT(total.spins, 20);
  EXPECT_GT(total.hires, 2);
  EXPECT_GT(total.dinners, 2);
}
