#pragma once
// The alley capsule machine: a paid draw of a random souvenir, rarity first, then a souvenir of that
// rarity; a duplicate gives part of the price back.
#include <cstdint>
#include <string_view>

#include "engine/evening/op_result.hpp"
#include "engine/record/game_save.hpp"
#include "engine/record/random.hpp"

namespace pirel {

struct CapsuleDraw {
  OpResult result;
  std::string_view id;   // the souvenir drawn
  int rarity = 0;
  bool isNew = false;
  std::int64_t price = 0;
  std::int64_t refund = 0;  // paid back for a duplicate
};

// Different souvenirs owned.
int souvenirsOwned(const GameSave& save);
// Takes the price at the grade now and draws with `rnd` (uniform in [0, 1)), two draws per capsule.
CapsuleDraw drawCapsule(GameSave& save, const RandomSource& rnd);

}  // namespace pirel
