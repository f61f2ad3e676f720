#pragma once
// The synthesiser: every sound, the tune and the ambience mixed into one mono stream, rendered on
// demand by whoever owns the audio device. Its clock is the count of frames rendered; a command
// takes effect at the frame where it is applied, so sounds and beats fall sample-exactly.
// render() never allocates, locks or throws: voices come from a fixed pool and noise is drawn as it
// plays. It is for one thread: the device's thread both applies commands and renders.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/audio/ambience.hpp"
#include "engine/audio/commands.hpp"
#include "engine/audio/music.hpp"
#include "engine/audio/recipes.hpp"
#include "engine/audio/voice.hpp"
#include "engine/record/random.hpp"

namespace pirel::audio {

enum class Bus { Effects, Music, Ambience, Master };

inline constexpr double kEffectsGain = 0.55;
inline constexpr double kMusicGain = 0.22;
inline constexpr double kAmbienceGain = 0.35;
inline constexpr double kMasterGain = 0.8;
// Time constants of the music and ambience buses' glides, in seconds.
inline constexpr double kMusicGlide = 0.3;
inline constexpr double kAmbienceGlide = 0.6;
// Voices sounding at once; a new one past this takes the place of the oldest.
inline constexpr std::size_t kVoicePool = 96;

class Renderer {
 public:
  explicit Renderer(int rate, std::uint64_t seed = 1, bool effectsOn = true, bool musicOn = true);

  void apply(const AudioCommand& c);
  // Mono, the master output, in [-1, 1] in ordinary use.
  void render(float* out, std::size_t frames);

  int rate() const { return rate_; }
  // Frames rendered so far.
  std::uint64_t frame() const { return static_cast<std::uint64_t>(frame_); }
  // Voices playing or waiting for their delay.
  int activeVoices() const { return active_; }
  // Of those, the ones on bus `b` (effects or music).
  int activeVoices(Bus b) const;
  double busGain(Bus b) const;

  // The sound `name` starting now; false for a name the game does not have. Nothing starts while
  // effects are off. Allocates nothing, so the audio thread may call it.
  bool play(std::string_view name, const SoundArgs& args = {});
  void setEffects(bool on);
  void setMusic(bool on);
  void playMusic(Mood m = Mood::Calm);
  void stopMusic();
  void setAmbience(bool on);

  bool effectsOn() const { return effectsOn_; }
  bool musicOn() const { return musicOn_; }
  bool ambienceOn() const { return ambienceOn_; }
  bool musicRunning() const { return music_.running(); }

 private:
  struct Voice {
    enum class Kind { Free, Note, Noise } kind = Kind::Free;
    Bus bus = Bus::Effects;
    std::int64_t startFrame = 0;
    std::uint64_t serial = 0;  // order of starting, for stealing the oldest
    NoteVoice note;
    NoiseVoice noise;
  };
  static constexpr std::size_t kBlock = 256;

  Voice& takeVoice();
  void startNote(const NoteParams& params, Bus bus);
  void startNoise(const NoiseParams& params);
  void renderBlock(float* out, std::size_t n);
  double ambienceTarget() const;

  int rate_;
  std::int64_t frame_ = 0;
  bool effectsOn_, musicOn_, ambienceOn_ = false;
  double musicGain_, ambienceGain_ = 0;
  double musicStep_, ambienceStep_;  // the glides' share of the way per sample
  Mulberry32 noise_;
  Sequencer music_;
  Ambience ambience_;
  std::array<Voice, kVoicePool> voices_{};
  int active_ = 0;
  std::uint64_t serial_ = 0;
  std::array<float, kBlock> fx_{}, mus_{}, amb_{};
};

}  // namespace pirel::audio
