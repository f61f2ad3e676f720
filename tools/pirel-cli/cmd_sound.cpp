// Sound effects and music rendered to WAV files, exactly as the player hears them through the
// game's mix, so they can be listened to and compared without the game.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "cli.hpp"
#include "engine/audio/commands.hpp"
#include "engine/audio/recipes.hpp"
#include "engine/audio/renderer.hpp"
#include "engine/audio/wav.hpp"

namespace pirel::cli {

namespace {

constexpr std::string_view kOnOff[] = {"on", "off"};
constexpr std::string_view kTrueFalse[] = {"true", "false"};
constexpr std::string_view kMoods[] = {"calm", "day", "night"};

constexpr std::int64_t kRateMin = 8000;
constexpr std::int64_t kRateMax = 192000;
constexpr double kMusicSecondsMax = 3600;
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();

int rateOption(const Args& args) { return static_cast<int>(args.integer("--rate", kRateMin, kRateMax, 48000)); }

// Exactly one positional word: the sound name or the mood.
const std::string& theOnlyWord(const Args& args, std::string_view what) {
  if (args.positional.empty()) throw UsageError(std::string(what) + " is missing");
  if (args.positional.size() > 1) throw UsageError("unexpected " + inQuotes(args.positional[1]));
  return args.positional[0];
}

std::vector<float> renderFrames(audio::Renderer& r, std::int64_t frames) {
  std::vector<float> out(static_cast<std::size_t>(frames));
  r.render(out.data(), out.size());
  return out;
}

void writeWav(const std::string& path, const std::vector<float>& samples, int rate) {
  const auto bytes = audio::wavBytes(samples, rate);
  writeOutputFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

int runSound(const Args& args) {
  const std::string& name = theOnlyWord(args, "NAME");
  audio::SoundArgs sa;
  sa.level = static_cast<int>(args.integer("--level", -kIntMax, kIntMax, 0));
  sa.i = static_cast<int>(args.integer("--i", -kIntMax, kIntMax, 0));
  sa.ok = args.choice("--ok", kTrueFalse, "true") == "true";
  const bool effects = args.choice("--effects", kOnOff, "on") == "on";
  const std::string out = args.required("--wav");
  const int rate = rateOption(args);
  const auto recipe = audio::soundRecipe(name, sa);
  if (!recipe) throw UsageError("unknown sound " + inQuotes(name));

  // The file runs until the last voice has stopped; the small allowance keeps a length that is a
  // whole number of frames from rounding up to one frame more.
  const auto frames = static_cast<std::int64_t>(std::ceil(audio::recipeLength(*recipe) * rate - 1e-6));
  audio::Renderer r(rate, 1, effects, false);
  r.play(name, sa);
  writeWav(out, renderFrames(r, frames), rate);
  return 0;
}

int runMusic(const Args& args) {
  const std::string mood = parseChoice("MOOD", theOnlyWord(args, "MOOD"), kMoods);
  const double seconds = parseNumber("--seconds", args.required("--seconds"), 0, kMusicSecondsMax);
  if (seconds <= 0) throw UsageError("--seconds takes a number above 0, not " + inQuotes(args.required("--seconds")));
  const auto seed = static_cast<std::uint64_t>(parseInteger("--seed", args.required("--seed"), 0, 4294967295));
  const std::string out = args.required("--wav");
  const int rate = rateOption(args);

  audio::Renderer r(rate, seed, false, true);
  r.playMusic(*audio::moodFromName(mood));
  writeWav(out, renderFrames(r, std::llround(seconds * rate)), rate);
  return 0;
}

}  // namespace pirel::cli
