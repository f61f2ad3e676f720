/*
 * Works out where a flying picture is at each moment and moves one painted item there. poseAt
 * splits the flight into two eased legs, the first 30 % of durationMs and the rest, and mixes the
 * start, the turning point and the target by them. Flight paints its picture once; each moveTo
 * only sets position, opacity and scale from the pose and reports when it has landed.
 */
#include "app/bridge/flight.hpp"

#include <algorithm>

#include <QEasingCurve>
#include <QPainter>

namespace pirel::app {

namespace {

// Slow off the mark, quick through the middle, settling at the end.
const QEasingCurve& legEasing() {
  static const QEasingCurve curve = [] {
    QEasingCurve c(QEasingCurve::BezierSpline);
    c.addCubicBezierSegment(QPointF(0.5, 0), QPointF(0.3, 1), QPointF(1, 1));
    return c;
  }();
  return curve;
}

double leg(double elapsedMs, double startMs, double lengthMs) {
  // A zero-length leg jumps from 0 to 1 at its start instead of dividing by zero.
  if (lengthMs <= 0) return elapsedMs >= startMs ? 1 : 0;
  return legEasing().valueForProgress(std::clamp((elapsedMs - startMs) / lengthMs, 0.0, 1.0));
}

}  // namespace

FlightPose poseAt(const FlightPath& path, double elapsedMs) {
  const double first = path.durationMs * 0.3;
  const double leg1 = leg(elapsedMs, 0, first);
  // For the default 650 ms, leg one runs from 0 to 195 ms and leg two from 195 to 650 ms.
  const double leg2 = leg(elapsedMs, first, path.durationMs - first);
  FlightPose pose;
  // Leg one adds the drift and leg two the rest of dx, so at the end x is sx + dx; y likewise ends
  // at sy + dy after rising by lift.
  pose.x = path.sx + path.drift * leg1 + (path.dx - path.drift) * leg2;
  pose.y = path.sy - path.lift * leg1 + (path.dy + path.lift) * leg2;
  // Opacity rises to 1 over leg one and falls to 0.9 by the landing; scale goes from 0.6 to 1.0
  // and then to 0.5.
  pose.opacity = leg1 - 0.1 * leg2;
  pose.scale = 0.6 + 0.4 * leg1 - 0.5 * leg2;
  pose.landed = elapsedMs >= path.durationMs;
  return pose;
}

Flight::Flight(QQuickItem* layer, const FlightPath& path, const QImage& picture, QQuickItem* target)
    : QQuickPaintedItem(layer), path_(path), picture_(picture), target_(target) {
  setObjectName(QStringLiteral("fly-icon"));
  setSize(QSizeF(kSide, kSide));
  setAntialiasing(true);
  moveTo(0);
}

bool Flight::moveTo(double elapsedMs) {
  const FlightPose pose = poseAt(path_, elapsedMs);
  // The pose gives the picture's centre, while the item's position is its top-left corner, 12 px
  // up and to the left.
  setPosition(QPointF(pose.x - kSide / 2.0, pose.y - kSide / 2.0));
  setOpacity(std::clamp(pose.opacity, 0.0, 1.0));
  setScale(pose.scale);
  return pose.landed;
}

void Flight::paint(QPainter* painter) {
  if (picture_.isNull()) return;
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawImage(boundingRect(), picture_);
}

}  // namespace pirel::app
