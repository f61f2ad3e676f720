/*
 * Draws a burst through the scene graph instead of a painter: each kind's particle is drawn once
 * into a cached sprite, and every particle is an image node sharing one texture under a single
 * opacity node. Changing the kind or the paths marks the node tree for rebuild; changing t only
 * moves, scales and fades the existing nodes through particleRect. particleAt and particleSize
 * hold the geometry, so the sprite and its placement agree.
 */
#include "app/bridge/burst_particles.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGOpacityNode>

namespace pirel::app {

namespace {

// size is the base edge; glows widens the body and adds a core dot; round gives fully rounded
// corners.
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

// The particle's own width and height, before any turn.
QSizeF bodySize(const QString& kind) {
  const Look look = lookOf(kind);
  // Gold comes out 16 by 16 and a shell 7 by 5.
  const double w = look.glows ? look.size * 1.6 : look.size;
  return {w, kind == QLatin1String("shell") ? 5.0 : w};
}

// Sprites are drawn at twice their item size, so a 16-unit gold particle becomes a 32-pixel image.
constexpr double kSpriteScale = 2;

QImage drawSprite(const QString& kind) {
  const Look look = lookOf(kind);
  const QSizeF body = bodySize(kind);
  const QSizeF size = particleSize(kind);
  // The image is sized for the turned body, so a rotated ice square fits: 9 wide gives about 12.7
  // units, 25 pixels.
  QImage image((size * kSpriteScale).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(kSpriteScale, kSpriteScale);
  // Drawing is centred in the image, matching the centre particleRect places on the item.
  painter.translate(size.width() / 2, size.height() / 2);
  if (kind == QLatin1String("ice")) painter.rotate(45);
  const QRectF r(-body.width() / 2, -body.height() / 2, body.width(), body.height());
  if (kind == QLatin1String("heart")) {
    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(QColor(0xE7, 0x6F, 0x51));
    painter.drawText(r, Qt::AlignCenter, QStringLiteral("♥"));
    // Hearts are a text glyph, so the shape and core below are skipped.
    return image;
  }
  painter.setPen(look.border.isValid() ? QPen(look.border, 1) : Qt::NoPen);
  painter.setBrush(look.fill);
  const double radius = look.round ? body.width() / 2 : 2;
  painter.drawRoundedRect(r, radius, radius);
  if (look.glows) {
    const double c = look.size * 0.7;
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.core);
    painter.drawEllipse(QRectF(-c / 2, -c / 2, c, c));
  }
  return image;
}

}  // namespace

QSizeF particleSize(const QString& kind) {
  const QSizeF body = bodySize(kind);
  // An ice crystal is turned a quarter round: its picture holds the square's diagonal.
  if (kind == QLatin1String("ice")) return QSizeF(body.width(), body.width()) * std::sqrt(2.0);
  return body;
}

const QImage& particleSprite(const QString& kind) {
  // Nodes are made on the render thread.
  static std::mutex guard;
  // Sprites stay cached per kind for the life of the program; map entries never move, so the
  // returned reference stays valid after the lock is released.
  static std::map<QString, QImage> sprites;
  const std::lock_guard lock(guard);
  auto it = sprites.find(kind);
  if (it == sprites.end()) it = sprites.emplace(kind, drawSprite(kind)).first;
  return it->second;
}

ParticlePlace particleAt(double angle, double distance, double t) {
  const double travel = distance * t;
  // Distance 40 at t 0.5 gives an offset of 20 along the angle and a scale of 0.6.
  return {QPointF(std::cos(angle) * travel, std::sin(angle) * travel), 1 - 0.8 * t};
}

BurstParticles::BurstParticles(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void BurstParticles::setKind(const QString& kind) {
  if (kind == kind_) return;
  kind_ = kind;
  // Kind and paths decide the texture and the number of nodes, so they force a rebuild; t alone
  // does not.
  rebuild_ = true;
  update();
}

void BurstParticles::setPaths(const QList<qreal>& angles, const QList<qreal>& distances) {
  angles_ = angles;
  distances_ = distances;
  rebuild_ = true;
  update();
}

void BurstParticles::setT(qreal t) {
  if (t == t_) return;
  t_ = t;
  update();
}

QRectF BurstParticles::particleRect(qsizetype i) const {
  // angles_ sets the count; a missing distance keeps the particle at the centre.
  const ParticlePlace p = particleAt(angles_[i], i < distances_.size() ? distances_[i] : 0, std::clamp(t_, 0.0, 1.0));
  const QSizeF size = particleSize(kind_) * p.scale;
  const QPointF centre = QPointF(width() / 2, height() / 2) + p.centre;
  return {centre - QPointF(size.width() / 2, size.height() / 2), size};
}

QSGNode* BurstParticles::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  auto* root = static_cast<QSGOpacityNode*>(old);
  // On rebuild the old tree is dropped and made again from the current kind and paths.
  if (root && rebuild_) {
    delete root;
    root = nullptr;
  }
  if (!root) {
    root = new QSGOpacityNode;
    // The first particle's node owns the picture all of them share; nodes go with the item's.
    QSGTexture* texture = window()->createTextureFromImage(particleSprite(kind_));
    for (qsizetype i = 0; i < angles_.size(); ++i) {
      QSGImageNode* node = window()->createImageNode();
      node->setTexture(texture);
      // Only the first node owns the shared texture, so it is freed once.
      node->setOwnsTexture(i == 0);
      node->setFiltering(QSGTexture::Linear);
      root->appendChildNode(node);
    }
    // With no particles no node owns the texture, so it is deleted here.
    if (angles_.isEmpty()) delete texture;
    rebuild_ = false;
  }
  // One opacity for the whole burst fades it from 1 to 0 as t goes to 1.
  root->setOpacity(std::clamp(1 - t_, 0.0, 1.0));
  qsizetype i = 0;
  // Children are in creation order, so the i-th node takes the i-th angle and distance.
  for (QSGNode* n = root->firstChild(); n; n = n->nextSibling(), ++i) static_cast<QSGImageNode*>(n)->setRect(particleRect(i));
  return root;
}

}  // namespace pirel::app
