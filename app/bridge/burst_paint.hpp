#pragma once
// The particles of a burst (Kit.burst), drawn by one painted item. A busy day bursts on every
// serve: as items, each particle was a delegate with its own bindings, made when the burst began
// and re-evaluated in every frame of its flight.
#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pirel::app {

class BurstPaint : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  // sparkle, gold, steam, shell, ice or heart
  Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY changed)
  // One entry per particle: the direction it flies (radians) and how far.
  Q_PROPERTY(QList<qreal> angles READ angles WRITE setAngles NOTIFY changed)
  Q_PROPERTY(QList<qreal> distances READ distances WRITE setDistances NOTIFY changed)
  // The flight from 0 (all at the centre) to 1 (all gone).
  Q_PROPERTY(qreal t READ t WRITE setT NOTIFY changed)

 public:
  explicit BurstPaint(QQuickItem* parent = nullptr);

  QString kind() const { return kind_; }
  void setKind(const QString& kind);
  QList<qreal> angles() const { return angles_; }
  void setAngles(const QList<qreal>& angles);
  QList<qreal> distances() const { return distances_; }
  void setDistances(const QList<qreal>& distances);
  qreal t() const { return t_; }
  void setT(qreal t);

  void paint(QPainter* painter) override;

 signals:
  void changed();

 private:
  QString kind_ = QStringLiteral("sparkle");
  QList<qreal> angles_, distances_;
  qreal t_ = 0;
};

}  // namespace pirel::app
