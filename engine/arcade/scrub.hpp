#pragma once
// Scrub Tiles: scrub the dirt off a 300 × 300 picture of the hot bath in nine seconds.
#include <array>

#include "engine/arcade/model.hpp"

namespace pirel {

class ScrubGame : public ArcadeModel {
 public:
  explicit ScrubGame(std::uint32_t seed) : ArcadeModel(seed) { dirt.fill(1); }
  static constexpr double kSeconds = 9;
  static constexpr int kCells = 20;  // per side
  static constexpr double kSize = 300;  // the picture's side in pixels
  static constexpr double kCell = kSize / kCells;
  static constexpr int kReach = 2;  // cells either side of the pointer's cell a scrub reaches
  static constexpr double kScrub = 0.34;
  static constexpr double kCleanEvery = 0.25;
  static constexpr double kDone = 0.97;
  double countdown() const override { return kSeconds; }
  nlohmann::json view() const override;

  // The pointer goes down at (x, y) in the picture's pixels, moves while down, and lifts.
  bool press(double x, double y);
  bool move(double x, double y);
  bool release();

  // The share of the picture cleaned, 0 to 1.
  double cleaned() const;

  std::array<double, kCells * kCells> dirt{};  // row by row
  bool held = false;
  double px = 0, py = 0;  // the pointer's last place while held
  double sinceClean = 0;  // seconds since the last `clean` sound while held

 protected:
  void step(double dt, double left) override;
  bool onInput(std::string_view what, int i, double x, double y) override;

 private:
  void scrubAt(double x, double y);
};

}  // namespace pirel
