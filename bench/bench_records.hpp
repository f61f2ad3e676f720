#pragma once
// Records the benchmarks share: a busy free-play bathhouse with every room open and full shelves.
#include "engine/content/rooms.hpp"
#include "engine/day/plan.hpp"
#include "engine/record/save_record.hpp"

namespace pirel::bench {

inline GameSave busyRecord() {
  GameSave save = newGameSave("Bench", "en", 0);
  save.story = 28;
  save.day = 60;
  save.seenTut = true;
  save.trust = 7000;
  save.dir = "local";
  for (const auto& room : kRooms) save.roomLv[std::string(room.id)] = 2;
  for (auto& [item, n] : save.stock) n = 99;
  save.suppliers = {"mart", "drinks", "bakery", "tea"};
  save.alba = {{.role = "cleaner"}, {.role = "server"}, {.role = "guide"}, {.role = "laundry"}};
  save.staffOn["sora"] = true;
  openUnlockedRooms(save);
  return save;
}

}  // namespace pirel::bench
