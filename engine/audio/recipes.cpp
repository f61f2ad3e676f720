/*
 * Defines each sound name's recipe by an if-chain on the name, with the arguments bending coin,
 * star and valve. fixedSoundRecipe fills fixed arrays so the audio thread never allocates;
 * soundRecipe copies the filled part into vectors, and recipeLength finds when the last voice of a
 * recipe stops.
 */
#include "engine/audio/recipes.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace pirel::audio {

namespace {

// This order is only what soundNames reports; fixedSoundRecipe matches names through its own
// if-chain.
constexpr std::array<std::string_view, 15> kNames = {"tap",  "pop",  "coin",  "clean", "splash",
                                                     "bad",  "alarm", "fever", "goal",  "star",
                                                     "door", "valve", "page",  "meow",  "chime"};

// Each add writes the next free slot and bumps the count; no recipe here goes past six notes
// (fever has exactly six) or one noise burst, so the index stays inside the arrays.
void add(FixedRecipe& r, const NoteParams& n) { r.notes[static_cast<std::size_t>(r.noteCount++)] = n; }
void add(FixedRecipe& r, const NoiseParams& n) { r.noises[static_cast<std::size_t>(r.noiseCount++)] = n; }

// Notes of one length and colour on the given semitone steps above `base`, the k-th `gap` k seconds in.
void arpeggio(FixedRecipe& r, double base, std::initializer_list<double> steps, double d, Wave wave, double peak, double gap) {
  int k = 0;
  // The k-th step starts gap x k seconds in: fever's six notes start at 0, 0.06, 0.12, up to 0.30
  // s.
  for (const double s : steps) add(r, NoteParams{shift(base, s), d, wave, peak, gap * k++});
}

}  // namespace

// Equal temperament: 12 semitones doubles the pitch, so shift(440, 12) is 880 and shift(440, -12)
// is 220.
double shift(double f, double s) { return f * std::exp2(s / 12.0); }

std::span<const std::string_view> soundNames() { return kNames; }

std::optional<FixedRecipe> fixedSoundRecipe(std::string_view name, const SoundArgs& args) {
  FixedRecipe r;
  //               f     d     wave            peak  delay slide       noise: d, centre, q, peak
  if (name == "tap") {
    add(r, NoteParams{660, 0.07, Wave::Triangle, 0.18});
  } else if (name == "pop") {
    add(r, NoteParams{520, 0.09, Wave::Sine, 0.25, 0, 1.8});
  } else if (name == "coin") {
    // The pitch climbs a quarter-tone per level and stops climbing at an octave.
    const double f = 880 * std::exp2(std::min(12, args.level) / 24.0);
    // At level 4, f is 880 x 2^(4/24), about 988 Hz; the second note sits a fifth higher at 1.5 f
    // and starts 0.06 s later.
    add(r, NoteParams{f, 0.08, Wave::Square, 0.08});
    add(r, NoteParams{1.5 * f, 0.16, Wave::Square, 0.07, 0.06});
  } else if (name == "clean") {
    add(r, NoiseParams{0.18, 3200, 1.2, 0.25});
    add(r, NoteParams{1400, 0.1, Wave::Sine, 0.08, 0.05, 1.4});
  } else if (name == "splash") {
    add(r, NoiseParams{0.35, 900, 0.8, 0.3});
  } else if (name == "bad") {
    add(r, NoteParams{220, 0.22, Wave::Sawtooth, 0.12, 0, 0.6});
  } else if (name == "alarm") {
    add(r, NoteParams{440, 0.18, Wave::Square, 0.12});
    add(r, NoteParams{330, 0.25, Wave::Square, 0.12, 0.2});
  } else if (name == "fever") {
    arpeggio(r, 523, {0, 4, 7, 12, 16, 19}, 0.22, Wave::Triangle, 0.16, 0.06);
  } else if (name == "goal") {
    arpeggio(r, 587, {0, 4, 7, 12}, 0.35, Wave::Sine, 0.2, 0.1);
  } else if (name == "star") {
    // Each star index raises the pitch four semitones: i = 3 gives 12 semitones, so 1320 Hz.
    add(r, NoteParams{shift(660, 4.0 * args.i), 0.4, Wave::Triangle, 0.2});
  } else if (name == "door") {
    add(r, NoiseParams{0.25, 500, 2, 0.15});
  } else if (name == "valve") {
    if (args.ok) {
      add(r, NoteParams{980, 0.12, Wave::Square, 0.12, 0, 1.3});
    } else {
      add(r, NoteParams{160, 0.25, Wave::Sawtooth, 0.14});
    }
  } else if (name == "page") {
    add(r, NoiseParams{0.12, 2400, 0.6, 0.12});
  } else if (name == "meow") {
    add(r, NoteParams{700, 0.35, Wave::Sine, 0.18, 0, 1.6});
    add(r, NoteParams{1050, 0.25, Wave::Sine, 0.1, 0.1, 0.7});
  } else if (name == "chime") {
    arpeggio(r, 523, {12, 7, 4, 0}, 0.6, Wave::Sine, 0.12, 0.14);
  } else {
    return std::nullopt;
  }
  return r;
}

std::optional<Recipe> soundRecipe(std::string_view name, const SoundArgs& args) {
  const auto f = fixedSoundRecipe(name, args);
  if (!f) return std::nullopt;
  // Only the first noteCount and noiseCount entries are copied, so unused default slots never
  // reach the vectors.
  return Recipe{{f->notes.begin(), f->notes.begin() + f->noteCount}, {f->noises.begin(), f->noises.begin() + f->noiseCount}};
}

double recipeLength(const Recipe& r) {
  double end = 0;
  // A note stops at delay + d + kNoteTail and a noise burst at delay + d: goal's last note,
  // starting at 0.3 s, ends at 0.3 + 0.35 + 0.05 = 0.7 s.
  for (const NoteParams& n : r.notes) end = std::max(end, n.delay + n.d + kNoteTail);
  for (const NoiseParams& n : r.noises) end = std::max(end, n.delay + n.d);
  return end;
}

}  // namespace pirel::audio
