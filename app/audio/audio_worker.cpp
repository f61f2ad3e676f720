#include "app/audio/audio_worker.hpp"

#include <algorithm>
#include <cstring>

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QRandomGenerator>

namespace pirel::app {

namespace {

constexpr int kRate = 48000;
// A short buffer keeps a tap's sound close to the tap; 2048 frames is about 43 ms at 48 kHz.
constexpr int kBufferFrames = 2048;

// Mono float at 48 kHz when the device takes it, else its own format (the renderer follows its rate).
QAudioFormat chooseFormat(const QAudioDevice& device) {
  QAudioFormat want;
  want.setSampleRate(kRate);
  want.setChannelCount(1);
  want.setSampleFormat(QAudioFormat::Float);
  if (device.isFormatSupported(want)) return want;
  QAudioFormat format = device.preferredFormat();
  if (format.sampleFormat() == QAudioFormat::Unknown) format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

}  // namespace

RendererDevice::RendererDevice(AudioOut::Queue& queue, const QAudioFormat& format, bool effects, bool music, QObject* parent)
    : QIODevice(parent),
      queue_(queue),
      format_(format),
      renderer_(format.sampleRate(), QRandomGenerator::global()->generate64(), effects, music),
      mono_(kBufferFrames * 4) {}

// An endless stream: the sink may always take as much as it wants.
qint64 RendererDevice::bytesAvailable() const { return static_cast<qint64>(kBufferFrames) * format_.bytesPerFrame() + QIODevice::bytesAvailable(); }

qint64 RendererDevice::readData(char* data, qint64 maxSize) {
  audio::AudioCommand command;
  while (queue_.pop(command)) renderer_.apply(command);

  const int frameBytes = format_.bytesPerFrame();
  const int channels = format_.channelCount();
  const int sampleBytes = format_.bytesPerSample();
  if (frameBytes <= 0) return 0;
  const qint64 frames = std::min<qint64>(maxSize / frameBytes, static_cast<qint64>(mono_.size()));
  if (frames <= 0) return 0;
  renderer_.render(mono_.data(), static_cast<std::size_t>(frames));

  char* out = data;
  for (qint64 i = 0; i < frames; ++i) {
    const float v = std::clamp(mono_[static_cast<std::size_t>(i)], -1.0f, 1.0f);
    for (int c = 0; c < channels; ++c) {
      switch (format_.sampleFormat()) {
        case QAudioFormat::Float: std::memcpy(out, &v, sizeof v); break;
        case QAudioFormat::Int16: {
          const auto s = static_cast<qint16>(v * 32767.0f);
          std::memcpy(out, &s, sizeof s);
          break;
        }
        case QAudioFormat::Int32: {
          const auto s = static_cast<qint32>(static_cast<double>(v) * 2147483647.0);
          std::memcpy(out, &s, sizeof s);
          break;
        }
        case QAudioFormat::UInt8: {
          const auto s = static_cast<quint8>(128 + static_cast<int>(v * 127.0f));
          std::memcpy(out, &s, sizeof s);
          break;
        }
        default: std::memset(out, 0, static_cast<std::size_t>(sampleBytes)); break;
      }
      out += sampleBytes;
    }
  }
  return frames * frameBytes;
}

AudioWorker::~AudioWorker() { close(); }

void AudioWorker::openDevice(bool effects, bool music) {
  if (sink_) return;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;  // a server or CI: the game plays on in silence
  const QAudioFormat format = chooseFormat(device);
  if (!format.isValid() || format.sampleRate() <= 0) return;
  device_ = new RendererDevice(queue_, format, effects, music, this);
  device_->open(QIODevice::ReadOnly);
  sink_ = new QAudioSink(device, format, this);
  sink_->setBufferSize(static_cast<qsizetype>(kBufferFrames) * format.bytesPerFrame());
  // A device that goes away mid-game (unplugged, the sound server restarted) just falls silent; the
  // next start, at the title, tries the default output again.
  connect(sink_, &QAudioSink::stateChanged, this, [this](QAudio::State state) {
    if (state == QAudio::StoppedState && sink_ && sink_->error() != QAudio::NoError) {
      close();
    }
  });
  sink_->start(device_);
  if (sink_->error() != QAudio::NoError) {
    close();
    return;
  }
  open_.store(true);
  if (paused_) sink_->suspend();
}

void AudioWorker::setPaused(bool paused) {
  paused_ = paused;
  if (!sink_) return;
  if (paused) sink_->suspend();
  else sink_->resume();
}

void AudioWorker::close() {
  open_.store(false);
  if (sink_) {
    sink_->disconnect(this);
    sink_->stop();
    sink_->deleteLater();
    sink_ = nullptr;
  }
  if (device_) {
    device_->deleteLater();
    device_ = nullptr;
  }
}

}  // namespace pirel::app
