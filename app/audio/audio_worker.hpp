#pragma once
// Lives on the audio thread: owns the sink, the renderer and the device the sink pulls from.
#include <atomic>
#include <memory>
#include <vector>

#include <QAudioFormat>
#include <QIODevice>
#include <QObject>

#include "app/audio/audio_out.hpp"
#include "engine/audio/renderer.hpp"

class QAudioSink;

namespace pirel::app {

// What the sink reads: every read first applies the waiting commands, then renders exactly the
// frames asked for, converted to the device's sample format and channel count.
class RendererDevice : public QIODevice {
  Q_OBJECT
 public:
  RendererDevice(AudioOut::Queue& queue, const QAudioFormat& format, bool effects, bool music, QObject* parent = nullptr);
  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override;

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  AudioOut::Queue& queue_;
  QAudioFormat format_;
  audio::Renderer renderer_;
  std::vector<float> mono_;
};

class AudioWorker : public QObject {
  Q_OBJECT
 public:
  AudioWorker(AudioOut::Queue& queue, std::atomic<bool>& open) : queue_(queue), open_(open) {}
  ~AudioWorker() override;

 public slots:
  void openDevice(bool effects, bool music);
  void setPaused(bool paused);

 private:
  void close();

  AudioOut::Queue& queue_;
  std::atomic<bool>& open_;
  QAudioSink* sink_ = nullptr;
  RendererDevice* device_ = nullptr;
  bool paused_ = false;
};

}  // namespace pirel::app
