#pragma once
// Soap Dodge: eggs and soaps slide down three lanes of a wet floor; step into the eggs' lanes and out
// of the soaps' way. It all comes faster as the twenty seconds run.
#include <vector>

#include "engine/arcade/model.hpp"

namespace pirel {

class DodgeGame : public ArcadeModel {
 public:
  explicit DodgeGame(std::uint32_t seed) : ArcadeModel(seed) { objects.reserve(kMaxObjects); }
  static constexpr double kSeconds = 20;
  static constexpr int kLanes = 3;
  static constexpr double kEvery = 0.75;
  static constexpr double kFall = 0.55;
  static constexpr double kStartY = -0.1;
  static constexpr double kTakeTop = 0.78;
  static constexpr double kTakeBottom = 0.92;
  static constexpr double kGone = 1.05;
  static constexpr double kEggChance = 0.35;
  static constexpr int kSoapCost = 2;
  static constexpr double kStumble = 0.4;
  // More than can ever be on the floor at once: the fastest spawning against the fall.
  static constexpr std::size_t kMaxObjects = 32;

  struct Object {
    bool egg = false;
    int lane = 0;
    double y = kStartY;
  };

  double countdown() const override { return kSeconds; }
  nlohmann::json view() const override;

  // One lane to the left (-1) or right (+1); false at the outer lanes.
  bool moveBy(int d);

  // The speed factor e seconds into the game.
  static double factor(double e) { return 1 + 0.05 * e; }

  int lane = 1;
  int points = 0;
  std::vector<Object> objects;
  double sinceSpawn = 0;
  double stumble = 0;  // seconds of stumbling left

 protected:
  void step(double dt, double left) override;
  bool onInput(std::string_view what, int i, double x, double y) override;

 private:
  void take(const Object& o);
};

}  // namespace pirel
