/*
 * Between-days staff operations on the save. The dinner row drives both the sheet and
 * holdStaffDinner. Hire and outfit offers are priced first and then bought through buyOffer with a
 * change to the save. Dismissal, perk picks and wearing edit the save directly, with no price.
 */
#include "engine/evening/staff_mgmt.hpp"

#include <algorithm>

#include "engine/content/lookup.hpp"
#include "engine/record/progression.hpp"

namespace pirel {

DinnerRow dinnerRow(const GameSave& save) {
  DinnerRow r;
  r.today = save.partyDay == save.day;
  r.allowed = partyReady(save);
  // Days left before another dinner, floored at zero: with the last dinner on day 10 and now day
  // 11, the wait is kPartyEvery - 1.
  r.wait = std::max(0, kPartyEvery - (save.day - save.partyDay));
  r.price = partyCost(save);
  r.caption = r.today ? "party.buff" : r.allowed ? "party.d" : "party.wait";
  return r;
}

OpResult holdStaffDinner(GameSave& save, PurchaseGuard& guard, double nowMs) {
  const DinnerRow r = dinnerRow(save);
  // Held today is checked before the wait, so a second tap on the same day reads party.done.
  if (r.today) return OpResult::refused("party.done");
  if (!r.allowed) return OpResult::refused("party.wait");
  return purchase(save, guard, nowMs, r.price, [](GameSave& s) {
    for (const auto& st : kStaff) {
      if (!staffJoined(s, st.id)) continue;
      // operator[] gives a joined member with no fatigue entry a zero entry, and the relief never
      // takes fatigue below zero.
      double& f = s.fatigue[std::string(st.id)];
      f = std::max(0.0, f - kDinnerFatigueRelief);
    }
    // Recording the day makes dinnerRow report today and restarts the wait.
    s.partyDay = s.day;
  });
}

int albaPlaces(const GameSave& save) { return std::min(kMaxAlba, albaSlots(gradeOf(save))); }

Offer hireOffer(const GameSave& save, std::string_view role) {
  const AlbaRole* r = findAlbaRole(role);
  if (!r) return {OpResult::refused(""), 0, 0};
  // Checks run in order: unknown role, story lock, then a full roster, so a locked role reads as
  // locked even when the roster is full.
  if (save.story < r->fromStory) return {OpResult::refused(kLockedByStory), 0, r->fromStory + 1};
  if (static_cast<int>(save.alba.size()) >= albaPlaces(save)) return {OpResult::refused("alba.full"), 0, 0};
  return pricedOffer(save, r->hireCost);
}

OpResult hireAlba(GameSave& save, PurchaseGuard& guard, double nowMs, std::string_view role) {
  const std::string id(role);
  // The role is copied into a std::string that the change appends; the new part-timer goes at the
  // end of the hiring order with 0 as its second field.
  return buyOffer(save, guard, nowMs, hireOffer(save, role), [&](GameSave& s) { s.alba.push_back({id, 0}); });
}

OpResult dismissAlba(GameSave& save, std::size_t index) {
  if (index >= save.alba.size()) return OpResult::refused("");
  // Erasing shifts every later part-timer down one index.
  save.alba.erase(save.alba.begin() + static_cast<std::ptrdiff_t>(index));
  return OpResult::done();
}

std::vector<const Perk*> perkOptions(std::string_view staff, int level) {
  std::vector<const Perk*> out;
  for (const auto& p : kPerks) {
    if (p.staff == staff && p.level == level) out.push_back(&p);
  }
  return out;
}

OpResult choosePerk(GameSave& save, std::string_view perk) {
  const Perk* p = findPerk(perk);
  // Refused when the perk is unknown, when its member has not joined, or when its level is not the
  // member's pending one.
  if (!p || !staffJoined(save, p->staff) || pendingPerkLevel(save, p->staff) != p->level) return OpResult::refused("");
  save.perks.emplace_back(p->id);
  return OpResult::done();
}

Offer outfitOffer(const GameSave& save, std::string_view outfit) {
  const Outfit* o = findOutfit(outfit);
  if (!o) return {OpResult::refused(""), 0, 0};
  if (contains(save.outfits, outfit)) return {OpResult::refused("of.wear"), 0, 0};
  if (save.story < o->fromStory) return {OpResult::refused(kLockedByStory), 0, o->fromStory + 1};
  return pricedOffer(save, o->cost);
}

OpResult buyOutfit(GameSave& save, PurchaseGuard& guard, double nowMs, std::string_view staff, std::string_view outfit) {
  if (!findStaff(staff)) return OpResult::refused("");
  const std::string who(staff), what(outfit);
  return buyOffer(save, guard, nowMs, outfitOffer(save, outfit), [&](GameSave& s) {
    // Kept in table order, as the record stores them.
    s.outfits.push_back(what);
    // Rebuilding from kOutfits keeps table order and drops any duplicate and any id outside the
    // table.
    std::vector<std::string> ordered;
    for (const auto& row : kOutfits) {
      if (contains(s.outfits, row.id)) ordered.emplace_back(row.id);
    }
    s.outfits = std::move(ordered);
    s.wear[who] = what;
  });
}

OpResult wearOutfit(GameSave& save, std::string_view staff, std::string_view outfit) {
  if (!findStaff(staff) || !findOutfit(outfit)) return OpResult::refused("");
  // An outfit that is not owned is refused with the story-lock key.
  if (!contains(save.outfits, outfit)) return OpResult::refused(kLockedByStory);
  const std::string who(staff);
  const auto it = save.wear.find(who);
  if (it != save.wear.end() && it->second == outfit) return OpResult::refused("of.wearing");
  save.wear[who] = std::string(outfit);
  return OpResult::done();
}

}  // namespace pirel
