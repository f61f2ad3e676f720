/*
 * Holds the base class's frame and input gates and the lookup that builds a frame game by id from
 * the makers table.
 */
#include "engine/arcade/model.hpp"

#include <algorithm>

#include "engine/arcade/games.hpp"

namespace pirel {

void ArcadeModel::frame(double frameSeconds, double left) {
  if (grade_) return;
  // A 0.2 s stall steps only 0.05 s, and a negative gap steps 0.
  const double dt = std::clamp(frameSeconds, 0.0, kMaxStep);
  elapsed_ += dt;
  step(dt, std::max(0.0, left));
}

bool ArcadeModel::input(std::string_view what, int i, double x, double y) {
  if (grade_) return false;
  return onInput(what, i, x, y);
}

std::unique_ptr<ArcadeModel> makeArcadeModel(std::string_view id, std::uint32_t seed) {
  for (const ArcadeMaker& m : kArcadeMakers) {
    if (m.id == id) return m.make(seed);
  }
  return nullptr;
}

}  // namespace pirel
