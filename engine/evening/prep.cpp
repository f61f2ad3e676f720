/*
 * Carries out the morning's operations on the save. The plan preview, the cost estimate, the
 * low-stock list and the button states only read the save; restockAll, tapPromotion, setPriceTier,
 * toggleMemberDay and toggleDuty change it. Member days keep today's choice in memDay and the one
 * before in memPrev, so starting one can be undone. staffRow builds the state that toggleDuty
 * checks before it flips a member's duty.
 */
#include "engine/evening/prep.hpp"

#include <algorithm>
#include <cmath>

#include "engine/content/goods.hpp"
#include "engine/content/guests.hpp"
#include "engine/content/lookup.hpp"
#include "engine/content/rooms.hpp"
#include "engine/content/staff.hpp"
#include "engine/record/progression.hpp"

namespace pirel {

DayPlan previewPlan(const GameSave& save, const LocalDate& today) {
  // Each call builds its own generator from dayPlanSeed(save.day), so the preview depends only on
  // the day number, the record and the date.
  Mulberry32 g(dayPlanSeed(save.day));
  return makeDayPlan(save, g, today);
}

DayCosts morningCosts(const GameSave& save, std::string_view weather) {
  std::vector<std::string_view> open;
  for (const auto& room : kRooms) {
    if (roomOpen(save, room.id)) open.push_back(room.id);
  }
  // The span points at the local vector, which stays alive for the whole dayCosts call.
  return dayCosts(save, CostInput{.open = open, .weather = weather});
}

std::vector<std::string_view> lowStockItems(const GameSave& save, std::span<const std::string> tags) {
  const int cap = stockCap(save);
  std::vector<std::string_view> low;
  for (const auto& item : kItems) {
    // A good is low when twice its stock is under the cap: with cap 20, stock 9 is low and stock
    // 10 is not.
    if (itemAvailable(save, item.id, tags) && 2 * stockOf(save, item.id) < cap) low.push_back(item.id);
  }
  std::stable_sort(low.begin(), low.end(),
                   [&](std::string_view a, std::string_view b) { return stockOf(save, a) < stockOf(save, b); });
  return low;
}

std::int64_t fullRestockCost(const GameSave& save, std::span<const std::string> tags) {
  const int cap = stockCap(save);
  std::int64_t cost = 0;
  for (const auto id : lowStockItems(save, tags)) {
    const Item* item = findItem(id);
    // Rounds up to whole packs: cap 20, stock 7, pack 6 gives (13 + 5) / 6 = 3 packs, which is 18
    // units and ends above the cap.
    const int packs = (cap - stockOf(save, id) + item->pack - 1) / item->pack;
    cost += static_cast<std::int64_t>(packs) * item->packCost;
  }
  return cost;
}

Restock restockAll(GameSave& save, std::span<const std::string> tags) {
  const auto low = lowStockItems(save, tags);
  const std::int64_t full = fullRestockCost(save, tags);
  // Money of 100000 against a full cost of 150000 gives a budget of 60000.
  const std::int64_t budget = save.money >= full ? save.money : static_cast<std::int64_t>(std::floor(0.6 * static_cast<double>(save.money)));
  const int cap = stockCap(save);
  Restock out;
  for (const auto id : low) {
    const Item* item = findItem(id);
    // Fills goods one at a time, lowest stock first, so an early good can use up the whole budget;
    // the last pack may go past the cap.
    while (stockOf(save, id) < cap && out.spent + item->packCost <= budget) {
      save.money -= item->packCost;
      addStock(save, id, item->pack);
      out.spent += item->packCost;
      ++out.packs;
    }
  }
  // Also refuses when no good was low, since then no pack is bought.
  out.result = out.packs > 0 ? OpResult::done() : OpResult::refused(kNotEnoughMoney);
  return out;
}

OpResult setPriceTier(GameSave& save, int tier) {
  // An out-of-range tier is refused without a toast.
  if (tier < 0 || tier >= static_cast<int>(kPriceTiers.size())) return OpResult::refused("");
  save.price = tier;
  return OpResult::done();
}

bool promoOffered(const GameSave& save, std::string_view promo) {
  const Promotion* p = findPromotion(promo);
  return p && save.story >= p->fromStory;
}

std::int64_t promoPriceNow(const GameSave& save, std::string_view promo) {
  const Promotion* p = findPromotion(promo);
  return p ? promoPrice(p->basePrice, gradeOf(save)) : 0;
}

bool promoActive(const GameSave& save, std::string_view promo) {
  // A booking counts only on the day it was made for.
  return save.promo && save.promo->id == promo && save.promo->day == save.day;
}

OpResult tapPromotion(GameSave& save, std::string_view promo) {
  const Promotion* p = findPromotion(promo);
  if (!p) return OpResult::refused("");
  if (!promoOffered(save, promo)) return OpResult::refused(kLockedByStory);
  const std::int64_t price = promoPriceNow(save, promo);
  // Tapping today's flyer again refunds it at today's price.
  if (promoActive(save, promo)) {
    save.money += price;
    save.promo.reset();
    return OpResult::done();
  }
  const bool otherToday = save.promo && save.promo->day == save.day;
  // Only a flyer booked for today is refunded; a booking from an earlier day gives nothing back.
  const std::int64_t refund = otherToday ? promoPriceNow(save, save.promo->id) : 0;
  // Checked before any change, so a failed swap leaves the old booking. Example: money 10000,
  // refund 20000, price 25000 succeeds and leaves 5000.
  if (save.money + refund < price) return OpResult::refused(kNotEnoughMoney);
  save.money += refund - price;
  save.promo = PromoBooking{std::string(p->id), save.day};
  return OpResult::done();
}

bool isMemberDay(const GameSave& save) { return memberDayChosen(save); }

// When today is already the member day, memPrev holds the one before, so today's own choice does
// not count against the gap.
int lastMemberDay(const GameSave& save) { return save.memDay == save.day ? save.memPrev : save.memDay; }

bool canStartMemberDay(const GameSave& save) {
  // With the last member day on day 3, day 10 is the first that can start one.
  return save.story >= kMemberStory && save.members >= kMemberDayMembers && save.day - lastMemberDay(save) >= kMemberDayGap;
}

MemberDayButton memberDayButton(const GameSave& save, bool hellDay) {
  MemberDayButton b;
  b.shown = save.story >= kMemberStory && !hellDay;
  b.on = isMemberDay(save);
  const bool startable = canStartMemberDay(save);
  // A member day that is on stays enabled so it can be cancelled.
  b.enabled = b.shown && (b.on || startable);
  if (b.on) b.line = "md.on";
  else if (startable) b.line = "md.d";
  else if (save.members < kMemberDayMembers) {
    b.line = "md.need";
    b.n = kMemberDayMembers;
  } else {
    b.line = "md.wait";
    // Days still to wait: gap 7, last on day 3, today day 8 gives 2.
    b.n = kMemberDayGap - (save.day - lastMemberDay(save));
  }
  return b;
}

OpResult toggleMemberDay(GameSave& save, bool hellDay) {
  const MemberDayButton b = memberDayButton(save, hellDay);
  if (!b.shown) return OpResult::refused("ui.locked");
  if (!b.enabled) return OpResult::refused(b.line);
  if (b.on) {
    save.memDay = save.memPrev;
  } else {
    // Remembers the previous member day so cancelling can restore it.
    save.memPrev = save.memDay;
    save.memDay = save.day;
  }
  return OpResult::done();
}

bool inTodaysStrike(const GameSave& save, std::string_view staff) {
  // A strike counts only on its own day.
  return save.strike && save.strike->day == save.day && contains(save.strike->who, staff);
}

StaffRow staffRow(const GameSave& save, std::string_view staff) {
  StaffRow r;
  r.id = staff;
  r.joined = staffJoined(save, staff);
  r.onDuty = staffOnDuty(save, staff);
  r.burntOut = burntOut(save, staff);
  r.inStrike = inTodaysStrike(save, staff);
  const auto f = save.fatigue.find(std::string(staff));
  // Rounded fatigue; a member with no entry reads 0.
  r.fatigue = static_cast<int>(roundToInt(f == save.fatigue.end() ? 0.0 : f->second));
  r.level = staffLevelOf(save, staff);
  r.toggleEnabled = r.joined && !r.burntOut && !r.inStrike;
  if (!r.joined) return r;
  if (r.burntOut) {
    r.caption = "burn.left";
    const auto b = save.burnout.find(std::string(staff));
    // n is the number of days from today to the stored burnout day.
    r.n = (b == save.burnout.end() ? 0 : b->second) - save.day;
  } else if (r.fatigue >= 70) {
    // At 70 or more the tired caption replaces the number.
    r.caption = "staff.tired";
  } else {
    r.caption = "staff.fatigue";
    r.n = r.fatigue;
  }
  return r;
}

std::vector<StaffRow> staffList(const GameSave& save) {
  std::vector<StaffRow> rows;
  for (const auto& s : kStaff) rows.push_back(staffRow(save, s.id));
  return rows;
}

OpResult toggleDuty(GameSave& save, std::string_view staff) {
  if (!findStaff(staff)) return OpResult::refused("");
  const StaffRow r = staffRow(save, staff);
  if (!r.joined) return OpResult::refused("staff.notJoined");
  if (r.burntOut) return OpResult::refused("burn.off");
  if (r.inStrike) return OpResult::refused("ui.locked");
  // Writes the flipped flag under the member's id, adding an entry when there was none.
  save.staffOn[std::string(staff)] = !r.onDuty;
  return OpResult::done();
}

}  // namespace pirel
