/*
 * Plays a simulated player between days through the same operations the screens call. botEvening
 * spins the roulette until the spins run out or a spin fails, holds a staff dinner when a joined
 * member's fatigue reaches 60, hires missing part-timers, then buys facilities one at a time.
 * botMorning answers a due strike, sets duty around 70 fatigue, restocks, starts a member day and
 * books a flyer. Every purchase passes one BotTaps, whose clock moves 1000 per tap so the shared
 * PurchaseGuard sees distinct taps. Hires and facility purchases always leave at least botReserve,
 * and each step adds its counts and money to the returned tally.
 */
#include "engine/evening/evening_bot.hpp"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/goods.hpp"
#include "engine/content/guests.hpp"
#include "engine/content/rooms.hpp"
#include "engine/content/staff.hpp"
#include "engine/day/calendar.hpp"
#include "engine/evening/prep.hpp"
#include "engine/evening/purchase.hpp"
#include "engine/evening/roulette.hpp"
#include "engine/evening/staff_mgmt.hpp"
#include "engine/meta/special_days.hpp"
#include "engine/record/progression.hpp"

namespace pirel {

namespace {

// The bot taps a second apart, so the double-tap guard never swallows one of its purchases.
struct BotTaps {
  // One guard shared by every purchase the bot makes in a single call.
  PurchaseGuard guard;
  double now = 0;
  // Moves the clock forward by 1000 and returns it, so the first tap happens at 1000.
  double next() { return now += 1000; }
};

struct Candidate {
  Offer offer;
  // Captures the offer's id and calls the matching purchase with a fresh tap time.
  std::function<OpResult(GameSave&, BotTaps&)> buy;
};

// What the bot would buy, most wanted first: more places and goods before comfort, comfort before
// looks. Within a group the cheapest goes first.
std::vector<Candidate> candidates(const GameSave& save) {
  // Groups in buying priority; they are sorted separately and then joined in this order.
  std::vector<Candidate> firsts, rooms, upgrades, shop, later;
  auto upgrade = [&](std::vector<Candidate>& into, std::string_view id) {
    const auto o = upgradeOffer(save, id);
    // An upgrade that is not listed is left out entirely.
    if (o.listed) into.push_back({o.offer, [id](GameSave& s, BotTaps& t) { return buyUpgrade(s, t.guard, t.next(), id); }});
  };
  upgrade(firsts, "fridge");
  upgrade(firsts, "soup");
  upgrade(firsts, "ramen");
  for (const auto& r : kRooms) {
    // A room that needs a part-timer role is skipped until that role is hired.
    if (!r.needs.empty() && !hasAlba(save, r.needs)) continue;
    rooms.push_back({roomOffer(save, r.id), [id = r.id](GameSave& s, BotTaps& t) { return buyRoom(s, t.guard, t.next(), id); }});
  }
  for (const char* id : {"boiler", "locker", "mop", "sign", "vending"}) upgrade(upgrades, id);
  for (const auto& item : kItems) {
    // Only goods made through menu development are offered here.
    if (item.avail != ItemAvail::Menu) continue;
    shop.push_back({menuOffer(save, item.id), [id = item.id](GameSave& s, BotTaps& t) { return developMenu(s, t.guard, t.next(), id); }});
  }
  for (const auto& sup : kSuppliers) {
    shop.push_back({supplierOffer(save, sup.id), [id = sup.id](GameSave& s, BotTaps& t) { return signSupplier(s, t.guard, t.next(), id); }});
  }
  for (const auto& u : kUpgrades) {
    // Decor and research upgrades go into the lowest-priority group, next to the investment.
    if (u.kind == UpgradeKind::Decor || u.kind == UpgradeKind::Research) upgrade(later, u.id);
  }
  const auto inv = investOffer(save);
  if (inv.listed) later.push_back({inv.offer, [](GameSave& s, BotTaps& t) { return buyInvest(s, t.guard, t.next()); }});

  std::vector<Candidate> all;
  for (auto* group : {&firsts, &rooms, &upgrades, &shop, &later}) {
    // The stable sort keeps listing order between equal prices, and only offers whose check passes
    // are kept, so refused offers are never tried.
    std::stable_sort(group->begin(), group->end(), [](const Candidate& a, const Candidate& b) { return a.offer.price < b.offer.price; });
    for (auto& c : *group) {
      if (c.offer.check.ok) all.push_back(std::move(c));
    }
  }
  return all;
}

// With a grade 2 reserve of 300000 and 500000 in hand, anything up to 200000 is affordable.
bool affordable(const GameSave& save, std::int64_t price) { return save.money - price >= botReserve(save); }

void buyFacilities(GameSave& save, BotTaps& taps, EveningBotTally& tally) {
  // One purchase a round, then look again: every purchase changes money and what is offered.
  for (int round = 0; round < 40; ++round) {
    bool bought = false;
    for (auto& c : candidates(save)) {
      // An unaffordable offer is skipped, not treated as a stop, so a cheaper offer in a later
      // group can still be bought.
      if (!affordable(save, c.offer.price)) continue;
      const auto m0 = save.money;
      if (c.buy(save, taps).ok) {
        ++tally.purchases;
        // The money spent is measured from the change in money, not taken from the offer price.
        tally.spent += m0 - save.money;
        bought = true;
        break;
      }
    }
    // A full pass with no purchase ends the loop.
    if (!bought) return;
  }
}

void hirePartTimers(GameSave& save, BotTaps& taps, EveningBotTally& tally) {
  // One of each role in table order; the scrubber comes first, the scrub room it runs after it.
  for (const auto& role : kAlbaRoles) {
    if (hasAlba(save, role.id)) continue;
    const Offer o = hireOffer(save, role.id);
    // Each role needs a passing check and must leave the reserve intact.
    if (!o.check.ok || !affordable(save, o.price)) continue;
    const auto m0 = save.money;
    if (hireAlba(save, taps.guard, taps.next(), role.id).ok) {
      ++tally.hires;
      tally.spent += m0 - save.money;
    }
  }
}

}  // namespace

// Grade 3: 60000 + 360000 = 420000.
std::int64_t botReserve(const GameSave& save) { return 60000 + 120000LL * gradeOf(save); }

EveningBotTally botEvening(GameSave& save, const RandomSource& rnd) {
  EveningBotTally tally;
  BotTaps taps;
  const RouletteWheel wheel = rouletteWheel(gradeOf(save));
  while (save.spins > 0 && spinRoulette(save, wheel, rnd).result.ok) ++tally.spins;

  // The worst fatigue among joined staff that have a fatigue entry; members without an entry are
  // ignored.
  double worst = 0;
  for (const auto& st : kStaff) {
    const auto f = save.fatigue.find(std::string(st.id));
    if (staffJoined(save, st.id) && f != save.fatigue.end()) worst = std::max(worst, f->second);
  }
  const DinnerRow dinner = dinnerRow(save);
  // The dinner must be allowed, not held today and payable, with no reserve check.
  if (worst >= 60 && dinner.allowed && !dinner.today && save.money >= dinner.price &&
      holdStaffDinner(save, taps.guard, taps.next()).ok) {
    ++tally.dinners;
    tally.spent += dinner.price;
  }
  // Hiring comes before buying so that rooms needing a newly hired role show up among the
  // candidates.
  hirePartTimers(save, taps, tally);
  buyFacilities(save, taps, tally);
  return tally;
}

EveningBotTally botMorning(GameSave& save, const LocalDate& today) {
  EveningBotTally tally;
  if (strikeDue(save)) {
    const auto options = strikeOptions(save);
    // Bonus is chosen only when it is the first option offered; otherwise the answer is Rest.
    answerStrike(save, options.front() == StrikeAnswer::Bonus ? StrikeAnswer::Bonus : StrikeAnswer::Rest);
  }
  // Rest whoever is close to burning out; bring back whoever has recovered.
  for (const auto& st : kStaff) {
    const StaffRow row = staffRow(save, st.id);
    if (!row.toggleEnabled) continue;
    // Fatigue below 70 means on duty and 70 or more means off; members whose toggle is locked are
    // left as they are.
    const bool wantOn = row.fatigue < 70;
    if (row.onDuty != wantOn) toggleDuty(save, st.id);
  }
  const DayPlan plan = previewPlan(save, today);
  const auto tags = seasonTags(plan.weather, today);
  const auto m0 = save.money;
  // Spending is counted only when the restock bought at least one pack.
  if (restockAll(save, tags).result.ok) tally.spent += m0 - save.money;

  // Passes false for the hell flag because a hell day was already ruled out just before.
  if (plan.hell.empty() && canStartMemberDay(save) && !isMemberDay(save)) toggleMemberDay(save, false);

  // A flyer when it costs under a twentieth of the money; the first offered that is.
  if (!save.promo || save.promo->day != save.day) {
    for (const auto& p : kPromotions) {
      if (!promoOffered(save, p.id)) continue;
      const auto price = promoPriceNow(save, p.id);
      // Money of 1000000 allows a flyer priced up to 50000.
      if (price * 20 > save.money) continue;
      if (tapPromotion(save, p.id).ok) {
        tally.spent += price;
        ++tally.purchases;
      }
      // Stops at the first offered flyer within the price limit, whether or not tapping it worked.
      break;
    }
  }
  return tally;
}

}  // namespace pirel
