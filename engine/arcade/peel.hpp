#pragma once
// Peeling Eggs: press the big egg as often as you can in six seconds.
#include "engine/arcade/model.hpp"

namespace pirel {

class PeelGame : public ArcadeModel {
 public:
  explicit PeelGame(std::uint32_t seed) : ArcadeModel(seed) {}
  static constexpr double kSeconds = 6;
  double countdown() const override { return kSeconds; }
  nlohmann::json view() const override;

  // A press on the egg while time is left.
  bool press();
  int count = 0;

 protected:
  void step(double dt, double left) override;
  bool onInput(std::string_view what, int i, double x, double y) override;
};

}  // namespace pirel
