#pragma once
// The game's sound effects as recipes: each name is a handful of oscillator notes and band-passed
// noise bursts with their timings. The renderer plays a recipe; nothing here makes a sample.
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace pirel::audio {

enum class Wave { Sine, Square, Sawtooth, Triangle };

// One oscillator note: frequency f (Hz) for d seconds, starting `delay` seconds after the sound;
// a non-zero slide glides the pitch to max(30, f x slide) over d.
struct NoteParams {
  double f, d;
  Wave wave = Wave::Sine;
  double peak = 0.3, delay = 0, slide = 0;
};

// One burst of white noise through a band-pass at `centre` with quality `q`, d seconds long.
struct NoiseParams {
  double d, centre, q, peak, delay = 0;
};

// What a sound name takes besides its name: coin's pitch step, star's index, valve's success.
struct SoundArgs {
  int level = 0;
  int i = 0;
  bool ok = true;
};

struct Recipe {
  std::vector<NoteParams> notes;
  std::vector<NoiseParams> noises;
};

// A recipe held in place, for the audio thread, which must not allocate: no sound has more notes or
// noise bursts than these.
inline constexpr int kMaxRecipeNotes = 6;
inline constexpr int kMaxRecipeNoises = 1;
struct FixedRecipe {
  std::array<NoteParams, kMaxRecipeNotes> notes{};
  std::array<NoiseParams, kMaxRecipeNoises> noises{};
  int noteCount = 0, noiseCount = 0;
};

// A note rings on for this long after its duration while its gain sits at the floor.
inline constexpr double kNoteTail = 0.05;

// The recipe of a sound name; nullopt for a name the game does not have.
std::optional<Recipe> soundRecipe(std::string_view name, const SoundArgs& args = {});
// The same recipe, held in place: what the renderer plays.
std::optional<FixedRecipe> fixedSoundRecipe(std::string_view name, const SoundArgs& args = {});
// The sound names, in table order.
std::span<const std::string_view> soundNames();
// Seconds from the sound's start until its last voice has stopped.
double recipeLength(const Recipe& r);
// f moved by s semitones.
double shift(double f, double s);

}  // namespace pirel::audio
