// The synthesiser rendered and measured: the pitch of every sound, the note's envelope and slide,
// the buses' switches and glides, band-limiting, and the command queue between threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/commands.hpp"
#include "engine/audio/queue.hpp"
#include "engine/audio/recipes.hpp"
#include "engine/audio/renderer.hpp"
#include "engine/audio/voice.hpp"

namespace {

using namespace pirel::audio;

constexpr int kRate = 48000;

std::size_t at(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kRate)); }

std::vector<float> render(Renderer& r, double seconds) {
  std::vector<float> out(at(seconds));
  r.render(out.data(), out.size());
  return out;
}

// The sound as the player hears it, alone: effects on, music and ambience silent.
std::vector<float> renderSound(std::string_view name, const SoundArgs& args, double seconds) {
  Renderer r(kRate, 1, true, false);
  EXPECT_TRUE(r.play(name, args)) << name;
  return render(r, seconds);
}

// Power of frequency f in samples [from, to), Hann-windowed so a neighbouring note leaks little.
double power(const std::vector<float>& x, double from, double to, double f) {
  const std::size_t a = at(from), b = std::min(at(to), x.size());
  const double w = 2 * std::numbers::pi * f / kRate, c = 2 * std::cos(w);
  double s1 = 0, s2 = 0;
  const double n = static_cast<double>(b - a);
  for (std::size_t k = a; k < b; ++k) {
    const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(k - a) / n);
    const double s0 = hann * x[k] + c * s1 - s2;
    s2 = s1;
    s1 = s0;
  }
  return s1 * s1 + s2 * s2 - c * s1 * s2;
}

// The loudest frequency within 10% of `near`, found in 0.5 Hz steps.
double dominant(const std::vector<float>& x, double from, double to, double near) {
  double best = near, bestPower = -1;
  for (double f = near * 0.9; f <= near * 1.1; f += 0.5) {
    const double p = power(x, from, to, f);
    if (p > bestPower) {
      bestPower = p;
      best = f;
    }
  }
  return best;
}

double peakAbs(const std::vector<float>& x, double from, double to) {
  float m = 0;
  for (std::size_t k = at(from); k < std::min(at(to), x.size()); ++k) m = std::max(m, std::abs(x[k]));
  return m;
}

TEST(AudioRecipes, NamesInTableOrderEachWithARecipe) {
  const auto names = soundNames();
  ASSERT_EQ(names.size(), 15u);
  EXPECT_EQ(names.front(), "tap");
  EXPECT_EQ(names.back(), "chime");
  EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), 15u);
  for (const auto n : names) EXPECT_TRUE(soundRecipe(n)) << n;
  EXPECT_FALSE(soundRecipe("Tap"));
  EXPECT_FALSE(soundRecipe(""));
  EXPECT_DOUBLE_EQ(shift(440, 12), 880);
  EXPECT_DOUBLE_EQ(shift(440, -24), 110);
}

TEST(AudioRecipes, LengthRunsUntilTheLastVoiceStops) {
  struct Case {
    const char* name;
    SoundArgs args;
    double length;
  } const cases[] = {
      {"tap", {}, 0.12},                // one note and its tail
      {"coin", {}, 0.27},               // the delayed second note ends last
      {"clean", {}, 0.2},               // the note outlasts the noise
      {"splash", {}, 0.35},             // noise has no tail
      {"alarm", {}, 0.5},
      {"fever", {}, 0.57},
      {"chime", {}, 1.07},
      {"valve", {.ok = false}, 0.3},
  };
  for (const Case& c : cases) EXPECT_NEAR(recipeLength(*soundRecipe(c.name, c.args)), c.length, 1e-12) << c.name;
}

// Every sound stops its last voice exactly at its length: the renderer and the length agree.
TEST(AudioRecipes, EverySoundFallsSilentAtItsLength) {
  for (const auto name : soundNames()) {
    Renderer r(kRate, 1, true, false);
    r.play(name);
    const auto frames = static_cast<std::size_t>(std::ceil(recipeLength(*soundRecipe(name)) * kRate - 1e-6));
    std::vector<float> out(frames - 2);
    r.render(out.data(), out.size());
    EXPECT_GT(r.activeVoices(), 0) << name;
    r.render(out.data(), 2);
    EXPECT_EQ(r.activeVoices(), 0) << name;
  }
}

// Each note of each sound is measured where it sounds (alone or loudest). A sliding note is
// measured in its tail, where it holds the pitch the slide reached.
TEST(AudioRecipes, EachSoundPlaysItsPitches) {
  struct Case {
    const char* name;
    SoundArgs args;
    double from, to, f;
  } const cases[] = {
      {"tap", {}, 0.012, 0.07, 660},
      {"pop", {}, 0.09, 0.14, 520 * 1.8},
      {"coin", {}, 0.012, 0.06, 880},
      {"coin", {}, 0.09, 0.2, 1320},
      {"coin", {.level = 6}, 0.012, 0.06, 880 * std::exp2(0.25)},
      {"coin", {.level = 12}, 0.012, 0.06, 1244.5},
      {"coin", {.level = 12}, 0.09, 0.2, 1.5 * 1244.5},
      {"clean", {}, 0.18, 0.2, 1400 * 1.4},
      {"bad", {}, 0.22, 0.27, 220 * 0.6},
      {"alarm", {}, 0.012, 0.18, 440},
      {"alarm", {}, 0.215, 0.45, 330},
      {"fever", {}, 0.012, 0.06, 523},
      {"fever", {}, 0.072, 0.12, shift(523, 4)},
      {"fever", {}, 0.132, 0.18, shift(523, 7)},
      {"fever", {}, 0.192, 0.24, shift(523, 12)},
      {"fever", {}, 0.252, 0.3, shift(523, 16)},
      {"fever", {}, 0.312, 0.5, shift(523, 19)},
      {"goal", {}, 0.012, 0.1, 587},
      {"goal", {}, 0.112, 0.2, shift(587, 4)},
      {"goal", {}, 0.212, 0.3, shift(587, 7)},
      {"goal", {}, 0.312, 0.6, 2 * 587},
      {"star", {.i = 0}, 0.012, 0.4, 660},
      {"star", {.i = 1}, 0.012, 0.4, shift(660, 4)},
      {"star", {.i = 2}, 0.012, 0.4, shift(660, 8)},
      {"valve", {.ok = true}, 0.12, 0.17, 980 * 1.3},
      {"valve", {.ok = false}, 0.012, 0.25, 160},
      {"meow", {}, 0.35, 0.4, 700 * 1.6},
      {"meow", {}, 0.35, 0.4, 1050 * 0.7},
      {"chime", {}, 0.012, 0.14, 2 * 523},
      {"chime", {}, 0.152, 0.28, shift(523, 7)},
      {"chime", {}, 0.292, 0.42, shift(523, 4)},
      {"chime", {}, 0.432, 1.0, 523},
  };
  for (const Case& c : cases) {
    const auto x = renderSound(c.name, c.args, c.to);
    EXPECT_NEAR(dominant(x, c.from, c.to, c.f), c.f, c.f * 0.01) << c.name << " at " << c.from << " s";
  }
}

// A noise burst's energy sits around its band-pass centre, well above that two octaves off.
TEST(AudioRecipes, NoiseBurstsSoundAroundTheirCentre) {
  struct Case {
    const char* name;
    double d, centre;
  } const cases[] = {{"clean", 0.05, 3200}, {"splash", 0.3, 900}, {"door", 0.2, 500}, {"page", 0.1, 2400}};
  for (const Case& c : cases) {
    const auto x = renderSound(c.name, {}, c.d);
    // Summed over a spread of nearby frequencies: one frequency of noise says little.
    auto band = [&](double f) {
      double sum = 0;
      for (int k = -10; k <= 10; ++k) sum += power(x, 0, c.d, f * (1 + 0.01 * k));
      return sum;
    };
    const double centre = band(c.centre);
    EXPECT_GT(centre, 4 * band(c.centre / 4)) << c.name;
    EXPECT_GT(centre, 4 * band(c.centre * 4)) << c.name;
  }
}

TEST(AudioRecipes, CoinStopsClimbingAtLevelTwelve) {
  EXPECT_EQ(renderSound("coin", {.level = 20}, 0.27), renderSound("coin", {.level = 12}, 0.27));
  EXPECT_NE(renderSound("coin", {.level = 11}, 0.27), renderSound("coin", {.level = 12}, 0.27));
}

std::vector<float> renderVoice(const NoteParams& params, NoteVoice& v, double seconds) {
  std::vector<float> out(at(seconds));
  v.start(params, kRate);
  v.render(out.data(), out.size());
  return out;
}

TEST(AudioVoice, EnvelopePeaksAtTwelveMillisecondsAndFadesByTheEnd) {
  const NoteParams params{440, 0.5, Wave::Sine, 0.3};
  NoteVoice v;
  v.start(params, kRate);
  std::vector<double> gains;
  float sink[1];
  while (!v.done()) {
    gains.push_back(v.gain());
    sink[0] = 0;
    v.render(sink, 1);
  }
  EXPECT_EQ(gains.size(), at(0.55));  // stops 50 ms after its duration
  const auto peakAt = static_cast<std::size_t>(std::max_element(gains.begin(), gains.end()) - gains.begin());
  EXPECT_EQ(peakAt, at(0.012));
  EXPECT_NEAR(gains[peakAt], 0.3, 1e-9);
  EXPECT_NEAR(gains.front(), kGainFloor, 1e-12);
  EXPECT_NEAR(gains[at(0.5)], kGainFloor, 1e-9);
  // Exponential on the way down: halfway through the fall the gain is the geometric mean.
  EXPECT_NEAR(gains[(at(0.012) + at(0.5)) / 2], std::sqrt(0.3 * kGainFloor), 1e-4);

  NoteVoice w;
  const auto x = renderVoice(params, w, 0.6);
  EXPECT_GT(peakAbs(x, 0.008, 0.016), 0.29);
  EXPECT_LT(peakAbs(x, 0.5, 0.6), 1.01 * kGainFloor);
  EXPECT_LT(peakAbs(x, 0.55, 0.6), 1e-12);  // stopped
}

TEST(AudioVoice, SlideGlidesExponentiallyToItsTarget) {
  struct Case {
    double f, slide, target;
  } const cases[] = {{440, 2, 880}, {220, 0.6, 132}, {100, 0.1, 30}, {60, 0.2, 30}, {500, 0, 500}};
  for (const Case& c : cases) {
    NoteVoice v;
    std::vector<float> out(at(0.6));
    v.start({c.f, 0.4, Wave::Sawtooth, 0.2, 0, c.slide}, kRate);
    v.render(out.data(), at(0.2));
    EXPECT_NEAR(v.frequency(), std::sqrt(c.f * c.target), 1e-6 * c.f) << c.f << " x " << c.slide;
    v.render(out.data(), at(0.2));
    EXPECT_NEAR(v.frequency(), c.target, 1e-9 * c.f) << c.f << " x " << c.slide;
    v.render(out.data(), at(0.05));
    EXPECT_NEAR(v.frequency(), c.target, 1e-9 * c.f) << "holds after the slide";
  }
  NoteVoice v;
  const auto x = renderVoice({440, 1.0, Wave::Sine, 0.3, 0, 2}, v, 1.05);
  EXPECT_NEAR(dominant(x, 1.0, 1.05, 880), 880, 2);
}

// A 4.1 kHz square's 11th harmonic (45.1 kHz) folds back to 2.9 kHz at 48 kHz: a naive square is
// loud there, the band-limited one is not. The same for a sawtooth.
TEST(AudioVoice, SquareAndSawtoothAreBandLimited) {
  const double f = 4100, alias = 11 * f - kRate;
  for (const Wave wave : {Wave::Square, Wave::Sawtooth}) {
    NoteVoice v;
    const auto x = renderVoice({f, 0.5, wave, 0.3}, v, 0.5);
    std::vector<float> naive(x.size());
    double p = 0;
    for (float& s : naive) {
      s = static_cast<float>(wave == Wave::Square ? (p < 0.5 ? 0.3 : -0.3) : 0.3 * (2 * p - 1));
      p = std::fmod(p + f / kRate, 1.0);
    }
    const double fundamentalRatio = power(x, 0.05, 0.45, f) / power(naive, 0.05, 0.45, f);
    EXPECT_GT(fundamentalRatio, 1e-3);  // the note is there at all
    // Against the note's own loudness, its alias is far weaker than the naive one's.
    const double limited = power(x, 0.05, 0.45, alias) / power(x, 0.05, 0.45, f);
    const double plain = power(naive, 0.05, 0.45, alias) / power(naive, 0.05, 0.45, f);
    EXPECT_LT(limited, plain / 30) << static_cast<int>(wave);
  }
}

TEST(AudioRenderer, UnknownNamesAreRefusedAndTheClockCountsFrames) {
  Renderer r(kRate);
  EXPECT_FALSE(r.play("nope"));
  r.apply(AudioCommand::sound("a-name-far-too-long"));
  EXPECT_EQ(r.activeVoices(), 0);
  r.apply(AudioCommand::sound("coin", {.level = 3}));
  EXPECT_EQ(r.activeVoices(), 2);
  render(r, 0.1);
  EXPECT_EQ(r.frame(), at(0.1));
  EXPECT_EQ(r.rate(), kRate);
}

// Levels and indices far outside the game's own still give a finite, bounded signal.
TEST(AudioRenderer, WildArgumentsStayFinite) {
  const std::pair<const char*, SoundArgs> cases[] = {
      {"star", {.i = 1000}}, {"star", {.i = -1000}}, {"coin", {.level = -1000000}}, {"coin", {.level = 2000000000}}};
  for (const auto& [name, args] : cases) {
    const auto x = renderSound(name, args, 0.3);
    EXPECT_TRUE(std::all_of(x.begin(), x.end(), [](float s) { return std::isfinite(s) && std::abs(s) <= 1; })) << name;
  }
}

TEST(AudioRenderer, AFullPoolStealsTheOldestVoice) {
  Renderer r(kRate, 1, true, false);
  r.play("chime");  // four long notes, started first
  for (int k = 0; k < 100; ++k) r.play("tap");
  EXPECT_EQ(r.activeVoices(), static_cast<int>(kVoicePool));
  EXPECT_EQ(r.activeVoices(Bus::Effects), static_cast<int>(kVoicePool));
  EXPECT_EQ(r.activeVoices(Bus::Music), 0);
  // The taps are over by 0.12 s; nothing of the chime is left to ring after that.
  render(r, 0.13);
  EXPECT_EQ(r.activeVoices(), 0);
}

TEST(AudioRenderer, EffectsOffSilencesSoundsAndAmbienceButNotMusic) {
  Renderer r(kRate, 7, false, true);
  r.setAmbience(true);
  for (const auto name : soundNames()) EXPECT_TRUE(r.play(name)) << name;
  EXPECT_EQ(r.activeVoices(), 0);
  EXPECT_EQ(peakAbs(render(r, 1.0), 0, 1.0), 0.0f);
  r.playMusic(Mood::Day);
  EXPECT_GT(peakAbs(render(r, 1.0), 0, 1.0), 1e-3);
  EXPECT_EQ(r.activeVoices(Bus::Effects), 0);
  EXPECT_GT(r.activeVoices(Bus::Music), 0);
  EXPECT_EQ(r.busGain(Bus::Ambience), 0);

  // Ambience that was playing fades out when effects go off.
  Renderer s(kRate, 7, true, false);
  s.setAmbience(true);
  EXPECT_GT(peakAbs(render(s, 2.0), 1.0, 2.0), 1e-3);
  s.apply(AudioCommand::effects(false));
  EXPECT_LT(peakAbs(render(s, 10.0), 9.0, 10.0), 1e-6);
}

TEST(AudioRenderer, BusesGlideWithTheirTimeConstants) {
  Renderer r(kRate, 1, true, true);
  EXPECT_EQ(r.busGain(Bus::Effects), 0.55);
  EXPECT_EQ(r.busGain(Bus::Master), 0.8);
  EXPECT_EQ(r.busGain(Bus::Music), 0.22);
  EXPECT_EQ(r.busGain(Bus::Ambience), 0);
  r.apply(AudioCommand::music(false));
  r.apply(AudioCommand::ambience(true));
  render(r, 0.3);
  EXPECT_NEAR(r.busGain(Bus::Music), 0.22 * std::exp(-1), 1e-4);
  render(r, 0.3);
  EXPECT_NEAR(r.busGain(Bus::Ambience), 0.35 * (1 - std::exp(-1)), 1e-4);
  r.apply(AudioCommand::music(true));
  render(r, 0.3);
  // From 0.22 e^-2 after 0.6 s off, a third of the way back up each time constant.
  EXPECT_NEAR(r.busGain(Bus::Music), 0.22 - 0.22 * (1 - std::exp(-2)) * std::exp(-1), 1e-4);
  EXPECT_EQ(Renderer(kRate, 1, true, false).busGain(Bus::Music), 0);
}

TEST(AudioMusic, PlayingTwiceLeavesOneTune) {
  Renderer once(kRate, 5), twice(kRate, 5);
  render(once, 0.25);
  render(twice, 0.25);
  once.playMusic(Mood::Night);
  twice.playMusic(Mood::Day);
  twice.apply(AudioCommand::playMusic(Mood::Night));
  EXPECT_EQ(render(once, 6.0), render(twice, 6.0));
}

TEST(AudioMusic, SameSeedSameTuneAndMoodsDiffer) {
  auto tune = [](std::uint64_t seed, Mood m) {
    Renderer r(kRate, seed);
    r.playMusic(m);
    return render(r, 4.0);
  };
  EXPECT_EQ(tune(3, Mood::Calm), tune(3, Mood::Calm));
  EXPECT_NE(tune(3, Mood::Calm), tune(4, Mood::Calm));
  EXPECT_NE(tune(3, Mood::Calm), tune(3, Mood::Night));
}

// The beats fall on the mood's grid from the moment the tune starts, and every eighth beat brings
// the three chord notes; the root decides the chord's pitch.
TEST(AudioMusic, BeatsAndChordsFollowTheMood) {
  struct Case {
    Mood mood;
    double beat, root;
  } const cases[] = {{Mood::Calm, 0.45, 220}, {Mood::Day, 0.32, 262}, {Mood::Night, 0.45, 196}};
  for (const Case& c : cases) {
    Sequencer s(9);
    s.play(c.mood, 1000, kRate);
    BeatNotes notes;
    for (int k = 0; k < 17; ++k) {
      EXPECT_EQ(s.nextBeatFrame(), 1000 + std::llround(k * c.beat * kRate));
      const int n = s.takeBeat(notes);
      const int chordNotes = k % 8 == 0 ? 3 : 0;
      ASSERT_GE(n, chordNotes);
      if (k == 0) {
        EXPECT_NEAR(notes[0].f, c.root / 2, 1e-9);
        EXPECT_NEAR(notes[0].d, 8 * c.beat, 1e-12);
      }
      if (k == 8) EXPECT_NEAR(notes[0].f, shift(c.root / 2, -3), 1e-9);
      if (n > chordNotes) EXPECT_NEAR(notes[static_cast<std::size_t>(chordNotes)].d, 2.2 * c.beat, 1e-12);
    }
  }
  // Stopped, no beat follows; the sequencer keeps its place only while running.
  Sequencer s(1);
  s.play(Mood::Calm, 0, kRate);
  s.stop();
  EXPECT_FALSE(s.running());
}

TEST(AudioMusic, MelodyPlaysOnAboutSeventyTwoBeatsInAHundred) {
  Sequencer s(42);
  s.play(Mood::Calm, 0, kRate);
  BeatNotes notes;
  int melody = 0;
  std::set<long> steps;
  const int beats = 4000;
  for (int k = 0; k < beats; ++k) {
    const bool chord = k % 8 == 0;
    const int n = s.takeBeat(notes);
    if (n > (chord ? 3 : 0)) {
      ++melody;
      const double f = notes[static_cast<std::size_t>(n - 1)].f;
      const int chordRoot[] = {0, -3, -5, -7};
      steps.insert(std::lround(12 * std::log2(f / 220)) - chordRoot[(k / 8) % 4]);
    }
  }
  EXPECT_NEAR(static_cast<double>(melody) / beats, 0.72, 0.03);
  EXPECT_EQ(steps, (std::set<long>{0, 2, 4, 7, 9, 12, 14, 16}));
}

TEST(AudioMusic, StopMusicEndsTheTuneAndItRingsOut) {
  Renderer r(kRate, 2);
  r.playMusic(Mood::Day);
  render(r, 1.0);
  r.apply(AudioCommand::stopMusic());
  EXPECT_FALSE(r.musicRunning());
  render(r, 8 * 0.32 + 0.1);
  EXPECT_EQ(r.activeVoices(), 0);
  EXPECT_EQ(peakAbs(render(r, 1.0), 0, 1.0), 0.0f);
}

TEST(AudioCommands, MoodsByName) {
  EXPECT_EQ(moodFromName("calm"), Mood::Calm);
  EXPECT_EQ(moodFromName("day"), Mood::Day);
  EXPECT_EQ(moodFromName("night"), Mood::Night);
  EXPECT_FALSE(moodFromName("Night"));
  EXPECT_FALSE(moodFromName(""));
  for (const Mood m : {Mood::Calm, Mood::Day, Mood::Night}) EXPECT_EQ(moodFromName(moodName(m)), m);
  const auto c = AudioCommand::sound("splash", {.level = 4, .i = 2, .ok = false});
  EXPECT_EQ(c.soundName(), "splash");
  EXPECT_EQ(c.args.i, 2);
  EXPECT_EQ(AudioCommand::sound("elevenchars").soundName(), "elevenchars");
  EXPECT_EQ(AudioCommand::sound("twelve-chars").soundName(), "");
}

TEST(AudioQueue, KeepsOrderAndRefusesWhenFull) {
  SpscQueue<int, 4> q;
  int v = 0;
  EXPECT_FALSE(q.pop(v));
  for (int round = 0; round < 3; ++round) {  // again and again, so the ring wraps
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(q.push(round * 10 + k));
    EXPECT_FALSE(q.push(99));
    for (int k = 0; k < 4; ++k) {
      ASSERT_TRUE(q.pop(v));
      EXPECT_EQ(v, round * 10 + k);
    }
    EXPECT_FALSE(q.pop(v));
    EXPECT_TRUE(q.push(7));
    ASSERT_TRUE(q.pop(v));
    EXPECT_EQ(v, 7);
  }
}

TEST(AudioQueue, MovesEveryItemBetweenTwoThreadsInOrder) {
  SpscQueue<AudioCommand, 16> q;
  constexpr int kItems = 200000;
  std::thread producer([&] {
    for (int k = 0; k < kItems; ++k) {
      while (!q.push(AudioCommand::sound("coin", {.level = k}))) std::this_thread::yield();
    }
  });
  int expected = 0;
  bool inOrder = true;
  AudioCommand c;
  while (expected < kItems) {
    if (q.pop(c)) {
      inOrder = inOrder && c.args.level == expected && c.soundName() == "coin";
      ++expected;
    } else {
      std::this_thread::yield();
    }
  }
  producer.join();
  EXPECT_TRUE(inOrder);
  EXPECT_FALSE(q.pop(c));
}

}  // namespace
