#pragma once
// An arcade frame game as a model: plain state, stepped by the frame with dt, changed by the
// player's inputs, drawing from its own seeded generator and never from a clock. The screen draws
// `view()` and forwards input; what a game wants heard or seen besides its state (a sound, sparkles,
// a floating text, a buzz) it leaves as cues for the screen to take each frame.
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/record/random.hpp"

namespace pirel {

struct ArcadeCue {
  std::string sound;          // a sound name ("tap", "coin", "bad", ...), empty for none
  int level = 0;              // the sound's level (coin's pitch step, valve's success)
  std::string fx;             // a particle kind ("sparkle", "shell", "ice", "gold", "steam")
  int count = 0;              // how many particles
  int at = -1;                // the piece it is about (card, hole, lane, egg...), -1 for the whole area
  std::string text;           // a floating text: a text key, or the text itself when `literal`
  bool literal = false;
  std::string textKind;       // "good", "bad", "gold", "info"
  std::vector<int> vibrate;   // a vibration pattern in ms (on, off, on, ...)
};

// A speed damped by `perSixtieth` every sixtieth of a second while `force` (units per second²)
// pushes it, one frame of `dt` seconds on. At 60 frames a second it is exactly the once-per-frame rule
// the games were tuned with (v += force × dt, then v × perSixtieth); at any other rate it decays as
// fast per second and settles at the same speed, so a 30 or 144 Hz display plays the same game.
inline double dampedSpeed(double v, double force, double dt, double perSixtieth) {
  const double keep = std::pow(perSixtieth, 60 * dt);
  return keep * v + force * perSixtieth / (60 * (1 - perSixtieth)) * (1 - keep);
}

// The games' shared draws: a uniform value in [0, 1), an integer below n as the floor of a uniform
// value times n, and the Fisher-Yates shuffle from the last position down.
class ArcadeRng {
 public:
  explicit ArcadeRng(std::uint32_t seed) : g_(seed) {}
  double uniform() { return g_.next(); }
  int below(int n) { return static_cast<int>(g_.next() * n); }
  template <class T>
  void shuffle(std::vector<T>& v) {
    for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) std::swap(v[static_cast<std::size_t>(i)], v[static_cast<std::size_t>(below(i + 1))]);
  }

 private:
  Mulberry32 g_;
};

class ArcadeModel {
 public:
  explicit ArcadeModel(std::uint32_t seed) : rng(seed) {}
  virtual ~ArcadeModel() = default;
  ArcadeModel(const ArcadeModel&) = delete;
  ArcadeModel& operator=(const ArcadeModel&) = delete;

  // The countdown the frame runs for the game in seconds; 0 for a game without one.
  virtual double countdown() const { return 0; }

  // One display frame. `frameSeconds` is the time since the last frame, capped here at 0.05 s;
  // `left` is the countdown's remaining seconds (never below 0), which the frame reads from the
  // monotonic clock, not from the capped steps. Nothing happens once the game has its grade.
  void frame(double frameSeconds, double left);

  // A player's input by name: "press" (i: which piece, -1 for the game's big button), "release",
  // "move" (x, y as fractions of the area or the game's own pixels), "swipe" (i: 0 up, 1 right,
  // 2 down, 3 left). False when the game ignores it (unknown, or not now).
  bool input(std::string_view what, int i = -1, double x = 0, double y = 0);

  // What the view draws, as plain values.
  virtual nlohmann::json view() const = 0;

  // The grade 0 to 3 once the game has finished; only the first result counts.
  const std::optional<int>& grade() const { return grade_; }
  double elapsed() const { return elapsed_; }
  // The cues left since the last take, oldest first.
  std::vector<ArcadeCue> takeCues() { return std::exchange(cues_, {}); }
  const std::vector<ArcadeCue>& cues() const { return cues_; }

  static constexpr double kMaxStep = 0.05;

 protected:
  // The game's own step: `elapsed()` already includes dt.
  virtual void step(double dt, double left) = 0;
  virtual bool onInput(std::string_view what, int i, double x, double y) = 0;
  void finish(int g) {
    if (!grade_) grade_ = g;
  }
  ArcadeCue& cue(std::string sound, int level = 0) {
    cues_.push_back({.sound = std::move(sound), .level = level});
    return cues_.back();
  }

  ArcadeRng rng;

 private:
  std::vector<ArcadeCue> cues_;
  std::optional<int> grade_;
  double elapsed_ = 0;
};

// A new model of frame game `id` drawing from `seed`; null for an unknown id, a service game, or a
// game not built yet.
std::unique_ptr<ArcadeModel> makeArcadeModel(std::string_view id, std::uint32_t seed);

}  // namespace pirel
