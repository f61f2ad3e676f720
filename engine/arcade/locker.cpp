/*
 * Sixteen lockers carry the shuffled numbers 1 to 16 and must be pressed in rising order. A wrong
 * press only shakes its locker. The game ends when all are done or time runs out.
 */
#include "engine/arcade/locker.hpp"

#include <algorithm>
#include <vector>

#include "engine/arcade/games.hpp"
#include "engine/arcade/table.hpp"

namespace pirel {

// The code below assumes exactly sixteen lockers.
static_assert(kLockers == 16);

std::unique_ptr<ArcadeModel> makeLockerGame(std::uint32_t seed) { return std::make_unique<LockerGame>(seed); }

LockerGame::LockerGame(std::uint32_t seed) : ArcadeModel(seed) {
  std::vector<int> numbers;
  numbers.reserve(kLockers);
  for (int n = 1; n <= kLockers; ++n) numbers.push_back(n);
  rng.shuffle(numbers);
  for (std::size_t k = 0; k < lockers.size(); ++k) lockers[k].number = numbers[k];
}

bool LockerGame::press(int i) {
  if (grade() || i < 0 || i >= kLockers) return false;
  Locker& l = lockers[static_cast<std::size_t>(i)];
  if (l.number != done + 1) {
    l.shake = kShakeSeconds;
    cue("bad").at = i;
    // A wrong press is still consumed and leaves done unchanged.
    return true;
  }
  l.done = true;
  ++done;
  cue("tap").at = i;
  // Elapsed time comes from left_, saved in the last step. A timeout grades with the full kSeconds
  // instead.
  if (done == kLockers) finish(lockerGrade(done, kSeconds - left_));
  return true;
}

void LockerGame::step(double dt, double left) {
  left_ = left;
  for (Locker& l : lockers) l.shake = std::max(0.0, l.shake - dt);
  if (left <= 0) finish(lockerGrade(done, kSeconds));
}

bool LockerGame::onInput(std::string_view what, int i, double, double) { return what == "press" && press(i); }

nlohmann::json LockerGame::view() const {
  nlohmann::json list = nlohmann::json::array();
  for (const Locker& l : lockers) list.push_back({{"n", l.number}, {"done", l.done}, {"shake", l.shake > 0}});
  return {{"lockers", std::move(list)}, {"columns", kColumns}, {"done", done}, {"total", kLockers}};
}

}  // namespace pirel
