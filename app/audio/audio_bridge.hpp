#pragma once
// `Audio` in QML: the game's sound effects by name, the music's mood, the ambience of business hours
// and the switches of the settings. It keeps what the player should be hearing (for the screens and
// the tests) and hands each change to the audio output, which may not exist at all.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/audio/audio_out.hpp"

class QQmlEngine;
class QJSEngine;

namespace pirel::app {

class AudioBridge : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Audio)
  QML_SINGLETON
  Q_PROPERTY(bool effects READ effects NOTIFY changed)
  Q_PROPERTY(bool music READ music NOTIFY changed)
  // "calm", "day" or "night" while a tune runs (even with music off, as it keeps time); "" when none.
  Q_PROPERTY(QString mood READ mood NOTIFY changed)
  Q_PROPERTY(bool ambience READ ambience NOTIFY changed)
  Q_PROPERTY(bool hidden READ hidden NOTIFY changed)
  // Whether an output device is open; false on a machine without one.
  Q_PROPERTY(bool deviceOpen READ deviceOpen NOTIFY changed)
  // Sounds asked for and played (for the tests: effects off plays none).
  Q_PROPERTY(int soundsPlayed READ soundsPlayed NOTIFY changed)
  Q_PROPERTY(QString lastSound READ lastSound NOTIFY changed)

 public:
  explicit AudioBridge(QObject* parent = nullptr);
  static AudioBridge* create(QQmlEngine*, QJSEngine*);

  bool effects() const { return effects_; }
  bool music() const { return music_; }
  QString mood() const { return mood_; }
  bool ambience() const { return ambience_; }
  bool hidden() const { return hidden_; }
  bool deviceOpen() const { return out_.open(); }
  int soundsPlayed() const { return soundsPlayed_; }
  QString lastSound() const { return lastSound_; }

  // `level`: the combo level of `coin`, the star index of `star`, for `valve` whether it went well.
  Q_INVOKABLE void play(const QString& name, int level = 0);
  Q_INVOKABLE void playMusic(const QString& mood = QStringLiteral("calm"));
  Q_INVOKABLE void stopMusic();
  Q_INVOKABLE void setAmbience(bool on);
  Q_INVOKABLE void setEffects(bool on);
  Q_INVOKABLE void setMusic(bool on);
  // Opens the output if it is not open yet; the title calls it on its first presses.
  Q_INVOKABLE void start();
  Q_INVOKABLE void setHidden(bool hidden);

 signals:
  void changed();

 private:
  void send(const audio::AudioCommand& command);

  AudioOut out_;
  bool effects_ = true;
  bool music_ = true;
  bool ambience_ = false;
  bool hidden_ = false;
  bool tried_ = false;
  bool hadDevice_ = false;
  QString mood_;
  int soundsPlayed_ = 0;
  QString lastSound_;
};

}  // namespace pirel::app
