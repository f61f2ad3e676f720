/*
 * Soak checks that play whole days. One loop steps days at many story points with uneven frame
 * times and random taps. Every ten steps it checks stock, mood, per-room limits and id uniqueness.
 * At closing it checks that money reported through events adds up to stats.revenue and that every
 * counted guest went home once. Two more checks replay a bot day to confirm identical results, and
 * rank bot levels by average guest mood on the same planned day.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "day_test_util.hpp"

using namespace pirel;

namespace {

// Money that events report, checked against what the day counted as revenue.
struct Ledger {
  // Running total of money seen in events, kept to compare with stats.revenue.
  std::int64_t sum = 0;
  // Check-in payment per group id, so that a later groupDone adds only what it pays beyond
  // check-in.
  std::map<Id, std::int64_t> checkIn;
  void add(const DayEvent& e) {
    static const std::set<std::string_view> kPaying{"pay", "fee", "serve", "shop", "tip", "goldTip", "flashEnd", "hapDone"};
    if (kPaying.count(e.k)) sum += e.gain;
    if (e.k == "groupIn") {
      checkIn[e.id] = e.gain;
      sum += e.gain;
    }
    // A groupDone gain covers the check-in as well, so the extra is added: 50000 after a 30000
    // check-in adds 20000. A group that left by bus adds nothing.
    if (e.k == "groupDone" && !e.left) sum += e.gain - checkIn[e.id];
  }
};

// A random player: taps anything, valid or not.
void randomTap(Mulberry32& r, GameSave& save, DaySession& s, Ledger& ledger) {
  // Maps a draw to an index below n, provided r() stays below 1.
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(r() * static_cast<double>(n)); };
  const std::array<std::string_view, 5> roomsToTry{"hot", "cold", "rest", "pool", "nope"};
  // Eight times in ten an open room is picked; otherwise a fixed list is used, which includes a
  // room that does not exist.
  const std::string_view room = r() < 0.8 && !s.open.empty() ? s.open[pick(s.open.size())] : roomsToTry[pick(5)];
  const RoomState* rs = findRoomState(s, room);
  // An id drawn from slightly below the first id to slightly past nextId, so taps also hit stale
  // and unused ids.
  const Id anyId = static_cast<Id>(r() * static_cast<double>(s.nextId + 3)) - 1;
  switch (pick(12)) {
    case 0:
    case 1:
      if (!s.custs.empty()) serve(save, s, s.custs[pick(s.custs.size())].id, false);
      break;
    case 2: serve(save, s, anyId, r() < 0.5); break;
    case 3: cleanStain(save, s, room, rs && !rs->spots.empty() && r() < 0.8 ? rs->spots.front().id : anyId, r() < 0.3); break;
    case 4: catchPest(s, room, rs && !rs->bugs.empty() && r() < 0.8 ? rs->bugs.front().id : anyId, r() < 0.3); break;
    case 5: fixTemperature(s, room); break;
    case 6: changeSetPoint(save, s, room, r() < 0.5 ? -1 : 1); break;
    case 7: startWash(s); break;
    case 8: repairBoiler(s, static_cast<int>(pick(6)) - 1); break;
    case 9: useSkill(save, s, std::array<std::string_view, 4>{"clean", "turbo", "feast", "x"}[pick(4)]); break;
    case 10:
      if (!s.haps.empty() && r() < 0.8) tapHappening(save, s, s.haps[pick(s.haps.size())].id);
      else tapHappening(save, s, anyId);
      break;
    default:
      if (!s.groups.empty() && r() < 0.8) checkInGroup(save, s, s.groups[pick(s.groups.size())].id);
      else ledger.sum += dropReward(save, s, std::array<std::string_view, 5>{"coin", "heart", "egg", "wallet", "?"}[pick(5)], 500).value_or(0);
      break;
  }
  // Taps can raise events outside stepDay, so they go into the ledger before the main loop sees
  // the next step.
  for (const auto& e : s.events) ledger.add(e);
  s.events.clear();
}

// Invariants that must hold at any moment: no negative stock, every guest's mood in (-100, 100],
// at most 5 stains and 3 bugs per room, and one id space shared by guests, stains, bugs,
// happenings and groups without repeats.
void expectSound(const GameSave& save, const DaySession& s) {
  for (const auto& [item, n] : save.stock) ASSERT_GE(n, 0) << item;
  std::set<Id> ids;
  std::size_t count = 0;
  for (const auto& g : s.custs) {
    ASSERT_LE(g.mood, 100.0);
    ASSERT_GT(g.mood, -100.0);
    ids.insert(g.id);
    ++count;
  }
  for (const auto& r : s.rooms) {
    ASSERT_LE(r.spots.size(), 5u);
    ASSERT_LE(r.bugs.size(), 3u);
    for (const auto& sp : r.spots) ids.insert(sp.id), ++count;
    for (const auto& b : r.bugs) ids.insert(b.id), ++count;
  }
  for (const auto& h : s.haps) ids.insert(h.id), ++count;
  for (const auto& g : s.groups) ids.insert(g.id), ++count;
  ASSERT_EQ(ids.size(), count) << "an id is used twice";
}

}  // namespace

TEST(DaySoak, RandomTapsKeepEveryInvariant) {
  const int stories[] = {0, 1, 3, 5, 8, 12, 16, 21, 26, 28, 40};
  std::uint32_t seed = 1;
  for (int story : stories) {
    for (int rep = 0; rep < 2; ++rep, ++seed) {
      // Each story point gets its own save: trust grows with the story, the day moves by three per
      // repeat, and hygiene, suppliers, four part-timers and Sora from story 10 are set.
      GameSave save = test::saveAt(story, story > 0);
      save.trust = story * 220;
      save.day = story + 1 + rep * 3;
      save.hyg = 30;
      save.suppliers = {"mart", "tea"};
      save.alba = {{.role = "cleaner"}, {.role = "server"}, {.role = "guide"}, {.role = "laundry"}};
      save.staffOn["sora"] = story >= 10;
      // The product wraps in 32 bits and spreads small seeds over the seed range.
      DaySession s = planDay(save, seed * 2654435761u, test::kPlainDate);
      s.theme = {};  // the theme bonus has no event of its own
      Mulberry32 taps(seed);
      Ledger ledger;
      std::set<Id> everSeen;
      int busLeft = 0;
      int steps = 0;
      while (!s.ended) {
        // Most frames are 1/30 s, but one in twenty is a random frame of up to 0.3 s, to stress
        // larger steps.
        const double dt = taps() < 0.05 ? taps() * 0.3 : 1.0 / 30;
        stepDay(save, s, dt);
        for (const auto& e : s.events) {
          ledger.add(e);
          // Members of a group whose bus left can appear among the guests without counting in
          // stats.guests, so their number widens the upper bound below.
          if (e.k == "groupDone" && e.left) {
            for (const auto& g : s.groups) {
              if (g.id == e.id) busLeft += static_cast<int>(g.members.size());
            }
          }
        }
        s.events.clear();
        for (const auto& g : s.custs) everSeen.insert(g.id);
        if (++steps % 10 == 0) expectSound(save, s);
        if (taps() < 0.2) randomTap(taps, save, s, ledger);
      }
      SCOPED_TRACE(testing::Message() << "story " << story << " seed " << seed);
      EXPECT_EQ(ledger.sum, s.stats.revenue);
      for (const auto& g : s.custs) EXPECT_TRUE(g.gone());
      EXPECT_EQ(s.stats.moodN, s.stats.guests);  // every guest who counts went home exactly once
      // Every counted guest was seen, and the only extra ids come from groups that left by bus.
      EXPECT_LE(static_cast<int>(everSeen.size()), s.stats.guests + busLeft);
      EXPECT_GE(static_cast<int>(everSeen.size()), s.stats.guests);
      EXPECT_GT(s.stats.guests, 0);
    }
  }
}

// Two runs with the same save, plan seed and bot seed must agree on revenue, guests, departures,
// mood sum, next id and stock.
TEST(DaySoak, SameSeedAndTapsGiveTheSameDay) {
  auto play = [] {
    GameSave save = test::saveAt(20);
    save.trust = 3000;
    DaySession s = planDay(save, 99, test::kPlainDate);
    Bot bot = makeBot(BotLevel::Expert, 5);
    playDay(bot, save, s, 1.0 / 60);
    return std::tuple{s.stats.revenue, s.stats.guests, s.stats.left, s.stats.moodSum, s.nextId, save.stock};
  };
  EXPECT_EQ(play(), play());
}

// Every level plays the same save, with 40 of each item, on the same planned day. Average mood per
// guest home must rise from Idle to Novice to Expert.
TEST(DaySoak, BotsPlayWholeDaysAndBetterBotsDoBetter) {
  GameSave base = test::saveAt(12);
  base.trust = 1000;
  for (auto& [item, n] : base.stock) n = 40;
  std::map<BotLevel, double> mood;
  for (auto level : {BotLevel::Idle, BotLevel::Novice, BotLevel::Expert}) {
    GameSave save = base;
    DaySession s = planDay(save, 4242, test::kPlainDate);
    Bot bot = makeBot(level, 1);
    playDay(bot, save, s, 0.05);
    EXPECT_TRUE(s.ended);
    mood[level] = s.stats.moodSum / s.stats.moodN;
  }
  EXPECT_LT(mood[BotLevel::Idle], mood[BotLevel::Novice]);
  EXPECT_LT(mood[BotLevel::Novice], mood[BotLevel::Expert]);
}
