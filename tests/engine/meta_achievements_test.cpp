/*
 * Tests the achievement table and the two ways its rows are paid. sweepAchievements compares
 * counters in the save against each row still open, and dayAchievements reads a running
 * DaySession's events and stats. Both add the row's reward to save.money and mark the row as held,
 * and a held row is not paid again, which the tests check by calling each one twice. Saves come
 * from saveAt and days from quietDay.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/content/rooms.hpp"
#include "engine/content/staff.hpp"
#include "engine/meta/achievements.hpp"
#include "engine/meta/day_achievements.hpp"
#include "engine/day/happenings.hpp"
#include "settle_test_util.hpp"

using namespace pirel;
using namespace pirel::test;

TEST(Achievements, TableHas54UniqueRowsAndSevenEventRows) {
  std::set<std::string_view> ids;
  int events = 0;
  for (const auto& a : kAchievements) {
    ids.insert(a.id);
    events += a.event ? 1 : 0;
    // A row is an event row exactly when it has no current progress function; event rows are left
    // out of sweeps and paid by events instead.
    EXPECT_EQ(a.event, a.current == nullptr) << a.id;
    EXPECT_GT(a.reward, 0) << a.id;
  }
  EXPECT_EQ(ids.size(), 54u);
  EXPECT_EQ(events, 7);
  EXPECT_EQ(kAchievements.front().id, "first_day");
  EXPECT_EQ(kAchievements.back().id, "landmark_all");
}

TEST(Achievements, EachFamilyUnlocksByItsConditionOnly) {
  // Each case pairs a save just short of a row's condition with the smallest change that meets it.
  // For example, staffXp 36 falls short and 37 unlocks staff_lv10, and jpTour's second field going
  // from 0 to 1 unlocks foreignGroup.
  struct Case {
    const char* id;
    void (*below)(GameSave&);
    void (*reach)(GameSave&);
  };
  const std::vector<Case> cases = {
      {"guests500", [](GameSave& s) { s.stats.guests = 499; }, [](GameSave& s) { s.stats.guests = 500; }},
      {"ch2", [](GameSave& s) { s.story = 13; }, [](GameSave& s) { s.story = 14; }},
      {"rich", [](GameSave& s) { s.money = 49999999; }, [](GameSave& s) { s.money = 50000000; }},
      {"allrooms", [](GameSave& s) { s.roomLv = {{"hot", 1}, {"cold", 1}, {"rest", 1}}; },
       [](GameSave& s) { s.roomLv = {{"hot", 1}, {"cold", 1}, {"rest", 1}, {"salt", 1}, {"ice", 1}, {"gym", 1}, {"pc", 1}, {"nail", 2}}; }},
      {"decor", [](GameSave& s) { s.up = {{"clock", 1}, {"plants", 1}, {"lamps", 1}}; },
       [](GameSave& s) { s.up = {{"clock", 1}, {"plants", 1}, {"lamps", 1}, {"mural", 1}}; }},
      {"rating45", [](GameSave& s) { s.reviews.assign(7, Review{.type = "solo", .stars = 5}); },
       [](GameSave& s) { s.reviews.assign(8, Review{.type = "solo", .stars = 5}); s.reviews[0].stars = 2; }},
      {"foreignGroup", [](GameSave& s) { s.tours["soccer"] = {3, 3}; s.tours["jpTour"] = {2, 0}; },
       [](GameSave& s) { s.tours["jpTour"] = {2, 1}; }},
      {"celebAll", [](GameSave& s) { for (auto id : {"blogger", "youtuber", "influencer", "critic"}) s.celebs[id] = {1, 0, 1}; s.celebs["celeb"] = {0, 1, 1}; },
       [](GameSave& s) { s.celebs["celeb"] = {1, 1, 2}; }},
      {"staff_lv10", [](GameSave& s) { s.staffXp["sora"] = 36; }, [](GameSave& s) { s.staffXp["sora"] = 37; }},
      {"league_city", [](GameSave& s) { s.league.tier = 1; s.league.best = 1; }, [](GameSave& s) { s.league.best = 2; }},
      {"caps12", [](GameSave& s) { for (int i = 0; i < 11; ++i) s.caps[std::string(kCapsules[static_cast<std::size_t>(i)].id)] = 3; },
       [](GameSave& s) { s.caps["dragon"] = 1; }},
      {"landmark_all", [](GameSave& s) { s.up = {{"lm_neon", 1}, {"lm_garden", 1}, {"lm_museum", 1}, {"lm_sky", 1}}; },
       [](GameSave& s) { s.up["lm_expo"] = 1; }},
  };
  for (const auto& c : cases) {
    GameSave save = test::saveAt(1);
    save.day = 1;
    c.below(save);
    // Marks every other row as held, so only the row under test can unlock and the change in money
    // is its reward alone.
    save.ach.clear();
    for (const auto& a : kAchievements) {
      if (a.id != c.id) save.ach.emplace_back(a.id);  // only the row under test is open
    }
    EXPECT_TRUE(sweepAchievements(save).empty()) << c.id;
    c.reach(save);
    const std::int64_t money = save.money;
    EXPECT_EQ(sweepAchievements(save), (std::vector<std::string_view>{c.id})) << c.id;
    // Must equal exactly this row's reward, which shows a sweep pays only the rows it returns.
    EXPECT_EQ(save.money - money, findAchievement(c.id)->reward) << c.id;
    EXPECT_TRUE(sweepAchievements(save).empty()) << c.id;  // never paid twice
  }
}

TEST(Achievements, SweepPaysInTableOrderAndSkipsEventRows) {
  GameSave save = test::saveAt(7);
  save.day = 2;
  save.stats.guests = 120;
  save.stats.days3 = 1;
  save.hygBadge = true;
  save.hygStreak = 9;
  // Four rows unlock, in table order. hyg_badge stays unpaid even though hygBadge is true, because
  // it is an event row.
  const auto got = sweepAchievements(save);
  EXPECT_EQ(got, (std::vector<std::string_view>{"first_day", "guests100", "stars3", "ch1"}));
  EXPECT_FALSE(hasAchievement(save, "hyg_badge"));
  // unlockAchievement returns true only the first time; the second call finds the row already
  // held.
  EXPECT_TRUE(unlockAchievement(save, "hyg_badge"));
  EXPECT_FALSE(unlockAchievement(save, "hyg_badge"));
  const auto* rich = findAchievement("rich");
  save.money = 70000000;
  // Progress stops at the target: money of 70,000,000 reports 50,000,000 for rich.
  EXPECT_EQ(achievementProgress(save, *rich), 50000000);
}

TEST(Achievements, ARunningDayEarnsCupidAndTheComboTrophiesOnce) {
  GameSave save = saveAt(10);
  DaySession s = quietDay(save);
  const std::int64_t money = save.money;

  // A proposal that runs out of time earns nothing.
  const Id failed = startHappening(save, s, "proposal");
  ASSERT_NE(failed, 0);
  // Runs 12 steps without tapping, so the proposal times out and ends with a hapDone event whose
  // ok is false.
  run(save, s, 12);
  ASSERT_TRUE(std::any_of(s.events.begin(), s.events.end(), [](const DayEvent& e) { return e.k == "hapDone" && !e.ok; }));
  EXPECT_TRUE(dayAchievements(save, s).empty());
  // Clears the failed proposal's events so they do not carry into the next check.
  s.events.clear();

  // One that is cheered on to its yes is Cupid, paid once.
  const Id yes = startHappening(save, s, "proposal");
  ASSERT_NE(yes, 0);
  const Happening* h = nullptr;
  // Taps until the happening is done, at most 6 times, so a proposal that never finishes fails the
  // assertion instead of looping forever.
  for (int i = 0; i < 6 && !(h && h->done); ++i) h = tapHappening(save, s, yes);
  ASSERT_TRUE(h && h->done && h->ok);
  EXPECT_EQ(dayAchievements(save, s), (std::vector<std::string_view>{"cupid"}));
  EXPECT_TRUE(hasAchievement(save, "cupid"));
  EXPECT_EQ(save.money, money + 50000);
  EXPECT_TRUE(dayAchievements(save, s).empty());
  EXPECT_EQ(save.money, money + 50000);

  // The combo rows go by the day's best combo.
  s.events.clear();
  // A best combo of 97 meets both combo rows, so money rises by 20,000 plus 97,000 on top of
  // Cupid's 50,000.
  s.stats.maxCombo = 97;
  EXPECT_EQ(dayAchievements(save, s), (std::vector<std::string_view>{"combo30", "combo97"}));
  EXPECT_EQ(save.money, money + 50000 + 20000 + 97000);
}
