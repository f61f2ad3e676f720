#pragma once
// Karaoke Pitch: a melody line scrolls past the singer's dot; holding lifts the dot, letting go lets
// it sink. Stay on the line for as much of fourteen seconds as you can.
#include <array>

#include "engine/arcade/model.hpp"

namespace pirel {

class SingGame : public ArcadeModel {
 public:
  explicit SingGame(std::uint32_t seed);
  static constexpr double kSeconds = 14;
  static constexpr double kWidth = 300;   // the stage in pixels
  static constexpr double kHeight = 260;
  static constexpr double kSingerX = 80;
  static constexpr double kScroll = 70;   // pixels per second
  static constexpr double kTop = 10;
  static constexpr double kBottom = 250;
  static constexpr double kReach = 16;    // how far from the line still counts as on pitch
  static constexpr int kSamples = 31;     // the line as the view draws it, every 10 pixels
  double countdown() const override { return kSeconds; }
  nlohmann::json view() const override;

  // The hold button going down and coming up.
  bool hold(bool down);

  // The melody's height at stage x once the line has scrolled by `scrolled` pixels.
  double lineAt(double x, double scrolled) const;
  double target() const { return lineAt(kSingerX, kScroll * elapsed()); }
  bool onPitch() const;
  double share() const { return elapsed() > 0 ? onPitchSeconds / elapsed() : 0; }

  double s = 0;          // the melody's phase, drawn once
  double y = 130;        // the singer's dot, in stage pixels from the top
  double velocity = 0;
  bool held = false;
  double onPitchSeconds = 0;

 protected:
  void step(double dt, double left) override;
  bool onInput(std::string_view what, int i, double x, double y) override;
};

}  // namespace pirel
