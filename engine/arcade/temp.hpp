#pragma once
// Keep the Hot Bath Temperature: holding raises the heat, letting go cools the bath, and the
// wanted band wanders; keep the thermometer in the band for as many of twenty seconds as you can.
#include "engine/arcade/model.hpp"

namespace pirel {

class TempGame : public ArcadeModel {
 public:
  explicit TempGame(std::uint32_t seed) : ArcadeModel(seed) {}
  static constexpr double kSeconds = 20;
  static constexpr double kBandHalf = 9;
  static constexpr double kStart = 30;
  double countdown() const override { return kSeconds; }
  nlohmann::json view() const override;

  // The heat button going down and coming up.
  bool hold(bool down);

  // The band's centre after `seconds` of play.
  static double target(double seconds);
  bool inBand() const;

  double temperature = kStart;  // 0 to 100
  bool held = false;
  double inBandSeconds = 0;

 protected:
  void step(double dt, double left) override;
  bool onInput(std::string_view what, int i, double x, double y) override;
};

}  // namespace pirel
