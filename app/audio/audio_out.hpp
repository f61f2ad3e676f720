#pragma once
// The sound card end of the synthesiser: a QAudioSink in pull mode on a thread of its own, fed by the
// engine's renderer. The interface thread only pushes commands into a lock-free queue, so a busy or
// stalled device never holds up a frame of the game. Without an output device every call is a no-op.
#include <atomic>
#include <memory>

#include <QObject>
#include <QThread>

#include "engine/audio/commands.hpp"
#include "engine/audio/queue.hpp"

namespace pirel::app {

class AudioWorker;

class AudioOut {
 public:
  AudioOut();
  ~AudioOut();
  AudioOut(const AudioOut&) = delete;
  AudioOut& operator=(const AudioOut&) = delete;

  // Opens the default output (once; again after a device was lost), its mix starting with effects
  // and music as given. False when there is none.
  bool start(bool effects, bool music);
  // Queued for the audio thread; dropped when the queue is full or no device is open.
  void send(const audio::AudioCommand& command);
  // Suspends the device while the window is out of sight; the renderer's clock stops with it.
  void setPaused(bool paused);
  bool open() const { return open_.load(); }

  // Commands wait here until the audio thread next asks for samples.
  using Queue = audio::SpscQueue<audio::AudioCommand, 512>;

 private:
  Queue queue_;
  QThread thread_;
  AudioWorker* worker_ = nullptr;
  std::atomic<bool> open_{false};
};

}  // namespace pirel::app
