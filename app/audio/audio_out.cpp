/*
 * Owns the audio thread and its worker; the interface thread opens the device through one blocking
 * call and afterwards only pushes commands or queues pause requests.
 */
#include "app/audio/audio_out.hpp"

#include <QMetaObject>

#include "app/audio/audio_worker.hpp"

namespace pirel::app {

AudioOut::AudioOut() {
  thread_.setObjectName(QStringLiteral("pirel-audio"));
  worker_ = new AudioWorker(queue_, open_);
  worker_->moveToThread(&thread_);
  // deleteLater on finished lets the worker be destroyed on its own thread as it stops.
  QObject::connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
}

AudioOut::~AudioOut() {
  if (thread_.isRunning()) {
    thread_.quit();
    thread_.wait();
  } else {
    // A thread that never ran has no event loop to run deleteLater, so the worker is deleted here.
    delete worker_;
  }
}

bool AudioOut::start(bool effects, bool music) {
  if (open_.load()) return true;
  if (!thread_.isRunning()) thread_.start();
  // Blocking once, at the first press of the title: the answer says whether sound is possible at all.
  QMetaObject::invokeMethod(worker_, "openDevice", Qt::BlockingQueuedConnection, Q_ARG(bool, effects), Q_ARG(bool, music));
  return open_.load();
}

void AudioOut::send(const audio::AudioCommand& command) {
  if (open_.load()) queue_.push(command);
}

void AudioOut::setPaused(bool paused) {
  if (!thread_.isRunning()) return;
  QMetaObject::invokeMethod(worker_, "setPaused", Qt::QueuedConnection, Q_ARG(bool, paused));
}

}  // namespace pirel::app
