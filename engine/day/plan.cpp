/*
 * Turns a save into a playable day. Per-day seeds make the plan (goal, weather, hell day, guest
 * count, group tours, trend item) repeat for the same save on the same day, while the session seed
 * drives the schedule's random parts. planDay opens newly unlocked rooms, builds room states and
 * spreads arrivals over a weighted time grid. It then schedules happenings, flash orders, boiler
 * breakdowns, named regulars and tours, and copies the save's settings into the session.
 */
#include "engine/day/plan.hpp"

#include <algorithm>
#include <cmath>

#include "engine/content/goods.hpp"
#include "engine/content/lookup.hpp"
#include "engine/content/rooms.hpp"
#include "engine/content/staff.hpp"
#include "engine/day/calendar.hpp"
#include "engine/day/groups.hpp"
#include "engine/day/happenings.hpp"
#include "engine/day/upkeep.hpp"
#include "engine/record/progression.hpp"

namespace pirel {

namespace {

// Free-play weather uses index floor(6 x draw); mild sits at both ends, so it comes up 2 days in
// 6.
constexpr std::array<std::string_view, 6> kFreeWeather{"mild", "hot", "rain", "cold", "snow", "mild"};

std::uint32_t u32(int v) { return static_cast<std::uint32_t>(v); }

bool themeHas(const GameSave& save, std::string_view type) {
  const auto* td = themeDayFor(save.day, save.story);
  return td && contains(td->types, type);
}

bool promoHas(const GameSave& save, std::string_view type) {
  if (!save.promo || save.promo->day != save.day) return false;
  const auto* p = findPromotion(save.promo->id);
  return p && contains(p->attracts, type);
}

}  // namespace

int closeHourFor(bool night) { return night ? 26 : 24; }

// Each seed depends on the day only, so a replayed day draws the same plan. groupPlan also seeds
// from hellSeed, so it replays the same sequence that hellDayKind uses.
std::uint32_t dayPlanSeed(int day) { return u32(day) * 31u + 7u; }
std::uint32_t hellSeed(int day) { return u32(day) * 977u + 3u; }
std::uint32_t trendSeed(int day) { return u32(day) * 977u + 13u; }
// Mixes the low 32 bits of the clock with the day, so sessions differ between plays.
std::uint32_t sessionSeed(std::uint64_t nowMs, int day) {
  return static_cast<std::uint32_t>(nowMs) ^ (u32(day) * 2654435761u);
}

// Raises unopened rooms to level 1 once their story step or chosen direction is reached; rooms
// already open are never touched.
void openUnlockedRooms(GameSave& save) {
  for (const auto& room : kRooms) {
    if (roomLevel(save, room.id) > 0) continue;
    const bool byStory = room.opens == RoomOpen::Story && save.story >= room.storyMin;
    const bool byDir = room.opens == RoomOpen::Direction && save.dir && *save.dir == room.dir;
    if (byStory || byDir) save.roomLv[std::string(room.id)] = 1;
  }
  if (save.story >= 3 && upLevel(save, "soup") < 1) save.up["soup"] = 1;
}

bool marketDay(const GameSave& save) { return save.day % 7 == 0; }

std::string_view hellDayKind(const GameSave& save) {
  // Empty unless story is at least 14, the tutorial was seen and 10 days have passed since the
  // last hell day; then a 7% draw picks one of three kinds.
  if (save.story < 14 || !save.seenTut || save.day - save.hellLast < 10) return {};
  Mulberry32 g(hellSeed(save.day));
  if (g() >= 0.07) return {};
  const auto k = static_cast<std::size_t>(std::floor(g() * 3));
  return kHellKinds[std::min<std::size_t>(k, 2)].id;
}

DayGoal freePlayGoal(int day) {
  const int d = day - 28;
  // Rotates seven goals. Because 3 and 7 share no factor, seven consecutive days hit each entry
  // once, and the outer mod keeps negative days in 0 to 6. Day 28 gives 85 mod 7 = 1, three stars;
  // day 30 gives 0, guests min(190, 100 + 2) = 102.
  const int entry = ((day * 3 + 1) % 7 + 7) % 7;
  auto fl = [](double x) { return static_cast<std::int64_t>(std::floor(x)); };
  switch (entry) {
    case 0: return {.t = "guests", .n = std::min<std::int64_t>(190, 100 + fl(d * 1.2))};
    case 1: return {.t = "stars", .n = 3};
    case 2: return {.t = "snacks", .n = std::min<std::int64_t>(220, 110 + fl(d * 1.5))};
    case 3: return {.t = "fever", .n = std::min<std::int64_t>(5, 2 + fl(d / 30.0))};
    case 4: return {.t = "revenue", .n = std::min<std::int64_t>(9000000, 2400000 + std::int64_t{d} * 40000)};
    case 5: return {.t = "leaveMax", .n = 1};
    default: return {.t = "cleans", .n = std::min<std::int64_t>(160, 70 + d)};
  }
}

bool memberDayChosen(const GameSave& save) { return save.story >= 12 && save.day > 0 && save.memDay == save.day; }

int plannedGuestCount(const GameSave& save, std::string_view weather, double rush, bool night, const LocalDate& today) {
  const bool after = save.story >= 28;
  // Base demand from progress: story 10 gives 10 + 11 = 21. After story 28 it adds 0.4 per day
  // past day 28, up to 20 more.
  const double core = 10 + 1.1 * std::min(save.story, 28) + (after ? std::min(20.0, 0.4 * (save.day - 28)) : 0.0);
  const double trustPart = std::min(14.0, 0.006 * save.trust);
  double p = core + trustPart + 0.15 * save.members;
  if (upLevel(save, "lm_neon") > 0) p *= 1.04;
  if (save.promo && save.promo->day == save.day) p *= 1.05;
  if (memberDayChosen(save)) p *= 1 + std::min(0.2, save.members / 250.0);
  if (save.hygBadge) p *= 1.04;
  else if (hygieneActive(save) && save.hyg < 40) p *= 0.85 + 0.15 * save.hyg / 40.0;
  if (weather == "rain") p *= 0.9;
  else if (weather == "snow") p *= 1.05;
  else if (weather == "cold") p *= 1.1;
  p *= rush;
  if (night) p *= 1.12;
  p *= 1 + 0.012 * decorScore(save);
  if (save.story == 0) p *= 1.15;
  if (save.story > 0) {
    if (const auto f = festivalOn(today)) p *= f->guestFactor;
  }
  p *= 1 + 0.06 * (reviewAverage(save) - 3.5);

  const int grade = gradeOf(save);
  // The cap grows with grade above 3, with investment and with members. After story 28 it gains
  // one per three days past day 28, up to 30.
  double cap = 95 + 10 * std::max(0, grade - 3) + 3 * upLevel(save, "invest") + save.members / 5;
  if (after) cap += std::min(30.0, std::floor((save.day - 28) / 3.0));
  const double buzz = save.buzz.days > 0 ? 1 + save.buzz.pct / 100.0 : 1.0;
  const int tier = std::clamp(save.price, 0, 2);
  const double priceFactor = kPriceTiers[static_cast<std::size_t>(tier)].guestFactor;
  // Buzz lifts both the cap and demand. The result is the smaller of the cap and 1.5 times demand,
  // scaled by the price tier and never below 9.
  const double v = std::min(cap * std::max(1.0, buzz), 1.5 * p * buzz) * priceFactor;
  return static_cast<int>(std::max<std::int64_t>(9, roundToInt(v)));
}

DayGoal storyGoal(const GameSave& save, int story) {
  const StoryDay* r = storyDayAt(story);
  if (!r) return {};
  DayGoal goal = r->goal;
  if (goal.t == "type" && goal.cust.empty()) {
    const std::string dir = save.dir.value_or("");
    goal.cust = dir == "family" ? "family" : dir == "night" ? "night" : "regular";
  }
  // Easing after failed attempts: `fails` counts the attempts at the record's own story day only.
  const int fails = story == save.story ? save.fails : 0;
  // Two failures take one star off a star goal above 1. Count goals shrink 10% per failure, down
  // to 70%, and revenue goals are rounded to 10000: 1000000 with 2 failures becomes 800000.
  // Leave-limit and fix goals are never eased.
  if (fails >= 2 && goal.t == "stars" && goal.n > 1) {
    goal.n -= 1;
  } else if (fails > 0 && goal.t != "stars" && goal.t != "leaveMax" && goal.t != "fixes") {
    const double factor = std::max(0.7, 1 - 0.1 * fails);
    if (goal.t == "revenue") goal.n = roundToInt(static_cast<double>(goal.n) * factor / 10000) * 10000;
    else goal.n = std::max<std::int64_t>(1, roundToInt(static_cast<double>(goal.n) * factor));
  }
  return goal;
}

DayGoal goalInForce(const GameSave& save) {
  return storyDayAt(save.story) ? storyGoal(save, save.story) : freePlayGoal(save.day);
}

DayPlan makeDayPlan(const GameSave& save, Mulberry32& g, const LocalDate& today) {
  DayPlan plan;
  plan.story = storyDayAt(save.story);
  const StoryDay* r = plan.story;
  plan.goal = goalInForce(save);
  plan.hell = hellDayKind(save);
  // A cold wave forces snow; otherwise the story day's weather applies, or a free-play draw from
  // the per-day generator.
  if (plan.hell == "coldwave") plan.weather = "snow";
  else if (r) plan.weather = r->weather;
  else plan.weather = kFreeWeather[std::min<std::size_t>(5, static_cast<std::size_t>(std::floor(g() * 6)))];
  plan.night = r ? r->night : true;
  const double rush = (r && r->rush > 0) ? r->rush : 1.15;
  // Base includes the market-day 25% boost; the hell kind's factor then sets the day's actual
  // guest count.
  plan.base = static_cast<int>(roundToInt(plannedGuestCount(save, plan.weather, rush, plan.night, today) *
                                          (marketDay(save) ? 1.25 : 1.0)));
  // Member day is off on hell days.
  plan.memDay = plan.hell.empty() && memberDayChosen(save);
  const auto* hk = findHellKind(plan.hell);
  plan.guests = static_cast<int>(roundToInt(plan.base * (hk ? hk->guests : 1.0)));
  return plan;
}

std::vector<PlannedEvent> groupPlan(const GameSave& save, bool night) {
  std::vector<PlannedEvent> out;
  if (save.story < 3) return out;
  Mulberry32 g(hellSeed(save.day));
  const int grade = gradeOf(save);
  const int close = closeHourFor(night);
  std::vector<const Tour*> cands;
  for (const auto& t : kTours) {
    if (save.story >= t.minStory && grade >= t.minGrade && t.hourLo < close - 3) cands.push_back(&t);
  }
  if (cands.empty()) return out;
  static constexpr std::array<int, 5> kByGrade{1, 1, 2, 3, 4};
  // Grades 1 to 5 give 1, 1, 2, 3 or 4 tours. Add one on 35% of days, one on market days, and one
  // per 14 days past day 28, up to two. Before story 28 there is at most one.
  int count = kByGrade[static_cast<std::size_t>(std::clamp(grade, 1, 5) - 1)];
  if (g() < 0.35) count += 1;
  if (marketDay(save)) count += 1;
  count += std::min(2, std::max(0, static_cast<int>(std::floor((save.day - 28) / 14.0))));
  if (save.story < 28) count = std::min(count, 1);

  std::vector<const Tour*> pool = cands;
  // A weighted draw without repeats while the pool lasts, then from all candidates again. A tour
  // of exactly the player's grade weighs 2.5, and foreign tours gain 0.35 per grade above 1.
  for (int i = 0; i < count; ++i) {
    const bool fromPool = !pool.empty();
    const auto& list = fromPool ? pool : cands;
    std::vector<double> w;
    double total = 0;
    for (const auto* t : list) {
      double wt = 1;
      if (t->minGrade == grade) wt += 1.5;
      if (t->scope == TourScope::Foreign) wt += 0.35 * (grade - 1);
      w.push_back(wt);
      total += wt;
    }
    double x = g() * total;
    // Starts on the last entry, so rounding that leaves x just above zero still picks something.
    std::size_t pick = list.size() - 1;
    for (std::size_t k = 0; k < list.size(); ++k) {
      x -= w[k];
      if (x <= 0) {
        pick = k;
        break;
      }
    }
    const Tour* tour = list[pick];
    if (fromPool) pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    const double hour = std::min<double>(close - 3, tour->hourLo + g() * (tour->hourHi - tour->hourLo));
    // Converts the hour to a day fraction: with close at 24, a 17:00 tour lands at 7/14 = 0.5. The
    // fraction is kept within 0.06 to 0.85.
    const double at = std::clamp((hour - 10) / (close - 10), 0.06, 0.85);
    out.push_back({at, tour->id});
  }
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
  // Each later tour is pushed at least 0.07 after the previous one, but not past 0.9.
  for (std::size_t k = 1; k < out.size(); ++k) out[k].at = std::min(0.9, std::max(out[k].at, out[k - 1].at + 0.07));
  return out;
}

std::string_view trendItem(const GameSave& save, std::span<const std::string> tags) {
  if (save.story < 4) return {};
  std::vector<std::pair<std::string_view, int>> cands;
  for (std::size_t k = 0; k < kItems.size(); ++k) {
    const auto& it = kItems[k];
    if (it.avail == ItemAvail::Supplier || it.price <= 0 || !itemAvailable(save, it.id, tags)) continue;
    cands.emplace_back(it.id, static_cast<int>(k));
  }
  if (cands.empty()) return {};
  std::vector<std::string_view> same;
  for (const auto& [id, k] : cands) {
    // Keeps items whose catalogue index has the day's parity, so the trend alternates between two
    // halves of the list; if none match, all qualify.
    if ((k % 2) == (((save.day % 2) + 2) % 2)) same.push_back(id);
  }
  if (same.empty()) {
    for (const auto& c : cands) same.push_back(c.first);
  }
  Mulberry32 g(trendSeed(save.day));
  const auto pick = static_cast<std::size_t>(std::floor(g() * static_cast<double>(same.size())));
  return same[std::min(pick, same.size() - 1)];
}

// Maps session time linearly onto the clock, from opening hour to closing hour.
double clockHour(const DaySession& s) { return kOpenHour + s.t / s.len * (s.closeHour - kOpenHour); }

double hourCurve(double h, const GuestType& type) {
  if (h < type.hourLo || h > type.hourHi) return 0;
  // Night guests weigh 2.2 from 22:00 and 0.6 before. Other types follow an evening peak at 19.5
  // plus a smaller peak at 14, so 19:30 gives about 0.55 + 1.25 = 1.8.
  if (type.id == "night") return h >= 22 ? 2.2 : 0.6;
  const double a = (h - 19.5) / 2.3;
  const double b = (h - 14) / 2;
  return 0.55 + 1.25 * std::exp(-a * a) + 0.45 * std::exp(-b * b);
}

double typeWeight(const GameSave& save, const GuestType& type, std::string_view weather, int story) {
  const std::string_view id = type.id;
  const int grade = gradeOf(save);
  double w = 0;
  if (id == "night" || id == "sport" || id == "solo") w = 1;
  else if (id == "family") w = 1.1;
  else if (id == "regular") w = 0.8;
  else if (id == "tourist") w = 0.35;
  else if (id == "couple") w = story >= 5 ? 0.55 : 0.25;
  else if (id == "vip") w = 0;
  else if (id == "student") w = story >= 4 ? 0.6 : 0.2;
  else if (id == "office") w = story >= 3 ? 0.7 : 0.3;
  else if (id == "gamer") w = story >= 6 ? 0.5 : 0.15;
  else if (id == "grandpa") w = 0.6;
  else if (id == "foreigner") {
    static constexpr std::array<double, 5> kByGrade{0.15, 0.3, 0.5, 0.75, 1};
    w = story < 3 ? 0 : kByGrade[static_cast<std::size_t>(std::clamp(grade, 1, 5) - 1)];
    if (upLevel(save, "lm_museum") > 0) w *= 1.4;
  }
  if (id == "tourist" && story >= 5) w += 0.35 + 0.15 * upLevel(save, "sign");
  if (id == "sport" && weather == "hot") w *= 1.8;
  if ((id == "regular" || id == "solo") && (weather == "cold" || weather == "snow")) w *= 1.3;
  if (id == "solo" && weather == "rain") w *= 1.4;
  // A theme or promotion lifts even a zero base (vip) to 0.4 x 2.2 = 0.88 or 0.3 x 2.2 = 0.66.
  if (themeHas(save, id)) w = std::max(w, 0.4) * 2.2;
  if (promoHas(save, id)) w = std::max(w, 0.3) * 2.2;
  const std::string dir = save.dir.value_or("");
  // The chosen direction boosts its matching type by 70%.
  if ((dir == "family" && id == "family") || (dir == "night" && id == "night") || (dir == "local" && id == "regular")) w *= 1.7;
  return w;
}

double goalWeight(const DayGoal& goal, std::string_view type) {
  if (goal.t == "guide" && type == "tourist") return 3.2;
  if (goal.t == "night" && type == "night") return 2.2;
  if (goal.t == "type" && goal.cust == type) return 2.6;
  return 1;
}

namespace {

RoomState makeRoomState(const GameSave& save, const Room& room) {
  RoomState r;
  r.id = room.id;
  r.def = &room;
  // The band is half a degree wider than the room's range at each end. The starting setting is
  // clamped to 3 degrees past the range and rounded.
  r.bandLo = room.lo - 0.5;
  r.bandHi = room.hi + 0.5;
  const auto it = save.roomSet.find(std::string(room.id));
  const double v = it != save.roomSet.end() ? it->second : roomDefaultSet(room);
  r.set = static_cast<int>(roundToInt(std::clamp(v, room.lo - 3.0, room.hi + 3.0)));
  r.cur = r.set;
  r.decorBonus = roomDecorBonus(save, room.id);
  r.themed = save.themes.count(std::string(room.id)) > 0;
  // One zeroed slot per place; a negative place count yields no slots.
  r.slots.assign(static_cast<std::size_t>(std::max(0, roomPlaces(save, room.id))), 0);
  return r;
}

// A room kind is possible only when one of its listed rooms is open; an empty list never
// qualifies.
bool roomKindPossible(const HappeningKind& k, const std::vector<std::string_view>& open) {
  if (k.on != HapOn::Room) return true;
  return std::any_of(k.rooms.begin(), k.rooms.end(), [&](std::string_view r) { return contains(open, r); });
}

}  // namespace

DaySession planDay(GameSave& save, std::uint32_t seed, const LocalDate& today) {
  // Runs first, so rooms unlocked by the latest progress are open in this day's session.
  openUnlockedRooms(save);
  DaySession s;
  s.rng = Mulberry32(seed);
  // planGen depends on the day alone, so the plan repeats for a replayed day while s.rng varies
  // with the seed.
  Mulberry32 planGen(dayPlanSeed(save.day));
  const DayPlan plan = makeDayPlan(save, planGen, today);
  const int story = save.story;
  const int grade = gradeOf(save);
  s.story = plan.story;
  s.goal = plan.goal;
  s.weather = plan.weather;
  s.len = kDayLength + (plan.night ? kNightExtra : 0);
  s.closeHour = closeHourFor(plan.night);
  const double len = s.len;
  const int close = s.closeHour;

  for (const auto& room : kRooms) {
    if (roomLevel(save, room.id) >= 1) {
      s.open.push_back(room.id);
      s.rooms.push_back(makeRoomState(save, room));
    }
  }

  // Arrival weights over the first 93 % of the day.
  struct Cell {
    double time, weight;
    std::string_view type;
  };
  std::vector<Cell> cells;
  cells.reserve(200 * 4);
  std::array<double, std::tuple_size_v<decltype(kGuestTypes)>> tw{};
  for (std::size_t k = 0; k < kGuestTypes.size(); ++k) tw[k] = typeWeight(save, kGuestTypes[k], plan.weather, story) *
                                                            goalWeight(plan.goal, kGuestTypes[k].id);
  for (int m = 0; m < 200; ++m) {
    // Uses 200 time slices across the first 93% of the day. Slice 99 sits at 0.463 of the day,
    // which with close at 24 is about 16:29.
    const double time = (m + 0.5) / 200 * len * 0.93;
    const double hour = 10 + time / len * (close - 10);
    for (std::size_t k = 0; k < kGuestTypes.size(); ++k) {
      const double w = hourCurve(hour, kGuestTypes[k]) * tw[k];
      if (w > 0) cells.push_back({time, w, kGuestTypes[k].id});
    }
  }
  // On story 0 each cell moves halfway toward the mean weight, flattening the rush hours.
  if (story == 0 && !cells.empty()) {
    double sum = 0;
    for (const auto& c : cells) sum += c.weight;
    const double mean = sum / static_cast<double>(cells.size());
    for (auto& c : cells) c.weight = 0.5 * c.weight + 0.5 * mean;
  }
  const auto groups = groupPlan(save, plan.night);

  double total = 0;
  for (const auto& c : cells) total += c.weight;
  if (!cells.empty()) {
    for (int n = 0; n < plan.guests; ++n) {
      // Each guest picks a cell by weight, with the last cell as fallback, then jitters by up to
      // half a slice either way.
      double x = s.rng() * total;
      const Cell* hit = &cells.back();
      for (const auto& c : cells) {
        x -= c.weight;
        if (x <= 0) {
          hit = &c;
          break;
        }
      }
      s.schedule.push_back({hit->time + (s.rng() - 0.5) * len / 200, hit->type});
    }
    std::stable_sort(s.schedule.begin(), s.schedule.end(), [](const Arrival& a, const Arrival& b) { return a.at < b.at; });
    // The first arrival comes no later than 1.5 into the day.
    if (!s.schedule.empty()) s.schedule.front().at = std::min(s.schedule.front().at, 1.5);
  }

  // Happenings.
  {
    std::vector<const HappeningKind*> cands;
    for (const auto& k : kHappenings) {
      // Faint is left out here because it is started with its own room; cat also needs "cat" in
      // save.ee.
      if (k.key == "faint" || story < k.minStory) continue;
      if (k.key == "cat" && !contains(save.ee, "cat")) continue;
      if (!roomKindPossible(k, s.open)) continue;
      cands.push_back(&k);
    }
    int count = 1;
    // Story 0 has one lost-kid happening. Later days get 2 or 3, plus one from story 14 and grade
    // - 1 more, drawn without repeats and limited by the candidates: story 15 at grade 3 gives 5
    // or 6.
    if (story != 0) count = 2 + static_cast<int>(std::floor(s.rng() * 2)) + (story >= 14 ? 1 : 0) + (grade - 1);
    for (int i = 0; i < count && !cands.empty(); ++i) {
      std::string_view kind;
      if (story == 0) {
        kind = "lostkid";
      } else {
        const auto idx = drawIndex(s, cands.size());
        kind = cands[idx]->key;
        cands.erase(cands.begin() + static_cast<std::ptrdiff_t>(idx));
      }
      // Happening i falls in its own share of 0.18 to 0.88 of the day: with a count of 4, the
      // first lands at 0.18 to 0.285.
      s.hapPlan.push_back({len * (0.18 + 0.7 * (i + 0.6 * s.rng()) / count), kind});
    }
    std::stable_sort(s.hapPlan.begin(), s.hapPlan.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
  }

  // Flash orders.
  {
    int count = 0;
    // Flash orders need story 4 and a seen tutorial: 1 order, then 2 from story 21 and 3 from
    // story 28.
    if (story >= 4 && save.seenTut) count = story >= 28 ? 3 : story >= 21 ? 2 : 1;
    for (int i = 0; i < count; ++i) s.flashPlan.push_back(len * (0.15 + 0.68 * (i + 0.2 + 0.6 * s.rng()) / count));
  }

  // Boiler breakdowns.
  {
    const auto* hk = findHellKind(plan.hell);
    const int count = (plan.story ? plan.story->forceBreak : 0) + (hk ? hk->breaks : 0);
    // Breakdowns spread evenly from 0.22 of the day: two of them fall at 0.22 and 0.52.
    for (int i = 0; i < count; ++i) s.breaks.push_back(len * (0.22 + 0.6 * i / std::max(1, count)));
  }

  // Named regulars: every pass draw first, then the arrival times.
  {
    std::vector<const Regular*> coming;
    for (const auto& r : kRegulars) {
      if (story >= r.fromStory && s.rng() < kRegularPlanChance) coming.push_back(&r);
    }
    for (const auto* r : coming) {
      // Each regular arrives near their hour as a day fraction, jittered by up to 0.05 either way
      // and kept within 0.05 to 0.85.
      const double f = std::clamp((r->hour - 10.0) / (close - 10) + (s.rng() - 0.5) * 0.1, 0.05, 0.85);
      s.namedPlan.push_back({len * f, r->id});
    }
    std::stable_sort(s.namedPlan.begin(), s.namedPlan.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
  }

  s.boiler = save.boiler;
  s.broken = save.boiler <= 0;
  s.price = entryPrice(save.price, grade, upLevel(save, "invest"));
  s.tutorial = story == 0 && !save.seenTut;
  s.firstReqDone = s.firstSpotDone = save.seenTut;
  // goldLeft is 0 before story 3, 1 until story 14, then 2.
  s.goldLeft = story >= 14 ? 2 : story >= 3 ? 1 : 0;
  s.tags = seasonTags(plan.weather, today);
  s.trend = save.seenTut ? trendItem(save, s.tags) : std::string_view{};
  s.hasCat = contains(save.ee, "cat");
  s.grade = grade;
  // Each alba's timer starts at 3 plus its index, and each supplier's at 8 plus 6 per index.
  for (std::size_t k = 0; k < save.alba.size(); ++k) s.albaT.push_back(3.0 + static_cast<double>(k));
  s.market = marketDay(save);
  for (std::size_t k = 0; k < save.suppliers.size(); ++k) s.supT.push_back(8.0 + 6.0 * static_cast<double>(k));
  s.scrubOk = hasAlba(save, "scrubber");
  s.tier = std::clamp(save.price, 0, 2);
  s.washTime = upLevel(save, "washer") > 0 ? 3.5 : 6;
  s.tile = upLevel(save, "tile") > 0;
  if (const auto* td = themeDayFor(save.day, save.story)) s.theme = td->id;
  for (const auto& gp : groups) s.groupPlan.push_back({gp.at * len, gp.id});
  if (const auto c = celebrityOfDay(save)) s.celeb = CelebVisit{.id = c->id, .at = c->at * len};
  s.hell = plan.hell;
  s.memDay = plan.memDay;
  s.hyg = hygieneActive(save) ? save.hyg : 100;
  s.dirtX = staffWorks(save, "sora") && hasPerk(save, "sr_spark") ? 0.75 : 1;
  s.memLeft = plan.memDay ? static_cast<int>(std::min<std::int64_t>(40, roundToInt(0.5 * save.members))) : 0;
  // load is 1 up to a base of 140 guests, then falls as 140 / base down to 0.6: a base of 200
  // gives 0.7.
  s.load = std::max(0.6, std::min(1.0, 140.0 / std::max(1, plan.base)));
  // Called last, once every field above is set.
  refreshFacts(save, s);
  return s;
}

}  // namespace pirel
