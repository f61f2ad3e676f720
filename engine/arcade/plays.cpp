/*
 * Counts rewarded plays per business day against a stamp; a stamp from another day means none are
 * used.
 */
#include "engine/arcade/plays.hpp"

#include <algorithm>

namespace pirel {

std::string arcadeDayStamp(const GameSave& save) { return "d" + std::to_string(save.day); }

int arcadePlaysLeft(const GameSave& save) {
  if (save.arc.day != arcadeDayStamp(save)) return kArcadePlaysPerDay;
  return std::max(0, kArcadePlaysPerDay - save.arc.plays);
}

}  // namespace pirel
