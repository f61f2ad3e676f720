#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "day_test_util.hpp"

using namespace pirel;
using test::countEvents;
using test::run;
using test::quietDay;
using test::saveAt;

TEST(DayBoiler, WearsWithoutTaesikAndHoldsWithHim) {
  GameSave save = saveAt(0);  // taesik joins at story 1
  save.boiler = 80;
  DaySession s = quietDay(save);
  run(save, s, 10);
  EXPECT_NEAR(s.boiler, 77, 1e-6);
  GameSave withTaesik = saveAt(1);
  withTaesik.boiler = 80;
  DaySession t = quietDay(withTaesik);
  t.weather = "mild";
  run(withTaesik, t, 10);
  EXPECT_NEAR(t.boiler, 78.4, 1e-6);
}

TEST(DayBoiler, PlannedBreakdownsAndRepair) {
  GameSave save = saveAt(0);
  DaySession s = quietDay(save);
  s.breaks = {1.0, 1.05};
  s.combo = 5;
  s.comboT = 2;
  run(save, s, 1.1);
  EXPECT_TRUE(s.broken);
  EXPECT_EQ(s.boiler, 0);
  EXPECT_EQ(s.combo, 0);
  EXPECT_GT(s.comboT, 0);  // a breakdown leaves the window running
  EXPECT_EQ(s.breaks.size(), 1u);  // the second waits for a working boiler
  run(save, s, 2);
  EXPECT_EQ(s.boiler, 0);
  EXPECT_EQ(repairBoiler(s, 0), 12);  // a valve game with no hit still repairs
  EXPECT_FALSE(s.broken);
  EXPECT_EQ(s.stats.fixes, 1);
  stepDay(save, s, 0.1);
  EXPECT_TRUE(s.broken);  // the second planned breakdown strikes at once
  EXPECT_EQ(repairBoiler(s, 7), 90);
  EXPECT_EQ(repairBoiler(s, -2), 12);
  EXPECT_EQ(s.boiler, 100);
  EXPECT_EQ(s.stats.fixes, 2);
  EXPECT_EQ(countEvents(s, "break"), 2);
}

TEST(DayBoiler, MasterTaesikRepairsOnHisOwn) {
  GameSave save = saveAt(5);
  save.perks = {"tk_master"};
  DaySession s = quietDay(save);
  s.breaks = {0.05};
  run(save, s, 0.1);
  ASSERT_TRUE(s.broken);
  run(save, s, 8.1);
  EXPECT_FALSE(s.broken);
  EXPECT_EQ(countEvents(s, "autoFix"), 1);
}

TEST(DayRooms, HotBathCoolsWithTheBoilerBrokenAndCannotBeFixed) {
  GameSave save = saveAt(3);
  DaySession s = quietDay(save);
  s.broken = true;
  RoomState& hot = *findRoomState(s, "hot");
  const double start = hot.cur;
  run(save, s, 2);
  EXPECT_NEAR(hot.cur, start - 0.6, 1e-9);
  hot.cur = 30;
  EXPECT_FALSE(fixTemperature(s, "hot"));
  // The diner at 25 is heated too but its set point is below 30.
  RoomState& diner = *findRoomState(s, "diner");
  diner.cur = 10;
  EXPECT_TRUE(fixTemperature(s, "diner"));
  EXPECT_EQ(diner.cur, diner.set);
  EXPECT_FALSE(fixTemperature(s, "diner"));  // already in band
  EXPECT_FALSE(fixTemperature(s, "pool"));   // not open
  EXPECT_EQ(s.combo, 1);
}

TEST(DayRooms, FixUsesTheBandWhenTheSetPointIsOutsideIt) {
  GameSave save = saveAt(1);
  DaySession s = quietDay(save);
  ASSERT_TRUE(changeSetPoint(save, s, "hot", 10));
  EXPECT_EQ(findRoomState(s, "hot")->set, 46);
  EXPECT_EQ(save.roomSet["hot"], 46);
  EXPECT_FALSE(changeSetPoint(save, s, "nope", 1));
  findRoomState(s, "hot")->cur = 48;
  EXPECT_TRUE(fixTemperature(s, "hot"));
  EXPECT_EQ(findRoomState(s, "hot")->cur, 43);
  EXPECT_EQ(setPointClamp(*findRoom("cold"), -40), 13);
  EXPECT_EQ(setPointClamp(*findRoom("cold"), 17.5), 18);
}

TEST(DayRooms, StainsFollowDirtAndCleaningCanTakeMore) {
  GameSave save = saveAt(1);
  DaySession s = quietDay(save);
  RoomState& rest = *findRoomState(s, "rest");
  rest.dirt = 100;
  stepDay(save, s, 0.01);
  ASSERT_EQ(rest.spots.size(), 5u);
  EXPECT_EQ(countEvents(s, "firstSpot"), 0);  // announced only before the first serve
  rest.dirt = 40;  // supports two stains
  EXPECT_TRUE(cleanStain(save, s, "rest", rest.spots[0].id, false));
  EXPECT_DOUBLE_EQ(rest.dirt, 23);
  EXPECT_EQ(rest.spots.size(), 1u);
  EXPECT_EQ(s.stats.cleans, 1);
  EXPECT_EQ(s.combo, 1);
  EXPECT_FALSE(cleanStain(save, s, "rest", 99999, false));
  EXPECT_FALSE(cleanStain(save, s, "pool", rest.spots[0].id, false));
  EXPECT_TRUE(cleanStain(save, s, "rest", rest.spots[0].id, true));
  EXPECT_EQ(s.combo, 1);  // staff cleaning is no hit
}

TEST(DayLaundry, WashReturnsMostTowelsAndSmellIsAnnouncedOnce) {
  GameSave save = saveAt(1);
  DaySession s = quietDay(save);
  EXPECT_FALSE(startWash(s));
  save.stock["towel"] = 95;
  s.dirty = 14;
  run(save, s, 1);
  EXPECT_EQ(countEvents(s, "smell"), 1);
  EXPECT_TRUE(s.smelly);
  EXPECT_NEAR(s.stats.smellT, 1, 1e-9);
  ASSERT_TRUE(startWash(s));
  EXPECT_FALSE(startWash(s));
  s.dirty += 6;  // towels added while it runs come back too
  run(save, s, 6.1);
  EXPECT_EQ(countEvents(s, "washed"), 1);
  EXPECT_EQ(s.dirty, 0);
  EXPECT_EQ(save.stock["towel"], 99);
  EXPECT_EQ(countEvents(s, "smell"), 1);
}

TEST(DayPests, OnlyBelowHygieneFortyAndNeverMoreThanThree) {
  GameSave clean = saveAt(5);
  clean.hyg = 40;
  DaySession a = quietDay(clean);
  for (auto& r : a.rooms) r.dirt = 100;
  run(clean, a, 120);
  for (const auto& r : a.rooms) EXPECT_TRUE(r.bugs.empty());

  GameSave dirty = saveAt(5);
  dirty.hyg = 0;
  DaySession b = quietDay(dirty);
  int seen = 0;
  for (int i = 0; i < 2000; ++i) {
    for (auto& r : b.rooms) r.dirt = 100;
    stepDay(dirty, b, 0.1);
    for (const auto& r : b.rooms) EXPECT_LE(r.bugs.size(), 3u);
    for (const auto& e : b.events) seen += e.k == "bug" && e.first;
    b.events.clear();
  }
  EXPECT_EQ(seen, 1);
  const RoomState& hot = *findRoomState(b, "hot");
  ASSERT_FALSE(hot.bugs.empty());
  EXPECT_FALSE(catchPest(b, "cold", hot.bugs[0].id, false));
  EXPECT_TRUE(catchPest(b, "hot", hot.bugs[0].id, false));
  EXPECT_EQ(b.stats.bugKill, 1);
}

TEST(DayRooms, FaintNeedsSixSecondsOfOverheatingAndAtMostTwoADay) {
  GameSave save = saveAt(5);
  DaySession s = quietDay(save);
  RoomState& hot = *findRoomState(s, "hot");
  hot.slots[0] = 424242;  // someone sits there
  auto overheat = [&](double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
      hot.cur = 50;
      stepDay(save, s, 0.1);
      for (auto& h : s.haps) h.done = true;  // resolved at once, so the next may start
    }
  };
  overheat(6.0);
  EXPECT_EQ(s.faints, 0);
  overheat(0.2);
  EXPECT_EQ(s.faints, 1);
  EXPECT_LT(hot.hotT, -20);
  overheat(30);
  EXPECT_EQ(s.faints, 1);
  overheat(2);
  EXPECT_EQ(s.faints, 2);
  overheat(60);
  EXPECT_EQ(s.faints, 2);
}

TEST(DayRooms, DoorDraughtsKnockARoomOutOfBand) {
  GameSave save = saveAt(1);
  DaySession s = quietDay(save);
  s.doorT = 0.05;
  stepDay(save, s, 0.1);
  ASSERT_EQ(countEvents(s, "door"), 1);
  EXPECT_GE(s.doorT, 11 - 0.1);
  const auto room = s.events.back().room;
  const RoomState& r = *findRoomState(s, room);
  EXPECT_GT(std::abs(r.cur - r.set), (r.def->hi - r.def->lo) / 2.0 + 3.9 - 0.1);
}

TEST(DayHygiene, ResultOfTheDay) {
  GameSave save = saveAt(6);
  save.hyg = 50;
  DaySession s = quietDay(save);
  s.stats.dirtSum = 18 * 100;
  s.stats.dirtT = 100;
  HygieneResult h = hygieneResult(save, s);
  EXPECT_EQ(h.before, 50);
  EXPECT_EQ(h.delta, -1);  // 10 - 10 x 1.1
  EXPECT_EQ(h.after, 49);
  s.stats.dirtSum = 0;
  EXPECT_EQ(hygieneResult(save, s).delta, 10);
  s.quit = true;
  EXPECT_EQ(hygieneResult(save, s).delta, 0);  // closing early never raises hygiene
  s.quit = false;
  save.hyg = 15;
  s.stats.dirtSum = 80 * 100;
  s.stats.bugSeen = 1;
  h = hygieneResult(save, s);
  EXPECT_EQ(h.delta, -25);
  EXPECT_TRUE(h.warn);
  EXPECT_FALSE(h.expose);
  save.hygWarn = true;
  h = hygieneResult(save, s);
  EXPECT_TRUE(h.expose);
  EXPECT_FALSE(h.warn);
  GameSave early = saveAt(2);
  DaySession e = quietDay(early);
  e.stats.dirtSum = 90;
  e.stats.dirtT = 1;
  EXPECT_EQ(hygieneResult(early, e).delta, 0);
}

// The report shows the change the day made, which the bounds 0 and 100 can make smaller than the
// day's score: a spotless day at 100 changes nothing.
TEST(DayHygiene, ChangeIsWhatTheBoundsLeaveOfTheScore) {
  struct Case {
    double hyg;
    double dirt;  // the day's average dirt
    int delta, after, change;
  };
  const Case cases[] = {
      {50, 0, 10, 60, 10},   {95, 0, 10, 100, 5},   {100, 0, 10, 100, 0},  {100, 18, -1, 99, -1},
      {15, 80, -25, 0, -15}, {0, 80, -25, 0, 0},     {60, 8, 10, 70, 10},
  };
  for (const Case& c : cases) {
    GameSave save = saveAt(6);
    save.hyg = c.hyg;
    DaySession s = quietDay(save);
    s.stats.dirtSum = c.dirt * 100;
    s.stats.dirtT = 100;
    const HygieneResult h = hygieneResult(save, s);
    EXPECT_EQ(h.delta, c.delta) << c.hyg << " " << c.dirt;
    EXPECT_EQ(h.after, c.after) << c.hyg << " " << c.dirt;
    EXPECT_EQ(h.change(), c.change) << c.hyg << " " << c.dirt;
  }
}

// The tile and the room sheet say why a room will not stay at its set point; the step moves the room
// exactly as the drift says. A hot bath with the boiler down cools toward 22 (a door draught can still
// push it up for a moment, which is what a player sees as a rise while the boiler is stopped).
TEST(DayRooms, DriftSaysWhereARoomIsHeadingAndWhy) {
  struct Case {
    const char* room;
    bool broken;
    const char* weather;
    double target;  // NaN: the set point
    double rate;
    const char* why;
  } cases[] = {
      {"hot", false, "clear", NAN, 0.55, ""},
      {"hot", true, "clear", 22, 0.3, "boiler"},
      {"hot", true, "hot", 22, 0.3, "boiler"},
      {"cold", false, "hot", 3, 0.55, "hot"},  // set point + 3
      {"cold", true, "clear", NAN, 0.55, ""},
      {"rest", true, "clear", 22, 0.3, "boiler"},
  };
  for (const auto& c : cases) {
    GameSave save = saveAt(3);
    DaySession s = quietDay(save);
    s.broken = c.broken;
    s.weather = c.weather;
    RoomState& r = *findRoomState(s, c.room);
    const RoomDrift d = roomDrift(s, r);
    const double target = std::isnan(c.target) ? r.set : c.why == std::string_view("hot") ? r.set + c.target : c.target;
    EXPECT_EQ(d.target, target) << c.room << " " << c.weather;
    EXPECT_NEAR(d.rate, c.rate, 1e-9) << c.room;
    EXPECT_EQ(d.why, c.why) << c.room;
    r.cur = target + 5;
    run(save, s, 1);
    EXPECT_NEAR(r.cur, target + 5 - c.rate * 1, 1e-6) << c.room;
  }
}
