#pragma once
// A short text that pops up over a spot and drifts away (Kit.floatText): "+1,500" over a served
// guest, "Combo x3" over a room. Its words are outlined so they read over busy art, emoji beside
// them drawn plain. Shaped once and painted once; the pop and the drift only move, scale and fade
// the item. A busy day floats a dozen at a time, and as components each cost a good part of a frame
// to make.
#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QQuickPaintedItem>
#include <QString>

namespace pirel::app {

struct FloatPose {
  double rise = 0;  // upwards from where it was placed, in its own heights
  double opacity = 0;
  double scale = 0.8;
  bool done = false;
};

// The pop (0.165 s: in, up and a little too big) and the drift away (0.935 s: on up, fading). Without
// motion the text stands where it popped up for the same 1.1 s.
FloatPose floatPoseAt(double elapsedMs, bool reducedMotion);
inline constexpr double kFloatMs = 1100;

class FloatText : public QQuickPaintedItem {
  Q_OBJECT
  Q_PROPERTY(QString text READ text CONSTANT)
  Q_PROPERTY(QString kind READ kind CONSTANT)

 public:
  // `font` gives the face; the size and colour come from `kind` ("good", "gold", "bad", "combo",
  // "info" or nothing). A text wider than `maxWidth` is shrunk to fit.
  FloatText(QQuickItem* layer, const QString& text, const QString& kind, const QFont& font, double maxWidth);

  QString text() const { return text_; }
  QString kind() const { return kind_; }

  void paint(QPainter* painter) override;

 private:
  QString text_, kind_;
  QColor colour_;
  QList<QGlyphRun> runs_;
  double fit_ = 1;
};

}  // namespace pirel::app
