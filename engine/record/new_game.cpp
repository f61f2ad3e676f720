/*
 * Builds the record of a fresh game. Every catalogue item gets its starting stock and the three
 * first rooms open at level 1. Each room starts at its default setting, and each staff member
 * starts rested, with no experience, in basic wear. The given name, language and time are stored
 * as well.
 */
#include "engine/content/goods.hpp"
#include "engine/content/rooms.hpp"
#include "engine/content/staff.hpp"
#include "engine/record/save_record.hpp"

namespace pirel {

namespace {

// Items not named here start with a stock of 0.
int newGameStock(std::string_view item) {
  if (item == "egg") return 12;
  if (item == "sikhye") return 10;
  if (item == "towel") return 14;
  return 0;
}

}  // namespace

GameSave newGameSave(std::string_view name, std::string_view lang, double nowMs) {
  GameSave s;
  s.name = std::string(name);
  for (const auto& item : kItems) s.stock[std::string(item.id)] = newGameStock(item.id);
  s.roomLv = {{"hot", 1}, {"cold", 1}, {"rest", 1}};
  for (const auto& room : kRooms) s.roomSet[std::string(room.id)] = roomDefaultSet(room);
  for (const auto& st : kStaff) {
    const std::string id(st.id);
    s.staffOn[id] = st.onInNewGame;
    s.fatigue[id] = 0;
    s.staffXp[id] = 0;
    s.burnout[id] = 0;
    s.wear[id] = "basic";
  }
  s.opts.lang = std::string(lang);
  s.lastSeen = nowMs;
  s.outfits = {"basic"};
  return s;
}

}  // namespace pirel
