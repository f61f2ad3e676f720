#pragma once
// Bake Stone Eggs: six eggs bake on hot stones, each at its own pace; take each one out when it is
// ready, best right at the point, before it burns.
#include <array>

#include "engine/arcade/model.hpp"

namespace pirel {

class BakeGame : public ArcadeModel {
 public:
  explicit BakeGame(std::uint32_t seed);
  static constexpr double kSeconds = 25;
  static constexpr int kEggs = 6;
  static constexpr double kReady = 0.82;
  static constexpr double kPerfectFrom = 0.92;
  static constexpr double kPerfectTo = 1.0;
  static constexpr double kBurnt = 1.08;
  static constexpr double kCharred = 1.35;  // past this an egg burns by itself

  struct Egg {
    double p = 0;      // baking progress; below 0 the place is still empty
    double speed = 0;  // progress per second
  };

  double countdown() const override { return kSeconds; }
  nlohmann::json view() const override;

  // A press on egg place i.
  bool press(int i);

  std::array<Egg, kEggs> eggs{};
  int points = 0;

 protected:
  void step(double dt, double left) override;
  bool onInput(std::string_view what, int i, double x, double y) override;

 private:
  void restart(Egg& e);
  void lose();
};

}  // namespace pirel
