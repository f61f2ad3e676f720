/*
 * Mixes effect voices, the sequencer's notes and the ambience loop into one mono stream. Commands
 * start voices at the current frame plus their delay; render cuts each request into blocks that
 * end at the next due beat, so beats start on their exact frame. Each block sums voices into
 * per-bus scratch buffers, frees finished voices and applies the bus gains, with music and
 * ambience gliding toward their targets.
 */
#include "engine/audio/renderer.hpp"

#include <algorithm>
#include <cmath>

namespace pirel::audio {

namespace {

// The noise and the tune draw from separate generators, so a sound effect never changes the tune.
std::uint32_t fold(std::uint64_t seed) { return static_cast<std::uint32_t>(seed ^ (seed >> 32)); }
// XORed onto the folded seed so the noise generator starts from a different state than the tune's,
// which takes the folded seed alone.
constexpr std::uint32_t kNoiseSalt = 0x9E3779B9u;

// One-pole glide factor: the gain covers about 63% of the gap to its target in tau seconds; tau
// 0.3 at 48000 Hz gives about 6.9e-5 per sample.
double glideStep(double tau, int rate) { return 1 - std::exp(-1.0 / (tau * rate)); }

}  // namespace

// Rate is floored at 1 so the glide steps never divide by zero; music starts at full gain when on,
// so the tune does not fade in, while ambience starts at zero.
Renderer::Renderer(int rate, std::uint64_t seed, bool effectsOn, bool musicOn)
    : rate_(std::max(rate, 1)),
      effectsOn_(effectsOn),
      musicOn_(musicOn),
      musicGain_(musicOn ? kMusicGain : 0),
      musicStep_(glideStep(kMusicGlide, rate_)),
      ambienceStep_(glideStep(kAmbienceGlide, rate_)),
      noise_(fold(seed) ^ kNoiseSalt),
      music_(fold(seed)),
      ambience_(rate_) {}

double Renderer::busGain(Bus b) const {
  switch (b) {
    case Bus::Effects: return kEffectsGain;
    case Bus::Music: return musicGain_;
    case Bus::Ambience: return ambienceGain_;
    case Bus::Master: return kMasterGain;
  }
  return 0;
}

void Renderer::apply(const AudioCommand& c) {
  switch (c.kind) {
    case AudioCommand::Kind::Sound: play(c.soundName(), c.args); break;
    case AudioCommand::Kind::Effects: setEffects(c.on); break;
    case AudioCommand::Kind::Music: setMusic(c.on); break;
    case AudioCommand::Kind::PlayMusic: playMusic(c.mood); break;
    case AudioCommand::Kind::StopMusic: stopMusic(); break;
    case AudioCommand::Kind::Ambience: setAmbience(c.on); break;
  }
}

bool Renderer::play(std::string_view name, const SoundArgs& args) {
  const auto recipe = fixedSoundRecipe(name, args);
  if (!recipe) return false;
  // A known name with effects off still reports true; only nothing sounds.
  if (!effectsOn_) return true;
  for (int k = 0; k < recipe->noteCount; ++k) startNote(recipe->notes[static_cast<std::size_t>(k)], Bus::Effects);
  for (int k = 0; k < recipe->noiseCount; ++k) startNoise(recipe->noises[static_cast<std::size_t>(k)]);
  return true;
}

void Renderer::setEffects(bool on) { effectsOn_ = on; }
void Renderer::setMusic(bool on) { musicOn_ = on; }
void Renderer::playMusic(Mood m) { music_.play(m, frame_, rate_); }
void Renderer::stopMusic() { music_.stop(); }

void Renderer::setAmbience(bool on) {
  ambienceOn_ = on;
  if (on) ambience_.make(noise_);
}

// Turning effects off also fades the ambience, even while ambience itself is on.
double Renderer::ambienceTarget() const { return ambienceOn_ && effectsOn_ ? kAmbienceGain : 0; }

int Renderer::activeVoices(Bus b) const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [b](const Voice& v) { return v.kind != Voice::Kind::Free && v.bus == b; }));
}

Renderer::Voice& Renderer::takeVoice() {
  Voice* pick = nullptr;
  for (Voice& v : voices_) {
    if (v.kind == Voice::Kind::Free) {
      pick = &v;
      break;
    }
    // With no free voice the one with the lowest serial, the earliest started, is stolen; a free
    // voice ends the search at once.
    if (!pick || v.serial < pick->serial) pick = &v;
  }
  // active_ grows only when a free voice is taken; a stolen voice was already counted.
  if (pick->kind == Voice::Kind::Free) ++active_;
  pick->serial = serial_++;
  return *pick;
}

void Renderer::startNote(const NoteParams& params, Bus bus) {
  Voice& v = takeVoice();
  v.kind = Voice::Kind::Note;
  v.bus = bus;
  v.startFrame = frame_ + std::max<std::int64_t>(0, std::llround(params.delay * rate_));
  v.note.start(params, rate_);
}

void Renderer::startNoise(const NoiseParams& params) {
  Voice& v = takeVoice();
  v.kind = Voice::Kind::Noise;
  v.bus = Bus::Effects;
  v.startFrame = frame_ + std::max<std::int64_t>(0, std::llround(params.delay * rate_));
  v.noise.start(params, rate_);
}

void Renderer::render(float* out, std::size_t frames) {
  std::size_t done = 0;
  while (done < frames) {
    // A beat that is due starts its notes here, on its own frame.
    while (music_.running() && music_.nextBeatFrame() <= frame_) {
      BeatNotes notes;
      const int n = music_.takeBeat(notes);
      for (int k = 0; k < n; ++k) startNote(notes[static_cast<std::size_t>(k)], Bus::Music);
    }
    std::size_t n = std::min(frames - done, kBlock);
    // After the beat loop above, the next beat lies past frame_, so the block is at least one
    // frame and stops right on that beat, where the next pass starts its notes.
    if (music_.running()) n = std::min(n, static_cast<std::size_t>(music_.nextBeatFrame() - frame_));
    renderBlock(out + done, n);
    done += n;
    frame_ += static_cast<std::int64_t>(n);
  }
}

void Renderer::renderBlock(float* out, std::size_t n) {
  std::fill_n(fx_.begin(), n, 0.0f);
  std::fill_n(mus_.begin(), n, 0.0f);
  std::fill_n(amb_.begin(), n, 0.0f);
  const std::int64_t end = frame_ + static_cast<std::int64_t>(n);
  for (Voice& v : voices_) {
    // A voice whose delayed start lies beyond this block waits; one starting inside it renders
    // from its offset onward.
    if (v.kind == Voice::Kind::Free || v.startFrame >= end) continue;
    const auto skip = static_cast<std::size_t>(std::max<std::int64_t>(0, v.startFrame - frame_));
    float* bus = (v.bus == Bus::Music ? mus_.data() : fx_.data()) + skip;
    bool finished = false;
    if (v.kind == Voice::Kind::Note) {
      v.note.render(bus, n - skip);
      finished = v.note.done();
    } else {
      v.noise.render(bus, n - skip, noise_);
      finished = v.noise.done();
    }
    if (finished) {
      v.kind = Voice::Kind::Free;
      --active_;
    }
  }
  ambience_.render(amb_.data(), n);

  const double musicTarget = musicOn_ ? kMusicGain : 0;
  const double ambTarget = ambienceTarget();
  double gm = musicGain_, ga = ambienceGain_;
  for (std::size_t k = 0; k < n; ++k) {
    out[k] = static_cast<float>(kMasterGain * (kEffectsGain * fx_[k] + gm * mus_[k] + ga * amb_[k]));
    // Gains step toward their targets each sample, so switching music or ambience fades over the
    // glide instead of clicking.
    gm += (musicTarget - gm) * musicStep_;
    ga += (ambTarget - ga) * ambienceStep_;
  }
  musicGain_ = gm;
  ambienceGain_ = ga;
}

}  // namespace pirel::audio
