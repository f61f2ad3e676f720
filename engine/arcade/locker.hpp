#pragma once
// Shoe Locker Numbers: press the sixteen shuffled lockers from 1 to 16 before 30 s run out.
#include <array>

#include "engine/arcade/model.hpp"

namespace pirel {

class LockerGame : public ArcadeModel {
 public:
  explicit LockerGame(std::uint32_t seed);
  static constexpr double kSeconds = 30;
  static constexpr int kColumns = 4;
  static constexpr double kShakeSeconds = 0.3;
  double countdown() const override { return kSeconds; }
  nlohmann::json view() const override;

  // A press on the locker in grid place i.
  bool press(int i);

  struct Locker {
    int number = 0;  // 1 to 16
    bool done = false;
    double shake = 0;  // seconds of shaking left
  };
  std::array<Locker, 16> lockers{};
  int done = 0;

 protected:
  void step(double dt, double left) override;
  bool onInput(std::string_view what, int i, double x, double y) override;

 private:
  // The countdown as of the last frame: an input between frames is timed by it.
  double left_ = kSeconds;
};

}  // namespace pirel
