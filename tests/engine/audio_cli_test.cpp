// pirel-cli sound and music as a user runs them: WAV files of one sound or of the tune, and the
// refusals of bad input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/recipes.hpp"
#include "run_command.hpp"

namespace {

// One scratch folder serves every test. runWithInput runs the command in it with empty standard
// input.
const ScratchFolder scratch("pirel-audio-cli-test");

CliRun cli(const std::string& args) { return runWithInput(std::string(PIREL_CLI) + " " + args, "", scratch); }

// Bytes are read little-endian by building from the highest one down, so 0x80 0xBB 0x00 0x00 reads
// as 0xBB80 = 48000.
std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(k)]);
  return v;
}

struct Wav {
  std::uint32_t rate = 0;
  std::vector<std::int16_t> samples;
};

// Reads the file as a mono 16-bit PCM WAV, checking every header field on the way.
Wav readWav(const std::filesystem::path& p) {
  const std::string b = readFile(p);
  Wav w;
  // A valid header takes 44 bytes. A shorter file fails here and yields an empty Wav rather than
  // reading past the end.
  EXPECT_GE(b.size(), 44u);
  if (b.size() < 44) return w;
  EXPECT_EQ(b.substr(0, 4), "RIFF");
  // The RIFF size counts everything after its own 8 bytes.
  EXPECT_EQ(le(b, 4, 4), b.size() - 8);
  EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(le(b, 16, 4), 16u);
  EXPECT_EQ(le(b, 20, 2), 1u);  // PCM
  EXPECT_EQ(le(b, 22, 2), 1u);  // mono
  w.rate = le(b, 24, 4);
  // With one 16-bit channel, each frame takes 2 bytes, so the byte rate is the rate × 2, the block
  // align is 2 and the sample size is 16 bits.
  EXPECT_EQ(le(b, 28, 4), w.rate * 2);
  EXPECT_EQ(le(b, 32, 2), 2u);
  EXPECT_EQ(le(b, 34, 2), 16u);
  EXPECT_EQ(b.substr(36, 4), "data");
  EXPECT_EQ(le(b, 40, 4), b.size() - 44);
  // The cast turns values above 32767 into negative samples. The k + 1 test skips any odd trailing
  // byte.
  for (std::size_t k = 44; k + 1 < b.size(); k += 2) w.samples.push_back(static_cast<std::int16_t>(le(b, k, 2)));
  return w;
}

int loudest(const Wav& w) {
  int m = 0;
  // Taking abs on an int keeps -32768 from overflowing.
  for (const auto s : w.samples) m = std::max(m, std::abs(static_cast<int>(s)));
  return m;
}

TEST(AudioCli, SoundWritesTheEffectUntilItsLastVoiceStops) {
  struct Case {
    std::string args;
    const char* name;
    pirel::audio::SoundArgs sa;
    std::uint32_t rate;
  } const cases[] = {
      {"tap", "tap", {}, 48000},
      {"coin --level 20", "coin", {.level = 20}, 48000},
      {"chime --rate 44100", "chime", {}, 44100},
      {"valve --ok false", "valve", {.ok = false}, 48000},
      {"star --i 2 --rate 22050", "star", {.i = 2}, 22050},
      {"splash", "splash", {}, 48000},
  };
  for (const Case& c : cases) {
    const auto on = scratch("on.wav"), off = scratch("off.wav");
    ASSERT_EQ(cli("sound " + c.args + " --wav " + on.string()).code, 0) << c.args;
    // With effects off the file is still written, as silence of the same length.
    ASSERT_EQ(cli("sound " + c.args + " --effects off --wav " + off.string()).code, 0) << c.args;
    const Wav a = readWav(on), b = readWav(off);
    const double length = pirel::audio::recipeLength(*pirel::audio::soundRecipe(c.name, c.sa));
    // A frame is kept for any part of a sample. The 1e-6 slack keeps a product like 4800.0000001
    // from rounding up to an extra frame.
    const auto frames = static_cast<std::size_t>(std::ceil(length * c.rate - 1e-6));
    EXPECT_EQ(a.rate, c.rate) << c.args;
    EXPECT_EQ(a.samples.size(), frames) << c.args;
    EXPECT_GT(loudest(a), 100) << c.args;
    // Effects off: silence of the same length.
    EXPECT_EQ(b.rate, c.rate) << c.args;
    EXPECT_EQ(b.samples.size(), frames) << c.args;
    EXPECT_EQ(loudest(b), 0) << c.args;
  }
}

// Heard through the effects bus (0.55) and the master (0.8): tap's peak of 0.18 comes out near 0.079.
TEST(AudioCli, SoundIsAsLoudAsThePlayerHearsIt) {
  const auto p = scratch("tap.wav");
  ASSERT_EQ(cli("sound tap --wav " + p.string()).code, 0);
  const double peak = loudest(readWav(p)) / 32767.0;
  EXPECT_GT(peak, 0.07);
  // The upper bound is 0.18 × 0.55 × 0.8 = 0.0792, plus 1e-3 of slack.
  EXPECT_LT(peak, 0.18 * 0.55 * 0.8 + 1e-3);
}

TEST(AudioCli, MusicIsTheSameForTheSameSeed) {
  auto tune = [](const std::string& args) {
    const auto p = scratch("music.wav");
    EXPECT_EQ(cli("music " + args + " --wav " + p.string()).code, 0) << args;
    return readFile(p);
  };
  const std::string a = tune("day --seconds 3 --seed 7");
  EXPECT_EQ(a, tune("day --seconds 3 --seed 7"));
  EXPECT_NE(a, tune("day --seconds 3 --seed 8"));
  EXPECT_NE(a, tune("night --seconds 3 --seed 7"));
  // Three seconds at 48000 mono 16-bit samples take 288000 bytes after the 44-byte header.
  EXPECT_EQ(a.size(), 44u + 2 * 3 * 48000);

  const auto p = scratch("calm.wav");
  ASSERT_EQ(cli("music calm --seconds 2.5 --seed 1 --rate 16000 --wav " + p.string()).code, 0);
  const Wav w = readWav(p);
  EXPECT_EQ(w.rate, 16000u);
  // 2.5 s at 16000 samples a second is 40000 samples.
  EXPECT_EQ(w.samples.size(), 40000u);
  EXPECT_GT(loudest(w), 100);
  // Music only, at its bus and the master: well below what the effects reach.
  EXPECT_LT(loudest(w), 0.5 * 32767);
}

TEST(AudioCli, BadInputExitsTwoWithAMessage) {
  const auto p = scratch("never.wav");
  const std::string out = " --wav " + p.string();
  // Each entry breaks one rule: a missing name, output path or option value, an unknown name, an
  // extra word, a non-integer or non-numeric value, an out-of-range rate, seconds or seed, or an
  // unknown option.
  const std::string bad[] = {
      "sound",
      "sound nope" + out,
      "sound tap",
      "sound tap extra" + out,
      "sound coin --level x" + out,
      "sound coin --level 1.5" + out,
      "sound valve --ok yes" + out,
      "sound tap --effects loud" + out,
      "sound tap --rate 0" + out,
      "sound tap --rate 48k" + out,
      "sound tap --volume 3" + out,
      "music" + out,
      "music dawn --seconds 1 --seed 1" + out,
      "music day --seed 1" + out,
      "music day --seconds 1" + out,
      "music day --seconds 1 --seed 1",
      "music day --seconds 0 --seed 1" + out,
      "music day --seconds -1 --seed 1" + out,
      "music day --seconds nan --seed 1" + out,
      "music day --seconds 1 --seed -1" + out,
      "music day --seconds 1 --seed abc" + out,
      "music day --seconds 1 --seed 1 --rate 1" + out,
  };
  for (const std::string& args : bad) {
    const CliRun r = cli(args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_EQ(r.out, "") << args;
    EXPECT_NE(r.err.find("pirel-cli "), std::string::npos) << args;
    // A refused command creates no file at all.
    EXPECT_FALSE(std::filesystem::exists(p)) << args;
  }
  // A file that cannot be written is a failed write, not a usage error, and leaves nothing behind.
  const CliRun unwritable = cli("sound tap --wav " + scratch("no-such-dir").string() + "/x.wav");
  EXPECT_EQ(unwritable.code, 1);
  EXPECT_NE(unwritable.err.find("cannot write"), std::string::npos) << unwritable.err;
}

}  // namespace
