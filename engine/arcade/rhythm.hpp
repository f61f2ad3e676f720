#pragma once
// Hot & Cold Bath Rhythm: twenty notes fall down two lanes, hot and cold; press the lane's button as
// a note crosses the line.
#include <array>

#include "engine/arcade/model.hpp"

namespace pirel {

class RhythmGame : public ArcadeModel {
 public:
  explicit RhythmGame(std::uint32_t seed) : ArcadeModel(seed) {}

  static constexpr int kNotes = 20;
  static constexpr double kFirstNote = 0.4;
  static constexpr double kGapBase = 0.45;
  static constexpr double kGapSpread = 0.4;
  static constexpr double kFallSpeed = 0.55;  // lane heights per second
  static constexpr double kLine = 0.85;
  static constexpr double kWindow = 0.09;
  static constexpr double kGone = 1.05;

  enum Lane { Hot = 0, Cold = 1 };
  enum class NoteState { Falling, Hit, Missed };
  struct Note {
    int lane = Hot;
    double y = 0;  // from the lane's top, in lane heights
    NoteState state = NoteState::Falling;
  };

  nlohmann::json view() const override;

  // A press on a lane's button: hits the first falling note of that lane near the line.
  bool press(int lane);

  std::array<Note, kNotes> notes{};
  int appeared = 0;
  int hits = 0;
  double nextIn = kFirstNote;  // seconds until the next note appears

 protected:
  void step(double dt, double left) override;
  bool onInput(std::string_view what, int i, double x, double y) override;
};

}  // namespace pirel
