#pragma once
// The particles of a burst (Kit.burst): each a small picture drawn once per kind and then only
// moved, shrunk and faded in the scene graph. A busy day bursts on every serve; painted anew in
// every frame, the bursts alone cost a tenth of a millisecond a frame.
#include <QImage>
#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QSizeF>
#include <QString>

namespace pirel::app {

// One particle of `kind` (sparkle, gold, steam, shell, ice or heart) at full size, drawn at twice its
// size for sharp edges; its logical size is `particleSize(kind)`.
const QImage& particleSprite(const QString& kind);
QSizeF particleSize(const QString& kind);

struct ParticlePlace {
  QPointF centre;  // from the burst's centre
  double scale = 1;
};

// Where a particle that flies along `angle` (radians) for `distance` is at `t`, from 0 (at the
// centre, full size) to 1 (all the way out, a fifth of its size).
ParticlePlace particleAt(double angle, double distance, double t);

class BurstParticles : public QQuickItem {
  Q_OBJECT

 public:
  explicit BurstParticles(QQuickItem* parent = nullptr);

  QString kind() const { return kind_; }
  void setKind(const QString& kind);
  // One entry per particle: the direction it flies (radians) and how far.
  void setPaths(const QList<qreal>& angles, const QList<qreal>& distances);
  // The flight from 0 (all at the centre) to 1 (all gone); the particles fade as they go.
  qreal t() const { return t_; }
  void setT(qreal t);
  qsizetype count() const { return angles_.size(); }
  // Particle i's rectangle in the item at the current moment.
  QRectF particleRect(qsizetype i) const;

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

 private:
  QString kind_ = QStringLiteral("sparkle");
  QList<qreal> angles_, distances_;
  qreal t_ = 0;
  bool rebuild_ = true;
};

}  // namespace pirel::app
