#include "app/audio/audio_bridge.hpp"

#include "engine/audio/recipes.hpp"

namespace pirel::app {

AudioBridge::AudioBridge(QObject* parent) : QObject(parent) {}

AudioBridge* AudioBridge::create(QQmlEngine*, QJSEngine*) { return new AudioBridge(); }

void AudioBridge::send(const audio::AudioCommand& command) {
  // The first sound of the run opens the output, wherever it comes from.
  if (!out_.open() && !tried_) start();
  out_.send(command);
}

void AudioBridge::play(const QString& name, int level) {
  if (!effects_) return;
  const std::string id = name.toStdString();
  audio::SoundArgs args;
  args.level = level;
  args.i = level;
  args.ok = level != 0;
  if (!audio::soundRecipe(id, args)) return;
  send(audio::AudioCommand::sound(id, args));
  ++soundsPlayed_;
  lastSound_ = name;
  emit changed();
}

void AudioBridge::playMusic(const QString& mood) {
  const std::optional<audio::Mood> m = audio::moodFromName(mood.toStdString());
  if (!m) return;
  send(audio::AudioCommand::playMusic(*m));
  mood_ = mood;
  emit changed();
}

void AudioBridge::stopMusic() {
  send(audio::AudioCommand::stopMusic());
  mood_.clear();
  emit changed();
}

void AudioBridge::setAmbience(bool on) {
  if (ambience_ == on) return;
  ambience_ = on;
  send(audio::AudioCommand::ambience(on));
  emit changed();
}

void AudioBridge::setEffects(bool on) {
  if (effects_ == on) return;
  effects_ = on;
  out_.send(audio::AudioCommand::effects(on));
  emit changed();
}

void AudioBridge::setMusic(bool on) {
  if (music_ == on) return;
  music_ = on;
  out_.send(audio::AudioCommand::music(on));
  emit changed();
}

void AudioBridge::start() {
  if (out_.open()) return;
  // Without a device there is no point asking again at every press; a device that was lost is
  // looked for again (the next title press).
  if (tried_ && !hadDevice_) return;
  tried_ = true;
  if (out_.start(effects_, music_)) {
    hadDevice_ = true;
    // A fresh mix: it must also pick up the tune and the ambience already asked for.
    if (!mood_.isEmpty()) {
      if (const auto m = audio::moodFromName(mood_.toStdString())) out_.send(audio::AudioCommand::playMusic(*m));
    }
    if (ambience_) out_.send(audio::AudioCommand::ambience(true));
    emit changed();
  }
}

void AudioBridge::setHidden(bool hidden) {
  if (hidden_ == hidden) return;
  hidden_ = hidden;
  out_.setPaused(hidden);
  emit changed();
}

}  // namespace pirel::app
