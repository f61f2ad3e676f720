/*
 * Exercises the mechanisms that run inside a single day: combo and fever, flash missions, staff
 * timers, skills, happenings, groups, celebrity visits, goals and ratings, and drops. Each test
 * builds a save with saveAt and a session with quietDay. It then either calls one mechanism
 * directly or advances time with stepDay or run, and checks the session's counters, stats,
 * bonusTrust and events. The helper asking plants a guest who holds one pending request and
 * otherwise stays out of the day's flow, so staff and skill checks see only the requests set up
 * here.
 */
#include <gtest/gtest.h>

#include "day_test_util.hpp"

using namespace pirel;
using test::countEvents;
using test::run;
using test::quietDay;
using test::saveAt;

namespace {

// Spawns a guest and parks it in the Leave state with a far-off timer, so it never enters a room
// or raises a new request. It then gives the guest one request for item, with urgency t and limit
// max, and returns the id for later findGuest lookups. In the staff test the guest with the lower
// t is treated as more urgent.
Id asking(GameSave& save, DaySession& s, std::string_view item, double t, double max = 10) {
  Guest& g = spawnGuest(save, s, "sport");
  g.state = GuestState::Leave;  // out of the way: no rooms, no new requests
  g.t = 1e9;
  g.req = Request{.k = item, .t = t, .max = max};
  return g.id;
}

}  // namespace

// A first hit starts the combo at 1 and adds 3.8 to the fever gauge. Waiting 3.3 s lets the combo
// lapse, so the next hit starts again at 1. With the gauge at 99, one hit starts fever: the fever
// timer is set, the gauge is reset and one fever is counted. Further hits leave the gauge at 0
// until fever ends, and running 9.1 s produces exactly one feverEnd.
TEST(DayCombo, HitsBuildTheComboAndFillTheFever) {
  GameSave save = saveAt(2);
  DaySession s = quietDay(save);
  EXPECT_EQ(comboHit(s), 1);
  EXPECT_DOUBLE_EQ(s.fever, 3.8);
  run(save, s, 3.3);
  EXPECT_EQ(comboHit(s), 1);  // 3.3 s apart: a new combo
  s.fever = 99;
  comboHit(s);
  EXPECT_EQ(s.feverT, kFeverTime);
  EXPECT_EQ(s.fever, 0);  // the hit that starts fever adds nothing
  EXPECT_EQ(s.stats.fevers, 1);
  // The amount is rounded to a whole number, so the flag cannot be plain truncation: with the
  // doubling flag 1000.4 becomes 2000.8 and rounds to 2001, and without it the amount rounds to
  // 1000.
  EXPECT_EQ(credit(s, 1000.4, true), 2001);
  EXPECT_EQ(credit(s, 1000.4, false), 1000);
  comboHit(s);
  EXPECT_EQ(s.fever, 0);  // frozen during fever
  run(save, s, 9.1);
  EXPECT_EQ(countEvents(s, "feverEnd"), 1);
}

// A flash planned at 0.05 of a second starts on the first 0.1 s step. It counts the combo already
// running, so got starts at 5. Once got reaches need, the next step pays out, records a success
// and adds 2 to bonusTrust. The second half schedules a mission at the current time and jumps to
// half a second before closing, so that mission starts and is still open when the day ends.
TEST(DayFlash, MissionKindsAndRewards) {
  GameSave save = saveAt(6);
  DaySession s = quietDay(save);
  save.stock["egg"] = 2;
  save.stock["sikhye"] = 2;
  s.flashPlan = {0.05};
  s.combo = 5;
  s.comboT = 2;
  stepDay(save, s, 0.1);
  ASSERT_TRUE(s.flash);
  // No sales and fewer than 6 eggs and sikhye: never an item mission; with clean rooms never clean.
  EXPECT_EQ(s.flash->kind, "combo");
  EXPECT_EQ(s.flash->got, 5);
  // The target grows with grade: at grade 3 it would be 8 + 6 = 14.
  EXPECT_EQ(s.flash->need, 8 + 2 * s.grade);
  s.flash->got = s.flash->need;
  const auto revenue = s.stats.revenue;
  s.feverT = 5;
  stepDay(save, s, 0.1);
  EXPECT_FALSE(s.flash);
  EXPECT_EQ(s.stats.flashOk, 1);
  // The reward also grows with grade, for example 15000 + 12000 = 27000 at grade 2. It is paid
  // flat even though feverT is set, so fever doubling does not apply here.
  EXPECT_EQ(s.stats.revenue - revenue, 15000 + 6000 * s.grade);  // not doubled by fever
  EXPECT_EQ(s.bonusTrust, 2);
  EXPECT_EQ(s.fever, 0);  // no gauge during fever
  // The last mission still running at closing fails.
  s.flashPlan = {s.t};
  s.t = s.len - 0.5;
  s.events.clear();
  run(save, s, 1);
  EXPECT_EQ(s.stats.flashN, 2);
  EXPECT_FALSE(s.flash);
  EXPECT_EQ(s.stats.flashOk, 1);
  EXPECT_EQ(countEvents(s, "flashEnd"), 1);
  EXPECT_FALSE(s.events.back().ok);
}

// The staff timer at 0.05 fires once within a 0.1 s step. Of the four requests, Bokhee serves only
// the egg with t 3. The sikhye with t 1 is skipped because its stock is 0, the help request is
// skipped, and the calm egg waits. A staff serve leaves the combo at 0, and afterwards the timer
// restarts near 7.
TEST(DayStaff, BokheeServesTheMostUrgentInStock) {
  GameSave save = saveAt(2);
  DaySession s = quietDay(save);
  save.stock["sikhye"] = 0;
  const Id calm = asking(save, s, "egg", 9);
  const Id urgent = asking(save, s, "egg", 3);
  const Id empty = asking(save, s, "sikhye", 1);
  const Id help = asking(save, s, "help", 0.5, 100);
  s.staffT.bokhee = 0.05;
  stepDay(save, s, 0.1);
  EXPECT_FALSE(findGuest(s, urgent)->req);
  EXPECT_TRUE(findGuest(s, calm)->req);
  EXPECT_TRUE(findGuest(s, empty)->req);
  EXPECT_TRUE(findGuest(s, help)->req);
  EXPECT_EQ(s.combo, 0);
  EXPECT_NEAR(s.staffT.bokhee, 7, 0.01);
}

// With staffOn false, Bokhee leaves a patient request untouched through 7 s. Under a strike held
// on the current day, the timer moves from 6 only to 5.7 in one second, so she works at three
// tenths of normal speed.
TEST(DayStaff, OffDutyStaffDoNothingAndStrikersWorkSlowly) {
  GameSave save = saveAt(2);
  save.staffOn["bokhee"] = false;
  DaySession s = quietDay(save);
  const Id g = asking(save, s, "egg", 30, 100);
  run(save, s, 7);
  EXPECT_TRUE(findGuest(s, g)->req);
  GameSave striking = saveAt(8);
  striking.strike = Strike{.day = striking.day, .hold = true, .who = {"bokhee"}};
  DaySession t = quietDay(striking);
  run(striking, t, 1);
  EXPECT_NEAR(t.staffT.bokhee, 6 - 0.3, 1e-9);
}

// In one firing Sora removes the roach in hot and leaves both stains in rest, so pests go first.
// Later in the evening the timer drops 0.16 in a 0.1 s step, which is 1.6 times the normal rate.
TEST(DayStaff, SoraCatchesPestsBeforeStainsAndWorksFasterAtNight) {
  GameSave save = saveAt(10);
  save.staffOn["sora"] = true;
  DaySession s = quietDay(save);
  RoomState& rest = *findRoomState(s, "rest");
  rest.dirt = 40;
  rest.spots = {{.id = 900}, {.id = 901}};
  findRoomState(s, "hot")->bugs = {{.id = 902, .k = "roach"}};
  s.staffT.sora = 0.05;
  stepDay(save, s, 0.1);
  EXPECT_TRUE(findRoomState(s, "hot")->bugs.empty());
  EXPECT_EQ(rest.spots.size(), 2u);
  s.t = s.len * 10 / 14;  // 20:00
  s.staffT.sora = 1;
  stepDay(save, s, 0.1);
  EXPECT_NEAR(s.staffT.sora, 1 - 0.16, 1e-9);
}

// At grade 5, clean clears all three stains and the bug in rest and returns 3, without touching
// the combo. It then sets a 32 s cooldown, and a second use while cooling down returns -1. Turbo
// returns 2, raises the boiler to 40, repairs the breakdown and sets a 40 s cooldown. An unknown
// skill name returns -1.
TEST(DaySkills, CooldownsByGradeAndEffects) {
  GameSave save = saveAt(6);
  save.trust = 6000;  // grade 5
  DaySession s = quietDay(save);
  RoomState& rest = *findRoomState(s, "rest");
  rest.dirt = 60;
  rest.spots = {{.id = 800}, {.id = 801}, {.id = 802}};
  rest.bugs = {{.id = 803}};
  EXPECT_EQ(useSkill(save, s, "clean"), 3);
  EXPECT_EQ(s.stats.cleans, 3);
  EXPECT_EQ(s.stats.bugKill, 1);
  EXPECT_EQ(s.combo, 0);
  EXPECT_DOUBLE_EQ(s.skillCd.clean, 32);
  EXPECT_EQ(useSkill(save, s, "clean"), -1);
  s.broken = true;
  s.boiler = 0;
  findRoomState(s, "hot")->cur = 20;
  EXPECT_EQ(useSkill(save, s, "turbo"), 2);
  EXPECT_EQ(s.boiler, 40);
  EXPECT_EQ(s.stats.fixes, 1);
  EXPECT_DOUBLE_EQ(s.skillCd.turbo, 40);
  EXPECT_EQ(useSkill(save, s, "nope"), -1);
  // Bonanza: both items of a combo order, then stops at an out-of-stock guest and goes on.
  save.stock["sikhye"] = 0;
  const Id a = asking(save, s, "egg", 5);
  findGuest(s, a)->req->more = "towel";
  const Id b = asking(save, s, "sikhye", 5);
  const Id c = asking(save, s, "egg", 5);
  // Feast serves guests a and c but stops at b, whose sikhye is out of stock. The result of 3 and
  // the combo of 3 match a's egg and towel plus c's egg. Feast then cools down for 48 s.
  EXPECT_EQ(useSkill(save, s, "feast"), 3);
  EXPECT_FALSE(findGuest(s, a)->req);
  EXPECT_TRUE(findGuest(s, b)->req);
  EXPECT_FALSE(findGuest(s, c)->req);
  EXPECT_EQ(s.combo, 3);
  EXPECT_DOUBLE_EQ(s.skillCd.feast, 48);
  // Readiness depends on the save that is passed in: with a story-0 save, clean is not ready even
  // though the session is fresh.
  EXPECT_FALSE(skillReady(saveAt(0), quietDay(save), "clean"));
}

// The ramen battle takes eight taps. The first seven return the live record; the eighth finishes
// it successfully, pays 12000 and uses the single ramen while soup stays at 0. Taps on a finished
// happening or on an unknown id return nullptr. Only the success counts in stats.haps.
TEST(DayHappenings, TapsResolveAndTimersFail) {
  GameSave save = saveAt(10);
  DaySession s = quietDay(save);
  save.stock["ramen"] = 1;
  save.stock["soup"] = 0;
  const Id battle = startHappening(save, s, "ramenbattle");
  ASSERT_NE(battle, 0);
  for (int i = 0; i < 7; ++i) ASSERT_NE(tapHappening(save, s, battle), nullptr);
  const auto revenue = s.stats.revenue;
  const Happening* h = tapHappening(save, s, battle);
  ASSERT_TRUE(h && h->done && h->ok);
  EXPECT_EQ(s.stats.revenue - revenue, 12000);
  EXPECT_EQ(save.stock["ramen"], 0);
  EXPECT_EQ(save.stock["soup"], 0);
  EXPECT_EQ(tapHappening(save, s, battle), nullptr);
  EXPECT_EQ(tapHappening(save, s, 777777), nullptr);
  EXPECT_EQ(s.stats.haps, 1);
  // A room kind whose rooms are all closed never starts.
  EXPECT_EQ(startHappening(save, s, "tvbroken"), 0);
  // Running out of time fails the leak: dirt and mood in its room.
  const Id leak = startHappening(save, s, "leak");
  ASSERT_NE(leak, 0);
  run(save, s, 10.1);
  // Dereferences the find_if result directly, which relies on a finished happening staying in
  // s.haps.
  const auto& rec = *std::find_if(s.haps.begin(), s.haps.end(), [&](const Happening& x) { return x.id == leak; });
  EXPECT_TRUE(rec.done);
  EXPECT_FALSE(rec.ok);
  EXPECT_GE(findRoomState(s, rec.room)->dirt, 55);
}

// Tapping the inspector judges the rooms at once. The dirty hot room and the cold room with its
// temperature set to 40 make it fail, which costs 6 trust and a 50000 fine and does not count as a
// completed happening.
TEST(DayHappenings, InspectionJudgesTheRoomsWhenGreeted) {
  GameSave save = saveAt(10);
  DaySession s = quietDay(save);
  findRoomState(s, "hot")->dirt = 50;
  findRoomState(s, "cold")->cur = 40;
  const Id id = startHappening(save, s, "inspect");
  const Happening* h = tapHappening(save, s, id);
  EXPECT_FALSE(h->ok);
  EXPECT_EQ(s.bonusTrust, -6);
  EXPECT_EQ(s.stats.fines, 50000);
  EXPECT_EQ(s.stats.haps, 0);
}

// A blackout clears both the fever timer and the combo without emitting feverEnd, and it pushes
// hot out of its band. A date happening gets a 12 s limit and spawns its own couple guest, found
// through cid. If that guest leaves angry, the next step closes the happening as failed.
TEST(DayHappenings, BlackoutEndsFeverAndGuestHappeningsFollowTheirGuest) {
  GameSave save = saveAt(10);
  DaySession s = quietDay(save);
  s.feverT = 5;
  s.combo = 3;
  s.comboT = 2;
  startHappening(save, s, "blackout");
  EXPECT_EQ(s.feverT, 0);
  EXPECT_EQ(s.combo, 0);
  EXPECT_EQ(countEvents(s, "feverEnd"), 0);
  EXPECT_FALSE(inBand(*findRoomState(s, "hot")));
  const Id date = startHappening(save, s, "date");
  const auto& rec = s.haps.back();
  EXPECT_EQ(rec.max, 12);
  Guest* couple = findGuest(s, rec.cid);
  ASSERT_TRUE(couple);
  EXPECT_EQ(couple->type, "couple");
  leaveAngry(s, *couple);
  stepDay(save, s, 0.1);
  const auto& after = *std::find_if(s.haps.begin(), s.haps.end(), [&](const Happening& x) { return x.id == date; });
  EXPECT_TRUE(after.done);
  EXPECT_FALSE(after.ok);
}

// At story 3 a soccer group brings at least five members and pays nothing on arrival. If nobody
// checks it in for 13.1 s, it checks in late by itself at a quarter off. At grade 4 the same wait
// makes the bus leave instead. The members are then taken off the guest count and marked gone, and
// trust drops by 5. After that, check-in fails both for that group and for an unknown id.
TEST(DayGroups, LateCheckInAtLowGradeAndTheBusAtHighGrade) {
  GameSave save = saveAt(3);
  DaySession s = quietDay(save);
  groupArrives(save, s, "soccer");
  ASSERT_EQ(s.groups.size(), 1u);
  const Group& g = s.groups[0];
  EXPECT_GE(g.members.size(), 5u);
  EXPECT_EQ(s.stats.revenue, 0);  // members pay at check-in
  run(save, s, 13.1);
  EXPECT_TRUE(g.checked);
  EXPECT_TRUE(g.late);
  // The late price is rounded to the nearest 100: 5 members at price 7300 give 27375, which
  // becomes 27400.
  const auto expected = roundToInt(g.members.size() * s.price * 0.75 / 100) * 100;
  EXPECT_EQ(s.stats.revenue, expected);

  GameSave big = saveAt(3);
  big.trust = 3000;  // grade 4
  DaySession b = quietDay(big);
  groupArrives(big, b, "soccer");
  const int guests = b.stats.guests;
  run(big, b, 13.1);
  EXPECT_EQ(b.stats.guests, guests - static_cast<int>(b.groups[0].members.size()));
  EXPECT_EQ(b.bonusTrust, -5);
  EXPECT_EQ(b.stats.groups, 1);
  for (Id id : b.groups[0].members) EXPECT_TRUE(findGuest(b, id)->gone());
  EXPECT_FALSE(checkInGroup(big, b, b.groups[0].id));
  EXPECT_FALSE(checkInGroup(big, b, 123456));
}

// Builds group 500 by hand from five spawned members and sends each one home content. The group
// succeeds with one angry member but not with two, and either way it is counted once, after its
// last member leaves.
TEST(DayGroups, SuccessAllowsOneAngryMemberInFive) {
  for (int angry : {1, 2}) {
    GameSave save = saveAt(3);
    DaySession s = quietDay(save);
    Group g{.id = 500, .g = "soccer"};
    for (int i = 0; i < 5; ++i) {
      Guest& m = spawnGuest(save, s, "sport", {.grp = 500});
      g.members.push_back(m.id);
    }
    s.groups.push_back(g);
    for (int i = 0; i < 5; ++i) {
      Guest& m = *findGuest(s, s.groups[0].members[static_cast<std::size_t>(i)]);
      m.mood = 90;
      m.angry = i < angry;
      goHome(save, s, m);
    }
    EXPECT_EQ(s.groups[0].ok, angry == 1) << angry;
    EXPECT_EQ(s.stats.groups, 1);
    if (angry == 1) EXPECT_EQ(s.bonusTrust, 4);  // round(2 + 0.3 x 5)
  }
}

// The critic's bonus follows cleanliness: -1.4 at dirt 31 and 0.2 at dirt 0. The influencer rates
// hwangto 0.6 and hot -0.3. A youtuber due at time 1 arrives within 1.1 s and is linked through
// cid. If the youtuber leaves angry, the verdict is bad even though mood was 99.
TEST(DayCelebrity, CriticJudgesCleanlinessAndAnAngryStarIsBad) {
  GameSave save = saveAt(12);
  DaySession s = quietDay(save);
  RoomState& hot = *findRoomState(s, "hot");
  hot.dirt = 31;
  EXPECT_DOUBLE_EQ(celebJudgeBonus(save, "critic", hot), -1.4);
  hot.dirt = 0;
  EXPECT_DOUBLE_EQ(celebJudgeBonus(save, "critic", hot), 0.2);
  EXPECT_DOUBLE_EQ(celebJudgeBonus(save, "influencer", *findRoomState(s, "hwangto")), 0.6);
  EXPECT_DOUBLE_EQ(celebJudgeBonus(save, "influencer", hot), -0.3);
  s.celeb = CelebVisit{.id = "youtuber", .at = 1};
  run(save, s, 1.1);
  ASSERT_NE(s.celeb->cid, 0);
  Guest& star = *findGuest(s, s.celeb->cid);
  EXPECT_EQ(star.celeb, "youtuber");
  star.mood = 99;
  leaveAngry(s, star);
  goHome(save, s, star);
  EXPECT_EQ(s.celeb->verdict, "bad");
  EXPECT_EQ(s.bonusTrust, -16);  // round(12 x 1.3)
}

// A new session has a live rating of 0. goalProgress can report a leaveMax goal as done, but a
// step does not mark it. A visits goal over ice and cold that reaches 2 is marked during the step
// and emits a single goal event. Labels come from key prefixes: visits name their rooms through
// room.<id>, revenue shows a number, and a type goal with no cust uses cust.regular.
TEST(DayGoal, ProgressLabelsAndRating) {
  GameSave save = saveAt(7);
  DaySession s = quietDay(save);
  EXPECT_EQ(liveRating(s), 0);
  s.goal = {.t = "leaveMax", .n = 1};
  s.stats.left = 1;
  EXPECT_TRUE(goalProgress(save, s).done);
  stepDay(save, s, 0.1);
  EXPECT_FALSE(s.goalDone);  // judged at the end of the day only
  s.goal = {.t = "item", .n = 3, .item = "sikhye"};
  EXPECT_EQ(goalProgress(save, s).cur, 0);
  s.goal = {.t = "visits", .n = 2, .rooms = {"ice", "cold"}};
  s.stats.visits.add("cold", 2);
  stepDay(save, s, 0.1);
  EXPECT_TRUE(s.goalDone);
  EXPECT_EQ(countEvents(s, "goal"), 1);
  const GoalLabel l = goalLabel(s.goal);
  EXPECT_EQ(l.key, "goal.visits");
  EXPECT_EQ(l.nameParam, "room");
  EXPECT_EQ(l.nameKeys, (std::vector<std::string>{"room.ice", "room.cold"}));
  EXPECT_TRUE(goalLabel({.t = "revenue", .n = 5}).numberText);
  EXPECT_EQ(goalLabel({.t = "type", .n = 5}).nameKeys, (std::vector<std::string>{"cust.regular"}));

  // The three-star threshold moves with tier and grade: at tier 2 and grade 1 it sits between 86.9
  // and 87. At tier 0, 79 is enough. At grade 5, 58 gives two stars and 44.9 gives none.
  s.tier = 2;
  s.grade = 1;
  EXPECT_EQ(starsFromMood(s, 86.9), 2);
  EXPECT_EQ(starsFromMood(s, 87), 3);
  s.tier = 0;
  EXPECT_EQ(starsFromMood(s, 79), 3);
  s.grade = 5;
  EXPECT_EQ(starsFromMood(s, 58), 2);
  EXPECT_EQ(starsFromMood(s, 44.9), 0);
  s.stats = {};
  s.bonusTrust = 3;
  s.stats.left = 20;
  EXPECT_EQ(trustChange(s), 3 - 10);  // only the guests' part is floored
}

// During fever a coin drop of 1500 pays 3000, and a wallet pays 3000 even with an amount of 0. A
// heart pays no money. An egg drop adds stock up to the cap, so 97 + 5 stops at 99, and pays
// nothing. An unknown drop, or any drop after the day has ended, gives an empty result.
TEST(DayDrops, RewardsAndRefusals) {
  GameSave save = saveAt(3);
  DaySession s = quietDay(save);
  s.feverT = 2;
  EXPECT_EQ(dropReward(save, s, "coin", 1500), 3000);
  EXPECT_EQ(dropReward(save, s, "wallet", 0), 3000);
  EXPECT_EQ(s.bonusTrust, 2);
  EXPECT_EQ(dropReward(save, s, "heart", 1), 0);
  save.stock["egg"] = 97;
  EXPECT_EQ(dropReward(save, s, "egg", 5), 0);
  EXPECT_EQ(save.stock["egg"], 99);
  EXPECT_FALSE(dropReward(save, s, "gem", 1));
  s.ended = true;
  EXPECT_FALSE(dropReward(save, s, "coin", 500));
}
