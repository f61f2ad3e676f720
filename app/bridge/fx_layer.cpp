/*
 * Runs the frequent effects as items under one layer, driven by a single endless animation clock.
 * fly, burst and floatText each create an item, record it with its start time on the clock, and
 * call started, which starts the clock from zero when idle. Each tick calls advance. advance moves
 * every effect by its age and deletes those that are over. It stops the clock when none are left
 * and then emits landed for the flights that arrived. clear deletes everything without landing.
 */
#include "app/bridge/fx_layer.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QEasingCurve>
#include <QQuickWindow>

#include "app/bridge/burst_particles.hpp"
#include "app/bridge/pictures.hpp"

namespace pirel::app {

namespace {

// Particles leave fast and slow down as they fade.
double burstEasing(double progress) {
  static const QEasingCurve curve = [] {
    QEasingCurve c(QEasingCurve::BezierSpline);
    c.addCubicBezierSegment(QPointF(0.2, 0.7), QPointF(0.3, 1), QPointF(1, 1));
    return c;
  }();
  // Progress is clamped, so a late tick holds the particles at their end.
  return curve.valueForProgress(std::clamp(progress, 0.0, 1.0));
}

// Particles fly up to 58 px out and are up to 22 px wide.
constexpr double kBurstSide = 160;

}  // namespace

FxLayer::FxLayer(QQuickItem* parent) : QQuickItem(parent), clock_(new Clock(this)) {}

FxLayer::~FxLayer() { clock_->stop(); }

double FxLayer::now() const { return lastMs_; }

// While the clock runs, a new effect starts at its current time; when idle, started restarts the
// clock at 0, so the effect's start is 0 as well.
double FxLayer::startOfNext() const { return clock_->state() == QAbstractAnimation::Running ? now() : 0; }

void FxLayer::started() {
  // A running clock is left alone so effects under way keep their ages; runningChanged is emitted
  // either way, since an effect was added.
  if (clock_->state() != QAbstractAnimation::Running) {
    lastMs_ = 0;
    clock_->start();
  }
  emit runningChanged();
}

QImage FxLayer::picture(const QString& address) const {
  // Asks for the picture at Flight::kSide device pixels, 48 at ratio 2, then marks the ratio so it
  // still paints in a 24 px square.
  const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
  QImage image = packagedPicture(address, static_cast<int>(std::ceil(Flight::kSide * ratio)));
  if (!image.isNull()) image.setDevicePixelRatio(ratio);
  return image;
}

void FxLayer::fly(const QString& picture, double sx, double sy, double dx, double dy, double drift, double lift,
                  int durationMs, QQuickItem* target) {
  // A duration below 1 ms is raised to 1, so the flight always has a positive length.
  const FlightPath path{sx, sy, dx, dy, drift, lift, std::max(1, durationMs)};
  auto* flight = new Flight(this, path, this->picture(picture), target);
  flights_.append({flight, startOfNext(), path.durationMs});
  started();
}

QQuickItem* FxLayer::burst(const QString& kind, double sx, double sy, const QList<qreal>& angles,
                           const QList<qreal>& distances, int durationMs) {
  auto* particles = new BurstParticles(this);
  particles->setObjectName(QStringLiteral("burst"));
  particles->setSize(QSizeF(kBurstSide, kBurstSide));
  // The 160 px item is centred on (sx, sy), leaving room on each side for a 58 px reach plus half
  // a 22 px particle.
  particles->setPosition(QPointF(sx - kBurstSide / 2, sy - kBurstSide / 2));
  particles->setKind(kind);
  particles->setPaths(angles, distances);
  bursts_.append({particles, startOfNext(), std::max(1, durationMs)});
  started();
  return particles;
}

QQuickItem* FxLayer::floatText(const QString& text, const QString& kind, double cx, double anchorY) {
  auto* item = new FloatText(this, text, kind, textFont_, width() - 16);
  // Kept 8 px from both edges where possible; when the item is wider than the room between them,
  // the left margin wins.
  item->setX(std::max(8.0, std::min(width() - item->width() - 8, cx - item->width() / 2)));
  const double baseY = anchorY - item->height() / 2;
  item->setY(baseY);
  // Hidden until the first tick sets its pose, so it does not show unposed at its placed spot.
  item->setOpacity(0);
  texts_.append({item, startOfNext(), static_cast<int>(kFloatMs), baseY});
  started();
  return item;
}

void FxLayer::clear() {
  // Taken before the lists are emptied, so runningChanged is emitted only if something was ended.
  const bool any = running() > 0;
  for (const Running& r : std::as_const(flights_)) delete r.item;
  for (const Running& r : std::as_const(bursts_)) delete r.item;
  for (const Running& r : std::as_const(texts_)) delete r.item;
  flights_.clear();
  bursts_.clear();
  texts_.clear();
  clock_->stop();
  if (any) emit runningChanged();
}

void FxLayer::sweep(QList<Running>& effects, double nowMs, const std::function<bool(const Running&, double)>& move) {
  // The index moves on only past effects that stay, since removeAt shifts the next one into place
  // i.
  for (qsizetype i = 0; i < effects.size();) {
    if (!move(effects[i], nowMs - effects[i].startMs)) {
      ++i;
      continue;
    }
    delete effects[i].item;
    effects.removeAt(i);
  }
}

void FxLayer::advance(double nowMs) {
  lastMs_ = nowMs;
  const int before = running();
  QList<QPointer<QQuickItem>> arrived;
  sweep(flights_, nowMs, [&](const Running& r, double elapsedMs) {
    auto* flight = static_cast<Flight*>(r.item);
    const bool landed = flight->moveTo(elapsedMs);
    // Targets are held as QPointer, so a target deleted before the emit loop is skipped rather
    // than named.
    if (landed) arrived.append(flight->target());
    return landed;
  });
  sweep(bursts_, nowMs, [](const Running& r, double elapsedMs) {
    // 300 ms into a 600 ms burst gives progress 0.5, which is eased before setT. The last step is
    // never set, because the item is deleted instead.
    const double progress = elapsedMs / r.durationMs;
    if (progress < 1) static_cast<BurstParticles*>(r.item)->setT(burstEasing(progress));
    return progress >= 1;
  });
  sweep(texts_, nowMs, [this](const Running& r, double elapsedMs) {
    const FloatPose pose = floatPoseAt(elapsedMs, reducedMotion_);
    r.item->setY(r.baseY - pose.rise * r.item->height());
    r.item->setOpacity(std::clamp(pose.opacity, 0.0, 1.0));
    r.item->setScale(pose.scale);
    return pose.done;
  });
  // Once stopped, the next effect restarts the clock from 0 in started.
  if (running() == 0) clock_->stop();
  if (running() != before) emit runningChanged();
  // Last, as a landing may start something new.
  for (const QPointer<QQuickItem>& target : std::as_const(arrived)) {
    if (target) emit landed(target);
  }
}

}  // namespace pirel::app
