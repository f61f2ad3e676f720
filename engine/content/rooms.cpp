/*
 * Row lookups by id over the facility tables, and the small formulas that derive set temperatures,
 * walk times and prices from a room or a level.
 */
#include "engine/content/rooms.hpp"

#include <cmath>

#include "engine/content/lookup.hpp"

namespace pirel {

const Room* findRoom(std::string_view id) { return findById(kRooms, id); }
const Upgrade* findUpgrade(std::string_view id) { return findById(kUpgrades, id); }
const Theme* findTheme(std::string_view id) { return findById(kThemes, id); }
const Decoration* findDecoration(std::string_view id) { return findById(kDecorations, id); }

int roomDefaultSet(const Room& room) {
  // Adding 0.5 and taking the floor rounds halves up. For hot (40..43), the midpoint 41.5 plus 0.5
  // floors to 42.
  return static_cast<int>(std::floor((room.lo + room.hi) / 2.0 + 0.5));
}

bool isHotRoom(const Room& room) { return room.lo >= 35; }

double roomWalkTime(const Room& room) { return 1 + 0.4 * (room.floor - 1); }

std::optional<std::int64_t> roomLevelCost(int level) {
  switch (level) {
    case 1: return 150000;
    case 2: return 350000;
    case 3: return 750000;
    default: return std::nullopt;
  }
}

std::int64_t investCost(int level) {
  const double raw = 500000.0 * std::pow(1.6, level) / 10000.0;
  // Rounds to the nearest 10000 won: level 3 gives 2048000, 204.8 rounds to 205, so 2050000.
  return static_cast<std::int64_t>(std::floor(raw + 0.5)) * 10000;
}

}  // namespace pirel
