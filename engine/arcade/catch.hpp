#pragma once
// Catch the Eggs: a basket follows the pointer along the bottom; eggs and drinks score, mops cost.
#include <vector>

#include "engine/arcade/model.hpp"

namespace pirel {

class CatchGame : public ArcadeModel {
 public:
  explicit CatchGame(std::uint32_t seed) : ArcadeModel(seed) { drops.reserve(kMaxDrops); }

  static constexpr double kSeconds = 20;
  static constexpr double kMinX = 0.08;
  static constexpr double kMaxX = 0.92;
  static constexpr double kStartY = -0.05;
  static constexpr double kCatchTop = 0.82;
  static constexpr double kCatchBottom = 0.95;
  static constexpr double kReach = 0.12;  // how far from the basket's centre a drop still lands in it
  static constexpr double kGone = 1.05;
  static constexpr double kMopChance = 0.25;
  static constexpr double kDrinkChance = 0.3;
  static constexpr int kMopCost = 2;
  // More than can ever be in the air at once: the fastest spawning against the slowest fall.
  static constexpr std::size_t kMaxDrops = 64;

  enum class Kind { Egg, Drink, Mop };
  struct Drop {
    Kind kind = Kind::Egg;
    double x = 0;
    double y = kStartY;
  };

  double countdown() const override { return kSeconds; }
  nlohmann::json view() const override;

  // Moves the basket under x (a fraction of the area's width), kept inside the area.
  bool move(double x);

  // Seconds between drops and their fall speed, e seconds into the game.
  static double spawnInterval(double e);
  static double fallSpeed(double e);

  double basket = 0.5;
  int points = 0;
  std::vector<Drop> drops;
  double sinceSpawn = 0;

 protected:
  void step(double dt, double left) override;
  bool onInput(std::string_view what, int i, double x, double y) override;

 private:
  void land(const Drop& d);
};

}  // namespace pirel
