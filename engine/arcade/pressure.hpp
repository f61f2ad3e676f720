#pragma once
// Maintain Pressure: holding the button pushes the needle up, letting go lets it sink, the boiler
// jitters it, and the green band drifts; keep the needle in the band for as much of twelve seconds
// as you can.
#include "engine/arcade/model.hpp"

namespace pirel {

class PressureGame : public ArcadeModel {
 public:
  explicit PressureGame(std::uint32_t seed) : ArcadeModel(seed) {}
  static constexpr double kSeconds = 12;
  static constexpr double kBandHalf = 0.1;
  double countdown() const override { return kSeconds; }
  nlohmann::json view() const override;

  // The hold button going down and coming up.
  bool hold(bool down);

  // The band's centre after `seconds` of play.
  static double bandCentre(double seconds);
  // Time in the band as a share of the time played (0 before any time has passed).
  double share() const;
  bool inBand() const;

  double p = 0.5;  // the needle, 0 at the bottom of the tube, 1 at the top
  double v = 0;
  bool held = false;
  double inBandSeconds = 0;

 protected:
  void step(double dt, double left) override;
  bool onInput(std::string_view what, int i, double x, double y) override;
};

}  // namespace pirel
