#pragma once
// The window's effects layer, which also makes and runs the most frequent effects itself: floating
// texts, flying coins and bursts of particles. A busy day brings a serve every few frames, each with
// a text, a burst and up to six coins; made from QML, every one was a component with its bindings
// and animations, and making them cost more than the rest of the frame. Here each is one small item
// moved by one shared clock.
#include <functional>

#include <QAbstractAnimation>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "app/bridge/flight.hpp"
#include "app/bridge/float_text.hpp"

namespace pirel::app {

class BurstParticles;

class FxLayer : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  // Effects under way.
  Q_PROPERTY(int running READ running NOTIFY runningChanged)
  // The face of floating texts (the size comes with the kind).
  Q_PROPERTY(QFont textFont MEMBER textFont_)
  // Floating texts stand still instead of rising and fading.
  Q_PROPERTY(bool reducedMotion MEMBER reducedMotion_)

 public:
  explicit FxLayer(QQuickItem* parent = nullptr);
  ~FxLayer() override;

  int running() const { return static_cast<int>(flights_.size() + bursts_.size() + texts_.size()); }

  // A text (see float_text.hpp) centred on `cx` as far as the layer's edges allow, its middle at
  // `anchorY` before it rises.
  Q_INVOKABLE QQuickItem* floatText(const QString& text, const QString& kind, double cx, double anchorY);
  // A picture (by its packaged address, as Platform.image gives it) flying from (sx, sy) by (dx, dy)
  // through its turning point; `landed` names the target when it arrives.
  Q_INVOKABLE void fly(const QString& picture, double sx, double sy, double dx, double dy, double drift, double lift,
                       int durationMs, QQuickItem* target);
  // Particles flying out from (sx, sy): one per angle, each as far as its distance.
  Q_INVOKABLE QQuickItem* burst(const QString& kind, double sx, double sy, const QList<qreal>& angles,
                                const QList<qreal>& distances, int durationMs);
  // Ends every flight and burst at once, without landing.
  Q_INVOKABLE void clear();

  // Moves every effect to `nowMs` on the layer's clock and ends those that are over. The clock runs
  // with the window's animations; tests call this with times of their own.
  Q_INVOKABLE void advance(double nowMs);

 signals:
  void landed(QQuickItem* target);
  void runningChanged();

 private:
  struct Running {
    QQuickItem* item;
    double startMs;
    int durationMs;
    double baseY = 0;  // floating texts: where they rise from
  };

  class Clock : public QAbstractAnimation {
   public:
    explicit Clock(FxLayer* layer) : QAbstractAnimation(layer), layer_(layer) {}
    int duration() const override { return -1; }

   protected:
    void updateCurrentTime(int currentTime) override { layer_->advance(currentTime); }

   private:
    FxLayer* layer_;
  };

  // Moves each of `effects` (`move` gets it and its age) and ends those that `move` says are over.
  static void sweep(QList<Running>& effects, double nowMs, const std::function<bool(const Running&, double)>& move);
  double now() const;
  double startOfNext() const;
  void started();
  QImage picture(const QString& address) const;

  Clock* clock_;
  double lastMs_ = 0;
  QList<Running> flights_;
  QList<Running> bursts_;
  QList<Running> texts_;
  QFont textFont_;
  bool reducedMotion_ = false;
};

}  // namespace pirel::app
