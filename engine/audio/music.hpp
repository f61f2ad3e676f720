#pragma once
// The generative tune: a four-chord loop with a drawn melody over it, one beat at a time on the
// audio clock. The sequencer only says which notes a beat plays and when the next beat falls; the
// renderer turns them into voices on the music bus.
#include <array>
#include <cstdint>

#include "engine/audio/commands.hpp"
#include "engine/audio/recipes.hpp"
#include "engine/record/random.hpp"

namespace pirel::audio {

// The most notes one beat plays: a three-note chord and a melody note.
inline constexpr int kMaxBeatNotes = 4;
using BeatNotes = std::array<NoteParams, kMaxBeatNotes>;

// Root pitch and beat length of a mood.
double moodRoot(Mood m);
double moodBeat(Mood m);

class Sequencer {
 public:
  explicit Sequencer(std::uint32_t seed) : rng_(seed) {}

  // Starts a tune of `m` whose beat 0 falls on frame `now`, replacing any tune running.
  void play(Mood m, std::int64_t now, int rate);
  // No beat after this one; notes already sounding ring out.
  void stop() { running_ = false; }
  bool running() const { return running_; }
  Mood mood() const { return mood_; }
  // The frame the next beat falls on (exact: each beat's frame is worked out from beat 0's, so
  // rounding never adds up).
  std::int64_t nextBeatFrame() const;
  // The notes of the beat that is due, and moves on to the next beat. Draws from the tune's
  // generator: the chance of a melody note, then its scale step.
  int takeBeat(BeatNotes& out);

 private:
  Mulberry32 rng_;
  bool running_ = false;
  Mood mood_ = Mood::Calm;
  double root_ = 220, beat_ = 0.45;
  int rate_ = 48000;
  std::int64_t start_ = 0;
  std::int64_t k_ = 0;
};

}  // namespace pirel::audio
