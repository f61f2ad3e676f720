/*
 * Gives each mood a root pitch and beat length and steps the sequencer one beat at a time: a
 * beat's frame comes from its index times the beat length, and each beat may yield a chord, on
 * every eighth beat, plus a drawn melody note.
 */
#include "engine/audio/music.hpp"

#include <cmath>

namespace pirel::audio {

namespace {

// The chord loop as semitone steps from the root, each chord held for eight beats.
constexpr int kChords[4][3] = {{0, 4, 7}, {-3, 0, 4}, {-5, -1, 2}, {-7, -3, 0}};
constexpr int kBeatsPerChord = 8;
// The melody's steps above the chord's first note.
constexpr int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16};
constexpr double kMelodyChance = 0.72;

constexpr double kChordPeak = 0.05;
constexpr double kMelodyPeak = 0.06;
constexpr double kMelodyBeats = 2.2;

}  // namespace

double moodRoot(Mood m) {
  switch (m) {
    case Mood::Night: return 196;
    case Mood::Day: return 262;
    case Mood::Calm: return 220;
  }
  return 220;
}

double moodBeat(Mood m) { return m == Mood::Day ? 0.32 : 0.45; }

void Sequencer::play(Mood m, std::int64_t now, int rate) {
  running_ = true;
  mood_ = m;
  root_ = moodRoot(m);
  beat_ = moodBeat(m);
  rate_ = rate;
  start_ = now;
  k_ = 0;
}

std::int64_t Sequencer::nextBeatFrame() const {
  // Beat k falls at start + round(k x beat x rate): a Day beat of 0.32 s at 48000 Hz puts beat 3
  // on frame start + 46080.
  return start_ + std::llround(static_cast<double>(k_) * beat_ * rate_);
}

int Sequencer::takeBeat(BeatNotes& out) {
  int n = 0;
  // The chord changes every eight beats and the loop repeats every 32: beat 9 uses the second
  // chord.
  const int(&chord)[3] = kChords[(k_ / kBeatsPerChord) % 4];
  if (k_ % kBeatsPerChord == 0) {
    // Chord notes sound an octave below the root and ring for the whole eight-beat chord.
    for (const int s : chord) out[n++] = {shift(root_ / 2, s), kBeatsPerChord * beat_, Wave::Sine, kChordPeak};
  }
  if (rng_.next() < kMelodyChance) {
    constexpr int kSteps = sizeof kScale / sizeof kScale[0];
    const int step = kScale[static_cast<int>(rng_.next() * kSteps)];
    out[n++] = {shift(root_, step + chord[0]), kMelodyBeats * beat_, Wave::Triangle, kMelodyPeak};
  }
  ++k_;
  return n;
}

}  // namespace pirel::audio
