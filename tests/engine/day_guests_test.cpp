/*
 * Drives the day simulation for single guests: arrival and entry fee, choosing rooms, queueing,
 * serving goods and directions, combos, moods, tips, reviews and closing. Each test builds a save
 * with test::saveAt and a quiet DaySession, spawns guests or sets their requests by hand, then
 * either advances time with run or stepDay or calls serve, goHome and closeForToday directly.
 * Spawned guests are looked up again by id through findGuest after time advances, because a stored
 * reference to one can go stale when the session prunes departed guests.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "day_test_util.hpp"

using namespace pirel;
using test::countEvents;
using test::run;
using test::quietDay;
using test::saveAt;

namespace {

// Forces a guest to want only this room. The request is cleared so the guest does not stop at the
// counter, and idx is reset before moveOn so the guest heads for desires[0].
Guest& guestInRoom(GameSave& save, DaySession& s, std::string_view type, std::string_view room) {
  Guest& g = spawnGuest(save, s, type);
  g.desires = {room};
  g.req.reset();
  g.idx = 0;
  moveOn(s, g);
  return g;
}

}  // namespace

TEST(DayGuests, ArrivalPaysTheEntryFeeAndStartsMood) {
  GameSave save = saveAt(2);
  save.price = 0;
  DaySession s = quietDay(save);
  const Guest& g = spawnGuest(save, s, "family");
  EXPECT_EQ(g.id, 1);
  EXPECT_EQ(g.state, GuestState::Enter);
  // A family starts at 52 plus the decor score plus 6, and the regular below gets a further 6.
  EXPECT_DOUBLE_EQ(g.mood, 52 + decorScore(save) + 6);
  EXPECT_EQ(s.stats.guests, 1);
  EXPECT_EQ(s.stats.revenue, s.price);
  // A save price of 0 still leaves the session charging 8000 at this save, and that amount is what
  // revenue records.
  EXPECT_EQ(s.price, 8000);
  EXPECT_EQ(countEvents(s, "pay"), 1);
  const Guest& r = spawnGuest(save, s, "regular");
  EXPECT_DOUBLE_EQ(r.mood, 52 + decorScore(save) + 6 + 6);
}

TEST(DayGuests, EveryDesireIsAnOpenRoomAndTheFirstOpenRoomIsTheFallback) {
  GameSave save = saveAt(2);
  DaySession s = quietDay(save);
  // The picky type prefers only skyspa. The chosen desires must all be open rooms and contain no
  // repeats, checked over 50 draws.
  GuestType picky{.id = "solo", .rooms = {"skyspa"}, .items = {}, .hourLo = 10, .hourHi = 26, .tip = 1};
  for (int i = 0; i < 50; ++i) {
    const auto d = chooseDesires(s, picky, false);
    ASSERT_FALSE(d.empty());
    for (auto room : d) EXPECT_TRUE(isOpenRoom(s, room));
    EXPECT_EQ(std::set<std::string_view>(d.begin(), d.end()).size(), d.size());
  }
  // With only closed rooms preferred and no others open, the first open room.
  s.open = {"hot"};
  // Erase-remove leaves hot as the only room state, so the fallback has exactly one open room to
  // pick.
  s.rooms.erase(std::remove_if(s.rooms.begin(), s.rooms.end(), [](const RoomState& r) { return r.id != "hot"; }), s.rooms.end());
  EXPECT_EQ(chooseDesires(s, picky, false), (std::vector<std::string_view>{"hot"}));
}

TEST(DayGuests, TouristWaitsAtTheCounterForDirectionsThenWalksOn) {
  GameSave save = saveAt(2);
  DaySession s = quietDay(save);
  s.goal = {.t = "guide", .n = 5};  // a guide day: every tourist asks
  const Id id = spawnGuest(save, s, "tourist").id;
  ASSERT_TRUE(findGuest(s, id)->req && findGuest(s, id)->req->help());
  findGuest(s, id)->req->t = findGuest(s, id)->req->max = 100;  // patient enough to outlast the counter
  // Eight units are not enough for the counter to answer; another 0.3 sends the tourist walking.
  run(save, s, 8.0);
  EXPECT_EQ(findGuest(s, id)->state, GuestState::Enter);  // timer at -6.9
  run(save, s, 0.3);
  EXPECT_EQ(findGuest(s, id)->state, GuestState::Walk);
  EXPECT_TRUE(findGuest(s, id)->req);  // still asking on the way
}

TEST(DayGuests, GuidingSendsTheGuestOnAndRaisesTheCombo) {
  GameSave save = saveAt(2);
  DaySession s = quietDay(save);
  s.goal = {.t = "guide", .n = 5};
  const Id id = spawnGuest(save, s, "tourist").id;
  const double mood = findGuest(s, id)->mood;
  EXPECT_TRUE(serve(save, s, id, true));
  const Guest& g = *findGuest(s, id);
  // Guiding adds 14 and 6 to mood, and the guest's timer drops to at most 0.2 so it leaves the
  // counter almost at once.
  EXPECT_DOUBLE_EQ(g.mood, mood + 14 + 6);
  EXPECT_LE(g.t, 0.2);
  EXPECT_EQ(s.combo, 1);  // guiding is a combo hit even by staff
  EXPECT_EQ(s.stats.guide, 1);
  EXPECT_FALSE(serve(save, s, id, false));  // nothing left to serve
}

TEST(DayGuests, WaitingTooLongCostsMoodAndMovesOn) {
  GameSave save = saveAt(2);
  DaySession s = quietDay(save);
  RoomState* cold = findRoomState(s, "cold");
  std::fill(cold->slots.begin(), cold->slots.end(), Id{999999});  // every place held
  Guest& g = guestInRoom(save, s, "sport", "cold");
  const Id id = g.id;
  g.mood = 90;
  // Every place is held, so after 1.1 the guest is queued at cold rather than inside.
  run(save, s, 1.1);
  ASSERT_EQ(findGuest(s, id)->state, GuestState::Wait);
  EXPECT_EQ(cold->queue, (std::vector<Id>{id}));
  run(save, s, 7.1);
  const Guest& after = *findGuest(s, id);
  EXPECT_EQ(after.state, GuestState::Leave);  // it was its last room
  EXPECT_EQ(after.issue, "wait");
  // Mood falls about 1.3 per unit spent waiting plus 6 for giving up: 90 − 9.23 − 6 = 74.77,
  // within 0.3.
  EXPECT_NEAR(after.mood, 90 - 1.3 * 7.1 - 6, 0.3);
  EXPECT_TRUE(cold->queue.empty());
}

TEST(DayGuests, FirstInQueueTakesTheFreedPlaceAndPaysTheRoomFee) {
  GameSave save = saveAt(6);
  save.roomLv["karaoke"] = 1;
  DaySession s = quietDay(save);
  RoomState* k = findRoomState(s, "karaoke");
  // At karaoke level 1 there are two places, so the third couple must wait.
  ASSERT_EQ(k->slots.size(), 2u);
  const Id ia = guestInRoom(save, s, "couple", "karaoke").id;
  guestInRoom(save, s, "couple", "karaoke");
  const Id ic = guestInRoom(save, s, "couple", "karaoke").id;
  const auto before = s.stats.revenue;
  run(save, s, 2.0);
  EXPECT_EQ(findGuest(s, ic)->state, GuestState::Wait);
  // The two guests let in each pay a 2000 room fee; the waiting one pays nothing yet.
  EXPECT_EQ(s.stats.fees, 4000);
  EXPECT_EQ(s.stats.revenue - before, 4000);
  Guest& first = *findGuest(s, ia);
  // A zero timer and idx past the desire list make the first guest finish and free its place on
  // the next step.
  first.t = 0;
  first.idx = static_cast<int>(first.desires.size());
  run(save, s, 0.2);
  EXPECT_EQ(findGuest(s, ic)->state, GuestState::In);
  // The queued guest takes the freed place and pays its own 2000, bringing fees to 6000.
  EXPECT_EQ(s.stats.fees, 6000);
  EXPECT_EQ(s.stats.visits.get("karaoke"), 1);
  EXPECT_GT(k->dirt, 0);
}

TEST(DayGuests, ServingItemsFromStock) {
  GameSave save = saveAt(2);
  DaySession s = quietDay(save);
  Guest& g = spawnGuest(save, s, "sport");
  const Id id = g.id;
  // A towel is free but still a serve, a snack and a combo hit.
  g.req = Request{.k = "towel", .t = 5, .max = 5};
  const int towels = save.stock["towel"];
  const auto revenue = s.stats.revenue;
  EXPECT_TRUE(serve(save, s, id, false));
  EXPECT_EQ(s.stats.revenue, revenue);
  EXPECT_EQ(s.stats.snacks, 1);
  EXPECT_EQ(s.combo, 1);
  EXPECT_EQ(save.stock["towel"], towels - 1);
  // Staff serve at 80 % and without a hit: 2000 x (1 + 0.02) x 0.8.
  findGuest(s, id)->req = Request{.k = "egg", .t = 2.5, .max = 5};
  EXPECT_TRUE(serve(save, s, id, true));
  EXPECT_EQ(s.stats.revenue - revenue, 1632);
  EXPECT_EQ(s.combo, 1);
  // Out of stock: refused, noted, no change.
  save.stock["sikhye"] = 0;
  findGuest(s, id)->req = Request{.k = "sikhye", .t = 5, .max = 5};
  EXPECT_FALSE(serve(save, s, id, false));
  EXPECT_EQ(findGuest(s, id)->issue, "stock");
  EXPECT_EQ(countEvents(s, "noStock"), 1);
  // An id with no guest is refused.
  EXPECT_FALSE(serve(save, s, 424242, false));
}

TEST(DayGuests, TheFirstGoodServedEndsTheTutorial) {
  GameSave save = saveAt(0, false);
  DaySession s = quietDay(save);
  ASSERT_TRUE(s.tutorial);
  Guest& g = spawnGuest(save, s, "sport");
  const Id id = g.id;
  // Directions are not a serve of goods; a refusal is not either.
  g.req = Request{.k = "help", .t = 5, .max = 5};
  // Answering a help request succeeds but does not end the tutorial, nor does the refused egg
  // below.
  EXPECT_TRUE(serve(save, s, id, false));
  save.stock["egg"] = 0;
  findGuest(s, id)->req = Request{.k = "egg", .t = 5, .max = 5};
  EXPECT_FALSE(serve(save, s, id, false));
  EXPECT_FALSE(save.seenTut);
  save.stock["egg"] = 3;
  EXPECT_TRUE(serve(save, s, id, false));
  EXPECT_TRUE(save.seenTut);
  EXPECT_TRUE(s.tutorial);  // today stays the tutorial day
}

TEST(DayGuests, ComboOrderChainsTheFollowUp) {
  GameSave save = saveAt(2);
  DaySession s = quietDay(save);
  s.market = true;
  Guest& g = spawnGuest(save, s, "sport");
  const Id id = g.id;
  // The more field names the follow-up ordered once the egg is served.
  g.req = Request{.k = "egg", .t = 4, .max = 5, .more = "sikhye"};
  ASSERT_TRUE(serve(save, s, id, false));
  const Request& next = *findGuest(s, id)->req;
  EXPECT_EQ(next.k, "sikhye");
  EXPECT_TRUE(next.chain);
  // The chained request gets a longer timer, 7.5 of 8.5, than the first one's 5.
  EXPECT_DOUBLE_EQ(next.t, 7.5);
  EXPECT_DOUBLE_EQ(next.max, 8.5);
  const double mood = findGuest(s, id)->mood;
  const auto revenue = s.stats.revenue;
  ASSERT_TRUE(serve(save, s, id, false));
  // 3000 x (1 + 0.04) x 1.5 x 1.3 on a market day.
  EXPECT_EQ(s.stats.revenue - revenue, 6084);
  // Mood gains 12, plus 5 scaled by the time left (7.5/8.5 ≈ 4.41), plus 8.
  EXPECT_NEAR(findGuest(s, id)->mood, mood + 12 + 5 * 7.5 / 8.5 + 8, 1e-9);
  EXPECT_EQ(countEvents(s, "chain"), 1);
}

TEST(DayGuests, MissedRequestCostsMoodAndBreaksTheCombo) {
  GameSave save = saveAt(2);
  DaySession s = quietDay(save);
  Guest& g = spawnGuest(save, s, "sport");
  const Id id = g.id;
  g.mood = 80;
  // The request's 0.05 runs out within one 0.1 step: mood falls from 80 to 60 and the combo of 4
  // resets.
  g.req = Request{.k = "egg", .t = 0.05, .max = 5};
  s.combo = 4;
  s.comboT = 3;
  stepDay(save, s, 0.1);
  EXPECT_NEAR(findGuest(s, id)->mood, 60, 1e-9);
  EXPECT_EQ(findGuest(s, id)->issue, "slow");
  EXPECT_EQ(s.combo, 0);
  EXPECT_EQ(countEvents(s, "miss"), 1);
}

TEST(DayGuests, AngryGuestLeavesAndCountsOnlyInTheAverage) {
  GameSave save = saveAt(2);
  DaySession s = quietDay(save);
  Guest& g = spawnGuest(save, s, "sport");
  const Id id = g.id;
  // Just under 12 makes the guest angry and sends it out at once; it counts in left and adds 0 to
  // the mood sum.
  g.mood = 11.99;
  stepDay(save, s, 0.01);
  EXPECT_TRUE(findGuest(s, id)->angry);
  EXPECT_EQ(findGuest(s, id)->state, GuestState::Leave);
  EXPECT_EQ(s.stats.left, 1);
  run(save, s, 1.1);
  EXPECT_TRUE(findGuest(s, id)->gone());
  EXPECT_EQ(s.stats.moodN, 1);
  EXPECT_DOUBLE_EQ(s.stats.moodSum, 0);
  // One angry departure leaves one mess and gives the day 0 stars.
  EXPECT_EQ(s.dirty, 1);
  EXPECT_EQ(dayStars(s), 0);
}

TEST(DayGuests, TipsAndTheGoldTip) {
  struct Case {
    double mood;
    bool gold;
    std::int64_t tips;
    int typeOk;
  };
  // At price 10000: tips start at mood 68 (400) and nothing at 67; the type counts as satisfied
  // from 60, not 59; a gold guest tips 1100 at 84 and adds 30000 at 85.
  const Case cases[] = {{68, false, 400, 1}, {67, false, 0, 1}, {60, false, 0, 1}, {59, false, 0, 0},
                        {84, true, 1100, 1}, {85, true, 30000 + 1100, 1}};
  for (const auto& c : cases) {
    GameSave save = saveAt(2);
    DaySession s = quietDay(save);
    s.price = 10000;
    Guest& g = spawnGuest(save, s, "solo");
    g.mood = c.mood;
    g.gold = c.gold;
    g.state = GuestState::Leave;
    goHome(save, s, g);
    EXPECT_EQ(s.stats.tips, c.tips) << c.mood;
    EXPECT_EQ(s.stats.typeOk.get("solo"), c.typeOk) << c.mood;
    EXPECT_EQ(s.stats.goldOk, c.gold && c.mood >= 85 ? 1 : 0);
    // A gold guest is entered in seen as gold_solo whatever its mood.
    const bool goldSeen = std::any_of(s.seen.begin(), s.seen.end(), [](const auto& e) { return e.first == "gold_solo"; });
    EXPECT_EQ(goldSeen, c.gold);
  }
}

TEST(DayGuests, ReviewsStopAtTenAndShelvesNeedASupplier) {
  GameSave save = saveAt(2);
  DaySession s = quietDay(save);
  for (int i = 0; i < 200; ++i) {
    Guest& g = spawnGuest(save, s, "sport");
    // Even-numbered guests leave angry at 5 and odd ones happy at 95, yet only ten reviews are
    // kept.
    g.mood = i % 2 ? 95 : 5;
    g.angry = i % 2 == 0;
    goHome(save, s, g);
  }
  EXPECT_EQ(s.reviews.size(), 10u);
  EXPECT_EQ(s.stats.shop, 0);
  // Review stars follow mood: 85 gives 5, 69.9 gives 3 and 39 gives 1.
  EXPECT_EQ(reviewStars(85), 5);
  EXPECT_EQ(reviewStars(69.9), 3);
  EXPECT_EQ(reviewStars(39), 1);
}

TEST(DayGuests, EverySecondContentThemeGuestAddsTrust) {
  GameSave save = saveAt(10);
  save.day = 15;  // weekday 1: the office theme
  DaySession s = quietDay(save);
  ASSERT_EQ(s.theme, "office");
  for (int i = 0; i < 5; ++i) {
    Guest& g = spawnGuest(save, s, "office");
    g.mood = 75;
    goHome(save, s, g);
  }
  Guest& other = spawnGuest(save, s, "sport");
  other.mood = 90;
  goHome(save, s, other);
  // Only the five office guests count toward the theme; the sport guest does not.
  EXPECT_EQ(s.themeHappy, 5);
  // One trust per two content theme guests: five give 2.
  EXPECT_EQ(s.bonusTrust, 2);
}

TEST(DayGuests, PruningAndClosing) {
  GameSave save = saveAt(5);
  DaySession s = quietDay(save);
  for (int i = 0; i < 150; ++i) spawnGuest(save, s, "sport");
  // Indices 0, 3, …, 117 are marked gone, 40 guests, and one step prunes them out of the list.
  for (int i = 0; i < 40; ++i) s.custs[static_cast<std::size_t>(i) * 3].state = GuestState::Gone;
  stepDay(save, s, 0.05);
  EXPECT_EQ(s.custs.size(), 110u);
  // Past closing nobody arrives and everybody goes home in the same step.
  s.schedule.push_back({s.t + 0.01, "sport"});
  s.t = s.len - 0.01;
  stepDay(save, s, 0.1);
  EXPECT_TRUE(s.ended);
  EXPECT_TRUE(std::all_of(s.custs.begin(), s.custs.end(), [](const Guest& g) { return g.gone(); }));
  EXPECT_EQ(s.stats.guests, 150);
  for (const auto& r : s.rooms) {
    // Closing empties every place back to id 0 and clears every queue.
    EXPECT_TRUE(std::all_of(r.slots.begin(), r.slots.end(), [](Id id) { return id == 0; }));
    EXPECT_TRUE(r.queue.empty());
  }
  const auto events = s.events.size();
  stepDay(save, s, 0.1);  // an ended day stands still
  EXPECT_EQ(s.events.size(), events);
}

TEST(DayGuests, StepClampsTheTimeStep) {
  GameSave save = saveAt(2);
  DaySession s = quietDay(save);
  // A step of 5 is cut to 0.1; negative and NaN steps leave the clock where it is.
  stepDay(save, s, 5);
  EXPECT_DOUBLE_EQ(s.t, 0.1);
  stepDay(save, s, -3);
  EXPECT_DOUBLE_EQ(s.t, 0.1);
  stepDay(save, s, std::nan(""));
  EXPECT_DOUBLE_EQ(s.t, 0.1);
}

TEST(DayGuests, PhaseEventsAndTheRushFireOnce) {
  GameSave save = saveAt(5);
  DaySession s = quietDay(save);
  int rush = 0, lunch = 0, closing = 0;
  while (!s.ended) {
    // Events are counted, then cleared every step, so each event is counted only once.
    stepDay(save, s, 0.1);
    rush += countEvents(s, "rush");
    closing += countEvents(s, "closing");
    for (const auto& e : s.events) lunch += e.k == "phase" && e.p == "lunch";
    s.events.clear();
  }
  EXPECT_EQ(rush, 1);
  EXPECT_EQ(lunch, 1);
  EXPECT_EQ(closing, 1);
  EXPECT_EQ(s.stats.guests, 3 + 1);  // the first rush at story 5
}

TEST(DayGuests, ClosingEarlyIsAQuitOnlyBeforeTheLastTwentiethOfTheDay) {
  // Closing before 95 % of the day's length counts as a quit; at exactly 0.95 it does not.
  for (auto [at, quit] : {std::pair{0.5, true}, {0.949, true}, {0.95, false}}) {
    GameSave save = saveAt(3);
    DaySession s = quietDay(save);
    spawnGuest(save, s, "sport");
    s.t = s.len * at;
    ASSERT_TRUE(closeForToday(s));
    EXPECT_EQ(s.quit, quit) << at;
    // One short step after closing ends the day and sends the guest home, and a second close is
    // refused.
    stepDay(save, s, 0.016);
    EXPECT_TRUE(s.ended);
    EXPECT_TRUE(s.custs[0].gone());
    EXPECT_FALSE(closeForToday(s));
  }
}
