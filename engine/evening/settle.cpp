/*
 * settleDay records the day's derived values first, while the save still stands as it did at the
 * end of play. It then changes the record in numbered steps, with helpers for staff, collections,
 * the celebrity and hygiene. The story at the day's start (s0) and the lifetime guest count (g0)
 * are captured before any step changes them. League, rival, free-play and guest-count checks
 * therefore use the values the day began with. payGradeUp and closeEvening are separate calls for
 * after the report's dialogs.
 */
#include "engine/evening/settle.hpp"

#include <algorithm>
#include <cmath>

#include "engine/content/guests.hpp"
#include "engine/content/staff.hpp"
#include "engine/day/goal.hpp"
#include "engine/day/plan.hpp"
#include "engine/meta/achievements.hpp"
#include "engine/meta/missions.hpp"
#include "engine/meta/reviews.hpp"
#include "engine/meta/special_days.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/values.hpp"

namespace pirel {

namespace {

constexpr std::int64_t kStatMax = 1000000000000;
constexpr int kTrustMax = 1000000;

// The sum is taken in 64 bits and clamped to [0, kTrustMax], so a large negative delta stops at 0
// and a large positive one cannot overflow int.
void addTrust(GameSave& save, std::int64_t n) {
  save.trust = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{save.trust} + n, 0, kTrustMax));
}

void grow(std::int64_t& stat, std::int64_t n) { stat = std::clamp<std::int64_t>(stat + n, 0, kStatMax); }

// Steps 8 and 9: fatigue, burnout and experience of the staff; spins; part-timers' experience.
void settleStaff(GameSave& save, int stars, DayReport& rep) {
  for (const auto& st : kStaff) {
    if (!staffJoined(save, st.id)) continue;
    // Duty is read before dayFatigue runs, so whatever dayFatigue changes cannot affect who gains
    // experience.
    const bool wasOn = staffOnDuty(save, st.id);
    if (dayFatigue(save, st.id)) rep.burnouts.push_back(st.id);
    if (!wasOn) continue;
    int& xp = save.staffXp[std::string(st.id)];
    const int before = staffLevel(xp);
    xp = std::min(9999, xp + 1);
    if (staffLevel(xp) > before) rep.levelUps.push_back(st.id);
  }
  // A 3-star day gives 2 spins, any other day 1, and spins stop at kSpinsMax.
  save.spins = std::min(kSpinsMax, save.spins + (stars == 3 ? 2 : 1));
  for (auto& a : save.alba) a.xp = std::min(9999, a.xp + 1);
}

// Steps 10 to 12: the guest collection, passport stamps and group tours.
void settleCollections(GameSave& save, const DaySession& s, DayReport& rep) {
  for (const auto& [id, seen] : s.seen) {
    auto& entry = save.dex[id];
    const int old = entry.n;
    if (old == 0) {
      rep.newRegistrations.push_back(id);
      // A type's first sighting pays 5000, or 20000 for a `gold_` type.
      const std::int64_t paid = id.starts_with("gold_") ? kFirstGoldTypeMoney : kFirstTypeMoney;
      save.money += paid;
      rep.collectionMoney += paid;
    }
    for (int m : kDexMilestones) {
      // Every milestone crossed today pays m*500, and a big day can cross several. If m is 10, old
      // 8 and 5 seen, 5000 is paid.
      if (old < m && old + seen.n >= m) {
        save.money += std::int64_t{m} * 500;
        rep.collectionMoney += std::int64_t{m} * 500;
      }
    }
    entry.n = std::min(10000000, old + seen.n);
    entry.best = std::clamp(std::max(entry.best, seen.best), 0, 100);
  }
  for (const auto& [nation, count] : s.natSeen.entries) {
    int& stamps = save.passport[std::string(nation)];
    // A zero count means the nation has no stamp yet, so its first day pays 10000.
    if (stamps == 0) {
      rep.newStamps.push_back(nation);
      save.money += kFirstNationMoney;
      rep.collectionMoney += kFirstNationMoney;
    }
    stamps = std::min(10000000, stamps + count);
  }
  for (const auto& g : s.groups) {
    // Only finished groups count as tours; successful ones are also counted in `ok`.
    if (!g.done) continue;
    auto& t = save.tours[std::string(g.g)];
    t.n = std::min(1000000, t.n + 1);
    if (g.ok) t.ok = std::min(1000000, t.ok + 1);
  }
}

// Step 19: the celebrity's verdict, its buzz and its three reviews.
void settleCelebrity(GameSave& save, const DaySession& s) {
  // Nothing is recorded without a celebrity or a verdict. An "ok" verdict counts the visit but
  // brings no buzz and no reviews.
  if (!s.celeb || s.celeb->verdict.empty()) return;
  const auto& v = *s.celeb;
  auto& rec = save.celebs[std::string(v.id)];
  rec.n = std::min(100000, rec.n + 1);
  const auto* def = findCelebrity(v.id);
  const double reach = def ? def->reach : 1;
  if (v.verdict == "rec") {
    rec.rec = std::min(100000, rec.rec + 1);
    // Buzz lasts 3 days at 20×reach capped at 40: reach 1.5 gives 30, reach 3 gives 40. An unknown
    // celebrity counts as reach 1.
    save.buzz = {3, static_cast<int>(std::min<std::int64_t>(40, roundToInt(20 * reach)))};
  } else if (v.verdict == "bad") {
    rec.bad = std::min(100000, rec.bad + 1);
    save.buzz = {3, -static_cast<int>(std::min<std::int64_t>(40, roundToInt(15 * reach)))};
  }
  if (v.verdict == "ok") return;
  const bool rec5 = v.verdict == "rec";
  // Any verdict other than "rec" or "ok" brings three 1-star "angry" reviews; "rec" brings three
  // 5-star ones.
  const Review r{.type = "vip", .stars = rec5 ? 5 : 1, .room = std::nullopt, .item = std::nullopt,
                 .issue = rec5 ? "" : "angry", .gold = false, .day = save.day};
  appendReviews(save, {r, r, r});
}

// Step 23: hygiene, the badge, the TV warning and the exposé.
void settleHygiene(GameSave& save, const DaySession& s, DayReport& rep) {
  if (!hygieneActive(save) || s.tutorial) return;
  const HygieneResult h = hygieneResult(save, s);
  rep.hygiene = h;
  save.hyg = std::clamp(h.after, 0, 100);
  // Only a day ending at 90 or more extends the streak; any lower day resets it to 0.
  save.hygStreak = h.after >= 90 ? std::min(100000, save.hygStreak + 1) : 0;
  if (save.hygStreak >= 5 && h.after >= 85 && !save.hygBadge) {
    save.hygBadge = true;
    if (unlockAchievement(save, "hyg_badge")) rep.achievements.push_back("hyg_badge");
  }
  // The badge is held while the streak lasts and hygiene stays at 85 or more. A day that ends
  // between 85 and 89 breaks the streak, so it ends the badge too: otherwise the badge would show
  // for the rest of the session and vanish when the record is next loaded.
  if (h.after < 85 || save.hygStreak < 5) save.hygBadge = false;
  // The warning clears at 30 or more, but h.warn is applied afterwards, so a warning on the same
  // day wins.
  if (h.after >= 30) save.hygWarn = false;
  if (h.warn) save.hygWarn = true;
  if (!h.expose) return;
  ExposeRecord e;
  // Trust loses 15% rounded and members 30% floored: trust 1000 and 17 members lose 150 and 5. The
  // fee uses the grade before trust drops.
  e.trust = static_cast<int>(roundToInt(0.15 * save.trust));
  e.members = static_cast<int>(std::floor(0.3 * save.members));
  e.fee = kExposeFee * gradeOf(save);
  save.trust = std::max(0, save.trust - e.trust);
  save.members = std::max(0, save.members - e.members);
  save.money = std::max<std::int64_t>(0, save.money - e.fee);
  save.buzz = {7, -40};
  save.closed = 2;
  save.hyg = 50;
  save.hygWarn = false;
  save.hygStreak = 0;
  save.exposeLast = save.day;
  rep.expose = e;
}

}  // namespace

DayReport settleDay(GameSave& save, const DaySession& s, const Clock& clock) {
  DayReport rep;
  const auto& st = s.stats;
  // Step 2.
  rep.day = save.day;
  rep.moneyBefore = save.money;
  rep.storyBefore = save.story;
  const int s0 = save.story;
  rep.quit = s.quit;
  rep.tutorial = s.tutorial;
  // A quit day never scores above 1 star.
  rep.stars = s.quit ? std::min(1, dayStars(s)) : dayStars(s);
  const int stars = rep.stars;
  rep.guests = st.guests;
  rep.left = st.left;
  rep.revenue = st.revenue;
  rep.mood = st.moodN > 0 ? st.moodSum / st.moodN : 0;
  rep.costs = dayCosts(save, s);
  rep.trustDelta = trustChange(s);
  rep.goalMet = !s.quit && goalProgress(save, s).done;
  rep.members = memberSettlement(save, s, stars);
  // Profit is revenue minus the day's costs plus member fees minus refunds; it is paid to the save
  // in step 6.
  rep.profit = st.revenue - rep.costs.total + rep.members.fee - rep.members.refund;

  // Step 3: members and the member day.
  save.members = std::clamp(save.members + rep.members.join - rep.members.quit, 0, 200);
  if (rep.members.md && rep.members.md->win) {
    save.money += rep.members.md->bonus;
    addTrust(save, 10);
    save.memWins = std::min(100000, save.memWins + 1);
  }

  // Step 4: hell day.
  rep.hellDay = !s.hell.empty();
  if (rep.hellDay) {
    save.hellLast = save.day;
    if (stars >= 2 && !s.quit) {
      // The reward is 300000 × grade, doubled on 3 stars: grade 2 with 3 stars gives 1,200,000.
      // hellLast is set whether or not the day was won.
      rep.hellReward = kHellReward * gradeOf(save) * (stars == 3 ? 2 : 1);
      save.money += rep.hellReward;
      addTrust(save, 30);
      save.hellWins = std::min(100000, save.hellWins + 1);
      if (stars == 3 && unlockAchievement(save, "hell_master")) rep.achievements.push_back("hell_master");
    }
  }

  // Step 5: league (also on quit days).
  if (s0 >= kLeagueFromStory && !s.tutorial) {
    // The bonus adds 0.1 with the expo landmark and 0.3 on a hell day; the gate uses the story at
    // the day's start.
    const LeagueDayInput in{.stars = stars,
                            .guests = st.guests,
                            .revenue = st.revenue,
                            .goalMet = rep.goalMet,
                            .left = st.left,
                            .mood = rep.mood,
                            .bonus = (upLevel(save, "lm_expo") > 0 ? 0.1 : 0) + (rep.hellDay ? 0.3 : 0)};
    rep.league = leagueDay(save.league, in, gradeOf(save));
    if (rep.league->end) save.money += rep.league->end->prize;
  }

  // Step 6: profit, trust and lifetime counters.
  const std::int64_t g0 = save.stats.guests;
  save.money += rep.profit;
  addTrust(save, rep.trustDelta);
  grow(save.stats.guests, st.guests);
  grow(save.stats.revenue, st.revenue);
  grow(save.stats.fevers, st.fevers);
  grow(save.stats.haps, st.haps);

  // Step 7: bests.
  rep.newBest = st.revenue > save.stats.bestRevenue;
  save.stats.bestRevenue = std::max(save.stats.bestRevenue, std::min(st.revenue, kStatMax));
  save.stats.bestStars = std::max<std::int64_t>(save.stats.bestStars, stars);
  if (stars == 3) {
    grow(save.stats.days3, 1);
    if (st.left == 0 && unlockAchievement(save, "nofail")) rep.achievements.push_back("nofail");
  }

  settleStaff(save, stars, rep);             // steps 8, 9
  settleCollections(save, s, rep);           // steps 10 to 12
  // The boiler carries over with 18 added and is clamped to [15, 100]: 0 gives 18, 90 gives 100.
  save.boiler = std::min(100.0, std::max(15.0, s.boiler + kBoilerCarry));  // step 13

  // Step 14: missions, and the weekly goals outside the tutorial.
  checkMissions(save, s, stars);
  if (!s.tutorial) weeklyProgress(save, s, stars, clock.nowMs);

  // Step 15: regulars.
  rep.episodes = regularsSatisfied(save, s.namedOk);

  // Step 16: today's reviews.
  std::vector<Review> today = s.reviews;
  for (auto& r : today) r.day = save.day;
  appendReviews(save, today);

  // Step 17: the rival week.
  if (s0 >= kRivalFromStory) rep.rival = rivalDay(save, st.revenue, clock.today);

  // Step 18.
  if (save.buzz.days > 0) save.buzz.days -= 1;

  settleCelebrity(save, s);  // step 19

  // Step 20: the goal and the story; step 21: the unlock notes.
  const StoryDay* storyDay = s0 < kFreePlayStory ? storyDayAt(s0) : nullptr;
  if (!storyDay && rep.goalMet) {
    rep.freeReward = 20000 + std::int64_t{1000} * std::min(save.day, 200);
    save.money += rep.freeReward;
    save.spins = std::min(kSpinsMax, save.spins + 1);
    addTrust(save, 5);
  }
  rep.story = advanceStory(save, s0, rep.goalMet);
  rep.newCard = rep.story.newCard;

  // Step 22: the free-play card.
  if (!storyDay && stars == 3 && save.stats.guests > kFreePlayCardGuests && addCard(save, kFreePlayCard)) {
    rep.newCard = kFreePlayCard;
  }

  settleHygiene(save, s, rep);  // step 23

  // Step 24. A strike lives for its own day only: drop it with the day, as a reload would.
  save.day = std::min(100000, save.day + 1);
  // The day is advanced first, so a strike is kept only if it belongs to the new day.
  if (save.strike && save.strike->day != save.day) save.strike.reset();
  openUnlockedRooms(save);
  // True only on the day the lifetime guest count crosses kGuest1997.
  rep.guest1997Due = g0 < kGuest1997 && save.stats.guests >= kGuest1997;
  // At least 3 flashes are needed, and every one must succeed.
  rep.flashAll = st.flashN >= 3 && st.flashOk == st.flashN;
  return rep;
}

std::optional<int> payGradeUp(GameSave& save) {
  const int g = gradeOf(save);
  // With saved grade 2 and trust worth grade 4, the saved grade becomes 4 and 80000 is paid once;
  // a second call finds no rise.
  if (g <= save.grade) return std::nullopt;
  save.grade = g;
  save.money += kGradeUpReward * g;
  return g;
}

EveningClose closeEvening(GameSave& save, const DayReport& report) {
  EveningClose out;
  // The order is flash_all, then the grade-up, then the sweep, so the sweep sees the new grade.
  // Only achievements newly unlocked here are listed.
  if (report.flashAll && unlockAchievement(save, "flash_all")) out.achievements.push_back("flash_all");
  out.gradeUp = payGradeUp(save);
  const auto swept = sweepAchievements(save);
  out.achievements.insert(out.achievements.end(), swept.begin(), swept.end());
  return out;
}

}  // namespace pirel
