#pragma once
// Stone-baked eggs: six eggs brown on the grill at their own speeds; take each off while it is
// golden brown, before it burns. One in twenty-five grills holds a golden egg.
#include <array>
#include <vector>

#include "engine/day/minigames/draw.hpp"

namespace pirel {

enum class EggState { Grill, Picked, Wasted, Burnt };

struct Egg {
  double p = 0;      // doneness: ready from 0.7 to 1, burnt past 1.25
  double speed = 0;  // doneness per second
  bool gold = false;
  EggState state = EggState::Grill;
};

struct EggGame {
  std::array<Egg, 6> eggs;
  int good = 0;
  bool gold = false;  // the golden egg was taken in time
};

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

inline constexpr double kEggReadyFrom = 0.7, kEggReadyTo = 1.0, kEggBurnsAt = 1.25;

EggGame newEggGame(const Draw& draw);
bool eggReady(const Egg& e);
// Browns every egg still on the grill; returns the indices of eggs that burnt in this step.
std::vector<int> stepEggs(EggGame& g, double dt);
// Takes egg i off the grill: Picked (in time) or Wasted; Grill when the tap is ignored.
EggState tapEgg(EggGame& g, int i);
bool eggsDone(const EggGame& g);
Rgb eggColour(const Egg& e);

}  // namespace pirel
