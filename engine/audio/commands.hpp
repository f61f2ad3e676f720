#pragma once
// What the game asks of its sound, as plain data that crosses from the interface thread to the
// audio thread through a lock-free queue: no strings, no pointers, copied bit for bit.
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

#include "engine/audio/recipes.hpp"

namespace pirel::audio {

enum class Mood { Calm, Day, Night };

// "calm", "day" or "night"; nullopt for anything else.
std::optional<Mood> moodFromName(std::string_view name);
std::string_view moodName(Mood m);

struct AudioCommand {
  enum class Kind { Sound, Effects, Music, PlayMusic, StopMusic, Ambience };

  Kind kind = Kind::Sound;
  char name[12] = {};  // the sound name, zero-terminated; empty when it did not fit
  SoundArgs args;
  bool on = false;
  Mood mood = Mood::Calm;

  std::string_view soundName() const { return std::string_view(name); }

  static AudioCommand sound(std::string_view soundName, const SoundArgs& a = {}) {
    AudioCommand c;
    c.kind = Kind::Sound;
    // A name too long to keep is no sound at all, rather than a cut-off one that might be another's.
    if (soundName.size() < sizeof c.name) {
      for (std::size_t k = 0; k < soundName.size(); ++k) c.name[k] = soundName[k];
    }
    c.args = a;
    return c;
  }
  static AudioCommand effects(bool on) { return withSwitch(Kind::Effects, on); }
  static AudioCommand music(bool on) { return withSwitch(Kind::Music, on); }
  static AudioCommand ambience(bool on) { return withSwitch(Kind::Ambience, on); }
  static AudioCommand playMusic(Mood m = Mood::Calm) {
    AudioCommand c;
    c.kind = Kind::PlayMusic;
    c.mood = m;
    return c;
  }
  static AudioCommand stopMusic() {
    AudioCommand c;
    c.kind = Kind::StopMusic;
    return c;
  }

 private:
  static AudioCommand withSwitch(Kind k, bool on) {
    AudioCommand c;
    c.kind = k;
    c.on = on;
    return c;
  }
};

static_assert(std::is_trivially_copyable_v<AudioCommand>);

}  // namespace pirel::audio
