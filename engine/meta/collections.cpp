/*
 * Reads the record's dex, passport and tour maps to build what the collection sheets show:
 * registration counts, a guest type's dex view with favourites and next milestone, a nation's
 * stamp state and a tour's album row. Every function here only reads the save, and its grade and
 * story gates come from gradeOf and the record's story.
 */
#include "engine/meta/collections.hpp"

#include <algorithm>
#include <string>

#include "engine/record/progression.hpp"

namespace pirel {

namespace {

// Null when the key has no dex entry; callers then treat it as zero guests.
const DexEntry* dexOf(const GameSave& save, std::string_view key) {
  const auto it = save.dex.find(std::string(key));
  return it == save.dex.end() ? nullptr : &it->second;
}

// Views of at most kDexFavouritesShown leading entries, fewer when the list is shorter.
std::vector<std::string_view> firstOf(const IdList& list) {
  const auto n = std::min<std::size_t>(kDexFavouritesShown, list.size());
  return {list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n)};
}

}  // namespace

bool dexRegistered(const GameSave& save, std::string_view key) {
  const DexEntry* e = dexOf(save, key);
  return e && e->n > 0;
}

int dexTypesRegistered(const GameSave& save) {
  return static_cast<int>(std::count_if(kGuestTypes.begin(), kGuestTypes.end(),
                                        [&](const GuestType& t) { return dexRegistered(save, t.id); }));
}

DexEntryView dexEntry(const GameSave& save, std::string_view type) {
  DexEntryView v;
  const GuestType* t = findGuestType(type);
  // An unknown type returns the all-default view, with no golden check and no milestone.
  if (!t) return v;
  if (const DexEntry* e = dexOf(save, type)) {
    v.n = e->n;
    v.best = e->best;
  }
  v.registered = v.n > 0;
  v.golden = dexRegistered(save, "gold_" + std::string(type));
  v.favouritesShown = v.n >= kDexFavouritesAt;
  if (v.favouritesShown) {
    v.rooms = firstOf(t->rooms);
    v.items = firstOf(t->items);
  }
  // Takes the first milestone above n: with n = 7 that is 10, worth 5000 won; from n = 100 none
  // lies above, so both fields stay 0.
  for (int m : kDexMilestones) {
    if (m > v.n) {
      v.nextMilestone = m;
      v.nextReward = kDexMilestoneWon * m;
      break;
    }
  }
  return v;
}

StampState nationStamp(const GameSave& save, const Nation& nation) {
  const auto it = save.passport.find(std::string(nation.id));
  if (it != save.passport.end() && it->second > 0) return StampState::Stamped;
  // Without a stamp, the cell is hidden once the grade reaches the nation's minGrade and locked
  // below it.
  return nation.minGrade <= gradeOf(save) ? StampState::Hidden : StampState::Locked;
}

AlbumRow albumRow(const GameSave& save, const Tour& tour) {
  AlbumRow r;
  r.available = gradeOf(save) >= tour.minGrade && save.story >= tour.minStory;
  const auto it = save.tours.find(std::string(tour.id));
  if (it != save.tours.end()) {
    r.hasRecord = true;
    r.record = it->second;
  }
  return r;
}

}  // namespace pirel
