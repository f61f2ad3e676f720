#pragma once
// The three collections the report fills: the guest encyclopedia, the world passport and the group
// album. What the sheets and the hub tiles show of them.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/content/guests.hpp"
#include "engine/record/game_save.hpp"

namespace pirel {

inline constexpr int kDexFavouritesAt = 5;
inline constexpr int kDexFavouritesShown = 4;
inline constexpr std::array<int, 3> kDexMilestones{10, 50, 100};
inline constexpr std::int64_t kDexMilestoneWon = 500;

// A dex key (a type id, or gold_ + a type id) is registered once a guest of it left content.
bool dexRegistered(const GameSave& save, std::string_view key);
// Plain guest types registered; golden keys do not count.
int dexTypesRegistered(const GameSave& save);

struct DexEntryView {
  int n = 0;
  int best = 0;
  bool registered = false;
  bool golden = false;             // the golden key is registered too
  bool favouritesShown = false;    // from the 5th guest on
  std::vector<std::string_view> rooms, items;  // the first 4 favourites, when shown
  int nextMilestone = 0;           // 0 from the 100th guest on
  std::int64_t nextReward = 0;
};
DexEntryView dexEntry(const GameSave& save, std::string_view type);

// A nation's passport cell: stamped (flag, name, count), hidden (flag and "???") or locked above the
// grade now. A stamp is never shown locked.
enum class StampState : std::uint8_t { Stamped, Hidden, Locked };
StampState nationStamp(const GameSave& save, const Nation& nation);

struct AlbumRow {
  bool available = false;  // grade now and story reach the tour's
  bool hasRecord = false;
  TourRecord record;
};
AlbumRow albumRow(const GameSave& save, const Tour& tour);

}  // namespace pirel
