#pragma once
// What a request bubble shows, painted as one picture: the bubble, the item asked for (a question
// mark for help), a follow-up item and the chain mark. A busy day shows a new request every few
// frames; built from items, each bubble made nine, with their bindings, and the frames that made
// them were the slowest of the day. The patience bar, which moves, is an item of its own: the
// picture is painted again only when what it shows changes.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pirel::app {

class BubbleFace : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  // The item asked for ("help" for a lost guest) and the one asked for next, by picture address.
  Q_PROPERTY(QString picture READ picture WRITE setPicture NOTIFY changed)
  Q_PROPERTY(bool help READ help WRITE setHelp NOTIFY changed)
  Q_PROPERTY(QString morePicture READ morePicture WRITE setMorePicture NOTIFY changed)
  Q_PROPERTY(bool chain READ chain WRITE setChain NOTIFY changed)
  Q_PROPERTY(bool urgent READ urgent WRITE setUrgent NOTIFY changed)
  // The face of the help mark.
  Q_PROPERTY(QFont markFont READ markFont WRITE setMarkFont NOTIFY changed)

 public:
  explicit BubbleFace(QQuickItem* parent = nullptr);

  QString picture() const { return picture_; }
  void setPicture(const QString& address);
  bool help() const { return help_; }
  void setHelp(bool help);
  QString morePicture() const { return morePicture_; }
  void setMorePicture(const QString& address);
  bool chain() const { return chain_; }
  void setChain(bool chain);
  bool urgent() const { return urgent_; }
  void setUrgent(bool urgent);
  QFont markFont() const { return markFont_; }
  void setMarkFont(const QFont& font);

  void paint(QPainter* painter) override;

 signals:
  void changed();

 private:
  // The contents' width, which sizes the bubble.
  void relayout();

  QString picture_, morePicture_;
  QImage image_, moreImage_;
  bool help_ = false, chain_ = false, urgent_ = false;
  QFont markFont_;
};

}  // namespace pirel::app
