#pragma once
// A picture flying from where something was earned to where it goes (a coin to the money chip):
// up and aside to a drift point, then on to the target, growing in and shrinking as it lands. The
// path is plain data and `poseAt` says where the picture is at a moment, so the flight is drawn by
// one small item that is only moved, never repainted.
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

namespace pirel::app {

struct FlightPath {
  double sx = 0, sy = 0;  // the picture's centre at the start
  double dx = 0, dy = 0;  // from the start to the target's centre
  double drift = 0;       // sideways to the turning point
  double lift = 0;        // upwards to the turning point
  int durationMs = 650;
};

struct FlightPose {
  double x = 0, y = 0;  // the picture's centre
  double opacity = 0;
  double scale = 0.6;
  bool landed = false;
};

// Where the picture is `elapsedMs` into its flight: the first 30 % reach the turning point, the rest
// the target, each leg eased in and out.
FlightPose poseAt(const FlightPath& path, double elapsedMs);

class Flight : public QQuickPaintedItem {
  Q_OBJECT

 public:
  static constexpr int kSide = 24;

  Flight(QQuickItem* layer, const FlightPath& path, const QImage& picture, QQuickItem* target);

  const FlightPath& path() const { return path_; }
  QQuickItem* target() const { return target_; }
  // Moves the picture to `elapsedMs` into the flight; true once it has landed.
  bool moveTo(double elapsedMs);

  void paint(QPainter* painter) override;

 private:
  FlightPath path_;
  QImage picture_;
  QPointer<QQuickItem> target_;
};

}  // namespace pirel::app
