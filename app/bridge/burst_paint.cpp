/*
 * Paints every particle of one burst in a single QPainter pass: each flies from the item's centre
 * along its angle, covering its distance times t while shrinking and fading. The kind picks a look
 * from a fixed table, and each setter triggers a repaint and emits changed.
 */
#include "app/bridge/burst_paint.hpp"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

namespace pirel::app {

namespace {

// size is the base edge in item units; glows marks kinds drawn wider with a core dot, and round
// kinds get fully rounded corners.
struct Look {
  double size;
  QColor fill, border, core;
  bool glows, round;
};

Look lookOf(const QString& kind) {
  if (kind == QLatin1String("gold")) return {10, QColor(0xD9, 0x9A, 0x1E, 0x99), {}, QColor(0xFF, 0xF3, 0xC4), true, true};
  if (kind == QLatin1String("steam")) return {22, QColor(0xFF, 0xFF, 0xFF, 0x8C), {}, {}, false, true};
  if (kind == QLatin1String("shell")) return {7, QColor(0xF6, 0xEE, 0xDC), QColor(0xC9, 0xB9, 0x9A), {}, false, false};
  if (kind == QLatin1String("ice")) return {9, QColor(0xCF, 0xEF, 0xFF), QColor(0x9A, 0xD1, 0xD4), {}, false, false};
  if (kind == QLatin1String("heart")) return {14, {}, {}, {}, false, true};
  // Sparkle and any unknown kind share this last look.
  return {8, QColor(0xF2, 0xA5, 0x41, 0x99), {}, QColor(0xFF, 0xFF, 0xFF), true, true};
}

}  // namespace

BurstPaint::BurstPaint(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

void BurstPaint::setKind(const QString& kind) {
  if (kind == kind_) return;
  kind_ = kind;
  update();
  emit changed();
}

void BurstPaint::setAngles(const QList<qreal>& angles) {
  angles_ = angles;
  update();
  emit changed();
}

void BurstPaint::setDistances(const QList<qreal>& distances) {
  distances_ = distances;
  update();
  emit changed();
}

void BurstPaint::setT(qreal t) {
  if (t == t_) return;
  t_ = t;
  update();
  emit changed();
}

void BurstPaint::paint(QPainter* painter) {
  const double t = std::clamp(t_, 0.0, 1.0);
  // At the end of the flight nothing is drawn.
  if (t >= 1) return;
  const Look look = lookOf(kind_);
  const bool heart = kind_ == QLatin1String("heart");
  const bool ice = kind_ == QLatin1String("ice");
  // Glowing kinds are 1.6 times their size, so gold is 16 wide with a 7-wide core; shells are
  // flattened to 5 high.
  const double w = look.glows ? look.size * 1.6 : look.size;
  const double h = kind_ == QLatin1String("shell") ? 5 : w;
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setOpacity(1 - t);
  QFont font = painter->font();
  font.setPixelSize(14);
  painter->setFont(font);
  // Particles shrink to a fifth of their size as t reaches 1; at t 0.5 the scale is 0.6.
  const double scale = 1 - 0.8 * t;
  for (qsizetype i = 0; i < angles_.size(); ++i) {
    // A particle with no matching distance stays at the centre.
    const double travel = (i < distances_.size() ? distances_[i] : 0) * t;
    painter->save();
    painter->translate(width() / 2 + std::cos(angles_[i]) * travel, height() / 2 + std::sin(angles_[i]) * travel);
    painter->scale(scale, scale);
    // Ice squares are turned 45 degrees into diamonds.
    if (ice) painter->rotate(45);
    if (heart) {
      painter->setPen(QColor(0xE7, 0x6F, 0x51));
      painter->drawText(QRectF(-w / 2, -h / 2, w, h), Qt::AlignCenter, QStringLiteral("♥"));
    } else {
      painter->setPen(look.border.isValid() ? QPen(look.border, 1) : Qt::NoPen);
      painter->setBrush(look.fill);
      const double radius = look.round ? w / 2 : 2;
      painter->drawRoundedRect(QRectF(-w / 2, -h / 2, w, h), radius, radius);
      if (look.glows) {
        const double c = look.size * 0.7;
        painter->setPen(Qt::NoPen);
        painter->setBrush(look.core);
        painter->drawEllipse(QRectF(-c / 2, -c / 2, c, c));
      }
    }
    painter->restore();
  }
}

}  // namespace pirel::app
